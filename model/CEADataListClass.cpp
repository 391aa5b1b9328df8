#include "model/CEADataListClass.h"

#include <cstdio>
#include <cstring>

namespace {

const int MaxBlocks = 123;
const int BlockSlotSize = 32;

struct KindInfo {
    const char *name;
    bool editable;
};

// Indexed by kind.
const KindInfo Kinds[] = {
    {"Invalid", false},
    {"Audio formats", true},
    {"TV resolutions", true},
    {"HDMI support", true},
    {"HDMI 2.0 support", true},
    {"FreeSync range", true},
    {"Vendor-specific data", false},
    {"Speaker setup", true},
    {"Video capability", true},
    {"Vendor-specific video", false},
    {"HDMI video", false},
    {"Colorimetry", true},
    {"Video preference", false},
    {"HDR static metadata", true},
    {"HDR dynamic metadata", false},
    {"4:2:0 resolutions", true},
    {"4:2:0 capability map", false},
    {"Vendor-specific audio", false},
    {"HDMI audio", false},
    {"Room configuration", false},
    {"Speaker location", false},
    {"Extended", false},
    {"Other", false},
};

const int KindExtended = 21;
const int KindOther = 22;

// Extended tags (tag code 7) with their kind and the smallest block size that kind needs;
// a smaller block, or an extended tag not listed, is "Extended".
struct ExtendedKind {
    int extendedTag;
    int kind;
    int minSize;
};

const ExtendedKind ExtendedKinds[] = {
    {0, 8, 3},   {1, 9, 5},   {4, 10, 0},  {5, 11, 4},  {6, 13, 4},  {7, 14, 0},  {13, 12, 0},
    {14, 15, 0}, {15, 16, 0}, {17, 17, 5}, {18, 18, 0}, {19, 19, 0}, {20, 20, 0},
};

const char *Plural(int n) {
    return n == 1 ? "" : "s";
}

bool HasIdentifier(const unsigned char *block, unsigned char b1, unsigned char b2,
                   unsigned char b3) {
    return block[1] == b1 && block[2] == b2 && block[3] == b3;
}

} // namespace

CEADataListClass::CEADataListClass() : DataBlockListClass(MaxBlocks, BlockSlotSize) {}

int CEADataListClass::GetItemSize(int index) {
    if (!IsValidIndex(index)) return 0;
    return (Slot(index)[0] & 0x1F) + 1;
}

bool CEADataListClass::CanEdit(int index) {
    if (!IsValidIndex(index)) return false;
    return Kinds[GetKind(index)].editable;
}

// Zero bytes between blocks are filler and are skipped one at a time; a block that runs past
// the area is cut to it and its length field corrected.
bool CEADataListClass::Read(const unsigned char *data, int size) {
    if (data == nullptr) return false;
    DeleteAll();
    if (!SetMaxSize(size)) return false;
    int p = 0;
    while (p < MaxSize && Count < Capacity) {
        int header = data[p];
        int tag = header >> 5;
        int length = header & 0x1F;
        if (length > MaxSize - p - 1) length = MaxSize - p - 1;
        if (tag != 0 || length != 0) {
            unsigned char *slot = Slot(Count);
            std::memcpy(slot, data + p, length + 1);
            slot[0] = (unsigned char)(tag << 5 | length);
            Count++;
        }
        p += length + 1;
    }
    UpdateSize();
    return true;
}

bool CEADataListClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < Size) return false;
    int p = 0;
    for (int i = 0; i < Count; i++) {
        int length = GetItemSize(i);
        std::memcpy(data + p, Slot(i), length);
        p += length;
    }
    return true;
}

