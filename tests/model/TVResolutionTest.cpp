/*
 * Checks how one video descriptor byte becomes a code, a native flag, a mode row and a format
 * column, and back again. It also checks how a list of descriptors is read from and written to a
 * data block, whose header carries the length and, in 4:2:0 form, one extra extended-tag byte.
 * Each test reads bytes, inspects the getters, then writes into a buffer prefilled with 0xEE so
 * bytes that Write leaves alone stay visible. The list tests follow the capacity through edits,
 * Reset and UndoReset.
 */
#include "model/TVCodeTable.h"
#include "model/TVResolutionClass.h"
#include "model/TVResolutionListClass.h"
#include "model/Unset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Gives "<invalid>" when GetText refuses, so rows for codes without text, such as code 0, can
// expect a fixed string.
std::string Text(TVResolutionClass &resolution) {
    char buffer[64];
    return resolution.GetText(buffer, sizeof buffer) ? buffer : "<invalid>";
}

struct DescriptorCase {
    unsigned char in;
    int code;
    bool native;
    int mode, format; // -1: not valid
    std::string text;
    bool known;
    int out; // -1: refused
};

// The rows show the byte rule. If bit 7 is set and the low seven bits are at most 64, bit 7 is the
// native flag and the low bits are the code: 0x90 is native 16 and 0xC0 is native 64. Any other
// byte is the code as it stands: 0xC1 is 193 and 0xDC is 220. Code 0 reads with either flag but
// has no text and is never written.
TEST(TVResolutionClass, DecodesDescriptors) {
    const DescriptorCase cases[] = {
        {0x90, 16, true, 5, 5, "1920x1080 (16:9) @ 60 Hz", true, 0x90},
        {0x04, 4, false, 3, 5, "1280x720 (16:9) @ 60 Hz", true, 0x04},
        {0x01, 1, false, 0, 0, "640x480 (4:3) @ 60 Hz", true, 0x01},
        {0xC1, 193, false, 10, 7, "5120x2160 (21:9) @ 120 Hz", true, 0xC1},
        {0x41, 65, false, 3, 8, "1280x720 (21:9) @ 24 Hz", false, 0x41},
        {0x96, 22, true, 13, -1, "1440x576i (16:9) @ 50 Hz", false, 0x96},
        {0x27, 39, false, 6, 4, "1920x1080i (1250) @ 50 Hz", false, 0x27},
        {0xC0, 64, true, 5, 6, "1920x1080 (16:9) @ 100 Hz", true, 0xC0},
        {0xDB, 219, false, 9, 7, "4096x2160 (17:9) @ 120 Hz", true, 0xDB},
        {0x7F, 127, false, 10, 6, "5120x2160 (21:9) @ 100 Hz", true, 0x7F},
        {0xDC, 220, false, 13, -1, "Other (220)", false, 0xDC},
        {0xFF, 255, false, 13, -1, "Other (255)", false, 0xFF},
        {0x00, 0, false, 13, -1, "<invalid>", false, -1},
        {0x80, 0, true, 13, -1, "<invalid>", false, -1},
    };
    for (const DescriptorCase &c : cases) {
        // Prints the input as a number, since an unsigned char would print as a character.
        SCOPED_TRACE(static_cast<int>(c.in));
        TVResolutionClass resolution;
        ASSERT_TRUE(resolution.Read(&c.in, 1));
        EXPECT_EQ(resolution.GetCode(), c.code);
        EXPECT_EQ(resolution.GetNative(), c.native);
        // Codes 22, 220 and 255 all get mode 13 and no format; 22 still takes its resolution text
        // from the code table, while the others print as Other.
        EXPECT_EQ(resolution.GetMode(), c.mode);
        EXPECT_EQ(resolution.GetFormat(), c.format);
        EXPECT_EQ(resolution.IsOther(), c.mode == TVOtherMode);
        EXPECT_EQ(Text(resolution), c.text);
        EXPECT_EQ(resolution.IsKnown(), c.known);
        // When Write refuses, as it does for code 0, the 0xEE byte must stay as it was.
        unsigned char out = 0xEE;
        EXPECT_EQ(resolution.Write(&out, 1), c.out >= 0);
        EXPECT_EQ(out, c.out >= 0 ? c.out : 0xEE);
    }
}

