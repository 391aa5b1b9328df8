/*
 * Converts a tiled display topology block between its 25 bytes (plus kept extra payload for 2.x)
 * and separate fields the editor sets and validates one by one. Version is fixed at construction
 * and decides the tag, the product ID's text form and which byte 3 bits and extra bytes are kept.
 * Read unpacks bit fields into one-based counts and sizes; Write packs them back, masking each
 * field to its bits, so Write succeeds even when IsValid is false. The product ID lives as text:
 * ReadID formats it from bytes 16 to 20 and WriteID parses it back only after IsProductIDValid
 * passes.
 */
#include "model/TiledDisplayTopologyClass.h"

#include "model/DataBlockKinds.h"
#include "model/Unset.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// The length byte of a valid block must reach at least this many payload bytes.
const int PayloadLength = TiledDisplayTopologyClass::BlockSize - DIDHeader::Size;
const int ProductIDLength = 7;
// "00-10-FA 40F5": the OUI's three bytes in block order, then the product code.
const int OUIProductIDLength = 13;
// Positions of the OUI's hex digits in "XX-XX-XX XXXX"; each pair from index 0, 3 and 6 is one
// byte.
const int OUIDigits[] = {0, 1, 3, 4, 6, 7};
// The product code's four digits; 9 and 10 hold its high byte, 11 and 12 its low byte.
const int OUICodeDigits[] = {9, 10, 11, 12};
// Each entry is a position and the character required there.
const int OUISeparators[][2] = {{2, '-'}, {5, '-'}, {8, ' '}};
const int BezelPresentBit = 0x40;
const int ReservedBitMask = 0x20;

bool InRange(int value, int min, int max) {
    return value >= min && value <= max;
}

// The first `length` characters of text, NUL-terminated.
void CopyID(char *target, const char *text, int length) {
    // `target` must hold length + 1 characters; a null `text` gives an empty string.
    int i = 0;
    if (text != nullptr)
        for (; i < length && text[i] != 0; i++)
            target[i] = text[i];
    target[i] = 0;
}

int DigitValue(char c) {
    // Meant for hex digits, upper or lower case: 'A' (65) gives 58 & 0x0F = 10 and 'f' (102) gives
    // 95 & 0x0F = 15.
    return c >= '0' && c <= '9' ? c - '0' : (c - 7) & 0x0F;
}

int ByteValue(const char *text, int first) {
    // The first digit is the high nibble: "FA" gives 15 << 4 | 10 = 250.
    return DigitValue(text[first]) << 4 | DigitValue(text[first + 1]);
}

} // namespace

TiledDisplayTopologyClass::TiledDisplayTopologyClass(int version)
    : Version(version == Version2 ? Version2 : Version1), PhysicalEnclosures(1),
      SingleTileBehavior(1), MultipleTileBehavior(1), HTiles(1), VTiles(1), HLocation(1),
      VLocation(1), HSize(Unset), VSize(Unset), PixelMultiplier(0), TopBezelSize(0),
      BottomBezelSize(0), RightBezelSize(0), LeftBezelSize(0), ProductID(), DefaultProductID(),
      SerialID(Unset64), Revision(0), BezelPresent(false), ReservedBit(0), ExtraCount(0),
      ExtraBytes() {}

int TiledDisplayTopologyClass::GetProductIDLength() const {
    return Version == Version2 ? OUIProductIDLength : ProductIDLength;
}

