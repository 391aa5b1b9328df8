// Every audio, speaker allocation, video and YCbCr 4:2:0 video data block of the real EDIDs in
// the corpus, decoded by the elements and compared with the independent decoder's text beside it,
// then encoded again.
#include "model/AudioFormatClass.h"
#include "model/AudioFormatListClass.h"
#include "model/SpeakerSetupClass.h"
#include "model/TVCodeTable.h"
#include "model/TVResolutionClass.h"
#include "model/TVResolutionListClass.h"
#include "support/CorpusDataBlocks.h"
#include "support/DecoderText.h"
#include "testbed/Fixtures.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

enum class Kind { Audio, Speakers, Video, Video420, None };

Kind KindOf(const WalkedDataBlock &block) {
    switch (block.Tag()) {
    case 1: return Kind::Audio;
    case 2: return Kind::Video;
    case 4: return block.Bytes.size() >= 4 ? Kind::Speakers : Kind::None;
    case 7: return block.ExtendedTag() == 14 ? Kind::Video420 : Kind::None;
    default: return Kind::None;
    }
}

Kind KindOf(const std::string &title) {
    if (title == "Audio Data Block") return Kind::Audio;
    if (title == "Speaker Allocation Data Block") return Kind::Speakers;
    if (title == "Video Data Block") return Kind::Video;
    if (title == "YCbCr 4:2:0 Video Data Block") return Kind::Video420;
    return Kind::None;
}

// Reads from a heap copy of exactly the block's bytes, so that the sanitizer build catches any
// read beyond the size given.
bool ReadExact(ItemClass &item, const Bytes &bytes) {
    Bytes exact(bytes);
    return item.Read(exact.data(), static_cast<int>(exact.size()));
}

// Encodes into exactly `space` bytes; a writer that refuses must leave them untouched.
bool WriteExact(ItemClass &item, int space, Bytes &out) {
    Bytes target(space, 0xA5);
    bool ok = item.Write(target.data(), space);
    if (!ok) {
        EXPECT_EQ(target, Bytes(space, 0xA5)) << "a refused write changed its space";
    }
    out = target;
    return ok;
}

// The block as encoded: the header's length says how much of the space it takes.
Bytes BlockOf(const Bytes &space) {
    return Bytes(space.begin(), space.begin() + 1 + (space[0] & 0x1F));
}

// Encode, decode what was written, encode again: the two encodings agree, and the block does
// not fit one byte less of space (refused, space untouched).
template <typename Element, typename... Args> Bytes EncodeStably(Element &element, Args... args) {
    Bytes first;
    EXPECT_TRUE(WriteExact(element, 32, first));
    Bytes block = BlockOf(first);
    Element again(args...);
    EXPECT_TRUE(ReadExact(again, block));
    Bytes second;
    EXPECT_TRUE(WriteExact(again, 32, second));
    EXPECT_EQ(first, second) << "decode -> encode -> decode -> encode is not stable";
    Bytes tooSmall;
    EXPECT_FALSE(WriteExact(again, static_cast<int>(block.size()) - 1, tooSmall));
    return block;
}

// ---- Audio ----------------------------------------------------------------------------------

struct DecodedAudio {
    int format = -1;
    int channels = -1;
    int rates = 0;
    int sizes = -1;
    int maxBitRate = -1;
};

int FormatOfName(const std::string &name) {
    static const std::map<std::string, int> codes = {
        {"Reserved (0x00)", 0},
        {"Linear PCM", 1},
        {"AC-3", 2},
        {"MPEG 1 (Layers 1 & 2)", 3},
        {"MPEG 1 Layer 3 (MP3)", 4},
        {"MPEG2 (multichannel)", 5},
        {"AAC LC", 6},
        {"DTS", 7},
        {"ATRAC", 8},
        {"One Bit Audio", 9},
        {"Enhanced AC-3 (DD+)", 10},
        {"DTS-HD", 11},
        {"MAT (MLP)", 12},
        {"DST", 13},
        {"WMA Pro", 14},
    };
    auto found = codes.find(name);
    return found == codes.end() ? 15 : found->second; // extended formats carry their own names
}

int BitsOf(const std::string &list, const std::vector<std::string> &names) {
    std::istringstream words(list);
    std::string word;
    int bits = 0;
    while (words >> word) {
        bool known = false;
        for (size_t bit = 0; bit < names.size(); bit++)
            if (names[bit] == word) bits |= 1 << bit, known = true;
        EXPECT_TRUE(known) << word;
    }
    return bits;
}

