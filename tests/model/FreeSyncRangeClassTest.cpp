/*
 * Checks that FreeSyncRangeClass decodes a tagged block into a minimum and a maximum refresh rate
 * plus kept trailing bytes, judges each rate, and writes the same bytes back. Each test reads hex
 * text through ReadBlock, inspects the getters, then has WritesBlock write into a space of a given
 * size and compare the result. A refused read must leave the element's values as they were, and a
 * refused write must leave the guarded space untouched.
 */
#include "model/FreeSyncRangeClass.h"
#include "model/Unset.h"
#include "support/BlockBytes.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Copies the hex into a vector and passes its exact length, so Read is given no bytes beyond the
// text.
bool ReadBlock(FreeSyncRangeClass &element, const std::string &hex) {
    std::vector<unsigned char> bytes = HexBytes(hex);
    return element.Read(bytes.data(), static_cast<int>(bytes.size()));
}

TEST(FreeSyncRangeClass, WorkedExamples) {
    // The header 0x68 carries 8 in its low five bits, the payload length after the header byte. In
    // the first case 0x28 and 0x4B give 40 and 75, and the extra count is the payload beyond its
    // fixed seven bytes: 8 - 7 = 1, while 0x6A gives 10 - 7 = 3. A rate byte of 0 reads as Unset,
    // and a minimum above the maximum still reads but is invalid.
    struct Case {
        const char *input;
        int min, max, extra;
        bool valid;
    } cases[] = {
        {"68 1A 00 00 01 01 28 4B 00", 40, 75, 1, true},
        {"6A 1A 00 00 02 07 30 90 11 22 33", 48, 144, 3, true},
        {"68 1A 00 00 01 01 00 4B 00", Unset, 75, 1, false},
        {"68 1A 00 00 01 01 30 00 00", 48, Unset, 1, false},
        {"68 1A 00 00 01 01 64 30 00", 100, 48, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        FreeSyncRangeClass element;
        ASSERT_TRUE(ReadBlock(element, c.input));
        EXPECT_EQ(element.GetMinRefreshRate(), c.min);
        EXPECT_EQ(element.GetMaxRefreshRate(), c.max);
        EXPECT_EQ(element.GetExtraCount(), c.extra);
        EXPECT_EQ(element.IsValid(), c.valid);
        // The space is exactly the input's length, so the kept bytes must fit with nothing to
        // spare.
        int size = static_cast<int>(HexBytes(c.input).size());
        EXPECT_TRUE(WritesBlock(element, size, c.input));
    }
}

TEST(FreeSyncRangeClass, NewBlockHasNoRange) {
    FreeSyncRangeClass element;
    EXPECT_EQ(element.GetMinRefreshRate(), Unset);
    EXPECT_FALSE(element.IsValid());
    element.SetMinRefreshRate(48);
    element.SetMaxRefreshRate(75);
    EXPECT_TRUE(element.IsValid());
    // A new element holds one zero kept byte, which is why the header is 0x68 rather than 0x67; 48
    // and 75 become 0x30 and 0x4B.
    EXPECT_TRUE(WritesBlock(element, 20, "68 1A 00 00 01 01 30 4B 00"));
}

TEST(FreeSyncRangeClass, EachRateIsBlamedOnItsOwn) {
    // A rate counts only in 1 to 255. A minimum above the maximum blames both, but {300, 100}
    // shows that a minimum out of range leaves the maximum unblamed.
    struct Case {
        int min, max;
        bool minValid, maxValid;
    } cases[] = {
        {100, 48, false, false}, {48, 100, true, true},    {300, 100, false, true},
        {48, 48, true, true},    {Unset, 75, false, true}, {48, Unset, true, false},
        {0, 256, false, false},  {1, 255, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << "-" << c.max);
        FreeSyncRangeClass element;
        element.SetMinRefreshRate(c.min);
        element.SetMaxRefreshRate(c.max);
        EXPECT_EQ(element.IsMinRefreshRateValid(), c.minValid);
        EXPECT_EQ(element.IsMaxRefreshRateValid(), c.maxValid);
        EXPECT_EQ(element.IsValid(), c.minValid && c.maxValid);
    }
}

TEST(FreeSyncRangeClass, RefusalsChangeNothing) {
    const char *refused[] = {
        "68 1A 00 00 01 01 28 4B",       // too short
        "67 1A 00 00 01 01 28 4B 00",    // payload 7
        "88 1A 00 00 01 01 28 4B 00",    // wrong tag
        "68 1A 00 01 01 01 28 4B 00",    // another identifier
        "6A 1A 00 00 01 01 28 4B 00 00", // header claims more bytes than given
    };
    for (const char *bytes : refused) {
        SCOPED_TRACE(bytes);
        FreeSyncRangeClass element;
        element.SetMinRefreshRate(30);
        EXPECT_FALSE(ReadBlock(element, bytes));
        EXPECT_EQ(element.GetMinRefreshRate(), 30);
        EXPECT_EQ(element.GetMaxRefreshRate(), Unset);
        EXPECT_EQ(element.GetExtraCount(), 1);
    }
    FreeSyncRangeClass element;
    EXPECT_FALSE(element.Read(nullptr, 9));

    ASSERT_TRUE(ReadBlock(element, "6A 1A 00 00 02 07 30 90 11 22 33"));
    // The 11-byte block from the second worked example needs one byte more than this space.
    GuardedSpace tooSmall(10);
    EXPECT_FALSE(element.Write(tooSmall.Data(), tooSmall.Space()));
    EXPECT_TRUE(tooSmall.Untouched());
    GuardedSpace tiny(8);
    // A new element's block is 9 bytes, one more than this space.
    EXPECT_FALSE(FreeSyncRangeClass().Write(tiny.Data(), tiny.Space()));
    EXPECT_TRUE(tiny.Untouched());
    EXPECT_FALSE(element.Write(nullptr, 32));
}

} // namespace
