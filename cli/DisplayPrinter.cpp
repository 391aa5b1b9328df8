#include "cli/DisplayPrinter.h"

#include "cli/Console.h"
#include "model/AudioFormatClass.h"
#include "model/AudioFormatListClass.h"
#include "model/BaseBlockLayout.h"
#include "model/CEADataListClass.h"
#include "model/DIDDataListClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DataBlockKinds.h"
#include "model/DetailedResolutionClass.h"
#include "model/DisplayClass.h"
#include "model/ExtensionBlockClass.h"
#include "model/HDMIResolutionClass.h"
#include "model/HDMISupportClass.h"
#include "model/StandardResolutionClass.h"
#include "model/TVResolutionClass.h"
#include "model/TVResolutionListClass.h"

#include <cstdarg>
#include <cstdio>

namespace {

const int TextSize = 256;
// The minus sign between polarities: a console shows the plain one whatever the code page.
const char Dash[] = "-";
const int Indent = 2;

// A block sized as the extension block window makes it for editing: as large as a header allows.
const int HDMIPayload = CEAHeader::MaxLength;

// Property rows fill the detailed list while it has no more than this many rows.
const int DetailedRowsShown = 4;

std::string Trimmed(const char *text) {
    std::string trimmed = text;
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    return trimmed;
}

} // namespace

void DisplayPrinter::Heading(int depth, const std::string &caption) {
    Row(depth, Trimmed(caption.c_str()));
}

void DisplayPrinter::Row(int depth, const std::string &text) {
    std::string line = std::string(depth * Indent, ' ') + text;
    line.erase(line.find_last_not_of(' ') + 1);
    Out.PrintLine(line);
}

void DisplayPrinter::Columns(int depth, const char *format, ...) {
    char text[TextSize];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Row(depth, text);
}

void DisplayPrinter::DataBlockRow(int depth, const char *kind, int size, const char *summary) {
    Columns(depth, "%-22s%3d byte%-3s%s", kind, size, size == 1 ? "" : "s", summary);
}

void DisplayPrinter::Print(DisplayClass &display) {
    char caption[TextSize];
    display.GetText(caption, sizeof caption, true);
    Row(0, caption);
    PrintEstablished(display);
    PrintDetailed(display);
    PrintStandard(display);
    PrintExtensionBlocks(display);
}

void DisplayPrinter::PrintEstablished(DisplayClass &display) {
    EstablishedResolutionListClass &established = display.GetEstablishedResolutions();
    Heading(0, "Established resolutions");
    char text[TextSize];
    for (int bit = 0; bit < EstablishedResolutionListClass::TimingCount; bit++)
        if (established.IsSupportedBit(bit) && established.GetBit(bit) &&
            EstablishedResolutionListClass::GetBitText(bit, text, sizeof text))
            Row(1, text);
}

// The four descriptor slots as the EDID will hold them: resolutions, the slots standard timings
// take, then the property descriptors.
void DisplayPrinter::PrintDetailed(DisplayClass &display) {
    DetailedResolutionListClass &list = display.GetDetailedResolutions();
    char text[TextSize];
    list.GetSlotsLeftText(" Detailed resolutions ", text, sizeof text);
    Heading(0, text);
    int rows = 0;
    DetailedResolutionClass resolution(0);
    for (int i = 0; list.Get(i, resolution); i++)
        if (resolution.GetText(text, sizeof text, Dash)) {
            Row(1, text);
            rows++;
        }
    PropertiesClass &properties = display.GetProperties();
    if (rows == 0 && properties.GetSlotsNeeded() < list.GetCapacity()) {
        Row(1, "No detailed resolutions");
        rows++;
    }
    for (int j = 0; display.GetReservedRowText(j, text, sizeof text); j++, rows++)
        Row(1, text);
    for (int j = 0; j < DetailedRowsShown && rows < DetailedRowsShown; j++)
        if (properties.GetText(j, text, sizeof text)) {
            Row(1, text);
            rows++;
        }
}

void DisplayPrinter::PrintStandard(DisplayClass &display) {
    StandardResolutionListClass &list = display.GetStandardResolutions();
    char text[TextSize];
    list.GetSlotsLeftText(" Standard resolutions ", text, sizeof text);
    Heading(0, text);
    StandardResolutionClass resolution;
    int rows = 0;
    for (int i = 0; list.Get(i, resolution); i++, rows++)
        if (resolution.GetText(text, sizeof text)) Row(1, text);
    if (rows == 0) Row(1, "No standard resolutions");
}

void DisplayPrinter::PrintExtensionBlocks(DisplayClass &display) {
    ExtensionBlockListClass &list = display.GetExtensionBlocks();
    char text[TextSize];
    list.GetSlotsLeftText(" Extension blocks ", text, sizeof text);
    Heading(0, text);
    ExtensionBlockClass block;
    int rows = 0;
    for (int i = 0; list.Get(i, block); i++, rows++) {
        block.GetText(text, sizeof text);
        Row(1, text);
        PrintExtensionBlock(block);
    }
    if (rows == 0) Row(1, "No extension blocks");
}