// Only codes up to 64 can carry the flag. A code above 64 clears it, but Unset keeps it, so a
// later code up to 64 picks it up again.
TEST(TVResolutionClass, NativeFlagRule) {
    TVResolutionClass resolution;
    const unsigned char native22 = 0x96;
    ASSERT_TRUE(resolution.Read(&native22, 1));
    EXPECT_TRUE(resolution.CanNative());
    ASSERT_TRUE(resolution.SetCode(100));
    EXPECT_FALSE(resolution.GetNative());
    EXPECT_FALSE(resolution.CanNative());

    // Clearing the code keeps the flag, so that editing the code does not lose it.
    ASSERT_TRUE(resolution.SetCode(16));
    ASSERT_TRUE(resolution.SetNative(true));
    ASSERT_TRUE(resolution.SetCode(Unset));
    EXPECT_TRUE(resolution.GetNative());
    EXPECT_TRUE(resolution.CanNative());
    ASSERT_TRUE(resolution.SetCode(64));
    EXPECT_TRUE(resolution.GetNative());
    ASSERT_TRUE(resolution.SetCode(65));
    EXPECT_FALSE(resolution.GetNative());

    // A flag forced beside a code above 64 is not written: it would turn into another code.
    ASSERT_TRUE(resolution.SetNative(true));
    unsigned char out = 0;
    // Bit 7 on 65 would give 0xC1, which the decode table reads as code 193, so Write emits plain
    // 0x41 instead.
    ASSERT_TRUE(resolution.Write(&out, 1));
    EXPECT_EQ(out, 65);
}

// The mode picks a row of TVModeCodes and the format picks a column. A new mode, or a column past
// the row's end, gives format -1 and code Unset, yet the setter still returns true. The default is
// mode 0, which gives code 1.
TEST(TVResolutionClass, ModeAndFormatChoice) {
    TVResolutionClass resolution;
    EXPECT_EQ(resolution.GetMode(), 0);
    EXPECT_EQ(resolution.GetCode(), 1);
    // A new mode does not keep column 0, so the code stays Unset until a format is chosen.
    ASSERT_TRUE(resolution.SetMode(8)); // 3840x2160
    EXPECT_EQ(resolution.GetFormat(), -1);
    EXPECT_EQ(resolution.GetCode(), Unset);
    EXPECT_FALSE(resolution.IsValid());
    ASSERT_TRUE(resolution.SetFormat(5));
    EXPECT_EQ(resolution.GetCode(), 97);
    ASSERT_TRUE(resolution.SetFormat(16)); // past the row
    EXPECT_EQ(resolution.GetCode(), Unset);
    ASSERT_TRUE(resolution.SetMode(9));
    ASSERT_TRUE(resolution.SetFormat(8)); // the row ends after 8 codes
    EXPECT_EQ(resolution.GetFormat(), -1);
    EXPECT_EQ(resolution.GetCode(), Unset);

    // "Other resolution" brings back the code entered there.
    ASSERT_TRUE(resolution.SetMode(TVOtherMode));
    ASSERT_TRUE(resolution.SetCode(150));
    EXPECT_TRUE(resolution.IsValid());
    EXPECT_EQ(Text(resolution), "Other (150)");
    ASSERT_TRUE(resolution.SetMode(1));
    ASSERT_TRUE(resolution.SetFormat(0));
    EXPECT_EQ(resolution.GetCode(), 3);
    ASSERT_TRUE(resolution.SetMode(TVOtherMode));
    EXPECT_EQ(resolution.GetCode(), 150);

    // Choosing the mode it already has changes nothing.
    ASSERT_TRUE(resolution.SetMode(TVOtherMode));
    EXPECT_EQ(resolution.GetCode(), 150);
}

