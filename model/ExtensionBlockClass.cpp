#include "model/ExtensionBlockClass.h"

#include "model/ExtensionBlockLayout.h"
#include "model/Unset.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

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
};
const int TypeCount = 4;

// Tags that are named but not modelled.
struct NamedTag {
    int tag;
    const char *text;
};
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

const int FirstDisplayID2Version = ExtensionLayout::FirstDisplayID2Version;

const int DetailedSlots = ExtensionLayout::MaxDetailedTimings;
const int StandardSlots = ExtensionLayout::MaxStandardTimings;

// The block clipboard, shared by every block of the process; created by the first Copy.
unsigned char *Clipboard = nullptr;

const char *Plural(int n) {
    return n == 1 ? "" : "s";
}

} // namespace

ExtensionBlockClass::ExtensionBlockClass()
    : Initial(), Data(), Type(CEA861), Tag(CEA861Tag), DetailedList(DetailedSlots),
      StandardList(StandardSlots) {
    Initial[0] = CEA861Tag;
    Initial[1] = CEA861Revision;
    Initial[2] = 0x04; // no data blocks, no detailed timings
    std::memcpy(Data, Initial, BlockSize);
}

bool ExtensionBlockClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < BlockSize) return false;
    std::memcpy(Data, data, BlockSize);
    DetectType();
    Decode(true);
    Encode();
    std::memcpy(Initial, Data, BlockSize);
    return true;
}

bool ExtensionBlockClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < BlockSize) return false;
    Encode();
    std::memcpy(data, Data, BlockSize);
    return true;
}

void ExtensionBlockClass::DetectType() {
    Tag = Data[0];
    Type = Unset;
    for (int t = 0; t < TypeCount; t++) {
        if (Types[t].tag == Tag) {
            Type = t;
            break;
        }
    }
    if (Type == DisplayID && Data[1] >= FirstDisplayID2Version) Type = Unset;
}

void ExtensionBlockClass::Decode(bool setResetPoints) {
    if (Type == CEA861) {
        int d = Data[2];
        if (d >= 4) {
            int start = std::min(d, ChecksumByte);
            DetailedList.Read(Data + start, ChecksumByte - start);
            CEADataList.Read(Data + 4, std::min(d - 4, CEAPayload));
        } else {
            // Such a block has neither detailed timings nor data blocks.
            DetailedList.DeleteAll();
            CEADataList.DeleteAll();
        }
        // The YCbCr flags mean something only beside an HDMI support block; the other bits of
        // byte 3 are derived again on encoding.
        bool formatsRead = CEADataList.HasHDMISupport() && ColorFormats.Read(Data + 3);
        if (setResetPoints) {
            DetailedList.SetResetPoint();
            CEADataList.SetResetPoint();
            if (formatsRead) ColorFormats.SetResetPoint();
        }
    } else if (Type == VTBEXT) {
        int w = Data[2], y = Data[3], z = Data[4];
        DetailedList.Read(Data + 5, std::min(18 * w, VTBPayload));
        // The CVT descriptors between the detailed timings and the standard timings are skipped.
        int s = std::min(5 + 18 * w + 3 * y, ChecksumByte);
        StandardList.Read(Data + s, std::min(ChecksumByte - s, 2 * z));
        if (setResetPoints) {
            DetailedList.SetResetPoint();
            StandardList.SetResetPoint();
        }
    } else if (Type == DisplayID || Tag == Types[DisplayID].tag) {
        // A later-version section is read too, but only to count its blocks for the description.
        DIDDataList.Read(Data + 5, std::min<int>(Data[2], DisplayIDPayload));
        if (setResetPoints) DIDDataList.SetResetPoint();
    }
}

void ExtensionBlockClass::Encode() {
    switch (Type) {
    case CEA861: EncodeCEA(); break;
    case VTBEXT: EncodeVTB(); break;
    case DisplayID: EncodeDisplayID(); break;
    case Default: std::memset(Data, 0, BlockSize); break;
    default: break; // unrecognised: carried byte for byte, checksum included
    }
}

void ExtensionBlockClass::EncodeCEA() {
    std::memset(Data, 0, BlockSize);
    Data[0] = CEA861Tag;
    Data[1] = CEA861Revision;
    int p = std::min(CEADataList.GetSize() + 4, ChecksumByte);
    DetailedList.Write(Data + p, ChecksumByte - p);
    int n = std::min(CEADataList.GetSize(), CEAPayload);
    if (CEADataList.Write(Data + 4, n)) Data[2] = (unsigned char)(n + 4);
    if (CEADataList.HasHDMISupport()) ColorFormats.Write(Data + 3);
    if (CEADataList.HasAudio()) Data[3] |= 0x40;
    if (CEADataList.HasUnderscan()) Data[3] |= 0x80;
}

