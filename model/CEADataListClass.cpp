/*
 * Parses the tag-length data blocks of a CEA-861 extension block into fixed slots and writes them
 * back end to end. Each block is classed into a kind by its tag, its vendor identifier or extended
 * tag, and its size checked against the minimum bytes in CEAKindTable. The kind then drives the
 * name and one-line summary shown for a block and the Has queries the owner asks. Read resets the
 * list, sets the byte budget and recomputes Size, so it comes before the other calls.
 */
#include "model/CEADataListClass.h"

#include "model/CEAKindTable.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DataBlockKinds.h"

#include <cstdio>
#include <cstring>

namespace {

const int MaxBlocks = 123;
const int BlockSlotSize = 32;

const char *Plural(int n) {
    return n == 1 ? "" : "s";
}

// Compares the identifier bytes that follow the header byte; callers check the block size first
// through fits.
bool HasIdentifier(const unsigned char *block, const unsigned char *identifier) {
    return std::memcmp(block + 1, identifier, CEAVendor::IdentifierSize) == 0;
}

} // namespace

CEADataListClass::CEADataListClass() : DataBlockListClass(MaxBlocks, BlockSlotSize) {}

int CEADataListClass::GetItemSize(int index) {
    if (!IsValidIndex(index)) return 0;
    // The header's length field excludes the header, so a header with length 3 gives a 4-byte
    // block.
    return CEAHeader::LengthOf(Slot(index)[0]) + CEAHeader::Size;
}

bool CEADataListClass::CanEdit(int index) {
    if (!IsValidIndex(index)) return false;
    return CEAKindTable::Of(GetKind(index)).IsEditable();
}

// Zero bytes between blocks are filler and are skipped one at a time; a block that runs past
// the area is cut to it and its length field corrected.
bool CEADataListClass::Read(const unsigned char *data, int size) {
    if (data == nullptr) return false;
    DeleteAll();
    if (!SetMaxSize(size)) return false;
    int p = 0;
    // Reading stops at the budget or once every slot is used; any later bytes are dropped.
    while (p < MaxSize && Count < Capacity) {
        int tag = CEAHeader::TagOf(data[p]);
        int length = CEAHeader::LengthOf(data[p]);
        // With a one-byte header, MaxSize 20, p 17 and a claimed length of 6, the length is
        // clamped to 20-17-1 = 2, and the next p is 20.
        if (length > MaxSize - p - CEAHeader::Size) length = MaxSize - p - CEAHeader::Size;
        // A zero byte has tag 0 and length 0, so it stores nothing and advances p by one.
        if (tag != 0 || length != 0) {
            unsigned char *slot = Slot(Count);
            std::memcpy(slot, data + p, length + CEAHeader::Size);
            // The header is rewritten with the clamped length so that GetItemSize and Write agree
            // with the bytes actually copied.
            slot[0] = CEAHeader::Make(tag, length);
            Count++;
        }
        p += length + CEAHeader::Size;
    }
    UpdateSize();
    return true;
}

bool CEADataListClass::Write(unsigned char *data, int size) {
    // The blocks are packed back to back with no filler; bytes of the buffer past Size are left as
    // they were.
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
    if (!IsValidIndex(index)) return CEAKind::Invalid;
    const unsigned char *block = Slot(index);
    int s = GetItemSize(index);
    // For example, HDMI support needs 6 bytes, so a 5-byte HDMI vendor block falls through to
    // VendorData, which needs 4.
    auto fits = [s](int kind) { return s >= CEAKindTable::Of(kind).MinBytes; };
    switch (CEAHeader::TagOf(block[0])) {
    case CEATag::Audio: return CEAKind::AudioFormats;
    case CEATag::Video: return CEAKind::TVResolutions;
    case CEATag::VendorSpecific:
        // A vendor block shorter than VendorData's minimum is Other. FreeSync also needs nonzero
        // bytes 6 and 7 with byte 6 no greater than byte 7; otherwise the block is VendorData.
        if (!fits(CEAKind::VendorData)) return CEAKind::Other;
        if (fits(CEAKind::HDMISupport) && HasIdentifier(block, CEAVendor::HDMI))
            return CEAKind::HDMISupport;
        if (fits(CEAKind::HDMI2Support) && HasIdentifier(block, CEAVendor::HDMIForum))
            return CEAKind::HDMI2Support;
        if (fits(CEAKind::FreeSyncRange) && HasIdentifier(block, CEAVendor::AMD) && block[6] != 0 &&
            block[7] != 0 && block[6] <= block[7])
            return CEAKind::FreeSyncRange;
        return CEAKind::VendorData;
    case CEATag::SpeakerAllocation:
        return fits(CEAKind::SpeakerSetup) ? CEAKind::SpeakerSetup : CEAKind::Other;
    case CEATag::Extended:
        if (!fits(CEAKind::Extended)) return CEAKind::Other;
        // An extended tag's row, when the block is long enough for its kind.
        for (const DataBlockKindRow &row : CEAKindTable::Rows)
            if (row.Tag == CEATag::Extended && row.ExtendedTag == block[1])
                return fits(row.Kind) ? row.Kind : CEAKind::Extended;
        return CEAKind::Extended;
    default: return CEAKind::Other;
    }
}