std::vector<DecodedAudio> ParseAudio(const std::vector<std::string> &lines) {
    static const std::vector<std::string> rates = {"32", "44.1",  "48", "88.2",
                                                   "96", "176.4", "192"};
    static const std::vector<std::string> sizes = {"16", "20", "24"};
    std::vector<DecodedAudio> formats;
    for (const std::string &line : lines) {
        std::string text = Trim(line);
        size_t indent = line.find_first_not_of(' ');
        if (indent == 4) {
            if (!text.empty() && text.back() == ':') text.pop_back();
            formats.push_back({});
            formats.back().format = FormatOfName(text);
        } else if (!formats.empty()) {
            DecodedAudio &f = formats.back();
            if (text.rfind("Max channels: ", 0) == 0)
                f.channels = std::atoi(text.c_str() + 14);
            else if (text.rfind("Supported sample rates (kHz):", 0) == 0)
                f.rates = BitsOf(text.substr(29), rates);
            else if (text.rfind("Supported sample sizes (bits):", 0) == 0)
                f.sizes = BitsOf(text.substr(30), sizes);
            else if (text.rfind("Maximum bit rate: ", 0) == 0)
                f.maxBitRate = std::atoi(text.c_str() + 18);
        }
    }
    return formats;
}

// Changes that re-encoding makes to an audio data block, each by its rule:
// 1. bit 7 of the first two bytes of every descriptor and bits 7-3 of an LPCM descriptor's third
//    byte are reserved: written 0;
// 2. one or two bytes after the last whole descriptor (a length that is not a multiple of 3) are
//    not read, and the header's length counts whole descriptors only.
Bytes ExpectedAudio(const Bytes &block) {
    int n = (block[0] & 0x1F) / 3;
    Bytes expected(1 + 3 * n);
    expected[0] = static_cast<unsigned char>(0x20 | (3 * n));
    for (int i = 0; i < n; i++) {
        const unsigned char *d = &block[1 + 3 * i];
        expected[1 + 3 * i] = d[0] & 0x7F;
        expected[2 + 3 * i] = d[1] & 0x7F;
        expected[3 + 3 * i] = ((d[0] >> 3) & 0x0F) == 1 ? d[2] & 0x07 : d[2];
    }
    return expected;
}

void CheckAudio(const WalkedDataBlock &block, const DecoderSection *section) {
    AudioFormatListClass list(10);
    ASSERT_TRUE(ReadExact(list, block.Bytes));
    int n = (block.Bytes[0] & 0x1F) / 3;
    ASSERT_EQ(list.GetCount(), n);
    EXPECT_EQ(EncodeStably(list, 10), ExpectedAudio(block.Bytes));
    if (section == nullptr) return;
    std::vector<DecodedAudio> decoded = ParseAudio(section->Lines);
    if (block.Cut) {
        // The decoder reads on past the area; the part inside it must agree.
        ASSERT_GE(static_cast<int>(decoded.size()), n);
    } else if ((block.Bytes[0] & 0x1F) % 3 != 0) {
        // The decoder rejects a broken length and prints no descriptor at all.
        EXPECT_TRUE(decoded.empty());
    } else {
        ASSERT_EQ(static_cast<int>(decoded.size()), n);
    }
    for (int i = 0; i < n && i < static_cast<int>(decoded.size()); i++) {
        SCOPED_TRACE("descriptor " + std::to_string(i));
        AudioFormatClass format;
        ASSERT_TRUE(list.Get(i, format));
        const DecodedAudio &d = decoded[i];
        EXPECT_EQ(format.GetFormat(), d.format);
        if (d.format != 15 && d.channels >= 0) {
            EXPECT_EQ(format.GetChannels(), d.channels);
        }
        if (d.format != 0) {
            int rates = 0;
            for (int bit = 0; bit < 7; bit++)
                if (format.GetSampleRate(bit)) rates |= 1 << bit;
            EXPECT_EQ(rates, d.rates);
        }
        if (d.format == 1) {
            int sizes = 0;
            for (int bit = 0; bit < 3; bit++)
                if (format.GetBitDepth(bit)) sizes |= 1 << bit;
            EXPECT_EQ(sizes, d.sizes);
        }
        if (d.format >= 2 && d.format <= 8) {
            EXPECT_EQ(format.GetMaxBitRate(), d.maxBitRate);
        }
    }
}

