/*
 * Exercises SpeakerSetupClass through its byte form. Read turns a block into 24 position bits,
 * Write emits a four-byte block, and the presets, Reset and per-position setters change the bits
 * in between. Each table case starts from a fresh object, whose default state is position 0 alone
 * and which falls back to that when a Read is refused. The helpers list the set positions and
 * capture Write output in a buffer pre-filled with 0xEE, so any byte Write leaves untouched shows
 * up.
 */
#include "model/SpeakerSetupClass.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Scans all 24 positions, including the top ones Write drops, so a bit kept by mistake would
// appear in the list.
std::vector<int> Positions(SpeakerSetupClass &speakers) {
    std::vector<int> positions;
    for (int n = 0; n < 24; n++)
        if (speakers.GetBit(n)) positions.push_back(n);
    return positions;
}

// The 0xEE fill makes every byte Write skips differ from the zeros it is expected to write, and a
// refused Write fails the test here.
Bytes Written(SpeakerSetupClass &speakers, int size = 4) {
    Bytes out(size, 0xEE);
    EXPECT_TRUE(speakers.Write(out.data(), size));
    return out;
}

// One row gives the input bytes, how many of them Read is given, its expected result, the
// positions afterwards and the four bytes Write then produces.
struct ReadCase {
    Bytes in;
    int size;
    bool ok;
    std::vector<int> positions; // after reading (stereo when refused)
    Bytes out;
};

TEST(SpeakerSetupClass, ReadsAndWritesBlocks) {
    const ReadCase cases[] = {
        {{0x83, 0x0F, 0x00, 0x00}, 4, true, {0, 1, 2, 3}, {0x83, 0x0F, 0x00, 0x00}},
        // Extra payload bytes are ignored and the unsupported top bits of byte 3 dropped.
        {{0x84, 0x4F, 0x00, 0xF3, 0x7E},
         5,
         true,
         {0, 1, 2, 3, 6, 16, 17},
         {0x83, 0x4F, 0x00, 0x03}},
        {{0x83, 0xFF, 0xFF, 0xFF},
         4,
         true,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
         {0x83, 0xFF, 0xFF, 0x0F}},
        {{0x83, 0x00, 0x00, 0x00}, 4, true, {}, {0x83, 0x00, 0x00, 0x00}},
        {{0x82, 0x01, 0x00}, 3, false, {0}, {0x83, 0x01, 0x00, 0x00}},
        {{0x82, 0x0F, 0x00, 0x00}, 4, false, {0}, {0x83, 0x01, 0x00, 0x00}},
        {{0x83, 0x0F, 0x00, 0x00}, 3, false, {0}, {0x83, 0x01, 0x00, 0x00}},
        {{0x63, 0x0F, 0x00, 0x00}, 4, false, {0}, {0x83, 0x01, 0x00, 0x00}},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in) + " size " + std::to_string(c.size));
        SpeakerSetupClass speakers;
        // Copies only the first size bytes, so the object is given no byte beyond the count passed
        // to it.
        Bytes exact(c.in.begin(), c.in.begin() + c.size);
        EXPECT_EQ(speakers.Read(exact.data(), c.size), c.ok);
        EXPECT_EQ(Positions(speakers), c.positions);
        // Read, whether accepted or refused, makes its resulting state the point Reset returns to,
        // so nothing is pending yet.
        EXPECT_FALSE(speakers.CanReset());
        EXPECT_EQ(Written(speakers), c.out);
    }
}

// Positions 0 to 3 are read; the 7.1 preset adds position 6, and Reset brings back exactly the
// bytes that were read.
TEST(SpeakerSetupClass, Presets) {
    SpeakerSetupClass speakers;
    const Bytes in = {0x83, 0x0F, 0x00, 0x00};
    ASSERT_TRUE(speakers.Read(in.data(), 4));
    EXPECT_FALSE(speakers.CanSelect51());
    EXPECT_TRUE(speakers.CanSelectStereo());
    EXPECT_TRUE(speakers.CanSelect71());
    ASSERT_TRUE(speakers.Select71());
    EXPECT_EQ(Positions(speakers), (std::vector<int>{0, 1, 2, 3, 6}));
    EXPECT_FALSE(speakers.CanSelect71());
    EXPECT_TRUE(speakers.CanReset());
    ASSERT_TRUE(speakers.Reset());
    EXPECT_EQ(Written(speakers), in);
    ASSERT_TRUE(speakers.SelectStereo());
    EXPECT_EQ(Written(speakers), (Bytes{0x83, 0x01, 0x00, 0x00}));
}

// A new object's reset point is position 0 alone, so clearing everything and resetting restores
// it.
TEST(SpeakerSetupClass, NewBlockHoldsAndResetsToStereo) {
    SpeakerSetupClass speakers;
    EXPECT_EQ(Positions(speakers), std::vector<int>{0});
    EXPECT_FALSE(speakers.CanReset());
    ASSERT_TRUE(speakers.SelectNone());
    ASSERT_TRUE(speakers.Reset());
    EXPECT_EQ(Positions(speakers), std::vector<int>{0});
}

// Byte 1 holds positions 0 to 7, byte 2 holds 8 to 15 and byte 3 holds 16 to 23, so position 9 is
// 0x02 in byte 2 and position 19 is 0x08 in byte 3.
TEST(SpeakerSetupClass, BitsByPosition) {
    SpeakerSetupClass speakers;
    ASSERT_TRUE(speakers.SetBit(0, false));
    ASSERT_TRUE(speakers.SetBit(9, true));
    ASSERT_TRUE(speakers.SetBit(19, true));
    EXPECT_EQ(Written(speakers), (Bytes{0x83, 0x00, 0x02, 0x08}));
    // Positions outside 0 to 23 are refused by SetBit and read as clear by GetBit.
    EXPECT_FALSE(speakers.SetBit(24, true));
    EXPECT_FALSE(speakers.SetBit(-1, true));
    EXPECT_FALSE(speakers.GetBit(24));
    // All selects the supported positions only.
    ASSERT_TRUE(speakers.SelectAll());
    EXPECT_EQ(Written(speakers), (Bytes{0x83, 0xFF, 0xFF, 0x0F}));
}

// A larger buffer gets zeros after the four block bytes; a three-byte buffer is refused and left
// as it was, and null pointers are refused by both Write and Read.
TEST(SpeakerSetupClass, WriteZeroFillsItsSpaceAndRefusesTooLittle) {
    SpeakerSetupClass speakers;
    EXPECT_EQ(Written(speakers, 6), (Bytes{0x83, 0x01, 0x00, 0x00, 0x00, 0x00}));
    Bytes out(3, 0xEE);
    EXPECT_FALSE(speakers.Write(out.data(), 3));
    EXPECT_EQ(out, Bytes(3, 0xEE));
    EXPECT_FALSE(speakers.Write(nullptr, 4));
    EXPECT_FALSE(speakers.Read(nullptr, 4));
}

} // namespace
