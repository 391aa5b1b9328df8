/*
 * Holds the base block's identity and descriptor values: product ID, serial ID, name, serial
 * number and range limits. It decodes them from a base block and writes them back, placing the
 * range limits, name and serial number into dummy descriptor slots in that order. Each optional
 * value has an Include flag (write it) and a Has flag (the read block held it); FitSlots and
 * ResetIncludes fall back to the Has flags. The program's own kept values carry the include flags
 * and any values the EDID cannot hold. They are read before the block, which is why Read only
 * fills what the block supplies.
 */
#include "model/PropertiesClass.h"

#include "model/BaseBlockLayout.h"
#include "model/TextCase.h"
#include "model/Unset.h"

#include <cstdio>
#include <cstring>

namespace {

const int SlotSize = BaseBlock::DescriptorSize;

const unsigned char DummyTag = BaseBlock::DummyDescriptorTag;
const unsigned char NameTag = 0xFC;
const unsigned char SerialNumberTag = 0xFF;
const unsigned char RangeLimitsTag = 0xFD;

bool IsDescriptor(const unsigned char *slot, unsigned char tag) {
    // A display descriptor starts with three zero bytes, and byte 3 carries its tag.
    return slot[0] == 0 && slot[1] == 0 && slot[2] == 0 && slot[3] == tag;
}

// The first descriptor slot with the tag, or null.
const unsigned char *FindDescriptor(const unsigned char *block, unsigned char tag) {
    for (int slot = 0; slot < BaseBlock::DescriptorCount; slot++) {
        const unsigned char *descriptor = block + BaseBlock::Descriptors + slot * SlotSize;
        if (IsDescriptor(descriptor, tag)) return descriptor;
    }
    return nullptr;
}

unsigned char *FindDummy(unsigned char *block) {
    // After a slot is written its tag is no longer the dummy tag, so each call moves on to the
    // next free slot.
    return const_cast<unsigned char *>(FindDescriptor(block, DummyTag));
}

// Texts in descriptors and in the program's own values end early at a zero byte or a line feed.
void CopyText(char *text, const unsigned char *from, int length) {
    int n = 0;
    // Also stops after 13 characters, so the target must hold 14. For example, "ABC" followed by a
    // line feed and blanks gives "ABC".
    while (n < length && n < 13 && from[n] != 0 && from[n] != 0x0A) {
        text[n] = (char)from[n];
        n++;
    }
    text[n] = 0;
}

// At most `limit` characters of `from`.
void SetText(char *text, const char *from, int limit) {
    int n = 0;
    while (n < limit && from[n] != 0) {
        text[n] = from[n];
        n++;
    }
    text[n] = 0;
}

bool CopyOut(const char *text, char *buffer, int size) {
    if (buffer == nullptr || size <= 0) return false;
    // A buffer that is too small gets a truncated, terminated copy.
    std::snprintf(buffer, size, "%s", text);
    return true;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A digit character gives its value; letters of either case give (c - 7) & 15.
int DigitValue(char c) {
    // For example, 'A' gives (65 - 7) & 15 = 10, and 'a' gives (97 - 7) & 15 = 10.
    return c >= '0' && c <= '9' ? c - '0' : (c - 7) & 0x0F;
}

char HexDigit(int value) {
    return "0123456789ABCDEF"[value & 0x0F];
}

// name, serial number: up to 13 characters, a line feed when shorter, then blanks.
void WriteTextDescriptor(unsigned char *slot, unsigned char tag, const char *text) {
    std::memset(slot, 0, SlotSize);
    slot[3] = tag;
    // The text is expected to be at most 13 characters; at exactly 13 there is no line feed and no
    // padding.
    int n = (int)std::strlen(text);
    std::memcpy(slot + 5, text, n);
    if (n < 13) {
        slot[5 + n] = 0x0A;
        std::memset(slot + 6 + n, 0x20, SlotSize - 6 - n);
    }
}

// What version 1.4's offset flags add to a rate byte; no other version widens the rates.
const int WidestRateOffset = 255;

bool IsRateValid(int rate, int rateOffset) {
    // For example, a rate offset of 255 allows up to 510, and an offset of 0 allows up to 255.
    return rate >= 1 && rate <= 255 + rateOffset;
}

// The lower limit of a pair: in range, and not above an upper limit that is itself in range.
bool IsMinValid(int min, int max, int rateOffset) {
    return IsRateValid(min, rateOffset) && (!IsRateValid(max, rateOffset) || max >= min);
}

bool IsMaxValid(int min, int max, int rateOffset) {
    return IsRateValid(max, rateOffset) && (!IsRateValid(min, rateOffset) || max >= min);
}

bool IsPClockValid(int clock) {
    // The clock is stored as one byte times 10, hence multiples of 10 from 10 to 2550.
    return clock >= 10 && clock <= 2550 && clock % 10 == 0;
}

} // namespace

PropertiesClass::PropertiesClass()
    : SerialID(Unset64), IncludeName(true), HasName(false), IncludeSerialNumber(false),
      HasSerialNumber(false), RateOffset(0), MinVRate(Unset), MaxVRate(Unset), MinHRate(Unset),
      MaxHRate(Unset), MaxPClock(Unset), IncludeRangeLimits(false), HasRangeLimits(false),
      Extensions(Unset) {
    ProductID[0] = RegisteredID[0] = Name[0] = SerialNumber[0] = 0;
}

// ---- Range limits as a group ----

bool PropertiesClass::RangeLimits::operator==(const RangeLimits &o) const {
    return MinVRate == o.MinVRate && MaxVRate == o.MaxVRate && MinHRate == o.MinHRate &&
           MaxHRate == o.MaxHRate && MaxPClock == o.MaxPClock;
}

bool PropertiesClass::RangeLimits::IsUnset() const {
    return MinVRate == Unset && MaxVRate == Unset && MinHRate == Unset && MaxHRate == Unset &&
           MaxPClock == Unset;
}

bool PropertiesClass::RangeLimits::IsValid(int rateOffset) const {
    // Fully unset limits are valid; otherwise all five values must be valid, so partially filled
    // limits are not.
    return IsUnset() || (IsMinValid(MinVRate, MaxVRate, rateOffset) &&
                         IsMaxValid(MinVRate, MaxVRate, rateOffset) &&
                         IsMinValid(MinHRate, MaxHRate, rateOffset) &&
                         IsMaxValid(MinHRate, MaxHRate, rateOffset) && IsPClockValid(MaxPClock));
}

PropertiesClass::RangeLimits PropertiesClass::GetRangeLimits() const {
    return {MinVRate, MaxVRate, MinHRate, MaxHRate, MaxPClock};
}

void PropertiesClass::SetRangeLimits(const RangeLimits &limits) {
    MinVRate = limits.MinVRate;
    MaxVRate = limits.MaxVRate;
    MinHRate = limits.MinHRate;
    MaxHRate = limits.MaxHRate;
    MaxPClock = limits.MaxPClock;
}

// ---- Validity ----

bool PropertiesClass::IsProductIDValid() const {
    // Each letter must lie in '@' to '_', the range Read's 5-bit codes decode to.
    if (std::strlen(ProductID) != 7) return false;
    for (int i = 0; i < 3; i++)
        if (ProductID[i] < '@' || ProductID[i] > '_') return false;
    for (int i = 3; i < 7; i++)
        if (!IsHexDigit(ProductID[i])) return false;
    return true;
}

bool PropertiesClass::IsProductIDTextValid() const {
    if (std::strlen(ProductID) != 7) return false;
    for (int i = 0; i < 3; i++)
        if (ProductID[i] < 'A' || ProductID[i] > 'Z') return false;
    for (int i = 3; i < 7; i++)
        if (!IsHexDigit(ProductID[i])) return false;
    return true;
}

bool PropertiesClass::IsSerialIDValid() const {
    // The serial ID must fit the block's four bytes.
    return SerialID >= 0 && SerialID <= 4294967295LL;
}
bool PropertiesClass::IsNameValid() const {
    return std::strlen(Name) <= TextLength;
}
bool PropertiesClass::IsSerialNumberValid() const {
    return std::strlen(SerialNumber) <= TextLength;
}
bool PropertiesClass::IsWritableText(const char *text) {
    const unsigned char FirstPrintable = 0x20, LastPrintable = 0x7E;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c; c++)
        if (*c < FirstPrintable || *c > LastPrintable) return false;
    return true;
}
bool PropertiesClass::IsNameTextValid() const {
    return IsNameValid() && IsWritableText(Name);
}
bool PropertiesClass::IsSerialNumberTextValid() const {
    return IsSerialNumberValid() && IsWritableText(SerialNumber);
}
bool PropertiesClass::IsMinVRateValid() const {
    return IsMinValid(MinVRate, MaxVRate, RateOffset);
}
bool PropertiesClass::IsMaxVRateValid() const {
    return IsMaxValid(MinVRate, MaxVRate, RateOffset);
}
bool PropertiesClass::IsMinHRateValid() const {
    return IsMinValid(MinHRate, MaxHRate, RateOffset);
}
bool PropertiesClass::IsMaxHRateValid() const {
    return IsMaxValid(MinHRate, MaxHRate, RateOffset);
}
bool PropertiesClass::IsMaxPClockValid() const {
    return IsPClockValid(MaxPClock);
}
bool PropertiesClass::IsRangeLimitsUnset() const {
    return GetRangeLimits().IsUnset();
}
bool PropertiesClass::IsRangeLimitsValid() const {
    return GetRangeLimits().IsValid(RateOffset);
}

