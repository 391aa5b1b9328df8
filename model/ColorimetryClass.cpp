/*
 * Reads and writes the four-byte colorimetry extended data block: the header, the extended tag, a
 * colorimetry byte and a metadata byte. Flags 0 to 7 are the colorimetry byte's bits, and flag 8
 * is bit 7 of the metadata byte. Metadata flags 0 to 3 are that byte's low bits. The constructor's
 * values stand until a Read succeeds.
 */
#include "ColorimetryClass.h"

#include "model/DataBlockKinds.h"

#include <cstring>

namespace {

// The extended tag, the colorimetry byte and the metadata byte.
const int PayloadLength = 3;
const int BlockSize = CEAHeader::Size + PayloadLength;

// The ninth colorimetry flag (DCI-P3) lives in bit 7 of the metadata byte.
const int MetadataFlag = 8;

void SetBit(unsigned char &byte, int bit, bool on) {
    byte = static_cast<unsigned char>(on ? byte | (1 << bit) : byte & ~(1 << bit));
}

} // namespace

ColorimetryClass::ColorimetryClass() : Colorimetry(0x03), Metadata(0x01) {}

bool ColorimetryClass::Read(const unsigned char *data, int size) {
    // Wrong tags, lengths under 3 and other extended tags are refused without changing the fields.
    // A longer payload is accepted, and its extra bytes are ignored.
    if (data == nullptr || size < BlockSize || CEAHeader::TagOf(data[0]) != CEATag::Extended ||
        CEAHeader::LengthOf(data[0]) < PayloadLength || data[1] != CEAExtendedTag::Colorimetry)
        return false;
    Colorimetry = data[2];
    Metadata = data[3];
    return true;
}

bool ColorimetryClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < BlockSize) return false;
    // The whole buffer is zeroed, so every byte past the fourth reads 0. The length is always
    // written as 3, even if the block read was longer.
    std::memset(data, 0, size);
    data[0] = CEAHeader::Make(CEATag::Extended, PayloadLength);
    data[1] = CEAExtendedTag::Colorimetry;
    data[2] = Colorimetry;
    data[3] = Metadata;
    return true;
}

bool ColorimetryClass::GetColorimetry(int flag) {
    if (flag >= 0 && flag < MetadataFlag) return (Colorimetry & (1 << flag)) != 0;
    // Flag 8 maps to 0x80 of the metadata byte; any other flag outside 0 to 8 reads false.
    if (flag == MetadataFlag) return (Metadata & 0x80) != 0;
    return false;
}

bool ColorimetryClass::SetColorimetry(int flag, bool on) {
    if (flag >= 0 && flag < MetadataFlag)
        SetBit(Colorimetry, flag, on);
    else if (flag == MetadataFlag)
        SetBit(Metadata, 7, on);
    else
        return false;
    return true;
}

bool ColorimetryClass::GetMetadata(int flag) {
    // A flag outside 0 to 3 reads false, the same as a clear bit.
    return flag >= 0 && flag <= 3 && (Metadata & (1 << flag)) != 0;
}

bool ColorimetryClass::SetMetadata(int flag, bool on) {
    if (flag < 0 || flag > 3) return false;
    SetBit(Metadata, flag, on);
    return true;
}
