/*
 * Models one extension block as a 128-byte image, Data, together with decoded sub-lists. Read
 * copies the bytes in; DetectType picks the type from byte 0 and the DisplayID version; Decode
 * fills the lists; and Encode rebuilds Data from the lists before every Write, comparison or copy.
 * Initial holds the encoded form as read, which CanReset compares against and Reset restores. A
 * buffer shared by the whole process backs Copy and Paste. The list getters cap each list at what
 * the other list in the same payload leaves, so that edits keep both within the block.
 */
#include "model/ExtensionBlockClass.h"

#include "model/DIDDetailedResolutionListClass.h"
#include "model/ExtensionBlockLayout.h"
#include "model/Unset.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Pairs a type's display name with the tag byte that identifies it.
struct BlockType {
    const char *name;
    int tag;
};

// Indexed by type.
const BlockType Types[] = {
    {"CEA-861", ExtensionBlockClass::CEA861Tag},
    {"VTB-EXT", ExtensionBlockClass::VTBEXTTag},
    {"DisplayID", ExtensionBlockClass::DisplayIDTag},
    {"Default", 0x00},
    {"DisplayID 2.x", ExtensionBlockClass::DisplayIDTag},
};
// Must equal the number of entries in Types, whose index order follows the type enum. DisplayID
// and DisplayID 2.x share a tag, so the tag alone cannot tell them apart.
const int TypeCount = 5;

// Tags that are named but not modelled.
struct NamedTag {
    int tag;
    const char *text;
};
// Used only by GetText, to name tags that have no type of their own.
const NamedTag NamedTags[] = {
    {0x20, "EDID 2.0 extension block"}, {0x40, "DI-EXT: Display Information"},
    {0x50, "LS-EXT: Localized String"}, {0x60, "DPVL-EXT: Digital Packet Video Link"},
    {0xF0, "Extension block map"},
};

// Payload of each editable type: how many bytes it has.
const int CEAPayload = ExtensionLayout::CEAPayload;
const int VTBPayload = ExtensionLayout::VTBPayload;
const int DisplayIDPayload = ExtensionLayout::DisplayIDPayload;
const int ChecksumByte = EDIDImage::ChecksumByte;
const int CEAFirstDataBlock = ExtensionLayout::CEAFirstDataBlock;
const int CEAOffsetByte = ExtensionLayout::CEAOffsetByte;
const int CEAFlagsByte = ExtensionLayout::CEAFlagsByte;
const int VTBContents = ExtensionLayout::VTBContents;
const int DisplayIDBlocks = ExtensionLayout::DisplayIDBlocks;
const int VersionByte = ExtensionLayout::DisplayIDVersionByte;
const int LengthByte = ExtensionLayout::DisplayIDLengthByte;
const int ProductByte = ExtensionLayout::DisplayIDProductByte;
const int ExtensionCountByte = ExtensionLayout::DisplayIDExtensionCountByte;

// A DisplayID block whose version byte is at or above this value is treated as DisplayID2.
const int FirstDisplayID2Version = ExtensionLayout::FirstDisplayID2Version;

// Slot counts passed to the detailed and standard list constructors.
const int DetailedSlots = ExtensionLayout::MaxDetailedTimings;
const int StandardSlots = ExtensionLayout::MaxStandardTimings;

// The block clipboard, shared by every block of the process; created by the first Copy.
unsigned char *Clipboard = nullptr;

// Plural(1) gives "" and Plural(0) gives "s", so GetText prints "0 data blocks" and "1 data
// block".
const char *Plural(int n) {
    return n == 1 ? "" : "s";
}

} // namespace

ExtensionBlockClass::ExtensionBlockClass()
    : Initial(), Data(), Type(CEA861), Tag(CEA861Tag), DetailedList(DetailedSlots),
      StandardList(StandardSlots) {
    // A new block is an empty CEA-861 block; copying Initial into Data makes it start equal to its
    // reset point.
    Initial[0] = CEA861Tag;
    Initial[1] = CEA861Revision;
    Initial[CEAOffsetByte] = CEAFirstDataBlock; // no data blocks, no detailed timings
    std::memcpy(Data, Initial, BlockSize);
}

