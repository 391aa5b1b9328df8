/*
 * Holds an adaptive sync data block: a header of tag, revision and length, one or more equal-sized
 * descriptors, and any bytes left after the last whole descriptor. Each descriptor holds a refresh
 * range, a V-total mode, transition flags and duration limits. Read splits the payload into
 * descriptors whose size comes from the revision byte and keeps the remainder in Trailing, and
 * Write rebuilds the same layout, so an unedited block writes back as read. Values are kept
 * decoded, with rates in hertz and durations in hundredths of a millisecond, and may hold Unset or
 * out-of-range entries from editing; the validity checks judge them, and the text methods render
 * them.
 */
#include "model/AdaptiveSyncClass.h"

#include "model/Unset.h"

#include <cstdio>
#include <cstring>

namespace {

// Byte 1 of the block: bits 6-4 count the bytes each descriptor has beyond the first six.
const int ExtraShift = 4;
const int ExtraMask = 7;

// Byte 0 of a descriptor.
const int NativeRangeBit = 0;
const int IncreaseWithoutJitterBit = 1;
const int VTotalShift = 2;
const int VTotalMask = 3;
const int NoSeamlessTransitionBit = 4; // set when the panel cannot change rates seamlessly
const int DecreaseWithoutJitterBit = 5;

// Bits 1-0 of byte 4 hold the high bits of the maximum rate.
const int MaxRateHighMask = 3;

bool InRange(int value, int min, int max) {
    return value >= min && value <= max;
}

bool IsDuration(int hundredths) {
    return InRange(hundredths, 0, AdaptiveSyncClass::MaxDurationLimit) &&
           hundredths % AdaptiveSyncClass::DurationStep == 0;
}

// A duration's byte: quarters of a millisecond, cut to the byte like every out-of-range value.
unsigned char DurationByte(int hundredths) {
    // With the quarter-millisecond step, 250 hundredths writes as 10 and Unset writes as 0.
    return hundredths == Unset ? 0 : (unsigned char)(hundredths / AdaptiveSyncClass::DurationStep);
}

// A rate not entered yet shows as nothing, as in its edit.
std::string Rate(int hz) {
    return hz == Unset ? "" : std::to_string(hz);
}

std::string Milliseconds(int hundredths) {
    if (hundredths == Unset) return "";
    char text[16];
    // For example, 250 hundredths shows as 2.50.
    std::snprintf(text, sizeof text, "%d.%02d", hundredths / 100, hundredths % 100);
    return text;
}

} // namespace

// A fresh block has revision 0 and one descriptor with native range, fixed-average V-total, zero
// durations and both rates Unset, so IsValid fails until the rates are entered.
AdaptiveSyncClass::AdaptiveSyncClass()
    : Revision(0), Count(1), Descriptors(), TrailingCount(0), Trailing() {
    Descriptor &d = Descriptors[0];
    d.Flags = 1 << NativeRangeBit | FixedAverage << VTotalShift;
    d.Increase = 0;
    d.Decrease = 0;
    d.MinRate = Unset;
    d.MaxRate = Unset;
}

int AdaptiveSyncClass::GetDescriptorSize() const {
    // Revision bits 6-4 add to the base size: a revision byte of 0x20 gives each descriptor two
    // extra bytes.
    return BaseDescriptorSize + (Revision >> ExtraShift & ExtraMask);
}

int AdaptiveSyncClass::GetSize() const {
    return HeaderSize + Count * GetDescriptorSize() + TrailingCount;
}

// A block without one whole descriptor, or one whose length runs past the bytes given, is
// refused and changes nothing.
bool AdaptiveSyncClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < HeaderSize || data[0] != Tag) return false;
    int length = data[2];
    int descriptorSize = BaseDescriptorSize + (data[1] >> ExtraShift & ExtraMask);
    if (length < descriptorSize || HeaderSize + length > size) return false;
    Revision = data[1];
    // With 6-byte descriptors, a length of 14 gives two descriptors and two trailing bytes.
    Count = length / descriptorSize;
    for (int i = 0; i < Count; i++) {
        const unsigned char *p = data + HeaderSize + i * descriptorSize;
        Descriptor &d = Descriptors[i];
        d.Flags = p[0];
        d.Increase = p[1] * DurationStep;
        d.MinRate = p[2];
        // The rate is stored minus one in ten bits: p[3] = 143 with low bits 01 in p[4] reads as 1
        // + 143 + 256 = 400 Hz, so rates run from 1 to 1024.
        d.MaxRate = 1 + p[3] + (p[4] & MaxRateHighMask) * 256;
        // The other bits of byte 4 are kept apart so that Write can put them back unchanged.
        d.Byte4 = p[4] & ~MaxRateHighMask;
        d.Decrease = p[5] * DurationStep;
        // Extra is cleared first, so a shorter descriptor leaves zeros rather than earlier bytes
        // after its copy.
        std::memset(d.Extra, 0, sizeof d.Extra);
        std::memcpy(d.Extra, p + BaseDescriptorSize, descriptorSize - BaseDescriptorSize);
    }
    TrailingCount = length - Count * descriptorSize;
    std::memset(Trailing, 0, sizeof Trailing);
    std::memcpy(Trailing, data + HeaderSize + Count * descriptorSize, TrailingCount);
    return true;
}

