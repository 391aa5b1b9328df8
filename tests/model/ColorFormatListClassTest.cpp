/*
 * Tests a pair of color format flags kept in bits 4 (0x10, 4:2:2) and 5 (0x20, 4:4:4) of one byte.
 * The tests read and write the byte so that every other bit is kept. They also cover the reset
 * point and the difference between Assign and CopyTo.
 */
#include "model/ColorFormatListClass.h"

#include <gtest/gtest.h>

TEST(ColorFormatListClass, ReadAndWriteOnlyBits4And5) {
    struct Case {
        unsigned char in;
        bool ycbcr422, ycbcr444;
    };
    // 0xCF has every bit set except bits 4 and 5, so both flags read false.
    const Case cases[] = {{0x00, false, false},
                          {0x10, true, false},
                          {0x20, false, true},
                          {0xFF, true, true},
                          {0xCF, false, false}};
    for (const Case &c : cases) {
        ColorFormatListClass formats;
        unsigned char flags = c.in;
        ASSERT_TRUE(formats.Read(&flags));
        EXPECT_EQ(formats.GetYCbCr422(), c.ycbcr422);
        EXPECT_EQ(formats.GetYCbCr444(), c.ycbcr444);
        unsigned char out = 0xC5;
        ASSERT_TRUE(formats.Write(&out));
        // Write changes only bits 4 and 5: 0xC5 has neither set, so the result is 0xC5 OR'd with
        // the input's 0x30 bits.
        EXPECT_EQ(out, 0xC5 | (c.in & 0x30)) << "other bits untouched";
        out = 0xFF;
        formats.SetYCbCr422(false);
        ASSERT_TRUE(formats.Write(&out));
        // Starting from 0xFF with 4:2:2 cleared, bit 4 is cleared; bit 5 follows the 4:4:4 flag,
        // giving 0xEF or 0xCF.
        EXPECT_EQ(out, c.ycbcr444 ? 0xEF : 0xCF);
    }
    ColorFormatListClass formats;
    EXPECT_FALSE(formats.Read(nullptr));
    EXPECT_FALSE(formats.Write(nullptr));
}

TEST(ColorFormatListClass, ResetPointAndCopies) {
    ColorFormatListClass formats;
    formats.SetYCbCr444(true);
    formats.SetResetPoint();
    // Right after SetResetPoint the flags equal the saved ones, so there is nothing to reset.
    EXPECT_FALSE(formats.CanReset());
    formats.SetYCbCr422(true);
    formats.SetYCbCr444(false);
    EXPECT_TRUE(formats.CanReset());

    ColorFormatListClass copy;
    copy.Assign(formats);
    EXPECT_TRUE(copy.GetYCbCr422());
    EXPECT_FALSE(copy.GetYCbCr444());
    // The copy keeps its own reset point, which differs from the copied flags, so it reports a
    // change.
    EXPECT_TRUE(copy.CanReset()) << "only the current flags are copied, not the reset point";

    // Reset brings back 4:4:4 only, as saved before the two setters ran.
    ASSERT_TRUE(formats.Reset());
    EXPECT_FALSE(formats.GetYCbCr422());
    EXPECT_TRUE(formats.GetYCbCr444());
    EXPECT_FALSE(formats.CanReset());

    ColorFormatListClass target;
    formats.CopyTo(target);
    EXPECT_FALSE(target.GetYCbCr422());
    EXPECT_TRUE(target.GetYCbCr444());
}
