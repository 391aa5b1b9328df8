#include "VideoCapabilityClass.h"

#include <cstring>

namespace {

const int Mask = 0xFF;

bool InMask(int bit) {
    return bit >= 0 && bit < 31 && (Mask & (1 << bit)) != 0;
}

} // namespace

VideoCapabilityClass::VideoCapabilityClass() : Capabilities(0) {}

bool VideoCapabilityClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 3 || data[0] >> 5 != 7 || (data[0] & 0x1F) < 2 || data[1] != 0)
        return false;
    Capabilities = data[2] & Mask;
    return true;
}

bool VideoCapabilityClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < 3) return false;
    std::memset(data, 0, size);
    data[0] = 0xE2;
    data[1] = 0;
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
