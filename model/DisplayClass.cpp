/*
 * Holds one display's EDID image in several copies (working, saved, loaded and registry), decodes
 * the working image into descriptor, standard, established and extension lists plus properties,
 * and encodes them back. DecodeImage reads the properties, normalizes the bytes, reads the lists
 * with their reset points, re-encodes them, and then lets the properties fill the descriptor slots
 * left free. GetSaveImage repeats the encoding and adds checksums and, where needed, an empty
 * extension block. The detailed and standard lists share the four descriptor slots, so their
 * capacities are recalculated each time their getters are called. A file-scope clipboard shared by
 * every display backs Copy and Paste.
 */
#include "model/DisplayClass.h"

#include "model/TextCase.h"

#include <cstdio>
#include <cstring>

namespace {

// The program-wide display clipboard: image bytes 35 to 511 and the properties they came with.
const int ClipboardStart = BaseBlock::EstablishedTimings;
const int ClipboardSize = DisplayClass::ImageSize - ClipboardStart;
bool ClipboardExists = false;
unsigned char ClipboardBytes[ClipboardSize];
// The properties are a function-local static, so they are constructed on first use rather than at
// program start.
PropertiesClass &ClipboardProperties() {
    static PropertiesClass properties;
    return properties;
}

} // namespace

DisplayClass::DisplayClass()
    : DetailedResolutions(BaseBlock::DescriptorCount),
      StandardResolutions(BaseBlock::MaxStandardTimings), ExtensionBlocks() {
    std::memset(RegistryEDID, 0, ImageSize);
    std::memset(EDID, 0, ImageSize);
    std::memset(SavedEDID, 0, ImageSize);
    std::memset(LoadedEDID, 0, ImageSize);
    DeviceID[0] = InstanceID[0] = Description[0] = 0;
}

bool DisplayClass::GetText(char *buffer, int size, bool withStatus) {
    char productID[8], name[16];
    Properties.GetProductID(productID, sizeof productID);
    Properties.GetName(name, sizeof name);
    // The title is the properties' name when it is not empty, else the description, else a fixed
    // fallback.
    const char *title = name[0] ? name : Description[0] ? Description : "Unknown Display";
    std::snprintf(buffer, size, "%s - %s%s", productID, title, withStatus ? GetStatus() : "");
    return true;
}

// The checks run in order, so a pending delete hides every other state and the restart note shows
// only for an active display.
const char *DisplayClass::GetStatus() const {
    if (DeletePending) return " (delete)";
    if (Active && RestartRequired) return " (restart required)";
    if (Active && Override) return " (active)*";
    if (Active) return " (active)";
    if (Override) return "*";
    return "";
}

bool DisplayClass::CopyPropertiesTo(PropertiesClass &out) {
    out = Properties;
    return true;
}

bool DisplayClass::AssignProperties(const PropertiesClass &in) {
    Properties = in;
    return true;
}

// Unlike ReadLists, this sets no reset points and leaves the display image size alone, so Paste
// can reload the lists and a later reset still returns to the values as read.
bool DisplayClass::DecodeLists() {
    DetailedResolutions.Read(EDID + BaseBlock::Descriptors, BaseBlock::DescriptorsSize);
    StandardResolutions.ReadBaseBlock(EDID + BaseBlock::StandardTimings,
                                      BaseBlock::StandardTimingsBudget);
    EstablishedResolutions.Read(EDID + BaseBlock::EstablishedTimings,
                                BaseBlock::EstablishedTimingsSize);
    ExtensionBlocks.Read(EDID + BaseBlock::ExtensionCount, BaseBlock::ExtensionListSize);
    return true;
}

bool DisplayClass::ReadLists() {
    DetailedResolutions.Read(EDID + BaseBlock::Descriptors, BaseBlock::DescriptorsSize);
    DetailedResolutions.SetResetPoint();
    // This must follow the detailed list's Read, because it takes its size from the timing in slot
    // 0.
    ReadDisplayImageSize();
    StandardResolutions.ReadBaseBlock(EDID + BaseBlock::StandardTimings,
                                      BaseBlock::StandardTimingsBudget);
    StandardResolutions.SetResetPoint();
    EstablishedResolutions.Read(EDID + BaseBlock::EstablishedTimings,
                                BaseBlock::EstablishedTimingsSize);
    EstablishedResolutions.SetResetPoint();
    ExtensionBlocks.Read(EDID + BaseBlock::ExtensionCount, BaseBlock::ExtensionListSize);
    ExtensionBlocks.SetResetPoint();
    return true;
}

bool DisplayClass::DecodeImage(bool fromOverride) {
    // The properties are read from the bytes before Normalize changes them.
    Properties.Read(EDID, fromOverride);
    Normalize(EDID, fromOverride);
    ReadLists();
    EncodeLists();
    // The free slot count comes from GetDetailedResolutions, which first recomputes the capacity
    // from the standard timing count.
    Properties.FitSlots(GetDetailedResolutions().GetSlotsLeft());
    Properties.Write(EDID);
    return true;
}

