#pragma once

#include <string>
#include <vector>

// CEA-861 data blocks of an EDID image, walked independently of the model, and the independent
// decoder's text about them: the corpus tests hold the elements against both.

// One data block: in a CEA-861 extension block, or inside a CTA-861 data block of a DisplayID
// extension block.
struct WalkedDataBlock {
    int Block;                        // 128-byte block of the image (1..3)
    int Revision;                     // of the CEA-861 extension block; 0 inside DisplayID
    int Offset;                       // of the header within that block
    bool InDisplayID;                 // inside a DisplayID CTA-861 data block
    bool Cut;                         // the header claimed more bytes than the area held
    std::vector<unsigned char> Bytes; // header and payload
    int Tag() const { return Bytes[0] >> 5; }
    int ExtendedTag() const { return Bytes.size() > 1 ? Bytes[1] : -1; }
};

// The data blocks in image order, walked the way the data block collection reads them: zero
// bytes between blocks are skipped, and a block that runs past its area is cut to it with its
// length field corrected (and marked Cut; nothing follows it in that area).
std::vector<WalkedDataBlock> WalkCEADataBlocks(const std::vector<unsigned char> &edid);

// One section of the decoder's text about a block: its title line without the indentation and
// colon ("Audio Data Block") and the lines under it, indentation kept.
struct DecoderSection {
    int Block;     // the block the section is in
    bool InCTA861; // that block is a CTA-861 extension block
    std::string Title;
    std::vector<std::string> Lines;
};

// The sections of a decoder text ("corpus/NAME.txt"), in order; empty when it cannot be read.
// Data blocks nested in DisplayID blocks are listed at the level of the others.
std::vector<DecoderSection> ReadDecoderSections(const std::string &name);
