/*
 * Pairs each recognized corpus data block with the decoder section of the same title and position,
 * then round-trips it through its element class. The k-th block carrying a decoder title is
 * matched to that title's k-th section, so blocks too short to edit still advance the title count.
 * A separate per-kind occurrence count keys the Changes table, which holds the blocks whose
 * written bytes are expected to differ from the input. RoundTrip does the read, comparison, write
 * and second round for every kind, and Check picks the element type and comparer.
 */
#include "model/ColorimetryClass.h"
#include "model/FreeSyncRangeClass.h"
#include "model/HDMI2SupportClass.h"
#include "model/HDMIResolutionClass.h"
#include "model/HDMISupportClass.h"
#include "model/HDRStaticMetadataClass.h"
#include "model/Unset.h"
#include "model/VideoCapabilityClass.h"
#include "support/BlockBytes.h"
#include "support/CorpusDataBlocks.h"
#include "support/DecoderText.h"
#include "testbed/Fixtures.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// Every HDMI, HDMI Forum, FreeSync, colorimetry, video capability and HDR static metadata block
// of the corpus is decoded, compared with the independent decoder's text beside it, and encoded
// again.

namespace {

// KindCount is both the number of kinds and the "not editable" result of EditableKind, so it also
// sizes the per-kind arrays in the test.
enum Kind { HDMI, HDMI2, FreeSync, Colorimetry, VideoCapability, HDRStatic, KindCount };
// Indexed by Kind, so the order must match the enum.
const char *KindNames[KindCount] = {"HDMI",        "HDMI Forum",       "FreeSync",
                                    "colorimetry", "video capability", "HDR static metadata"};

// The decoder's section title for a block of one of the six kinds, whatever its size.
const char *DecoderHeader(const std::vector<unsigned char> &b) {
    // The top three bits of the first byte are the tag and the low five bits the payload length,
    // so size is the payload plus one header byte.
    int tag = b[0] >> 5;
    int size = static_cast<int>(b.size());
    if (tag == 3 && size >= 4) {
        // Bytes 1 to 3 hold the OUI lowest byte first, so 03 0C 00 is printed as 00-0C-03.
        if (b[1] == 0x03 && b[2] == 0x0C && b[3] == 0x00)
            return "Vendor-Specific Data Block (HDMI), OUI 00-0C-03";
        if (b[1] == 0xD8 && b[2] == 0x5D && b[3] == 0xC4)
            return "Vendor-Specific Data Block (HDMI Forum), OUI C4-5D-D8";
        if (b[1] == 0x1A && b[2] == 0x00 && b[3] == 0x00)
            return "Vendor-Specific Data Block (AMD), OUI 00-00-1A";
    }
    // For tag 7, byte 1 is the extended tag that tells these three blocks apart.
    if (tag == 7 && size >= 2) {
        if (b[1] == 0) return "Video Capability Data Block";
        if (b[1] == 5) return "Colorimetry Data Block";
        if (b[1] == 6) return "HDR Static Metadata Data Block";
    }
    // Any other block has no section here, and the test skips it before counting titles.
    return nullptr;
}

// The editable kind of a block by the collection's recognition rules, or KindCount.
Kind EditableKind(const std::vector<unsigned char> &b) {
    // Same matching as DecoderHeader, plus the minimum sizes and FreeSync range rules, so a block
    // can have a title and still be KindCount.
    int tag = b[0] >> 5;
    int size = static_cast<int>(b.size());
    if (tag == 3 && size >= 4) {
        if (size >= 6 && b[1] == 0x03 && b[2] == 0x0C && b[3] == 0x00) return HDMI;
        if (size >= 8 && b[1] == 0xD8 && b[2] == 0x5D && b[3] == 0xC4) return HDMI2;
        // The FreeSync block is editable only if both rate bytes are nonzero and byte 6 is not
        // above byte 7, which is the range CompareFreeSync later expects IsValid to accept.
        if (size >= 9 && b[1] == 0x1A && b[2] == 0x00 && b[3] == 0x00 && b[6] != 0 && b[7] != 0 &&
            b[6] <= b[7])
            return FreeSync;
    }
    if (tag == 7 && size >= 2) {
        if (b[1] == 0 && size >= 3) return VideoCapability;
        if (b[1] == 5 && size >= 4) return Colorimetry;
        if (b[1] == 6 && size >= 4) return HDRStatic;
    }
    return KindCount;
}

// Matches whole trimmed lines exactly, so "DC_36bit" does not match a line that only starts with
// it.
bool Has(const DecoderSection &section, const std::string &line) {
    for (const std::string &text : section.Lines)
        if (Trim(text) == line) return true;
    return false;
}

// The rest of the first line that starts with `prefix`; empty when there is none.
bool Find(const DecoderSection &section, const std::string &prefix, std::string &rest) {
    // Only the first matching line counts, so a later line with the same prefix is never seen.
    for (const std::string &text : section.Lines) {
        std::string line = Trim(text);
        if (line.compare(0, prefix.size(), prefix) == 0) {
            rest = line.substr(prefix.size());
            return true;
        }
    }
    // On no match, rest keeps the caller's previous value, so callers check the return value
    // before reading it.
    return false;
}

// The decoder prints a latency code c as "1 + 2c ms" (a known quirk of its version), code 0 as
// "Unknown" and code 255 as "... not supported"; this gives the code back.
int LatencyCode(const std::string &text) {
    // Code 0 is returned before stoi, which would throw on "Unknown".
    if (text == "Unknown") return 0;
    if (text.find("not supported") != std::string::npos) return 255;
    // Inverts "1 + 2c": for the text "23 ms", stoi reads 23 and (23 - 1) / 2 gives code 11.
    return (std::stoi(text) - 1) / 2;
}

void ExpectLatency(const char *what, int code, bool supported, int latency) {
    SCOPED_TRACE(what);
    // The element's latency for a code is 2 * code - 2 ms: code 11 gives 20 ms, code 0 gives -2
    // and code 255 gives 508.
    int ms = 2 * code - 2;
    // Code 0 (-2 ms) still counts as supported, while code 255 (508 ms) does not.
    EXPECT_EQ(supported, ms <= 500);
    // Only codes 1 to 251 give a value. Code 0 and code 255 both leave the latency Unset.
    EXPECT_EQ(latency, ms >= 0 && ms <= 500 ? ms : Unset);
}

void CompareHDMI(const std::vector<unsigned char> &bytes, const DecoderSection &s,
                 HDMISupportClass &e) {
    // The address is written as text so it can be compared directly with the decoder's string.
    char address[16];
    e.GetPhysicalAddress(address, sizeof address);
    std::string text;
    ASSERT_TRUE(Find(s, "Source physical address: ", text));
    EXPECT_EQ(address, text);

    EXPECT_EQ(Has(s, "Supports_AI"), e.GetSupportsAI());
    EXPECT_EQ(Has(s, "DC_48bit"), e.GetDeepColor48());
    EXPECT_EQ(Has(s, "DC_36bit"), e.GetDeepColor36());
    EXPECT_EQ(Has(s, "DC_30bit"), e.GetDeepColor30());
    EXPECT_EQ(Has(s, "DC_Y444"), e.GetDeepColorY444());
    EXPECT_EQ(Has(s, "DVI_Dual"), e.GetDualLinkDVI());

    // A missing or zero clock line means the block does not override the TMDS clock.
    if (Find(s, "Maximum TMDS clock: ", text) && std::stoi(text) != 0) {
        EXPECT_TRUE(e.GetOverrideTMDSClock());
        EXPECT_EQ(e.GetMaxTMDSClock(), std::stoi(text));
    } else {
        EXPECT_FALSE(e.GetOverrideTMDSClock());
    }

    // The index n is the content-type bit, in the order the decoder names them.
    const char *types[4] = {"Graphics", "Photo", "Cinema", "Game"};
    for (int n = 0; n < 4; n++)
        EXPECT_EQ(Has(s, types[n]), e.GetContentType(n)) << types[n];

    // The presence of a video latency line must agree with the element's latency-present flag, and
    // an audio latency line must then follow.
    EXPECT_EQ(Find(s, "Video latency: ", text), e.GetLatencyPresent());
    if (e.GetLatencyPresent()) {
        ExpectLatency("video", LatencyCode(text), e.GetVideoLatencySupported(),
                      e.GetVideoLatency());
        ASSERT_TRUE(Find(s, "Audio latency: ", text));
        ExpectLatency("audio", LatencyCode(text), e.GetAudioLatencySupported(),
                      e.GetAudioLatency());
    }
    EXPECT_EQ(Find(s, "Interlaced video latency: ", text), e.GetInterlacedLatencyPresent());
    if (e.GetInterlacedLatencyPresent()) {
        ExpectLatency("interlaced video", LatencyCode(text), e.GetInterlacedVideoLatencySupported(),
                      e.GetInterlacedVideoLatency());
        ASSERT_TRUE(Find(s, "Interlaced audio latency: ", text));
        ExpectLatency("interlaced audio", LatencyCode(text), e.GetInterlacedAudioLatencySupported(),
                      e.GetInterlacedAudioLatency());
    }

    // The decoder shows the video codes only when byte 8 announces video data, and it reads as
    // many as the length byte claims even past the end of the block: only those inside count.
    if (Has(s, "Extended HDMI video details:")) {
        // p is the payload length. The last valid byte index of the block is p.
        int p = bytes[0] & 0x1F;
        // This is the index of the length byte. It starts at 10 and moves 2 further when bit 7 of
        // byte 8 is set, and 2 more when bits 6 and 7 are both set. With p = 13 and neither bit
        // set, indices 11 to 13 leave room for 3 codes.
        int lengthByte =
            10 + ((bytes[8] & 0x80) != 0 ? 2 : 0) + ((bytes[8] & 0xC0) == 0xC0 ? 2 : 0);
        std::vector<int> expected;
        for (const std::string &line : s.Lines) {
            std::string trimmed = Trim(line);
            if (trimmed.rfind("HDMI VIC ", 0) == 0)
                expected.push_back(std::stoi(trimmed.substr(9)));
            else if (trimmed.rfind("Unknown (HDMI VIC ", 0) == 0)
                expected.push_back(std::stoi(trimmed.substr(18)));
        }
        // Keeps only the codes that lie inside the block. The max with 0 guards a length byte that
        // sits at or past the end.
        if (static_cast<int>(expected.size()) > p - lengthByte)
            expected.resize(std::max(p - lengthByte, 0));
        std::vector<int> codes;
        // Reads the element's codes by index until Get fails, in stored order, so order matters in
        // the comparison.
        HDMIResolutionListClass &list = e.GetVICList();
        HDMIResolutionClass code;
        for (int i = 0; list.Get(i, code); i++)
            codes.push_back(code.GetCode());
        EXPECT_EQ(codes, expected);
    }
}

void CompareHDMI2(const std::vector<unsigned char> &, const DecoderSection &s,
                  HDMI2SupportClass &e) {
    std::string text;
    ASSERT_TRUE(Find(s, "Version: ", text));
    // A printed version of 0 is expected to read back as 1.
    EXPECT_EQ(e.GetVersion(), std::stoi(text) == 0 ? 1 : std::stoi(text));
    if (Find(s, "Maximum TMDS Character Rate: ", text))
        EXPECT_EQ(e.GetMaxTMDSCharacterRate(), std::stoi(text));
    else
        EXPECT_EQ(e.GetMaxTMDSCharacterRate(), Unset);

    const char *features[8] = {"Supports 3D OSD Disparity signaling",
                               "Supports 3D Dual View signaling",
                               "Supports 3D Independent View signaling",
                               "Supports scrambling for <= 340 Mcsc",
                               "Supports Color Content Bits Per Component Indication",
                               nullptr,
                               "SCDC Read Request Capable",
                               "SCDC Present"};
    // The array index is the bit number in the features byte. Bit 5 has no decoder line and is
    // skipped.
    for (int bit = 0; bit < 8; bit++) {
        if (features[bit] == nullptr) continue;
        EXPECT_EQ(Has(s, features[bit]), (e.GetFeatures() >> bit & 1) != 0) << features[bit];
        // Bit 4 is checked only through the GetFeatures mask, not through GetFeature.
        if (bit != 4) EXPECT_EQ(Has(s, features[bit]), e.GetFeature(bit)) << features[bit];
    }
    const char *depths[3] = {"10", "12", "16"};
    for (int i = 0; i < 3; i++) {
        std::string line = std::string("Supports ") + depths[i] +
                           "-bits/component Deep Color 4:2:0 Pixel Encoding";
        EXPECT_EQ(Has(s, line), e.GetDeepColor420(i)) << line;
    }
}

void CompareFreeSync(const std::vector<unsigned char> &, const DecoderSection &s,
                     FreeSyncRangeClass &e) {
    std::string text;
    ASSERT_TRUE(Find(s, "Minimum Refresh Rate: ", text));
    EXPECT_EQ(e.GetMinRefreshRate(), std::stoi(text));
    ASSERT_TRUE(Find(s, "Maximum Refresh Rate: ", text));
    EXPECT_EQ(e.GetMaxRefreshRate(), std::stoi(text));
    EXPECT_TRUE(e.IsValid());
}

void CompareColorimetry(const std::vector<unsigned char> &, const DecoderSection &s,
                        ColorimetryClass &e) {
    const char *names[8] = {"xvYCC601",   "xvYCC709",  "sYCC601",   "opYCC601",
                            "BT2020cYCC", "BT2020YCC", "BT2020RGB", "opRGB"};
    // Maps each decoder name to the element's flag index. For example, opRGB, last in the name
    // list, is flag 4.
    const int flags[8] = {0, 1, 2, 3, 5, 6, 7, 4};
    // Flag 8 is checked separately below, and the metadata bits MD0 to MD3 through GetMetadata.
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(Has(s, names[i]), e.GetColorimetry(flags[i])) << names[i];
    // This decoder version names metadata bit 7 "ST2113RGB"; newer ones call it DCI-P3.
    EXPECT_EQ(Has(s, "DCI-P3") || Has(s, "ST2113RGB"), e.GetColorimetry(8));
    // Newer decoders call the profile bits reserved.
    for (int flag = 0; flag < 4; flag++) {
        std::string name = "MD" + std::to_string(flag);
        EXPECT_EQ(Has(s, name) || Has(s, "Reserved " + name), e.GetMetadata(flag)) << name;
    }
}

int ScanPair(const std::string &text) {
    // Any other text, including an unrecognized one, maps to 0, the pair with neither bit set.
    if (text == "Always Overscanned") return 1;
    if (text == "Always Underscanned") return 2;
    if (text == "Supports both over- and underscan") return 3;
    return 0;
}

void CompareVideoCapability(const std::vector<unsigned char> &, const DecoderSection &s,
                            VideoCapabilityClass &e) {
    EXPECT_EQ(Has(s, "YCbCr quantization: Selectable (via AVI YQ)"), e.GetCapability(7));
    EXPECT_EQ(Has(s, "RGB quantization: Selectable (via AVI Q)"), e.GetCapability(6));
    const char *groups[3] = {"CE scan behavior: ", "IT scan behavior: ", "PT scan behavior: "};
    for (int group = 0; group < 3; group++) {
        std::string text;
        ASSERT_TRUE(Find(s, groups[group], text));
        // Group g uses capabilities 2g and 2g+1. The odd one is worth 2 and the even one 1, so IT
        // scan (group 1) with only capability 3 set gives 2, "Always Underscanned".
        int pair = (e.GetCapability(2 * group + 1) ? 2 : 0) + (e.GetCapability(2 * group) ? 1 : 0);
        EXPECT_EQ(pair, ScanPair(text)) << groups[group] << text;
    }
}

void CompareHDRStatic(const std::vector<unsigned char> &, const DecoderSection &s,
                      HDRStaticMetadataClass &e) {
    const char *eotfs[4] = {"Traditional gamma - SDR luminance range",
                            "Traditional gamma - HDR luminance range", "SMPTE ST2084",
                            "Hybrid Log-Gamma"};
    for (int bit = 0; bit < 4; bit++)
        EXPECT_EQ(Has(s, eotfs[bit]), e.GetEOTF(bit)) << eotfs[bit];
    // EOTF bits 4 and 5 have no name and show as "Unknown (n)".
    for (int bit = 4; bit < 6; bit++)
        EXPECT_EQ(Has(s, "Unknown (" + std::to_string(bit) + ")"), (e.GetEOTFs() >> bit & 1) != 0);
    // Metadata type n+1 of the decoder is bit n of the element's mask.
    for (int bit = 0; bit < 8; bit++)
        EXPECT_EQ(Has(s, "Static metadata type " + std::to_string(bit + 1)),
                  (e.GetMetadataTypes() >> bit & 1) != 0);
    EXPECT_EQ(Has(s, "Static metadata type 1"), e.GetMetadataType(0));

    const char *luminance[3] = {
        "Desired content max luminance: ", "Desired content max frame-average luminance: ",
        "Desired content min luminance: "};
    for (int i = 0; i < 3; i++) {
        std::string text;
        // A missing or zero luminance line is expected as Unset, matching the ZeroLuminance rule
        // below.
        int expected = Unset;
        if (Find(s, luminance[i], text) && std::stoi(text) != 0) expected = std::stoi(text);
        EXPECT_EQ(e.GetLuminance(i), expected) << luminance[i];
    }
}

// Blocks that are written back differently from how they were read, each with the encoding rule
// that changes it: corpus file, data block kind, occurrence of that kind in the file (from 0),
// the bytes written.
struct Change {
    const char *name;
    Kind kind;
    int occurrence;
    const char *rule;
    const char *written;
};

const char *const ZeroLuminance =
    "a luminance byte of 0 has no value, and only luminance bytes with a value are written";
const char *const EmptyLengthByte =
    "a length byte with no codes, no 3D data and nothing after it is not written";

// Each entry has to be met by the walk: the final check compares the number of matches with the
// size of this table.
const Change Changes[] = {
    {"APPAE3A_A9E0AEB19CE1", HDRStatic, 0, ZeroLuminance, "E5 06 01 01 73 73"},
    {"CRM1B20_D82B6CDA74B2", HDRStatic, 0, ZeroLuminance, "E5 06 0D 01 6E 60"},
    {"DELA1E4_E771FA902A04", HDRStatic, 0, ZeroLuminance, "E5 06 05 01 63 4B"},
    {"GBT2706_638BBDAF48FF", HDRStatic, 0, ZeroLuminance, "E5 06 07 01 62 62"},
    {"SAM71ED_65CDEF3AEDD8", HDRStatic, 0, ZeroLuminance, "E5 06 05 01 8B 5A"},
    {"SAM7395_3741DD84BFF3", HDRStatic, 0, ZeroLuminance, "E5 06 05 01 73 73"},
    {"SGT0156_45FD3FD3B2D8", HDRStatic, 0, ZeroLuminance, "E5 06 05 01 62 62"},
    {"WAM2800_8B3533D974E9", HDRStatic, 0, ZeroLuminance, "E5 06 05 01 62 62"},
    {"GSV0100_905C32BF681C", HDMI, 0, EmptyLengthByte, "69 03 0C 00 12 00 B8 2D 2F 88"},
    {"PIO0000_9A125ABCEB56", HDMI, 0, EmptyLengthByte, "6D 03 0C 00 14 00 B8 2D E0 3F 3F 3F 3F 80"},
    {"SAM0F14_5E37A44BE1DE", HDMI, 0,
     "byte 6 bits 2-1 and byte 8 bit 4 are written 0; the length byte claims 7 codes but no "
     "byte is left for them, so it reads as no codes and is not written",
     "6D 03 0C 00 10 00 B9 FF EF FF FF FF FF FF"},
    {"USR0100_30B190B3FD37", HDMI, 0,
     "written video flags are announced by byte 8 bit 5; a length byte with no codes, no 3D "
     "data and nothing after it is not written",
     "69 03 0C 00 14 00 38 2D 20 08"},
    {"VIZ1044_F82F2A538C85", HDMI, 0,
     "zero video flags and a zero length byte with nothing after them are not written",
     "6C 03 0C 00 20 00 38 2D C0 02 02 02 02"},
};

// Returns the first entry keyed by file name, kind and per-kind occurrence, or null when the block
// must round-trip unchanged.
const Change *FindChange(const std::string &name, Kind kind, int occurrence) {
    for (const Change &change : Changes)
        if (name == change.name && kind == change.kind && occurrence == change.occurrence)
            return &change;
    return nullptr;
}

// Reads the block from an exact-size heap copy, compares, writes it back into the same space
// and checks that a second round gives the same bytes again.
template <typename Element, typename Compare>
std::vector<unsigned char> RoundTrip(const std::vector<unsigned char> &bytes,
                                     const DecoderSection *section, Element make(),
                                     Compare compare) {
    int size = static_cast<int>(bytes.size());
    // The input copy has exactly the block's size, so Read has no bytes beyond the block to read.
    std::vector<unsigned char> input(bytes);
    Element element = make();
    EXPECT_TRUE(element.Read(input.data(), size));
    // Without a decoder section the block is still read and written, only not compared.
    if (section != nullptr) compare(bytes, *section, element);

    // The write gets exactly the input size. Guard bytes around it must stay untouched, and every
    // byte of the tail must be zero.
    GuardedSpace first(size);
    EXPECT_TRUE(element.Write(first.Data(), first.Space()));
    EXPECT_TRUE(first.GuardsIntact());
    for (unsigned char byte : first.Tail())
        EXPECT_EQ(byte, 0);
    std::vector<unsigned char> written = first.Block();

    // A fresh element reads the written bytes, so the second round shows that the written form is
    // stable even when it differs from the input.
    Element again = make();
    EXPECT_TRUE(again.Read(written.data(), static_cast<int>(written.size())));
    GuardedSpace second(size);
    EXPECT_TRUE(again.Write(second.Data(), second.Space()));
    EXPECT_EQ(HexText(second.Block()), HexText(written)) << "second round differs";
    return written;
}

HDMISupportClass MakeHDMI() {
    return HDMISupportClass(31);
}
HDMI2SupportClass MakeHDMI2() {
    return HDMI2SupportClass();
}
FreeSyncRangeClass MakeFreeSync() {
    return FreeSyncRangeClass();
}
ColorimetryClass MakeColorimetry() {
    return ColorimetryClass();
}
VideoCapabilityClass MakeVideoCapability() {
    return VideoCapabilityClass();
}
HDRStaticMetadataClass MakeHDRStatic() {
    return HDRStaticMetadataClass(31);
}

std::vector<unsigned char> Check(Kind kind, const std::vector<unsigned char> &bytes,
                                 const DecoderSection *s) {
    switch (kind) {
    // Each case pairs the maker and comparer of one element type. A mismatch would not compile,
    // since RoundTrip passes the element to compare.
    case HDMI: return RoundTrip(bytes, s, MakeHDMI, CompareHDMI);
    case HDMI2: return RoundTrip(bytes, s, MakeHDMI2, CompareHDMI2);
    case FreeSync: return RoundTrip(bytes, s, MakeFreeSync, CompareFreeSync);
    case Colorimetry: return RoundTrip(bytes, s, MakeColorimetry, CompareColorimetry);
    case VideoCapability: return RoundTrip(bytes, s, MakeVideoCapability, CompareVideoCapability);
    case HDRStatic: return RoundTrip(bytes, s, MakeHDRStatic, CompareHDRStatic);
    // KindCount yields an empty vector. The test never reaches this case because it skips such
    // blocks first.
    default: return {};
    }
}

TEST(CEADataBlockCorpus, ElementsAgreeWithTheDecoderAndWriteBack) {
    std::vector<std::string> files = ListFixtures("corpus", ".bin");
    ASSERT_FALSE(files.empty());

    // checked counts round-tripped blocks per kind, and compared counts those that also had a
    // decoder section.
    int checked[KindCount] = {};
    int compared[KindCount] = {};
    int inDisplayID = 0;
    std::vector<const Change *> used;
    for (const std::string &file : files) {
        // Strips the ".bin" extension, 4 characters, to get the name shared by the text file and
        // the Changes table.
        std::string name = file.substr(0, file.size() - 4);
        std::string text = "corpus/" + name + ".txt";
        // The k-th block with a title in the file is the decoder's k-th section of that title.
        std::map<std::string, std::vector<DecoderSection>> sections;
        for (DecoderSection &section : ReadDecoderSections(text))
            sections[section.Title].push_back(section);
        std::map<std::string, int> titleCounts;
        std::map<int, int> kindCounts;
        for (const WalkedDataBlock &block : WalkCEADataBlocks(ReadFixture("corpus/" + file))) {
            // The decoder reads a block that runs past its area on into the bytes behind.
            if (block.Cut) continue;
            const char *title = DecoderHeader(block.Bytes);
            if (title == nullptr) continue;
            // Counted before the editable check so that section indices follow every titled block
            // the decoder printed.
            int sectionIndex = titleCounts[title]++;
            Kind kind = EditableKind(block.Bytes);
            if (kind == KindCount) continue;
            // Counts only editable blocks of this kind, which is the occurrence that Changes
            // entries use.
            int occurrence = kindCounts[kind]++;

            SCOPED_TRACE(name + " block " + std::to_string(block.Block) + " " + KindNames[kind] +
                         " " + std::to_string(occurrence) + ": " + HexText(block.Bytes));
            const DecoderSection *section = nullptr;
            // Runs out of sections only when the decoder stopped early, and this must then show in
            // its text as a crash.
            if (sectionIndex < static_cast<int>(sections[title].size()))
                section = &sections[title][sectionIndex];
            else
                EXPECT_TRUE(DecoderCrashed(ReadDecoderText(text)))
                    << "no decoder text for this block";

            // Runs the round trip whether or not a section was found.
            std::vector<unsigned char> written = Check(kind, block.Bytes, section);
            const Change *change = FindChange(name, kind, occurrence);
            // A listed block must be written exactly as its entry says, with the rule text shown
            // on failure. Any other block must be written back byte for byte.
            if (change != nullptr) {
                used.push_back(change);
                EXPECT_EQ(HexText(written), change->written) << change->rule;
            } else {
                EXPECT_EQ(HexText(written), HexText(block.Bytes));
            }
            checked[kind]++;
            if (section != nullptr) compared[kind]++;
            if (block.InDisplayID) inDisplayID++;
        }
    }

    // Every kind must have been compared with the decoder at least once, not only round-tripped.
    for (int kind = 0; kind < KindCount; kind++) {
        EXPECT_GT(compared[kind], 0) << KindNames[kind];
        std::printf("%s: %d blocks, %d compared with the decoder\n", KindNames[kind], checked[kind],
                    compared[kind]);
    }
    // At least one walked block must come from a DisplayID area, not only from CEA extensions.
    EXPECT_GT(inDisplayID, 0);
    // A listed change that no block met leaves the count short.
    EXPECT_EQ(used.size(), sizeof Changes / sizeof Changes[0]) << "a listed change was not met";
}

} // namespace
