/*
 * Tests the colorimetry data block, an extended-tag block with tag 7 and extended tag 5. The first
 * payload byte holds colorimetry flags 0-7, and the next byte holds flag 8 in bit 7 and metadata
 * profiles 0-3 in bits 0-3. Worked cases read a block, check the flags as a text of ones and
 * zeros, and check that writing gives the 4-byte block back. Other cases cover the setters' index
 * ranges and the refused inputs, which leave the flags and output space untouched.
 */
#include "model/ColorimetryClass.h"
#include "support/BlockBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Hands the parsed bytes to Read with their exact count, so the header length and the area size
// agree.
bool ReadBlock(ColorimetryClass &element, const std::string &hex) {
    std::vector<unsigned char> bytes = HexBytes(hex);
    return element.Read(bytes.data(), static_cast<int>(bytes.size()));
}

// The nine colorimetry flags and four metadata profiles as a text of 0 and 1.
std::string Flags(ColorimetryClass &element) {
    std::string text;
    for (int flag = 0; flag < 9; flag++)
        text += element.GetColorimetry(flag) ? '1' : '0';
    text += ' ';
    for (int flag = 0; flag < 4; flag++)
        text += element.GetMetadata(flag) ? '1' : '0';
    return text;
}

// In "E3 05 03 01", 0x03 sets flags 0 and 1 and 0x01 sets profile 0; these are also the flags of a
// new element.
TEST(ColorimetryClass, WorkedExamples) {
    struct Case {
        const char *input;
        const char *flags;
        const char *output;
    } cases[] = {
        {"E3 05 03 01", "110000000 1000", "E3 05 03 01"},
        {"E3 05 00 80", "000000001 0000", "E3 05 00 80"},
        {"E3 05 E0 00", "000001110 0000", "E3 05 E0 00"},
        // Payload bytes after the metadata byte are dropped.
        {"E4 05 FF 8F 12", "111111111 1111", "E3 05 FF 8F"},
        // Metadata bits 4-6 are carried although no flag shows them.
        {"E3 05 00 70", "000000000 0000", "E3 05 00 70"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        ColorimetryClass element;
        ASSERT_TRUE(ReadBlock(element, c.input));
        EXPECT_EQ(Flags(element), c.flags);
        int size = static_cast<int>(HexBytes(c.input).size());
        // Writing into as much space as the input had must give the expected 4-byte block; extra
        // input bytes are not written back.
        EXPECT_TRUE(WritesBlock(element, size, c.output));
    }
}

TEST(ColorimetryClass, NewBlockAndFlagSetters) {
    ColorimetryClass element;
    // A new element starts with flags 0 and 1 and profile 0, as read from "E3 05 03 01".
    EXPECT_EQ(Flags(element), "110000000 1000");
    EXPECT_TRUE(element.SetColorimetry(8, true));
    EXPECT_TRUE(element.SetColorimetry(0, false));
    EXPECT_TRUE(element.SetMetadata(3, true));
    // Flags run 0-8 and profiles 0-3; an index outside that is refused, and its getter returns
    // false.
    EXPECT_FALSE(element.SetColorimetry(9, true));
    EXPECT_FALSE(element.SetColorimetry(-1, true));
    EXPECT_FALSE(element.SetMetadata(4, true));
    EXPECT_FALSE(element.GetColorimetry(9));
    EXPECT_FALSE(element.GetMetadata(4));
    EXPECT_EQ(Flags(element), "010000001 1001");
    // Flag 8 sets bit 7 of the last byte and profile 3 sets bit 3, so 0x01 | 0x80 | 0x08 = 0x89.
    EXPECT_TRUE(WritesBlock(element, 4, "E3 05 02 89"));

    EXPECT_TRUE(element.SetColorimetry(8, false));
    EXPECT_TRUE(WritesBlock(element, 4, "E3 05 02 09"));
}

TEST(ColorimetryClass, RefusalsChangeNothing) {
    // Refused: a length of 2 is too short, tag 3 is not the extended tag, and extended tag 6 is
    // not colorimetry.
    const char *refused[] = {"E2 05 03", "E2 05 03 01", "63 05 03 01", "E3 06 03 01"};
    for (const char *bytes : refused) {
        SCOPED_TRACE(bytes);
        ColorimetryClass element;
        EXPECT_FALSE(ReadBlock(element, bytes));
        EXPECT_EQ(Flags(element), "110000000 1000");
    }
    ColorimetryClass element;
    EXPECT_FALSE(element.Read(nullptr, 4));
    // Three bytes cannot hold the 4-byte block, so Write refuses without touching the guarded
    // space.
    GuardedSpace tiny(3);
    EXPECT_FALSE(element.Write(tiny.Data(), tiny.Space()));
    EXPECT_TRUE(tiny.Untouched());
    EXPECT_FALSE(element.Write(nullptr, 4));
}

} // namespace
