// Every CEA-861 data block collection and DisplayID section (1.x and 2.x) of the real EDIDs in the
// corpus decodes into the blocks the independent decoder lists beside it: same number, same order,
// kinds that agree with the decoder's block names, and sizes that agree wherever the decoder
// shows them (video and audio entries, type I timings, unknown blocks' lengths).

#include "model/CEADataListClass.h"
#include "model/DIDDataListClass.h"
#include "support/DecoderText.h"
#include "testbed/Fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// One data block as the decoder lists it: its heading line and the lines below it.
struct Listed {
    std::string heading;
    std::vector<std::string> lines;
};

struct ListedBlock {
    int number = -1;
    std::vector<Listed> dataBlocks;
};

bool StartsWith(const std::string &s, const std::string &prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}
bool Contains(const std::string &s, const std::string &part) {
    return s.find(part) != std::string::npos;
}

// The decoder's listing of each extension block (the first part of the .txt, before the
// warnings), keyed by block number.
std::vector<ListedBlock> ParseListing(const std::string &text) {
    std::vector<ListedBlock> blocks;
    std::istringstream in(text);
    std::string line;
    ListedBlock *current = nullptr;
    bool inDataBlock = false;
    while (std::getline(in, line)) {
        if (line == "Warnings:" || line == "Failures:") break;
        if (StartsWith(line, "Block ")) {
            blocks.emplace_back();
            current = &blocks.back();
            current->number = std::atoi(line.c_str() + 6);
            inDataBlock = false;
            continue;
        }
        if (StartsWith(line, "Checksum")) {
            current = nullptr;
            continue;
        }
        if (current == nullptr) continue;
        bool heading = line.size() > 3 && StartsWith(line, "  ") && line[2] != ' ' &&
                       Contains(line, "Data Block") && line.back() == ':';
        if (heading) {
            current->dataBlocks.push_back({line.substr(2), {}});
            inDataBlock = true;
        } else if (StartsWith(line, "  ") && line[2] != ' ') {
            inDataBlock = false; // a block-level line: flags, "Detailed Timing Descriptors:"
        } else if (inDataBlock) {
            current->dataBlocks.back().lines.push_back(line);
        }
    }
    return blocks;
}

int CountLines(const Listed &listed, const std::string &prefix) {
    int n = 0;
    for (const std::string &l : listed.lines)
        if (StartsWith(l, prefix)) n++;
    return n;
}

// Entries are the lines one level in: "    Linear PCM:", "    Reserved (0x00)",
// "    VIC  16: ...", "    Unknown (VIC 255)".
int CountEntries(const Listed &listed) {
    int n = 0;
    for (const std::string &l : listed.lines)
        if (StartsWith(l, "    ") && l.size() > 4 && l[4] != ' ') n++;
    return n;
}

int LengthInHeading(const std::string &heading) {
    size_t at = heading.find("length ");
    return at == std::string::npos ? -1 : std::atoi(heading.c_str() + at + 7);
}

// The kinds a CEA-861 data block may have under the decoder's name (the size decides between
// an identified vendor block and a plain one).
std::set<int> CEAKinds(const std::string &h) {
    if (StartsWith(h, "Vendor-Specific Data Block")) {
        if (Contains(h, "OUI 00-0C-03")) return {3, 6};
        if (Contains(h, "OUI C4-5D-D8")) return {4, 6};
        if (Contains(h, "OUI 00-00-1A")) return {5, 6};
        return {6};
    }
    struct Name {
        const char *prefix;
        int kind;
    };
    static const Name names[] = {
        {"Audio Data Block", 1},
        {"Video Data Block", 2},
        {"Speaker Allocation Data Block", 7},
        {"Video Capability Data Block", 8},
        {"Vendor-Specific Video Data Block", 9},
        {"Colorimetry Data Block", 11},
        {"Video Format Preference Data Block", 12},
        {"HDR Static Metadata Data Block", 13},
        {"HDR Dynamic Metadata Data Block", 14},
        {"YCbCr 4:2:0 Video Data Block", 15},
        {"YCbCr 4:2:0 Capability Map Data Block", 16},
        {"Vendor-Specific Audio Data Block", 17},
        {"HDMI Audio Data Block", 18},
        {"Room Configuration Data Block", 19},
        {"Speaker Location Data Block", 20},
        {"Unknown CTA-861 Data Block (extended tag", 21},
        {"HDMI Forum EDID Extension Override Data Block", 21},
        {"HDMI Forum Sink Capability Data Block", 21},
        {"InfoFrame Data Block", 21},
        {"Unknown CTA-861 Data Block (tag", 22},
        {"Video Format Data Block", 22},
    };
    for (const Name &n : names)
        if (StartsWith(h, n.prefix)) return {n.kind};
    return {};
}

