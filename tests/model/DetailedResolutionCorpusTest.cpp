#include "model/DetailedResolutionClass.h"
#include "testbed/Fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Every detailed timing in the real EDIDs of the corpus, base block, CEA-861 and VTB-EXT
// descriptors, DisplayID type I timings and DisplayID 2.x type VII timings, against the independent
// decoder's --long-timings output beside it.

namespace {

using Bytes = std::vector<unsigned char>;

struct Found {
    int type; // 0: 18-byte descriptor, 1: DisplayID type I timing, 2: type VII timing
    Bytes bytes;
};

// The timings of one EDID in the order the decoder lists them.
std::vector<Found> TimingsOf(const Bytes &edid) {
    std::vector<Found> found;
    auto add18 = [&](int at) {
        if (edid[at] == 0 && edid[at + 1] == 0) return; // display descriptor
        found.push_back({0, Bytes(edid.begin() + at, edid.begin() + at + 18)});
    };
    if (edid.size() < 128) return found;
    for (int at = 54; at < 126; at += 18)
        add18(at);
    for (size_t block = 128; block + 128 <= edid.size(); block += 128) {
        const unsigned char *b = edid.data() + block;
        int base = static_cast<int>(block);
        if (b[0] == 0x02) { // CEA-861
            int d = b[2];
            if (d < 4) continue;
            for (int at = d; at + 18 <= 127; at += 18) {
                if (b[at] == 0 && b[at + 1] == 0) break;
                add18(base + at);
            }
        } else if (b[0] == 0x10) { // VTB-EXT
            for (int i = 0, at = 5; i < b[2] && at + 18 <= 127; i++, at += 18)
                add18(base + at);
        } else if (b[0] == 0x70) { // DisplayID
            int end = 5 + b[2];
            if (end > 127) end = 127;
            for (int at = 5; at + 3 <= end;) {
                int tag = b[at], length = b[at + 2];
                // Type VII descriptors of 20 bytes (no extra bytes in bits 6-4 of the revision).
                bool typeVII = b[1] >= 0x20 && tag == 0x22 && (b[at + 1] & 0x70) == 0;
                if ((b[1] < 0x20 && tag == 0x03) || typeVII) {
                    for (int t = at + 3; t + 20 <= at + 3 + length && t + 20 <= 127; t += 20)
                        found.push_back({typeVII ? 2 : 1, Bytes(b + t, b + t + 20)});
                }
                if (tag == 0 && length == 0) break;
                at += 3 + length;
            }
        }
    }
    return found;
}

struct Listed {
    int width, height;
    bool interlaced;
    long long milliHz; // truncated
    long long clock;   // 10 kHz
    int hFront, hSync, hBack, vFront, vSync, vBack;
    int hBorder, vBorder;
    bool hPositive, vPositive;
    bool raw; // listed as bytes: the decoder found no timing in it
};

long long Scaled(const std::string &decimal, int digits) {
    size_t dot = decimal.find('.');
    std::string whole = decimal.substr(0, dot), frac;
    if (dot != std::string::npos) frac = decimal.substr(dot + 1);
    frac = (frac + std::string(digits, '0')).substr(0, digits);
    return std::atoll((whole + frac).c_str());
}

std::vector<Listed> DecoderTimings(const std::string &text) {
    std::vector<Listed> listed;
    std::istringstream in(text);
    std::string line;
    bool otherType = false; // timings of the types the model does not hold
    while (std::getline(in, line)) {
        if (line.find("Video Timing Modes Type") != std::string::npos)
            otherType = line.find("Type 1 ") == std::string::npos &&
                        line.find("Type 7 ") == std::string::npos;
        else if (line.find("Block") != std::string::npos)
            otherType = false;
        size_t at = line.find_first_not_of(' ');
        if (otherType || at == std::string::npos) continue;
        if (line.compare(at, 14, "Detailed mode:") == 0) {
            Listed raw{};
            raw.raw = true;
            listed.push_back(raw);
            continue;
        }
        if (line.compare(at, 3, "DTD") != 0) continue;
        size_t colon = line.find(':', at);
        if (colon == std::string::npos || colon > at + 8) continue;
        Listed l{};
        char size[32], rate[32], clock[32];
        if (std::sscanf(line.c_str() + colon + 1, "%31s %31s Hz %*s %*s kHz %31s MHz", size, rate,
                        clock) != 3)
            continue;
        l.interlaced = size[std::strlen(size) - 1] == 'i';
        std::sscanf(size, "%dx%d", &l.width, &l.height);
        l.milliHz = Scaled(rate, 3);
        l.clock = Scaled(clock, 2);
        std::string h, v;
        std::getline(in, h);
        std::getline(in, v);
        char hp = 0, vp = 0;
        std::sscanf(h.c_str(), " Hfront %d Hsync %d Hback %d Hpol %c", &l.hFront, &l.hSync,
                    &l.hBack, &hp);
        std::sscanf(v.c_str(), " Vfront %d Vsync %d Vback %d Vpol %c", &l.vFront, &l.vSync,
                    &l.vBack, &vp);
        size_t border = h.find("Hborder");
        if (border != std::string::npos) l.hBorder = std::atoi(h.c_str() + border + 7);
        border = v.find("Vborder");
        if (border != std::string::npos) l.vBorder = std::atoi(v.c_str() + border + 7);
        l.hPositive = hp == 'P';
        l.vPositive = vp == 'P';
        listed.push_back(l);
    }
    return listed;
}

std::string TextFixture(const std::string &name) {
    Bytes bytes = ReadFixture(name);
    return std::string(bytes.begin(), bytes.end());
}

// The first validity rule a record breaks under its own Type.
std::string BrokenRule(const DetailedResolutionClass &r) {
    struct Rule {
        const char *name;
        bool (DetailedResolutionClass::*valid)() const;
    } rules[] = {
        {"HActive", &DetailedResolutionClass::IsValidHActive},
        {"HFront", &DetailedResolutionClass::IsValidHFront},
        {"HSync", &DetailedResolutionClass::IsValidHSync},
        {"HBack", &DetailedResolutionClass::IsValidHBack},
        {"HBlank", &DetailedResolutionClass::IsValidHBlank},
        {"HTotal", &DetailedResolutionClass::IsValidHTotal},
        {"VActive", &DetailedResolutionClass::IsValidVActive},
        {"VFront", &DetailedResolutionClass::IsValidVFront},
        {"VSync", &DetailedResolutionClass::IsValidVSync},
        {"VBack", &DetailedResolutionClass::IsValidVBack},
        {"VBlank", &DetailedResolutionClass::IsValidVBlank},
        {"VTotal", &DetailedResolutionClass::IsValidVTotal},
        {"PClock", &DetailedResolutionClass::IsValidPClock},
        {"ActualVRate", &DetailedResolutionClass::IsValidActualVRate},
        {"ActualHRate", &DetailedResolutionClass::IsValidActualHRate},
        {"VRate", &DetailedResolutionClass::IsValidVRate},
        {"HRate", &DetailedResolutionClass::IsValidHRate},
    };
    for (const Rule &rule : rules)
        if (!(r.*rule.valid)()) return rule.name;
    return "";
}

// Descriptors in the corpus that no validity rule lets through, with the rule that refuses them.
// Index n is the n-th detailed timing of the EDID in the decoder's order.
const std::map<std::string, std::string> kRejected = {
    // Filler descriptors of bytes 01: a 1x1 timing whose front porch is 0 lines.
    {"SNY0000_119C70A7CE0B#0", "VFront"},
    {"SNY0000_119C70A7CE0B#1", "VFront"},
    {"SNY0000_119C70A7CE0B#2", "VFront"},
    {"SNY0000_119C70A7CE0B#3", "VFront"},
    {"HEI12F0_0AEA76CED24F#0", "VFront"},
    {"HEI12F0_0AEA76CED24F#1", "VFront"},
    {"HEI12F0_0AEA76CED24F#2", "VFront"},
    {"HEI12F0_0AEA76CED24F#3", "VFront"},
    // A range limits descriptor with a stray first byte: no active pixels.
    {"EGA0001_49BCA5CFCFF9#1", "HActive"},
    // Horizontal front porch 0.
    {"PHL4650_B71BE60820B8#0", "HFront"},
    // 0x208 active, then vertical front porches of 0.
    {"NOV0405_CD83B6A51474#1", "HActive"},
    {"NOV0405_CD83B6A51474#2", "VFront"},
    {"NOV0405_CD83B6A51474#3", "VFront"},
    {"MAX0BE0_31CE1AFB5EA1#1", "VFront"},
};

TEST(DetailedResolutionCorpus, EveryTimingDecodesAsTheDecoderSaysOrIsRejected) {
    std::vector<std::string> names = ListFixtures("corpus", ".bin");
    ASSERT_GT(names.size(), 200u);
    int decoded = 0, rejected = 0, wide = 0, typeVII = 0;
    for (const std::string &name : names) {
        std::string stem = name.substr(0, name.size() - 4);
        std::vector<Found> found = TimingsOf(ReadFixture("corpus/" + name));
        std::string text = TextFixture("corpus/" + stem + ".long.txt");
        std::vector<Listed> listed = DecoderTimings(text);
        // The decoder crashed on a few EDIDs; the timings after that point are only re-encoded.
        bool partial = text.find("output above is partial") != std::string::npos;
        if (partial) {
            ASSERT_LE(listed.size(), found.size()) << stem;
        } else {
            ASSERT_EQ(found.size(), listed.size()) << stem;
        }
        for (size_t i = 0; i < found.size(); i++) {
            const Found &f = found[i];
            bool checked = i < listed.size();
            const Listed l = checked ? listed[i] : Listed{};
            std::string label = stem + "#" + std::to_string(i);
            DetailedResolutionClass r(f.type);
            ASSERT_TRUE(r.Read(f.bytes.data(), static_cast<int>(f.bytes.size()))) << label;
            auto expected = kRejected.find(label);
            if (!r.IsValid()) {
                EXPECT_NE(expected, kRejected.end()) << label << " breaks " << BrokenRule(r);
                if (expected != kRejected.end()) {
                    EXPECT_EQ(BrokenRule(r), expected->second) << label;
                }
                rejected++;
                continue;
            }
            EXPECT_EQ(expected, kRejected.end()) << label << " decodes";
            EXPECT_FALSE(l.raw) << label << " decodes, the decoder found no timing";
            decoded++;
            wide += f.type != 0;
            typeVII += f.type == 2;

            char line[128];
            ASSERT_TRUE(r.GetText(line, sizeof line, "-")) << label;
            if (checked) {
                // The decoder counts the borders into the totals (and takes them off the back
                // porches); borders are ignored here, so its refresh rate of a bordered timing is
                // not ours.
                long long milliHz = l.hBorder || l.vBorder ? r.GetActualVRate() : l.milliHz;
                char want[128];
                bool analog = f.type == 0 && (f.bytes[17] & 0x18) != 0x18;
                std::snprintf(want, sizeof want,
                              "%dx%d%s @ %lld.%03lld Hz (%lld.%02lld MHz) [%s/%s]", l.width,
                              l.height, l.interlaced ? "i" : "", milliHz / 1000, milliHz % 1000,
                              l.clock / 100, l.clock % 100,
                              analog        ? (r.GetHPolarity() ? "+" : "-")
                              : l.hPositive ? "+"
                                            : "-",
                              analog        ? (r.GetVPolarity() ? "+" : "-")
                              : l.vPositive ? "+"
                                            : "-");
                // The decoder's polarities of analog composite sync are always negative.
                EXPECT_EQ(std::string(line).substr(0, std::strlen(want)), want) << label;
                EXPECT_EQ(r.GetHFront(), l.hFront) << label;
                EXPECT_EQ(r.GetHSync(), l.hSync) << label;
                EXPECT_EQ(r.GetHBack(), l.hBack + 2 * l.hBorder) << label;
                EXPECT_EQ(r.GetVFront(), l.vFront) << label;
                EXPECT_EQ(r.GetVSync(), l.vSync) << label;
                EXPECT_EQ(r.GetVBack(), l.vBack + 2 * l.vBorder) << label;
            }

            // Re-encoding changes only the borders, the sync type bits and a lone stereo bit 0
            // (18 bytes), or the aspect bits (type I); a type VII timing keeps every byte.
            Bytes out(f.bytes.size(), 0);
            ASSERT_TRUE(r.Write(out.data(), static_cast<int>(out.size()))) << label;
            Bytes in = f.bytes;
            if (f.type == 0) {
                for (int b = 15; b <= 16; b++)
                    in[b] = out[b] = 0;
                in[17] &= ~0x18;
                out[17] &= ~0x18;
                if ((in[17] & 0x60) == 0) in[17] &= ~0x01;
            } else if (f.type == 1) {
                in[3] &= 0xF0;
            }
            EXPECT_EQ(out, in) << label;
        }
    }
    EXPECT_GT(decoded, 500);
    EXPECT_GT(wide, 10);
    EXPECT_GE(typeVII, 6);
    std::printf("corpus timings: %d decoded (%d DisplayID, %d of them type VII), %d rejected\n",
                decoded, wide, typeVII, rejected);
}

} // namespace
