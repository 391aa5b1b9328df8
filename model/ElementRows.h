#pragma once

#include <string>
#include <vector>

class ColorFormatListClass;
class ColorimetryClass;
class FreeSyncRangeClass;
class HDMI2SupportClass;
class HDMISupportClass;
class HDRStaticMetadataClass;
class SpeakerSetupClass;
class TiledDisplayTopologyClass;
class VideoCapabilityClass;

// The values of the data block elements that a window edits, as the command line prints them
// under the element's row: one value per group or field of the window, named by its caption
// (model/ElementCaptions.h) and shown as the window shows it: the captions of the boxes that are
// checked, the chosen radio button, a number with its unit ("-" for one not set).
namespace ElementRows {

struct Value {
    // The caption of the group or field, without its blanks and colon.
    std::string Name;
    // The value's texts; none when no box of a group is checked.
    std::vector<std::string> Texts;
    // "Name: text, text", or "Name: none".
    std::string GetText() const;
};
using Values = std::vector<Value>;

Values SpeakerSetup(SpeakerSetupClass &element);
Values Colorimetry(ColorimetryClass &element);
Values HDRStaticMetadata(HDRStaticMetadataClass &element);
Values FreeSyncRange(FreeSyncRangeClass &element);
// The HDMI window also shows the block's YCbCr formats among its colour formats.
Values HDMISupport(HDMISupportClass &element, const ColorFormatListClass &formats);
Values HDMI2Support(HDMI2SupportClass &element);
Values VideoCapability(VideoCapabilityClass &element);
Values TiledDisplayTopology(const TiledDisplayTopologyClass &element);

} // namespace ElementRows