std::set<int> DIDKinds(const std::string &h) {
    struct Name {
        const char *prefix;
        int kind;
    };
    static const Name names[] = {
        {"Product Identification Data Block", 1},
        {"Display Parameters Data Block", 2},
        {"Color Characteristics Data Block", 3},
        {"Video Timing Modes Type 1 - Detailed Timings Data Block", 4},
        {"Video Timing Modes Type 2", 5},
        {"Video Timing Modes Type 3", 6},
        {"Video Timing Modes Type 4", 7},
        {"Supported Timing Modes Type 1 - VESA DMT Timings Data Block", 8},
        {"Supported Timing Modes Type 2", 9},
        {"Video Timing Range Limits Data Block", 10},
        {"Display Device Data Block", 13},
        {"Display Interface Data Block", 16},
        {"Stereo Display Interface Data Block", 17},
        {"Video Timing Modes Type 5", 18},
        {"Tiled Display Topology Data Block", 19},
        {"Video Timing Modes Type 6", 20},
        {"Vendor-Specific Data Block (0x7f)", 21},
        {"Unknown DisplayID Data Block", 22},
        // DisplayID 2.x block types found in 1.x sections are not modelled.
        {"Vendor-Specific Data Block (0x7e)", 22},
        {"ContainerID Data Block", 22},
        {"Display Interface Features Data Block", 22},
        {"CTA-861 DisplayID Data Block", 22},
    };
    for (const Name &n : names)
        if (StartsWith(h, n.prefix)) return {n.kind};
    return {};
}

// The kinds of a DisplayID 2.x data block under the decoder's name.
std::set<int> DID2Kinds(const std::string &h) {
    struct Name {
        const char *prefix;
        int kind;
    };
    static const Name names[] = {
        {"Product Identification Data Block (0x20)", 1},
        {"Display Parameters Data Block (0x21)", 2},
        {"Video Timing Modes Type 7 - Detailed Timings Data Block", 3},
        {"Video Timing Modes Type 8", 4},
        {"Video Timing Modes Type 9", 5},
        {"Dynamic Video Timing Range Limits Data Block", 6},
        {"Display Interface Features Data Block", 7},
        {"Stereo Display Interface Data Block (0x27)", 8},
        {"Tiled Display Topology Data Block (0x28)", 9},
        {"ContainerID Data Block", 10},
        {"Video Timing Modes Type 10", 11},
        {"Adaptive Sync Data Block", 12},
        {"ARVR_HMD Data Block", 13},
        {"ARVR_Layer Data Block", 14},
        {"Brightness Luminance Range Data Block", 15},
        // This decoder predates the brightness block.
        {"Unknown DisplayID Data Block (0x2e", 15},
        {"Vendor-Specific Data Block (0x7e)", 16},
        {"CTA-861 DisplayID Data Block", 17},
        {"Unknown DisplayID Data Block", 18},
        // 1.x block types found in 2.x sections are not modelled.
        {"Video Timing Modes Type 1 - Detailed Timings Data Block", 18},
        {"Supported Timing Modes Type 1 - VESA DMT Timings Data Block", 18},
        {"Display Parameters Data Block (0x01)", 18},
        {"Display Interface Data Block", 18},
    };
    for (const Name &n : names)
        if (StartsWith(h, n.prefix)) return {n.kind};
    return {};
}

std::string Describe(int index, const std::string &heading, int kind, int size) {
    std::ostringstream s;
    s << "data block " << index << " \"" << heading << "\": kind " << kind << ", size " << size;
    return s.str();
}