// ---- Speaker allocation ---------------------------------------------------------------------

int PositionOf(const std::string &line) {
    static const std::map<std::string, int> positions = {
        {"FL/FR", 0},      {"LFE1", 1},    {"FC", 2},         {"BL/BR", 3},
        {"BC", 4},         {"FLc/FRc", 5}, {"RLC/RRC", 6},    {"FLw/FRw", 7},
        {"TpFL/TpFR", 8},  {"TpC", 9},     {"TpFC", 10},      {"LS/RS", 11},
        {"LFE2", 12},      {"TpBC", 13},   {"SiL/SiR", 14},   {"TpSiL/TpSiR", 15},
        {"TpBL/TpBR", 16}, {"BtFC", 17},   {"BtFL/BtFR", 18}, {"TpLS/TpRS", 19},
        {"LSd/RSd", 20},
    };
    std::string text = Trim(line);
    auto found = positions.find(text.substr(0, text.find(" - ")));
    EXPECT_NE(found, positions.end()) << text;
    return found == positions.end() ? -1 : found->second;
}

// Changes that re-encoding makes to a speaker allocation data block, each by its rule:
// 1. the header is always written as 0x83: payload bytes after the third are dropped;
// 2. bits 4-7 of the third payload byte (positions the editor does not know, such as the left/
//    right surround direct pair of bit 4) are dropped on reading.
Bytes ExpectedSpeakers(const Bytes &block) {
    return {0x83, block[1], block[2], static_cast<unsigned char>(block[3] & 0x0F)};
}

void CheckSpeakers(const WalkedDataBlock &block, const DecoderSection *section) {
    SpeakerSetupClass speakers;
    ASSERT_TRUE(ReadExact(speakers, block.Bytes));
    EXPECT_EQ(EncodeStably(speakers), ExpectedSpeakers(block.Bytes));
    if (section == nullptr) return;
    std::set<int> decoded;
    for (const std::string &line : section->Lines) {
        int position = PositionOf(line);
        if (position >= 0 && position < 20) decoded.insert(position);
    }
    std::set<int> read;
    for (int n = 0; n < 24; n++)
        if (speakers.GetBit(n)) read.insert(n);
    EXPECT_EQ(read, decoded);
}

// ---- Video and YCbCr 4:2:0 video ------------------------------------------------------------

struct DecodedVIC {
    int code;
    bool native;
    std::string resolution; // "1920x1080i", empty when the decoder does not know the code
    double rate;
    std::string aspect;
};

std::vector<DecodedVIC> ParseVICs(const std::vector<std::string> &lines) {
    static const std::regex known(R"(^ {4}VIC +(\d+): +(\d+x\d+i?) +([\d.]+) Hz +(\S+).*)");
    static const std::regex unknown(R"(^ {4}Unknown \(VIC +(\d+)\))");
    std::vector<DecodedVIC> vics;
    for (const std::string &line : lines) {
        std::smatch m;
        if (std::regex_match(line, m, known))
            vics.push_back({std::stoi(m[1]), line.find("(native)") != std::string::npos, m[2],
                            std::stod(m[3]), m[4]});
        else if (std::regex_search(line, m, unknown))
            vics.push_back({std::stoi(m[1]), false, "", 0, ""});
        else
            ADD_FAILURE() << "unexpected line: " << line;
    }
    return vics;
}

// The decoder names picture aspects by ratio; the code table labels 64:27 "21:9", 256:135 "17:9",
// and the 1250-line variant of code 39 by its line count.
std::string DecoderAspect(int code) {
    const TVCodeInfo &info = GetTVCodeInfo(code);
    std::string label = GetTVLabelName(info.Label);
    if (label == "21:9") return "64:27";
    if (label == "17:9") return "256:135";
    if (label == "1250") return "16:9";
    return label;
}

// Changes that re-encoding makes to a video or 4:2:0 video data block, by its rule: descriptors
// without a code (bytes 00 and 80) are dropped and the header's length shrinks with them.
Bytes ExpectedVideo(const Bytes &block, bool ycbcr420) {
    int header = ycbcr420 ? 2 : 1;
    Bytes expected(block.begin(), block.begin() + header);
    for (size_t i = header; i < block.size(); i++)
        if ((block[i] & 0x7F) != 0) expected.push_back(block[i]);
    expected[0] = static_cast<unsigned char>((block[0] & 0xE0) | (expected.size() - 1));
    return expected;
}

