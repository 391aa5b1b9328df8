// Every real base block in the corpus, decoded by the model and compared with what the independent
// decoder printed beside it.
#include "model/EstablishedResolutionListClass.h"
#include "model/PropertiesClass.h"
#include "model/StandardResolutionClass.h"
#include "model/StandardResolutionListClass.h"
#include "support/DecoderText.h"
#include "testbed/Fixtures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The lines the decoder printed for block 0, without the trailing failure and warning sections.
std::vector<std::string> BaseBlockLines(const std::string &name) {
    std::istringstream text(ReadDecoderText("corpus/" + name + ".txt"));
    std::vector<std::string> lines;
    std::string line;
    bool inBlock = false;
    while (std::getline(text, line)) {
        if (line.rfind("Block 0, Base EDID:", 0) == 0)
            inBlock = true;
        else if (inBlock && line.rfind("----------------", 0) == 0)
            break;
        else if (inBlock)
            lines.push_back(line);
    }
    return lines;
}

// The lines indented below every header line that `isHeader` accepts.
template <typename Header>
std::vector<std::string> SectionLines(const std::vector<std::string> &lines, Header isHeader) {
    std::vector<std::string> section;
    int headerIndent = -1;
    for (const std::string &line : lines) {
        if (headerIndent >= 0 && Indent(line) > headerIndent) {
            section.push_back(Trim(line));
            continue;
        }
        headerIndent = isHeader(Trim(line)) ? Indent(line) : -1;
    }
    return section;
}

// A timing line such as "DMT 0x23:  1280x1024   60.019740 Hz   5:4 ...".
struct Timing {
    int width = 0, height = 0;
    double refresh = 0;
};
bool ParseTiming(const std::string &line, Timing &timing) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) return false;
    return std::sscanf(line.c_str() + colon + 1, " %dx%d %lf Hz", &timing.width, &timing.height,
                       &timing.refresh) == 3;
}

struct CorpusBlock {
    std::string name;
    std::vector<unsigned char> bytes; // the first 128 bytes of the file
    std::vector<std::string> lines;   // the decoder's block 0 text
    bool Version13OrLater() const { return bytes[18] > 1 || (bytes[18] == 1 && bytes[19] >= 3); }
};

std::vector<CorpusBlock> LoadCorpus() {
    std::vector<CorpusBlock> blocks;
    for (const std::string &file : ListFixtures("corpus", ".bin")) {
        CorpusBlock block;
        block.name = file.substr(0, file.size() - 4);
        block.bytes = ReadFixture("corpus/" + file);
        if (block.bytes.size() < 128) continue;
        block.bytes.resize(128);
        block.lines = BaseBlockLines(block.name);
        blocks.push_back(block);
    }
    return blocks;
}

const std::vector<CorpusBlock> &Corpus() {
    static const std::vector<CorpusBlock> corpus = LoadCorpus();
    return corpus;
}

TEST(BaseBlockCorpus, IsThere) {
    ASSERT_GE(Corpus().size(), 200u);
    for (const CorpusBlock &block : Corpus())
        EXPECT_FALSE(block.lines.empty()) << block.name;
}

// Exposes the codes the list holds.
struct StandardList : StandardResolutionListClass {
    StandardList() : StandardResolutionListClass(32) {}
    std::vector<StandardResolutionClass> Items() {
        std::vector<StandardResolutionClass> items(Count);
        for (int i = 0; i < Count; i++)
            EXPECT_TRUE(Get(i, items[i]));
        return items;
    }
};

