/*
 * Converts the dynamic range limits block between its raw bytes and its fields, and gives the
 * validity tests and texts that the edit window and the command line use. Read takes every field
 * from a buffer, and Write lays them out again in a zeroed buffer. In a wide revision the ten-bit
 * maximum rate is split across bytes 10 and 11 on the way in and joined again on the way out. The
 * setters store their values unchecked, so only the IsValid tests hold the ranges.
 */
#include "model/DynamicRangeLimitsClass.h"

#include "model/Unset.h"

#include <cstdio>
#include <cstring>

namespace {

const int RevisionMask = 7;
const int SeamlessBit = 0x80;   // byte 11
const int MaxVRateHighMask = 3; // byte 11 bits 1-0, in a wide revision

bool InRange(int value, int min, int max) {
    return value >= min && value <= max;
}

// A pixel clock of three bytes holding the clock less one kHz.
int ReadClock(const unsigned char *p) {
    // Example: bytes 0x3F 0x9C 0x00 give 0x9C3F = 39999, plus one, which is 40000 kHz (40 MHz).
    return 1 + (p[0] | p[1] << 8 | p[2] << 16);
}

void WriteClock(unsigned char *p, int kHz) {
    // An unset clock is written as zero bytes, and ReadClock turns those into 1 kHz.
    int value = kHz == Unset ? 0 : kHz - 1;
    p[0] = (unsigned char)(value & 0xFF);
    p[1] = (unsigned char)(value >> 8 & 0xFF);
    p[2] = (unsigned char)(value >> 16 & 0xFF);
}

// A value not entered yet shows as nothing, as in its edit.
std::string Number(int value) {
    return value == Unset ? "" : std::to_string(value);
}

std::string MHz(int kHz) {
    if (kHz == Unset) return "";
    char text[24];
    // Example: 148500 kHz prints as "148.500".
    std::snprintf(text, sizeof text, "%d.%03d", kHz / 1000, kHz % 1000);
    return text;
}

} // namespace

DynamicRangeLimitsClass::DynamicRangeLimitsClass()
    : Revision(WideRevision), MinPixelClock(Unset), MaxPixelClock(Unset), MinVRate(Unset),
      MaxVRate(Unset), Byte11(SeamlessBit), ExtraCount(0), ExtraBytes() {}

// A block shorter than its nine bytes, or whose length runs past the bytes given, is refused and
// changes nothing.
bool DynamicRangeLimitsClass::Read(const unsigned char *data, int size) {
    // The header and the fixed payload together take the 12 bytes needed before the length byte is
    // trusted.
    if (data == nullptr || size < BlockSize || data[0] != Tag) return false;
    int length = data[2];
    // The length counts only the bytes after the 3-byte header. A length of 12 needs at least 15
    // bytes and leaves 3 extra bytes to carry.
    if (length < PayloadSize || HeaderSize + length > size) return false;
    Revision = data[1];
    MinPixelClock = ReadClock(data + 3);
    MaxPixelClock = ReadClock(data + 6);
    MinVRate = data[9];
    MaxVRate = data[10];
    Byte11 = data[11];
    // Example in a wide revision: byte 10 = 0x90 and byte 11 = 0x81 give 0x190 = 400 Hz, and
    // Byte11 keeps only 0x80 (seamless). Revision 0 keeps byte 11 whole, with bits 1-0 left as
    // they were read.
    if (GetRevision() >= WideRevision) {
        MaxVRate += (Byte11 & MaxVRateHighMask) << 8;
        Byte11 &= ~MaxVRateHighMask;
    }
    ExtraCount = length - PayloadSize;
    // The length byte limits ExtraCount to at most 246 (255 - 9), which is MaxExtra. Zeroing the
    // array first clears the bytes past ExtraCount that an earlier Read left behind.
    std::memset(ExtraBytes, 0, sizeof ExtraBytes);
    std::memcpy(ExtraBytes, data + BlockSize, ExtraCount);
    return true;
}

