/*
 * Tests the short audio descriptor model and the audio data block list built from it. A descriptor
 * is three bytes. Byte 0 holds the format in bits 6-3 and the channels less one in bits 2-0. Byte
 * 1 holds the sample-rate bits. Byte 2 holds either bit depths (LPCM), a maximum bit rate in 8
 * kbit/s steps (formats 2-8), or flags (other formats). The list reads a block header whose top
 * three bits are the tag and whose low five bits are the length, followed by descriptors. Its
 * capacity comes from the bytes it is given, and it keeps the read bytes so that edits can be
 * reset.
 */
#include "model/AudioFormatClass.h"
#include "model/AudioFormatListClass.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

std::string Details(AudioFormatClass &format) {
    // Seeded so that a refusal returns "<invalid>" and is not mistaken for the empty details that
    // LPCM gives.
    char buffer[64] = "unchanged";
    if (!format.GetDetailsText(buffer, sizeof buffer)) return "<invalid>";
    return buffer;
}

int Rates(AudioFormatClass &format) {
    int bits = 0;
    // Packs sample-rate bits 0-6 into one int so that a case compares a single mask, such as 0x7F
    // for all seven.
    for (int bit = 0; bit < 7; bit++)
        if (format.GetSampleRate(bit)) bits |= 1 << bit;
    return bits;
}

int Depths(AudioFormatClass &format) {
    int bits = 0;
    for (int bit = 0; bit < 3; bit++)
        if (format.GetBitDepth(bit)) bits |= 1 << bit;
    return bits;
}

struct DescriptorCase {
    Bytes in;
    int format, channels, rates;
    // For example, 0x50 read as an AC-3 bit rate is 80 × 8 = 640 kbit/s.
    int third; // BitDepths, MaxBitRate or Flags, whichever the format carries
    Bytes out;
    std::string details;
};

TEST(AudioFormatClass, DecodesAndReencodesDescriptors) {
    // Worked case: 0x15 is 0001 0101, so the format is 0010 = 2 and the channels are 101 + 1 = 6.
    // For 0x3E (0011 1110) the format is 7 with 7 channels. For 0xFF, bit 7 is dropped, giving
    // format 15 with 8 channels, and 0x7F is written back.
    const DescriptorCase cases[] = {
        {{0x09, 0x7F, 0x07}, 1, 2, 0x7F, 0x07, {0x09, 0x7F, 0x07}, ""},
        // Reserved bits (7 of bytes 0 and 1, 7-3 of an LPCM third byte) are dropped.
        {{0x89, 0xFF, 0xFF}, 1, 2, 0x7F, 0x07, {0x09, 0x7F, 0x07}, ""},
        {{0x15, 0x07, 0x50}, 2, 6, 0x07, 640, {0x15, 0x07, 0x50}, "Max: 640 kbit/s"},
        {{0x3E, 0x1F, 0xFF}, 7, 7, 0x1F, 2040, {0x3E, 0x1F, 0xFF}, "Max: 2040 kbit/s"},
        {{0x5F, 0x06, 0x00}, 11, 8, 0x06, 0, {0x5F, 0x06, 0x00}, ""},
        {{0x5F, 0x06, 0x03}, 11, 8, 0x06, 3, {0x5F, 0x06, 0x03}, "Flags: 3"},
        {{0x00, 0x00, 0x00}, 0, 1, 0x00, 0, {0x00, 0x00, 0x00}, ""},
        {{0xFF, 0x7F, 0xFE}, 15, 8, 0x7F, 0xFE, {0x7F, 0x7F, 0xFE}, "Flags: 254"},
    };
    for (const DescriptorCase &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        AudioFormatClass format;
        ASSERT_TRUE(format.Read(c.in.data(), 3));
        EXPECT_EQ(format.GetFormat(), c.format);
        EXPECT_EQ(format.GetChannels(), c.channels);
        EXPECT_EQ(Rates(format), c.rates);
        if (c.format == 1)
            EXPECT_EQ(Depths(format), c.third);
        else if (c.format >= 2 && c.format <= 8)
            EXPECT_EQ(format.GetMaxBitRate(), c.third);
        else
            EXPECT_EQ(format.GetFlags(), c.third);
        EXPECT_EQ(Details(format), c.details);
        EXPECT_EQ(format.IsKnownFormat(), c.format != 0);
        // The buffer is pre-filled with 0xEE so that any byte the write skips shows up as a
        // mismatch.
        Bytes out(3, 0xEE);
        ASSERT_TRUE(format.Write(out.data(), 3));
        EXPECT_EQ(out, c.out);
    }
}

