/*
 * Checks that HDMI2SupportClass reads a tagged block whose seven fixed payload bytes are an
 * identifier, then version, rate, feature and deep colour bytes, followed by kept bytes, and
 * writes it back. Worked examples pair an input with an expected output and a lambda that inspects
 * the decoded element between the read and the write. The other tests cover a new element, the
 * feature and deep colour setters, rate validity and refusals that must leave the element or the
 * guarded space unchanged.
 */
#include "model/HDMI2SupportClass.h"
#include "model/Unset.h"
#include "support/BlockBytes.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

bool ReadBlock(HDMI2SupportClass &element, const std::string &hex) {
    std::vector<unsigned char> bytes = HexBytes(hex);
    return element.Read(bytes.data(), static_cast<int>(bytes.size()));
}

// The output differs from the input only where the element rewrites a byte on reading; check runs
// after Read and before the write.
struct Case {
    const char *input;
    const char *output;
    std::function<void(HDMI2SupportClass &)> check;
};

TEST(HDMI2SupportClass, WorkedExamples) {
    const Case cases[] = {
        {"67 D8 5D C4 01 78 80 00", "67 D8 5D C4 01 78 80 00",
         [](HDMI2SupportClass &e) {
             // The rate byte counts steps of 5: 0x78 is 120, and 120 * 5 = 600.
             EXPECT_EQ(e.GetMaxTMDSCharacterRate(), 600);
             EXPECT_TRUE(e.GetFeature(7));
             EXPECT_FALSE(e.GetFeature(6));
             EXPECT_EQ(e.GetExtraCount(), 0);
         }},
        // A version byte of 0 is taken as version 1.
        {"67 D8 5D C4 00 78 80 00", "67 D8 5D C4 01 78 80 00",
         [](HDMI2SupportClass &e) { EXPECT_EQ(e.GetVersion(), 1); }},
        {"67 D8 5D C4 01 00 00 07", "67 D8 5D C4 01 00 00 07",
         [](HDMI2SupportClass &e) {
             // A rate byte of 0 reads as Unset, which IsValid accepts.
             EXPECT_EQ(e.GetMaxTMDSCharacterRate(), Unset);
             EXPECT_TRUE(e.IsValid());
             EXPECT_TRUE(e.GetDeepColor420(0) && e.GetDeepColor420(1) && e.GetDeepColor420(2));
         }},
        {"69 D8 5D C4 01 78 30 07 AA BB", "69 D8 5D C4 01 78 30 07 AA BB",
         [](HDMI2SupportClass &e) {
             EXPECT_EQ(e.GetExtraCount(), 2);
             // Bits 4 and 5 of the feature byte cannot be read or set one by one, yet GetFeatures
             // still holds them as read and the write keeps them.
             EXPECT_FALSE(e.GetFeature(4));
             EXPECT_FALSE(e.GetFeature(5));
             EXPECT_FALSE(e.SetFeature(4, true));
             EXPECT_FALSE(e.SetFeature(5, false));
             EXPECT_EQ(e.GetFeatures(), 0x30);
         }},
        {"7F D8 5D C4 02 82 CF F8 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 "
         "16 17 18",
         "7F D8 5D C4 02 82 CF F8 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 "
         "16 17 18",
         [](HDMI2SupportClass &e) {
             // 0x7F gives a 31-byte payload, 24 bytes past the fixed seven; the rate byte 0x82 is
             // 130, and 130 * 5 = 650.
             EXPECT_EQ(e.GetExtraCount(), 24);
             EXPECT_EQ(e.GetMaxTMDSCharacterRate(), 650);
             EXPECT_FALSE(e.GetDeepColor420(0));
             // Bits above the three deep colour flags are held and written back as read.
             EXPECT_EQ(e.GetDeepColor420Bits(), 0xF8);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        HDMI2SupportClass element;
        ASSERT_TRUE(ReadBlock(element, c.input));
        c.check(element);
        int size = static_cast<int>(HexBytes(c.input).size());
        EXPECT_TRUE(WritesBlock(element, size, c.output));
    }
}

TEST(HDMI2SupportClass, NewBlock) {
    HDMI2SupportClass element;
    EXPECT_TRUE(element.IsValid());
    // A new element writes version 1, rate 600, no features, no deep colour and no kept bytes.
    EXPECT_TRUE(WritesBlock(element, 31, "67 D8 5D C4 01 78 00 00"));
}

TEST(HDMI2SupportClass, FeatureAndDeepColourBits) {
    HDMI2SupportClass element;
    for (int bit : {0, 1, 2, 3, 6, 7}) {
        EXPECT_TRUE(element.SetFeature(bit, true)) << bit;
        EXPECT_TRUE(element.GetFeature(bit)) << bit;
    }
    EXPECT_EQ(element.GetFeatures(), 0xCF);
    // Indexes -1 and 8 lie outside the byte, and 4 and 5 cannot be set; each refusal leaves 0xCF
    // as it was.
    for (int bit : {-1, 4, 5, 8})
        EXPECT_FALSE(element.SetFeature(bit, true)) << bit;
    EXPECT_EQ(element.GetFeatures(), 0xCF);
    EXPECT_TRUE(element.SetFeature(7, false));
    EXPECT_EQ(element.GetFeatures(), 0x4F);

    // Deep colour indexes run from 0 to 2; index 1 alone gives 0x02.
    EXPECT_TRUE(element.SetDeepColor420(1, true));
    EXPECT_FALSE(element.SetDeepColor420(3, true));
    EXPECT_FALSE(element.SetDeepColor420(-1, true));
    EXPECT_EQ(element.GetDeepColor420Bits(), 0x02);
}

TEST(HDMI2SupportClass, RateValidity) {
    // Valid rates are Unset or multiples of 5 from 5 to 1275; 602 is not a multiple, 1280 is too
    // high, and 0 and -5 are too low.
    struct RateCase {
        int mcsc;
        bool valid;
    } cases[] = {{5, true},    {1275, true},  {600, true}, {Unset, true},
                 {602, false}, {1280, false}, {0, false},  {-5, false}};
    for (const RateCase &c : cases) {
        HDMI2SupportClass element;
        element.SetMaxTMDSCharacterRate(c.mcsc);
        EXPECT_EQ(element.IsValid(), c.valid) << c.mcsc;
    }
}

TEST(HDMI2SupportClass, RefusalsChangeNothing) {
    const char *refused[] = {
        "66 D8 5D C4 01 78 80",       // too short
        "47 D8 5D C4 01 78 80 00",    // wrong tag
        "66 D8 5D C4 01 78 80 00",    // payload below 7
        "67 03 0C 00 01 78 80 00",    // another identifier
        "69 D8 5D C4 01 78 80 00 AA", // header claims more bytes than given
    };
    for (const char *bytes : refused) {
        SCOPED_TRACE(bytes);
        HDMI2SupportClass element;
        // The preset rate shows whether a refused read touched the element.
        element.SetMaxTMDSCharacterRate(300);
        EXPECT_FALSE(ReadBlock(element, bytes));
        EXPECT_EQ(element.GetMaxTMDSCharacterRate(), 300);
        EXPECT_EQ(element.GetExtraCount(), 0);
    }
    HDMI2SupportClass element;
    EXPECT_FALSE(element.Read(nullptr, 8));

    // The kept bytes must fit as well as the fixed part.
    ASSERT_TRUE(ReadBlock(element, "69 D8 5D C4 01 78 30 07 AA BB"));
    // This block is 10 bytes, one more than the space.
    GuardedSpace tooSmall(9);
    EXPECT_FALSE(element.Write(tooSmall.Data(), tooSmall.Space()));
    EXPECT_TRUE(tooSmall.Untouched());
    // A new element's 8-byte block is one byte over this space.
    GuardedSpace tiny(7);
    EXPECT_FALSE(HDMI2SupportClass().Write(tiny.Data(), tiny.Space()));
    EXPECT_TRUE(tiny.Untouched());
    EXPECT_FALSE(element.Write(nullptr, 32));
}

} // namespace
