/*
 * Explains how saving changes the base block of a loaded EDID. File holds the block as loaded and
 * Saved the block the model writes back. The checks add messages to the report, each with the byte
 * spans it concerns. Run calls them in a fixed order that matters for the descriptor slots: the
 * detailed timing, property and standard timing descriptor checks mark in Followed each slot they
 * account for, and CheckOtherDescriptors, called last, looks only at the rest. Standard timing
 * codes are paired through position lists built the same way for both images.
 */
#include "store/BaseBlockCheckClass.h"

#include "model/BaseBlockLayout.h"
#include "model/EstablishedResolutionListClass.h"
#include "model/PropertiesClass.h"
#include "model/StandardResolutionClass.h"
#include "store/DetailedTimingCheckClass.h"

#include <cstring>

namespace {

using namespace BaseBlock;

// Bit 7 of the first manufacturer ID byte; CheckIdentification reports it only where File and
// Saved differ in it.
const int ReservedManufacturerBit = 0x80;
const int CodeSize = StandardTimingSize;
const int SlotCount = DescriptorCount;
const int SlotSize = DescriptorSize;
const int TagByte = DescriptorTagByte;
// A standard timing descriptor: its codes from byte 5, a line feed in byte 17.
const int FirstDescriptorCode = 5;
const int StandardTimingDescriptorEnd = 17;

const int DummyTag = DummyDescriptorTag;
const int StandardTimingTag = 0xFA;
const int RangeLimitsTag = 0xFD;
const int NameTag = 0xFC;
const int SerialNumberTag = 0xFF;

// Ends every message about a descriptor that a save puts in another slot.
const char DescriptorOrder[] = "descriptors are written in the order detailed timings, standard "
                               "timings, range limits, name, serial number";

// The check boxes of the properties window that keep what a recorded EDID's load leaves out.
const char KeepRangeLimits[] = "Properties: Include range limits";
const char KeepSerialNumber[] = "Properties: Include serial number";

// The display descriptors the model has no item for, by tag; tags 0x00 to 0x0F belong to the
// manufacturer.
struct TagName {
    int Tag;
    const char *Name;
};
// Matched by exact tag in TagText; any other tag above 0x0F gets the generic text.
const TagName OtherTags[] = {
    {0xF7, "established timings III"},
    {0xF8, "CVT timing codes"},
    {0xF9, "colour management data"},
    {0xFB, "colour point"},
    {0xFE, "text string"},
};

// Tag 0x05 gives "manufacturer data descriptor (tag 05)", 0xFB gives "colour point descriptor (tag
// FB)", and 0xE0 gives "descriptor with tag E0".
std::string TagText(int tag) {
    if (tag <= 0x0F)
        return CheckReportClass::Format("manufacturer data descriptor (tag %02X)", tag);
    for (const TagName &name : OtherTags)
        if (name.Tag == tag)
            return CheckReportClass::Format("%s descriptor (tag %02X)", name.Name, tag);
    return CheckReportClass::Format("descriptor with tag %02X", tag);
}

// The model's own three descriptors, with how a recorded EDID's copy fares.
struct PropertyDescriptor {
    int Tag;
    const char *Name;
};
// CheckPropertyDescriptors takes each tag in turn and looks for its first slot in both images.
const PropertyDescriptor PropertyDescriptors[] = {
    {RangeLimitsTag, "range limits"},
    {NameTag, "name"},
    {SerialNumberTag, "serial number"},
};

// The text of a name or serial number descriptor as the properties read it: up to 13 characters,
// ending early at a zero byte or a line feed.
bool HasText(const unsigned char *descriptor) {
    // Only the first text byte is tested: a zero or a line feed there means the properties read an
    // empty text.
    return descriptor[5] != 0 && descriptor[5] != 0x0A;
}

// Valid means the code reads as a standard resolution and that resolution writes back; the written
// bytes are not compared with the code.
bool IsValidCode(const unsigned char *code) {
    StandardResolutionClass resolution;
    unsigned char written[CodeSize];
    return resolution.Read(code, CodeSize) && resolution.Write(written, CodeSize);
}

// The pair 01 01 marks an unused code, which is passed over without a message.
bool IsUnusedCode(const unsigned char *code) {
    return code[0] == 0x01 && code[1] == 0x01;
}

std::string SlotBytes(int slot) {
    int at = Descriptors + slot * SlotSize;
    return CheckReportClass::Format("bytes %d-%d", at, at + SlotSize - 1);
}

} // namespace

