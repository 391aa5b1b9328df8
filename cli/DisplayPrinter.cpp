/*
 * Prints a display's whole model as text or JSON, in the order its editor windows show it. Print
 * first collects Lines, each holding a depth, a trimmed text and optional columns, through Row and
 * its helpers. PrintText then indents each line by its depth, while PrintJson nests every line
 * under the nearest shallower line before it. The per-kind printers pick the element class for
 * each data block, fill it from the list with Get, and turn it into rows through ListRows or
 * ElementRows.
 */
#include "cli/DisplayPrinter.h"

#include "cli/Console.h"
#include "cli/JsonText.h"
#include "model/AdaptiveSyncClass.h"
#include "model/AudioFormatClass.h"
#include "model/AudioFormatListClass.h"
#include "model/BaseBlockLayout.h"
#include "model/CEADataListClass.h"
#include "model/ColorimetryClass.h"
#include "model/DIDDataListClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DataBlockKinds.h"
#include "model/DetailedResolutionClass.h"
#include "model/DisplayClass.h"
#include "model/DynamicRangeLimitsClass.h"
#include "model/ElementRows.h"
#include "model/ExtensionBlockClass.h"
#include "model/FreeSyncRangeClass.h"
#include "model/HDMI2SupportClass.h"
#include "model/HDMIResolutionClass.h"
#include "model/HDMISupportClass.h"
#include "model/HDRStaticMetadataClass.h"
#include "model/ListRows.h"
#include "model/SpeakerSetupClass.h"
#include "model/StandardResolutionClass.h"
#include "model/TVResolutionClass.h"
#include "model/TVResolutionListClass.h"
#include "model/TiledDisplayTopologyClass.h"
#include "model/VideoCapabilityClass.h"

#include <cstdio>

namespace {

// Size of every snprintf and GetText buffer here, so a row is cut at 255 characters.
const int TextSize = 256;
// The minus sign between polarities: a console shows the plain one whatever the code page.
const char Dash[] = "-";
// Spaces per depth level in the text output: a depth-3 row starts with six spaces.
const int Indent = 2;

// A block sized as the extension block window makes it for editing: as large as a header allows.
const int FullPayload = CEAHeader::MaxLength;

std::string Trimmed(const char *text) {
    std::string trimmed = text;
    // An all-space text gives npos here, so this erase empties it; the npos + 1 below then wraps
    // to 0 and erases nothing more.
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    return trimmed;
}

} // namespace

void DisplayPrinter::Heading(int depth, const std::string &caption) {
    Row(depth, Trimmed(caption.c_str()));
}

void DisplayPrinter::Row(int depth, const std::string &text, std::vector<std::string> columns) {
    std::string line = text;
    // Only trailing spaces are removed, so text aligned with leading spaces keeps its shape.
    line.erase(line.find_last_not_of(' ') + 1);
    Lines.push_back({depth, line, std::move(columns)});
}

void DisplayPrinter::ColumnRow(int depth, const ListRows::Row &row, const char *format) {
    // The format takes exactly four strings, so a row that is not an element or does not have
    // exactly four columns is printed as plain text with no columns.
    if (!row.IsElement || row.Columns.size() != 4) return Row(depth, row.GetText());
    char text[TextSize];
    std::snprintf(text, sizeof text, format, row.Columns[0].c_str(), row.Columns[1].c_str(),
                  row.Columns[2].c_str(), row.Columns[3].c_str());
    Row(depth, text, row.Columns);
}

void DisplayPrinter::PrintText() {
    for (const Line &line : Lines)
        Out.PrintLine(line.Text.empty() ? "" : std::string(line.Depth * Indent, ' ') + line.Text);
}