// No validity test: the window allows OK only while IsValid holds; out-of-range values are cut
// to their bit fields.
bool DynamicRangeLimitsClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < GetSize()) return false;
    // The whole buffer is cleared, so any bytes past GetSize come out zero.
    std::memset(data, 0, size);
    data[0] = Tag;
    data[1] = (unsigned char)Revision;
    data[2] = (unsigned char)(PayloadSize + ExtraCount);
    WriteClock(data + 3, MinPixelClock);
    WriteClock(data + 6, MaxPixelClock);
    data[9] = MinVRate == Unset ? 0 : (unsigned char)MinVRate;
    int max = MaxVRate == Unset ? 0 : MaxVRate;
    data[10] = (unsigned char)(max & 0xFF);
    data[11] = (unsigned char)Byte11;
    // Example: a maximum of 400 writes 0x90 to byte 10 and ORs 1 into byte 11. In revision 0, only
    // the low byte of the maximum is kept.
    if (GetRevision() >= WideRevision) data[11] |= (unsigned char)(max >> 8 & MaxVRateHighMask);
    std::memcpy(data + BlockSize, ExtraBytes, ExtraCount);
    return true;
}

bool DynamicRangeLimitsClass::SetMinPixelClock(int kHz) {
    MinPixelClock = kHz;
    return true;
}

bool DynamicRangeLimitsClass::SetMaxPixelClock(int kHz) {
    MaxPixelClock = kHz;
    return true;
}

bool DynamicRangeLimitsClass::SetMinVRate(int hz) {
    MinVRate = hz;
    return true;
}

bool DynamicRangeLimitsClass::SetMaxVRate(int hz) {
    MaxVRate = hz;
    return true;
}

bool DynamicRangeLimitsClass::GetSeamless() const {
    return (Byte11 & SeamlessBit) != 0;
}

bool DynamicRangeLimitsClass::SetSeamless(bool on) {
    // Only the top bit changes, so the reserved bits of byte 11 are kept.
    Byte11 = on ? Byte11 | SeamlessBit : Byte11 & ~SeamlessBit;
    return true;
}

int DynamicRangeLimitsClass::GetMaxVRateLimit() const {
    return GetRevision() >= WideRevision ? WideMaxVRateLimit : MaxVRateLimit;
}

bool DynamicRangeLimitsClass::IsMinPixelClockValid() const {
    // Example: a minimum of 300000 kHz with a maximum of 100000 kHz fails both tests. A minimum of
    // 0 fails only the minimum, because the maximum is then not checked against it.
    return InRange(MinPixelClock, 1, PixelClockLimit) &&
           (!InRange(MaxPixelClock, 1, PixelClockLimit) || MinPixelClock <= MaxPixelClock);
}

bool DynamicRangeLimitsClass::IsMaxPixelClockValid() const {
    return InRange(MaxPixelClock, 1, PixelClockLimit) &&
           (!InRange(MinPixelClock, 1, PixelClockLimit) || MinPixelClock <= MaxPixelClock);
}

bool DynamicRangeLimitsClass::IsMinVRateValid() const {
    // The minimum rate stays a one-byte value in every revision; only the maximum's range depends
    // on the revision.
    return InRange(MinVRate, 1, MinVRateLimit) &&
           (!InRange(MaxVRate, 1, GetMaxVRateLimit()) || MinVRate <= MaxVRate);
}

bool DynamicRangeLimitsClass::IsMaxVRateValid() const {
    return InRange(MaxVRate, 1, GetMaxVRateLimit()) &&
           (!InRange(MinVRate, 1, MinVRateLimit) || MinVRate <= MaxVRate);
}

bool DynamicRangeLimitsClass::IsValid() const {
    return IsMinPixelClockValid() && IsMaxPixelClockValid() && IsMinVRateValid() &&
           IsMaxVRateValid();
}

std::string DynamicRangeLimitsClass::GetText() const {
    // Example: "V rate 48-165 Hz, pixel clock 25.000-600.000 MHz, seamless". Unset values leave
    // their side of the dash empty.
    return "V rate " + Number(MinVRate) + "-" + Number(MaxVRate) + " Hz, pixel clock " +
           MHz(MinPixelClock) + "-" + MHz(MaxPixelClock) + " MHz" +
           (GetSeamless() ? ", seamless" : ", not seamless");
}

bool DynamicRangeLimitsClass::GetSummaryText(char *buffer, int size) const {
    if (buffer == nullptr || size <= 0) return false;
    // snprintf cuts the text to fit `size` and always ends it with a terminator.
    std::snprintf(buffer, size, "%s-%s Hz", Number(MinVRate).c_str(), Number(MaxVRate).c_str());
    return true;
}