TEST(BaseBlockCorpus, StandardTimings) {
    for (const CorpusBlock &block : Corpus()) {
        SCOPED_TRACE(block.name);
        StandardList list;
        ASSERT_TRUE(list.ReadBaseBlock(block.bytes.data() + 38, 64));
        // The decoder ignores every code whose first byte is 0 or 1; this model keeps the 256
        // pixel wide ones (all but the 01 01 filler), so those are left out of the comparison.
        std::vector<StandardResolutionClass> ours;
        for (const StandardResolutionClass &item : list.Items())
            if (item.GetWidth() != 256) ours.push_back(item);
        std::vector<Timing> theirs;
        for (const std::string &line : SectionLines(block.lines, [](const std::string &header) {
                 return header == "Standard Timings:" ||
                        header == "Standard Timing Identifications:";
             })) {
            // Codes with no DMT mode are printed twice, as CVT and as GTF: keep one.
            Timing timing;
            if (line.find("(EDID 1.3 source)") != std::string::npos) continue;
            if (ParseTiming(line, timing)) theirs.push_back(timing);
        }
        ASSERT_EQ(ours.size(), theirs.size());
        for (size_t i = 0; i < ours.size(); i++) {
            const StandardResolutionClass &r = ours[i];
            const Timing &t = theirs[i];
            EXPECT_EQ(r.GetWidth(), t.width) << i;
            // Before version 1.3 aspect code 0 meant 1:1; this model always reads 16:10.
            if (block.Version13OrLater() || r.GetAspect() != 0) {
                EXPECT_EQ(r.GetHeight(), t.height) << i;
            }
            // The decoder prints the refresh of the matching DMT mode; it wrongly matches
            // 1024 wide at 72 Hz with the 70 Hz mode.
            bool quirk =
                r.GetWidth() == 1024 && r.GetRate() == 72 && std::fabs(t.refresh - 70.07) < 0.01;
            if (!quirk) {
                EXPECT_LT(std::fabs(t.refresh - r.GetRate()), 1.0) << i;
            }
        }
    }
}

// Rewriting the codes into the same block gives back the same bytes wherever the list holds every
// code that was there (no dropped codes, fillers only at the end).
TEST(BaseBlockCorpus, StandardTimingsReencode) {
    int identical = 0;
    for (const CorpusBlock &block : Corpus()) {
        SCOPED_TRACE(block.name);
        const unsigned char *area = block.bytes.data() + 38;
        std::vector<const unsigned char *> codes;
        std::vector<int> standardDescriptors;
        for (int i = 0; i < 8; i++)
            codes.push_back(area + 2 * i);
        for (int j = 0; j < 4; j++) {
            const unsigned char *d = area + 16 + 18 * j;
            if (d[0] || d[1] || d[2] || d[3] != 0xFA || d[4]) continue;
            standardDescriptors.push_back(j);
            for (int i = 0; i < 6; i++)
                codes.push_back(d + 5 + 2 * i);
        }
        bool complete = true, filler = false;
        int held = 0;
        for (const unsigned char *code : codes) {
            if (code[0] == 1 && code[1] == 1) {
                filler = true;
                continue;
            }
            if (filler || code[0] == 0) complete = false;
            held++;
        }
        for (int j : standardDescriptors)
            if (area[16 + 18 * j + 17] != 0x0A) complete = false;

        StandardList list;
        ASSERT_TRUE(list.ReadBaseBlock(area, 64));
        if (complete) {
            EXPECT_EQ(list.GetCount(), held);
        }

        // The display record empties the descriptors that the standard timings may take.
        std::vector<unsigned char> out = block.bytes;
        for (int j : standardDescriptors) {
            std::memset(&out[54 + 18 * j], 0, 18);
            out[54 + 18 * j + 3] = 0x10;
        }
        ASSERT_TRUE(list.WriteBaseBlock(out.data() + 38));
        StandardList back;
        ASSERT_TRUE(back.ReadBaseBlock(out.data() + 38, 64));
        EXPECT_EQ(back.GetCount(), list.GetCount());
        if (!complete) continue;
        EXPECT_EQ(std::memcmp(&out[38], &block.bytes[38], 16), 0);
        for (int j : standardDescriptors) {
            // A descriptor of fillers alone is not needed again and stays empty.
            bool used = false;
            for (int i = 0; i < 6; i++)
                used |= area[16 + 18 * j + 5 + 2 * i] != 1 || area[16 + 18 * j + 6 + 2 * i] != 1;
            if (used) {
                EXPECT_EQ(std::memcmp(&out[54 + 18 * j], &block.bytes[54 + 18 * j], 18), 0) << j;
            }
        }
        identical++;
    }
    EXPECT_GT(identical, 100);
}

