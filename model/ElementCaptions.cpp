/*
 * Defines the captions declared in the header. FlagCaption entries tie a caption to the bit it
 * shows, and ChoiceCaption entries tie a caption to the value it selects. The position in a table
 * gives only the window's order, except in the tables indexed by bit or by index. Each table's
 * count comes from the header. Too many initialisers will not compile, and too few leave trailing
 * entries of zero with a null caption.
 */
#include "model/ElementCaptions.h"

namespace SpeakerSetupCaptions {
const char Group[] = " Speaker setup ";
} // namespace SpeakerSetupCaptions

namespace ColorimetryCaptions {
const char ColorimetryGroup[] = " Colorimetry ";
// The nine colorimetry flags take bits 0 to 8, in bit order.
const FlagCaption Colorimetry[ColorimetryCount] = {
    {0, "xvYCC601"},       {1, "xvYCC709"},    {2, "sYCC601"},
    {3, "Adobe/opYCC601"}, {4, "Adobe/opRGB"}, {5, "BT.2020 cYCC"},
    {6, "BT.2020 YCC"},    {7, "BT.2020 RGB"}, {8, "DCI-P3"},
};
const char MetadataGroup[] = " Metadata ";
// The four metadata profiles take bits 0 to 3.
const FlagCaption Metadata[MetadataCount] = {{0, "MD0"}, {1, "MD1"}, {2, "MD2"}, {3, "MD3"}};
} // namespace ColorimetryCaptions

namespace HDRStaticMetadataCaptions {
const char EOTFGroup[] = " Transfer functions ";
// The transfer function flags take bits 0 to 3, in bit order.
const FlagCaption EOTFs[EOTFCount] = {
    {0, "Traditional gamma - SDR"},
    {1, "Traditional gamma - HDR"},
    {2, "SMPTE ST 2084"},
    {3, "Hybrid Log-Gamma"},
};
const char TypeGroup[] = " Static metadata ";
// Type 1 is bit 0 of its byte.
const FlagCaption Type1 = {0, "Type 1"};
// Indexed as maximum luminance, maximum frame-average luminance, then minimum luminance.
const char *const Luminance[LuminanceCount] = {
    "Max luminance:", "Max frame-avg:", "Min luminance:"};
} // namespace HDRStaticMetadataCaptions

namespace FreeSyncRangeCaptions {
const char Group[] = " Range limits ";
const char VRate[] = "V rate:";
const char Unit[] = "Hz";
} // namespace FreeSyncRangeCaptions

namespace HDMISupportCaptions {
const char PhysicalAddressGroup[] = " Source physical address ";
const char ColorFormatsGroup[] = " Color formats ";
const char YCbCr422[] = "YCbCr 4:2:2";
const char YCbCr444[] = "YCbCr 4:4:4";
const char DeepColorY444[] = "YCbCr 4:4:4 deep color";
const char DeepColor30[] = "30-bit deep color (10 bpc)";
const char DeepColor36[] = "36-bit deep color (12 bpc)";
const char DeepColor48[] = "48-bit deep color (16 bpc)";
const char FeaturesGroup[] = " Supported features ";
const char SupportsAI[] = "Supports ACP/ISRC";
const char DualLinkDVI[] = "Supports dual-link DVI";
const char TMDSClockGroup[] = " Maximum TMDS clock ";
const char OverrideTMDSClock[] = "Override maximum TMDS clock:";
const char TMDSClockUnit[] = "MHz";
const char ContentTypesGroup[] = " Supported content types ";
// The index is the content type bit, so Graphics is bit 0 and Game is bit 3.
const char *const ContentTypes[ContentTypeCount] = {"Graphics", "Photo", "Cinema", "Game"};
const char LatencyGroup[] = " Latency information ";
const char IncludeLatency[] = "Include latency data:";
const char IncludeInterlacedLatency[] = "Include interlaced data:";
const char Video[] = "Video:";
const char Audio[] = "Audio:";
const char LatencyUnit[] = "ms";
} // namespace HDMISupportCaptions

namespace HDMI2SupportCaptions {
const char RateGroup[] = " Max TMDS character rate ";
const char RateUnit[] = "Mcsc";
const char FeaturesGroup[] = " Supported features ";
// Bits 5 and 4 have no caption, so the window shows no check box for them.
const FlagCaption Features[FeatureCount] = {
    {7, "SCDC present"},
    {6, "Read request capable"},
    {3, "<= 340 Mcsc scramble"},
    {2, "Independent view"},
    {1, "Dual view"},
    {0, "3D OSD disparity"},
};
const char DeepColorGroup[] = " YCbCr 4:2:0 deep color ";
const FlagCaption DeepColors[DeepColorCount] = {
    {0, "30-bit (10 bpc)"}, {1, "36-bit (12 bpc)"}, {2, "48-bit (16 bpc)"}};
} // namespace HDMI2SupportCaptions

namespace VideoCapabilityCaptions {
// Each pair takes bits LowBit and LowBit + 1: 0-1 for TV, 2-3 for PC and 4-5 for native. Example:
// a PC value of 2 sets bit 3 and clears bit 2, which is "Not overscanned". A native value of 0
// means "Use TV/PC information".
const Pair Pairs[PairCount] = {
    {" TV resolutions (CE) ",
     0,
     {"Not supported", "Overscanned", "Not overscanned", "Selectable overscan"}},
    {" PC resolutions (IT) ",
     2,
     {"Not supported", "Overscanned", "Not overscanned", "Selectable overscan"}},
    {" Native resolution (PT) ",
     4,
     {"Use TV/PC information", "Overscanned", "Not overscanned", "Selectable overscan"}},
};
const char QuantizationGroup[] = " Quantization ";
// The two range flags sit above the bits 0-5 that the three pairs use.
const FlagCaption RGBRange = {6, "Selectable RGB range"};
const FlagCaption YCCRange = {7, "Selectable YCC range"};
} // namespace VideoCapabilityCaptions

namespace TiledDisplayTopologyCaptions {
// Count says how many of the four slots hold choices; the rest are zero with a null caption.
// Single (value 1) is listed before Multiple (value 0), so the list order is not the value order.
const Choice Enclosures = {" Physical display enclosures ", 2, {{1, "Single"}, {0, "Multiple"}}};
// Value 0, Other, comes last, after values 1 to 3.
const Choice SingleTile = {" Single-tile behavior ",
                           4,
                           {{1, "Displayed at location"},
                            {2, "Scaled to fit display"},
                            {3, "Cloned to other tiles"},
                            {0, "Other"}}};
const Choice MultipleTile = {
    " Multiple-tile behavior ", 2, {{1, "Displayed at location"}, {0, "Other"}}};
// Shows the two numbers as, for example, "2 x 1" tiles, a location of "0 , 0" and a size of "1920
// x 1080".
const NumberPair Tiles = {" Number of tiles ", "x"};
const NumberPair Location = {" Tile location ", ","};
const NumberPair Size = {" Tile size ", "x"};
const char BezelGroup[] = " Bezel size ";
const char *const Bezels[BezelCount] = {"Multiplier:", "Top:", "Bottom:", "Right:", "Left:"};
const char TopologyIDGroup[] = " Topology ID ";
const char ProductID[] = "ID:";
const char SerialID[] = "ID serial #:";
} // namespace TiledDisplayTopologyCaptions