bool TiledDisplayTopologyClass::Read(const unsigned char *data, int size) {
    int tag = Version == Version2 ? Version2Tag : Version1Tag;
    // The length byte must cover the whole 22-byte payload; a version 1 block with a longer one is
    // read as its 25 bytes and written back with the standard length.
    if (data == nullptr || size < BlockSize || data[DIDHeader::TagByte] != tag ||
        data[DIDHeader::LengthByte] < PayloadLength)
        return false;
    if (Version == Version2) {
        int extra = data[DIDHeader::LengthByte] - PayloadLength;
        // Extra payload is kept only when it fits ExtraBytes and lies within `size`.
        if (extra > MaxExtra || BlockSize + extra > size) return false;
        Revision = data[DIDHeader::RevisionByte];
        BezelPresent = (data[3] & BezelPresentBit) != 0;
        ReservedBit = data[3] & ReservedBitMask;
        ExtraCount = extra;
        // Clearing first leaves no bytes from an earlier read beyond the new extra count.
        std::memset(ExtraBytes, 0, sizeof ExtraBytes);
        std::memcpy(ExtraBytes, data + BlockSize, extra);
    }
    // Byte 3: bit 7 physical enclosures, bits 3 and 4 the multiple-tile behaviour, bits 0 to 2 the
    // single-tile behaviour.
    PhysicalEnclosures = data[3] >> 7;
    SingleTileBehavior = data[3] & 7;
    MultipleTileBehavior = data[3] >> 3 & 3;
    // Version 1 reads a reserved behaviour as "other"; a 2.x block keeps it, invalid until the
    // user chooses, so that it is written back as it was.
    if (Version == Version1 && SingleTileBehavior > 3) SingleTileBehavior = 0;
    if (Version == Version1 && MultipleTileBehavior > 1) MultipleTileBehavior = 0;
    // Each count and location has six bits stored minus one: a low nibble in byte 4 or 5 and two
    // high bits in byte 6. Example: data[4] = 0x21 and data[6] = 0x40 give HTiles (1 << 4 | 2) + 1
    // = 19 and VTiles (0 << 4 | 1) + 1 = 2.
    HTiles = ((data[6] >> 6 & 3) << 4 | data[4] >> 4) + 1;
    VTiles = ((data[6] >> 4 & 3) << 4 | (data[4] & 0x0F)) + 1;
    HLocation = ((data[6] >> 2 & 3) << 4 | data[5] >> 4) + 1;
    VLocation = ((data[6] & 3) << 4 | (data[5] & 0x0F)) + 1;
    // Sizes are 16-bit little-endian values stored minus one, so they range from 1 to 65536.
    HSize = data[7] + 256 * data[8] + 1;
    VSize = data[9] + 256 * data[10] + 1;
    PixelMultiplier = data[11];
    TopBezelSize = data[12];
    BottomBezelSize = data[13];
    RightBezelSize = data[14];
    LeftBezelSize = data[15];
    ReadID(data);
    // Each byte is widened before shifting, so a set bit 31 gives a positive serial up to
    // 4294967295.
    SerialID = (long long)data[21] | (long long)data[22] << 8 | (long long)data[23] << 16 |
               (long long)data[24] << 24;
    return true;
}

// Out-of-range numbers are cut to their bit fields; an invalid product ID or serial number is
// left out (zero bytes) rather than written half-formed.
bool TiledDisplayTopologyClass::Write(unsigned char *data, int size) {
    // The buffer must also hold the extra payload of a 2.x block.
    if (data == nullptr || size < BlockSize + ExtraCount) return false;
    std::memset(data, 0, size);
    // In version 1 the bezel bit follows the pixel multiplier; a 2.x block writes its kept flag,
    // which SetPixelMultiplier also updates.
    bool bezel = PixelMultiplier != 0;
    if (Version == Version2) {
        data[DIDHeader::TagByte] = Version2Tag;
        data[DIDHeader::RevisionByte] = (unsigned char)Revision;
        data[DIDHeader::LengthByte] = (unsigned char)(PayloadLength + ExtraCount);
        // Byte 3 starts with the kept reserved bit, so the |= below leaves it in place.
        data[3] = (unsigned char)ReservedBit;
        bezel = BezelPresent;
        std::memcpy(data + BlockSize, ExtraBytes, ExtraCount);
    } else {
        data[DIDHeader::TagByte] = DIDTag::TiledTopology;
        data[DIDHeader::RevisionByte] = 0;
        data[DIDHeader::LengthByte] = PayloadLength;
    }
    data[3] |= (unsigned char)((PhysicalEnclosures & 1) << 7 | (bezel ? BezelPresentBit : 0) |
                               (MultipleTileBehavior & 3) << 3 | (SingleTileBehavior & 7));
    // The reverse of Read: HTiles 19 gives h = 0x12, so 2 goes into the high nibble of data[4] and
    // 0x10 << 2 = 0x40 into data[6].
    int h = HTiles - 1, v = VTiles - 1, x = HLocation - 1, y = VLocation - 1;
    data[4] = (unsigned char)((h & 0x0F) << 4 | (v & 0x0F));
    data[5] = (unsigned char)((x & 0x0F) << 4 | (y & 0x0F));
    data[6] = (unsigned char)((h & 0x30) << 2 | (v & 0x30) | (x & 0x30) >> 2 | (y & 0x30) >> 4);
    int hs = HSize - 1, vs = VSize - 1;
    data[7] = (unsigned char)(hs & 0xFF);
    data[8] = (unsigned char)(hs >> 8 & 0xFF);
    data[9] = (unsigned char)(vs & 0xFF);
    data[10] = (unsigned char)(vs >> 8 & 0xFF);
    data[11] = (unsigned char)PixelMultiplier;
    data[12] = (unsigned char)TopBezelSize;
    data[13] = (unsigned char)BottomBezelSize;
    data[14] = (unsigned char)RightBezelSize;
    data[15] = (unsigned char)LeftBezelSize;
    // An invalid ID leaves bytes 16 to 20 zero.
    if (IsProductIDValid()) WriteID(data);
    // A serial outside 0..4294967295 leaves bytes 21 to 24 zero.
    if (IsSerialIDValid()) {
        for (int i = 0; i < 4; i++)
            data[21 + i] = (unsigned char)(SerialID >> (8 * i) & 0xFF);
    }
    return true;
}