// The display's caption, then its groups with the lines under each as their rows.
void DisplayPrinter::PrintJson() {
    // Print always adds the caption as the first line, so front() exists and the groups start at
    // index 1.
    std::string out = "{\"caption\": " + JsonText::Quote(Lines.front().Text) + ", \"groups\": ";
    size_t at = 1;
    // A parent depth of -1 is below every depth used, so this call takes all the remaining lines
    // into the top-level array.
    JsonLines(at, -1, "", out);
    out += "}";
    size_t start = 0;
    // The JSON is built as one string; each newline-separated piece goes out through PrintLine,
    // and the text after the last newline ends the output.
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        Out.PrintLine(out.substr(start, end - start));
    Out.PrintLine(out.substr(start));
}

void DisplayPrinter::JsonLines(size_t &at, int parentDepth, const std::string &indent,
                               std::string &out) {
    out += "[";
    bool first = true;
    // Takes lines while they are deeper than the parent; the first line at the parent's depth or
    // shallower ends this array and is left for the caller. Example: depths 0, 1, 1, 0 give two
    // groups, the first with two rows.
    while (at < Lines.size() && Lines[at].Depth > parentDepth) {
        const Line &line = Lines[at++];
        out += first ? "\n" : ",\n";
        first = false;
        out += indent + "  {\"text\": " + JsonText::Quote(line.Text);
        if (!line.Columns.empty()) {
            out += ", \"columns\": [";
            for (size_t i = 0; i < line.Columns.size(); i++)
                out += (i ? ", " : "") + JsonText::Quote(line.Columns[i]);
            out += "]";
        }
        // A deeper next line starts this line's rows, and the recursive call moves at past all of
        // them.
        if (at < Lines.size() && Lines[at].Depth > line.Depth) {
            out += ", \"rows\": ";
            JsonLines(at, line.Depth, indent + "  ", out);
        }
        out += "}";
    }
    // An empty array is written as []; a filled one closes on its own line at this level's indent.
    out += first ? "]" : "\n" + indent + "]";
}

void DisplayPrinter::Rows(int depth, const ListRows::Rows &rows) {
    for (const ListRows::Row &row : rows)
        Row(depth, row.GetText());
}

void DisplayPrinter::Print(DisplayClass &display, bool json) {
    // Clearing first lets one printer print several displays in turn.
    Lines.clear();
    char caption[TextSize];
    display.GetText(caption, sizeof caption, true);
    Row(0, caption);
    PrintProperties(display);
    PrintEstablished(display);
    Heading(0, ListRows::SlotsCaption(display.GetDetailedResolutions(), ListRows::DetailedCaption));
    Rows(1, ListRows::Detailed(display, Dash));
    StandardResolutionListClass &standard = display.GetStandardResolutions();
    Heading(0, ListRows::SlotsCaption(standard, ListRows::StandardCaption));
    Rows(1, ListRows::Standard(standard));
    PrintExtensionBlocks(display);
    if (json)
        PrintJson();
    else
        PrintText();
}

// What the display's Edit... window shows.
void DisplayPrinter::PrintProperties(DisplayClass &display) {
    Heading(0, "Properties");
    PropertiesClass properties;
    display.CopyPropertiesTo(properties);
    Rows(1, ListRows::Properties(properties));
}

void DisplayPrinter::PrintEstablished(DisplayClass &display) {
    EstablishedResolutionListClass &established = display.GetEstablishedResolutions();
    Heading(0, "Established resolutions");
    char text[TextSize];
    // A row appears only for a timing the list supports, whose bit is set and that has a text;
    // clear bits print nothing.
    for (int bit = 0; bit < EstablishedResolutionListClass::TimingCount; bit++)
        if (established.IsSupportedBit(bit) && established.GetBit(bit) &&
            EstablishedResolutionListClass::GetBitText(bit, text, sizeof text))
            Row(1, text);
}

void DisplayPrinter::PrintExtensionBlocks(DisplayClass &display) {
    ExtensionBlockListClass &list = display.GetExtensionBlocks();
    Heading(0, ListRows::SlotsCaption(list, ListRows::ExtensionCaption));
    ListRows::Rows rows = ListRows::ExtensionBlocks(list);
    ExtensionBlockClass block;
    // rows[i] and block i share an index; a row that is not an element gets no block contents
    // below it.
    for (int i = 0; i < static_cast<int>(rows.size()); i++) {
        Row(1, rows[i].GetText());
        if (rows[i].IsElement && list.Get(i, block)) PrintExtensionBlock(block);
    }
}

