#include "model/AdaptiveSyncClass.h"
#include "model/AudioFormatListClass.h"
#include "model/CEADataListClass.h"
#include "model/ColorimetryClass.h"
#include "model/DIDDataListClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DataBlockKinds.h"
#include "model/DisplayClass.h"
#include "model/DynamicRangeLimitsClass.h"
#include "model/ElementRows.h"
#include "model/ExtensionBlockClass.h"
#include "model/FreeSyncRangeClass.h"
#include "model/HDMI2SupportClass.h"
#include "model/HDMISupportClass.h"
#include "model/HDRStaticMetadataClass.h"
#include "model/ListRows.h"
#include "model/SpeakerSetupClass.h"
#include "model/TVResolutionListClass.h"
#include "model/TiledDisplayTopologyClass.h"
#include "model/VideoCapabilityClass.h"
#include "store/FileDisplayClass.h"
#include "support/CommandLineRun.h"
#include "testbed/Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string Text(const std::vector<unsigned char> &bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The decoded view of a file: every row the windows show, in their order. The expected texts
// were checked against the independent decoder's reading of the same EDIDs (corpus/*.txt).
TEST(ShowCommand, FilesShowEveryRowOfTheWindows) {
    for (const char *name : {"ACR02FF_731407815439", "ACR06B0_F0AAF23D777E", "DLM0000_AA82527A3122",
                             "APPAE22_7A77CDD2C80F", "AUO2892_B7B1165899DD"}) {
        SCOPED_TRACE(name);
        std::string expected = Text(ReadFixture(std::string("cli/show-") + name + ".txt"));
        ASSERT_FALSE(expected.empty());
        CommandLineRun run = RunCommandLine(
            {"show", std::string(ZENTREL_FIXTURES) + "/corpus/" + name + ".bin"}, nullptr);
        EXPECT_EQ(0, run.ExitCode);
        EXPECT_EQ("", run.Err);
        EXPECT_EQ(expected, run.Out);
    }
}

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The rows the windows are filled with, as the row producers make them for a display: the base
// block's lists, then each extension block's lists and the lists and values inside its data
// blocks.
class ProducedRows {
  public:
    explicit ProducedRows(DisplayClass &display) {
        Add(ListRows::Detailed(display, "-"));
        Add(ListRows::Standard(display.GetStandardResolutions()));
        ExtensionBlockListClass &blocks = display.GetExtensionBlocks();
        ListRows::Rows rows = ListRows::ExtensionBlocks(blocks);
        ExtensionBlockClass block;
        for (int i = 0; i < static_cast<int>(rows.size()); i++) {
            Add({rows[i]});
            if (rows[i].IsElement && blocks.Get(i, block)) AddBlock(block);
        }
    }
    std::vector<ListRows::Row> Rows;

