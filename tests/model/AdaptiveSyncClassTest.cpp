#include "model/AdaptiveSyncClass.h"
#include "model/Unset.h"
#include "support/BlockBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

bool ReadBlock(AdaptiveSyncClass &element, const std::string &hex) {
    Bytes bytes = HexBytes(hex);
    return element.Read(bytes.data(), static_cast<int>(bytes.size()));
}

// What the element writes into a space a few bytes larger than it: the block, then zeros.
std::string Written(AdaptiveSyncClass &element) {
    int size = element.GetSize();
    GuardedSpace space(size + 4);
    EXPECT_TRUE(element.Write(space.Data(), space.Space()));
    EXPECT_TRUE(space.GuardsIntact());
    for (int i = size; i < space.Space(); i++)
        EXPECT_EQ(space.Data()[i], 0) << "byte " << i;
    return HexText(space.Data(), size);
}

// A real 240 Hz laptop panel's block: two descriptors, 100-240 Hz and 48-60 Hz.
const char TwoDescriptors[] = "2B 00 0C 27 00 64 EF 00 00 27 00 30 3B 00 00";

TEST(AdaptiveSyncClass, RealBlock) {
    AdaptiveSyncClass e;
    ASSERT_TRUE(ReadBlock(e, TwoDescriptors));
    ASSERT_EQ(e.GetCount(), 2);
    EXPECT_EQ(e.GetSize(), 15);
    EXPECT_EQ(e.GetMinRefreshRate(0), 100);
    EXPECT_EQ(e.GetMaxRefreshRate(0), 240);
    EXPECT_EQ(e.GetMinRefreshRate(1), 48);
    EXPECT_EQ(e.GetMaxRefreshRate(1), 60);
    EXPECT_TRUE(e.GetNativeRange(0));
    EXPECT_EQ(e.GetVTotal(0), AdaptiveSyncClass::FixedAverageAndAdaptive);
    EXPECT_TRUE(e.GetSeamlessTransition(0));
    EXPECT_TRUE(e.GetIncreaseWithoutJitter(0));
    EXPECT_TRUE(e.GetDecreaseWithoutJitter(0));
    EXPECT_EQ(e.GetDurationIncrease(0), 0);
    EXPECT_TRUE(e.IsValid());
    EXPECT_EQ(Written(e), TwoDescriptors);
    EXPECT_EQ(e.GetDescriptorText(0),
              "Native panel range: 100-240 Hz, fixed average and adaptive V-total, seamless "
              "transition, max increase 0.00 ms without jitter, max decrease 0.00 ms without "
              "jitter");
    char summary[64];
    ASSERT_TRUE(e.GetSummaryText(summary, sizeof summary));
    EXPECT_STREQ(summary, "100-240 Hz, 48-60 Hz");
}

// Every field at its encoding's edges, and the bits the model does not edit, written back as
// they were read.
TEST(AdaptiveSyncClass, EncodingLimitsAndCarriedBits) {
    struct Case {
        const char *block;
        int min, max, increase, decrease, vTotal;
        bool native, seamless, valid;
        const char *text;
    } cases[] = {
        // The largest maximum: ten bits plus one.
        {"2B 00 06 00 00 01 FF 03 00", 1, 1024, 0, 0, 0, false, true, true,
         "Non-native range: 1-1024 Hz, fixed average V-total, seamless transition, max increase "
         "0.00 ms, max decrease 0.00 ms"},
        // Durations of 255 quarters; no seamless transition; reserved bits of bytes 0 and 4.
        {"2B 00 06 D1 FF 30 8F FC FF", 48, 144, 6375, 6375, 0, true, false, true,
         "Native panel range: 48-144 Hz, fixed average V-total, no seamless transition, max "
         "increase 63.75 ms, max decrease 63.75 ms"},
        // A reserved V-total behaviour is kept and makes the block invalid.
        {"2B 00 06 09 01 30 8F 00 02", 48, 144, 25, 50, 2, true, true, false,
         "Native panel range: 48-144 Hz, reserved V-total 2, seamless transition, max increase "
         "0.25 ms, max decrease 0.50 ms"},
        // A minimum of 0 and a minimum above the maximum read as they are, and are invalid.
        {"2B 00 06 01 00 00 8F 00 00", 0, 144, 0, 0, 0, true, true, false, nullptr},
        {"2B 00 06 01 00 C8 8F 00 00", 200, 144, 0, 0, 0, true, true, false, nullptr},
        // Revision bits 6-4: descriptors two bytes longer, their extra bytes carried.
        {"2B 20 10 05 00 30 8F 00 00 AA BB 05 00 28 77 00 00 CC DD", 48, 144, 0, 0, 1, true, true,
         true, nullptr},
        // Payload bytes after the last whole descriptor are carried too.
        {"2B 07 08 05 00 30 8F 00 00 12 34", 48, 144, 0, 0, 1, true, true, true, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.block);
        AdaptiveSyncClass e;
        ASSERT_TRUE(ReadBlock(e, c.block));
        EXPECT_EQ(e.GetMinRefreshRate(0), c.min);
        EXPECT_EQ(e.GetMaxRefreshRate(0), c.max);
        EXPECT_EQ(e.GetDurationIncrease(0), c.increase);
        EXPECT_EQ(e.GetDurationDecrease(0), c.decrease);
        EXPECT_EQ(e.GetVTotal(0), c.vTotal);
        EXPECT_EQ(e.GetNativeRange(0), c.native);
        EXPECT_EQ(e.GetSeamlessTransition(0), c.seamless);
        EXPECT_EQ(e.IsValid(), c.valid);
        if (c.text) EXPECT_EQ(e.GetDescriptorText(0), c.text);
        EXPECT_EQ(Written(e), c.block);
    }
}

