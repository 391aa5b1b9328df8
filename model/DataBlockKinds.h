#pragma once

// What identifies a data block inside a CEA-861 or DisplayID extension block, and the kinds that
// the two data block collections sort their blocks into (the numbers their GetKind returns).

// A CEA-861 data block's header byte: the tag code in bits 7-5, the payload length in bits 4-0.
namespace CEAHeader {
constexpr int Size = 1;
constexpr int TagShift = 5;
constexpr int LengthMask = 0x1F;
constexpr int MaxLength = LengthMask; // the most payload bytes a header can announce

constexpr int TagOf(unsigned char header) {
    return header >> TagShift;
}
constexpr int LengthOf(unsigned char header) {
    return header & LengthMask;
}
constexpr unsigned char Make(int tag, int length) {
    return static_cast<unsigned char>(tag << TagShift | length);
}
} // namespace CEAHeader

// CEA-861 tag codes.
namespace CEATag {
enum : int {
    Audio = 1,
    Video = 2,
    VendorSpecific = 3,
    SpeakerAllocation = 4,
    Extended = 7, // the extended tag code follows in byte 1
};
} // namespace CEATag

// CEA-861 extended tag codes (byte 1 of a block with tag code 7).
namespace CEAExtendedTag {
enum : int {
    VideoCapability = 0,
    VendorSpecificVideo = 1,
    HDMIVideo = 4,
    Colorimetry = 5,
    HDRStaticMetadata = 6,
    HDRDynamicMetadata = 7,
    VideoFormatPreference = 13,
    YCbCr420Video = 14,
    YCbCr420CapabilityMap = 15,
    VendorSpecificAudio = 17,
    HDMIAudio = 18,
    RoomConfiguration = 19,
    SpeakerLocation = 20,
    TypeVIITiming = 34,
};
} // namespace CEAExtendedTag

// IEEE identifiers of the vendor-specific blocks the model knows, as bytes 1-3 of the block hold
// them: least significant byte first.
namespace CEAVendor {
constexpr int IdentifierSize = 3;
constexpr unsigned char HDMI[IdentifierSize] = {0x03, 0x0C, 0x00};      // 00-0C-03
constexpr unsigned char HDMIForum[IdentifierSize] = {0xD8, 0x5D, 0xC4}; // C4-5D-D8
constexpr unsigned char AMD[IdentifierSize] = {0x1A, 0x00, 0x00};       // 00-00-1A, FreeSync
} // namespace CEAVendor

// The kinds of CEA-861 data block (CEADataListClass::GetKind).
namespace CEAKind {
enum : int {
    Invalid = 0, // an index outside the list
    AudioFormats = 1,
    TVResolutions = 2,
    HDMISupport = 3,
    HDMI2Support = 4,
    FreeSyncRange = 5,
    VendorData = 6, // any other vendor-specific block
    SpeakerSetup = 7,
    VideoCapability = 8,
    VendorVideo = 9,
    HDMIVideo = 10,
    Colorimetry = 11,
    VideoPreference = 12,
    HDRStaticMetadata = 13,
    HDRDynamicMetadata = 14,
    YCbCr420Resolutions = 15,
    YCbCr420CapabilityMap = 16,
    VendorAudio = 17,
    HDMIAudio = 18,
    RoomConfiguration = 19,
    SpeakerLocation = 20,
    Extended = 21,      // any other extended tag, or a known one too short for its kind
    Other = 22,         // tag codes 0, 5 and 6, and blocks too short for their tag
    TypeVIITiming = 23, // a DisplayID type VII timing (extended tag 34)
    Count = 24,
};
} // namespace CEAKind

// A DisplayID 1.x data block's header: tag, revision, payload length.
namespace DIDHeader {
constexpr int Size = 3;
constexpr int TagByte = 0;
constexpr int RevisionByte = 1;
constexpr int LengthByte = 2;
} // namespace DIDHeader

