#pragma once

#include "model/AdaptiveSyncClass.h"
#include "model/DataBlockKindRow.h"
#include "model/DataBlockKinds.h"
#include "model/DynamicRangeLimitsClass.h"
#include "model/TiledDisplayTopologyClass.h"

// The kinds of DisplayID 2.x data block, one row each in kind order: one per tag from 0x20 to
// 0x2E, then the vendor-specific and CTA-861 blocks and everything else. The names follow the
// 1.x list's; type VII timings are "Detailed resolutions", edited in the same windows as type I.
// A new kind that a window edits gets an add position here and a case in the extension block
// window (EditDID2Data). The kinds a window edits count only from their full size: a shorter block
// of their tag is Other.
namespace DID2KindRows {

using Row = DataBlockKindRow;
constexpr int Header = DIDHeader::Size;

// A tag's kind that no window edits: any block of the tag, down to its bare header.
constexpr Row Read(int tag, const char *name) {
    return {DID2Kind::OfTag(tag), tag, Row::NoExtendedTag, name, 0, Header, Row::NotOffered};
}

inline constexpr Row Rows[DID2Kind::Count] = {
    {DID2Kind::Invalid, Row::AnyTag, Row::NoExtendedTag, "Invalid", 0, 0, 0},
    Read(DID2Tag::ProductIdentification, "Product identification"),
    Read(DID2Tag::DisplayParameters, "Display parameters"),
    // No timings yet.
    {DID2Kind::DetailedResolutions, DID2Tag::TypeVIITimings, Row::NoExtendedTag,
     "Detailed resolutions", DID2Kind::DetailedResolutions, Header, 1},
    Read(DID2Tag::TypeVIIITimings, "Type 8 resolutions"),
    Read(DID2Tag::TypeIXTimings, "Type 9 resolutions"),
    {DID2Kind::RangeLimits, DID2Tag::RangeLimits, Row::NoExtendedTag, "Range limits",
     DID2Kind::RangeLimits, DynamicRangeLimitsClass::BlockSize, 2},
    Read(DID2Tag::InterfaceFeatures, "Display interface"),
    Read(DID2Tag::StereoDisplayInterface, "Stereo display interface"),
    {DID2Kind::TiledTopology, DID2Tag::TiledTopology, Row::NoExtendedTag, "Tiled display topology",
     DID2Kind::TiledTopology, TiledDisplayTopologyClass::BlockSize, 3},
    Read(DID2Tag::ContainerID, "Container ID"),
    Read(DID2Tag::TypeXTimings, "Type 10 resolutions"),
    {DID2Kind::AdaptiveSync, DID2Tag::AdaptiveSync, Row::NoExtendedTag, "Adaptive sync",
     DID2Kind::AdaptiveSync, AdaptiveSyncClass::HeaderSize + AdaptiveSyncClass::BaseDescriptorSize,
     4},
    Read(DID2Tag::ARVRHeadset, "AR/VR headset"),
    Read(DID2Tag::ARVRLayer, "AR/VR layer"),
    Read(DID2Tag::BrightnessRange, "Brightness range"),
    {DID2Kind::VendorData, DID2Tag::VendorSpecific, Row::NoExtendedTag, "Vendor-specific data", 0,
     Header, 0},
    {DID2Kind::CTAData, DID2Tag::CTADisplayID, Row::NoExtendedTag, "CEA-861 data blocks", 0, Header,
     0},
    {DID2Kind::Other, Row::AnyTag, Row::NoExtendedTag, "Other", 0, Header, 0},
};

} // namespace DID2KindRows

using DID2KindTable = DataBlockKindTable<DID2KindRows::Rows>;
static_assert(DID2KindTable::IsWellFormed(),
              "the DisplayID 2.x kind table follows the kind numbers and add positions");