int CEADataListClass::GetKind(int index) {
    if (!IsValidIndex(index)) return 0;
    const unsigned char *block = Slot(index);
    int s = GetItemSize(index);
    switch (block[0] >> 5) {
    case 1: return 1;
    case 2: return 2;
    case 3:
        if (s < 4) return KindOther;
        if (s >= 6 && HasIdentifier(block, 0x03, 0x0C, 0x00)) return 3;
        if (s >= 8 && HasIdentifier(block, 0xD8, 0x5D, 0xC4)) return 4;
        if (s >= 9 && HasIdentifier(block, 0x1A, 0x00, 0x00) && block[6] != 0 && block[7] != 0 &&
            block[6] <= block[7])
            return 5;
        return 6;
    case 4: return s >= 4 ? 7 : KindOther;
    case 7:
        if (s < 2) return KindOther;
        for (const ExtendedKind &e : ExtendedKinds)
            if (e.extendedTag == block[1]) return s >= e.minSize ? e.kind : KindExtended;
        return KindExtended;
    default: return KindOther;
    }
}

bool CEADataListClass::GetKindText(int index, char *buffer, int size) {
    if (!IsValidIndex(index)) return false;
    int kind = GetKind(index);
    const unsigned char *block = Slot(index);
    if (kind == KindOther)
        std::snprintf(buffer, size, "%s (%d)", Kinds[kind].name, block[0] >> 5);
    else if (kind == KindExtended)
        std::snprintf(buffer, size, "%s (%d)", Kinds[kind].name, block[1]);
    else
        std::snprintf(buffer, size, "%s", Kinds[kind].name);
    return true;
}

bool CEADataListClass::GetSummaryText(int index, char *buffer, int size) {
    if (!IsValidIndex(index)) return false;
    const unsigned char *b = Slot(index);
    int s = GetItemSize(index);
    int n;
    if (size > 0) buffer[0] = 0;
    switch (GetKind(index)) {
    case 1:
        n = (s - 1) / 3;
        std::snprintf(buffer, size, "%d format%s", n, Plural(n));
        break;
    case 2:
        n = s - 1;
        std::snprintf(buffer, size, "%d resolution%s", n, Plural(n));
        break;
    case 3:
        if (s >= 8 && b[7] != 0) std::snprintf(buffer, size, "Max: %d MHz", b[7] * 5);
        break;
    case 4:
        if (s >= 6 && b[5] != 0) std::snprintf(buffer, size, "Max: %d Mcsc", b[5] * 5);
        break;
    case 5:
        if (s >= 8) std::snprintf(buffer, size, "%d-%d Hz", b[6], b[7]);
        break;
    case 6:
        if (s >= 4) std::snprintf(buffer, size, "ID: 0x%02X%02X%02X", b[3], b[2], b[1]);
        break;
    case 7:
        if (b[2] == 0x00 && b[3] == 0x00) {
            if (b[1] == 0x01)
                std::snprintf(buffer, size, "Stereo");
            else if (b[1] == 0x0F)
                std::snprintf(buffer, size, "5.1 surround");
            else if (b[1] == 0x4F)
                std::snprintf(buffer, size, "7.1 surround");
        }
        break;
    case 9:
    case 17:
        if (s >= 5) std::snprintf(buffer, size, "ID: 0x%02X%02X%02X", b[4], b[3], b[2]);
        break;
    case 15:
        n = s - 2;
        std::snprintf(buffer, size, "%d resolution%s", n, Plural(n));
        break;
    default: break;
    }
    return true;
}

bool CEADataListClass::HasKind(int kind) {
    for (int i = 0; i < Count; i++)
        if (GetKind(i) == kind) return true;
    return false;
}

bool CEADataListClass::HasHDMISupport() {
    return HasKind(3);
}
bool CEADataListClass::HasHDMI2Support() {
    return HasKind(4);
}
bool CEADataListClass::HasAudio() {
    return HasKind(1) || HasKind(7);
}

bool CEADataListClass::HasUnderscan() {
    for (int i = 0; i < Count; i++)
        if (GetKind(i) == 8 && (Slot(i)[2] & 0x0C) == 0x08) return true;
    return false;
}
