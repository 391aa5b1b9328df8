/*
 * Checks the ElementRows functions that turn an element into the labelled text rows shown for it.
 * Shown binds a hex block, a fresh element and one of those functions into a deferred call, so a
 * whole table of cases can be written as data and run in one loop. Texts flattens the returned
 * Values into plain strings for comparison. HDMI support rows also need a color-format list passed
 * beside the element, and the tiled topology is built through its setters rather than read from
 * bytes.
 */
#include "model/ElementRows.h"
#include "model/ColorFormatListClass.h"
#include "model/ColorimetryClass.h"
#include "model/FreeSyncRangeClass.h"
#include "model/HDMI2SupportClass.h"
#include "model/HDMISupportClass.h"
#include "model/HDRStaticMetadataClass.h"
#include "model/SpeakerSetupClass.h"
#include "model/TiledDisplayTopologyClass.h"
#include "model/VideoCapabilityClass.h"
#include "support/BlockBytes.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Keeps the order of the values, so each test's expected list must match the row order the
// function produces.
std::vector<std::string> Texts(const ElementRows::Values &values) {
    std::vector<std::string> texts;
    for (const ElementRows::Value &value : values)
        texts.push_back(value.GetText());
    return texts;
}

// Reads the block into the element and gives the element's values as the command line prints
// them.
template <class Element>
std::function<std::vector<std::string>()> Shown(const char *hex, Element element,
                                                ElementRows::Values (*values)(Element &)) {
    // The lambda copies the element and hex pointer; it is mutable because Read changes the
    // captured element, and the bytes are decoded afresh on every call.
    return [=]() mutable {
        std::vector<unsigned char> bytes = HexBytes(hex);
        // A refused block gives an empty list, so the comparison with the non-empty expected rows
        // fails instead of showing values from an unread element.
        if (!element.Read(bytes.data(), static_cast<int>(bytes.size()))) return Texts({});
        return Texts(values(element));
    };
}

// One table row: a label for SCOPED_TRACE, the deferred call built by Shown, and the rows it must
// print.
struct Case {
    const char *name;
    std::function<std::vector<std::string>()> shown;
    std::vector<std::string> expected;
};

// Each value named by its window's caption, the bits read as the independent decoder reads them.
TEST(ElementRows, ValuesAreNamedByTheWindowsCaptions) {
    // Rows cover each element type once with set bits and, for speakers and video capability, once
    // with none, where the text shows "none" or the no-support wording.
    const Case cases[] = {
        {"speakers FL/FR, LFE, FC and RL/RR",
         Shown("83 0F 00 00", SpeakerSetupClass(), &ElementRows::SpeakerSetup),
         {"Speaker setup: Front left/right, Low frequency effects, Front center, "
          "Rear left/right"}},
        {"no speaker",
         Shown("83 00 00 00", SpeakerSetupClass(), &ElementRows::SpeakerSetup),
         {"Speaker setup: none"}},
        {"xvYCC601, BT.2020 RGB, DCI-P3 and MD1",
         Shown("E3 05 81 82", ColorimetryClass(), &ElementRows::Colorimetry),
         {"Colorimetry: xvYCC601, BT.2020 RGB, DCI-P3", "Metadata: MD1"}},
        {"SDR, HLG, type 1 and two luminance codes",
         Shown("E5 06 09 01 78 5A", HDRStaticMetadataClass(4), &ElementRows::HDRStaticMetadata),
         {"Transfer functions: Traditional gamma - SDR, Hybrid Log-Gamma",
          "Static metadata: Type 1", "Max luminance: 120", "Max frame-avg: 90",
          "Min luminance: -"}},
        {"FreeSync 48-144 Hz",
         Shown("68 1A 00 00 01 01 30 90 00", FreeSyncRangeClass(), &ElementRows::FreeSyncRange),
         {"V rate: 48-144 Hz"}},
        {"HDMI 2.0 at 600 Mcsc, SCDC and 3D OSD, 10 and 16 bpc 4:2:0",
         Shown("67 D8 5D C4 01 78 81 05", HDMI2SupportClass(), &ElementRows::HDMI2Support),
         {"Max TMDS character rate: 600 Mcsc", "Supported features: SCDC present, 3D OSD disparity",
          "YCbCr 4:2:0 deep color: 30-bit (10 bpc), 48-bit (16 bpc)"}},
        // CE selectable (3), IT overscanned (1), PT not overscanned (2), RGB range selectable.
        {"video capability",
         Shown("E2 00 67", VideoCapabilityClass(), &ElementRows::VideoCapability),
         {"TV resolutions (CE): Selectable overscan", "PC resolutions (IT): Overscanned",
          "Native resolution (PT): Not overscanned", "Quantization: Selectable RGB range"}},
        {"no video capability",
         Shown("E2 00 00", VideoCapabilityClass(), &ElementRows::VideoCapability),
         {"TV resolutions (CE): Not supported", "PC resolutions (IT): Not supported",
          "Native resolution (PT): Use TV/PC information", "Quantization: none"}},
    };
    // The element is read only when shown() runs here, so a failing case is traced with its name.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, c.shown());
    }
}