// What the extension block window shows for the block's type.
void DisplayPrinter::PrintExtensionBlock(ExtensionBlockClass &block) {
    int type = block.GetType();
    // CEA-861 and VTB-EXT blocks both start with detailed timings. A type that is none of the four
    // handled here prints only its row.
    if (type == ExtensionBlockClass::CEA861 || type == ExtensionBlockClass::VTBEXT) {
        Heading(2, ListRows::SlotsCaption(block.GetDetailedList(), ListRows::DetailedCaption));
        Rows(3, ListRows::BlockDetailed(block, Dash));
    }
    if (type == ExtensionBlockClass::CEA861) {
        Heading(2, ListRows::BytesCaption(block.GetCEADataList(), ListRows::DataCaption));
        PrintCEADataBlocks(block);
    } else if (type == ExtensionBlockClass::VTBEXT) {
        StandardResolutionListClass &standard = block.GetStandardList();
        Heading(2, ListRows::SlotsCaption(standard, ListRows::StandardCaption));
        Rows(3, ListRows::Standard(standard));
    } else if (type == ExtensionBlockClass::DisplayID || type == ExtensionBlockClass::DisplayID2) {
        DIDDataListClass &data = block.GetDIDDataList();
        Heading(2, ListRows::BytesCaption(data, ListRows::DataCaption));
        PrintDIDDataBlocks(data);
    }
}

template <class Element>
void DisplayPrinter::PrintValues(CEADataListClass &list, int index, Element element,
                                 ElementRows::Values (*values)(Element &)) {
    // The element arrives by value as a blank of the right class; Get fills it, and when Get fails
    // nothing is printed under the block's row.
    if (list.Get(index, element)) Values(4, values(element));
}

void DisplayPrinter::Values(int depth, const ElementRows::Values &values) {
    for (const ElementRows::Value &value : values) {
        // In JSON, the value's name is the first column, followed by its texts.
        std::vector<std::string> columns = {value.Name};
        columns.insert(columns.end(), value.Texts.begin(), value.Texts.end());
        Row(depth, value.GetText(), columns);
    }
}

void DisplayPrinter::DataBlockRow(int depth, const ListRows::Row &row) {
    // Columns: the name padded to 22, a three-wide right-aligned field, 8 wide, then the rest.
    ColumnRow(depth, row, "%-22s%3s%-8s%s");
}

void DisplayPrinter::PrintCEADataBlocks(ExtensionBlockClass &block) {
    ListRows::Rows rows = ListRows::DataBlocks(block.GetCEADataList());
    for (int i = 0; i < static_cast<int>(rows.size()); i++) {
        DataBlockRow(3, rows[i]);
        if (rows[i].IsElement) PrintCEAElement(block, i);
    }
}

