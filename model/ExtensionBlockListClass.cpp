#include "model/ExtensionBlockListClass.h"

#include "model/ExtensionBlockClass.h"

#include <cstring>

namespace {
const int MaxBlocks = 3;
const int BlockSize = ExtensionBlockClass::BlockSize;
// The extension count and the base block's checksum come before the first block.
const int CountBytes = 2;
} // namespace

ExtensionBlockListClass::ExtensionBlockListClass() : ListClass(MaxBlocks, BlockSize) {}

// Blocks of types the model does not know can be moved and deleted, not edited.
bool ExtensionBlockListClass::CanEdit(int index) {
    ExtensionBlockClass block;
    return Get(index, block) && block.IsKnownType();
}

bool ExtensionBlockListClass::Read(const unsigned char *p, int size) {
    if (p == nullptr) return false;
    DeleteAll();
    if (!SetMaxSize(size - CountBytes)) return false;
    int announced = size >= 1 ? p[0] : 0;
    for (int i = 0; i < announced && Count < Capacity; i++) {
        if (CountBytes + BlockSize * (i + 1) > size) break;
        ExtensionBlockClass block;
        if (block.Read(p + CountBytes + BlockSize * i, BlockSize) &&
            block.Write(Slot(Count), BlockSize))
            Count++;
    }
    UpdateSize();
    return true;
}

bool ExtensionBlockListClass::Write(unsigned char *p, int size) {
    if (p == nullptr || size < Size + CountBytes) return false;
    std::memset(p, 0, size);
    p[0] = (unsigned char)Count;
    std::memcpy(p + CountBytes, Buffer.data(), Size);
    return true;
}

// A CEA-861 block without offset, content or flags, with its checksum.
bool ExtensionBlockListClass::WriteEmptyCEABlock(unsigned char *out, int size) {
    if (out == nullptr || size < BlockSize) return false;
    std::memset(out, 0, size);
    out[0] = ExtensionBlockClass::CEA861Tag;
    out[1] = ExtensionBlockClass::CEA861Revision;
    out[EDIDImage::ChecksumByte] = static_cast<unsigned char>(-(out[0] + out[1]));
    return true;
}
