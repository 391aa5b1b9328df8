/*
 * Tests StandardResolutionClass, which decodes a two-byte code into width, height, aspect index
 * and rate, and maps the size to a row of a 20-entry mode table or to mode 20 for any other size.
 * It also tests StandardResolutionListClass, which collects valid codes from the eight base-block
 * slots and from standard-timing descriptors, or from a plain run of codes, and writes them back.
 * The list's capacity is the smaller of the constructor's value and half the byte budget of the
 * last read. The local helpers decode byte pairs, render text, and expose the list's stored codes
 * through a subclass.
 */
#include "model/StandardResolutionClass.h"
#include "model/StandardResolutionListClass.h"
#include "model/Unset.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// GetText refusing becomes "(invalid)", so table rows can expect invalid codes by text.
std::string Text(const StandardResolutionClass &resolution) {
    char buffer[64] = "";
    if (!resolution.GetText(buffer, sizeof buffer)) return "(invalid)";
    return buffer;
}

// Read accepts any two bytes from a non-null buffer, including codes that are not valid, so the
// refusal check here holds for every pair.
StandardResolutionClass Decode(unsigned char b0, unsigned char b1) {
    const unsigned char code[2] = {b0, b1};
    StandardResolutionClass resolution;
    EXPECT_TRUE(resolution.Read(code, 2));
    return resolution;
}