void CheckVideo(const WalkedDataBlock &block, const DecoderSection *section, bool ycbcr420) {
    TVResolutionListClass list(31);
    ASSERT_TRUE(ReadExact(list, block.Bytes));
    EXPECT_EQ(list.GetYCbCr420(), ycbcr420);
    EXPECT_EQ(EncodeStably(list, 31), ExpectedVideo(block.Bytes, ycbcr420));
    if (section == nullptr) return;
    std::vector<DecodedVIC> decoded = ParseVICs(section->Lines);
    if (block.Cut)
        ASSERT_GE(static_cast<int>(decoded.size()), list.GetCount());
    else
        ASSERT_EQ(static_cast<int>(decoded.size()), list.GetCount());
    for (int i = 0; i < list.GetCount(); i++) {
        SCOPED_TRACE("descriptor " + std::to_string(i));
        TVResolutionClass resolution;
        ASSERT_TRUE(list.Get(i, resolution));
        const DecodedVIC &d = decoded[i];
        EXPECT_EQ(resolution.GetCode(), d.code);
        EXPECT_EQ(resolution.GetNative(), d.native);
        // The code table agrees with the decoder's on every code both know.
        const TVCodeInfo &info = GetTVCodeInfo(d.code);
        EXPECT_EQ(info.Width != 0, !d.resolution.empty());
        if (info.Width != 0 && !d.resolution.empty()) {
            std::string resolutionText = std::to_string(info.Width) + "x" +
                                         std::to_string(info.Height) + (info.Interlaced ? "i" : "");
            EXPECT_EQ(resolutionText, d.resolution);
            EXPECT_NEAR(info.Rate, d.rate, info.Rate * 0.002) << d.code;
            EXPECT_EQ(DecoderAspect(d.code), d.aspect) << d.code;
        }
    }
}

// ---- The walk -------------------------------------------------------------------------------

TEST(CEABlockCorpus, ElementsAgreeWithTheIndependentDecoder) {
    std::map<Kind, int> checked;
    std::vector<std::string> names = ListFixtures("corpus", ".bin");
    ASSERT_FALSE(names.empty());
    for (const std::string &bin : names) {
        std::string name = bin.substr(0, bin.size() - 4);
        Bytes edid = ReadFixture("corpus/" + bin);
        std::vector<WalkedDataBlock> blocks = WalkCEADataBlocks(edid);
        std::vector<DecoderSection> sections = ReadDecoderSections("corpus/" + name + ".txt");
        // The k-th block of a kind in an extension block is the decoder's k-th section of it.
        std::map<std::pair<int, Kind>, std::vector<const DecoderSection *>> byKind;
        for (const DecoderSection &section : sections)
            if (section.InCTA861 && KindOf(section.Title) != Kind::None)
                byKind[{section.Block, KindOf(section.Title)}].push_back(&section);
        std::map<std::pair<int, Kind>, size_t> used;
        for (const WalkedDataBlock &block : blocks) {
            Kind kind = KindOf(block);
            if (kind == Kind::None || block.InDisplayID) continue;
            SCOPED_TRACE(name + " block " + std::to_string(block.Block) + " offset " +
                         std::to_string(block.Offset));
            // The decoder shows data blocks only from revision 3 on, when they were introduced;
            // the editor reads every CEA-861 block alike, so older ones are checked without text.
            const DecoderSection *section = nullptr;
            if (block.Revision >= 3) {
                auto key = std::make_pair(block.Block, kind);
                size_t index = used[key]++;
                ASSERT_LT(index, byKind[key].size()) << "the decoder shows no such block";
                section = byKind[key][index];
            }
            switch (kind) {
            case Kind::Audio: CheckAudio(block, section); break;
            case Kind::Speakers: CheckSpeakers(block, section); break;
            case Kind::Video: CheckVideo(block, section, false); break;
            case Kind::Video420: CheckVideo(block, section, true); break;
            case Kind::None: break;
            }
            checked[kind]++;
        }
    }
    // The corpus was chosen to hold every one of these kinds, many times over.
    EXPECT_GT(checked[Kind::Audio], 50);
    EXPECT_GT(checked[Kind::Speakers], 50);
    EXPECT_GT(checked[Kind::Video], 50);
    EXPECT_GT(checked[Kind::Video420], 2);
}

} // namespace
