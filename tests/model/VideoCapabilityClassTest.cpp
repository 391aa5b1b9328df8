/*
 * Reads and writes the video capability data block, a tagged block whose third byte is a set of
 * eight capability bits, and checks the bit layout on each side. ReadBlock feeds hex text to Read,
 * and Pair reads two adjacent bits as one overscan number. A refused Read must leave the earlier
 * bits as they were. Write must stay inside the space it is given and zero what lies past the
 * block.
 */
#include "model/VideoCapabilityClass.h"
#include "support/BlockBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

bool ReadBlock(VideoCapabilityClass &element, const std::string &hex) {
    std::vector<unsigned char> bytes = HexBytes(hex);
    return element.Read(bytes.data(), static_cast<int>(bytes.size()));
}

// An overscan pair as (high, low) = 2 * high + low.
int Pair(VideoCapabilityClass &element, int lowBit) {
    // For C9 (1100 1001) with lowBit 2, bit 3 is set and bit 2 is clear, so the pair is 2 + 0 = 2.
    return (element.GetCapability(lowBit + 1) ? 2 : 0) + (element.GetCapability(lowBit) ? 1 : 0);
}

TEST(VideoCapabilityClass, WorkedExamples) {
    struct Case {
        const char *input;
        int ce, it, pt;
        bool rgb, ycc;
        const char *output;
    } cases[] = {
        {"E2 00 C9", 1, 2, 0, true, true, "E2 00 C9"},
        {"E2 00 7F", 3, 3, 3, true, false, "E2 00 7F"},
        // Payload bytes after the capability byte are dropped.
        {"E3 00 3F 55", 3, 3, 3, false, false, "E2 00 3F"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        VideoCapabilityClass element;
        ASSERT_TRUE(ReadBlock(element, c.input));
        EXPECT_EQ(Pair(element, 0), c.ce);
        EXPECT_EQ(Pair(element, 2), c.it);
        EXPECT_EQ(Pair(element, 4), c.pt);
        EXPECT_EQ(element.GetCapability(6), c.rgb);
        EXPECT_EQ(element.GetCapability(7), c.ycc);
        int size = static_cast<int>(HexBytes(c.input).size());
        // The space is exactly the input's size, so the three-byte block plus zeros in the tail
        // must fit it; the dropped fourth byte shows up as a zero in the tail.
        GuardedSpace space(size);
        ASSERT_TRUE(element.Write(space.Data(), space.Space()));
        EXPECT_TRUE(space.GuardsIntact());
        EXPECT_EQ(HexText(space.Block()), c.output);
        for (unsigned char byte : space.Tail())
            EXPECT_EQ(byte, 0);
    }
}

TEST(VideoCapabilityClass, PairsAreSetLowBitFirst) {
    VideoCapabilityClass element;
    element.SetCapability(4, true);
    element.SetCapability(5, true);
    EXPECT_EQ(Pair(element, 4), 3);
    element.SetCapability(4, false);
    element.SetCapability(5, false);
    EXPECT_EQ(Pair(element, 4), 0);
    // Only bits 0 to 7 exist: setting any other bit fails, and reading one reports false.
    for (int bit : {-1, 8, 31, 32}) {
        EXPECT_FALSE(element.SetCapability(bit, true)) << bit;
        EXPECT_FALSE(element.GetCapability(bit)) << bit;
    }
    GuardedSpace space(3);
    ASSERT_TRUE(element.Write(space.Data(), space.Space()));
    EXPECT_EQ(HexText(space.Block()), "E2 00 00");
}

TEST(VideoCapabilityClass, RefusalsChangeNothing) {
    // The cases are a block one byte too short, a length of 1, a second byte other than 00, and a
    // different first byte.
    const char *refused[] = {"E1 00", "E1 00 C9", "E2 01 00", "42 00 C9"};
    for (const char *bytes : refused) {
        SCOPED_TRACE(bytes);
        VideoCapabilityClass element;
        element.SetCapability(7, true);
        EXPECT_FALSE(ReadBlock(element, bytes));
        EXPECT_TRUE(element.GetCapability(7));
        EXPECT_FALSE(element.GetCapability(0));
    }
    VideoCapabilityClass element;
    EXPECT_FALSE(element.Read(nullptr, 3));
    GuardedSpace tiny(2);
    EXPECT_FALSE(element.Write(tiny.Data(), tiny.Space()));
    // A two-byte space cannot hold the three-byte block, so the write fails before touching any
    // byte.
    EXPECT_TRUE(tiny.Untouched());
}

} // namespace
