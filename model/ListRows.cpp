/*
 * Builds the display rows of each list once, from the lists' own getters, so every view shows the
 * same text. Each function walks its list by index until Get or the count stops it, and turns each
 * element's text into a row. If nothing was shown it adds a placeholder row, and it appends rows
 * for slots that other parts take. Rows made with Other are marked as not elements, so a view can
 * tell them from list items.
 */
#include "model/ListRows.h"

#include "model/AudioFormatClass.h"
#include "model/AudioFormatListClass.h"
#include "model/CEADataListClass.h"
#include "model/DIDDataListClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DetailedResolutionClass.h"
#include "model/DisplayClass.h"
#include "model/ExtensionBlockClass.h"
#include "model/ExtensionBlockListClass.h"
#include "model/HDMIResolutionClass.h"
#include "model/HDMIResolutionListClass.h"
#include "model/PropertiesClass.h"
#include "model/StandardResolutionClass.h"
#include "model/StandardResolutionListClass.h"
#include "model/TVResolutionClass.h"
#include "model/TVResolutionListClass.h"
#include "model/TimingGeometry.h"
#include "model/Unset.h"

#include <cstdio>

namespace ListRows {

const char DetailedCaption[] = " Detailed resolutions ";
const char StandardCaption[] = " Standard resolutions ";
const char ExtensionCaption[] = " Extension blocks ";
const char DataCaption[] = " Data blocks ";

const char NoDetailedResolutions[] = "No detailed resolutions";
const char NoStandardResolutions[] = "No standard resolutions";
const char NoExtensionBlocks[] = "No extension blocks";
const char NoDataBlocks[] = "No data blocks";
const char NoTVResolutions[] = "No TV resolutions";
const char NoAudioFormats[] = "No audio formats";
const char NoHDMIResolutions[] = "No HDMI resolutions";

namespace {

// The size of every fixed text buffer handed to the getters; longer texts are cut to fit.
const int TextSize = 256;
// The base block's descriptor slots: the property rows fill the list up to this many rows.
const int DescriptorSlots = 4;

Row Other(const std::string &text) {
    // IsElement is false, unlike Row's default, marking a placeholder or a borrowed slot.
    return Row{{text}, false};
}

// A number and its unit after it, the unit in the plural unless the number is one.
std::string Count(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    return text;
}
std::string Unit(const char *unit, int number) {
    return std::string(" ") + unit + (number == 1 ? "" : "s");
}

std::string Value(int value) {
    // An Unset value shows as "-" rather than its number.
    return value == Unset ? "-" : Count(value);
}

std::string Included(bool include) {
    return include ? " (included)" : " (not included)";
}

template <class List> Rows DataBlockRows(List &list) {
    Rows rows;
    char kind[TextSize], summary[TextSize];
    for (int i = 0; i < list.GetCount(); i++) {
        // Both buffers are cleared each time, so a getter that writes nothing leaves an empty
        // column instead of the previous row's text.
        kind[0] = summary[0] = 0;
        list.GetKindText(i, kind, sizeof kind);
        list.GetSummaryText(i, summary, sizeof summary);
        int size = list.GetItemSize(i);
        // Four columns in DataBlockColumn order: kind, byte count, "byte" or "bytes", summary.
        rows.push_back(Row{{kind, Count(size), Unit("byte", size), summary}});
    }
    if (rows.empty()) rows.push_back(Other(NoDataBlocks));
    return rows;
}

// The rows of a list of elements with a one-line text, or its placeholder. An element without a
// text keeps an empty row when `everySlot` (so that rows and slots keep the same numbers), else
// has none.
template <class Element, class List>
Rows TextRows(List &list, const char *placeholder, bool everySlot) {
    Rows rows;
    char text[TextSize];
    Element element;
    for (int i = 0; i < list.GetCount(); i++) {
        // An element counts as shown only if both Get and GetText succeed.
        bool shown = list.Get(i, element) && element.GetText(text, sizeof text);
        if (shown || everySlot) rows.push_back(Row{{shown ? text : ""}});
    }
    if (rows.empty()) rows.push_back(Other(placeholder));
    return rows;
}

} // namespace

std::string SlotsCaption(ListClass &list, const char *title) {
    char text[TextSize];
    // Falls back to the bare title if the text cannot be made.
    return list.GetSlotsLeftText(title, text, sizeof text) ? text : title;
}

std::string BytesCaption(ListClass &list, const char *title) {
    char text[TextSize];
    return list.GetBytesLeftText(title, text, sizeof text) ? text : title;
}

Rows Properties(const PropertiesClass &properties) {
    char text[TextSize];
    properties.GetProductID(text, sizeof text);
    Rows rows = {Row{{std::string("ID: ") + text}}};
    long long serialID = properties.GetSerialID();
    std::snprintf(text, sizeof text, "ID serial #: %lld", serialID);
    // The serial ID is formatted either way, and the text is used only when the value is set.
    rows.push_back(Row{{serialID == Unset64 ? "ID serial #: -" : text}});
    properties.GetName(text, sizeof text);
    rows.push_back(Row{{"Name: " + std::string(text) + Included(properties.GetIncludeName())}});
    properties.GetSerialNumber(text, sizeof text);
    rows.push_back(Row{
        {"Serial number: " + std::string(text) + Included(properties.GetIncludeSerialNumber())}});
    rows.push_back(Row{{"Range limits: V rate " + Value(properties.GetMinVRate()) + "-" +
                        Value(properties.GetMaxVRate()) + " Hz, H rate " +
                        Value(properties.GetMinHRate()) + "-" + Value(properties.GetMaxHRate()) +
                        " kHz, max pixel clock " + Value(properties.GetMaxPClock()) + " MHz" +
                        Included(properties.GetIncludeRangeLimits())}});
    return rows;
}

// A resolution without a text (one not valid) has no row but still counts as a resolution: the
// placeholder is only for a list without any.
Rows Detailed(DisplayClass &display, const char *dash) {
    Rows rows;
    DetailedResolutionListClass &list = display.GetDetailedResolutions();
    char text[TextSize];
    DetailedResolutionClass resolution(TimingGeometry::Descriptor);
    int resolutions = 0;
    // Counts every resolution Get returns, including those without a text, so an invalid
    // resolution still rules out the placeholder.
    for (; list.Get(resolutions, resolution); resolutions++)
        if (resolution.GetText(text, sizeof text, dash)) rows.push_back(Row{{text}});
    PropertiesClass &properties = display.GetProperties();
    // The placeholder appears only if no resolution exists and the properties' descriptors leave a
    // slot free. For example, with capacity 4 and 4 slots needed there is none.
    if (resolutions == 0 && properties.GetSlotsNeeded() < list.GetCapacity())
        rows.push_back(Other(NoDetailedResolutions));
    // The rows of slots taken by standard resolutions come after the resolutions.
    for (int j = 0; display.GetReservedRowText(j, text, sizeof text); j++)
        rows.push_back(Other(text));
    // Property rows are added in range-limits, name, serial-number order until four rows exist.
    // For example, two resolutions and one reserved row leave room for only the first property
    // that GetText yields.
    for (int j = 0; j < DescriptorSlots && static_cast<int>(rows.size()) < DescriptorSlots; j++)
        if (properties.GetText(j, text, sizeof text)) rows.push_back(Other(text));
    return rows;
}

Rows Standard(StandardResolutionListClass &list) {
    return TextRows<StandardResolutionClass>(list, NoStandardResolutions, false);
}

Rows ExtensionBlocks(ExtensionBlockListClass &list) {
    return TextRows<ExtensionBlockClass>(list, NoExtensionBlocks, false);
}

Rows BlockDetailed(ExtensionBlockClass &block, const char *dash) {
    Rows rows;
    DetailedResolutionListClass &list = block.GetDetailedList();
    char text[TextSize];
    DetailedResolutionClass resolution(TimingGeometry::Descriptor);
    // Iterates until Get fails rather than using GetCount.
    for (int i = 0; list.Get(i, resolution); i++)
        if (resolution.GetText(text, sizeof text, dash)) rows.push_back(Row{{text}});
    // An empty list shows the placeholder only when it has room for a resolution.
    if (list.GetCount() == 0 && list.GetCapacity() > 0)
        rows.push_back(Other(NoDetailedResolutions));
    for (int j = 0; block.GetBorrowedSlotText(j, text, sizeof text); j++)
        rows.push_back(Other(text));
    return rows;
}

Rows DataBlocks(CEADataListClass &list) {
    return DataBlockRows(list);
}

Rows DataBlocks(DIDDataListClass &list) {
    return DataBlockRows(list);
}

Rows TVResolutions(TVResolutionListClass &list) {
    return TextRows<TVResolutionClass>(list, NoTVResolutions, true);
}

Rows HDMIResolutions(HDMIResolutionListClass &list) {
    return TextRows<HDMIResolutionClass>(list, NoHDMIResolutions, true);
}

Rows AudioFormats(AudioFormatListClass &list) {
    Rows rows;
    char name[TextSize], details[TextSize];
    AudioFormatClass format;
    for (int i = 0; list.Get(i, format); i++) {
        // A missing format name or details text leaves that column empty rather than failing the
        // row.
        if (!AudioFormatClass::GetFormatName(format.GetFormat(), name, sizeof name)) name[0] = 0;
        if (!format.GetDetailsText(details, sizeof details)) details[0] = 0;
        int channels = format.GetChannels();
        // Four columns in AudioColumn order: name, channel count, "channel" or "channels",
        // details.
        rows.push_back(Row{{name, Count(channels), Unit("channel", channels), details}});
    }
    if (rows.empty()) rows.push_back(Other(NoAudioFormats));
    return rows;
}

Rows DIDDetailed(DIDDetailedResolutionListClass &list, const char *dash) {
    Rows rows;
    char text[TextSize];
    // The timing object is built with the list's own timing type so that Get decodes its slots
    // correctly.
    DetailedResolutionClass timing(list.GetTimingType());
    for (int i = 0; list.Get(i, timing); i++)
        if (timing.GetText(text, sizeof text, dash)) rows.push_back(Row{{text}});
    // Unlike BlockDetailed, the placeholder appears whenever the list is empty, regardless of
    // capacity.
    if (list.GetCount() == 0) rows.push_back(Other(NoDetailedResolutions));
    return rows;
}

} // namespace ListRows