// The size checks the decoder's listing allows; empty when they agree.
std::string CheckCEASize(const Listed &listed, const unsigned char *block, int size) {
    const std::string &h = listed.heading;
    int expected = -1, shown = -1;
    if (StartsWith(h, "Video Data Block")) {
        // The decoder leaves out the reserved code 0.
        expected = (int)std::count_if(block + 1, block + size, [](unsigned char c) { return c; });
        shown = CountEntries(listed);
    } else if (StartsWith(h, "YCbCr 4:2:0 Video Data Block"))
        expected = size - 2, shown = CountEntries(listed);
    else if (StartsWith(h, "Audio Data Block"))
        expected = (size - 1) / 3, shown = CountEntries(listed);
    else if (StartsWith(h, "Unknown CTA-861 Data Block (extended tag"))
        expected = size - 2, shown = LengthInHeading(h);
    else if (StartsWith(h, "Unknown CTA-861 Data Block (tag"))
        expected = size - 1, shown = LengthInHeading(h);
    if (expected == shown) return "";
    return "entries " + std::to_string(expected) + ", decoder shows " + std::to_string(shown);
}

std::string CheckDIDSize(const Listed &listed, const unsigned char *, int size) {
    const std::string &h = listed.heading;
    int expected = -1, shown = -1;
    if (StartsWith(h, "Video Timing Modes Type 1 - Detailed") ||
        StartsWith(h, "Video Timing Modes Type 7 - Detailed"))
        expected = (size - 3) / 20, shown = CountLines(listed, "    DTD:");
    else if (StartsWith(h, "Unknown DisplayID Data Block"))
        expected = size - 3, shown = LengthInHeading(h);
    if (expected == shown) return "";
    return "entries " + std::to_string(expected) + ", decoder shows " + std::to_string(shown);
}

const ListedBlock *FindListed(const std::vector<ListedBlock> &listing, int number) {
    for (const ListedBlock &b : listing)
        if (b.number == number) return &b;
    return nullptr;
}

// A data block as raw bytes, to look at what the collection stored.
struct RawBlock : ItemClass {
    Bytes bytes;
    bool Read(const unsigned char *data, int size) override {
        bytes.assign(data, data + size);
        return true;
    }
    bool Write(unsigned char *, int) override { return false; }
};

// What the decoder lists, less what the collection deliberately does not keep as a block.
std::vector<Listed> Comparable(const ListedBlock &listed, bool cea) {
    std::vector<Listed> kept;
    bool nested = false;
    for (const Listed &l : listed.dataBlocks) {
        const std::string &h = l.heading;
        // Zero bytes between CEA-861 data blocks are filler, skipped byte by byte.
        if (cea && StartsWith(h, "Unknown CTA-861 Data Block (tag 0x00, length 0)")) continue;
        // A DisplayID block carrying CEA-861 data blocks is one block; the decoder lists the
        // blocks inside it at the same level.
        if (!cea) {
            bool ceaName = !CEAKinds(h).empty() && DIDKinds(h).empty() && DID2Kinds(h).empty();
            if (nested && ceaName) continue;
            nested = StartsWith(h, "CTA-861 DisplayID Data Block");
        }
        kept.push_back(l);
    }
    return kept;
}

struct Totals {
    int blocks = 0, dataBlocks = 0, cut = 0;
};

// area: the raw bytes the collection was read from; headerLength: the size a raw header claims.
template <class List, class KindsOf, class SizeCheck, class Claimed>
void Compare(const std::string &where, List &list, const std::vector<Listed> &listed,
             bool truncated, const unsigned char *area, int areaSize, KindsOf kindsOf,
             SizeCheck checkSize, Claimed claimed, Totals &totals,
             std::vector<std::string> &faults) {
    int listedCount = (int)listed.size();
    if (truncated ? listedCount > list.GetCount() : listedCount != list.GetCount())
        faults.push_back(where + ": " + std::to_string(list.GetCount()) +
                         " data blocks, decoder lists " + std::to_string(listedCount));
    for (int i = 0; i < std::min(listedCount, list.GetCount()); i++) {
        const Listed &l = listed[i];
        int kind = list.GetKind(i), size = list.GetItemSize(i);
        RawBlock raw;
        EXPECT_TRUE(list.Get(i, raw));
        std::set<int> kinds = kindsOf(l.heading);
        if (kinds.count(kind) == 0)
            faults.push_back(where + ": " + Describe(i, l.heading, kind, size) + " - kind differs");
        // A last block that runs past the area is cut to it (its header corrected); the
        // decoder reads on into the bytes behind, so its sizes are no reference there.
        int offset = areaSize - size;
        if (i == list.GetCount() - 1 && offset >= 0 && claimed(area + offset) > size) {
            totals.cut++;
            continue;
        }
        std::string sizeFault = checkSize(l, raw.bytes.data(), size);
        if (!sizeFault.empty())
            faults.push_back(where + ": " + Describe(i, l.heading, kind, size) + " - " + sizeFault);
    }
    totals.blocks++;
    totals.dataBlocks += list.GetCount();
}

} // namespace

