#pragma once

#include <string>
#include <vector>

class AudioFormatListClass;
class CEADataListClass;
class DIDDataListClass;
class DIDDetailedResolutionListClass;
class DisplayClass;
class ExtensionBlockClass;
class ExtensionBlockListClass;
class HDMIResolutionListClass;
class ListClass;
class PropertiesClass;
class StandardResolutionListClass;
class TVResolutionListClass;

// The rows of every list that the windows show and the command line prints, made here once: the
// windows and the command line only arrange them. A list's rows are its elements' texts in order,
// its placeholder when it has no element, and the rows of the slots that other parts take.
namespace ListRows {

// One row: its columns (one, or the four of a data block or audio format row), and whether it
// stands for an element of the list rather than a placeholder or a slot taken by another part.
struct Row {
    std::vector<std::string> Columns;
    bool IsElement = true;
    const std::string &GetText() const { return Columns.front(); }
};
using Rows = std::vector<Row>;

// The columns of a data block row and of an audio format row.
enum DataBlockColumn { Kind, Size, Bytes, Summary };
enum AudioColumn { Format, Channels, ChannelUnit, Details };

// The lists' group captions, with the blank either side that a group box shows.
extern const char DetailedCaption[];
extern const char StandardCaption[];
extern const char ExtensionCaption[];
extern const char DataCaption[];

extern const char NoDetailedResolutions[];
extern const char NoStandardResolutions[];
extern const char NoExtensionBlocks[];
extern const char NoDataBlocks[];
extern const char NoTVResolutions[];
extern const char NoAudioFormats[];
extern const char NoHDMIResolutions[];

// A group's caption: its title with the slots, or the bytes, its list has left.
std::string SlotsCaption(ListClass &list, const char *title);
std::string BytesCaption(ListClass &list, const char *title);

// What the properties window shows, a row per value with its label: the product ID and serial
// ID, then the name, the serial number and the range limits, each with whether it is included
// in the EDID ("-" for a value not set).
Rows Properties(const PropertiesClass &properties);

// The base block's four descriptor slots as the EDID will hold them: the resolutions, the slots
// that standard resolutions take, then the properties' descriptors that fit. `dash` is the
// minus sign of a negative polarity.
Rows Detailed(DisplayClass &display, const char *dash);
Rows Standard(StandardResolutionListClass &list);
Rows ExtensionBlocks(ExtensionBlockListClass &list);
// An extension block's descriptor slots: its resolutions, then the slots that its data blocks or
// standard resolutions borrow.
Rows BlockDetailed(ExtensionBlockClass &block, const char *dash);
Rows DataBlocks(CEADataListClass &list);
Rows DataBlocks(DIDDataListClass &list);
// The lists inside data blocks: a row per slot, so that rows and slots keep the same numbers.
Rows TVResolutions(TVResolutionListClass &list);
Rows AudioFormats(AudioFormatListClass &list);
Rows HDMIResolutions(HDMIResolutionListClass &list);
Rows DIDDetailed(DIDDetailedResolutionListClass &list, const char *dash);

} // namespace ListRows
