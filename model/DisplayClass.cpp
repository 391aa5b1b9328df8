#include "model/DisplayClass.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

const unsigned char Header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

// The program-wide display clipboard: image bytes 35 to 511 and the properties they came with.
const int ClipboardStart = 35;
const int ClipboardSize = DisplayClass::ImageSize - ClipboardStart;
bool ClipboardExists = false;
unsigned char ClipboardBytes[ClipboardSize];
PropertiesClass &ClipboardProperties() {
    static PropertiesClass properties;
    return properties;
}

int CompareIgnoringCase(const char *a, const char *b, int length) {
    for (int i = 0; i < length; i++) {
        int x = std::tolower(static_cast<unsigned char>(a[i]));
        int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x - y;
        if (x == 0) break;
    }
    return 0;
}

} // namespace

DisplayClass::DisplayClass() : DetailedResolutions(4), StandardResolutions(32), ExtensionBlocks() {
    std::memset(RegistryEDID, 0, ImageSize);
    std::memset(EDID, 0, ImageSize);
    std::memset(SavedEDID, 0, ImageSize);
    DeviceID[0] = InstanceID[0] = Description[0] = 0;
}

bool DisplayClass::GetText(char *buffer, int size, bool withStatus) {
    char productID[8], name[16];
    Properties.GetProductID(productID, sizeof productID);
    Properties.GetName(name, sizeof name);
    const char *title = name[0] ? name : Description[0] ? Description : "Unknown Display";
    const char *status = "";
    if (withStatus) {
        if (DeletePending)
            status = " (delete)";
        else if (Active && RestartRequired)
            status = " (restart required)";
        else if (Active && Override)
            status = " (active)*";
        else if (Active)
            status = " (active)";
        else if (Override)
            status = "*";
    }
    std::snprintf(buffer, size, "%s - %s%s", productID, title, status);
    return true;
}

bool DisplayClass::CopyPropertiesTo(PropertiesClass &out) {
    out = Properties;
    return true;
}

bool DisplayClass::AssignProperties(const PropertiesClass &in) {
    Properties = in;
    return true;
}

bool DisplayClass::DecodeLists() {
    DetailedResolutions.Read(EDID + 54, 72);
    StandardResolutions.ReadBaseBlock(EDID + 38, 64);
    EstablishedResolutions.Read(EDID + 35, 3);
    ExtensionBlocks.Read(EDID + 126, ImageSize - 126);
    return true;
}

bool DisplayClass::ReadLists() {
    DetailedResolutions.Read(EDID + 54, 72);
    DetailedResolutions.SetResetPoint();
    StandardResolutions.ReadBaseBlock(EDID + 38, 64);
    StandardResolutions.SetResetPoint();
    EstablishedResolutions.Read(EDID + 35, 3);
    EstablishedResolutions.SetResetPoint();
    ExtensionBlocks.Read(EDID + 126, ImageSize - 126);
    ExtensionBlocks.SetResetPoint();
    return true;
}

// The four descriptor slots start as dummy descriptors (tag 0x10); the resolutions take them in
// order, and the properties later fill the ones still free.
bool DisplayClass::EncodeLists() {
    for (int slot = 54; slot < 126; slot += 18) {
        std::memset(EDID + slot, 0, 18);
        EDID[slot + 3] = 0x10;
    }
    DetailedResolutions.Write(EDID + 54, 72);
    StandardResolutions.WriteBaseBlock(EDID + 38);
    EstablishedResolutions.Write(EDID + 35, 3);
    ExtensionBlocks.Write(EDID + 126, ImageSize - 126);
    ClearChecksums(EDID);
    return true;
}

bool DisplayClass::GetSaveImage(unsigned char *image) {
    EncodeLists();
    Properties.Write(EDID);
    UpdateChecksums(EDID);
    std::memcpy(image, EDID, ImageSize);
    AddEmptyExtensionBlock(image);
    return true;
}

bool DisplayClass::CanCopy() {
    if (!ClipboardExists) return true;
    EncodeLists();
    if (std::memcmp(EDID + ClipboardStart, ClipboardBytes, ClipboardSize) != 0) return true;
    return Properties.DiffersForCopy(ClipboardProperties());
}

bool DisplayClass::Copy() {
    ClipboardExists = true;
    EncodeLists();
    std::memcpy(ClipboardBytes, EDID + ClipboardStart, ClipboardSize);
    ClipboardProperties() = Properties;
    return true;
}