// The four descriptor slots start as dummy descriptors (tag 0x10); the resolutions take them in
// order, and the properties later fill the ones still free.
bool DisplayClass::EncodeLists() {
    for (int slot = 0; slot < BaseBlock::DescriptorCount; slot++) {
        unsigned char *descriptor =
            EDID + BaseBlock::Descriptors + slot * BaseBlock::DescriptorSize;
        std::memset(descriptor, 0, BaseBlock::DescriptorSize);
        descriptor[BaseBlock::DescriptorTagByte] = BaseBlock::DummyDescriptorTag;
    }
    // Slots the detailed list does not write keep the dummy tag set above.
    DetailedResolutions.Write(EDID + BaseBlock::Descriptors, BaseBlock::DescriptorsSize);
    StandardResolutions.WriteBaseBlock(EDID + BaseBlock::StandardTimings);
    EstablishedResolutions.Write(EDID + BaseBlock::EstablishedTimings,
                                 BaseBlock::EstablishedTimingsSize);
    ExtensionBlocks.Write(EDID + BaseBlock::ExtensionCount, BaseBlock::ExtensionListSize);
    // Checksums stay zero in the working image; only the save images compute them.
    ClearChecksums(EDID);
    return true;
}

bool DisplayClass::GetSaveImage(unsigned char *image) {
    EncodeLists();
    Properties.Write(EDID);
    UpdateChecksums(EDID);
    std::memcpy(image, EDID, ImageSize);
    // This runs after the checksums, because it adjusts block 0's checksum itself.
    AddEmptyExtensionBlock(image);
    return true;
}

// The image as loaded is the working image as the load left it, with its checksums.
bool DisplayClass::GetLoadedSaveImage(unsigned char *image) {
    std::memcpy(image, SavedEDID, ImageSize);
    UpdateChecksums(image);
    AddEmptyExtensionBlock(image);
    return true;
}

bool DisplayClass::CanCopy() {
    if (!ClipboardExists) return true;
    // The lists are encoded first, so the comparison sees unsaved list edits and not stale bytes.
    EncodeLists();
    if (std::memcmp(EDID + ClipboardStart, ClipboardBytes, ClipboardSize) != 0) return true;
    // The bytes match, so copying only makes a difference if the properties differ.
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
    // The lists are rebuilt from the pasted bytes without moving their reset points.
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
    // The size is given before slot 0 is read; the timing keeps it only when it has no image size
    // of its own.
    out.SetDisplayImageSize(DisplayImage);
    if (!DetailedResolutions.GetFirst(out)) return false;
    return out.SetNativeDefaults(IsDigital());
}

// A size of 0 in either direction is no size (EDID 1.4 uses it for an aspect ratio).
void DisplayClass::ReadDisplayImageSize() {
    // The EDID screen size bytes are in centimetres: bytes of 52 and 29 give 520 by 290 mm.
    const int MillimetresPerCentimetre = 10;
    DisplayImage = TimingGeometry::PhysicalSize();
    DetailedResolutionClass first(TimingGeometry::Descriptor);
    // A size in slot 0's descriptor takes priority over the base block's screen size.
    if (DetailedResolutions.Get(0, first) && first.GetImageSize().Width > 0 &&
        first.GetImageSize().Height > 0) {
        DisplayImage.Width = first.GetImageSize().Width;
        DisplayImage.Height = first.GetImageSize().Height;
    } else if (EDID[BaseBlock::ScreenWidth] != 0 && EDID[BaseBlock::ScreenHeight] != 0) {
        DisplayImage.Width = EDID[BaseBlock::ScreenWidth] * MillimetresPerCentimetre;
        DisplayImage.Height = EDID[BaseBlock::ScreenHeight] * MillimetresPerCentimetre;
    }
    // The list needs the size so that timings later stored with Add or Set receive it.
    DetailedResolutions.SetDisplayImageSize(DisplayImage);
}

bool DisplayClass::GetReservedRowText(int row, char *buffer, int size) {
    return DetailedResolutions.GetStandardSlotText(row, buffer, size,
                                                   StandardResolutions.GetSlotsLeft());
}

// Standard timings beyond the eighth take descriptor slots, six to a slot, so the two lists'
// capacities follow each other's counts.
DetailedResolutionListClass &DisplayClass::GetDetailedResolutions() {
    // The codes beyond the eighth take a slot for every six or part of six.
    int beyond = StandardResolutions.GetCount() - BaseBlock::StandardTimingCount;
    // For example, 15 standard timings give beyond = 7 and (7 + 5) / 6 = 2 borrowed slots, leaving
    // 2. With 8 or fewer, integer division rounds toward zero (for example -3 / 6 is 0), so no
    // slot is borrowed.
    DetailedResolutions.SetCapacity(BaseBlock::DescriptorCount -
                                    (beyond + BaseBlock::StandardTimingsPerDescriptor - 1) /
                                        BaseBlock::StandardTimingsPerDescriptor);
    return DetailedResolutions;
}

