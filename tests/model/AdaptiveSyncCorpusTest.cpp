// Every adaptive sync and dynamic range limits data block in the DisplayID 2.x sections of the
// corpus decodes to the values the independent decoder prints beside it, and writes back to its
// own bytes.

#include "model/AdaptiveSyncClass.h"
#include "model/DynamicRangeLimitsClass.h"
#include "support/DecoderText.h"
#include "testbed/Fixtures.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

const int SectionStart = 5; // data blocks of a DisplayID extension block start at byte 5
const int SectionMax = 121; // and end before the section checksum and the block checksum
const int FirstVersion2 = 0x20;

// The data blocks of one tag in the DisplayID 2.x sections of an EDID, in order.
std::vector<Bytes> Version2Blocks(const Bytes &edid, int tag) {
    std::vector<Bytes> found;
    for (size_t b = 128; b + 128 <= edid.size(); b += 128) {
        const unsigned char *block = edid.data() + b;
        if (block[0] != 0x70 || block[1] < FirstVersion2) continue;
        int end = SectionStart + std::min<int>(block[2], SectionMax);
        for (int p = SectionStart; p + 3 <= end;) {
            int length = block[p + 2];
            if (block[p] == 0 && length == 0) break;
            if (p + 3 + length > end) break;
            if (block[p] == tag) found.emplace_back(block + p, block + p + 3 + length);
            p += 3 + length;
        }
    }
    return found;
}

// The lines under each of the decoder's sections with this title, trimmed, in order.
std::vector<std::vector<std::string>> DecoderSections(const std::string &text,
                                                      const std::string &title) {
    std::vector<std::vector<std::string>> sections;
    std::istringstream in(text);
    std::string line;
    int indent = -1;
    while (std::getline(in, line)) {
        if (line == "Warnings:" || line == "Failures:") break;
        if (Trim(line) == title) {
            sections.emplace_back();
            indent = Indent(line);
        } else if (indent >= 0 && Indent(line) > indent && !Trim(line).empty()) {
            sections.back().push_back(Trim(line));
        } else {
            indent = -1;
        }
    }
    return sections;
}

std::string Join(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &l : lines)
        text += l + "\n";
    return text;
}

// The decoder's lines for one descriptor, made from the element's values in its words.
std::vector<std::string> DecoderLines(const AdaptiveSyncClass &e, int i) {
    std::vector<std::string> lines;
    char text[96];
    lines.push_back("Descriptor #" + std::to_string(i + 1) + ":");
    lines.push_back(e.GetNativeRange(i) ? "Native Panel Range" : "Non-Native Panel Range");
    lines.push_back(e.GetVTotal(i) == AdaptiveSyncClass::FixedAverage
                        ? "Fixed Average V-Total"
                        : "Fixed Average V-Total and Adaptive V-Total");
    // The decoder beside the corpus (Debian 12's edid-decode) prints this line when bit 4 is set;
    // the structure, and later versions of that decoder, call bit 4 "seamless transition not
    // supported", which is how the model reads it.
    if (!e.GetSeamlessTransition(i)) lines.push_back("Supports Seamless Transition");
    if (e.GetIncreaseWithoutJitter(i))
        lines.push_back("'Max Single Frame Duration Increase' field value without jitter impact");
    if (e.GetDecreaseWithoutJitter(i))
        lines.push_back("'Max Single Frame Duration Decrease' field value without jitter impact");
    std::snprintf(text, sizeof text, "Max Duration Increase: %.2f ms",
                  e.GetDurationIncrease(i) / 100.0);
    lines.push_back(text);
    std::snprintf(text, sizeof text, "Max Duration Decrease: %.2f ms",
                  e.GetDurationDecrease(i) / 100.0);
    lines.push_back(text);
    lines.push_back("Min Refresh Rate: " + std::to_string(e.GetMinRefreshRate(i)) + " Hz");
    lines.push_back("Max Refresh Rate: " + std::to_string(e.GetMaxRefreshRate(i)) + " Hz");
    return lines;
}

std::vector<std::string> DecoderLines(const DynamicRangeLimitsClass &e) {
    return {"Minimum Pixel Clock: " + std::to_string(e.GetMinPixelClock()) + " kHz",
            "Maximum Pixel Clock: " + std::to_string(e.GetMaxPixelClock()) + " kHz",
            "Minimum Vertical Refresh Rate: " + std::to_string(e.GetMinVRate()) + " Hz",
            "Maximum Vertical Refresh Rate: " + std::to_string(e.GetMaxVRate()) + " Hz",
            std::string("Seamless Dynamic Video Timing Support: ") +
                (e.GetSeamless() ? "Yes" : "No")};
}

template <class Element> Bytes Written(Element &element, int size) {
    Bytes bytes(size);
    EXPECT_TRUE(element.Write(bytes.data(), size));
    return bytes;
}

TEST(AdaptiveSyncCorpus, BlocksAgreeWithTheDecoderAndKeepTheirBytes) {
    int adaptive = 0, limits = 0;
    for (const std::string &name : ListFixtures("corpus", ".bin")) {
        Bytes edid = CorpusEDID(name);
        std::string stem = name.substr(0, name.size() - 4);
        std::string text = ReadDecoderText("corpus/" + stem + ".txt");

        std::vector<Bytes> blocks = Version2Blocks(edid, AdaptiveSyncClass::Tag);
        auto sections = DecoderSections(text, "Adaptive Sync Data Block:");
        ASSERT_EQ(blocks.size(), sections.size()) << stem;
        for (size_t n = 0; n < blocks.size(); n++, adaptive++) {
            SCOPED_TRACE(stem + " adaptive sync block " + std::to_string(n));
            AdaptiveSyncClass element;
            ASSERT_TRUE(element.Read(blocks[n].data(), (int)blocks[n].size()));
            EXPECT_EQ(element.GetSize(), (int)blocks[n].size());
            std::vector<std::string> expected;
            for (int i = 0; i < element.GetCount(); i++)
                for (const std::string &l : DecoderLines(element, i))
                    expected.push_back(l);
            EXPECT_EQ(Join(expected), Join(sections[n]));
            EXPECT_TRUE(element.IsValid());
            EXPECT_EQ(Written(element, (int)blocks[n].size()), blocks[n]);
        }

        blocks = Version2Blocks(edid, DynamicRangeLimitsClass::Tag);
        sections = DecoderSections(text, "Dynamic Video Timing Range Limits Data Block:");
        ASSERT_EQ(blocks.size(), sections.size()) << stem;
        for (size_t n = 0; n < blocks.size(); n++, limits++) {
            SCOPED_TRACE(stem + " range limits block " + std::to_string(n));
            DynamicRangeLimitsClass element;
            ASSERT_TRUE(element.Read(blocks[n].data(), (int)blocks[n].size()));
            EXPECT_EQ(Join(DecoderLines(element)), Join(sections[n]));
            EXPECT_TRUE(element.IsValid());
            EXPECT_EQ(Written(element, (int)blocks[n].size()), blocks[n]);
        }
    }
    // The corpus holds such panels; a walk that found none would prove nothing.
    EXPECT_GE(adaptive, 3);
    EXPECT_GE(limits, 6);
}

} // namespace
