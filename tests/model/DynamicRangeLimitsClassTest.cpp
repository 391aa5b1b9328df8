/*
 * Reads dynamic range limits blocks given as hex text, checks the decoded clocks, rates, seamless
 * flag, validity and text, and writes the block back to compare it byte for byte. Every test goes
 * through two helpers: ReadBlock turns hex into bytes and calls Read, and Written encodes into a
 * space larger than GetSize and checks that nothing beyond the reported size was written. The
 * tests cover round trips, edits that must leave other bits alone, per-value validity by revision,
 * a default-constructed element, and reads and writes that must be refused without changing state.
 */
#include "model/DynamicRangeLimitsClass.h"
#include "model/Unset.h"
#include "support/BlockBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Returns Read's verdict so callers can assert acceptance or refusal. The byte count passed is the
// whole decoded hex, so a length byte that claims more than that must be caught by Read itself.
bool ReadBlock(DynamicRangeLimitsClass &element, const std::string &hex) {
    Bytes bytes = HexBytes(hex);
    return element.Read(bytes.data(), static_cast<int>(bytes.size()));
}

// The space is four bytes larger than GetSize, so a Write that spills past the size it reports is
// caught by the zero check below rather than passing unseen.
std::string Written(DynamicRangeLimitsClass &element) {
    int size = element.GetSize();
    GuardedSpace space(size + 4);
    EXPECT_TRUE(element.Write(space.Data(), space.Space()));
    EXPECT_TRUE(space.GuardsIntact());
    // Bytes past the reported size must still be zero after Write, so padding or overrun beyond
    // the block fails here.
    for (int i = size; i < space.Space(); i++)
        EXPECT_EQ(space.Data()[i], 0) << "byte " << i;
    // Only the reported size is turned back into hex, in the same spaced form the cases use, so
    // the test can compare it with the input string directly.
    return HexText(space.Data(), size);
}

TEST(DynamicRangeLimitsClass, ReadAndWrittenBack) {
    // Clocks are in the getters' unit, which the text shows as thousandths of a MHz: 777330 prints
    // as 777.330 MHz.
    struct Case {
        const char *block;
        int minClock, maxClock, minRate, maxRate;
        bool seamless, valid;
        const char *text;
    } cases[] = {
        // A real 165 Hz panel's block, revision 1.
        {"25 01 09 71 DC 0B 71 DC 0B 30 A5 80", 777330, 777330, 48, 165, true, true,
         "V rate 48-165 Hz, pixel clock 777.330-777.330 MHz, seamless"},
        // Revision 0: byte 11's low bits are not part of the rate, and are carried.
        {"25 00 09 8F FF 10 8F FF 10 3C 78 83", 1114000, 1114000, 60, 120, true, true, nullptr},
        // Revision 1: the ten-bit maximum; the largest clock; not seamless; reserved bits kept.
        {"25 01 09 00 00 00 FF FF FF 01 FF 7F", 1, 16777216, 1, 1023, false, true,
         "V rate 1-1023 Hz, pixel clock 0.001-16777.216 MHz, not seamless"},
        // Crossed values read as they are, and are invalid.
        {"25 01 09 FF FF 00 00 00 00 90 30 80", 65536, 1, 144, 48, true, false, nullptr},
        // Payload after the ninth byte is carried.
        {"25 01 0B 00 00 00 00 00 01 30 90 80 AB CD", 1, 65537, 48, 144, true, true, nullptr},
    };
    // Each case is read, checked field by field, and must then write back exactly as given,
    // including carried reserved bits and payload past the ninth byte.
    for (const Case &c : cases) {
        // Labels any failure inside the loop with the block's hex, because the cases are otherwise
        // unnamed.
        SCOPED_TRACE(c.block);
        DynamicRangeLimitsClass e;
        ASSERT_TRUE(ReadBlock(e, c.block));
        EXPECT_EQ(e.GetMinPixelClock(), c.minClock);
        EXPECT_EQ(e.GetMaxPixelClock(), c.maxClock);
        EXPECT_EQ(e.GetMinVRate(), c.minRate);
        EXPECT_EQ(e.GetMaxVRate(), c.maxRate);
        EXPECT_EQ(e.GetSeamless(), c.seamless);
        EXPECT_EQ(e.IsValid(), c.valid);
        // Only the cases with expected text check it; a null text skips that check.
        if (c.text) EXPECT_EQ(e.GetText(), c.text);
        EXPECT_EQ(Written(e), c.block);
    }
}

TEST(DynamicRangeLimitsClass, EditsChangeOnlyTheirBits) {
    DynamicRangeLimitsClass e;
    // The written result is compared in full, so an edit that disturbs any bit outside its own
    // field makes the expected hex differ.
    ASSERT_TRUE(ReadBlock(e, "25 01 09 71 DC 0B 71 DC 0B 30 A5 84"));
    e.SetMaxVRate(300); // 0x12C: low byte 2C, high bits 1
    e.SetMinVRate(40);
    e.SetMaxPixelClock(1000000);
    e.SetSeamless(false);
    EXPECT_TRUE(e.IsValid());
    EXPECT_EQ(Written(e), "25 01 09 71 DC 0B 3F 42 0F 28 2C 05");
    char summary[32];
    // The 32-byte buffer is enough for the short form, which shows only the rate range in Hz.
    ASSERT_TRUE(e.GetSummaryText(summary, sizeof summary));
    EXPECT_STREQ(summary, "40-300 Hz");
}