// Mode 20 in a row means the decoded size matches no table row, so IsOther must be true exactly
// for those rows.
TEST(StandardResolutionClass, DecodesCodes) {
    struct Case {
        unsigned char b0, b1;
        int width, height, aspect, rate, mode;
        const char *text;
    };
    const Case cases[] = {
        {0xD1, 0xC0, 1920, 1080, 3, 60, 16, "1920x1080 (16:9) @ 60 Hz"},
        {0x81, 0x80, 1280, 1024, 2, 60, 8, "1280x1024 (5:4) @ 60 Hz"},
        {0xFF, 0x3F, 2288, 1430, 0, 123, 20, "2288x1430 (16:10) @ 123 Hz"},
        {0x31, 0x4F, 640, 480, 1, 75, 0, "640x480 (4:3) @ 75 Hz"},
        {0x61, 0x4C, 1024, 768, 1, 72, 3, "1024x768 (4:3) @ 72 Hz"},
        {0x8B, 0xC0, 1360, 765, 3, 60, 20, "1360x765 (16:9) @ 60 Hz"},
        // The empty-slot filler and a first byte of 0 decode but are not valid.
        {0x01, 0x01, 256, 160, 0, 61, 20, "(invalid)"},
        {0x00, 0x00, 248, 155, 0, 60, 20, "(invalid)"},
        // 256 wide is valid in every other combination.
        {0x01, 0xC1, 256, 144, 3, 61, 20, "256x144 (16:9) @ 61 Hz"},
        {0x01, 0x02, 256, 160, 0, 62, 20, "256x160 (16:10) @ 62 Hz"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        StandardResolutionClass r = Decode(c.b0, c.b1);
        EXPECT_EQ(r.GetWidth(), c.width);
        EXPECT_EQ(r.GetHeight(), c.height);
        EXPECT_EQ(r.GetAspect(), c.aspect);
        EXPECT_EQ(r.GetRate(), c.rate);
        EXPECT_EQ(r.GetMode(), c.mode);
        EXPECT_EQ(r.IsOther(), c.mode == 20);
        EXPECT_EQ(Text(r), c.text);
    }
}

// Decodes and re-encodes all 65536 byte pairs, checking that every valid code writes back its own
// bytes.
TEST(StandardResolutionClass, EveryValidCodeEncodesBackToItself) {
    int valid = 0;
    for (int b0 = 0; b0 < 256; b0++) {
        for (int b1 = 0; b1 < 256; b1++) {
            StandardResolutionClass r = Decode(b0, b1);
            unsigned char out[2] = {0xEE, 0xEE};
            bool written = r.Write(out, 2);
            // A code is valid when its first byte is nonzero and it is not the 01 01 filler.
            bool expectValid = b0 >= 1 && !(b0 == 1 && b1 == 1);
            ASSERT_EQ(written, expectValid) << b0 << " " << b1;
            if (!written) {
                // A refused Write must leave the buffer's first byte at its 0xEE fill.
                EXPECT_EQ(out[0], 0xEE); // refused before touching the bytes
                continue;
            }
            valid++;
            EXPECT_EQ(out[0], b0);
            EXPECT_EQ(out[1], b1);
        }
    }
    // 255 nonzero first bytes times 256 second bytes is 65280, minus the single 01 01 filler gives
    // 65279.
    EXPECT_EQ(valid, 255 * 256 - 1);
}

TEST(StandardResolutionClass, RefusesNullAndShortBuffers) {
    const unsigned char code[2] = {0xD1, 0xC0};
    StandardResolutionClass r;
    EXPECT_FALSE(r.Read(nullptr, 2));
    EXPECT_FALSE(r.Read(code, 1));
    // The refused reads leave the default 640-wide state in place.
    EXPECT_EQ(r.GetWidth(), 640); // unchanged
    unsigned char out[2];
    EXPECT_FALSE(r.Write(nullptr, 2));
    EXPECT_FALSE(r.Write(out, 1));
}

// The default is table row 0 at 60 Hz, and it encodes as 31 40.
TEST(StandardResolutionClass, StartsAs640x480At60) {
    StandardResolutionClass r;
    EXPECT_EQ(r.GetMode(), 0);
    EXPECT_EQ(Text(r), "640x480 (4:3) @ 60 Hz");
    unsigned char out[2];
    ASSERT_TRUE(r.Write(out, 2));
    EXPECT_EQ(out[0], 0x31);
    EXPECT_EQ(out[1], 0x40);
}

// Rows 0 to 19 carry a size and aspect in their text, and row 20 names the free-form entry.
TEST(StandardResolutionClass, ModeTexts) {
    const char *expected[] = {
        "640x480 (4:3)",     "720x576 (5:4)",     "800x600 (4:3)",    "1024x768 (4:3)",
        "1152x864 (4:3)",    "1280x720 (16:9)",   "1280x800 (16:10)", "1280x960 (4:3)",
        "1280x1024 (5:4)",   "1440x900 (16:10)",  "1600x900 (16:9)",  "1600x1200 (4:3)",
        "1680x1050 (16:10)", "1792x1344 (4:3)",   "1800x1440 (5:4)",  "1856x1392 (4:3)",
        "1920x1080 (16:9)",  "1920x1200 (16:10)", "1920x1440 (4:3)",  "2048x1536 (4:3)",
        "Other resolution",
    };
    char buffer[64];
    for (int row = 0; row < 21; row++) {
        ASSERT_TRUE(StandardResolutionClass::GetModeText(row, buffer, sizeof buffer));
        EXPECT_STREQ(buffer, expected[row]);
        // Choosing a table row gives exactly that size, and reading it back finds the row.
        if (row == 20) continue;
        StandardResolutionClass r;
        r.SetMode(row);
        unsigned char code[2];
        ASSERT_TRUE(r.Write(code, 2));
        EXPECT_EQ(Decode(code[0], code[1]).GetMode(), row);
    }
    // Only rows 0 to 20 have a text.
    EXPECT_FALSE(StandardResolutionClass::GetModeText(21, buffer, sizeof buffer));
    EXPECT_FALSE(StandardResolutionClass::GetModeText(-1, buffer, sizeof buffer));
}

// Mode 20 keeps its own typed or decoded size, which survives switches to table rows and back.
TEST(StandardResolutionClass, OtherResolutionIsRememberedAcrossModes) {
    StandardResolutionClass r;
    // Nothing typed yet: the other entry is empty.
    r.SetMode(20);
    EXPECT_TRUE(r.IsOther());
    EXPECT_EQ(r.GetWidth(), Unset);
    EXPECT_EQ(r.GetHeight(), Unset);
    EXPECT_TRUE(r.IsAspectValid()); // nothing typed is not yet wrong
    EXPECT_FALSE(r.IsWidthValid());
    EXPECT_FALSE(r.IsValid());

    r.SetWidth(1368);
    r.SetHeight(1094);
    // 1368 times 4 / 5 is 1094.4, which truncates to 1094, so the 5:4 aspect (index 2) matches.
    EXPECT_EQ(r.GetAspect(), 2);
    EXPECT_TRUE(r.IsValid());
    r.SetMode(16);
    EXPECT_TRUE(r.IsTableMode());
    EXPECT_EQ(Text(r), "1920x1080 (16:9) @ 60 Hz");
    r.SetMode(20);
    EXPECT_EQ(Text(r), "1368x1094 (5:4) @ 60 Hz");

    // A code read from the EDID replaces the remembered entry.
    StandardResolutionClass read = Decode(0xD1, 0xC0);
    read.SetMode(20);
    EXPECT_EQ(read.GetWidth(), Unset);
    read = Decode(0xFF, 0x3F);
    read.SetMode(1);
    read.SetMode(20);
    EXPECT_EQ(read.GetWidth(), 2288);
    EXPECT_EQ(read.GetHeight(), 1430);
    EXPECT_EQ(read.GetAspect(), 0);
}

// Typed width and height are checked apart: the width must be a multiple of 8 from 256 to 2288,
// and the height must equal the width scaled by one of the four ratios, truncated.
TEST(StandardResolutionClass, TypedSizes) {
    struct Case {
        int width, height;
        bool widthValid, aspectValid, valid;
        int aspect;
    };
    const Case cases[] = {
        {1366, 768, false, false, false, 3},    // not a multiple of 8
        {1368, 768, true, false, false, Unset}, // 1368 x 9 / 16 = 769
        {1368, 769, true, true, true, 3},
        {1280, 1024, true, true, true, 2},
        {1280, 800, true, true, true, 0},
        {248, 155, false, false, false, 0},   // below the smallest width
        {2296, 1435, false, false, false, 0}, // above the largest width
        {Unset, 768, false, true, false, Unset},
        {1024, Unset, true, false, false, Unset},
        {2147483640, 1, false, false, false, Unset}, // no overflow in the aspect search
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        StandardResolutionClass r;
        r.SetMode(20);
        r.SetWidth(c.width);
        r.SetHeight(c.height);
        EXPECT_EQ(r.GetAspect(), c.aspect);
        EXPECT_EQ(r.IsWidthValid(), c.widthValid);
        EXPECT_EQ(r.IsAspectValid(), c.aspectValid);
        EXPECT_EQ(r.IsValid(), c.valid);
        unsigned char out[2] = {0, 0};
        // Write succeeds exactly when the typed entry is valid.
        EXPECT_EQ(r.Write(out, 2), c.valid);
    }
}

// Rates from 60 to 123 Hz are accepted.
TEST(StandardResolutionClass, Rates) {
    struct Case {
        int width, height, rate;
        bool valid;
    };
    const Case cases[] = {
        {640, 480, 59, false},  {640, 480, 60, true},     {640, 480, 123, true},
        {640, 480, 124, false}, {640, 480, Unset, false}, {256, 160, 61, false}, // the 01 01 filler
        {256, 160, 60, true},   {264, 165, 61, true},
    };
    for (const Case &c : cases) {
        StandardResolutionClass r;
        r.SetMode(20);
        r.SetWidth(c.width);
        r.SetHeight(c.height);
        r.SetRate(c.rate);
        EXPECT_EQ(r.IsRateValid(), c.valid) << c.width << "x" << c.height << "@" << c.rate;
        EXPECT_EQ(r.IsValid(), c.valid) << c.width << "x" << c.height << "@" << c.rate;
    }
}

// Modes outside 0 to 20 become -1 and carry no size or aspect, so the entry is invalid and Write
// refuses it.
TEST(StandardResolutionClass, ModesOutsideTheTable) {
    for (int mode : {-1, 21}) {
        StandardResolutionClass r;
        r.SetMode(mode);
        EXPECT_EQ(r.GetMode(), -1);
        EXPECT_FALSE(r.IsTableMode());
        EXPECT_FALSE(r.IsOther());
        EXPECT_EQ(r.GetWidth(), Unset);
        EXPECT_EQ(r.GetAspect(), Unset);
        EXPECT_FALSE(r.IsValid());
        unsigned char out[2];
        EXPECT_FALSE(r.Write(out, 2));
    }
}

// ---- The list ----

// Exposes the codes held so tests can compare them.
struct TestList : StandardResolutionListClass {
    using StandardResolutionListClass::StandardResolutionListClass;
    // Rebuilds each held code from two stored bytes, high byte first, for the first Count entries.
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (int i = 0; i < Count; i++)
            codes.push_back(Buffer[2 * i] << 8 | Buffer[2 * i + 1]);
        return codes;
    }
};

