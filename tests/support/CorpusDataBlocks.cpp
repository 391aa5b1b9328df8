#include "support/CorpusDataBlocks.h"

#include "support/DecoderText.h"

#include <sstream>

namespace {

const int BlockSize = 128;

// The data blocks from `begin` up to `end` of one block's bytes.
void WalkArea(const unsigned char *data, int block, int revision, bool inDisplayID, int begin,
              int end, std::vector<WalkedDataBlock> &out) {
    int p = begin;
    while (p < end) {
        int header = data[p];
        int length = header & 0x1F;
        bool cut = false;
        if (length > end - p - 1) {
            length = end - p - 1;
            cut = true;
        }
        if (header != 0 || length != 0) {
            WalkedDataBlock walked{block, revision, p, inDisplayID, cut, {}};
            walked.Bytes.assign(data + p, data + p + length + 1);
            walked.Bytes[0] = static_cast<unsigned char>((header & 0xE0) | length);
            out.push_back(walked);
        }
        p += length + 1;
    }
}

// DisplayID data blocks: tag, revision, payload length, payload. Tag 0x81 carries CEA-861 data
// blocks. A block that runs past the section ends the walk.
void WalkDisplayID(const unsigned char *data, int block, std::vector<WalkedDataBlock> &out) {
    int end = 5 + data[2];
    if (end > BlockSize - 1) end = BlockSize - 1;
    int p = 5;
    while (p + 3 <= end) {
        int tag = data[p];
        int length = data[p + 2];
        if (p + 3 + length > end) break;
        if (tag == 0x81) WalkArea(data, block, 0, true, p + 3, p + 3 + length, out);
        p += 3 + length;
    }
}

} // namespace

std::vector<WalkedDataBlock> WalkCEADataBlocks(const std::vector<unsigned char> &edid) {
    std::vector<WalkedDataBlock> blocks;
    int count = static_cast<int>(edid.size()) / BlockSize;
    for (int block = 1; block < count && block < 4; block++) {
        const unsigned char *data = edid.data() + BlockSize * block;
        if (data[0] == 0x02) {
            // The collection lies between byte 4 and the detailed timing offset.
            int end = data[2];
            if (end < 4) continue;
            if (end > 127) end = 127;
            WalkArea(data, block, data[1], false, 4, end, blocks);
        } else if (data[0] == 0x70) {
            WalkDisplayID(data, block, blocks);
        }
    }
    return blocks;
}

std::vector<DecoderSection> ReadDecoderSections(const std::string &name) {
    std::istringstream text(ReadDecoderText(name));
    std::vector<DecoderSection> sections;
    int block = -1;
    bool cta = false, inSection = false;
    std::string line;
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The warnings and failures at the end repeat the block titles: the decode ends there.
        if (line == "Warnings:" || line == "Failures:") break;
        if (line.rfind("Block ", 0) == 0) {
            block = std::stoi(line.substr(6));
            cta = line.find("CTA-861 Extension Block:") != std::string::npos;
            inSection = false;
            continue;
        }
        if (line.empty() || Indent(line) == 0) {
            if (Indent(line) == 0 && !line.empty()) block = -1;
            inSection = false;
            continue;
        }
        if (block < 0) continue;
        if (Indent(line) == 2) {
            inSection = line.back() == ':';
            if (inSection) sections.push_back({block, cta, line.substr(2, line.size() - 3), {}});
        } else if (inSection) {
            sections.back().Lines.push_back(line);
        }
    }
    return sections;
}