TEST(BaseBlockCorpus, EstablishedTimings) {
    // The modes the list keeps, by bit number.
    struct Mode {
        int bit, width, height, rate;
    };
    const Mode modes[] = {
        {2, 640, 480, 60},   {4, 640, 480, 72},   {5, 640, 480, 75},    {6, 800, 600, 56},
        {7, 800, 600, 60},   {8, 800, 600, 72},   {9, 800, 600, 75},    {12, 1024, 768, 60},
        {13, 1024, 768, 70}, {14, 1024, 768, 75}, {15, 1280, 1024, 75},
    };
    for (const CorpusBlock &block : Corpus()) {
        SCOPED_TRACE(block.name);
        std::vector<bool> expected(24, false);
        for (const std::string &line : SectionLines(block.lines, [](const std::string &header) {
                 return header == "Established Timings I & II:";
             })) {
            Timing t;
            if (!ParseTiming(line, t)) continue;
            for (const Mode &m : modes)
                if (m.width == t.width && m.height == t.height &&
                    std::fabs(t.refresh - m.rate) < 1.5)
                    expected[m.bit] = true;
        }
        EstablishedResolutionListClass list;
        ASSERT_TRUE(list.Read(block.bytes.data() + 35, 3));
        for (int n = 0; n < 24; n++)
            EXPECT_EQ(list.GetBit(n), expected[n]) << n;
        // Writing back gives the block's bytes with the modes the editor does not offer cleared.
        unsigned char out[3];
        ASSERT_TRUE(list.Write(out, 3));
        const unsigned char mask[3] = {0x2F, 0xCF, 0x00};
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(out[i], block.bytes[35 + i] & mask[i]);
    }
}

// The text after "label: " of the first line that begins with it, or `fallback`.
std::string Value(const std::vector<std::string> &lines, const std::string &label,
                  const std::string &fallback = "(absent)") {
    for (const std::string &line : lines) {
        std::string text = Trim(line);
        if (text.rfind(label + ": ", 0) == 0) return text.substr(label.size() + 2);
    }
    return fallback;
}

std::string Quoted(const std::string &value) {
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        return value.substr(1, value.size() - 2);
    return value;
}

struct Ranges {
    int minV = 0, maxV = 0, minH = 0, maxH = 0, clock = 0;
};

// "Monitor ranges (GTF): 56-76 Hz V, 30-83 kHz H, max dotclock 170 MHz"; false when absent.
bool DecoderRanges(const std::vector<std::string> &lines, Ranges &r) {
    for (const std::string &line : lines) {
        std::string text = Trim(line);
        if (text.rfind("Monitor ranges (", 0) != 0) continue;
        size_t colon = text.find("): ");
        return colon != std::string::npos &&
               std::sscanf(text.c_str() + colon + 3, "%d-%d Hz V, %d-%d kHz H, max dotclock %d MHz",
                           &r.minV, &r.maxV, &r.minH, &r.maxH, &r.clock) == 5;
    }
    return false;
}

std::string TextOf(bool (PropertiesClass::*get)(char *, int) const, const PropertiesClass &p) {
    char buffer[32];
    EXPECT_TRUE((p.*get)(buffer, sizeof buffer));
    return buffer;
}

const unsigned char *FindTag(const unsigned char *block, unsigned char tag) {
    for (int j = 0; j < 4; j++) {
        const unsigned char *d = block + 54 + 18 * j;
        if (d[0] == 0 && d[1] == 0 && d[2] == 0 && d[3] == tag) return d;
    }
    return nullptr;
}

