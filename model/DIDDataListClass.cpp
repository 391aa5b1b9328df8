/*
 * Parses DisplayID section data blocks, each a three-byte header of tag, revision and length plus
 * a payload, into fixed slots, and writes them back end to end. Blocks are named through the 1.x
 * or 2.x kind table, whichever matches the version given to SetSectionVersion. GetKind hands 2.x
 * sections to GetKind2, and the text methods build on it. GetSummaryText decodes tile positions,
 * range limits and adaptive sync, or counts timing entries. The version should be set before kinds
 * are asked for, since a tag maps differently in each table.
 */
#include "model/DIDDataListClass.h"

#include "model/AdaptiveSyncClass.h"
#include "model/DID2KindTable.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DIDKindTable.h"
#include "model/DataBlockKinds.h"
#include "model/DynamicRangeLimitsClass.h"
#include "model/ExtensionBlockLayout.h"

#include <cstdio>
#include <cstring>

namespace {

// 40 slots. A block is cut in Read to what one 121-byte slot holds.
const int MaxBlocks = 40;
const int BlockSlotSize = 121;
const int HeaderSize = DIDHeader::Size;

// Timing blocks summarise as a count of entries of a fixed size.
struct TimingEntries {
    int tag;
    int entrySize;
};
const TimingEntries TimingBlocks[] = {
    {DIDTag::TypeITimings, 20}, {DIDTag::TypeIITimings, 11}, {DIDTag::TypeIIITimings, 3},
    {DIDTag::TypeIVTimings, 1}, {DIDTag::TypeVTimings, 7},
};

// The entry size of a 2.x timing block, which its revision byte can change: type VII descriptors
// may carry extra bytes, type VIII codes are 1 or 2 bytes (bit 3), type X descriptors 6 and the
// extra bytes of bits 6-4. 0 for the other tags.
int EntrySize2(int tag, int revision) {
    // For example, a type X block with revision 0x20 has 6 + (0x20 >> 4 & 7) = 8 bytes per
    // descriptor.
    switch (tag) {
    case DID2Tag::TypeVIITimings:
        return DIDDetailedResolutionListClass::TypeVIIDescriptorSize(revision);
    case DID2Tag::TypeVIIITimings: return revision & 0x08 ? 2 : 1;
    case DID2Tag::TypeIXTimings: return 6;
    case DID2Tag::TypeXTimings: return 6 + (revision >> 4 & 7);
    default: return 0;
    }
}

const char *Plural(int n) {
    return n == 1 ? "" : "s";
}

// Where this tile sits in the grid, in words where the grid is a simple row or column.
struct TilePosition {
    int h, v, x, y;
    const char *format;
};

const TilePosition TilePositions[] = {
    {1, 1, 1, 1, "%dx%d"},          {2, 1, 1, 1, "%dx%d (left)"},   {2, 1, 2, 1, "%dx%d (right)"},
    {3, 1, 1, 1, "%dx%d (left)"},   {3, 1, 2, 1, "%dx%d (center)"}, {3, 1, 3, 1, "%dx%d (right)"},
    {1, 2, 1, 1, "%dx%d (top)"},    {1, 2, 1, 2, "%dx%d (bottom)"}, {1, 3, 1, 1, "%dx%d (top)"},
    {1, 3, 1, 2, "%dx%d (middle)"}, {1, 3, 1, 3, "%dx%d (bottom)"},
};

void TileText(const unsigned char *b, char *buffer, int size) {
    // Each value is 6 bits, stored minus one: the high 2 bits come from byte 6 and the low 4 from
    // a nibble of byte 4 or 5. With b[4] 0x10 and b[6] 0, h is 2 and v is 1.
    int h = ((b[6] >> 6) << 4 | b[4] >> 4) + 1;
    int v = ((b[6] >> 4 & 3) << 4 | (b[4] & 0x0F)) + 1;
    int x = ((b[6] >> 2 & 3) << 4 | b[5] >> 4) + 1;
    int y = ((b[6] & 3) << 4 | (b[5] & 0x0F)) + 1;
    // Only an exact match uses the worded form. Grids not listed, such as 2x2, print their
    // position numbers.
    for (const TilePosition &t : TilePositions) {
        if (t.h == h && t.v == v && t.x == x && t.y == y) {
            std::snprintf(buffer, size, t.format, h, v);
            return;
        }
    }
    std::snprintf(buffer, size, "%dx%d (%d,%d)", h, v, x, y);
}

} // namespace

