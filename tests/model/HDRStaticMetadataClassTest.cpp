/*
 * Checks HDRStaticMetadataClass against blocks written as hex. Read fills the payload space, the
 * EOTF and metadata-type bits and three luminance bytes, and Write emits only bytes that hold a
 * value and fit the size given. In every case, the low five bits of the first byte equal the
 * number of bytes after it: "E3 06 05 01" has 3 and "E6 …" has 6. A refused read must leave the
 * element's values as they were.
 */
#include "model/HDRStaticMetadataClass.h"
#include "model/Unset.h"
#include "support/BlockBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

bool ReadBlock(HDRStaticMetadataClass &element, const std::string &hex) {
    std::vector<unsigned char> bytes = HexBytes(hex);
    return element.Read(bytes.data(), static_cast<int>(bytes.size()));
}

TEST(HDRStaticMetadataClass, WorkedExamples) {
    struct Case {
        const char *input;
        int eotfs, types;
        int luminance[3];
        const char *output;
    } cases[] = {
        {"E3 06 05 01", 0x05, 0x01, {Unset, Unset, Unset}, "E3 06 05 01"},
        {"E6 06 0F 01 60 50 20", 0x0F, 0x01, {96, 80, 32}, "E6 06 0F 01 60 50 20"},
        // Payload bytes after the third luminance byte are dropped.
        {"E7 06 01 01 60 50 20 FF", 0x01, 0x01, {96, 80, 32}, "E6 06 01 01 60 50 20"},
        // A zero luminance byte has no value; trailing ones are not written again.
        {"E6 06 05 01 60 00 00", 0x05, 0x01, {96, Unset, Unset}, "E4 06 05 01 60"},
        {"E6 06 05 01 60 00 20", 0x05, 0x01, {96, Unset, 32}, "E6 06 05 01 60 00 20"},
        // Bits the window cannot show are carried.
        {"E3 06 F5 03", 0xF5, 0x03, {Unset, Unset, Unset}, "E3 06 F5 03"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        // Each case starts from a payload space of 31, so the check below shows the read replacing
        // it with the block's own length.
        HDRStaticMetadataClass element(31);
        ASSERT_TRUE(ReadBlock(element, c.input));
        int size = static_cast<int>(HexBytes(c.input).size());
        // For "E7 06 01 01 60 50 20 FF", which is eight bytes, the payload space becomes 7, even
        // though only three luminance bytes are kept.
        EXPECT_EQ(element.GetPayloadSpace(), size - 1);
        EXPECT_EQ(element.GetEOTFs(), c.eotfs);
        EXPECT_EQ(element.GetMetadataTypes(), c.types);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(element.GetLuminance(i), c.luminance[i]) << i;
        EXPECT_TRUE(element.IsValid());
        // The written first byte counts only the bytes actually written: the {96, Unset, Unset}
        // case shrinks from E6 to E4, because a single luminance byte follows 06 05 01.
        EXPECT_TRUE(WritesBlock(element, size, c.output));
    }
}

// Only EOTF bits 0 to 3 and metadata type bit 0 can be set; other indexes, negative ones included,
// are refused by setters and read as false.
TEST(HDRStaticMetadataClass, FlagAccessors) {
    HDRStaticMetadataClass element(31);
    ASSERT_TRUE(ReadBlock(element, "E3 06 05 01"));
    EXPECT_TRUE(element.GetEOTF(0));
    EXPECT_FALSE(element.GetEOTF(1));
    EXPECT_TRUE(element.GetEOTF(2));
    EXPECT_TRUE(element.GetMetadataType(0));
    EXPECT_TRUE(element.SetEOTF(3, true));
    EXPECT_TRUE(element.SetEOTF(0, false));
    EXPECT_FALSE(element.SetEOTF(4, true));
    EXPECT_FALSE(element.GetEOTF(-1));
    EXPECT_FALSE(element.SetMetadataType(1, true));
    EXPECT_FALSE(element.GetMetadataType(1));
    EXPECT_TRUE(element.SetMetadataType(0, false));
    // Starting from 0x05, setting bit 3 gives 0x0D, and clearing bit 0 then gives 0x0C.
    EXPECT_EQ(element.GetEOTFs(), 0x0C);
    EXPECT_EQ(element.GetMetadataTypes(), 0);
    EXPECT_FALSE(element.SetLuminance(3, 5));
    EXPECT_EQ(element.GetLuminance(3), Unset);
}

// Luminance i fits only when the payload space is at least 4 + i, so a space of 3 holds none and a
// space of 6 or more holds all three.
TEST(HDRStaticMetadataClass, LuminanceRoomAndValidity) {
    struct SpaceCase {
        int payloadSpace;
        bool room[3];
    } spaces[] = {
        {3, {false, false, false}}, {4, {true, false, false}}, {5, {true, true, false}},
        {6, {true, true, true}},    {31, {true, true, true}},
    };
    for (const SpaceCase &c : spaces) {
        HDRStaticMetadataClass element(c.payloadSpace);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(element.HasSpaceForLuminance(i), c.room[i]) << c.payloadSpace << " " << i;
        EXPECT_FALSE(element.HasSpaceForLuminance(3));
        EXPECT_FALSE(element.HasSpaceForLuminance(-1));
    }

    struct ValueCase {
        int value;
        bool valid;
    } values[] = {{1, true}, {255, true}, {Unset, true}, {0, false}, {256, false}, {-1, false}};
    // Values from 1 to 255, or Unset, are valid; 0, 256 and -1 are not, and one invalid luminance
    // makes the whole element invalid.
    for (const ValueCase &c : values) {
        HDRStaticMetadataClass element(31);
        element.SetLuminance(1, c.value);
        EXPECT_EQ(element.IsLuminanceValid(1), c.valid) << c.value;
        EXPECT_EQ(element.IsValid(), c.valid) << c.value;
    }
    EXPECT_FALSE(HDRStaticMetadataClass(31).IsLuminanceValid(3));
}

TEST(HDRStaticMetadataClass, WritesTheLuminanceBytesThatFit) {
    HDRStaticMetadataClass element(31);
    // Only EOTF bit 2 is set, so the flag bytes are 04 00, and the luminances 100, 101 and 102 are
    // written as 64, 65 and 66.
    element.SetEOTF(2, true);
    for (int i = 0; i < 3; i++)
        element.SetLuminance(i, 100 + i);
    struct Case {
        int size;
        const char *output;
    } cases[] = {
        {4, "E3 06 04 00"},          {5, "E4 06 04 00 64"},        {6, "E5 06 04 00 64 65"},
        {7, "E6 06 04 00 64 65 66"}, {32, "E6 06 04 00 64 65 66"},
    };
    // A size of 4 leaves room for no luminance byte, each further byte adds one, and any size from
    // 7 up writes all three.
    for (const Case &c : cases) {
        EXPECT_TRUE(WritesBlock(element, c.size, c.output)) << c.size;
    }
    // Three bytes cannot hold even the fixed part, so the write is refused and the guarded buffer
    // stays unchanged.
    GuardedSpace tiny(3);
    EXPECT_FALSE(element.Write(tiny.Data(), tiny.Space()));
    EXPECT_TRUE(tiny.Untouched());
    EXPECT_FALSE(element.Write(nullptr, 7));
}

// The payload space follows the block only when the payload is below 3 or the extended tag
// differs; "E2 06 05 01" is four bytes, so it sets the space to 3.
TEST(HDRStaticMetadataClass, RefusedReads) {
    struct Case {
        const char *bytes;
        bool payloadSpaceChanges;
    } cases[] = {
        {"E3 06 05", false},       // too short
        {"63 06 05 01", false},    // wrong tag
        {"E2 06 05 01", true},     // payload below 3
        {"E3 05 05 01", true},     // another extended tag
        {"E5 06 05 01 60", false}, // header claims more bytes than given
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        HDRStaticMetadataClass element(20);
        element.SetLuminance(0, 50);
        EXPECT_FALSE(ReadBlock(element, c.bytes));
        EXPECT_EQ(element.GetLuminance(0), 50);
        EXPECT_EQ(element.GetEOTFs(), 0);
        int size = static_cast<int>(HexBytes(c.bytes).size());
        EXPECT_EQ(element.GetPayloadSpace(), c.payloadSpaceChanges ? size - 1 : 20);
    }
    HDRStaticMetadataClass element(20);
    EXPECT_FALSE(element.Read(nullptr, 4));
}

} // namespace