bool ExtensionBlockClass::Read(const unsigned char *data, int size) {
    // Only the first BlockSize bytes are used; a shorter buffer is rejected without any change.
    if (data == nullptr || size < BlockSize) return false;
    std::memcpy(Data, data, BlockSize);
    HasCameBlock = false; // until a 2.x section is decoded
    DetectType();
    Decode(true);
    // Decoding and re-encoding before saving Initial makes the reset point the block as this class
    // writes it, so CanReset, which also encodes, compares like with like.
    Encode();
    std::memcpy(Initial, Data, BlockSize);
    return true;
}

bool ExtensionBlockClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < BlockSize) return false;
    // Encodes first, so that edits made in the lists reach the bytes written out.
    Encode();
    std::memcpy(data, Data, BlockSize);
    return true;
}

void ExtensionBlockClass::DetectType() {
    // An unrecognised tag leaves Type Unset but keeps Tag for GetText. The loop stops at the first
    // match, so the shared DisplayID tag maps to DisplayID until the version is checked.
    Tag = Data[0];
    Type = Unset;
    for (int t = 0; t < TypeCount; t++) {
        if (Types[t].tag == Tag) {
            Type = t;
            break;
        }
    }
    if (Type == DisplayID && Data[VersionByte] >= FirstDisplayID2Version) Type = DisplayID2;
}

void ExtensionBlockClass::Decode(bool setResetPoints) {
    if (Type == CEA861) {
        // The offset byte marks where detailed timings start, and the data blocks run from
        // CEAFirstDataBlock up to it. With d = CEAFirstDataBlock + 10, the data list reads 10
        // bytes and the detailed list reads from d to the checksum; capping at ChecksumByte keeps
        // both reads inside the block.
        int d = Data[CEAOffsetByte];
        if (d >= CEAFirstDataBlock) {
            int start = std::min(d, ChecksumByte);
            DetailedList.Read(Data + start, ChecksumByte - start);
            CEADataList.Read(Data + CEAFirstDataBlock, std::min(d - CEAFirstDataBlock, CEAPayload));
        } else {
            // Such a block has neither detailed timings nor data blocks.
            DetailedList.DeleteAll();
            CEADataList.DeleteAll();
        }
        // The YCbCr flags mean something only beside an HDMI support block; the other bits of
        // byte 3 are derived again on encoding.
        bool formatsRead = CEADataList.HasHDMISupport() && ColorFormats.Read(Data + CEAFlagsByte);
        if (setResetPoints) {
            DetailedList.SetResetPoint();
            CEADataList.SetResetPoint();
            if (formatsRead) ColorFormats.SetResetPoint();
        }
    } else if (Type == VTBEXT) {
        int w = Data[ExtensionLayout::VTBTimingCount], y = Data[ExtensionLayout::VTBCVTCount],
            z = Data[ExtensionLayout::VTBCodeCount];
        // Each detailed timing takes 18 bytes. With w = 2 and y = 1, the standard codes start at
        // VTBContents + 36 + 3 and at most 2 * z bytes are read, within the checksum byte.
        DetailedList.Read(Data + VTBContents, std::min(18 * w, VTBPayload));
        // The CVT descriptors between the detailed timings and the standard timings are skipped.
        int s = std::min(VTBContents + 18 * w + 3 * y, ChecksumByte);
        StandardList.Read(Data + s, std::min(ChecksumByte - s, 2 * z));
        if (setResetPoints) {
            DetailedList.SetResetPoint();
            StandardList.SetResetPoint();
        }
    } else if (IsDisplayID()) {
        // The version is set before Read, so that the data blocks are parsed as that section
        // version names them.
        DIDDataList.SetSectionVersion(Data[VersionByte]);
        DIDDataList.Read(Data + DisplayIDBlocks, std::min<int>(Data[LengthByte], DisplayIDPayload));
        if (setResetPoints) DIDDataList.SetResetPoint();
        if (Type == DisplayID2) {
            Section2Version = Data[VersionByte];
            PrimaryUseCase = Data[ProductByte];
            Section2Extensions = Data[ExtensionCountByte];
            HasCameBlock = true;
            // Keeps the whole block, and also the list's own re-encoding of its data blocks in
            // CameBlocks, so that EncodeDisplayID2 compares re-encoded bytes with re-encoded bytes
            // rather than with the raw input.
            std::memcpy(CameBlock, Data, BlockSize);
            CameBlocksSize = DIDDataList.GetSize();
            CameSectionLength = std::min<int>(Data[LengthByte], DisplayIDPayload);
            DIDDataList.Write(CameBlocks, CameBlocksSize);
        }
    }
}