// File and Saved are taken once, so every check compares the same two images.
BaseBlockCheckClass::BaseBlockCheckClass(CheckReportClass &report)
    : Report(report), File(report.File()), Saved(report.Saved()) {}

void BaseBlockCheckClass::Run() {
    CheckIdentification();
    CheckEstablishedTimings();
    CheckStandardTimings();
    CheckTimingDescriptors();
    CheckPropertyDescriptors();
    CheckStandardTimingDescriptors();
    CheckOtherDescriptors();
}

int BaseBlockCheckClass::SlotAt(int slot) {
    return Descriptors + slot * SlotSize;
}

// A display descriptor starts with three zero bytes; anything else gives -1, and the checks then
// treat the slot as a possible detailed timing.
int BaseBlockCheckClass::TagOf(const unsigned char *image, int slot) {
    const unsigned char *d = image + SlotAt(slot);
    return d[0] == 0 && d[1] == 0 && d[2] == 0 ? d[TagByte] : -1;
}

bool BaseBlockCheckClass::IsDescriptor(const unsigned char *image, int slot, int tag) {
    return TagOf(image, slot) == tag;
}

// The standard list reads a descriptor only when its byte 4 is 0 as well.
bool BaseBlockCheckClass::IsStandardTimingDescriptor(const unsigned char *image, int slot) {
    return IsDescriptor(image, slot, StandardTimingTag) && image[SlotAt(slot) + 4] == 0;
}

// Both lists hold the fixed field first and then each standard timing descriptor in slot order, so
// the kth valid code of File can be paired with the kth position of Saved.
std::vector<int> BaseBlockCheckClass::CodePositions(const unsigned char *image) {
    std::vector<int> positions;
    for (int i = 0; i < StandardTimingCount; i++)
        positions.push_back(StandardTimings + i * CodeSize);
    for (int slot = 0; slot < SlotCount; slot++)
        if (IsStandardTimingDescriptor(image, slot))
            for (int i = 0; i < StandardTimingsPerDescriptor; i++)
                positions.push_back(SlotAt(slot) + FirstDescriptorCode + i * CodeSize);
    return positions;
}

void BaseBlockCheckClass::CheckIdentification() {
    // The XOR keeps only the bits where the saved byte differs from the file's.
    if ((File[ManufacturerID] ^ Saved[ManufacturerID]) & ReservedManufacturerBit)
        Report.Add("manufacturer ID: reserved bit 7 written as 0",
                   CheckReportClass::Span(ManufacturerID, 1));
    Report.Add(CheckReportClass::Format("version %d.%d written as 1.3: only versions 1.3 and 1.4 "
                                        "are written",
                                        File[Version], File[Revision]),
               CheckReportClass::Span(Version, 2));
    if (File[VideoInput] & DigitalInputBit)
        Report.Add("video input: the interface and colour depth bits of version 1.4 cleared for "
                   "version 1.3",
                   CheckReportClass::Span(VideoInput, 1));
    // For continuous frequency, the saved byte shows whether the bit was set or cleared, and so
    // picks the message.
    int features = File[FeatureSupport] ^ Saved[FeatureSupport];
    if (features & PreferredTimingModeBit)
        Report.Add("feature support: preferred timing mode bit set",
                   CheckReportClass::Span(FeatureSupport, 1));
    if (features & ContinuousFrequencyBit)
        Report.Add(Saved[FeatureSupport] & ContinuousFrequencyBit
                       ? "feature support: continuous frequency bit set for range limits with "
                         "rate offsets"
                       : "feature support: continuous frequency bit cleared: it is written only "
                         "beside range limits with rate offsets",
                   CheckReportClass::Span(FeatureSupport, 1));
}

void BaseBlockCheckClass::CheckEstablishedTimings() {
    EstablishedResolutionListClass established;
    std::string dropped;
    for (int n = 0; n < EstablishedResolutionListClass::TimingCount; n++) {
        // Timings count from the top bit of the first byte: n = 9 is 0x80 >> 1 = 0x40 in byte
        // EstablishedTimings + 1.
        bool set = File[EstablishedTimings + n / 8] & (0x80 >> (n % 8));
        if (!set || established.IsSupportedBit(n)) continue;
        char text[32];
        EstablishedResolutionListClass::GetBitText(n, text, sizeof text);
        dropped += (dropped.empty() ? "" : ", ") + std::string(text);
    }
    Report.Add("established timings the model has no item for dropped: " + dropped,
               CheckReportClass::Span(EstablishedTimings, 3));
}