// DisplayID 1.x data block tags.
namespace DIDTag {
enum : int {
    ProductIdentification = 0x00,
    DisplayParameters = 0x01,
    ColorCharacteristics = 0x02,
    TypeITimings = 0x03,
    TypeIITimings = 0x04,
    TypeIIITimings = 0x05,
    TypeIVTimings = 0x06,
    VESATimings = 0x07,
    CEATimings = 0x08,
    RangeLimits = 0x09,
    SerialNumber = 0x0A,
    ASCIIString = 0x0B,
    DisplayDeviceData = 0x0C,
    PowerSequencing = 0x0D,
    TransferCharacteristics = 0x0E,
    DisplayInterface = 0x0F,
    StereoDisplayInterface = 0x10,
    TypeVTimings = 0x11,
    TiledTopology = 0x12,
    TypeVITimings = 0x13,
    LastStandard = TypeVITimings, // the last of the tags numbered in sequence
    VendorSpecific = 0x7F,
};
} // namespace DIDTag

// The kinds of DisplayID data block (DIDDataListClass::GetKind): one per tag from 0x00 to 0x13
// in tag order, then the vendor-specific block and everything else.
namespace DIDKind {
constexpr int OfTag(int tag) {
    return tag + 1;
}
enum : int {
    Invalid = 0, // an index outside the list
    DetailedResolutions = OfTag(DIDTag::TypeITimings),
    TiledTopology = OfTag(DIDTag::TiledTopology), // only at its full size; shorter is Other
    VendorData = OfTag(DIDTag::LastStandard) + 1,
    Other = VendorData + 1,
    Count = Other + 1,
};
} // namespace DIDKind

// DisplayID 2.x data block tags: the same header as 1.x, tags of their own.
namespace DID2Tag {
enum : int {
    ProductIdentification = 0x20,
    DisplayParameters = 0x21,
    TypeVIITimings = 0x22,
    TypeVIIITimings = 0x23,
    TypeIXTimings = 0x24,
    RangeLimits = 0x25, // dynamic video timing range limits
    InterfaceFeatures = 0x26,
    StereoDisplayInterface = 0x27,
    TiledTopology = 0x28,
    ContainerID = 0x29,
    TypeXTimings = 0x2A,
    AdaptiveSync = 0x2B,
    ARVRHeadset = 0x2C,
    ARVRLayer = 0x2D,
    BrightnessRange = 0x2E,
    First = ProductIdentification,
    LastStandard = BrightnessRange, // the last of the tags numbered in sequence
    VendorSpecific = 0x7E,
    CTADisplayID = 0x81,
};
} // namespace DID2Tag

// The kinds of DisplayID 2.x data block (DIDDataListClass::GetKind of a 2.x section): one per tag
// from 0x20 to 0x2E in tag order, then the vendor-specific and CTA-861 blocks and everything else.
namespace DID2Kind {
constexpr int OfTag(int tag) {
    return tag - DID2Tag::First + 1;
}
enum : int {
    Invalid = 0, // an index outside the list
    DetailedResolutions = OfTag(DID2Tag::TypeVIITimings),
    RangeLimits = OfTag(DID2Tag::RangeLimits),
    TiledTopology = OfTag(DID2Tag::TiledTopology),
    AdaptiveSync = OfTag(DID2Tag::AdaptiveSync),
    VendorData = OfTag(DID2Tag::LastStandard) + 1,
    CTAData = VendorData + 1,
    Other = CTAData + 1,
    Count = Other + 1,
};
} // namespace DID2Kind

// The CTA-861 data block of one DisplayID type VII timing (extended tag 34): the header byte, the
// extended tag and a revision byte, then the timing.
namespace CEATypeVII {
constexpr int ExtendedTag = CEAExtendedTag::TypeVIITiming;
constexpr int HeaderSize = 3;
constexpr int RevisionByte = 2;
} // namespace CEATypeVII