void ExtensionBlockClass::Encode() {
    switch (Type) {
    case CEA861: EncodeCEA(); break;
    case VTBEXT: EncodeVTB(); break;
    case DisplayID: EncodeDisplayID(); break;
    case DisplayID2: EncodeDisplayID2(); break;
    case Default: std::memset(Data, 0, BlockSize); break;
    // Applies to Type Unset: Data is left as read or pasted.
    default: break; // unrecognised: carried byte for byte, checksum included
    }
}

void ExtensionBlockClass::EncodeCEA() {
    // Starts from zeros, so that bytes of a previous layout cannot survive a shrink.
    std::memset(Data, 0, BlockSize);
    Data[0] = CEA861Tag;
    Data[1] = CEA861Revision;
    // Detailed timings follow the data blocks directly: p is CEAFirstDataBlock plus the data size,
    // capped at the checksum byte.
    int p = std::min(CEADataList.GetSize() + CEAFirstDataBlock, ChecksumByte);
    DetailedList.Write(Data + p, ChecksumByte - p);
    int n = std::min(CEADataList.GetSize(), CEAPayload);
    // The offset byte is set only when the data write succeeds; otherwise it stays 0 from the
    // memset. For example, 20 data bytes give an offset of CEAFirstDataBlock + 20.
    if (CEADataList.Write(Data + CEAFirstDataBlock, n))
        Data[CEAOffsetByte] = (unsigned char)(n + CEAFirstDataBlock);
    if (CEADataList.HasHDMISupport()) ColorFormats.Write(Data + CEAFlagsByte);
    // The audio (0x40) and underscan (0x80) bits are ORed in after ColorFormats.Write, so that
    // write cannot clear them.
    if (CEADataList.HasAudio()) Data[CEAFlagsByte] |= 0x40;
    if (CEADataList.HasUnderscan()) Data[CEAFlagsByte] |= 0x80;
}

void ExtensionBlockClass::EncodeVTB() {
    std::memset(Data, 0, BlockSize);
    Data[0] = VTBEXTTag;
    Data[1] = VTBEXTVersion;
    // The count bytes are set only when the matching write succeeds; the CVT count stays zero
    // because no CVT descriptors are written.
    if (DetailedList.Write(Data + VTBContents, std::min(DetailedList.GetSize(), VTBPayload)))
        Data[ExtensionLayout::VTBTimingCount] = (unsigned char)DetailedList.GetCount();
    // Standard codes start right after the detailed timings.
    int q = std::min(DetailedList.GetSize() + VTBContents, ChecksumByte);
    if (StandardList.Write(Data + q, std::min(ChecksumByte - q, StandardList.GetSize())))
        Data[ExtensionLayout::VTBCodeCount] = (unsigned char)StandardList.GetCount();
}

void ExtensionBlockClass::EncodeDisplayID() {
    // A 1.x section is always written with the fixed version and a product and extension count of
    // 0.
    WriteSection(DisplayIDVersion, 0, 0);
}

// The block as it came while its data blocks are those it came with; else rebuilt with the header
// fields it came with.
void ExtensionBlockClass::EncodeDisplayID2() {
    // The size check comes first, so that only lists of the same length are re-encoded and
    // compared; an unchanged list gives back the block byte for byte.
    if (HasCameBlock && DIDDataList.GetSize() == CameBlocksSize) {
        unsigned char blocks[BlockSize];
        if (DIDDataList.Write(blocks, CameBlocksSize) &&
            std::memcmp(blocks, CameBlocks, CameBlocksSize) == 0) {
            std::memcpy(Data, CameBlock, BlockSize);
            return;
        }
    }
    // The filler it came with stays, as far as the data blocks leave it, so that an edit
    // changes the bytes it edits and the checksums alone.
    WriteSection(Section2Version, PrimaryUseCase, Section2Extensions,
                 HasCameBlock ? CameSectionLength : 0);
}

// The data blocks from byte 5, zero filler after them up to `minLength` bytes, and the section
// checksum after the section.
void ExtensionBlockClass::WriteSection(int version, int product, int extensions, int minLength) {
    std::memset(Data, 0, BlockSize);
    Data[0] = DisplayIDTag;
    Data[VersionByte] = (unsigned char)version;
    Data[ProductByte] = (unsigned char)product;
    Data[ExtensionCountByte] = (unsigned char)extensions;
    // The length is the larger of the data size and minLength, capped at the payload. With 20 data
    // bytes and minLength 30, n is 30, which leaves 10 zero bytes of filler.
    int n = std::min(std::max(DIDDataList.GetSize(), minLength), DisplayIDPayload);
    if (DIDDataList.Write(Data + DisplayIDBlocks, std::min(DIDDataList.GetSize(), n))) {
        Data[LengthByte] = (unsigned char)n;
        int sum = 0;
        // The checksum covers the bytes from the version byte through the filler; -sum & 0xFF
        // makes them add up to 0 modulo 256. If the data write fails, the length and checksum stay
        // zero.
        for (int i = VersionByte; i < DisplayIDBlocks + n; i++)
            sum += Data[i];
        Data[DisplayIDBlocks + n] = (unsigned char)(-sum & 0xFF);
    }
}