void ExtensionBlockClass::EncodeVTB() {
    std::memset(Data, 0, BlockSize);
    Data[0] = VTBEXTTag;
    Data[1] = VTBEXTVersion;
    if (DetailedList.Write(Data + 5, std::min(DetailedList.GetSize(), VTBPayload)))
        Data[2] = (unsigned char)DetailedList.GetCount();
    int q = std::min(DetailedList.GetSize() + 5, ChecksumByte);
    if (StandardList.Write(Data + q, std::min(ChecksumByte - q, StandardList.GetSize())))
        Data[4] = (unsigned char)StandardList.GetCount();
}

void ExtensionBlockClass::EncodeDisplayID() {
    std::memset(Data, 0, BlockSize);
    Data[0] = DisplayIDTag;
    Data[1] = DisplayIDVersion;
    int n = std::min(DIDDataList.GetSize(), DisplayIDPayload);
    if (DIDDataList.Write(Data + 5, n)) {
        Data[2] = (unsigned char)n;
        int sum = 0;
        for (int i = 1; i < 5 + n; i++)
            sum += Data[i];
        Data[5 + n] = (unsigned char)(-sum & 0xFF);
    }
}

bool ExtensionBlockClass::GetText(char *buffer, int size) {
    int detailed = DetailedList.GetCount();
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
    std::snprintf(buffer, size, "Other extension block (%d)", Tag);
    return true;
}

bool ExtensionBlockClass::GetTypeName(int type, char *buffer, int size) {
    if (type < 0 || type >= TypeCount) return false;
    std::snprintf(buffer, size, "%s", Types[type].name);
    return true;
}

int ExtensionBlockClass::GetType() const {
    return IsKnownType() ? Type : -1;
}

// Contents kept from the previous type stay as long as they fit the new payload.
bool ExtensionBlockClass::SetType(int type) {
    if (type >= 0 && type < TypeCount) {
        Type = type;
        Tag = Types[type].tag;
    } else {
        Type = Unset;
        Tag = Unset;
    }
    if (GetBytesLeft() >= 0) return true;
    if (Type == CEA861) CEADataList.DeleteAll();
    if (Type == VTBEXT) StandardList.DeleteAll();
    return true;
}

bool ExtensionBlockClass::IsKnownType() const {
    return Type >= 0 && Type < TypeCount;
}

bool ExtensionBlockClass::HasEditableContent() const {
    return Type == CEA861 || Type == VTBEXT || Type == DisplayID;
}

int ExtensionBlockClass::GetBytesLeft() {
    switch (Type) {
    case CEA861: return CEAPayload - DetailedList.GetSize() - CEADataList.GetSize();
    case VTBEXT: return VTBPayload - DetailedList.GetSize() - StandardList.GetSize();
    case DisplayID: return DisplayIDPayload - DIDDataList.GetSize();
    default: return 0;
    }
}

DetailedResolutionListClass &ExtensionBlockClass::GetDetailedList() {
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
    if (Type == DisplayID) DIDDataList.SetMaxSize(DisplayIDPayload);
    return DIDDataList;
}

ColorFormatListClass &ExtensionBlockClass::GetColorFormats() {
    return ColorFormats;
}

// The rows count what the other list leaves once both budgets are applied.
bool ExtensionBlockClass::GetBorrowedSlotText(int row, char *buffer, int size) {
    if (Type == CEA861) {
        DetailedResolutionListClass &detailed = GetDetailedList();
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
    delete[] Clipboard;
    Clipboard = nullptr;
}

bool ExtensionBlockClass::CanCopy() {
    if (Clipboard == nullptr) return true;
    Encode();
    return std::memcmp(Data, Clipboard, BlockSize) != 0;
}

bool ExtensionBlockClass::Copy() {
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
    Decode(false);
    return true;
}

bool ExtensionBlockClass::CanReset() {
    Encode();
    return std::memcmp(Data, Initial, BlockSize) != 0;
}

bool ExtensionBlockClass::Reset() {
    std::memcpy(Data, Initial, BlockSize);
    DetectType();
    Decode(false);
    return true;
}