TEST(DataBlockCorpus, CollectionsAgreeWithTheIndependentDecoder) {
    std::vector<std::string> names = ListFixtures("corpus", ".bin");
    ASSERT_GT(names.size(), 200u);
    std::vector<std::string> faults;
    Totals cea, did, did2;
    int oldRevisions = 0;
    auto ceaClaimed = [](const unsigned char *h) { return (h[0] & 0x1F) + 1; };
    auto didClaimed = [](const unsigned char *h) { return h[2] + 3; };
    for (const std::string &name : names) {
        Bytes edid = ReadFixture("corpus/" + name);
        std::string stem = name.substr(0, name.size() - 4);
        std::string text = ReadDecoderText("corpus/" + stem + ".txt");
        std::vector<ListedBlock> listing = ParseListing(text);
        for (int number = 1; (number + 1) * 128 <= (int)edid.size(); number++) {
            const unsigned char *block = edid.data() + 128 * number;
            const ListedBlock *listed = FindListed(listing, number);
            std::string where = stem + " block " + std::to_string(number);
            if (block[0] == 0x02) {
                ASSERT_NE(listed, nullptr) << where;
                CEADataListClass list;
                int d = block[2];
                int areaSize = d >= 4 ? std::min(d - 4, 123) : 0;
                if (d >= 4) {
                    ASSERT_TRUE(list.Read(block + 4, areaSize)) << where;
                }
                // Revisions 1 and 2 have no data block collection for the decoder; the
                // editor reads the area before the descriptors of every revision alike.
                if (block[1] < 3 && listed->dataBlocks.empty()) {
                    oldRevisions++;
                    continue;
                }
                // The decoder stops listing CEA-861 data blocks where it crashed (tag 6 blocks,
                // see the corpus notes): only the blocks before that point are a reference.
                Compare(where, list, Comparable(*listed, true), DecoderCrashed(text), block + 4,
                        areaSize, CEAKinds, CheckCEASize, ceaClaimed, cea, faults);
            } else if (block[0] == 0x70 && block[1] < 0x20) {
                ASSERT_NE(listed, nullptr) << where;
                DIDDataListClass list;
                int areaSize = std::min<int>(block[2], 121);
                ASSERT_TRUE(list.Read(block + 5, areaSize)) << where;
                Compare(where, list, Comparable(*listed, false), false, block + 5, areaSize,
                        DIDKinds, CheckDIDSize, didClaimed, did, faults);
            } else if (block[0] == 0x70) {
                ASSERT_NE(listed, nullptr) << where;
                DIDDataListClass list;
                list.SetSectionVersion(block[1]);
                int areaSize = std::min<int>(block[2], 121);
                ASSERT_TRUE(list.Read(block + 5, areaSize)) << where;
                Compare(where, list, Comparable(*listed, false), false, block + 5, areaSize,
                        DID2Kinds, CheckDIDSize, didClaimed, did2, faults);
            }
        }
    }
    std::string report;
    for (const std::string &f : faults)
        report += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " disagreements:\n" << report;
    EXPECT_GT(cea.blocks, 100);
    EXPECT_GT(did.blocks, 20);
    EXPECT_GT(did2.blocks, 10);
    std::cout << cea.blocks << " CEA-861 collections (" << cea.dataBlocks << " data blocks, "
              << cea.cut << " cut at the area end), " << oldRevisions
              << " of revision 1 or 2 without decoder listing; " << did.blocks
              << " DisplayID 1.x sections (" << did.dataBlocks << " data blocks, " << did.cut
              << " cut); " << did2.blocks << " DisplayID 2.x sections (" << did2.dataBlocks
              << " data blocks)\n";
}
