/*
 * Tests the list of 24 established-timing bits kept in three bytes: reading keeps only the bits
 * the list offers, GetBit and SetBit number bits from the top of the first byte, select-all,
 * select-none and reset work against a reset point, and refused reads and writes change nothing.
 * Written fills its output with 0xEE first so any byte Write leaves alone shows in the comparison.
 */
#include "model/EstablishedResolutionListClass.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> Written(EstablishedResolutionListClass &list) {
    std::vector<unsigned char> out(3, 0xEE);
    EXPECT_TRUE(list.Write(out.data(), 3));
    return out;
}

std::vector<unsigned char> Bytes(unsigned char a, unsigned char b, unsigned char c) {
    return {a, b, c};
}

// Reading all ones yields the mask of offered bits, 2F CF 00; input with only unoffered bits reads
// back as all zeros.
TEST(EstablishedResolutionListClass, ReadingKeepsOnlyTheOfferedModes) {
    struct Case {
        std::vector<unsigned char> in, kept;
    };
    const Case cases[] = {
        {Bytes(0xFF, 0xFF, 0xFF), Bytes(0x2F, 0xCF, 0x00)},
        {Bytes(0x21, 0x08, 0x00), Bytes(0x21, 0x08, 0x00)},
        // 720x400, 640x480 at 67 Hz, 832x624, 1024x768 interlaced, 1152x870, manufacturer bits.
        {Bytes(0xD0, 0x30, 0xFF), Bytes(0x00, 0x00, 0x00)},
    };
    for (const Case &c : cases) {
        EstablishedResolutionListClass list;
        ASSERT_TRUE(list.Read(c.in.data(), 3));
        EXPECT_EQ(Written(list), c.kept);
    }
}

// Bit 0 is the top bit of byte 0: 0x21 sets bits 2 and 7, 0x08 in byte 1 sets bit 12.
TEST(EstablishedResolutionListClass, BitsCountFromTheMostSignificantBit) {
    const unsigned char in[3] = {0x21, 0x08, 0x00};
    EstablishedResolutionListClass list;
    ASSERT_TRUE(list.Read(in, 3));
    std::string bits;
    for (int n = 0; n < 24; n++)
        bits += list.GetBit(n) ? '1' : '0';
    EXPECT_EQ(bits, "001000010000100000000000"); // 640x480, 800x600 and 1024x768 at 60 Hz

    ASSERT_TRUE(list.SetBit(15, true)); // 1280x1024 at 75 Hz
    ASSERT_TRUE(list.SetBit(2, false));
    ASSERT_TRUE(list.SetBit(23, true)); // outside the mask, but settable
    // Traced: clearing bit 2 leaves 0x01 in byte 0, bit 15 adds the low bit of byte 1 to 0x08
    // giving 0x09, and bit 23 puts 0x01 in byte 2.
    EXPECT_EQ(Written(list), Bytes(0x01, 0x09, 0x01));

    // Indexes outside 0 to 23 read as false and are refused by SetBit, and the unchanged written
    // bytes confirm nothing moved.
    EXPECT_FALSE(list.GetBit(24));
    EXPECT_FALSE(list.GetBit(-1));
    EXPECT_FALSE(list.SetBit(-1, true));
    EXPECT_FALSE(list.SetBit(24, true));
    EXPECT_EQ(Written(list), Bytes(0x01, 0x09, 0x01));
}

TEST(EstablishedResolutionListClass, AllNoneReset) {
    const unsigned char in[3] = {0x21, 0x08, 0x00};
    EstablishedResolutionListClass list;
    ASSERT_TRUE(list.Read(in, 3));
    // The reset point is the state just read, so CanReset stays false until a change is made.
    list.SetResetPoint();
    EXPECT_TRUE(list.CanSelectAll());
    EXPECT_TRUE(list.CanSelectNone());
    EXPECT_FALSE(list.CanReset());

    list.SelectAll();
    EXPECT_FALSE(list.CanSelectAll());
    EXPECT_EQ(Written(list), Bytes(0x2F, 0xCF, 0x00));
    list.SelectNone();
    EXPECT_FALSE(list.CanSelectNone());
    EXPECT_TRUE(list.CanReset());
    list.Reset();
    EXPECT_EQ(Written(list), Bytes(0x21, 0x08, 0x00));
    EXPECT_FALSE(list.CanReset());
}

// Each refused call must leave both the list and the output buffer as they were.
TEST(EstablishedResolutionListClass, RefusesNullAndShortBuffers) {
    const unsigned char in[3] = {0x21, 0x08, 0x00};
    EstablishedResolutionListClass list;
    ASSERT_TRUE(list.Read(in, 3));
    const unsigned char other[3] = {0xFF, 0xFF, 0xFF};
    EXPECT_FALSE(list.Read(nullptr, 3));
    EXPECT_FALSE(list.Read(other, 2));
    unsigned char out[3] = {0xEE, 0xEE, 0xEE};
    EXPECT_FALSE(list.Write(nullptr, 3));
    EXPECT_FALSE(list.Write(out, 2));
    EXPECT_EQ(out[0], 0xEE);
    EXPECT_EQ(Written(list), Bytes(0x21, 0x08, 0x00));
}

} // namespace