bool PropertiesClass::IsValid() const {
    return IsProductIDValid() && IsSerialIDValid() && IsNameValid() && IsSerialNumberValid() &&
           IsRangeLimitsValid();
}

bool PropertiesClass::WouldWriteRangeLimits() const {
    // Included, valid and not entirely unset; GetSlotsNeeded, GetText and Write use the same test.
    return IncludeRangeLimits && IsRangeLimitsValid() && !IsRangeLimitsUnset();
}

bool PropertiesClass::WouldWriteName() const {
    return IncludeName && IsNameValid() && Name[0] != 0;
}

bool PropertiesClass::WouldWriteSerialNumber() const {
    return IncludeSerialNumber && IsSerialNumberValid() && SerialNumber[0] != 0;
}

// ---- Base block codec ----

bool PropertiesClass::Read(const unsigned char *block, bool fromOverride) {
    if (block == nullptr) return false;

    // Three 5-bit letters (bit 7 of byte 8 ignored; code 0 gives '@'), then the product code
    // most significant byte first.
    const unsigned char *maker = block + BaseBlock::ManufacturerID;
    const unsigned char *code = block + BaseBlock::ProductCode;
    // For example, manufacturer bytes 0x04 0x21 decode to "AAA", and product code bytes 0x34 0x12
    // to "1234", giving "AAA1234".
    ProductID[0] = (char)(((maker[0] >> 2) & 0x1F) | 0x40);
    ProductID[1] = (char)((((maker[0] & 0x03) << 3) | (maker[1] >> 5)) | 0x40);
    ProductID[2] = (char)((maker[1] & 0x1F) | 0x40);
    ProductID[3] = HexDigit(code[1] >> 4);
    ProductID[4] = HexDigit(code[1]);
    ProductID[5] = HexDigit(code[0] >> 4);
    ProductID[6] = HexDigit(code[0]);
    ProductID[7] = 0;

    const unsigned char *serial = block + BaseBlock::SerialID;
    // Four bytes, least significant first.
    SerialID = serial[0] + serial[1] * 256LL + serial[2] * 65536LL + serial[3] * 16777216LL;

    if (const unsigned char *slot = FindDescriptor(block, NameTag)) {
        CopyText(Name, slot + 5, TextLength);
        // Only an override turns inclusion on. Without a descriptor, Name keeps whatever it held.
        if (fromOverride) IncludeName = true;
        HasName = true;
    } else {
        HasName = false;
    }
    if (const unsigned char *slot = FindDescriptor(block, SerialNumberTag)) {
        CopyText(SerialNumber, slot + 5, TextLength);
        if (fromOverride) IncludeSerialNumber = true;
        HasSerialNumber = true;
    } else {
        HasSerialNumber = false;
    }

    ReadRangeLimits(block, fromOverride);

    // Taken from the block only when no kept value has already set it.
    if (Extensions == Unset) Extensions = block[BaseBlock::ExtensionCount];
    return true;
}