// What the extension block window shows for the block's type.
void DisplayPrinter::PrintExtensionBlock(ExtensionBlockClass &block) {
    int type = block.GetType();
    char text[TextSize];
    if (type == ExtensionBlockClass::CEA861 || type == ExtensionBlockClass::VTBEXT) {
        DetailedResolutionListClass &detailed = block.GetDetailedList();
        detailed.GetSlotsLeftText(" Detailed resolutions ", text, sizeof text);
        Heading(2, text);
        DetailedResolutionClass resolution(0);
        int rows = 0;
        for (int i = 0; detailed.Get(i, resolution); i++, rows++)
            if (resolution.GetText(text, sizeof text, Dash)) Row(3, text);
        if (rows == 0 && detailed.GetCapacity() > 0) Row(3, "No detailed resolutions");
        for (int j = 0; block.GetBorrowedSlotText(j, text, sizeof text); j++)
            Row(3, text);
    }
    if (type == ExtensionBlockClass::CEA861) {
        CEADataListClass &data = block.GetCEADataList();
        data.GetBytesLeftText(" Data blocks ", text, sizeof text);
        Heading(2, text);
        PrintCEADataBlocks(data);
    } else if (type == ExtensionBlockClass::VTBEXT) {
        StandardResolutionListClass &standard = block.GetStandardList();
        standard.GetSlotsLeftText(" Standard resolutions ", text, sizeof text);
        Heading(2, text);
        StandardResolutionClass resolution;
        int rows = 0;
        for (int i = 0; standard.Get(i, resolution); i++, rows++)
            if (resolution.GetText(text, sizeof text)) Row(3, text);
        if (rows == 0) Row(3, "No standard resolutions");
    } else if (type == ExtensionBlockClass::DisplayID) {
        DIDDataListClass &data = block.GetDIDDataList();
        data.GetBytesLeftText(" Data blocks ", text, sizeof text);
        Heading(2, text);
        PrintDIDDataBlocks(data);
    }
}

void DisplayPrinter::PrintCEADataBlocks(CEADataListClass &list) {
    if (list.GetCount() == 0) Row(3, "No data blocks");
    char kind[TextSize], summary[TextSize];
    for (int i = 0; i < list.GetCount(); i++) {
        list.GetKindText(i, kind, sizeof kind);
        list.GetSummaryText(i, summary, sizeof summary);
        DataBlockRow(3, kind, list.GetItemSize(i), summary);
        switch (list.GetKind(i)) {
        case CEAKind::TVResolutions:
        case CEAKind::YCbCr420Resolutions: PrintTVResolutions(list, i); break;
        case CEAKind::AudioFormats: PrintAudioFormats(list, i); break;
        case CEAKind::HDMISupport: PrintHDMIResolutions(list, i); break;
        }
    }
}

void DisplayPrinter::PrintDIDDataBlocks(DIDDataListClass &list) {
    if (list.GetCount() == 0) Row(3, "No data blocks");
    char kind[TextSize], summary[TextSize];
    for (int i = 0; i < list.GetCount(); i++) {
        list.GetKindText(i, kind, sizeof kind);
        list.GetSummaryText(i, summary, sizeof summary);
        DataBlockRow(3, kind, list.GetItemSize(i), summary);
        if (list.GetKind(i) == DIDKind::DetailedResolutions) PrintDIDDetailedResolutions(list, i);
    }
}

void DisplayPrinter::PrintTVResolutions(CEADataListClass &list, int index) {
    TVResolutionListClass resolutions;
    if (!list.Get(index, resolutions)) return;
    TVResolutionClass resolution;
    char text[TextSize];
    int rows = 0;
    for (int i = 0; resolutions.Get(i, resolution); i++, rows++)
        if (resolution.GetText(text, sizeof text)) Row(4, text);
    if (rows == 0) Row(4, "No TV resolutions");
}

void DisplayPrinter::PrintAudioFormats(CEADataListClass &list, int index) {
    AudioFormatListClass formats;
    if (!list.Get(index, formats)) return;
    AudioFormatClass format;
    char name[TextSize], details[TextSize];
    int rows = 0;
    for (int i = 0; formats.Get(i, format); i++, rows++) {
        AudioFormatClass::GetFormatName(format.GetFormat(), name, sizeof name);
        if (!format.GetDetailsText(details, sizeof details)) details[0] = 0;
        int channels = format.GetChannels();
        Columns(4, "%-16s%2d channel%-3s%s", name, channels, channels == 1 ? "" : "s", details);
    }
    if (rows == 0) Row(4, "No audio formats");
}

void DisplayPrinter::PrintHDMIResolutions(CEADataListClass &list, int index) {
    HDMISupportClass support(HDMIPayload);
    if (!list.Get(index, support)) return;
    HDMIResolutionListClass &codes = support.GetVICList();
    HDMIResolutionClass resolution;
    char text[TextSize];
    int rows = 0;
    for (int i = 0; codes.Get(i, resolution); i++, rows++)
        if (resolution.GetText(text, sizeof text)) Row(4, text);
    if (rows == 0) Row(4, "No HDMI resolutions");
}

void DisplayPrinter::PrintDIDDetailedResolutions(DIDDataListClass &list, int index) {
    DIDDetailedResolutionListClass timings;
    if (!list.Get(index, timings)) return;
    DetailedResolutionClass resolution(1);
    char text[TextSize];
    int rows = 0;
    for (int i = 0; timings.Get(i, resolution); i++, rows++)
        if (resolution.GetText(text, sizeof text, Dash)) Row(4, text);
    if (rows == 0) Row(4, "No detailed resolutions");
}