bool CEADataListClass::GetKindText(int index, char *buffer, int size) {
    if (!IsValidIndex(index)) return false;
    int kind = GetKind(index);
    const unsigned char *block = Slot(index);
    // Other shows the raw tag and Extended shows the extended tag byte, so unlisted codes stay
    // identifiable.
    if (kind == CEAKind::Other)
        std::snprintf(buffer, size, "%s (%d)", CEAKindTable::Of(kind).Name,
                      CEAHeader::TagOf(block[0]));
    else if (kind == CEAKind::Extended)
        std::snprintf(buffer, size, "%s (%d)", CEAKindTable::Of(kind).Name, block[1]);
    else
        std::snprintf(buffer, size, "%s", CEAKindTable::Of(kind).Name);
    return true;
}

bool CEADataListClass::GetSummaryText(int index, char *buffer, int size) {
    if (!IsValidIndex(index)) return false;
    const unsigned char *b = Slot(index);
    int s = GetItemSize(index);
    int n;
    // Kinds with no summary, or whose checks below fail, leave the empty string.
    if (size > 0) buffer[0] = 0;
    switch (GetKind(index)) {
    case CEAKind::AudioFormats:
        // Descriptors are 3 bytes after the header, so a 10-byte block gives 3 formats.
        n = (s - 1) / 3;
        std::snprintf(buffer, size, "%d format%s", n, Plural(n));
        break;
    case CEAKind::TVResolutions:
        n = s - 1;
        std::snprintf(buffer, size, "%d resolution%s", n, Plural(n));
        break;
    case CEAKind::HDMISupport:
        // The byte counts in 5 MHz steps: a value of 60 gives "Max: 300 MHz".
        if (s >= 8 && b[7] != 0) std::snprintf(buffer, size, "Max: %d MHz", b[7] * 5);
        break;
    case CEAKind::HDMI2Support:
        if (s >= 6 && b[5] != 0) std::snprintf(buffer, size, "Max: %d Mcsc", b[5] * 5);
        break;
    case CEAKind::FreeSyncRange:
        if (s >= 8) std::snprintf(buffer, size, "%d-%d Hz", b[6], b[7]);
        break;
    case CEAKind::VendorData:
        // The identifier is stored low byte first and printed high byte first.
        if (s >= 4) std::snprintf(buffer, size, "ID: 0x%02X%02X%02X", b[3], b[2], b[1]);
        break;
    case CEAKind::SpeakerSetup:
        // Only three exact allocation patterns are named; any other leaves the summary empty. The
        // kind's 4-byte minimum guarantees bytes 1 to 3 exist.
        if (b[2] == 0x00 && b[3] == 0x00) {
            if (b[1] == 0x01)
                std::snprintf(buffer, size, "Stereo");
            else if (b[1] == 0x0F)
                std::snprintf(buffer, size, "5.1 surround");
            else if (b[1] == 0x4F)
                std::snprintf(buffer, size, "7.1 surround");
        }
        break;
    case CEAKind::VendorVideo:
    case CEAKind::VendorAudio:
        // Extended blocks carry the identifier one byte later, after the extended tag.
        if (s >= 5) std::snprintf(buffer, size, "ID: 0x%02X%02X%02X", b[4], b[3], b[2]);
        break;
    case CEAKind::YCbCr420Resolutions:
        // The header and the extended tag are not resolution codes.
        n = s - 2;
        std::snprintf(buffer, size, "%d resolution%s", n, Plural(n));
        break;
    case CEAKind::TypeVIITiming:
        // The revision byte and the header come off before the remainder is divided into
        // fixed-size timings.
        n = (s - CEATypeVII::HeaderSize) / DIDDetailedResolutionListClass::TimingSize;
        std::snprintf(buffer, size, "%d resolution%s", n, Plural(n));
        break;
    default: break;
    }
    return true;
}

bool CEADataListClass::HasKind(int kind) {
    // Each query rescans every block and recomputes its kind.
    for (int i = 0; i < Count; i++)
        if (GetKind(i) == kind) return true;
    return false;
}

bool CEADataListClass::HasHDMISupport() {
    return HasKind(CEAKind::HDMISupport);
}
bool CEADataListClass::HasHDMI2Support() {
    return HasKind(CEAKind::HDMI2Support);
}
bool CEADataListClass::HasAudio() {
    // Either an audio format block or a speaker allocation block counts as audio.
    return HasKind(CEAKind::AudioFormats) || HasKind(CEAKind::SpeakerSetup);
}

bool CEADataListClass::HasUnderscan() {
    for (int i = 0; i < Count; i++)
        if (GetKind(i) == CEAKind::VideoCapability && (Slot(i)[2] & 0x0C) == 0x08) return true;
    return false;
}
