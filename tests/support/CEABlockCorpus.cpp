/*
 * Collects CEA-861 data blocks from corpus EDID images without the model, and reads the
 * independent decoder's text for the same files. CollectDataBlocks visits each whole 128-byte
 * extension block: tag 0x02 blocks are walked from byte 4 up to the detailed-timing offset, and
 * tag 0x70 DisplayID blocks are walked section by section, with tag 0x81 sections handed to the
 * same data block walk. ReadDecodedSections runs a line-by-line state machine over the decoder
 * text, and DecoderCrashed searches that text for the crash message.
 */
#include "CEABlockCorpus.h"

#include "Fixtures.h"

#include <sstream>

namespace {

const int BlockSize = 128;

// Data blocks from `begin` up to `end` of `bytes`, each a header byte and its payload.
void WalkDataBlocks(const std::string &name, int block, bool inDisplayID,
                    const std::vector<unsigned char> &bytes, int begin, int end,
                    std::vector<CorpusDataBlock> &out) {
    int p = begin;
    while (p < end) {
        // A block whose payload would pass `end` stops the walk, dropping any later blocks in that
        // area: with p = end - 2 and length 3, 1 + 3 > 2 breaks.
        int length = bytes[p] & 0x1F;
        if (p + 1 + length > end) break;
        out.push_back(
            {name, block, inDisplayID,
             std::vector<unsigned char>(bytes.begin() + p, bytes.begin() + p + 1 + length)});
        p += 1 + length;
    }
}

// DisplayID data blocks: tag, revision, payload length, payload. Tag 0x81 carries CEA-861 data
// blocks.
void WalkDisplayID(const std::string &name, int block, const std::vector<unsigned char> &bytes,
                   int base, std::vector<CorpusDataBlock> &out) {
    // Byte 2 of the extension is the payload length, and the payload starts after five header
    // bytes; the end is capped so the walk never reaches the block's last byte.
    int end = base + 5 + bytes[base + 2];
    if (end > base + BlockSize - 1) end = base + BlockSize - 1;
    int p = base + 5;
    // Each DisplayID data block needs three header bytes (tag, revision, length) before its
    // payload.
    while (p + 3 <= end) {
        int tag = bytes[p];
        int length = bytes[p + 2];
        if (p + 3 + length > end) break;
        if (tag == 0x81) WalkDataBlocks(name, block, true, bytes, p + 3, p + 3 + length, out);
        p += 3 + length;
    }
}

} // namespace

std::vector<CorpusDataBlock> CollectDataBlocks(const std::string &name,
                                               const std::vector<unsigned char> &edid) {
    std::vector<CorpusDataBlock> blocks;
    // Block 0 is skipped, and only whole blocks are visited: a 300-byte image gives block 1 only,
    // since block 2 needs 384 bytes.
    for (int block = 1; (block + 1) * BlockSize <= static_cast<int>(edid.size()); block++) {
        int base = block * BlockSize;
        if (edid[base] == 0x02) {
            // Byte 2 is where the detailed timings begin; the data blocks lie before it.
            int offset = edid[base + 2];
            // An offset of 4 or less leaves no room for data blocks after the four header bytes,
            // so no walk is made.
            if (offset > 4 && offset < BlockSize)
                WalkDataBlocks(name, block, false, edid, base + 4, base + offset, blocks);
        } else if (edid[base] == 0x70) {
            WalkDisplayID(name, block, edid, base, blocks);
        }
    }
    return blocks;
}

std::vector<CorpusDataBlock> CollectCorpusDataBlocks() {
    std::vector<CorpusDataBlock> blocks;
    for (const std::string &file : ListFixtures("corpus", ".bin")) {
        // Drops the four characters of ".bin", so the name also finds the matching ".txt" decoder
        // text.
        std::string name = file.substr(0, file.size() - 4);
        std::vector<CorpusDataBlock> found = CollectDataBlocks(name, ReadFixture("corpus/" + file));
        blocks.insert(blocks.end(), found.begin(), found.end());
    }
    return blocks;
}

std::map<std::string, std::vector<DecodedSection>> ReadDecodedSections(const std::string &name) {
    std::vector<unsigned char> bytes = ReadFixture("corpus/" + name + ".txt");
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    std::map<std::string, std::vector<DecodedSection>> sections;
    std::string line;
    // The decode proper follows the hex dump's rule line and ends where the warnings, failures
    // or the conformity verdict begin; further rule lines separate the blocks.
    bool started = false;
    // Points into a vector held in the map. It stays valid because it is reset before the next
    // push_back can move that vector's elements.
    DecodedSection *open = nullptr;
    size_t openIndent = 0;
    while (std::getline(text, line)) {
        // A rule line both starts the decode and closes any open section.
        if (line.rfind("----------------", 0) == 0) {
            started = true;
            open = nullptr;
            continue;
        }
        if (!started) continue;
        if (line.rfind("Warnings:", 0) == 0 || line.rfind("Failures:", 0) == 0 ||
            line.rfind("EDID conformity", 0) == 0)
            break;
        size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        if (open != nullptr && indent > openIndent) {
            // Lines indented deeper than the open header belong to it; with the header at indent
            // 2, a line at indent 4 keeps what follows its first four characters.
            open->Lines.push_back(line.substr(openIndent + 2));
            continue;
        }
        open = nullptr;
        // Only a line at indent 2 that ends in a colon opens a section; any other shallower line
        // just closes the one that was open.
        if (indent == 2 && line.back() == ':') {
            std::string header = line.substr(indent);
            std::vector<DecodedSection> &list = sections[header];
            list.push_back({header, {}});
            open = &list.back();
            openIndent = indent;
        }
    }
    return sections;
}

bool DecoderCrashed(const std::string &name) {
    std::vector<unsigned char> bytes = ReadFixture("corpus/" + name + ".txt");
    return std::string(bytes.begin(), bytes.end()).find("terminated by signal") !=
           std::string::npos;
}