bool ExtensionBlockClass::GetText(char *buffer, int size) {
    int detailed = DetailedList.GetCount();
    // Switches on Tag rather than Type, so a Default block and an unrecognised tag are both named
    // from the byte itself.
    switch (Tag) {
    case 0x00: std::snprintf(buffer, size, "Default extension block"); return true;
    case CEA861Tag: {
        int blocks = CEADataList.GetCount();
        const char *hdmi = "";
        if (CEADataList.HasHDMISupport())
            hdmi = CEADataList.HasHDMI2Support() ? " (HDMI 2.0)" : " (HDMI)";
        std::snprintf(buffer, size, "CEA-861: %d detailed resolution%s, %d data block%s%s",
                      detailed, Plural(detailed), blocks, Plural(blocks), hdmi);
        return true;
    }
    case VTBEXTTag: {
        int standard = StandardList.GetCount();
        std::snprintf(buffer, size, "VTB-EXT: %d detailed resolution%s, %d standard resolution%s",
                      detailed, Plural(detailed), standard, Plural(standard));
        return true;
    }
    case DisplayIDTag: {
        int blocks = DIDDataList.GetCount();
        if (Type == DisplayID2)
            std::snprintf(buffer, size, "DisplayID %d.%d: %d data block%s", Section2Version >> 4,
                          Section2Version & 0x0F, blocks, Plural(blocks));
        else
            std::snprintf(buffer, size, "DisplayID: %d data block%s", blocks, Plural(blocks));
        return true;
    }
    default: break;
    }
    for (const NamedTag &named : NamedTags) {
        if (named.tag == Tag) {
            std::snprintf(buffer, size, "%s", named.text);
            return true;
        }
    }
    // Any other tag prints as a decimal number, including the Unset value that SetType stores for
    // an out-of-range type.
    std::snprintf(buffer, size, "Other extension block (%d)", Tag);
    return true;
}

bool ExtensionBlockClass::GetTypeName(int type, char *buffer, int size) {
    // Out-of-range types return false and leave the buffer untouched.
    if (type < 0 || type >= TypeCount) return false;
    std::snprintf(buffer, size, "%s", Types[type].name);
    return true;
}

int ExtensionBlockClass::GetType() const {
    // Returns -1 for any type outside the table, such as a block read with an unrecognised tag.
    return IsKnownType() ? Type : -1;
}

// Contents kept from the previous type stay as long as they fit the new payload. A DisplayID
// block names its data blocks by its version; a 2.x block without data blocks gets an empty type
// VII timing block to start with.
bool ExtensionBlockClass::SetType(int type) {
    if (type >= 0 && type < TypeCount) {
        Type = type;
        Tag = Types[type].tag;
    } else {
        Type = Unset;
        Tag = Unset;
    }
    // Data blocks are named by the section version of the new type, so switching type relabels the
    // same list.
    if (Type == DisplayID) DIDDataList.SetSectionVersion(DisplayIDVersion);
    if (Type == DisplayID2) {
        DIDDataList.SetSectionVersion(Section2Version);
        if (DIDDataList.GetCount() == 0) {
            // The maximum size is set before Add, so the new type VII timing block is checked
            // against the DisplayID payload.
            DIDDetailedResolutionListClass timings(DIDDetailedResolutionListClass::BlockCapacity,
                                                   DIDDetailedResolutionListClass::TypeVII);
            DIDDataList.SetMaxSize(DisplayIDPayload);
            DIDDataList.Add(timings);
        }
    }
    // A negative budget means the kept contents overflow the new payload. CEA-861 then drops its
    // data blocks and VTB-EXT its standard codes, while detailed timings stay; DisplayID lists are
    // not trimmed here.
    if (GetBytesLeft() >= 0) return true;
    if (Type == CEA861) CEADataList.DeleteAll();
    if (Type == VTBEXT) StandardList.DeleteAll();
    return true;
}