// The valid codes keep their order and close up, into bytes 38-53 first and then into standard
// timing descriptors; every other code is dropped.
void BaseBlockCheckClass::CheckStandardTimings() {
    std::vector<int> from = CodePositions(File), to = CodePositions(Saved);
    ByteSet moved, invalid, lost;
    std::string invalidCodes;
    size_t kept = 0;
    // Valid codes take Saved's positions in order. A code counts as moved when its target differs
    // from its own place or the saved bytes there differ, and both spans are then marked. For
    // example, with the first fixed code 01 01 and the second valid, the second code's target is
    // to[0], not its own place, so it counts as moved.
    for (int at : from) {
        const unsigned char *code = File + at;
        if (!IsValidCode(code)) {
            if (IsUnusedCode(code)) continue;
            invalid |= CheckReportClass::Span(at, CodeSize);
            invalidCodes += CheckReportClass::Format(
                "%s%02X %02X", invalidCodes.empty() ? "" : ", ", code[0], code[1]);
            continue;
        }
        // There are more valid codes than Saved has positions, so the ones left over had nowhere
        // to go.
        if (kept >= to.size()) {
            lost |= CheckReportClass::Span(at, CodeSize);
            continue;
        }
        int target = to[kept++];
        if (target != at || std::memcmp(Saved + target, code, CodeSize) != 0)
            moved |=
                CheckReportClass::Span(at, CodeSize) | CheckReportClass::Span(target, CodeSize);
    }
    Report.Add("standard timing codes that are no valid standard timing dropped: " + invalidCodes,
               invalid);
    Report.Add("standard timings moved up: they are written in order without gaps, into bytes "
               "38-53 first and then into standard timing descriptors",
               moved);
    Report.Add("standard timings dropped: no descriptor slot left for them", lost);
}

void BaseBlockCheckClass::CheckTimingDescriptors() {
    // Kept timings are expected in Saved's slots from 0 upward, in the file's order; savedSlot
    // counts them.
    int savedSlot = 0;
    for (int slot = 0; slot < SlotCount; slot++) {
        DetailedTimingCheckClass timing(File + SlotAt(slot));
        // A slot with a descriptor tag, or one that is no timing, is left to the later checks.
        if (TagOf(File, slot) >= 0 || !timing.IsTiming()) continue;
        // Marked before the kept test, so CheckOtherDescriptors does not report a dropped timing
        // again.
        Followed[slot] = true;
        if (!timing.IsKept()) {
            Report.Add("detailed timing " + timing.GetName() + " dropped: the model cannot hold " +
                           timing.GetDropReason(),
                       CheckReportClass::Span(SlotAt(slot), SlotSize));
            continue;
        }
        int target = savedSlot++;
        if (target >= SlotCount) break;
        // Only the fields a save rewrites may differ from the file's timing.
        if (std::memcmp(File + SlotAt(slot), Saved + SlotAt(target), 12) != 0) continue;
        if (target != slot)
            Report.Add("detailed timing " + timing.GetName() + " moved from " + SlotBytes(slot) +
                           " to " + SlotBytes(target) + ": " + DescriptorOrder,
                       CheckReportClass::Span(SlotAt(slot), SlotSize) |
                           CheckReportClass::Span(SlotAt(target), SlotSize));
        timing.ReportFields(Report, "", SlotAt(target));
    }
}

