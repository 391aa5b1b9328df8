#pragma once

// The names of the data block elements' values as their windows' captions show them: the group
// boxes (with the blank either side that a group box shows), the check boxes, radio buttons and
// labels (with their colons) and the units. The windows create their controls with these texts,
// and the command line names the values it prints with them (model/ElementRows.h), so that a name
// exists once. The speaker positions are in AudioCodeTable.h.

// A check box's caption and the bit (or index) of the flag it shows.
struct FlagCaption {
    int Bit;
    const char *Caption;
};

// A radio button's caption and the value it selects.
struct ChoiceCaption {
    int Value;
    const char *Caption;
};

namespace SpeakerSetupCaptions {
extern const char Group[];
} // namespace SpeakerSetupCaptions

namespace ColorimetryCaptions {
constexpr int ColorimetryCount = 9;
constexpr int MetadataCount = 4;
extern const char ColorimetryGroup[];
extern const FlagCaption Colorimetry[ColorimetryCount];
extern const char MetadataGroup[];
extern const FlagCaption Metadata[MetadataCount];
} // namespace ColorimetryCaptions

namespace HDRStaticMetadataCaptions {
constexpr int EOTFCount = 4;
constexpr int LuminanceCount = 3;
extern const char EOTFGroup[];
extern const FlagCaption EOTFs[EOTFCount];
extern const char TypeGroup[];
extern const FlagCaption Type1;
// The labels of the luminance code values, by index.
extern const char *const Luminance[LuminanceCount];
} // namespace HDRStaticMetadataCaptions

namespace FreeSyncRangeCaptions {
extern const char Group[];
extern const char VRate[];
extern const char Unit[];
} // namespace FreeSyncRangeCaptions

namespace HDMISupportCaptions {
constexpr int ContentTypeCount = 4;
extern const char PhysicalAddressGroup[];
extern const char ColorFormatsGroup[];
extern const char YCbCr422[];
extern const char YCbCr444[];
extern const char DeepColorY444[];
extern const char DeepColor30[];
extern const char DeepColor36[];
extern const char DeepColor48[];
extern const char FeaturesGroup[];
extern const char SupportsAI[];
extern const char DualLinkDVI[];
extern const char TMDSClockGroup[];
extern const char OverrideTMDSClock[];
extern const char TMDSClockUnit[];
extern const char ContentTypesGroup[];
// By content type bit.
extern const char *const ContentTypes[ContentTypeCount];
extern const char LatencyGroup[];
extern const char IncludeLatency[];
extern const char IncludeInterlacedLatency[];
extern const char Video[];
extern const char Audio[];
extern const char LatencyUnit[];
} // namespace HDMISupportCaptions

namespace HDMI2SupportCaptions {
constexpr int FeatureCount = 6;
constexpr int DeepColorCount = 3;
extern const char RateGroup[];
extern const char RateUnit[];
extern const char FeaturesGroup[];
// In the window's order, the highest bit first.
extern const FlagCaption Features[FeatureCount];
extern const char DeepColorGroup[];
extern const FlagCaption DeepColors[DeepColorCount];
} // namespace HDMI2SupportCaptions

namespace VideoCapabilityCaptions {
constexpr int PairValues = 4;
constexpr int PairCount = 3;
// Two bits of the capability byte whose four values (high bit, low bit) = (value / 2, value % 2)
// a group of radio buttons chooses from.
struct Pair {
    const char *Group;
    int LowBit;
    const char *Values[PairValues];
};
// The TV (CE), PC (IT) and native (PT) pairs, in the window's order.
extern const Pair Pairs[PairCount];
extern const char QuantizationGroup[];
extern const FlagCaption RGBRange;
extern const FlagCaption YCCRange;
} // namespace VideoCapabilityCaptions

namespace TiledDisplayTopologyCaptions {
constexpr int BezelCount = 5;
// A value chosen by radio buttons, in the window's order.
struct Choice {
    const char *Group;
    int Count;
    ChoiceCaption Choices[4];
};
extern const Choice Enclosures;
extern const Choice SingleTile;
extern const Choice MultipleTile;
// Two numbers in one group, with the text between them.
struct NumberPair {
    const char *Group;
    const char *Separator;
};
extern const NumberPair Tiles;
extern const NumberPair Location;
extern const NumberPair Size;
extern const char BezelGroup[];
// The pixel multiplier, then the top, bottom, right and left bezels.
extern const char *const Bezels[BezelCount];
extern const char TopologyIDGroup[];
extern const char ProductID[];
extern const char SerialID[];
} // namespace TiledDisplayTopologyCaptions