TEST(AudioFormatClass, ThirdByteGoesOnlyToTheFieldOfTheFormat) {
    AudioFormatClass format; // LPCM defaults: depths 7, rate 640, flags 0
    const unsigned char ac3[] = {0x15, 0x07, 0x10};
    // An AC-3 third byte of 0x10 sets only the bit rate, to 16 × 8 = 128. The LPCM depths keep
    // their default of 7.
    ASSERT_TRUE(format.Read(ac3, 3));
    EXPECT_EQ(format.GetMaxBitRate(), 128);
    EXPECT_EQ(Depths(format), 0x07);
    EXPECT_EQ(format.GetFlags(), 0);
    const unsigned char lpcm[] = {0x09, 0x07, 0x01};
    ASSERT_TRUE(format.Read(lpcm, 3));
    EXPECT_EQ(Depths(format), 0x01);
    EXPECT_EQ(format.GetMaxBitRate(), 128); // kept from the AC-3 descriptor
    // An LPCM descriptor never shows flags, whatever Flags holds.
    format.SetFlags(9);
    EXPECT_EQ(Details(format), "");
}

TEST(AudioFormatClass, ConstructorDefaultsEncodeAsWidestLpcm) {
    AudioFormatClass format;
    unsigned char out[3];
    ASSERT_TRUE(format.Write(out, 3));
    // 0x0F decodes as format 1 (LPCM) with 7 + 1 = 8 channels. It is followed by all seven rates
    // and all three depths.
    EXPECT_EQ(Bytes(out, out + 3), (Bytes{0x0F, 0x7F, 0x07}));
}

struct ValidityCase {
    int format, channels, maxBitRate, flags;
    bool valid;
};

TEST(AudioFormatClass, Validity) {
    // Formats 2-8 need a bit rate that is a multiple of 8 from 0 to 2040. Formats 9 and up need
    // flags from 0 to 255. Every format must lie in 0-15, and channels must lie in 1-8.
    const ValidityCase cases[] = {
        {2, 2, 644, 0, false},  // not a multiple of 8
        {2, 2, 2048, 0, false}, // above 2040
        {2, 2, 0, 0, true},     {2, 2, 2040, 0, true}, {8, 2, -8, 0, false},
        {1, 2, 644, 300, true}, // LPCM validates neither rate nor flags
        {9, 2, 644, 255, true}, {9, 2, 0, 256, false}, {0, 1, 0, -1, false},
        {16, 2, 0, 0, false},   {-1, 2, 0, 0, false},  {1, 0, 0, 0, false},
        {1, 9, 0, 0, false},    {1, 8, 0, 0, true},
    };
    for (const ValidityCase &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.format << " " << c.channels << " " << c.maxBitRate << " " << c.flags);
        AudioFormatClass format;
        format.SetFormat(c.format);
        format.SetChannels(c.channels);
        format.SetMaxBitRate(c.maxBitRate);
        format.SetFlags(c.flags);
        EXPECT_EQ(format.IsValid(), c.valid);
        unsigned char out[3] = {0xEE, 0xEE, 0xEE};
        // Write succeeds exactly when IsValid does, and a refused write leaves all three bytes
        // untouched.
        EXPECT_EQ(format.Write(out, 3), c.valid);
        if (!c.valid) {
            EXPECT_EQ(Bytes(out, out + 3), (Bytes{0xEE, 0xEE, 0xEE}));
        }
    }
}

TEST(AudioFormatClass, RefusesShortOrMissingBytes) {
    AudioFormatClass format;
    const unsigned char in[] = {0x15, 0x07, 0x50};
    EXPECT_FALSE(format.Read(nullptr, 3));
    EXPECT_FALSE(format.Read(in, 2));
    // Format 1 is the constructor's LPCM, which shows that neither refused Read changed the
    // descriptor.
    EXPECT_EQ(format.GetFormat(), 1); // unchanged
    unsigned char out[3] = {0xEE, 0xEE, 0xEE};
    EXPECT_FALSE(format.Write(nullptr, 3));
    EXPECT_FALSE(format.Write(out, 2));
    EXPECT_EQ(out[0], 0xEE);
}