void PropertiesClass::ReadRangeLimits(const unsigned char *block, bool fromOverride) {
    // Range limits already set (e.g. from a kept value) are kept if the block has no valid
    // descriptor, and cleared if they fail this block's rate offset.
    RangeLimits remembered = GetRangeLimits();
    // Only version 1.4 widens the rates: every other version is written back as 1.3, whose
    // range limits descriptor has no offset flags.
    RateOffset =
        block[BaseBlock::Version] == 1 && block[BaseBlock::Revision] == 4 ? WidestRateOffset : 0;
    if (const unsigned char *slot = FindDescriptor(block, RangeLimitsTag)) {
        // Each of flag bits 0 to 3 adds 255 to its rate. For example, bit 1 set with byte 6 at 45
        // gives a MaxVRate of 300.
        MinVRate = slot[5] + (slot[4] & 0x01 ? 255 : 0);
        MaxVRate = slot[6] + (slot[4] & 0x02 ? 255 : 0);
        MinHRate = slot[7] + (slot[4] & 0x04 ? 255 : 0);
        MaxHRate = slot[8] + (slot[4] & 0x08 ? 255 : 0);
        MaxPClock = slot[9] * 10;
        if (IsRangeLimitsValid()) {
            // Inclusion is turned on by an override, or by a version 1.4 block with the continuous
            // frequency bit, equal H rates and byte 10 set to 1.
            if (fromOverride ||
                (RateOffset != 0 &&
                 (block[BaseBlock::FeatureSupport] & BaseBlock::ContinuousFrequencyBit) != 0 &&
                 MinHRate == MaxHRate && slot[10] == 1))
                IncludeRangeLimits = true;
            HasRangeLimits = true;
            return;
        }
    }
    SetRangeLimits(remembered);
    if (!IsRangeLimitsValid()) SetRangeLimits({Unset, Unset, Unset, Unset, Unset});
    HasRangeLimits = false;
}

