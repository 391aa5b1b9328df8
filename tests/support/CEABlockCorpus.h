#pragma once

#include <map>
#include <string>
#include <vector>

// CEA-861 data blocks found in the corpus EDIDs, walked independently of the model: in CEA-861
// extension blocks and in the CTA-861 data blocks of DisplayID extensions.
struct CorpusDataBlock {
    std::string Name;                 // corpus file name without ".bin"
    int Block;                        // 128-byte block of the file the data block is in
    bool InDisplayID;                 // inside a DisplayID CTA-861 data block
    std::vector<unsigned char> Bytes; // header and payload
};

// Every data block of every corpus EDID, in file order. Blocks that run past their area end the
// walk of that area and are not returned.
std::vector<CorpusDataBlock> CollectCorpusDataBlocks();

// The data blocks of one EDID image, in order.
std::vector<CorpusDataBlock> CollectDataBlocks(const std::string &name,
                                               const std::vector<unsigned char> &edid);

// One data block as the independent decoder printed it: its header line (without indentation)
// and the lines under it, each without the header's indentation and the two spaces after it.
struct DecodedSection {
    std::string Header;
    std::vector<std::string> Lines;
};

// The data block sections of a decoder text ("NAME.txt"), in order, grouped by header line.
std::map<std::string, std::vector<DecodedSection>> ReadDecodedSections(const std::string &name);

// Whether the decoder crashed part way through that file (its text then ends early).
bool DecoderCrashed(const std::string &name);