// What the data block's window shows: its list, or its values.
void DisplayPrinter::PrintCEAElement(ExtensionBlockClass &block, int index) {
    CEADataListClass &list = block.GetCEADataList();
    // Kinds without a case here print only their data block row.
    switch (list.GetKind(index)) {
    case CEAKind::TVResolutions:
    case CEAKind::YCbCr420Resolutions: {
        TVResolutionListClass resolutions;
        if (list.Get(index, resolutions)) Rows(4, ListRows::TVResolutions(resolutions));
        break;
    }
    case CEAKind::AudioFormats: {
        AudioFormatListClass formats;
        if (list.Get(index, formats)) PrintAudioFormats(ListRows::AudioFormats(formats));
        break;
    }
    case CEAKind::SpeakerSetup:
        return PrintValues(list, index, SpeakerSetupClass(), &ElementRows::SpeakerSetup);
    case CEAKind::HDMISupport: {
        HDMISupportClass support(FullPayload);
        if (!list.Get(index, support)) break;
        // The values are built from the element and the block's color formats together, and the
        // VIC list follows at the same depth.
        Values(4, ElementRows::HDMISupport(support, block.GetColorFormats()));
        Rows(4, ListRows::HDMIResolutions(support.GetVICList()));
        break;
    }
    case CEAKind::HDMI2Support:
        return PrintValues(list, index, HDMI2SupportClass(), &ElementRows::HDMI2Support);
    case CEAKind::FreeSyncRange:
        return PrintValues(list, index, FreeSyncRangeClass(), &ElementRows::FreeSyncRange);
    case CEAKind::Colorimetry:
        return PrintValues(list, index, ColorimetryClass(), &ElementRows::Colorimetry);
    case CEAKind::VideoCapability:
        return PrintValues(list, index, VideoCapabilityClass(), &ElementRows::VideoCapability);
    case CEAKind::HDRStaticMetadata:
        return PrintValues(list, index, HDRStaticMetadataClass(FullPayload),
                           &ElementRows::HDRStaticMetadata);
    case CEAKind::TypeVIITiming: {
        // A Type VII timing data block is read into a DisplayID detailed timing list with the CTA
        // capacity and form.
        DIDDetailedResolutionListClass timing(DIDDetailedResolutionListClass::CTACapacity,
                                              DIDDetailedResolutionListClass::CTATypeVII);
        if (list.Get(index, timing)) Rows(4, ListRows::DIDDetailed(timing, Dash));
        break;
    }
    }
}

void DisplayPrinter::PrintDIDDataBlocks(DIDDataListClass &list) {
    ListRows::Rows rows = ListRows::DataBlocks(list);
    for (int i = 0; i < static_cast<int>(rows.size()); i++) {
        DataBlockRow(3, rows[i]);
        if (!rows[i].IsElement) continue;
        // A fresh list is made for each block, in the timing form the whole list reports; it is
        // filled only for blocks that hold timings.
        DIDDetailedResolutionListClass timings(
            DIDDetailedResolutionListClass::BlockCapacity,
            static_cast<DIDDetailedResolutionListClass::Form>(list.GetTimingForm()));
        if (list.HoldsTimings(i) && list.Get(i, timings))
            Rows(4, ListRows::DIDDetailed(timings, Dash));
        // 2.x lists print their values through PrintDID2Values and skip the check below, which
        // tests the 1.x kind.
        if (list.IsVersion2()) {
            PrintDID2Values(list, i);
            continue;
        }
        TiledDisplayTopologyClass topology;
        if (list.GetKind(i) == DIDKind::TiledTopology && list.Get(i, topology))
            Values(4, ElementRows::TiledDisplayTopology(topology));
    }
}

// The values of the 2.x data blocks the windows edit besides timings; the range limits and
// adaptive sync ranges in words.
void DisplayPrinter::PrintDID2Values(DIDDataListClass &list, int index) {
    switch (list.GetKind(index)) {
    case DID2Kind::TiledTopology: {
        // The 2.x topology block is read with the Version2 form, unlike the default-constructed
        // one used for 1.x.
        TiledDisplayTopologyClass topology(TiledDisplayTopologyClass::Version2);
        if (list.Get(index, topology)) Values(4, ElementRows::TiledDisplayTopology(topology));
        break;
    }
    case DID2Kind::RangeLimits: {
        DynamicRangeLimitsClass limits;
        if (list.Get(index, limits)) Row(4, limits.GetText());
        break;
    }
    case DID2Kind::AdaptiveSync: {
        AdaptiveSyncClass sync;
        if (list.Get(index, sync))
            for (int d = 0; d < sync.GetCount(); d++)
                Row(4, sync.GetDescriptorText(d));
        break;
    }
    }
}

void DisplayPrinter::PrintAudioFormats(const ListRows::Rows &rows) {
    // Audio rows use narrower columns than data blocks: 16, a two-wide right-aligned field, 11,
    // then the rest.
    for (const ListRows::Row &row : rows)
        ColumnRow(4, row, "%-16s%2s%-11s%s");
}