bool PropertiesClass::Write(unsigned char *block) {
    if (block == nullptr) return false;

    // An invalid product ID or serial ID leaves the block's bytes as they were.
    if (IsProductIDValid()) {
        const char *id = ProductID;
        unsigned char *maker = block + BaseBlock::ManufacturerID;
        unsigned char *code = block + BaseBlock::ProductCode;
        // The inverse of Read: "AAA1234" encodes to 0x04 0x21 and then 0x34 0x12.
        maker[0] = (unsigned char)(((id[0] << 2) & 0x7F) | ((id[1] >> 3) & 0x03));
        maker[1] = (unsigned char)((id[1] << 5) | (id[2] & 0x1F));
        code[0] = (unsigned char)(DigitValue(id[5]) << 4 | DigitValue(id[6]));
        code[1] = (unsigned char)(DigitValue(id[3]) << 4 | DigitValue(id[4]));
    }

    if (IsSerialIDValid()) {
        for (int i = 0; i < BaseBlock::SerialIDSize; i++)
            block[BaseBlock::SerialID + i] = (unsigned char)(SerialID >> (8 * i));
    }

    // Cleared first so the bit is set only when range limits with an offset are actually written.
    block[BaseBlock::FeatureSupport] &= ~BaseBlock::ContinuousFrequencyBit;
    if (WouldWriteRangeLimits()) {
        // Without a free dummy slot, the value is silently not written.
        if (unsigned char *slot = FindDummy(block)) {
            if (RateOffset != 0)
                block[BaseBlock::FeatureSupport] |= BaseBlock::ContinuousFrequencyBit;
            WriteRangeLimits(slot);
        }
    }
    if (WouldWriteName()) {
        if (unsigned char *slot = FindDummy(block)) WriteTextDescriptor(slot, NameTag, Name);
    }
    if (WouldWriteSerialNumber()) {
        if (unsigned char *slot = FindDummy(block))
            WriteTextDescriptor(slot, SerialNumberTag, SerialNumber);
    }
    return true;
}