// An 18-byte detailed descriptor used in slots that must be neither read as codes nor overwritten.
const unsigned char Dtd[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                               0x2C, 0x45, 0x00, 0xC4, 0x8E, 0x21, 0x00, 0x00, 0x1E};

// Base block bytes 38..125: the eight codes, then four descriptors.
struct Area {
    unsigned char bytes[88];
    // The eight code slots start as the 01 filler and the descriptors as zeros.
    Area() { std::memset(bytes, 0x01, 16), std::memset(bytes + 16, 0, 72); }
    unsigned char *Descriptor(int j) { return bytes + 16 + 18 * j; }
    // A zeroed descriptor tagged 0x10 at byte 3, which the writer may turn into a standard-timing
    // descriptor.
    void Dummy(int j) {
        std::memset(Descriptor(j), 0, 18);
        Descriptor(j)[3] = 0x10;
    }
    void Detailed(int j) { std::memcpy(Descriptor(j), Dtd, 18); }
};

std::vector<int> Sequence(int first, int n) {
    // Valid codes 1920 wide at 60 + i Hz, 16:9.
    std::vector<int> codes;
    for (int i = 0; i < n; i++)
        codes.push_back(0xD1C0 + first + i);
    return codes;
}

// Every code must decode and be accepted by the list, which fails the test otherwise.
void Fill(StandardResolutionListClass &list, const std::vector<int> &codes) {
    for (int code : codes) {
        StandardResolutionClass r;
        const unsigned char bytes[2] = {(unsigned char)(code >> 8), (unsigned char)code};
        ASSERT_TRUE(r.Read(bytes, 2));
        ASSERT_TRUE(list.Add(r)) << code;
    }
}

