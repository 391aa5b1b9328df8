#pragma once

#include <string>
#include <vector>

// The data blocks of the CEA-861 extension blocks of an EDID image, walked the way the data block
// collection reads them: zero bytes between blocks are skipped, a block that runs past the area is
// cut to it with its length field corrected.
struct WalkedDataBlock {
    int Block;                        // 128-byte block of the image (1..3)
    int Revision;                     // of the CEA-861 extension block
    int Offset;                       // of the header within that block
    bool Cut;                         // the header claimed more bytes than the area held
    std::vector<unsigned char> Bytes; // header and payload
    int Tag() const { return Bytes[0] >> 5; }
    int ExtendedTag() const { return Bytes.size() > 1 ? Bytes[1] : -1; }
};

std::vector<WalkedDataBlock> WalkCEADataBlocks(const std::vector<unsigned char> &edid);

// One data block as the independent decoder printed it inside a CTA-861 extension block: the
// title without indentation or colon ("Audio Data Block") and the lines under it with their
// indentation kept.
struct DecoderSection {
    int Block;
    std::string Title;
    std::vector<std::string> Lines;
};

// The sections of a decoder text ("corpus/NAME.txt"), in order; empty when it cannot be read.
std::vector<DecoderSection> ReadDecoderSections(const std::string &name);