TEST(AudioFormatClass, BitsOutsideTheirMasksAreRefused) {
    AudioFormatClass format;
    // Rate bits run 0-6 and depth bits 0-2. Clearing rate bit 6 and depth bit 0 turns the default
    // depth mask 0x07 into 0x06.
    EXPECT_FALSE(format.SetSampleRate(7, true));
    EXPECT_FALSE(format.SetSampleRate(-1, true));
    EXPECT_FALSE(format.SetBitDepth(3, true));
    EXPECT_FALSE(format.GetSampleRate(7));
    EXPECT_TRUE(format.SetSampleRate(6, false));
    EXPECT_FALSE(format.GetSampleRate(6));
    EXPECT_TRUE(format.SetBitDepth(0, false));
    EXPECT_EQ(Depths(format), 0x06);
}

TEST(AudioFormatClass, Names) {
    char buffer[32];
    const std::pair<int, const char *> formats[] = {
        {0, "Other (0)"}, {1, "LPCM"},     {6, "AAC"},        {9, "DSD"},
        {12, "TrueHD"},   {14, "WMA Pro"}, {15, "Extension"},
    };
    for (const auto &f : formats) {
        // Names cover formats 0-15 only. Format 0 is named with its number, and 16 and -1 are
        // refused.
        ASSERT_TRUE(AudioFormatClass::GetFormatName(f.first, buffer, sizeof buffer));
        EXPECT_STREQ(buffer, f.second);
    }
    EXPECT_FALSE(AudioFormatClass::GetFormatName(16, buffer, sizeof buffer));
    EXPECT_FALSE(AudioFormatClass::GetFormatName(-1, buffer, sizeof buffer));
    const std::pair<int, const char *> channels[] = {
        {1, "1"}, {2, "2 (Stereo)"}, {6, "6 (5.1)"}, {8, "8 (7.1)"}};
    for (const auto &c : channels) {
        ASSERT_TRUE(AudioFormatClass::GetChannelsName(c.first, buffer, sizeof buffer));
        EXPECT_STREQ(buffer, c.second);
    }
    EXPECT_FALSE(AudioFormatClass::GetChannelsName(0, buffer, sizeof buffer));
    EXPECT_FALSE(AudioFormatClass::GetChannelsName(9, buffer, sizeof buffer));
}

// Reads from a heap copy of exactly `size` bytes, so that the sanitizer build catches any read
// beyond the size given.
bool ReadExact(ItemClass &item, const Bytes &in, int size) {
    // The size must not exceed in.size(). The copy then ends exactly where Read is allowed to
    // stop.
    Bytes exact(in.begin(), in.begin() + size);
    return item.Read(exact.data(), size);
}

struct BlockCase {
    Bytes in;
    // Given to Read; the written buffer has the same size.
    int size; // bytes given to Read
    int count;
    int capacity;
    Bytes out; // the block as written back
};

TEST(AudioFormatListClass, ReadsAndWritesBlocks) {
    const BlockCase cases[] = {
        // A length that is not a multiple of 3 leaves its last bytes unread.
        {{0x2A, 0x09, 0x7F, 0x07, 0x15, 0x07, 0x50, 0x3E, 0x1F, 0xC0, 0x55},
         11,
         3,
         3,
         {0x29, 0x09, 0x7F, 0x07, 0x15, 0x07, 0x50, 0x3E, 0x1F, 0xC0}},
        // The budget comes from the size given, not from the header.
        {{0x29, 0x09, 0x7F, 0x07, 0x15, 0x07, 0x50, 0x3E, 0x1F, 0xC0},
         7,
         2,
         2,
         {0x26, 0x09, 0x7F, 0x07, 0x15, 0x07, 0x50}},
        {{0x23, 0x89, 0xFF, 0xFF}, 4, 1, 1, {0x23, 0x09, 0x7F, 0x07}},
        {{0x20}, 1, 0, 0, {0x20}},
        {{0x20, 0, 0, 0, 0, 0, 0}, 7, 0, 2, {0x20, 0, 0, 0, 0, 0, 0}},
    };
    for (const BlockCase &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        AudioFormatListClass list(10);
        ASSERT_TRUE(ReadExact(list, c.in, c.size));
        EXPECT_EQ(list.GetCount(), c.count);
        EXPECT_EQ(list.GetCapacity(), c.capacity);
        EXPECT_EQ(list.GetSize(), 3 * c.count);
        // A list that has only been read has nothing to reset.
        EXPECT_FALSE(list.CanReset());
        Bytes out(c.size, 0xEE);
        ASSERT_TRUE(list.Write(out.data(), c.size));
        Bytes expected = c.out;
        // Write zero-fills any space after the block, up to the size given.
        expected.resize(c.size, 0);
        EXPECT_EQ(out, expected);
    }
}