// GetModeText is static and refuses anything outside 0 to 13. GetFormatText depends on the current
// mode: mode 6 refuses format 5, and the other mode has no formats at all.
TEST(TVResolutionClass, ModeAndFormatTexts) {
    char buffer[64];
    const std::pair<int, const char *> modes[] = {
        {0, "640x480"},    {5, "1920x1080"},   {6, "1920x1080i"},
        {11, "7680x4320"}, {12, "10240x4320"}, {13, "Other resolution"},
    };
    for (const auto &m : modes) {
        ASSERT_TRUE(TVResolutionClass::GetModeText(m.first, buffer, sizeof buffer));
        EXPECT_STREQ(buffer, m.second);
    }
    EXPECT_FALSE(TVResolutionClass::GetModeText(14, buffer, sizeof buffer));
    EXPECT_FALSE(TVResolutionClass::GetModeText(-1, buffer, sizeof buffer));

    TVResolutionClass resolution;
    resolution.SetMode(6);
    const std::pair<int, const char *> formats[] = {
        {0, "50 Hz (16:9)"}, {1, "60 Hz (16:9)"}, {3, "120 Hz (16:9)"}, {4, "50 Hz (1250)"}};
    for (const auto &f : formats) {
        ASSERT_TRUE(resolution.GetFormatText(f.first, buffer, sizeof buffer));
        EXPECT_STREQ(buffer, f.second);
    }
    EXPECT_FALSE(resolution.GetFormatText(5, buffer, sizeof buffer));
    resolution.SetMode(TVOtherMode);
    EXPECT_FALSE(resolution.GetFormatText(0, buffer, sizeof buffer));
}

// Every code of the mode table is in the information table and has the row's resolution.
TEST(TVCodeTable, ModeRowsShareTheirResolution) {
    // The column at TVModeFormatCount must be 0, so each row is one longer than the format count;
    // a 0 ends a shorter row, and the inner loop stops there.
    for (int row = 0; row < TVOtherMode; row++) {
        const TVCodeInfo &first = GetTVCodeInfo(TVModeCodes[row][0]);
        ASSERT_NE(first.Width, 0) << row;
        for (int column = 0; column < TVModeFormatCount && TVModeCodes[row][column]; column++) {
            const TVCodeInfo &info = GetTVCodeInfo(TVModeCodes[row][column]);
            EXPECT_EQ(info.Width, first.Width) << row << " " << column;
            EXPECT_EQ(info.Height, first.Height) << row << " " << column;
            EXPECT_EQ(info.Interlaced, first.Interlaced) << row << " " << column;
        }
        EXPECT_EQ(TVModeCodes[row][TVModeFormatCount], 0);
    }
    // A Width of 0 marks a code missing from the table; the total and the three sample codes pin
    // down which codes are known.
    int known = 0;
    for (int code = 0; code < 256; code++)
        if (GetTVCodeInfo(code).Width != 0) known++;
    EXPECT_EQ(known, 127 + 27);
    EXPECT_EQ(GetTVCodeInfo(128).Width, 0);
    EXPECT_EQ(GetTVCodeInfo(192).Width, 0);
    EXPECT_EQ(GetTVCodeInfo(220).Width, 0);
}

// Copies only the first size bytes into a vector of that length, so Read gets a buffer exactly as
// long as it is told.
bool ReadExact(ItemClass &item, const Bytes &in, int size) {
    Bytes exact(in.begin(), in.begin() + size);
    return item.Read(exact.data(), size);
}

// The cases expect Write to zero-fill whatever follows the descriptors, replacing the 0xEE fill.
Bytes Written(TVResolutionListClass &list, int size) {
    Bytes out(size, 0xEE);
    EXPECT_TRUE(list.Write(out.data(), size));
    return out;
}

// A negative entry means native, so one vector compares both the code and the flag.
std::vector<int> Codes(TVResolutionListClass &list) {
    std::vector<int> codes;
    for (int i = 0; i < list.GetCount(); i++) {
        TVResolutionClass resolution;
        EXPECT_TRUE(list.Get(i, resolution));
        codes.push_back(resolution.GetCode() * (resolution.GetNative() ? -1 : 1));
    }
    return codes;
}

struct BlockCase {
    Bytes in;
    int size;
    bool ycbcr420;
    std::vector<int> codes; // negative: native
    int capacity;
    Bytes out;
};