DIDDataListClass::DIDDataListClass() : DataBlockListClass(MaxBlocks, BlockSlotSize) {}

int DIDDataListClass::GetItemSize(int index) {
    if (!IsValidIndex(index)) return 0;
    // The length byte excludes the header, so length 0 still gives a 3-byte block.
    return Slot(index)[DIDHeader::LengthByte] + HeaderSize;
}

// A new block needs at least its 3-byte header.
bool DIDDataListClass::CanAdd() {
    // Size < MaxSize - 2 leaves at least 3 bytes free: with MaxSize 10, Size 7 passes and Size 8
    // fails.
    return Count >= 0 && Count < Capacity && Size >= 0 && Size < MaxSize - 2;
}

bool DIDDataListClass::SetSectionVersion(int version) {
    // Changing the version does not re-read the blocks; it only changes how they are classed and
    // named.
    Version2 = version >= ExtensionLayout::FirstDisplayID2Version;
    return true;
}

bool DIDDataListClass::HoldsTimings(int index) {
    return GetKind(index) ==
           (Version2 ? int(DID2Kind::DetailedResolutions) : int(DIDKind::DetailedResolutions));
}

int DIDDataListClass::GetTimingForm() const {
    return Version2 ? DIDDetailedResolutionListClass::TypeVII
                    : DIDDetailedResolutionListClass::TypeI;
}

// A type VII block is edited only while its descriptors are 20 bytes.
bool DIDDataListClass::CanEdit(int index) {
    if (!IsValidIndex(index)) return false;
    if (!Version2) return DIDKindTable::Of(GetKind(index)).IsEditable();
    int kind = GetKind(index);
    // The descriptor size depends on the revision byte. A type VII block whose descriptors are not
    // TimingSize is refused even though its table row is editable.
    if (kind == DID2Kind::DetailedResolutions &&
        DIDDetailedResolutionListClass::TypeVIIDescriptorSize(
            Slot(index)[DIDHeader::RevisionByte]) != DIDDetailedResolutionListClass::TimingSize)
        return false;
    return DID2KindTable::Of(kind).IsEditable();
}

// Three zero header bytes are filler; a block that runs past the section (or past what one slot
// can hold) is cut and its length byte corrected. The revision byte is carried as it stands.
bool DIDDataListClass::Read(const unsigned char *data, int size) {
    if (data == nullptr) return false;
    DeleteAll();
    if (!SetMaxSize(size)) return false;
    int p = 0;
    // A trailing partial header of fewer than 3 bytes is not read.
    while (p + HeaderSize <= MaxSize && Count < Capacity) {
        int tag = data[p + DIDHeader::TagByte];
        int length = data[p + DIDHeader::LengthByte];
        if (length > MaxSize - p - HeaderSize) length = MaxSize - p - HeaderSize;
        // A block is also cut to fit one slot: a length of 200 is stored as 121 - 3 = 118 payload
        // bytes.
        if (length > SlotSize - HeaderSize) length = SlotSize - HeaderSize;
        // A header with tag 0 and length 0 is skipped as filler, whatever its revision byte.
        if (tag != 0 || length != 0) {
            unsigned char *slot = Slot(Count);
            std::memcpy(slot, data + p, length + HeaderSize);
            // Once the length byte is corrected, Write emits the shortened block.
            slot[DIDHeader::LengthByte] = (unsigned char)length;
            Count++;
        }
        p += length + HeaderSize;
    }
    UpdateSize();
    return true;
}

bool DIDDataListClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < Size) return false;
    int p = 0;
    for (int i = 0; i < Count; i++) {
        int length = GetItemSize(i);
        std::memcpy(data + p, Slot(i), length);
        p += length;
    }
    return true;
}