// Base codes come first, skipping 01 01 and 00 00, then six codes from each FA-tagged descriptor,
// skipping fillers: three from the base slots, two from descriptor 1 and two from descriptor 3
// make seven codes, or 14 bytes.
TEST(StandardResolutionListClass, ReadsBaseCodesThenStandardTimingDescriptors) {
    Area area;
    const unsigned char codes[16] = {0xD1, 0xC0, 0x01, 0x01, 0x81, 0x80, 0x00, 0x00,
                                     0x01, 0x01, 0x01, 0x01, 0x31, 0x4F, 0x01, 0x01};
    std::memcpy(area.bytes, codes, 16);
    area.Detailed(0);
    // Descriptor 1: a standard timing descriptor with two codes and fillers.
    const unsigned char fa[18] = {0,    0,    0,    0xFA, 0,    0xA9, 0x40, 0x01, 0x01,
                                  0xB3, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x0A};
    std::memcpy(area.Descriptor(1), fa, 18);
    // Descriptor 2: the tag alone is not enough, byte 4 must be 0 too.
    std::memcpy(area.Descriptor(2), fa, 18);
    area.Descriptor(2)[4] = 0x01;
    // Descriptor 3: another standard timing descriptor.
    std::memcpy(area.Descriptor(3), fa, 18);
    area.Descriptor(3)[5] = 0x95;

    TestList list(32);
    ASSERT_TRUE(list.ReadBaseBlock(area.bytes, 64));
    EXPECT_EQ(list.Codes(),
              (std::vector<int>{0xD1C0, 0x8180, 0x314F, 0xA940, 0xB300, 0x9540, 0xB300}));
    EXPECT_EQ(list.GetSize(), 14);
    EXPECT_EQ(list.GetCapacity(), 32);
}

TEST(StandardResolutionListClass, ReadingStopsAtTheBudget) {
    Area area;
    std::vector<int> codes = Sequence(0, 8);
    for (int i = 0; i < 8; i++)
        area.bytes[2 * i] = codes[i] >> 8, area.bytes[2 * i + 1] = codes[i];
    TestList list(32);
    // A 10-byte budget allows five two-byte codes, so the capacity drops to 5 and reading stops
    // after five codes.
    ASSERT_TRUE(list.ReadBaseBlock(area.bytes, 10));
    EXPECT_EQ(list.GetCapacity(), 5);
    EXPECT_EQ(list.Codes(), Sequence(0, 5));

    EXPECT_FALSE(list.ReadBaseBlock(nullptr, 64));
    // A null block and a negative budget are both refused.
    EXPECT_FALSE(list.ReadBaseBlock(area.bytes, -2));
}

