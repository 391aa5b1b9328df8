/*
 * Checks HDMIResolutionClass, which turns a one-byte code into a mode and a format within that
 * mode, names both, and remembers a code for the Other mode across mode changes. It also checks
 * HDMIResolutionListClass, which reads and writes a run of such codes. Each resolution test reads
 * or sets a code, mode or format and compares the derived values and text. The list test reads and
 * writes byte runs of given lengths.
 */
#include "model/HDMIResolutionClass.h"
#include "model/HDMIResolutionListClass.h"
#include "model/Unset.h"
#include "support/BlockBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Returns "(invalid)" when GetText refuses, so a refusal cannot be mistaken for the buffer's
// earlier text.
std::string Text(HDMIResolutionClass &resolution) {
    char buffer[64] = "unchanged";
    if (!resolution.GetText(buffer, sizeof buffer)) return "(invalid)";
    return buffer;
}

TEST(HDMIResolutionClass, DecodesCodes) {
    // Codes 1 to 3 map to formats 2, 1 and 0 of mode 0, so code 3 is the first format, 24 Hz, and
    // code 4 is mode 1. Every other byte, 0 and 255 included, is mode 2 with no format index and
    // is kept as the other code.
    struct Case {
        int code;
        int mode, formatIndex, otherCode;
        bool known;
        const char *text;
    } cases[] = {
        {3, 0, 0, Unset, true, "3840x2160 (16:9) @ 24 Hz"},
        {2, 0, 1, Unset, true, "3840x2160 (16:9) @ 25 Hz"},
        {1, 0, 2, Unset, true, "3840x2160 (16:9) @ 30 Hz"},
        {4, 1, 0, Unset, true, "4096x2160 (17:9) @ 24 Hz"},
        {5, 2, -1, 5, false, "Other (5)"},
        {0, 2, -1, 0, false, "Other (0)"},
        {255, 2, -1, 255, false, "Other (255)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        unsigned char byte = static_cast<unsigned char>(c.code);
        HDMIResolutionClass resolution;
        ASSERT_TRUE(resolution.Read(&byte, 1));
        EXPECT_EQ(resolution.GetCode(), c.code);
        EXPECT_EQ(resolution.GetMode(), c.mode);
        EXPECT_EQ(resolution.GetFormatIndex(), c.formatIndex);
        EXPECT_EQ(resolution.GetOtherCode(), c.otherCode);
        EXPECT_EQ(resolution.IsOther(), c.mode == 2);
        EXPECT_EQ(resolution.IsKnown(), c.known);
        EXPECT_EQ(Text(resolution), c.text);
        // The untouched second byte of out shows that Write stores one byte and no more.
        unsigned char out[2] = {0xAA, 0xAA};
        ASSERT_TRUE(resolution.Write(out, 1));
        EXPECT_EQ(out[0], byte);
        EXPECT_EQ(out[1], 0xAA);
    }
}

TEST(HDMIResolutionClass, CodecRefusals) {
    HDMIResolutionClass resolution;
    unsigned char byte = 4;
    EXPECT_FALSE(resolution.Read(nullptr, 1));
    EXPECT_FALSE(resolution.Read(&byte, 0));
    // Both refused reads left the default code 3 in place.
    EXPECT_EQ(resolution.GetCode(), 3);
    EXPECT_FALSE(resolution.Write(nullptr, 1));
    EXPECT_FALSE(resolution.Write(&byte, 0));
    // 256 does not fit in a byte, so the element is invalid, Write refuses and byte keeps its 4.
    resolution.SetCode(256);
    EXPECT_FALSE(resolution.IsValid());
    EXPECT_FALSE(resolution.Write(&byte, 1));
    EXPECT_EQ(byte, 4);
    EXPECT_EQ(Text(resolution), "(invalid)");
}

TEST(HDMIResolutionClass, ModeAndFormatNames) {
    HDMIResolutionClass resolution;
    char buffer[64];
    const char *modes[] = {"3840x2160", "4096x2160", "Other resolution"};
    for (int mode = 0; mode < 3; mode++) {
        ASSERT_TRUE(resolution.GetModeName(mode, buffer, sizeof buffer));
        EXPECT_STREQ(buffer, modes[mode]);
    }
    EXPECT_FALSE(resolution.GetModeName(3, buffer, sizeof buffer));
    EXPECT_FALSE(resolution.GetModeName(-1, buffer, sizeof buffer));

    struct Case {
        int mode;
        std::vector<std::string> formats;
    } cases[] = {
        {0, {"24 Hz (16:9)", "25 Hz (16:9)", "30 Hz (16:9)"}},
        {1, {"24 Hz (17:9)"}},
        {2, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        resolution.SetMode(c.mode);
        std::vector<std::string> formats;
        // Format names are read until GetFormatName refuses, which yields each mode's count:
        // three, one and none.
        for (int column = 0; resolution.GetFormatName(column, buffer, sizeof buffer); column++)
            formats.push_back(buffer);
        EXPECT_EQ(formats, c.formats);
        EXPECT_FALSE(resolution.GetFormatName(-1, buffer, sizeof buffer));
    }
}

TEST(HDMIResolutionClass, SwitchingModesRemembersTheOtherCode) {
    unsigned char byte = 5;
    HDMIResolutionClass resolution;
    ASSERT_TRUE(resolution.Read(&byte, 1));

    // Leaving the Other mode sets the format index to -1 and the code to Unset, which IsValid
    // refuses.
    resolution.SetMode(0);
    EXPECT_EQ(resolution.GetCode(), Unset);
    EXPECT_EQ(resolution.GetFormatIndex(), -1);
    EXPECT_FALSE(resolution.IsValid());

    // Returning to mode 2 brings back the other code 5 read earlier.
    resolution.SetMode(2);
    EXPECT_EQ(resolution.GetCode(), 5);
    EXPECT_TRUE(resolution.IsValid());

    resolution.SetMode(1);
    resolution.SetFormatIndex(0);
    EXPECT_EQ(resolution.GetCode(), 4);
    EXPECT_EQ(resolution.GetFormatIndex(), 0);
    // Mode 1 has only format 0, so index 1 clears both the code and the index.
    resolution.SetFormatIndex(1);
    EXPECT_EQ(resolution.GetCode(), Unset);
    EXPECT_EQ(resolution.GetFormatIndex(), -1);

    // Setting the mode already chosen changes nothing.
    resolution.SetMode(0);
    // Format 2 of mode 0 is code 1, which the repeated SetMode must keep.
    resolution.SetFormatIndex(2);
    resolution.SetMode(0);
    EXPECT_EQ(resolution.GetCode(), 1);

    resolution.SetMode(2);
    // An other code set while in mode 2 survives a trip through mode 0.
    resolution.SetCode(77);
    resolution.SetMode(0);
    resolution.SetMode(2);
    EXPECT_EQ(resolution.GetCode(), 77);

    // An unknown mode is stored as -1 and makes the element invalid.
    resolution.SetMode(7);
    EXPECT_EQ(resolution.GetMode(), -1);
    EXPECT_FALSE(resolution.IsValid());
}

TEST(HDMIResolutionClass, NewCodeIsTheFirstFormat) {
    HDMIResolutionClass resolution;
    EXPECT_EQ(resolution.GetMode(), 0);
    EXPECT_EQ(resolution.GetFormatIndex(), 0);
    EXPECT_EQ(resolution.GetCode(), 3);
    EXPECT_TRUE(resolution.IsValid());
}

TEST(HDMIResolutionListClass, ReadsEveryByteUpToItsCapacity) {
    std::vector<unsigned char> codes = HexBytes("00 01 05 FF 04 02 03 01");
    HDMIResolutionListClass list(7);
    // Reading 3 bytes sets both the count and the reported capacity to 3, and the read becomes the
    // reset point, so there is nothing to reset.
    ASSERT_TRUE(list.Read(codes.data(), 3));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetCapacity(), 3);
    EXPECT_FALSE(list.CanReset());

    // Eight bytes are offered, but only seven are taken, the number given to the constructor.
    ASSERT_TRUE(list.Read(codes.data(), static_cast<int>(codes.size())));
    EXPECT_EQ(list.GetCount(), 7);
    std::vector<unsigned char> out(9, 0xAA);
    // Write needs room for all seven codes; given six, it refuses and leaves out as it was.
    EXPECT_FALSE(list.Write(out.data(), 6));
    EXPECT_EQ(out[0], 0xAA);
    ASSERT_TRUE(list.Write(out.data(), 7));
    // Exactly seven bytes are written; the last two AA show that nothing beyond them changed.
    EXPECT_EQ(HexText(out), "00 01 05 FF 04 02 03 AA AA");

    EXPECT_FALSE(list.Read(nullptr, 3));
    EXPECT_FALSE(list.Write(nullptr, 7));
}

} // namespace