bool DisplayClass::CanPaste() {
    if (!ClipboardExists) return false;
    EncodeLists();
    if (std::memcmp(EDID + ClipboardStart, ClipboardBytes, ClipboardSize) != 0) return true;
    return Properties.DiffersForPaste(ClipboardProperties());
}

// A paste carries resolutions, descriptor slots and extension blocks, but the target keeps its
// identification (bytes 0 to 34, product ID, serial ID, name and serial number texts).
bool DisplayClass::Paste() {
    if (!ClipboardExists) return false;
    std::memcpy(EDID + ClipboardStart, ClipboardBytes, ClipboardSize);
    Properties.AssignIncludes(ClipboardProperties());
    DecodeLists();
    return true;
}

void DisplayClass::ClearClipboard() {
    ClipboardExists = false;
    std::memset(ClipboardBytes, 0, ClipboardSize);
    ClipboardProperties() = PropertiesClass();
}

bool DisplayClass::MarkDelete() {
    DeletePending = true;
    return true;
}

bool DisplayClass::MarkKeep() {
    DeletePending = false;
    return true;
}

bool DisplayClass::GetNewDetailedResolution(DetailedResolutionClass &out) {
    if (!DetailedResolutions.GetFirst(out)) return false;
    return out.SetNativeDefaults(IsDigital());
}

bool DisplayClass::GetReservedRowText(int row, char *buffer, int size) {
    return DetailedResolutions.GetStandardSlotText(row, buffer, size,
                                                   StandardResolutions.GetSlotsLeft());
}

// Standard timings beyond the eighth take descriptor slots, six to a slot, so the two lists'
// capacities follow each other's counts.
DetailedResolutionListClass &DisplayClass::GetDetailedResolutions() {
    DetailedResolutions.SetCapacity(4 - (StandardResolutions.GetCount() - 3) / 6);
    return DetailedResolutions;
}

StandardResolutionListClass &DisplayClass::GetStandardResolutions() {
    StandardResolutions.SetCapacity(32 - 6 * DetailedResolutions.GetCount());
    return StandardResolutions;
}

bool DisplayClass::SortsBefore(DisplayClass &other) {
    if (Active != other.Active) return Active;
    char mine[256], theirs[256];
    GetText(mine, sizeof mine, false);
    other.GetText(theirs, sizeof theirs, false);
    return CompareIgnoringCase(mine, theirs, 256) < 0;
}

bool DisplayClass::HasHeader(const unsigned char *block) {
    return std::memcmp(block, Header, sizeof Header) == 0;
}

int DisplayClass::GetBlockCount(const unsigned char *image) {
    for (int block = 3; block >= 1; block--)
        if (image[block * 128] != 0) return block + 1;
    return 1;
}

// A driver that sees no extension block keeps using the display's own ones; the empty block
// stops that. The checksum byte follows the count byte, so block 0 still sums to zero.
void DisplayClass::AddEmptyExtensionBlock(unsigned char *image) {
    if (image[126] != 0 || Properties.GetExtensions() == 0) return;
    image[126] = 1;
    image[127]--;
    ExtensionBlocks.WriteEmptyCEABlock(image + 128, 128);
}

bool DisplayClass::Normalize(unsigned char *image, bool fromOverride) {
    if (!HasHeader(image)) return false;
    std::memset(image + 12, 0, 4);
    if (image[18] != 1 || image[19] != 4) {
        image[18] = 1;
        image[19] = 3;
        if (image[20] & 0x80) image[20] = 0x80;
    }
    image[24] |= 0x02;
    // An extension count of 1 whose block is only a placeholder (the empty CEA-861 block of an
    // override, or erased 0xFF bytes in a recorded EDID) announces no real extension.
    if (image[126] == 1) {
        unsigned char placeholder[127];
        if (fromOverride) {
            std::memset(placeholder, 0, sizeof placeholder);
            placeholder[0] = 0x02;
            placeholder[1] = 0x03;
        } else {
            std::memset(placeholder, 0xFF, sizeof placeholder);
        }
        if (std::memcmp(image + 128, placeholder, sizeof placeholder) == 0) image[126] = 0;
    }
    return true;
}

bool DisplayClass::UpdateChecksums(unsigned char *image) {
    for (int block = 0; block < 4; block++) {
        unsigned char *bytes = image + block * 128;
        unsigned sum = 0;
        for (int i = 0; i < 127; i++)
            sum += bytes[i];
        bytes[127] = static_cast<unsigned char>((256 - sum % 256) % 256);
    }
    return true;
}

bool DisplayClass::ClearChecksums(unsigned char *image) {
    for (int block = 0; block < 4; block++)
        image[block * 128 + 127] = 0;
    return true;
}