// No validity test: the window allows OK only while IsValid holds; out-of-range values are cut
// to their bit fields.
bool AdaptiveSyncClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < GetSize()) return false;
    // The whole space is zeroed, so bytes past GetSize come out as zero.
    std::memset(data, 0, size);
    int descriptorSize = GetDescriptorSize();
    data[0] = Tag;
    data[1] = (unsigned char)Revision;
    // The length comes from the current count and revision, not from the length that was read.
    data[2] = (unsigned char)(GetSize() - HeaderSize);
    for (int i = 0; i < Count; i++) {
        unsigned char *p = data + HeaderSize + i * descriptorSize;
        const Descriptor &d = Descriptors[i];
        // An Unset maximum writes as 0, which reads back as 1 Hz; 400 writes 143 in byte 3 and 1
        // in the low bits of byte 4.
        int max = d.MaxRate == Unset ? 0 : d.MaxRate - 1;
        p[0] = (unsigned char)d.Flags;
        p[1] = DurationByte(d.Increase);
        p[2] = d.MinRate == Unset ? 0 : (unsigned char)d.MinRate;
        p[3] = (unsigned char)(max & 0xFF);
        p[4] = (unsigned char)(d.Byte4 | (max >> 8 & MaxRateHighMask));
        p[5] = DurationByte(d.Decrease);
        std::memcpy(p + BaseDescriptorSize, d.Extra, descriptorSize - BaseDescriptorSize);
    }
    std::memcpy(data + HeaderSize + Count * descriptorSize, Trailing, TrailingCount);
    return true;
}

int AdaptiveSyncClass::GetMinRefreshRate(int index) const {
    return IsIndex(index) ? Descriptors[index].MinRate : Unset;
}

bool AdaptiveSyncClass::SetMinRefreshRate(int index, int hz) {
    if (!IsIndex(index)) return false;
    Descriptors[index].MinRate = hz;
    return true;
}

int AdaptiveSyncClass::GetMaxRefreshRate(int index) const {
    return IsIndex(index) ? Descriptors[index].MaxRate : Unset;
}

bool AdaptiveSyncClass::SetMaxRefreshRate(int index, int hz) {
    if (!IsIndex(index)) return false;
    Descriptors[index].MaxRate = hz;
    return true;
}

bool AdaptiveSyncClass::SetFlag(int index, int bit, bool on) {
    if (!IsIndex(index)) return false;
    int &flags = Descriptors[index].Flags;
    flags = on ? flags | 1 << bit : flags & ~(1 << bit);
    return true;
}

bool AdaptiveSyncClass::GetNativeRange(int index) const {
    return IsIndex(index) && (Descriptors[index].Flags >> NativeRangeBit & 1);
}

bool AdaptiveSyncClass::SetNativeRange(int index, bool on) {
    return SetFlag(index, NativeRangeBit, on);
}

int AdaptiveSyncClass::GetVTotal(int index) const {
    return IsIndex(index) ? Descriptors[index].Flags >> VTotalShift & VTotalMask : Unset;
}

bool AdaptiveSyncClass::SetVTotal(int index, int value) {
    if (!IsIndex(index)) return false;
    int &flags = Descriptors[index].Flags;
    // Only the two low bits of value are kept, so 5 is stored as 1.
    flags = (flags & ~(VTotalMask << VTotalShift)) | (value & VTotalMask) << VTotalShift;
    return true;
}

bool AdaptiveSyncClass::GetSeamlessTransition(int index) const {
    // The stored bit means no seamless transition, so both the getter and the setter invert it.
    return IsIndex(index) && !(Descriptors[index].Flags >> NoSeamlessTransitionBit & 1);
}

bool AdaptiveSyncClass::SetSeamlessTransition(int index, bool on) {
    return SetFlag(index, NoSeamlessTransitionBit, !on);
}

int AdaptiveSyncClass::GetDurationIncrease(int index) const {
    return IsIndex(index) ? Descriptors[index].Increase : Unset;
}

bool AdaptiveSyncClass::SetDurationIncrease(int index, int hundredths) {
    if (!IsIndex(index)) return false;
    Descriptors[index].Increase = hundredths;
    return true;
}

int AdaptiveSyncClass::GetDurationDecrease(int index) const {
    return IsIndex(index) ? Descriptors[index].Decrease : Unset;
}