void BaseBlockCheckClass::CheckPropertyDescriptors() {
    PropertiesClass properties;
    // Read from the file's bytes, so the reasons below reflect what loading this file keeps.
    properties.Read(File, false);
    for (const PropertyDescriptor &property : PropertyDescriptors) {
        int from = -1, to = -1;
        for (int slot = 0; slot < SlotCount; slot++) {
            // to becomes Saved's first slot with the tag and from becomes File's first; each
            // further File copy is reported as dropped.
            if (to < 0 && IsDescriptor(Saved, slot, property.Tag)) to = slot;
            if (!IsDescriptor(File, slot, property.Tag)) continue;
            Followed[slot] = true;
            if (from < 0) {
                from = slot;
                continue;
            }
            // The properties read the first descriptor of each kind only.
            Report.Add(CheckReportClass::Format("another %s descriptor dropped: only the first is "
                                                "read",
                                                property.Name),
                       CheckReportClass::Span(SlotAt(slot), SlotSize));
        }
        if (from < 0) continue;
        ByteSet fromBytes = CheckReportClass::Span(SlotAt(from), SlotSize);
        std::string name = property.Name;
        // With no saved copy, range limits check unset rates before the include setting, while
        // name and serial number check for an empty text first. keep is set only when the include
        // setting is what left the descriptor out.
        if (to < 0) {
            std::string why, keep;
            if (property.Tag == RangeLimitsTag) {
                why = properties.IsRangeLimitsUnset()
                          ? " dropped: its rates are no valid range limits for this version"
                      : properties.GetIncludeRangeLimits()
                          ? " dropped: no descriptor slot left for it"
                          : " not written: a recorded EDID's range limits are not included";
                if (!properties.IsRangeLimitsUnset() && !properties.GetIncludeRangeLimits())
                    keep = KeepRangeLimits;
            } else if (!HasText(File + SlotAt(from))) {
                why = " dropped: its text is empty";
            } else if (property.Tag == SerialNumberTag) {
                why = " not written: a recorded EDID's serial number is not included";
                keep = KeepSerialNumber;
            } else {
                why = " dropped: no descriptor slot left for it";
            }
            Report.Add(name + " descriptor" + why, fromBytes, keep);
            continue;
        }
        ByteSet toBytes = CheckReportClass::Span(SlotAt(to), SlotSize);
        if (to != from)
            Report.Add(name + " descriptor moved from " + SlotBytes(from) + " to " + SlotBytes(to) +
                           ": " + DescriptorOrder,
                       fromBytes | toBytes);
        // What the save writes differently inside the descriptor, wherever it now stands.
        const unsigned char *was = File + SlotAt(from), *now = Saved + SlotAt(to);
        ByteSet fields;
        // Differences are marked at Saved's slot offset, so they point at where the saved copy now
        // stands.
        for (int i = 4; i < SlotSize; i++)
            if (was[i] != now[i]) fields[SlotAt(to) + i] = true;
        if (property.Tag == RangeLimitsTag)
            Report.Add("range limits descriptor: written from the decoded rates, without its "
                       "timing formula data (bytes 10-17)",
                       fields);
        else
            Report.Add(name + " descriptor: the text written up to its end, then a line feed and "
                              "blanks",
                       fields);
    }
}

void BaseBlockCheckClass::CheckStandardTimingDescriptors() {
    for (int slot = 0; slot < SlotCount; slot++) {
        // was and now pick the message: when both hold, only byte 17 is flagged; when only now
        // holds, the whole slot is new; when only was holds, the slot lost its standard timings.
        bool was = IsStandardTimingDescriptor(File, slot);
        bool now = IsStandardTimingDescriptor(Saved, slot);
        ByteSet bytes = CheckReportClass::Span(SlotAt(slot), SlotSize);
        // Marked even when not kept, so CheckOtherDescriptors does not report it again.
        if (was) Followed[slot] = true;
        if (was && now)
            Report.Add("standard timing descriptor: byte 17 written as 0A",
                       CheckReportClass::Span(SlotAt(slot) + StandardTimingDescriptorEnd, 1));
        else if (now)
            Report.Add("standard timing descriptor written for the standard timings beyond the "
                       "eighth",
                       bytes);
        else if (was)
            Report.Add("standard timing descriptor not kept in this slot: standard timings are "
                       "written into bytes 38-53 first, then into the slots after the detailed "
                       "timings",
                       bytes);
    }
}

void BaseBlockCheckClass::CheckOtherDescriptors() {
    for (int slot = 0; slot < SlotCount; slot++) {
        if (Followed[slot]) continue;
        int tag = TagOf(File, slot);
        ByteSet bytes = CheckReportClass::Span(SlotAt(slot), SlotSize);
        bool dummyNow = IsDescriptor(Saved, slot, DummyTag);
        // Real timings were marked by CheckTimingDescriptors, so here only a slot that is neither
        // a descriptor nor a timing is reported.
        if (tag < 0) {
            if (!DetailedTimingCheckClass(File + SlotAt(slot)).IsTiming())
                Report.Add("slot with pixel clock 0 that is no display descriptor (bytes 0-2 not "
                           "all 0) dropped",
                           bytes);
        } else if (tag == DummyTag) {
            if (dummyNow) Report.Add("dummy descriptor: its contents written as zeros", bytes);
        } else if (tag == StandardTimingTag) {
            // Only a standard timing tag whose byte 4 is not 0 gets here, since
            // CheckStandardTimingDescriptors marked the rest.
            Report.Add("standard timing descriptor whose byte 4 is not 0 dropped: it is not read "
                       "as standard timings",
                       bytes);
        } else {
            // Property tags were all marked earlier, so only tags without a model item reach here,
            // and the message depends only on whether Saved holds a dummy in this slot.
            Report.Add(TagText(tag) + (dummyNow ? " written as a dummy descriptor" : " dropped") +
                           ": the model has no item for it",
                       bytes);
        }
    }
}
