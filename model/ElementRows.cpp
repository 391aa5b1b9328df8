/*
 * Turns the elements that the data block windows edit into named rows of text for the command
 * line. Each public function reads an element's getters, pairs the results with the captions from
 * model/ElementCaptions.h, and returns one Value per group or field, in the order the window shows
 * them. The helpers strip a caption down to a name, print numbers with "-" for a value that is not
 * set, and collect the captions of set flags through a getter passed in as a std::function.
 * Value::GetText joins a row's texts for printing.
 */
#include "model/ElementRows.h"

#include "model/AudioCodeTable.h"
#include "model/ColorFormatListClass.h"
#include "model/ColorimetryClass.h"
#include "model/ElementCaptions.h"
#include "model/FreeSyncRangeClass.h"
#include "model/HDMI2SupportClass.h"
#include "model/HDMISupportClass.h"
#include "model/HDRStaticMetadataClass.h"
#include "model/SpeakerSetupClass.h"
#include "model/TiledDisplayTopologyClass.h"
#include "model/Unset.h"
#include "model/VideoCapabilityClass.h"

#include <cstdio>
#include <functional>

namespace ElementRows {

namespace {

// Size of the buffers used for formatted numbers and for the fixed-size texts that elements copy
// out (physical address, product ID).
const int TextSize = 64;
// What a check box that includes a part shows when it is not checked.
const char No[] = "no";

// A caption as a name: without the blanks of a group box and the colon of a label.
std::string Name(const char *caption) {
    // Worked example: "  Video:" loses its leading blanks, keeps its end, then drops the colon to
    // give "Video". A caption of blanks alone becomes empty, because erase(0, npos) clears it and
    // npos + 1 wraps to 0.
    std::string name = caption;
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    // The colon is dropped only when it is the last character after trimming, so "Video :" gives
    // "Video " with the blank kept.
    if (!name.empty() && name.back() == ':') name.pop_back();
    return name;
}

std::string Number(long long value) {
    // Only the 64-bit unset marker prints as "-"; any other value, negative ones included, is
    // printed in decimal.
    if (value == Unset64) return "-";
    char text[TextSize];
    std::snprintf(text, sizeof text, "%lld", value);
    return text;
}

// A field inside a group's value, after its label.
std::string Labelled(const char *label, const std::string &text) {
    return Name(label) + ": " + text;
}

// A number and its unit, or "-" alone.
std::string Amount(int value, const char *unit) {
    // A set value gets its unit after a blank, so Amount(60, "Hz") gives "60 Hz"; an Unset value
    // goes to Number without the unit.
    return value == Unset ? Number(value) : Number(value) + " " + unit;
}

// A group of check boxes: the captions of those checked, in the window's order.
Value Flags(const char *group, const FlagCaption *flags, int count,
            const std::function<bool(int)> &get) {
    // Each entry's Bit, not its index i, is what the getter receives, so a table may list bits in
    // window order rather than in bit order. With nothing checked, Texts stays empty and GetText
    // prints "none".
    Value value{Name(group), {}};
    for (int i = 0; i < count; i++)
        if (get(flags[i].Bit)) value.Texts.push_back(flags[i].Caption);
    return value;
}

// The caption of the radio button that a value selects, or the number when none does.
std::string ChoiceText(const TiledDisplayTopologyCaptions::Choice &choice, int value) {
    // A linear search in which the first matching choice wins; a value that no radio button
    // selects, such as 7, prints as "7".
    for (int i = 0; i < choice.Count; i++)
        if (choice.Choices[i].Value == value) return choice.Choices[i].Caption;
    return Number(value);
}

// Two numbers with the text between them as the window shows it: a word stands between blanks,
// a comma follows the first number.
std::string PairText(const TiledDisplayTopologyCaptions::NumberPair &pair, int first, int second) {
    std::string separator = pair.Separator;
    // With separator "x" the pair 2, 3 reads "2 x 3"; with "," it reads "2, 3". Unset halves print
    // as "-".
    return Number(first) + (separator == "," ? "" : " ") + separator + " " + Number(second);
}

} // namespace

std::string Value::GetText() const {
    std::string text = Name + ": ";
    if (Texts.empty()) return text + "none";
    // Example: Name "EOTF" with texts "SDR" and "HDR" gives "EOTF: SDR, HDR"; only the first text
    // has no leading comma.
    for (size_t i = 0; i < Texts.size(); i++)
        text += (i ? ", " : "") + Texts[i];
    return text;
}

Values SpeakerSetup(SpeakerSetupClass &element) {
    // Builds a table that pairs each speaker bit with the caption at the same index, so that Flags
    // can walk it like the other caption tables.
    std::vector<FlagCaption> positions;
    for (int bit = 0; bit < SpeakerPositionCount; bit++)
        positions.push_back({bit, SpeakerPositionCaptions[bit]});
    return {Flags(SpeakerSetupCaptions::Group, positions.data(), SpeakerPositionCount,
                  [&](int bit) { return element.GetBit(bit); })};
}

Values Colorimetry(ColorimetryClass &element) {
    using namespace ColorimetryCaptions;
    // Two rows, one per check box group, each asking the element for its own bits.
    return {Flags(ColorimetryGroup, ColorimetryCaptions::Colorimetry, ColorimetryCount,
                  [&](int bit) { return element.GetColorimetry(bit); }),
            Flags(MetadataGroup, Metadata, MetadataCount,
                  [&](int bit) { return element.GetMetadata(bit); })};
}

Values HDRStaticMetadata(HDRStaticMetadataClass &element) {
    using namespace HDRStaticMetadataCaptions;
    // Type1 is a single caption, passed by address as a table of one entry.
    Values values = {
        Flags(EOTFGroup, EOTFs, EOTFCount, [&](int bit) { return element.GetEOTF(bit); }),
        Flags(TypeGroup, &Type1, 1, [&](int bit) { return element.GetMetadataType(bit); })};
    // Each luminance field gets its own row, holding a bare number or "-".
    for (int index = 0; index < LuminanceCount; index++)
        values.push_back({Name(Luminance[index]), {Number(element.GetLuminance(index))}});
    return values;
}

Values FreeSyncRange(FreeSyncRangeClass &element) {
    using namespace FreeSyncRangeCaptions;
    // A single row in which only the maximum carries the unit, e.g. "48-144 Hz"; an unset minimum
    // shows as "-" before the dash.
    return {
        {Name(VRate),
         {Number(element.GetMinRefreshRate()) + "-" + Amount(element.GetMaxRefreshRate(), Unit)}}};
}

Values HDMISupport(HDMISupportClass &element, const ColorFormatListClass &formats) {
    using namespace HDMISupportCaptions;
    using S = HDMISupportClass;
    // Starts as an empty string, so the buffer is terminated before the getter fills it.
    char address[TextSize] = "";
    element.GetPhysicalAddress(address, sizeof address);
    Values values = {{Name(PhysicalAddressGroup), {address}}};

    // Lets one group mix booleans from two objects (the block's colour formats and the element),
    // which the bit-indexed Flags helper cannot express.
    struct Flag {
        const char *Caption;
        bool On;
    };
    auto checked = [](const char *group, std::initializer_list<Flag> flags) {
        Value value{Name(group), {}};
        for (const Flag &flag : flags)
            if (flag.On) value.Texts.push_back(flag.Caption);
        return value;
    };
    // The YCbCr entries come from the block's colour format list and the deep colour entries from
    // the element, all under one group in this order.
    values.push_back(checked(ColorFormatsGroup, {{YCbCr422, formats.GetYCbCr422()},
                                                 {YCbCr444, formats.GetYCbCr444()},
                                                 {DeepColorY444, element.GetDeepColorY444()},
                                                 {DeepColor30, element.GetDeepColor30()},
                                                 {DeepColor36, element.GetDeepColor36()},
                                                 {DeepColor48, element.GetDeepColor48()}}));
    values.push_back(checked(FeaturesGroup, {{SupportsAI, element.GetSupportsAI()},
                                             {DualLinkDVI, element.GetDualLinkDVI()}}));
    // The TMDS clock row shows the maximum clock with its unit only while the override box is
    // checked, and "no" otherwise.
    values.push_back(
        {Name(OverrideTMDSClock),
         {element.GetOverrideTMDSClock() ? Amount(element.GetMaxTMDSClock(), TMDSClockUnit) : No}});
    std::vector<FlagCaption> types;
    for (int bit = 0; bit < ContentTypeCount; bit++)
        types.push_back({bit, ContentTypes[bit]});
    values.push_back(Flags(ContentTypesGroup, types.data(), ContentTypeCount,
                           [&](int bit) { return element.GetContentType(bit); }));

    // A latency: its value when the block says it is supported.
    auto latency = [&](const char *caption, bool (S::*supported)(), int (S::*get)()) {
        // Gives a labelled text such as "Video: 20" followed by LatencyUnit, or "Video: no" when
        // the supported flag is clear.
        return Labelled(caption,
                        (element.*supported)() ? Amount((element.*get)(), LatencyUnit) : No);
    };
    // Stays "no" unless the latency fields are present, in which case it holds one video text and
    // one audio text.
    Value progressive{Name(IncludeLatency), {No}};
    if (element.GetLatencyPresent())
        progressive.Texts = {latency(Video, &S::GetVideoLatencySupported, &S::GetVideoLatency),
                             latency(Audio, &S::GetAudioLatencySupported, &S::GetAudioLatency)};
    Value interlaced{Name(IncludeInterlacedLatency), {No}};
    // The interlaced row also needs the progressive latency flag, so an interlaced flag without it
    // still shows "no".
    if (element.GetLatencyPresent() && element.GetInterlacedLatencyPresent())
        interlaced.Texts = {
            latency(Video, &S::GetInterlacedVideoLatencySupported, &S::GetInterlacedVideoLatency),
            latency(Audio, &S::GetInterlacedAudioLatencySupported, &S::GetInterlacedAudioLatency)};
    values.push_back(progressive);
    values.push_back(interlaced);
    return values;
}

Values HDMI2Support(HDMI2SupportClass &element) {
    using namespace HDMI2SupportCaptions;
    // One row for the rate with its unit, then the feature flags and the 4:2:0 deep colour flags.
    return {{Name(RateGroup), {Amount(element.GetMaxTMDSCharacterRate(), RateUnit)}},
            Flags(FeaturesGroup, Features, FeatureCount,
                  [&](int bit) { return element.GetFeature(bit); }),
            Flags(DeepColorGroup, DeepColors, DeepColorCount,
                  [&](int bit) { return element.GetDeepColor420(bit); })};
}

Values VideoCapability(VideoCapabilityClass &element) {
    using namespace VideoCapabilityCaptions;
    Values values;
    for (const Pair &pair : Pairs) {
        // Two capability bits form an index from 0 to 3, with the bit at LowBit + 1 weighing 2.
        // For example, only that higher bit set gives 2 and shows pair.Values[2], so each Values
        // table needs four entries.
        int value = (element.GetCapability(pair.LowBit + 1) ? 2 : 0) +
                    (element.GetCapability(pair.LowBit) ? 1 : 0);
        values.push_back({Name(pair.Group), {pair.Values[value]}});
    }
    // The two quantization captions carry their capability bit numbers, which Flags passes to
    // GetCapability.
    const FlagCaption ranges[] = {RGBRange, YCCRange};
    values.push_back(
        Flags(QuantizationGroup, ranges, 2, [&](int bit) { return element.GetCapability(bit); }));
    return values;
}

Values TiledDisplayTopology(const TiledDisplayTopologyClass &element) {
    using namespace TiledDisplayTopologyCaptions;
    // Three radio button rows, then three number pairs in the window's order.
    Values values = {
        {Name(Enclosures.Group), {ChoiceText(Enclosures, element.GetPhysicalEnclosures())}},
        {Name(SingleTile.Group), {ChoiceText(SingleTile, element.GetSingleTileBehavior())}},
        {Name(MultipleTile.Group), {ChoiceText(MultipleTile, element.GetMultipleTileBehavior())}},
        {Name(Tiles.Group), {PairText(Tiles, element.GetHTiles(), element.GetVTiles())}},
        {Name(Location.Group),
         {PairText(Location, element.GetHLocation(), element.GetVLocation())}},
        {Name(Size.Group), {PairText(Size, element.GetHSize(), element.GetVSize())}},
    };
    // The order must match the captions in Bezels, with the pixel multiplier first, because the
    // loop pairs them by index.
    const int bezels[BezelCount] = {element.GetPixelMultiplier(), element.GetTopBezelSize(),
                                    element.GetBottomBezelSize(), element.GetRightBezelSize(),
                                    element.GetLeftBezelSize()};
    Value bezel{Name(BezelGroup), {}};
    for (int i = 0; i < BezelCount; i++)
        bezel.Texts.push_back(Labelled(Bezels[i], Number(bezels[i])));
    values.push_back(bezel);
    char productID[TextSize] = "";
    // The product ID is copied out as text into the zero-initialised buffer.
    element.GetProductID(productID, sizeof productID);
    values.push_back(
        {Name(TopologyIDGroup),
         {Labelled(ProductID, productID), Labelled(SerialID, Number(element.GetSerialID()))}});
    return values;
}

} // namespace ElementRows
