/*
 * Holds the 24 established timing bits in a three-byte BitListClass whose mask marks the modes the
 * program offers. Read goes through ReadMasked and Write through WriteBits. GetBit, SetBit and
 * IsSupportedBit address bit n as byte n / 8, at a position counted from the most significant bit.
 * GetBitText names any of the 24 bits from a fixed table, whatever the mask holds.
 */
#include "model/EstablishedResolutionListClass.h"

#include <cstdio>

namespace {

// 640x480 at 60, 72 and 75 Hz, 800x600 at 56, 60, 72 and 75 Hz, 1024x768 at 60, 70 and 75 Hz,
// and 1280x1024 at 75 Hz.
const unsigned char EstablishedMask[3] = {0x2F, 0xCF, 0x00};

// Bits 0 to 23: bytes 35, 36 and 37, most significant bit first. Byte 37 beyond its first bit
// belongs to the manufacturer.
const char *const BitTexts[EstablishedResolutionListClass::TimingCount] = {
    "720x400 @ 70 Hz",     "720x400 @ 88 Hz",     "640x480 @ 60 Hz",     "640x480 @ 67 Hz",
    "640x480 @ 72 Hz",     "640x480 @ 75 Hz",     "800x600 @ 56 Hz",     "800x600 @ 60 Hz",
    "800x600 @ 72 Hz",     "800x600 @ 75 Hz",     "832x624 @ 75 Hz",     "1024x768i @ 87 Hz",
    "1024x768 @ 60 Hz",    "1024x768 @ 70 Hz",    "1024x768 @ 75 Hz",    "1280x1024 @ 75 Hz",
    "1152x870 @ 75 Hz",    "manufacturer mode 6", "manufacturer mode 5", "manufacturer mode 4",
    "manufacturer mode 3", "manufacturer mode 2", "manufacturer mode 1", "manufacturer mode 0",
};

unsigned char BitOf(int n) {
    // Counts from the most significant bit: BitOf(10) is 0x80 >> 2 = 0x20, the third-highest bit
    // of byte 1.
    return 0x80 >> (n % 8);
}

} // namespace

EstablishedResolutionListClass::EstablishedResolutionListClass()
    : BitListClass(3, EstablishedMask) {}

bool EstablishedResolutionListClass::Read(const unsigned char *data, int size) {
    return ReadMasked(data, size);
}

bool EstablishedResolutionListClass::Write(unsigned char *data, int size) {
    return WriteBits(data, size);
}

bool EstablishedResolutionListClass::GetBit(int n) {
    // A bit that IsValidBit rejects reads as false instead of indexing past Bits.
    if (!IsValidBit(n)) return false;
    return (Bits[n / 8] & BitOf(n)) != 0;
}

bool EstablishedResolutionListClass::SetBit(int n, bool on) {
    // A rejected bit number leaves the bits unchanged and returns false.
    if (!IsValidBit(n)) return false;
    if (on)
        Bits[n / 8] |= BitOf(n);
    else
        Bits[n / 8] &= ~BitOf(n);
    return true;
}

bool EstablishedResolutionListClass::IsSupportedBit(int n) const {
    // A bit is supported only when it is valid and its bit is set in the mask bytes.
    return IsValidBit(n) && (Mask[n / 8] & BitOf(n)) != 0;
}

bool EstablishedResolutionListClass::GetBitText(int n, char *buffer, int size) {
    // Checks the range itself instead of calling IsValidBit, because the method is static and has
    // no object to ask. snprintf truncates a text to size - 1 characters.
    if (n < 0 || n >= TimingCount || buffer == nullptr || size <= 0) return false;
    std::snprintf(buffer, size, "%s", BitTexts[n]);
    return true;
}