// Each value blamed on its own unless both of a pair are in range and cross; the maximum rate's
// range follows the revision.
TEST(DynamicRangeLimitsClass, Validity) {
    // Revision is spliced into the block as hex text; the four flags give the expected verdict for
    // each value separately.
    struct Case {
        const char *revision;
        int minClock, maxClock, minRate, maxRate;
        bool minClockValid, maxClockValid, minRateValid, maxRateValid;
    } cases[] = {
        {"01", 1, 16777216, 1, 1023, true, true, true, true},
        {"00", 1, 16777216, 1, 1023, true, true, true, false},
        {"00", 1000, 2000, 48, 255, true, true, true, true},
        {"01", 0, 16777217, 0, 1024, false, false, false, false},
        {"01", 2000, 1000, 100, 48, false, false, false, false},
        {"01", Unset, 1000, 256, 144, false, true, false, true},
        {"01", 1000, Unset, 48, Unset, true, false, true, false},
    };
    for (const Case &c : cases) {
        // The trace names the values and revision, so a failing row can be told apart from the
        // others.
        SCOPED_TRACE(testing::Message() << c.minClock << "-" << c.maxClock << " kHz, " << c.minRate
                                        << "-" << c.maxRate << " Hz, revision " << c.revision);
        DynamicRangeLimitsClass e;
        // Starts from an all-zero payload, so only the revision byte and the four setters below
        // decide validity.
        ASSERT_TRUE(
            ReadBlock(e, std::string("25 ") + c.revision + " 09 00 00 00 00 00 00 00 00 00"));
        e.SetMinPixelClock(c.minClock);
        e.SetMaxPixelClock(c.maxClock);
        e.SetMinVRate(c.minRate);
        e.SetMaxVRate(c.maxRate);
        EXPECT_EQ(e.IsMinPixelClockValid(), c.minClockValid);
        EXPECT_EQ(e.IsMaxPixelClockValid(), c.maxClockValid);
        EXPECT_EQ(e.IsMinVRateValid(), c.minRateValid);
        EXPECT_EQ(e.IsMaxVRateValid(), c.maxRateValid);
        // Overall validity is expected to be exactly the conjunction of the four per-value checks.
        EXPECT_EQ(e.IsValid(),
                  c.minClockValid && c.maxClockValid && c.minRateValid && c.maxRateValid);
    }
}

// A default element has all four values Unset, shown as "-" in its text, and is invalid until each
// one is set. Once they are, it writes a revision 01 block with a 9-byte payload.
TEST(DynamicRangeLimitsClass, NewBlockWaitsForItsValues) {
    DynamicRangeLimitsClass e;
    EXPECT_FALSE(e.IsValid());
    EXPECT_EQ(e.GetText(), "V rate - Hz, pixel clock - MHz, seamless");
    e.SetMinPixelClock(25000);
    e.SetMaxPixelClock(600000);
    e.SetMinVRate(48);
    e.SetMaxVRate(600);
    EXPECT_TRUE(e.IsValid());
    EXPECT_EQ(Written(e), "25 01 09 A7 61 00 BF 27 09 30 58 82");
}

// Each refused block is a fresh element, so the checks afterwards prove a failed Read left the
// default state: min rate still Unset and size still BlockSize.
TEST(DynamicRangeLimitsClass, RefusalsChangeNothing) {
    const char *refused[] = {
        "25 01 08 71 DC 0B 71 DC 0B 30 A5", // payload of 8
        "25 01 09 71 DC 0B 71 DC 0B 30",    // cut short
        "2B 01 09 71 DC 0B 71 DC 0B 30 A5 80",
        "25 01 0A 71 DC 0B 71 DC 0B 30 A5 80", // the length runs past the bytes given
    };
    for (const char *block : refused) {
        SCOPED_TRACE(block);
        DynamicRangeLimitsClass e;
        EXPECT_FALSE(ReadBlock(e, block));
        EXPECT_EQ(e.GetMinVRate(), Unset);
        EXPECT_EQ(e.GetSize(), DynamicRangeLimitsClass::BlockSize);
    }
    // A null source is refused, and an 11-byte space is one short of the 12 bytes a block with a
    // 9-byte payload needs; Untouched confirms the refused Write changed no byte.
    DynamicRangeLimitsClass e;
    EXPECT_FALSE(e.Read(nullptr, 12));
    GuardedSpace small(11);
    EXPECT_FALSE(e.Write(small.Data(), small.Space()));
    EXPECT_TRUE(small.Untouched());
}

} // namespace