// The first eight codes go to the base slots, then six to each dummy descriptor in order, using
// only as many as needed; detailed descriptors stay as they are.
TEST(StandardResolutionListClass, WritesIntoEmptyDescriptorsOnlyWhileItemsRemain) {
    struct Case {
        const char *name;
        int items;
        int detailed; // descriptors 0..detailed-1 hold detailed timings
        bool result;
        std::vector<int> standardDescriptors; // descriptors turned into standard timings
    };
    const Case cases[] = {
        {"empty list", 0, 0, true, {}},
        {"eight fit the code slots", 8, 0, true, {}},
        {"fourteen with two detailed", 14, 2, true, {2}},
        {"fifteen with two detailed", 15, 2, true, {2, 3}},
        {"thirty-two", 32, 0, true, {0, 1, 2, 3}},
        {"too many for the empty descriptors", 27, 1, false, {1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestList list(32);
        std::vector<int> codes = Sequence(0, c.items);
        Fill(list, codes);
        Area area;
        // The 0x55 fill must be replaced by codes or by the 01 01 filler in every slot.
        std::memset(area.bytes, 0x55, 16); // stale codes
        for (int j = 0; j < 4; j++)
            j < c.detailed ? area.Detailed(j) : area.Dummy(j);
        EXPECT_EQ(list.WriteBaseBlock(area.bytes), c.result);

        // The count runs through the base slots and then on through the chosen descriptors, in the
        // order the writer fills them.
        int placed = 0;
        for (int i = 0; i < 8; i++, placed++) {
            int expected = placed < c.items ? codes[placed] : 0x0101;
            EXPECT_EQ(area.bytes[2 * i] << 8 | area.bytes[2 * i + 1], expected) << i;
        }
        for (int j = 0; j < 4; j++) {
            const unsigned char *d = area.Descriptor(j);
            bool standard = std::find(c.standardDescriptors.begin(), c.standardDescriptors.end(),
                                      j) != c.standardDescriptors.end();
            // Descriptors that were not chosen must be byte-for-byte as they were built.
            if (!standard) {
                Area reference;
                j < c.detailed ? reference.Detailed(j) : reference.Dummy(j);
                EXPECT_EQ(std::memcmp(d, reference.Descriptor(j), 18), 0) << j;
                continue;
            }
            // Written descriptors take the same shape the reader requires: zeros at bytes 0, 1, 2
            // and 4, tag FA at byte 3 and 0A at byte 17.
            EXPECT_EQ(d[0] | d[1] | d[2] | d[4], 0);
            EXPECT_EQ(d[3], 0xFA);
            EXPECT_EQ(d[17], 0x0A);
            for (int i = 0; i < 6; i++, placed++) {
                int expected = placed < c.items ? codes[placed] : 0x0101;
                EXPECT_EQ(d[5 + 2 * i] << 8 | d[6 + 2 * i], expected) << j << " " << i;
            }
        }
        // What was written reads back as the same list, as far as it was placed.
        TestList back(32);
        ASSERT_TRUE(back.ReadBaseBlock(area.bytes, 64));
        // Reading back returns only what was placed: the smaller of the item count and 8 plus 6
        // per free descriptor.
        EXPECT_EQ(back.Codes(), Sequence(0, std::min(c.items, 8 + 6 * (4 - c.detailed))));
    }
    // A null block is refused.
    EXPECT_FALSE(TestList(32).WriteBaseBlock(nullptr));
}

// The 01 01 filler and the code starting with 0 are skipped, and an 8-byte budget sets the
// capacity to 4.
TEST(StandardResolutionListClass, PlainFormForExtensionBlocks) {
    const unsigned char codes[8] = {0xD1, 0xC0, 0x01, 0x01, 0x00, 0x40, 0x81, 0x80};
    TestList list(61);
    ASSERT_TRUE(list.Read(codes, 8));
    EXPECT_EQ(list.Codes(), (std::vector<int>{0xD1C0, 0x8180}));
    EXPECT_EQ(list.GetCapacity(), 4);

    unsigned char out[6];
    std::memset(out, 0xEE, sizeof out);
    // The two held codes need four bytes, so a three-byte buffer is refused.
    EXPECT_FALSE(list.Write(out, 3));
    EXPECT_FALSE(list.Write(nullptr, 6));
    ASSERT_TRUE(list.Write(out, 4));
    // Bytes beyond the held codes keep their 0xEE fill.
    const unsigned char expected[6] = {0xD1, 0xC0, 0x81, 0x80, 0xEE, 0xEE};
    EXPECT_EQ(std::memcmp(out, expected, 6), 0);

    // An odd budget keeps whole codes only; reading stops at the capacity.
    ASSERT_TRUE(list.Read(codes, 3));
    EXPECT_EQ(list.Codes(), (std::vector<int>{0xD1C0}));
    EXPECT_FALSE(list.Read(nullptr, 8));
    EXPECT_FALSE(list.Read(codes, -2));
}

} // namespace