int DIDDataListClass::GetKind(int index) {
    if (!IsValidIndex(index)) return DIDKind::Invalid;
    if (Version2) return GetKind2(index);
    int tag = Slot(index)[DIDHeader::TagByte];
    // In 1.x, only tiled topology is size-checked. Other tags up to LastStandard map through OfTag
    // whatever their size.
    if (tag == DIDTag::TiledTopology)
        return GetItemSize(index) >= DIDKindTable::Of(DIDKind::TiledTopology).MinBytes
                   ? DIDKind::TiledTopology
                   : DIDKind::Other;
    if (tag <= DIDTag::LastStandard) return DIDKind::OfTag(tag);
    if (tag == DIDTag::VendorSpecific) return DIDKind::VendorData;
    return DIDKind::Other;
}

int DIDDataListClass::GetKind2(int index) {
    int tag = Slot(index)[DIDHeader::TagByte];
    if (tag >= DID2Tag::First && tag <= DID2Tag::LastStandard) {
        int kind = DID2Kind::OfTag(tag);
        // Kinds that are read but not edited have the bare header as their minimum, so only edited
        // kinds fall to Other when short.
        return GetItemSize(index) >= DID2KindTable::Of(kind).MinBytes ? kind : DID2Kind::Other;
    }
    if (tag == DID2Tag::VendorSpecific) return DID2Kind::VendorData;
    if (tag == DID2Tag::CTADisplayID) return DID2Kind::CTAData;
    return DID2Kind::Other;
}

bool DIDDataListClass::GetKindText(int index, char *buffer, int size) {
    if (!IsValidIndex(index)) return false;
    int kind = GetKind(index);
    const DataBlockKindRow &row = Version2 ? DID2KindTable::Of(kind) : DIDKindTable::Of(kind);
    // Other shows the raw tag number so unlisted tags stay identifiable.
    if (kind == (Version2 ? int(DID2Kind::Other) : int(DIDKind::Other)))
        std::snprintf(buffer, size, "%s (%d)", row.Name, Slot(index)[DIDHeader::TagByte]);
    else
        std::snprintf(buffer, size, "%s", row.Name);
    return true;
}

bool DIDDataListClass::GetSummaryText(int index, char *buffer, int size) {
    if (!IsValidIndex(index)) return false;
    if (size > 0) buffer[0] = 0;
    if (Version2) {
        const unsigned char *block = Slot(index);
        switch (GetKind(index)) {
        case DID2Kind::TiledTopology: TileText(block, buffer, size); return true;
        case DID2Kind::RangeLimits: {
            DynamicRangeLimitsClass limits;
            // If the block does not read, the summary stays empty.
            if (limits.Read(block, GetItemSize(index))) limits.GetSummaryText(buffer, size);
            return true;
        }
        case DID2Kind::AdaptiveSync: {
            AdaptiveSyncClass sync;
            if (sync.Read(block, GetItemSize(index))) sync.GetSummaryText(buffer, size);
            return true;
        }
        }
        // Kinds not handled above reach here. Timing tags get an entry size from the revision
        // byte; any other tag gets 0 and no text.
        int entry = EntrySize2(block[DIDHeader::TagByte], block[DIDHeader::RevisionByte]);
        if (entry > 0) {
            // For example, a type VIII block with revision bit 3 set and length 10 gives 10 / 2 =
            // 5 resolutions.
            int n = (GetItemSize(index) - HeaderSize) / entry;
            std::snprintf(buffer, size, "%d resolution%s", n, Plural(n));
        }
        return true;
    }
    int kind = GetKind(index);
    if (kind == DIDKind::TiledTopology) {
        TileText(Slot(index), buffer, size);
        return true;
    }
    // At most one row matches, since each tag maps to its own kind.
    for (const TimingEntries &timings : TimingBlocks) {
        if (kind == DIDKind::OfTag(timings.tag)) {
            int n = (GetItemSize(index) - HeaderSize) / timings.entrySize;
            std::snprintf(buffer, size, "%d resolution%s", n, Plural(n));
        }
    }
    return true;
}