bool TiledDisplayTopologyClass::SetPhysicalEnclosures(int value) {
    PhysicalEnclosures = value;
    return true;
}
bool TiledDisplayTopologyClass::SetSingleTileBehavior(int value) {
    SingleTileBehavior = value;
    return true;
}
bool TiledDisplayTopologyClass::SetMultipleTileBehavior(int value) {
    MultipleTileBehavior = value;
    return true;
}
bool TiledDisplayTopologyClass::SetHTiles(int value) {
    HTiles = value;
    return true;
}
bool TiledDisplayTopologyClass::SetVTiles(int value) {
    VTiles = value;
    return true;
}
bool TiledDisplayTopologyClass::SetHLocation(int value) {
    HLocation = value;
    return true;
}
bool TiledDisplayTopologyClass::SetVLocation(int value) {
    VLocation = value;
    return true;
}
bool TiledDisplayTopologyClass::SetHSize(int value) {
    HSize = value;
    return true;
}
bool TiledDisplayTopologyClass::SetVSize(int value) {
    VSize = value;
    return true;
}
bool TiledDisplayTopologyClass::SetPixelMultiplier(int value) {
    PixelMultiplier = value;
    // Keeps the 2.x bezel flag in step, so a non-zero multiplier is written with the bezel bit
    // set.
    BezelPresent = value != 0;
    return true;
}
bool TiledDisplayTopologyClass::SetTopBezelSize(int value) {
    TopBezelSize = value;
    return true;
}
bool TiledDisplayTopologyClass::SetBottomBezelSize(int value) {
    BottomBezelSize = value;
    return true;
}
bool TiledDisplayTopologyClass::SetRightBezelSize(int value) {
    RightBezelSize = value;
    return true;
}
bool TiledDisplayTopologyClass::SetLeftBezelSize(int value) {
    LeftBezelSize = value;
    return true;
}

bool TiledDisplayTopologyClass::IsPhysicalEnclosuresValid() const {
    return InRange(PhysicalEnclosures, 0, 1);
}
// A reserved behaviour that a 2.x block kept on Read fails here until the user picks another.
bool TiledDisplayTopologyClass::IsSingleTileBehaviorValid() const {
    return InRange(SingleTileBehavior, 0, 3);
}
bool TiledDisplayTopologyClass::IsMultipleTileBehaviorValid() const {
    return InRange(MultipleTileBehavior, 0, 1);
}
bool TiledDisplayTopologyClass::IsHTilesValid() const {
    return InRange(HTiles, 1, 64);
}
bool TiledDisplayTopologyClass::IsVTilesValid() const {
    return InRange(VTiles, 1, 64);
}
bool TiledDisplayTopologyClass::IsHLocationValid() const {
    return InRange(HLocation, 1, 64);
}
bool TiledDisplayTopologyClass::IsVLocationValid() const {
    return InRange(VLocation, 1, 64);
}
bool TiledDisplayTopologyClass::IsHSizeValid() const {
    // The range of a 16-bit field stored minus one.
    return InRange(HSize, 1, 65536);
}
bool TiledDisplayTopologyClass::IsVSizeValid() const {
    return InRange(VSize, 1, 65536);
}
bool TiledDisplayTopologyClass::IsPixelMultiplierValid() const {
    return InRange(PixelMultiplier, 0, 255);
}
bool TiledDisplayTopologyClass::IsTopBezelSizeValid() const {
    return InRange(TopBezelSize, 0, 255);
}
bool TiledDisplayTopologyClass::IsBottomBezelSizeValid() const {
    return InRange(BottomBezelSize, 0, 255);
}
bool TiledDisplayTopologyClass::IsRightBezelSizeValid() const {
    return InRange(RightBezelSize, 0, 255);
}
bool TiledDisplayTopologyClass::IsLeftBezelSizeValid() const {
    return InRange(LeftBezelSize, 0, 255);
}

// Version 1: three vendor characters (not tested) and four hexadecimal digits of the product
// code. Version 2: the OUI's six digits in pairs between dashes, a blank, the product code.
bool TiledDisplayTopologyClass::IsProductIDValid() const {
    // The text must be exactly as long as this version's ID, so a cut or empty ID fails here.
    if (std::strlen(ProductID) != (size_t)GetProductIDLength()) return false;
    if (Version == Version1) {
        // Version 1 tests only the four code digits at positions 3 to 6; the three vendor
        // characters may be anything.
        for (int i = 3; i < ProductIDLength; i++)
            if (!std::isxdigit((unsigned char)ProductID[i])) return false;
        return true;
    }
    for (int i : OUIDigits)
        if (!std::isxdigit((unsigned char)ProductID[i])) return false;
    for (int i : OUICodeDigits)
        if (!std::isxdigit((unsigned char)ProductID[i])) return false;
    for (const int *separator : OUISeparators)
        if (ProductID[separator[0]] != separator[1]) return false;
    return true;
}

