/*
 * Reads and writes the block as three bytes: a CEA header carrying the extended tag, the extended
 * tag code, and the capability byte. Capabilities holds that byte, and the two capability methods
 * read or change it one bit at a time. Read rejects a header that is not extended or an extended
 * code other than video capability, accepts a declared length above 2, and reads byte 2 only.
 * Write zeroes the caller's whole buffer first.
 */
#include "VideoCapabilityClass.h"

#include "model/DataBlockKinds.h"

#include <cstring>

namespace {

// The extended tag and the capability byte.
const int PayloadLength = 2;
const int BlockSize = CEAHeader::Size + PayloadLength;

const int Mask = 0xFF;

// The bound below 31 keeps the shift defined; the mask then limits usable bits to 0-7.
bool InMask(int bit) {
    return bit >= 0 && bit < 31 && (Mask & (1 << bit)) != 0;
}

} // namespace

VideoCapabilityClass::VideoCapabilityClass() : Capabilities(0) {}

bool VideoCapabilityClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < BlockSize || CEAHeader::TagOf(data[0]) != CEATag::Extended ||
        CEAHeader::LengthOf(data[0]) < PayloadLength || data[1] != CEAExtendedTag::VideoCapability)
        return false;
    Capabilities = data[2] & Mask;
    return true;
}

bool VideoCapabilityClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < BlockSize) return false;
    std::memset(data, 0, size);
    data[0] = CEAHeader::Make(CEATag::Extended, PayloadLength);
    data[1] = CEAExtendedTag::VideoCapability;
    data[2] = static_cast<unsigned char>(Capabilities & Mask);
    return true;
}

bool VideoCapabilityClass::GetCapability(int bit) {
    return InMask(bit) && (Capabilities & (1 << bit)) != 0;
}

bool VideoCapabilityClass::SetCapability(int bit, bool on) {
    if (!InMask(bit)) return false;
    Capabilities = on ? Capabilities | (1 << bit) : Capabilities & ~(1 << bit);
    return true;
}