// Rates above 255 are stored less 255 with their offset flag set.
void PropertiesClass::WriteRangeLimits(unsigned char *slot) const {
    const int rates[4] = {MinVRate, MaxVRate, MinHRate, MaxHRate};
    std::memset(slot, 0, SlotSize);
    slot[3] = RangeLimitsTag;
    for (int i = 0; i < 4; i++) {
        if (rates[i] >= 256) slot[4] |= (unsigned char)(1 << i);
        // Maps 256 to 510 onto 1 to 255: 300 becomes 45 with its flag set, while 255 stays 255
        // with no flag.
        slot[5 + i] = (unsigned char)((rates[i] - 1) % 255 + 1);
    }
    slot[9] = (unsigned char)(MaxPClock / 10);
    // Mirrors the byte 10 test in ReadRangeLimits.
    slot[10] = RateOffset != 0 ? 1 : 0;
    slot[11] = 0x0A;
    std::memset(slot + 12, 0x20, 6);
}

// ---- The program's own values ----

namespace {

const char *const KeptValueNames[PropertiesClass::KeptValueCount] = {
    "", "ZTL_Name", "ZTL_Serial_Number", "ZTL_Range_Limits", "ZTL_Extensions"};

int Read16(const unsigned char *data) {
    // Kept 16-bit values are stored most significant byte first.
    return data[0] << 8 | data[1];
}

void Write16(unsigned char *data, int value) {
    data[0] = (unsigned char)(value >> 8);
    data[1] = (unsigned char)value;
}

// Byte 0 the include flag, then the text when there is one to keep.
int TextValue(unsigned char *data, bool include, const char *text, bool keepText) {
    int size = 1;
    data[0] = include ? 1 : 0;
    if (keepText) {
        int n = (int)std::strlen(text);
        std::memcpy(data + 1, text, n);
        size += n;
    }
    return size;
}

} // namespace

const char *PropertiesClass::GetKeptValueName(int value) {
    return value >= 0 && value < KeptValueCount ? KeptValueNames[value] : "";
}

bool PropertiesClass::IsKeptValueText(int value) {
    return value == KeptDefaultName;
}

bool PropertiesClass::ReadKeptValue(int value, const unsigned char *data, int size) {
    if (size < 0) size = 0;
    // Data longer than KeptValueSize is ignored beyond that limit.
    if (size > KeptValueSize) size = KeptValueSize;
    // The default value holds the name when the EDID had no slot for it.
    if (value == KeptDefaultName) {
        // The default value is the bare name text, with no include byte, and it may be empty.
        CopyText(Name, data, size);
        return true;
    }
    if (size == 0) return false;
    switch (value) {
    case KeptName:
        IncludeName = data[0] != 0;
        CopyText(Name, data + 1, size - 1);
        return true;
    case KeptSerialNumber:
        IncludeSerialNumber = data[0] != 0;
        CopyText(SerialNumber, data + 1, size - 1);
        return true;
    case KeptRangeLimits: {
        RangeLimits limits = {Unset, Unset, Unset, Unset, Unset};
        // Limits need the flag byte plus five 16-bit values. Shorter data leaves them Unset but
        // still sets the include flag.
        if (size >= 11) {
            limits = {Read16(data + 1), Read16(data + 3), Read16(data + 5), Read16(data + 7),
                      Read16(data + 9)};
            // Read before the block that tells the rate offset: judged with the widest one
            // here, the block's Read judges them again with its own.
            if (!limits.IsValid(WidestRateOffset)) limits = {Unset, Unset, Unset, Unset, Unset};
        }
        SetRangeLimits(limits);
        IncludeRangeLimits = data[0] != 0;
        return true;
    }
    case KeptExtensions: Extensions = data[0]; return true;
    default: return false;
    }
}

