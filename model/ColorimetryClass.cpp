#include "ColorimetryClass.h"

#include <cstring>

namespace {

// The ninth colorimetry flag (DCI-P3) lives in bit 7 of the metadata byte.
const int MetadataFlag = 8;

void SetBit(unsigned char &byte, int bit, bool on) {
    byte = static_cast<unsigned char>(on ? byte | (1 << bit) : byte & ~(1 << bit));
}

} // namespace

ColorimetryClass::ColorimetryClass() : Colorimetry(0x03), Metadata(0x01) {}

bool ColorimetryClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 4 || data[0] >> 5 != 7 || (data[0] & 0x1F) < 3 || data[1] != 5)
        return false;
    Colorimetry = data[2];
    Metadata = data[3];
    return true;
}

bool ColorimetryClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < 4) return false;
    std::memset(data, 0, size);
    data[0] = 0xE3;
    data[1] = 5;
    data[2] = Colorimetry;
    data[3] = Metadata;
    return true;
}

bool ColorimetryClass::GetColorimetry(int flag) {
    if (flag >= 0 && flag < MetadataFlag) return (Colorimetry & (1 << flag)) != 0;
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
    return flag >= 0 && flag <= 3 && (Metadata & (1 << flag)) != 0;
}

bool ColorimetryClass::SetMetadata(int flag, bool on) {
    if (flag < 0 || flag > 3) return false;
    SetBit(Metadata, flag, on);
    return true;
}