bool ExtensionBlockClass::IsKnownType() const {
    return Type >= 0 && Type < TypeCount;
}

bool ExtensionBlockClass::HasEditableContent() const {
    return Type == CEA861 || Type == VTBEXT || IsDisplayID();
}

int ExtensionBlockClass::GetBytesLeft() {
    switch (Type) {
    // Free bytes of the payload; types without lists report 0.
    case CEA861: return CEAPayload - DetailedList.GetSize() - CEADataList.GetSize();
    case VTBEXT: return VTBPayload - DetailedList.GetSize() - StandardList.GetSize();
    case DisplayID:
    case DisplayID2: return DisplayIDPayload - DIDDataList.GetSize();
    default: return 0;
    }
}

DetailedResolutionListClass &ExtensionBlockClass::GetDetailedList() {
    // Each getter caps its list at what the sibling list leaves. For example, a CEA-861 block with
    // 30 data block bytes allows CEAPayload - 30 bytes of detailed timings.
    if (Type == CEA861) DetailedList.SetMaxSize(CEAPayload - CEADataList.GetSize());
    if (Type == VTBEXT) DetailedList.SetMaxSize(VTBPayload - StandardList.GetSize());
    return DetailedList;
}

CEADataListClass &ExtensionBlockClass::GetCEADataList() {
    if (Type == CEA861) CEADataList.SetMaxSize(CEAPayload - DetailedList.GetSize());
    return CEADataList;
}

StandardResolutionListClass &ExtensionBlockClass::GetStandardList() {
    if (Type == VTBEXT) StandardList.SetMaxSize(VTBPayload - DetailedList.GetSize());
    return StandardList;
}

DIDDataListClass &ExtensionBlockClass::GetDIDDataList() {
    if (IsDisplayID()) DIDDataList.SetMaxSize(DisplayIDPayload);
    return DIDDataList;
}

ColorFormatListClass &ExtensionBlockClass::GetColorFormats() {
    return ColorFormats;
}

// The rows count what the other list leaves once both budgets are applied.
bool ExtensionBlockClass::GetBorrowedSlotText(int row, char *buffer, int size) {
    if (Type == CEA861) {
        DetailedResolutionListClass &detailed = GetDetailedList();
        // Calling both getters first applies both budgets before the row text is built.
        int left = GetCEADataList().GetBytesLeft();
        return detailed.GetDataBlockSlotText(row, buffer, size, left);
    }
    if (Type == VTBEXT) {
        DetailedResolutionListClass &detailed = GetDetailedList();
        int left = GetStandardList().GetSlotsLeft();
        return detailed.GetVTBStandardSlotText(row, buffer, size, left);
    }
    return false;
}

void ExtensionBlockClass::ClearClipboard() {
    // Deleting a null clipboard is a no-op, so this can run before any Copy.
    delete[] Clipboard;
    Clipboard = nullptr;
}

bool ExtensionBlockClass::CanCopy() {
    // With an empty clipboard Copy is always offered; otherwise only when the current encoding
    // differs from the clipboard.
    if (Clipboard == nullptr) return true;
    Encode();
    return std::memcmp(Data, Clipboard, BlockSize) != 0;
}

bool ExtensionBlockClass::Copy() {
    // Allocated once, on first use, and kept until ClearClipboard.
    if (Clipboard == nullptr) Clipboard = new unsigned char[BlockSize];
    Encode();
    std::memcpy(Clipboard, Data, BlockSize);
    return true;
}

bool ExtensionBlockClass::CanPaste() {
    if (Clipboard == nullptr) return false;
    Encode();
    return std::memcmp(Data, Clipboard, BlockSize) != 0;
}

bool ExtensionBlockClass::Paste() {
    if (Clipboard == nullptr) return false;
    std::memcpy(Data, Clipboard, BlockSize);
    DetectType();
    // Decodes without setting reset points, so Reset still returns to the block as it was read.
    Decode(false);
    return true;
}

bool ExtensionBlockClass::CanReset() {
    // Encodes first, so that edits held only in the lists count as differences from Initial.
    Encode();
    return std::memcmp(Data, Initial, BlockSize) != 0;
}

bool ExtensionBlockClass::Reset() {
    std::memcpy(Data, Initial, BlockSize);
    // The restored bytes are detected and decoded again, so the lists match the reset image.
    DetectType();
    Decode(false);
    return true;
}
