#pragma once

#include "model/DataBlockKindRow.h"
#include "model/DataBlockKinds.h"

// The kinds of CEA-861 data block, one row each in kind order. A new kind gets its number in
// CEAKind, its row here, and, when a window edits it, an add position and a case in the
// extension block window.
namespace CEAKindRows {

using Row = DataBlockKindRow;
constexpr int AnyTag = Row::AnyTag;
constexpr int NoExtended = Row::NoExtendedTag;
constexpr int Extended = CEATag::Extended;
constexpr int Header = CEAHeader::Size;
constexpr int ExtendedHeader = Header + 1; // and the extended tag

// Minimum bytes: the header, then what the kind cannot do without.
inline constexpr Row Rows[CEAKind::Count] = {
    {CEAKind::Invalid, AnyTag, NoExtended, "Invalid", 0, 0, 0},
    // An empty list.
    {CEAKind::AudioFormats, CEATag::Audio, NoExtended, "Audio formats", CEAKind::AudioFormats,
     Header, 2},
    {CEAKind::TVResolutions, CEATag::Video, NoExtended, "TV resolutions", CEAKind::TVResolutions,
     Header, 1},
    // Identifier and physical address.
    {CEAKind::HDMISupport, CEATag::VendorSpecific, NoExtended, "HDMI support", CEAKind::HDMISupport,
     6, 4},
    // Identifier, version, rate and one flag byte.
    {CEAKind::HDMI2Support, CEATag::VendorSpecific, NoExtended, "HDMI 2.0 support",
     CEAKind::HDMI2Support, 8, 5},
    // Identifier, 2 bytes, the range, 1 byte.
    {CEAKind::FreeSyncRange, CEATag::VendorSpecific, NoExtended, "FreeSync range",
     CEAKind::FreeSyncRange, 9, 6},
    // Any other identifier: the 3 identifier bytes.
    {CEAKind::VendorData, CEATag::VendorSpecific, NoExtended, "Vendor-specific data", 0, 4, 0},
    // 3 allocation bytes.
    {CEAKind::SpeakerSetup, CEATag::SpeakerAllocation, NoExtended, "Speaker setup",
     CEAKind::SpeakerSetup, 4, 3},
    // The capability byte.
    {CEAKind::VideoCapability, Extended, CEAExtendedTag::VideoCapability, "Video capability",
     CEAKind::VideoCapability, 3, 8},
    // The 3 identifier bytes.
    {CEAKind::VendorVideo, Extended, CEAExtendedTag::VendorSpecificVideo, "Vendor-specific video",
     0, 5, 0},
    {CEAKind::HDMIVideo, Extended, CEAExtendedTag::HDMIVideo, "HDMI video", 0, ExtendedHeader, 0},
    // 2 flag bytes.
    {CEAKind::Colorimetry, Extended, CEAExtendedTag::Colorimetry, "Colorimetry",
     CEAKind::Colorimetry, 4, 7},
    {CEAKind::VideoPreference, Extended, CEAExtendedTag::VideoFormatPreference, "Video preference",
     0, ExtendedHeader, 0},
    // Transfer functions and descriptors.
    {CEAKind::HDRStaticMetadata, Extended, CEAExtendedTag::HDRStaticMetadata, "HDR static metadata",
     CEAKind::HDRStaticMetadata, 4, 9},
    {CEAKind::HDRDynamicMetadata, Extended, CEAExtendedTag::HDRDynamicMetadata,
     "HDR dynamic metadata", 0, ExtendedHeader, 0},
    // Edited in the TV resolutions window, which switches a list between the two forms.
    {CEAKind::YCbCr420Resolutions, Extended, CEAExtendedTag::YCbCr420Video, "4:2:0 resolutions",
     CEAKind::TVResolutions, ExtendedHeader, 0},
    {CEAKind::YCbCr420CapabilityMap, Extended, CEAExtendedTag::YCbCr420CapabilityMap,
     "4:2:0 capability map", 0, ExtendedHeader, 0},
    // The 3 identifier bytes.
    {CEAKind::VendorAudio, Extended, CEAExtendedTag::VendorSpecificAudio, "Vendor-specific audio",
     0, 5, 0},
    {CEAKind::HDMIAudio, Extended, CEAExtendedTag::HDMIAudio, "HDMI audio", 0, ExtendedHeader, 0},
    {CEAKind::RoomConfiguration, Extended, CEAExtendedTag::RoomConfiguration, "Room configuration",
     0, ExtendedHeader, 0},
    {CEAKind::SpeakerLocation, Extended, CEAExtendedTag::SpeakerLocation, "Speaker location", 0,
     ExtendedHeader, 0},
    // Any other extended tag, or a known one too short for its kind.
    {CEAKind::Extended, Extended, NoExtended, "Extended", 0, ExtendedHeader, 0},
    // Tag codes 0, 5 and 6, and blocks too short for their tag.
    {CEAKind::Other, AnyTag, NoExtended, "Other", 0, Header, 0},
    // The revision byte and one 20-byte timing, edited in the DisplayID timing list window.
    {CEAKind::TypeVIITiming, Extended, CEAExtendedTag::TypeVIITiming, "Type 7 resolution",
     CEAKind::TypeVIITiming, ExtendedHeader + 1 + 20, 10},
};

} // namespace CEAKindRows

using CEAKindTable = DataBlockKindTable<CEAKindRows::Rows>;
static_assert(CEAKindTable::IsWellFormed(),
              "the CEA-861 kind table follows the kind numbers and add positions");