// Version 1: a zero first vendor byte gives an empty ID. A 2.x ID is always whole: every OUI,
// zeros too, names a vendor.
void TiledDisplayTopologyClass::ReadID(const unsigned char *data) {
    if (Version == Version2)
        std::snprintf(ProductID, sizeof ProductID, "%02X-%02X-%02X %02X%02X", data[16], data[17],
                      data[18], data[20], data[19]);
    else if (data[16] == 0)
        ProductID[0] = 0;
    else
        std::snprintf(ProductID, sizeof ProductID, "%c%c%c%02X%02X", data[16], data[17], data[18],
                      data[20], data[19]);
}

// Only for a valid ID: bytes 16 to 18 the vendor, 19 and 20 the product code, low byte first.
void TiledDisplayTopologyClass::WriteID(unsigned char *data) const {
    if (Version == Version2) {
        for (int i = 0; i < 3; i++)
            data[16 + i] = (unsigned char)ByteValue(ProductID, OUIDigits[2 * i]);
        // The low byte goes to byte 19 from digits 11 and 12, the high byte to byte 20 from digits
        // 9 and 10.
        data[19] = (unsigned char)ByteValue(ProductID, OUICodeDigits[2]);
        data[20] = (unsigned char)ByteValue(ProductID, OUICodeDigits[0]);
        return;
    }
    data[16] = (unsigned char)ProductID[0];
    data[17] = (unsigned char)ProductID[1];
    data[18] = (unsigned char)ProductID[2];
    // Version 1 digits 5 and 6 are the low byte, digits 3 and 4 the high byte.
    data[19] = (unsigned char)ByteValue(ProductID, 5);
    data[20] = (unsigned char)ByteValue(ProductID, 3);
}

bool TiledDisplayTopologyClass::SetDefaultProductOfDisplay(const char *productID) {
    if (Version == Version1) return SetDefaultProductID(productID);
    // In 2.x a display ID that is not exactly seven characters gives the code "0000"; this path
    // needs a non-null `productID`.
    const char *code = (int)std::strlen(productID) == ProductIDLength ? productID + 3 : "0000";
    char id[IDSize];
    std::snprintf(id, sizeof id, "00-00-00 %s", code);
    return SetDefaultProductID(id);
}

bool TiledDisplayTopologyClass::SetProductOfDisplay(const char *productID) {
    // The default is set first and then copied into the product ID.
    SetDefaultProductOfDisplay(productID);
    return ResetProductID();
}

bool TiledDisplayTopologyClass::IsSerialIDValid() const {
    // The range of four unsigned bytes.
    return SerialID >= 0 && SerialID <= 4294967295LL;
}

bool TiledDisplayTopologyClass::IsValid() const {
    // Read and Write do not depend on this; it tells whether every field fits its encoding.
    return IsPhysicalEnclosuresValid() && IsSingleTileBehaviorValid() &&
           IsMultipleTileBehaviorValid() && IsHTilesValid() && IsVTilesValid() &&
           IsHLocationValid() && IsVLocationValid() && IsHSizeValid() && IsVSizeValid() &&
           IsPixelMultiplierValid() && IsTopBezelSizeValid() && IsBottomBezelSizeValid() &&
           IsRightBezelSizeValid() && IsLeftBezelSizeValid() && IsProductIDValid() &&
           IsSerialIDValid();
}

bool TiledDisplayTopologyClass::GetProductID(char *buffer, int size) const {
    // A `size` shorter than the ID cuts the text.
    std::snprintf(buffer, size, "%s", ProductID);
    return true;
}

bool TiledDisplayTopologyClass::SetProductID(const char *text) {
    // A longer text is cut to this version's length; a shorter one is kept and stays invalid.
    CopyID(ProductID, text, GetProductIDLength());
    return true;
}

bool TiledDisplayTopologyClass::SetDefaultProductID(const char *text) {
    CopyID(DefaultProductID, text, GetProductIDLength());
    return true;
}

bool TiledDisplayTopologyClass::CanResetProductID() const {
    return std::strcmp(ProductID, DefaultProductID) != 0;
}

bool TiledDisplayTopologyClass::ResetProductID() {
    // Copies the whole array, so ProductID becomes byte for byte the default.
    std::memcpy(ProductID, DefaultProductID, sizeof ProductID);
    return true;
}

bool TiledDisplayTopologyClass::SetSerialID(long long value) {
    // No range check here; IsSerialIDValid and Write decide what happens to an out-of-range value.
    SerialID = value;
    return true;
}