// The HDMI window shows the block's YCbCr formats with the element's deep colour; its latency
// values only when the block includes them, "no" for one it says is not supported.
TEST(ElementRows, HDMISupportShowsTheBlocksFormatsAndItsLatencies) {
    // ycbcr444 decides whether the separate color-format list has YCbCr 4:4:4 set; 4:2:2 is always
    // set.
    struct HDMICase {
        const char *name;
        const char *hex;
        bool ycbcr444;
        std::vector<std::string> expected;
    } cases[] = {
        {"address only",
         "65 03 0C 00 10 00",
         false,
         {"Source physical address: 1.0.0.0", "Color formats: YCbCr 4:2:2",
          "Supported features: none", "Override maximum TMDS clock: no",
          "Supported content types: none", "Include latency data: no",
          "Include interlaced data: no"}},
        // AI, 36 and 30 bit, Y444; 340 MHz; latency and interlaced latency, game; video 80 ms,
        // audio not supported, interlaced video without a value, interlaced audio 100 ms.
        {"every part",
         "6C 03 0C 00 21 00 B8 44 C8 29 FF 00 33",
         true,
         {"Source physical address: 2.1.0.0",
          "Color formats: YCbCr 4:2:2, YCbCr 4:4:4, YCbCr 4:4:4 deep color, 30-bit deep color "
          "(10 bpc), 36-bit deep color (12 bpc)",
          "Supported features: Supports ACP/ISRC", "Override maximum TMDS clock: 340 MHz",
          "Supported content types: Game", "Include latency data: Video: 80 ms, Audio: no",
          "Include interlaced data: Video: -, Audio: 100 ms"}},
    };
    for (const HDMICase &c : cases) {
        SCOPED_TRACE(c.name);
        // The element is read from the case's hex; each row below depends on which optional bytes
        // the hex contains.
        HDMISupportClass element(31);
        std::vector<unsigned char> bytes = HexBytes(c.hex);
        ASSERT_TRUE(element.Read(bytes.data(), static_cast<int>(bytes.size())));
        // The formats list comes from outside the element: 4:2:2 is always on and 4:4:4 follows
        // the case, and the color-format row adds the element's deep-color bits to them.
        ColorFormatListClass formats;
        formats.SetYCbCr422(true);
        formats.SetYCbCr444(c.ycbcr444);
        EXPECT_EQ(c.expected, Texts(ElementRows::HDMISupport(element, formats)));
    }
}

// The topology's radio buttons by the values they stand for, its pairs as the window separates
// them, its product ID and serial number as "ID:" and "ID serial #:" show them.
TEST(ElementRows, TiledDisplayTopologyThroughItsGetters) {
    // Every setter must accept its value, otherwise the text check below would test a partly set
    // topology.
    TiledDisplayTopologyClass topology;
    ASSERT_TRUE(topology.SetPhysicalEnclosures(0));
    ASSERT_TRUE(topology.SetSingleTileBehavior(3));
    ASSERT_TRUE(topology.SetMultipleTileBehavior(1));
    ASSERT_TRUE(topology.SetHTiles(2));
    ASSERT_TRUE(topology.SetVTiles(1));
    ASSERT_TRUE(topology.SetHLocation(2));
    ASSERT_TRUE(topology.SetVLocation(1));
    ASSERT_TRUE(topology.SetHSize(3008));
    ASSERT_TRUE(topology.SetVSize(3384));
    ASSERT_TRUE(topology.SetPixelMultiplier(10));
    ASSERT_TRUE(topology.SetTopBezelSize(1));
    ASSERT_TRUE(topology.SetBottomBezelSize(2));
    ASSERT_TRUE(topology.SetRightBezelSize(3));
    ASSERT_TRUE(topology.SetLeftBezelSize(4));
    ASSERT_TRUE(topology.SetProductID("APPAE23"));
    ASSERT_TRUE(topology.SetSerialID(537465866));
    // Values map to captions as the expectation shows: enclosures 0 reads "Multiple", single-tile
    // behavior 3 "Cloned to other tiles" and multiple-tile behavior 1 "Displayed at location".
    std::vector<std::string> expected = {
        "Physical display enclosures: Multiple",
        "Single-tile behavior: Cloned to other tiles",
        "Multiple-tile behavior: Displayed at location",
        "Number of tiles: 2 x 1",
        "Tile location: 2, 1",
        "Tile size: 3008 x 3384",
        "Bezel size: Multiplier: 10, Top: 1, Bottom: 2, Right: 3, Left: 4",
        "Topology ID: ID: APPAE23, ID serial #: 537465866"};
    EXPECT_EQ(expected, Texts(ElementRows::TiledDisplayTopology(topology)));
}

} // namespace