StandardResolutionListClass &DisplayClass::GetStandardResolutions() {
    // Each stored detailed timing takes away six standard codes from the maximum.
    StandardResolutions.SetCapacity(BaseBlock::MaxStandardTimings -
                                    BaseBlock::StandardTimingsPerDescriptor *
                                        DetailedResolutions.GetCount());
    return StandardResolutions;
}

bool DisplayClass::SortsBefore(DisplayClass &other) {
    // Active displays come first; the rest are ordered by their text without status, ignoring
    // case.
    if (Active != other.Active) return Active;
    char mine[256], theirs[256];
    GetText(mine, sizeof mine, false);
    other.GetText(theirs, sizeof theirs, false);
    return CompareIgnoringCase(mine, theirs, 256) < 0;
}

bool DisplayClass::HasHeader(const unsigned char *block) {
    return std::memcmp(block, BaseBlock::Header, BaseBlock::HeaderSize) == 0;
}

int DisplayClass::GetBlockCount(const unsigned char *image) {
    // The scan runs from the last extension down and returns one more than the highest block whose
    // first byte is not zero. If only block 1 is set the result is 2, and if none is set it is 1.
    for (int block = EDIDImage::LastExtension; block >= EDIDImage::FirstExtension; block--)
        if (image[EDIDImage::BlockOffset(block)] != 0) return block + 1;
    return 1;
}

// A driver that sees no extension block keeps using the display's own ones; the empty block
// stops that. The checksum byte follows the count byte, so block 0 still sums to zero.
void DisplayClass::AddEmptyExtensionBlock(unsigned char *image) {
    // The block is added only when the image has no extensions and the properties ask for some.
    if (image[BaseBlock::ExtensionCount] != 0 || Properties.GetExtensions() == 0) return;
    image[BaseBlock::ExtensionCount] = 1;
    image[BaseBlock::Checksum]--;
    ExtensionBlocks.WriteEmptyCEABlock(image + EDIDImage::BlockOffset(EDIDImage::FirstExtension),
                                       EDIDImage::BlockSize);
}

bool DisplayClass::Normalize(unsigned char *image, bool fromOverride) {
    if (!HasHeader(image)) return false;
    // The serial ID bytes are always cleared.
    std::memset(image + BaseBlock::SerialID, 0, BaseBlock::SerialIDSize);
    // Any version other than 1.4 is rewritten as 1.3, and a digital input byte keeps only its
    // digital bit.
    if (image[BaseBlock::Version] != 1 || image[BaseBlock::Revision] != 4) {
        image[BaseBlock::Version] = 1;
        image[BaseBlock::Revision] = 3;
        if (image[BaseBlock::VideoInput] & BaseBlock::DigitalInputBit)
            image[BaseBlock::VideoInput] = BaseBlock::DigitalInputBit;
    }
    // The preferred timing bit is set whatever the image had.
    image[BaseBlock::FeatureSupport] |= BaseBlock::PreferredTimingModeBit;
    // An extension count of 1 whose block is only a placeholder (the empty CEA-861 block of an
    // override, or erased 0xFF bytes in a recorded EDID) announces no real extension.
    if (image[BaseBlock::ExtensionCount] == 1) {
        unsigned char placeholder[EDIDImage::BlockSize];
        if (fromOverride)
            ExtensionBlockListClass::WriteEmptyCEABlock(placeholder, sizeof placeholder);
        else
            std::memset(placeholder, 0xFF, sizeof placeholder);
        // The checksum byte is not compared.
        const unsigned char *first = image + EDIDImage::BlockOffset(EDIDImage::FirstExtension);
        // Only the bytes before the checksum are compared, so a placeholder with any checksum
        // still matches.
        if (std::memcmp(first, placeholder, EDIDImage::ChecksumByte) == 0)
            image[BaseBlock::ExtensionCount] = 0;
    }
    return true;
}

bool DisplayClass::UpdateChecksums(unsigned char *image) {
    // All BlockCount blocks get a checksum, including blocks that are unused.
    for (int block = 0; block < EDIDImage::BlockCount; block++) {
        unsigned char *bytes = image + EDIDImage::BlockOffset(block);
        unsigned sum = 0;
        for (int i = 0; i < EDIDImage::ChecksumByte; i++)
            sum += bytes[i];
        // For a byte sum of 300, 300 % 256 is 44 and the checksum is 212; a sum of 256 gives 0,
        // since the outer % turns 256 into 0.
        bytes[EDIDImage::ChecksumByte] = static_cast<unsigned char>((256 - sum % 256) % 256);
    }
    return true;
}

bool DisplayClass::ClearChecksums(unsigned char *image) {
    for (int block = 0; block < EDIDImage::BlockCount; block++)
        image[EDIDImage::BlockOffset(block) + EDIDImage::ChecksumByte] = 0;
    return true;
}