TEST(BaseBlockCorpus, Properties) {
    int withRanges = 0;
    for (const CorpusBlock &block : Corpus()) {
        SCOPED_TRACE(block.name);
        PropertiesClass p;
        ASSERT_TRUE(p.Read(block.bytes.data(), false));
        p.ResetIncludes(); // the include flags now tell what the block has

        std::string id = TextOf(&PropertiesClass::GetProductID, p);
        EXPECT_TRUE(p.IsProductIDValid());
        EXPECT_EQ(id.substr(0, 3), Value(block.lines, "Manufacturer"));
        EXPECT_EQ(std::strtol(id.c_str() + 3, nullptr, 16),
                  std::atol(Value(block.lines, "Model").c_str()));
        EXPECT_EQ(p.GetSerialID(), std::atoll(Value(block.lines, "Serial Number", "0").c_str()));

        std::string name = Value(block.lines, "Display Product Name");
        EXPECT_EQ(p.GetIncludeName(), name != "(absent)");
        if (p.GetIncludeName()) {
            EXPECT_EQ(TextOf(&PropertiesClass::GetName, p), Quoted(name));
        }
        std::string serial = Value(block.lines, "Display Product Serial Number");
        EXPECT_EQ(p.GetIncludeSerialNumber(), serial != "(absent)");
        if (p.GetIncludeSerialNumber()) {
            EXPECT_EQ(TextOf(&PropertiesClass::GetSerialNumber, p), Quoted(serial));
        }

        Ranges r;
        bool decoded = DecoderRanges(block.lines, r);
        if (p.GetIncludeRangeLimits()) {
            withRanges++;
            ASSERT_TRUE(decoded);
            EXPECT_EQ(p.GetMinVRate(), r.minV);
            EXPECT_EQ(p.GetMaxVRate(), r.maxV);
            EXPECT_EQ(p.GetMinHRate(), r.minH);
            EXPECT_EQ(p.GetMaxHRate(), r.maxH);
            EXPECT_EQ(p.GetMaxPClock(), r.clock);
        } else if (decoded) {
            // Range limits the model drops must break its rules. Before version 1.4 the decoder
            // ignores the offset flags, which this model always applies.
            const unsigned char *d = FindTag(block.bytes.data(), 0xFD);
            ASSERT_NE(d, nullptr);
            if (!(block.bytes[18] == 1 && block.bytes[19] >= 4)) {
                r.minV += d[4] & 1 ? 255 : 0, r.maxV += d[4] & 2 ? 255 : 0;
                r.minH += d[4] & 4 ? 255 : 0, r.maxH += d[4] & 8 ? 255 : 0;
            }
            PropertiesClass judge = p;
            judge.SetMinVRate(r.minV), judge.SetMaxVRate(r.maxV), judge.SetMinHRate(r.minH);
            judge.SetMaxHRate(r.maxH), judge.SetMaxPClock(r.clock);
            EXPECT_FALSE(judge.IsRangeLimitsValid());
            EXPECT_TRUE(p.IsRangeLimitsUnset());
        }
    }
    EXPECT_GT(withRanges, 100);
}

// The layout every descriptor writer of the standard uses: text, then a line feed and blanks.
bool IsStandardText(const unsigned char *d) {
    if (d[4] != 0) return false;
    int n = 0;
    while (n < 13 && d[5 + n] != 0x0A && d[5 + n] != 0)
        n++;
    if (n == 13) return true;
    if (d[5 + n] != 0x0A) return false;
    for (int i = 6 + n; i < 18; i++)
        if (d[i] != 0x20) return false;
    return true;
}

bool IsStandardRanges(const unsigned char *d, bool version14) {
    if ((d[4] & 0xF0) != 0 || d[10] != (version14 ? 1 : 0) || d[11] != 0x0A) return false;
    for (int i = 12; i < 18; i++)
        if (d[i] != 0x20) return false;
    return true;
}

TEST(BaseBlockCorpus, PropertiesReencode) {
    int compared[3] = {0, 0, 0};
    const unsigned char tags[3] = {0xFD, 0xFC, 0xFF};
    for (const CorpusBlock &block : Corpus()) {
        SCOPED_TRACE(block.name);
        const unsigned char *in = block.bytes.data();
        PropertiesClass p;
        ASSERT_TRUE(p.Read(in, false));
        p.ResetIncludes();

        // The display record frees the slots the properties were read from.
        std::vector<unsigned char> out = block.bytes;
        for (unsigned char tag : tags) {
            if (const unsigned char *d = FindTag(in, tag)) {
                unsigned char *slot = out.data() + (d - in);
                std::memset(slot, 0, 18);
                slot[3] = 0x10;
            }
        }
        ASSERT_TRUE(p.Write(out.data()));
        EXPECT_EQ(out[8], in[8] & 0x7F);
        EXPECT_EQ(std::memcmp(&out[9], &in[9], 7), 0);

        for (int t = 0; t < 3; t++) {
            const unsigned char *before = FindTag(in, tags[t]);
            const unsigned char *after = FindTag(out.data(), tags[t]);
            char text[80];
            bool written = p.GetText(t == 0 ? 0 : t == 1 ? 1 : 2, text, sizeof text);
            EXPECT_EQ(after != nullptr, written) << t;
            if (!before || !after) continue;
            bool standard = t == 0 ? IsStandardRanges(before, in[18] == 1 && in[19] >= 4)
                                   : IsStandardText(before);
            if (!standard) continue;
            EXPECT_EQ(std::memcmp(before, after, 18), 0) << t;
            compared[t]++;
        }
    }
    EXPECT_GT(compared[0], 50);
    EXPECT_GT(compared[1], 100);
    EXPECT_GT(compared[2], 20);
}

} // namespace