bool PropertiesClass::WriteKeptValue(int value, int slotsLeft, unsigned char *data,
                                     int *size) const {
    bool hasName = IsNameValid() && Name[0] != 0;
    switch (value) {
    case KeptDefaultName: {
        // The name is kept here when it is not written into the EDID.
        int rangeSlots = WouldWriteRangeLimits() ? 1 : 0;
        // Kept only when there is a name the EDID will not hold: it is excluded, or range limits
        // use up the last slot. For example, with slotsLeft 1 and range limits written, 1 < 1
        // fails and the name is kept here.
        if (!hasName || (IncludeName && rangeSlots < slotsLeft)) return false;
        *size = (int)std::strlen(Name) + 1;
        std::memcpy(data, Name, *size);
        return true;
    }
    case KeptName: *size = TextValue(data, IncludeName, Name, hasName); return true;
    case KeptSerialNumber:
        *size = TextValue(data, IncludeSerialNumber, SerialNumber,
                          IsSerialNumberValid() && SerialNumber[0] != 0);
        return true;
    case KeptRangeLimits:
        data[0] = (unsigned char)(IncludeRangeLimits ? 1 : 0);
        *size = 1;
        if (IsRangeLimitsValid() && !IsRangeLimitsUnset()) {
            const RangeLimits limits = GetRangeLimits();
            Write16(data + 1, limits.MinVRate);
            Write16(data + 3, limits.MaxVRate);
            Write16(data + 5, limits.MinHRate);
            Write16(data + 7, limits.MaxHRate);
            Write16(data + 9, limits.MaxPClock);
            *size = 11;
        }
        return true;
    case KeptExtensions:
        data[0] = (unsigned char)Extensions;
        *size = 1;
        return true;
    default: return false;
    }
}

// ---- Include flags and slots ----

bool PropertiesClass::FitSlots(int slotsLeft) {
    // Walks the values in Write's order. If an included value the read block did not have comes
    // before the slots run out, all includes revert to the Has flags. For example, with slotsLeft
    // 1 and the range limits both included and read, the loop stops before the name is checked.
    if (slotsLeft <= 0) return true;
    const bool wouldWrite[3] = {WouldWriteRangeLimits(), WouldWriteName(),
                                WouldWriteSerialNumber()};
    const bool has[3] = {HasRangeLimits, HasName, HasSerialNumber};
    int used = 0;
    for (int i = 0; i < 3; i++) {
        if (!wouldWrite[i]) continue;
        if (!has[i]) {
            ResetIncludes();
            break;
        }
        if (++used >= slotsLeft) break;
    }
    return true;
}

bool PropertiesClass::ResetIncludes() {
    IncludeName = HasName;
    IncludeSerialNumber = HasSerialNumber;
    IncludeRangeLimits = HasRangeLimits;
    return true;
}

int PropertiesClass::GetSlotsNeeded() const {
    // One slot for each descriptor that Write would place.
    return (WouldWriteRangeLimits() ? 1 : 0) + (WouldWriteName() ? 1 : 0) +
           (WouldWriteSerialNumber() ? 1 : 0);
}

bool PropertiesClass::GetText(int row, char *buffer, int size) const {
    // Rows 0 to 2 follow Write's slot order, so the rows match the descriptors that Write would
    // place.
    switch (row) {
    case 0:
        if (!WouldWriteRangeLimits()) return false;
        std::snprintf(buffer, size, "Range limits: %d-%d Hz, %d-%d kHz, %d MHz", MinVRate, MaxVRate,
                      MinHRate, MaxHRate, MaxPClock);
        return true;
    case 1:
        if (!WouldWriteName()) return false;
        std::snprintf(buffer, size, "Name: %s", Name);
        return true;
    case 2:
        if (!WouldWriteSerialNumber()) return false;
        std::snprintf(buffer, size, "Serial number: %s", SerialNumber);
        return true;
    default: return false;
    }
}

// ---- Comparisons ----

bool PropertiesClass::Equals(const PropertiesClass &other) const {
    // RegisteredID, the Has flags and Extensions are not compared.
    return std::strcmp(ProductID, other.ProductID) == 0 && SerialID == other.SerialID &&
           std::strcmp(Name, other.Name) == 0 && IncludeName == other.IncludeName &&
           std::strcmp(SerialNumber, other.SerialNumber) == 0 &&
           IncludeSerialNumber == other.IncludeSerialNumber && RateOffset == other.RateOffset &&
           GetRangeLimits() == other.GetRangeLimits() &&
           IncludeRangeLimits == other.IncludeRangeLimits;
}

bool PropertiesClass::IncludesDiffer(const PropertiesClass &other) const {
    return IncludeName != other.IncludeName || IncludeSerialNumber != other.IncludeSerialNumber;
}