TEST(AdaptiveSyncClass, EditsChangeOnlyTheirBits) {
    AdaptiveSyncClass e;
    ASSERT_TRUE(ReadBlock(e, "2B 00 06 D1 04 30 8F FC 08"));
    e.SetMaxRefreshRate(0, 600); // 599 = 0x257: low byte 57, high bits 2
    e.SetMinRefreshRate(0, 40);
    e.SetSeamlessTransition(0, true); // clears bit 4
    e.SetVTotal(0, AdaptiveSyncClass::FixedAverageAndAdaptive);
    e.SetNativeRange(0, false);
    e.SetIncreaseWithoutJitter(0, true);
    e.SetDecreaseWithoutJitter(0, true);
    e.SetDurationIncrease(0, 150); // 6 quarters
    e.SetDurationDecrease(0, 25);
    EXPECT_TRUE(e.IsValid());
    EXPECT_EQ(Written(e), "2B 00 06 E6 06 28 57 FE 01");
}

// Minimum and maximum are each blamed on their own unless both are in range and cross; a
// duration must be whole quarters of a millisecond.
TEST(AdaptiveSyncClass, Validity) {
    struct Case {
        int min, max;
        bool minValid, maxValid;
    } rates[] = {
        {48, 144, true, true},    {144, 48, false, false},  {1, 1024, true, true},
        {0, 144, false, true},    {256, 300, false, true},  {48, 1025, true, false},
        {Unset, 60, false, true}, {48, Unset, true, false}, {255, 255, true, true},
    };
    for (const Case &c : rates) {
        SCOPED_TRACE(testing::Message() << c.min << "-" << c.max);
        AdaptiveSyncClass e;
        e.SetMinRefreshRate(0, c.min);
        e.SetMaxRefreshRate(0, c.max);
        EXPECT_EQ(e.IsMinRefreshRateValid(0), c.minValid);
        EXPECT_EQ(e.IsMaxRefreshRateValid(0), c.maxValid);
        EXPECT_EQ(e.IsValid(), c.minValid && c.maxValid);
    }
    const std::pair<int, bool> durations[] = {{0, true},     {25, true},  {6375, true},
                                              {6400, false}, {10, false}, {-25, false},
                                              {Unset, false}};
    for (const auto &d : durations) {
        SCOPED_TRACE(d.first);
        AdaptiveSyncClass e;
        e.SetMinRefreshRate(0, 48);
        e.SetMaxRefreshRate(0, 144);
        e.SetDurationDecrease(0, d.first);
        EXPECT_EQ(e.IsDurationDecreaseValid(0), d.second);
        EXPECT_EQ(e.IsValid(), d.second);
    }
}

TEST(AdaptiveSyncClass, NewBlockWaitsForItsRates) {
    AdaptiveSyncClass e;
    EXPECT_EQ(e.GetCount(), 1);
    EXPECT_EQ(e.GetMinRefreshRate(0), Unset);
    EXPECT_FALSE(e.IsValid());
    e.SetMinRefreshRate(0, 48);
    e.SetMaxRefreshRate(0, 165);
    EXPECT_TRUE(e.IsValid());
    EXPECT_EQ(Written(e), "2B 00 06 01 00 30 A4 00 00");
    EXPECT_EQ(e.GetDescriptorText(0),
              "Native panel range: 48-165 Hz, fixed average V-total, seamless transition, max "
              "increase 0.00 ms, max decrease 0.00 ms");
}

TEST(AdaptiveSyncClass, RefusalsChangeNothing) {
    const char *refused[] = {
        "2B 00",                      // no header
        "2B 00 05 01 00 30 8F 00",    // no whole descriptor
        "2B 10 06 01 00 30 8F 00 00", // descriptors of 7 bytes, only 6 given
        "2C 00 06 01 00 30 8F 00 00", // another tag
        "2B 00 0C 01 00 30 8F 00 00", // the length runs past the bytes given
    };
    for (const char *block : refused) {
        SCOPED_TRACE(block);
        AdaptiveSyncClass e;
        ASSERT_TRUE(ReadBlock(e, "2B 00 06 01 00 30 8F 00 00"));
        EXPECT_FALSE(ReadBlock(e, block));
        EXPECT_EQ(e.GetCount(), 1);
        EXPECT_EQ(e.GetMaxRefreshRate(0), 144);
    }
    AdaptiveSyncClass e;
    EXPECT_FALSE(e.Read(nullptr, 9));
    GuardedSpace small(8);
    EXPECT_FALSE(e.Write(small.Data(), small.Space()));
    EXPECT_TRUE(small.Untouched());
    EXPECT_FALSE(e.Write(nullptr, 9));
    // Indexes outside the descriptors.
    EXPECT_FALSE(e.SetMinRefreshRate(1, 48));
    EXPECT_FALSE(e.SetNativeRange(-1, true));
    EXPECT_EQ(e.GetMaxRefreshRate(1), Unset);
    EXPECT_FALSE(e.IsDescriptorValid(1));
    EXPECT_EQ(e.GetDescriptorText(1), "");
}

} // namespace
