#pragma once

#include "model/DataBlockKindRow.h"
#include "model/DataBlockKinds.h"
#include "model/TiledDisplayTopologyClass.h"

// The kinds of DisplayID data block, one row each in kind order: one per tag from 0x00 to 0x13,
// then the vendor-specific block and everything else. A new kind that a window edits gets an add
// position here and a case in the extension block window.
namespace DIDKindRows {

using Row = DataBlockKindRow;
constexpr int Header = DIDHeader::Size;

// A tag's kind that no window edits: any block of the tag, down to its bare header.
constexpr Row Read(int tag, const char *name) {
    return {DIDKind::OfTag(tag), tag, Row::NoExtendedTag, name, 0, Header, Row::NotOffered};
}

inline constexpr Row Rows[DIDKind::Count] = {
    {DIDKind::Invalid, Row::AnyTag, Row::NoExtendedTag, "Invalid", 0, 0, 0},
    Read(DIDTag::ProductIdentification, "Product identification"),
    Read(DIDTag::DisplayParameters, "Display parameters"),
    Read(DIDTag::ColorCharacteristics, "Color characteristics"),
    // No timings yet.
    {DIDKind::DetailedResolutions, DIDTag::TypeITimings, Row::NoExtendedTag, "Detailed resolutions",
     DIDKind::DetailedResolutions, Header, 1},
    Read(DIDTag::TypeIITimings, "Type 2 resolutions"),
    Read(DIDTag::TypeIIITimings, "Type 3 resolutions"),
    Read(DIDTag::TypeIVTimings, "Type 4 resolutions"),
    Read(DIDTag::VESATimings, "VESA resolutions"),
    Read(DIDTag::CEATimings, "CEA resolutions"),
    Read(DIDTag::RangeLimits, "Range limits"),
    Read(DIDTag::SerialNumber, "Serial number"),
    Read(DIDTag::ASCIIString, "ASCII string"),
    Read(DIDTag::DisplayDeviceData, "Display device data"),
    Read(DIDTag::PowerSequencing, "Power sequencing"),
    Read(DIDTag::TransferCharacteristics, "Transfer characteristics"),
    Read(DIDTag::DisplayInterface, "Display interface"),
    Read(DIDTag::StereoDisplayInterface, "Stereo display interface"),
    Read(DIDTag::TypeVTimings, "Type 5 resolutions"),
    // Only at its full size; shorter is Other.
    {DIDKind::TiledTopology, DIDTag::TiledTopology, Row::NoExtendedTag, "Tiled display topology",
     DIDKind::TiledTopology, TiledDisplayTopologyClass::BlockSize, 2},
    Read(DIDTag::TypeVITimings, "Type 6 resolutions"),
    {DIDKind::VendorData, DIDTag::VendorSpecific, Row::NoExtendedTag, "Vendor-specific data", 0,
     Header, 0},
    {DIDKind::Other, Row::AnyTag, Row::NoExtendedTag, "Other", 0, Header, 0},
};

} // namespace DIDKindRows

using DIDKindTable = DataBlockKindTable<DIDKindRows::Rows>;
static_assert(DIDKindTable::IsWellFormed(),
              "the DisplayID kind table follows the kind numbers and add positions");
