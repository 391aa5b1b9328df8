/*
 * Walks the CEA-861 data block collections in extension blocks 1 to 3 of an EDID image into
 * WalkedDataBlock records. It also reads the decoder's text into titled sections, one per data
 * block of each CTA-861 extension block, so a test can hold the two against each other.
 * WalkCEADataBlocks reads only the bytes it is given. ReadDecoderSections loads a fixture through
 * ReadFixture and keeps track of which block each line falls in.
 */
#include "support/CEADataBlockWalk.h"

#include "support/Fixtures.h"

#include <sstream>

std::vector<WalkedDataBlock> WalkCEADataBlocks(const std::vector<unsigned char> &edid) {
    std::vector<WalkedDataBlock> blocks;
    // Bytes short of a whole 128-byte block are ignored. Block 0 is the base block, and the loop
    // stops before block 4, so at most blocks 1 to 3 are looked at.
    int count = static_cast<int>(edid.size()) / 128;
    for (int block = 1; block < count && block < 4; block++) {
        const unsigned char *data = edid.data() + 128 * block;
        // Only blocks whose first byte is the 0x02 extension tag are walked; any other block is
        // passed over.
        if (data[0] != 0x02) continue;
        // The collection lies between byte 4 and the detailed timing offset (at most 123 bytes).
        int end = data[2];
        // An offset below 4 leaves no collection at all, and capping at 127 keeps every read
        // inside the 128-byte block.
        if (end < 4) continue;
        if (end > 127) end = 127;
        int area = end - 4;
        int p = 0;
        while (p < area) {
            int header = data[4 + p];
            int length = header & 0x1F;
            bool cut = false;
            // A header that claims more than the area holds is shortened. With area 10, p 8 and
            // header 0x45 (length 5), only 1 byte follows the header, so length becomes 1 and Cut
            // is set. p then reaches 10 and the walk of this block ends.
            if (length > area - p - 1) {
                length = area - p - 1;
                cut = true;
            }
            // A zero byte (tag 0, length 0) is padding: it is not recorded, but p still moves past
            // it by one.
            if (header != 0 || length != 0) {
                WalkedDataBlock walked{block, data[1], 4 + p, cut, {}};
                walked.Bytes.assign(data + 4 + p, data + 4 + p + length + 1);
                // The header is rewritten with the corrected length, so the length field always
                // matches Bytes.size() - 1 while the tag bits are kept.
                walked.Bytes[0] = static_cast<unsigned char>((header & 0xE0) | length);
                blocks.push_back(walked);
            }
            p += length + 1;
        }
    }
    return blocks;
}

namespace {

// Counts leading spaces only. A line made only of spaces counts all its characters, so an empty
// line gives 0.
int Indent(const std::string &line) {
    size_t n = line.find_first_not_of(' ');
    return n == std::string::npos ? static_cast<int>(line.size()) : static_cast<int>(n);
}

} // namespace

std::vector<DecoderSection> ReadDecoderSections(const std::string &name) {
    std::vector<unsigned char> bytes = ReadFixture(name);
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    std::vector<DecoderSection> sections;
    // A value of -1 means the current lines are outside any CTA-861 extension block, and their
    // sections are dropped.
    int block = -1;
    bool inSection = false;
    std::string line;
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The warnings and failures at the end repeat the block titles: the decode ends there.
        if (line == "Warnings:" || line == "Failures:") break;
        // A "Block N, ..." line opens a new block. stoi reads the digits after "Block ", and only
        // CTA-861 extension blocks keep that number; every other block gets -1.
        if (line.rfind("Block ", 0) == 0) {
            block = line.find("CTA-861 Extension Block:") != std::string::npos
                        ? std::stoi(line.substr(6))
                        : -1;
            inSection = false;
            continue;
        }
        // A blank line or an unindented line closes the open section. An unindented non-empty line
        // also leaves the block, so nothing is collected until the next "Block " line.
        if (line.empty() || Indent(line) == 0) {
            if (Indent(line) == 0 && !line.empty()) block = -1;
            inSection = false;
            continue;
        }
        if (block < 0) continue;
        // A line indented by exactly two spaces and ending in a colon is a title; its stored title
        // drops the two spaces and the colon. Any other two-space line closes the section, and
        // deeper lines join the open one.
        if (Indent(line) == 2) {
            inSection = line.back() == ':';
            if (inSection) sections.push_back({block, line.substr(2, line.size() - 3), {}});
        } else if (inSection) {
            sections.back().Lines.push_back(line);
        }
    }
    return sections;
}