// Capacity is the size read minus the header byte, and minus the extended-tag byte in 4:2:0 form:
// 4 bytes give 3 or 2, and {0xE1, 0x0E} gives 0. The header length is rebuilt from the codes kept,
// so two of the four descriptors under 0x44 come out under 0x42, with zeros after.
TEST(TVResolutionListClass, ReadsAndWritesBlocks) {
    const BlockCase cases[] = {
        {{0x43, 0x90, 0x04, 0x01}, 4, false, {-16, 4, 1}, 3, {0x43, 0x90, 0x04, 0x01}},
        {{0xE3, 0x0E, 0x61, 0x66}, 4, true, {97, 102}, 2, {0xE3, 0x0E, 0x61, 0x66}},
        // Descriptors without a code are dropped.
        {{0x44, 0x00, 0x90, 0x80, 0x01}, 5, false, {-16, 1}, 4, {0x42, 0x90, 0x01, 0x00, 0x00}},
        // A header that claims more than the size given reads what fits.
        {{0x4A, 0x10, 0x04, 0x01}, 4, false, {16, 4, 1}, 3, {0x43, 0x10, 0x04, 0x01}},
        {{0x4A, 0x00, 0x00, 0x01}, 4, false, {1}, 3, {0x41, 0x01, 0x00, 0x00}},
        {{0xE1, 0x0E}, 2, true, {}, 0, {0xE1, 0x0E}},
        {{0x40, 0, 0, 0}, 4, false, {}, 3, {0x40, 0, 0, 0}},
    };
    for (const BlockCase &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        TVResolutionListClass list(31);
        ASSERT_TRUE(ReadExact(list, c.in, c.size));
        EXPECT_EQ(list.GetYCbCr420(), c.ycbcr420);
        EXPECT_EQ(Codes(list), c.codes);
        EXPECT_EQ(list.GetCapacity(), c.capacity);
        EXPECT_EQ(list.GetMaxSize(), c.capacity);
        EXPECT_FALSE(list.CanReset());
        EXPECT_EQ(Written(list, c.size), c.out);
    }
}

// Every refused block, whether it is another tag, another extended tag, missing its extended tag,
// null or of size 0, leaves the list, the flag and the capacity as they were.
TEST(TVResolutionListClass, RefusesOtherBlocksAndKeepsTheList) {
    TVResolutionListClass list(31);
    const Bytes good = {0xE3, 0x0E, 0x61, 0x66};
    ASSERT_TRUE(ReadExact(list, good, 4));
    const Bytes refused[] = {
        {0x23, 0x09, 0x7F, 0x07}, // audio
        {0xE3, 0x0F, 0x61, 0x66}, // 4:2:0 capability map
        {0xE0, 0x0E},             // extended tag without a length
        {0xE3},                   // no room for the extended tag
    };
    for (const Bytes &in : refused) {
        SCOPED_TRACE(testing::PrintToString(in));
        EXPECT_FALSE(ReadExact(list, in, static_cast<int>(in.size())));
        EXPECT_TRUE(list.GetYCbCr420());
        EXPECT_EQ(Codes(list), (std::vector<int>{97, 102}));
        EXPECT_EQ(list.GetCapacity(), 2);
    }
    EXPECT_FALSE(list.Read(nullptr, 4));
    EXPECT_FALSE(ReadExact(list, good, 0));
}

// Turning 4:2:0 off frees the extended-tag byte for a descriptor, taking capacity from 3 to 4.
// Reset returns to the read state and UndoReset to the edited state, each with its own flag and
// capacity.
TEST(TVResolutionListClass, SwitchingTo420ChangesTheCapacity) {
    TVResolutionListClass list(31);
    const Bytes in = {0xE3, 0x0E, 0x61, 0x66, 0x00};
    ASSERT_TRUE(ReadExact(list, in, 5));
    EXPECT_EQ(list.GetCapacity(), 3);
    EXPECT_TRUE(list.CanSetYCbCr420());
    ASSERT_TRUE(list.SetYCbCr420(false));
    EXPECT_EQ(list.GetCapacity(), 4);
    EXPECT_EQ(list.GetMaxSize(), 4);
    EXPECT_TRUE(list.CanReset());
    EXPECT_EQ(Written(list, 3), (Bytes{0x42, 0x61, 0x66}));
    // A full video block has no byte left for the extended tag.
    TVResolutionClass resolution;
    resolution.SetCode(16);
    ASSERT_TRUE(list.Add(resolution));
    ASSERT_TRUE(list.Add(resolution));
    EXPECT_FALSE(list.CanSetYCbCr420());
    EXPECT_FALSE(list.SetYCbCr420(true));
    EXPECT_FALSE(list.GetYCbCr420());
    EXPECT_EQ(list.GetCapacity(), 4);
    // Reset restores both the flag and the capacity.
    ASSERT_TRUE(list.Reset());
    EXPECT_TRUE(list.GetYCbCr420());
    EXPECT_EQ(list.GetCapacity(), 3);
    EXPECT_EQ(list.GetMaxSize(), 3);
    EXPECT_FALSE(list.CanReset());
    EXPECT_EQ(Written(list, 5), in);
    ASSERT_TRUE(list.CanUndoReset());
    ASSERT_TRUE(list.UndoReset());
    EXPECT_FALSE(list.GetYCbCr420());
    EXPECT_EQ(list.GetCapacity(), 4);
    // The two added codes come out as 0x10, since SetCode(16) alone leaves the flag off.
    EXPECT_EQ(Written(list, 5), (Bytes{0x44, 0x61, 0x66, 0x10, 0x10}));
}