bool AdaptiveSyncClass::SetDurationDecrease(int index, int hundredths) {
    if (!IsIndex(index)) return false;
    Descriptors[index].Decrease = hundredths;
    return true;
}

bool AdaptiveSyncClass::GetIncreaseWithoutJitter(int index) const {
    return IsIndex(index) && (Descriptors[index].Flags >> IncreaseWithoutJitterBit & 1);
}

bool AdaptiveSyncClass::SetIncreaseWithoutJitter(int index, bool on) {
    return SetFlag(index, IncreaseWithoutJitterBit, on);
}

bool AdaptiveSyncClass::GetDecreaseWithoutJitter(int index) const {
    return IsIndex(index) && (Descriptors[index].Flags >> DecreaseWithoutJitterBit & 1);
}

bool AdaptiveSyncClass::SetDecreaseWithoutJitter(int index, bool on) {
    return SetFlag(index, DecreaseWithoutJitterBit, on);
}

bool AdaptiveSyncClass::IsMinRefreshRateValid(int index) const {
    if (!IsIndex(index)) return false;
    const Descriptor &d = Descriptors[index];
    // An out-of-range maximum does not fail the minimum; the order of the two rates counts only
    // when both are in range, and then both checks fail together.
    return InRange(d.MinRate, 1, MinRefreshRateLimit) &&
           (!InRange(d.MaxRate, 1, MaxRefreshRateLimit) || d.MinRate <= d.MaxRate);
}

bool AdaptiveSyncClass::IsMaxRefreshRateValid(int index) const {
    if (!IsIndex(index)) return false;
    const Descriptor &d = Descriptors[index];
    return InRange(d.MaxRate, 1, MaxRefreshRateLimit) &&
           (!InRange(d.MinRate, 1, MinRefreshRateLimit) || d.MinRate <= d.MaxRate);
}

bool AdaptiveSyncClass::IsVTotalValid(int index) const {
    // GetVTotal gives 0 to 3 for any flags, and values from VTotalCount up count as reserved.
    return IsIndex(index) && GetVTotal(index) < VTotalCount;
}

bool AdaptiveSyncClass::IsDurationIncreaseValid(int index) const {
    return IsIndex(index) && IsDuration(Descriptors[index].Increase);
}

bool AdaptiveSyncClass::IsDurationDecreaseValid(int index) const {
    return IsIndex(index) && IsDuration(Descriptors[index].Decrease);
}

bool AdaptiveSyncClass::IsDescriptorValid(int index) const {
    return IsMinRefreshRateValid(index) && IsMaxRefreshRateValid(index) && IsVTotalValid(index) &&
           IsDurationIncreaseValid(index) && IsDurationDecreaseValid(index);
}

bool AdaptiveSyncClass::IsValid() const {
    // A block with no descriptors is never valid.
    if (Count < 1) return false;
    for (int i = 0; i < Count; i++)
        if (!IsDescriptorValid(i)) return false;
    return true;
}

std::string AdaptiveSyncClass::GetRangeText(int index) const {
    return Rate(GetMinRefreshRate(index)) + "-" + Rate(GetMaxRefreshRate(index)) + " Hz";
}

std::string AdaptiveSyncClass::GetDescriptorText(int index) const {
    if (!IsIndex(index)) return "";
    std::string text = GetNativeRange(index) ? "Native panel range: " : "Non-native range: ";
    text += GetRangeText(index);
    // Values other than the two named modes are shown as reserved, with their number.
    switch (GetVTotal(index)) {
    case FixedAverage: text += ", fixed average V-total"; break;
    case FixedAverageAndAdaptive: text += ", fixed average and adaptive V-total"; break;
    default: text += ", reserved V-total " + std::to_string(GetVTotal(index)); break;
    }
    text += GetSeamlessTransition(index) ? ", seamless transition" : ", no seamless transition";
    text += ", max increase " + Milliseconds(GetDurationIncrease(index)) + " ms";
    if (GetIncreaseWithoutJitter(index)) text += " without jitter";
    text += ", max decrease " + Milliseconds(GetDurationDecrease(index)) + " ms";
    if (GetDecreaseWithoutJitter(index)) text += " without jitter";
    return text;
}

bool AdaptiveSyncClass::GetSummaryText(char *buffer, int size) const {
    if (buffer == nullptr || size <= 0) return false;
    std::string text;
    // Ranges are joined with commas, as in "48-144 Hz, 30-60 Hz"; an Unset minimum shows as
    // nothing, giving "-144 Hz".
    for (int i = 0; i < Count; i++)
        text += (i > 0 ? ", " : "") + GetRangeText(i);
    // snprintf cuts the text to fit the buffer, and the method still returns true.
    std::snprintf(buffer, size, "%s", text.c_str());
    return true;
}
