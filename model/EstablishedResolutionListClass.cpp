#include "model/EstablishedResolutionListClass.h"

namespace {

// 640x480 at 60, 72 and 75 Hz, 800x600 at 56, 60, 72 and 75 Hz, 1024x768 at 60, 70 and 75 Hz,
// and 1280x1024 at 75 Hz.
const unsigned char EstablishedMask[3] = {0x2F, 0xCF, 0x00};

unsigned char BitOf(int n) {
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
    if (!IsValidBit(n)) return false;
    return (Bits[n / 8] & BitOf(n)) != 0;
}

bool EstablishedResolutionListClass::SetBit(int n, bool on) {
    if (!IsValidBit(n)) return false;
    if (on)
        Bits[n / 8] |= BitOf(n);
    else
        Bits[n / 8] &= ~BitOf(n);
    return true;
}