TEST(AudioFormatListClass, RefusesOtherTagsAndKeepsTheList) {
    AudioFormatListClass list(10);
    const Bytes good = {0x23, 0x09, 0x7F, 0x07};
    ASSERT_TRUE(ReadExact(list, good, 4));
    const Bytes video = {0x43, 0x10, 0x04, 0x01};
    // A header of 0x43 carries tag 2, so the list refuses it. The later refusals, a null pointer
    // and a size of 0, also keep the one descriptor already read.
    EXPECT_FALSE(ReadExact(list, video, 4));
    EXPECT_FALSE(list.Read(nullptr, 4));
    EXPECT_FALSE(ReadExact(list, good, 0));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetCapacity(), 1);
}

TEST(AudioFormatListClass, WriteRefusesTooLittleSpaceWithoutWriting) {
    AudioFormatListClass list(10);
    list.SetMaxSize(30);
    AudioFormatClass format;
    ASSERT_TRUE(list.Add(format));
    ASSERT_TRUE(list.Add(format));
    Bytes out(6, 0xEE);
    // Two descriptors need a header byte plus 6 bytes, which is 7 bytes. Six bytes are refused,
    // and nothing is written.
    EXPECT_FALSE(list.Write(out.data(), 6));
    EXPECT_EQ(out, Bytes(6, 0xEE));
    EXPECT_FALSE(list.Write(nullptr, 7));
    Bytes exact(7, 0xEE);
    ASSERT_TRUE(list.Write(exact.data(), 7));
    // 0x26 is tag 1 with length 6, followed by the constructor's default descriptor twice.
    EXPECT_EQ(exact, (Bytes{0x26, 0x0F, 0x7F, 0x07, 0x0F, 0x7F, 0x07}));
}

// The header's 5-bit length holds at most ten descriptors; a longer list is refused instead of
// writing a length that wraps into the tag.
TEST(AudioFormatListClass, WriteRefusesMoreThanTheHeaderCanCount) {
    AudioFormatListClass list(11);
    AudioFormatClass format;
    for (int i = 0; i < 11; i++)
        ASSERT_TRUE(list.Add(format));
    Bytes out(40, 0xEE);
    // Eleven descriptors are 33 bytes, and the length field can hold at most 31.
    EXPECT_FALSE(list.Write(out.data(), 40));
    EXPECT_EQ(out, Bytes(40, 0xEE));
    ASSERT_TRUE(list.Delete(10));
    ASSERT_TRUE(list.Write(out.data(), 40));
    // Ten descriptors make 30 bytes, so the header is 0x20 | 30 = 0x3E.
    EXPECT_EQ(out[0], 0x3E);
}

TEST(AudioFormatListClass, EditsFollowTheListAndReset) {
    const Bytes in = {0x26, 0x09, 0x7F, 0x07, 0x15, 0x07, 0x50, 0, 0, 0};
    AudioFormatListClass list(10);
    // The header length of 6 gives two descriptors. The 9 payload bytes give a capacity of 3.
    ASSERT_TRUE(ReadExact(list, in, 10)); // room for one more descriptor
    EXPECT_EQ(list.GetCapacity(), 3);
    AudioFormatClass format;
    ASSERT_TRUE(list.Get(1, format));
    format.SetMaxBitRate(644);
    // 644 kbit/s is not a multiple of 8, so Set refuses the descriptor.
    EXPECT_FALSE(list.Set(1, format)); // invalid: refused, list unchanged
    EXPECT_FALSE(list.CanReset());
    format.SetMaxBitRate(448);
    ASSERT_TRUE(list.Set(1, format));
    EXPECT_TRUE(list.CanReset());
    // Reset returns to the bytes read, so 640 kbit/s comes back and the write reproduces the input
    // exactly.
    ASSERT_TRUE(list.Reset());
    Bytes out(10);
    ASSERT_TRUE(list.Write(out.data(), 10));
    EXPECT_EQ(out, in);
}

} // namespace