bool PropertiesClass::DiffersForCopy(const PropertiesClass &other) const {
    if (IncludesDiffer(other)) return true;
    // The other object's limits matter only if it includes them.
    if (other.IncludeRangeLimits && GetRangeLimits() != other.GetRangeLimits()) return true;
    return IncludeRangeLimits != other.IncludeRangeLimits;
}

// The other object's range limits are judged with this object's rate offset: they are pasted
// into this block's version.
bool PropertiesClass::DiffersForPaste(const PropertiesClass &other) const {
    if (IncludesDiffer(other)) return true;
    bool include = other.GetRangeLimits().IsValid(RateOffset) && other.IncludeRangeLimits;
    if (include && GetRangeLimits() != other.GetRangeLimits()) return true;
    return IncludeRangeLimits != include;
}

bool PropertiesClass::AssignIncludes(const PropertiesClass &other) {
    IncludeName = other.IncludeName;
    IncludeSerialNumber = other.IncludeSerialNumber;
    // The other object's limits must be valid under this block's rate offset. They are copied only
    // when included, and invalid ones leave the limits excluded.
    if (other.GetRangeLimits().IsValid(RateOffset)) {
        if (other.IncludeRangeLimits) SetRangeLimits(other.GetRangeLimits());
        IncludeRangeLimits = other.IncludeRangeLimits;
    } else {
        IncludeRangeLimits = false;
    }
    return true;
}

// ---- Plain access ----

bool PropertiesClass::GetProductID(char *buffer, int size) const {
    return CopyOut(ProductID, buffer, size);
}

bool PropertiesClass::SetProductID(const char *text) {
    if (text == nullptr) return false;
    // Cut to 7 characters and upper-cased; IsProductIDValid judges the result later.
    SetText(ProductID, text, 7);
    for (char *c = ProductID; *c; c++)
        *c = ToUpperCase(*c);
    return true;
}

bool PropertiesClass::SetRegisteredID(const char *deviceKeyName) {
    if (deviceKeyName == nullptr) return false;
    // The device key of a monitor without an EDID of its own.
    if (std::strcmp(deviceKeyName, "Default_Monitor") == 0) deviceKeyName = "PNP09FF";
    SetText(RegisteredID, deviceKeyName, 7);
    for (char *c = RegisteredID; *c; c++)
        *c = ToUpperCase(*c);
    return true;
}

bool PropertiesClass::IsProductIDChanged() const {
    return std::strcmp(ProductID, RegisteredID) != 0;
}

bool PropertiesClass::ResetProductID() {
    std::memcpy(ProductID, RegisteredID, sizeof ProductID);
    return true;
}

bool PropertiesClass::SetSerialID(long long serialID) {
    // Setters store values unchecked; the Is*Valid tests and Write judge them.
    SerialID = serialID;
    return true;
}

bool PropertiesClass::GetName(char *buffer, int size) const {
    return CopyOut(Name, buffer, size);
}

bool PropertiesClass::SetName(const char *text) {
    if (text == nullptr) return false;
    SetText(Name, text, TextLength);
    return true;
}

bool PropertiesClass::GetSerialNumber(char *buffer, int size) const {
    return CopyOut(SerialNumber, buffer, size);
}

bool PropertiesClass::SetSerialNumber(const char *text) {
    if (text == nullptr) return false;
    SetText(SerialNumber, text, TextLength);
    return true;
}

bool PropertiesClass::SetIncludeName(bool include) {
    IncludeName = include;
    return true;
}

bool PropertiesClass::SetIncludeSerialNumber(bool include) {
    IncludeSerialNumber = include;
    return true;
}

bool PropertiesClass::SetIncludeRangeLimits(bool include) {
    IncludeRangeLimits = include;
    return true;
}

bool PropertiesClass::SetMinVRate(int value) {
    MinVRate = value;
    return true;
}

bool PropertiesClass::SetMaxVRate(int value) {
    MaxVRate = value;
    return true;
}

bool PropertiesClass::SetMinHRate(int value) {
    MinHRate = value;
    return true;
}

bool PropertiesClass::SetMaxHRate(int value) {
    MaxHRate = value;
    return true;
}

bool PropertiesClass::SetMaxPClock(int value) {
    MaxPClock = value;
    return true;
}