// SetMaxSize(4) gives a capacity of 4, and four default resolutions (code 1) fill it. 4:2:0 is
// refused until Delete frees a byte, after which the header 0xE4 counts the tag byte plus three
// codes.
TEST(TVResolutionListClass, FullBudgetBlocksSwitchingTo420) {
    TVResolutionListClass list(31);
    list.SetMaxSize(4); // a byte budget of 5, one byte for the header
    TVResolutionClass resolution;
    for (int i = 0; i < 4; i++)
        ASSERT_TRUE(list.Add(resolution));
    EXPECT_FALSE(list.CanSetYCbCr420());
    ASSERT_TRUE(list.Delete(3));
    ASSERT_TRUE(list.SetYCbCr420(true));
    EXPECT_EQ(list.GetCapacity(), 3);
    EXPECT_FALSE(list.CanAdd());
    EXPECT_EQ(Written(list, 5), (Bytes{0xE4, 0x0E, 0x01, 0x01, 0x01}));
    // Switching back needs no free byte.
    EXPECT_TRUE(list.CanSetYCbCr420());
    ASSERT_TRUE(list.SetYCbCr420(false));
    EXPECT_EQ(list.GetCapacity(), 4);
}

// A reset point that does not fit the capacity it brings back fails and changes nothing.
TEST(TVResolutionListClass, ResetThatDoesNotFitChangesNothing) {
    // After the Delete, the reset point's two codes and its extended tag need more than the two
    // bytes the capacity now allows, so Reset has to fail.
    TVResolutionListClass list(31);
    const Bytes in = {0xE3, 0x0E, 0x61, 0x66};
    ASSERT_TRUE(ReadExact(list, in, 4));  // capacity 2
    ASSERT_TRUE(list.SetYCbCr420(false)); // capacity 3
    ASSERT_TRUE(list.SetCapacity(2));     // the owner takes the byte back
    ASSERT_TRUE(list.Delete(1));
    EXPECT_FALSE(list.CanReset());
    EXPECT_FALSE(list.Reset());
    EXPECT_FALSE(list.GetYCbCr420());
    EXPECT_EQ(list.GetCapacity(), 2);
    EXPECT_EQ(Codes(list), std::vector<int>{97});
}

// Three codes in 4:2:0 need a header, an extended tag and three bytes, so a 4-byte target is
// refused and left untouched.
TEST(TVResolutionListClass, WriteRefusesTooLittleSpaceOrTooLongBlocks) {
    TVResolutionListClass list(31);
    TVResolutionClass resolution;
    for (int i = 0; i < 3; i++)
        ASSERT_TRUE(list.Add(resolution));
    ASSERT_TRUE(list.SetYCbCr420(true));
    Bytes out(4, 0xEE);
    EXPECT_FALSE(list.Write(out.data(), 4)); // needs 5 with the extended tag
    EXPECT_EQ(out, Bytes(4, 0xEE));
    EXPECT_FALSE(list.Write(nullptr, 5));

    // 31 codes fill a video block; as 4:2:0 they would need a length of 32.
    TVResolutionListClass full(32);
    // The list takes a 32nd Add, but Write refuses any block whose length would pass 31: 0x5F
    // carries 31 codes.
    for (int i = 0; i < 31; i++)
        ASSERT_TRUE(full.Add(resolution));
    ASSERT_TRUE(full.SetYCbCr420(true));
    Bytes big(40, 0xEE);
    EXPECT_FALSE(full.Write(big.data(), 40));
    EXPECT_EQ(big, Bytes(40, 0xEE));
    ASSERT_TRUE(full.SetYCbCr420(false));
    ASSERT_TRUE(full.Write(big.data(), 40));
    EXPECT_EQ(big[0], 0x5F);
    ASSERT_TRUE(full.Add(resolution));
    EXPECT_FALSE(full.Write(big.data(), 40));
}

} // namespace