  private:
    void Add(const ListRows::Rows &rows) { Rows.insert(Rows.end(), rows.begin(), rows.end()); }
    // An element's values, each as a row of its one text.
    void Add(const ElementRows::Values &values) {
        for (const ElementRows::Value &value : values)
            Rows.push_back(ListRows::Row{{value.GetText()}});
    }
    template <class Element>
    void AddValues(CEADataListClass &list, int index, Element element,
                   ElementRows::Values (*values)(Element &)) {
        if (list.Get(index, element)) Add(values(element));
    }
    void AddBlock(ExtensionBlockClass &block) {
        int type = block.GetType();
        if (type == ExtensionBlockClass::CEA861 || type == ExtensionBlockClass::VTBEXT)
            Add(ListRows::BlockDetailed(block, "-"));
        if (type == ExtensionBlockClass::VTBEXT) Add(ListRows::Standard(block.GetStandardList()));
        if (type == ExtensionBlockClass::CEA861) {
            CEADataListClass &list = block.GetCEADataList();
            ListRows::Rows rows = ListRows::DataBlocks(list);
            for (int i = 0; i < static_cast<int>(rows.size()); i++) {
                Add({rows[i]});
                if (!rows[i].IsElement) continue;
                int kind = list.GetKind(i);
                TVResolutionListClass resolutions(31);
                AudioFormatListClass formats(10);
                HDMISupportClass support(31);
                if (kind == CEAKind::SpeakerSetup)
                    AddValues(list, i, SpeakerSetupClass(), &ElementRows::SpeakerSetup);
                if (kind == CEAKind::Colorimetry)
                    AddValues(list, i, ColorimetryClass(), &ElementRows::Colorimetry);
                if (kind == CEAKind::HDRStaticMetadata)
                    AddValues(list, i, HDRStaticMetadataClass(31), &ElementRows::HDRStaticMetadata);
                if (kind == CEAKind::FreeSyncRange)
                    AddValues(list, i, FreeSyncRangeClass(), &ElementRows::FreeSyncRange);
                if (kind == CEAKind::HDMI2Support)
                    AddValues(list, i, HDMI2SupportClass(), &ElementRows::HDMI2Support);
                if (kind == CEAKind::VideoCapability)
                    AddValues(list, i, VideoCapabilityClass(), &ElementRows::VideoCapability);
                DIDDetailedResolutionListClass typeVII(DIDDetailedResolutionListClass::CTACapacity,
                                                       DIDDetailedResolutionListClass::CTATypeVII);
                if (kind == CEAKind::TypeVIITiming && list.Get(i, typeVII))
                    Add(ListRows::DIDDetailed(typeVII, "-"));
                if ((kind == CEAKind::TVResolutions || kind == CEAKind::YCbCr420Resolutions) &&
                    list.Get(i, resolutions))
                    Add(ListRows::TVResolutions(resolutions));
                if (kind == CEAKind::AudioFormats && list.Get(i, formats))
                    Add(ListRows::AudioFormats(formats));
                if (kind == CEAKind::HDMISupport && list.Get(i, support)) {
                    Add(ElementRows::HDMISupport(support, block.GetColorFormats()));
                    Add(ListRows::HDMIResolutions(support.GetVICList()));
                }
            }
        }
        bool version2 = type == ExtensionBlockClass::DisplayID2;
        if (type == ExtensionBlockClass::DisplayID || version2) {
            DIDDataListClass &list = block.GetDIDDataList();
            ListRows::Rows rows = ListRows::DataBlocks(list);
            for (int i = 0; i < static_cast<int>(rows.size()); i++) {
                Add({rows[i]});
                if (!rows[i].IsElement) continue;
                // Type I timings and tiled topologies of 1.x sections, type VII and the 2.x
                // encoding in 2.x; the range limits and adaptive sync of 2.x in words.
                DIDDetailedResolutionListClass timings(
                    5, version2 ? DIDDetailedResolutionListClass::TypeVII
                                : DIDDetailedResolutionListClass::TypeI);
                TiledDisplayTopologyClass topology(version2 ? TiledDisplayTopologyClass::Version2
                                                            : TiledDisplayTopologyClass::Version1);
                int kind = list.GetKind(i);
                int timingKind =
                    version2 ? DID2Kind::DetailedResolutions : DIDKind::DetailedResolutions;
                int tiledKind = version2 ? DID2Kind::TiledTopology : DIDKind::TiledTopology;
                DynamicRangeLimitsClass limits;
                AdaptiveSyncClass sync;
                if (version2 && kind == DID2Kind::RangeLimits && list.Get(i, limits))
                    Rows.push_back(ListRows::Row{{limits.GetText()}});
                if (version2 && kind == DID2Kind::AdaptiveSync && list.Get(i, sync))
                    for (int d = 0; d < sync.GetCount(); d++)
                        Rows.push_back(ListRows::Row{{sync.GetDescriptorText(d)}});
                if (kind == timingKind && list.Get(i, timings))
                    Add(ListRows::DIDDetailed(timings, "-"));
                if (kind == tiledKind && list.Get(i, topology))
                    Add(ElementRows::TiledDisplayTopology(topology));
            }
        }
    }
};

// Whether a printed line shows a produced row: its one column, or its columns in order.
bool Shows(const std::string &line, const ListRows::Row &row) {
    std::string shown = Trimmed(line);
    if (row.Columns.size() == 1) return shown == Trimmed(row.GetText());
    size_t at = 0;
    for (const std::string &column : row.Columns) {
        std::string text = Trimmed(column);
        if (text.empty()) continue;
        at = shown.find(text, at);
        if (at == std::string::npos) return false;
        at += text.size();
    }
    return true;
}

// Every row that the producers make for the windows' lists, and every value they make for the
// data block windows, is printed by show, in the windows' order, over the whole corpus: the
// command line arranges the producers' rows and makes none of its own.
TEST(ShowCommand, PrintsTheRowsTheWindowsAreFilledWith) {
    std::vector<std::string> names = ListFixtures("corpus", ".bin");
    ASSERT_FALSE(names.empty());
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        std::string path = std::string(ZENTREL_FIXTURES) + "/corpus/" + name;
        FileDisplayClass file;
        if (file.Load(path.c_str()) != ImportResult::Imported) continue;
        CommandLineRun run = RunCommandLine({"show", path}, nullptr);
        ASSERT_EQ(0, run.ExitCode) << run.Err;
        std::vector<std::string> lines = run.OutLines();
        size_t line = 0;
        for (const ListRows::Row &row : ProducedRows(file.GetDisplay()).Rows) {
            while (line < lines.size() && !Shows(lines[line], row))
                line++;
            ASSERT_LT(line, lines.size()) << "not printed in order: " << row.GetText();
            line++;
        }
    }
}

// The texts of a JSON view in their order: the caption's, then each line's "text".
std::vector<std::string> JsonTexts(const std::string &json) {
    std::vector<std::string> texts;
    size_t at = 0;
    while (true) {
        size_t caption = json.find("\"caption\": \"", at), text = json.find("\"text\": \"", at);
        size_t start = std::min(caption, text);
        if (start == std::string::npos) break;
        start = json.find(": \"", start) + 3;
        std::string value;
        for (at = start; json[at] != '"'; at++) {
            if (json[at] == '\\') at++;
            value += json[at];
        }
        texts.push_back(value);
    }
    return texts;
}

// --json gives the same lines as the text, in the same order, each row inside the line above it
// (the groups inside the display, the rows inside their group, the lists of an extension block
// inside its row); a data block row also gives its four columns.
TEST(ShowCommand, JsonHasTheLinesOfTheText) {
    for (const char *name :
         {"ACR02FF_731407815439", "APPAE22_7A77CDD2C80F", "AUO2892_B7B1165899DD"}) {
        SCOPED_TRACE(name);
        std::string path = std::string(ZENTREL_FIXTURES) + "/corpus/" + name + ".bin";
        CommandLineRun text = RunCommandLine({"show", path}, nullptr);
        CommandLineRun json = RunCommandLine({"show", path, "--json"}, nullptr);
        ASSERT_EQ(0, json.ExitCode) << json.Err;
        std::vector<std::string> lines;
        for (const std::string &line : text.OutLines())
            lines.push_back(Trimmed(line));
        EXPECT_EQ(lines, JsonTexts(json.Out));
        // Nesting: every "rows" opens one level deeper, and the levels all close.
        std::vector<std::string> out = json.OutLines();
        EXPECT_EQ("{\"caption\": \"" + lines[0] + "\", \"groups\": [", out.front());
        EXPECT_EQ("]}", out.back());
        EXPECT_EQ("  {\"text\": \"Properties\", \"rows\": [", out[1]);
        EXPECT_EQ(0u, out[2].find("    {\"text\": \"ID: "));
        EXPECT_NE(std::string::npos, json.Out.find("\", \"columns\": [\""));
    }
}

// The caption of a file's display names the file when the EDID names no display.
TEST(ShowCommand, AFileWithoutANameIsCaptionedByItsFileName) {
    std::string path = std::string(ZENTREL_FIXTURES) + "/corpus/ABC0000_B4FE54090406.bin";
    CommandLineRun run = RunCommandLine({"show", path}, nullptr);
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    EXPECT_EQ("ABC0000 - ABC0000_B4FE54090406.bin", run.OutLines()[0]);
}

} // namespace
