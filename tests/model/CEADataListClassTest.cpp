/*
 * Tests how a collection of CEA-861 data blocks reads a raw byte area, skips zero filler, cuts
 * overlong blocks and caps the count at 123. Helpers read an area into a list, copy its blocks
 * back out as byte vectors, and turn the text getters into strings, with "(false)" marking a
 * refused call. Table-driven cases check kinds, names, summaries, editability and the HDMI, audio
 * and underscan flag queries. The last tests check the byte budget, which is the area size given
 * at read time and stays apart from the slot capacity. They also check that an edited block may
 * grow only into the bytes left, and that Reset and Exchange work after edits.
 */
#include "model/CEADataListClass.h"
#include "support/RawDataBlock.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

using RawBlock = CEARawBlock;

// Returns each held block as its own byte vector, header first, in list order.
std::vector<Bytes> Blocks(CEADataListClass &list) {
    return RawBlocks<RawBlock>(list);
}

// Builds a list whose byte budget is the whole area, so GetMaxSize afterwards equals area.size().
CEADataListClass ListOf(const Bytes &area) {
    return ReadList<CEADataListClass>(area);
}

std::string KindText(CEADataListClass &list, int index) {
    // The buffer starts non-empty, so an expected "" proves the getter wrote an empty string
    // rather than leaving the buffer as it was.
    char buffer[64] = "unchanged";
    // A refused call returns the marker "(false)", which no real kind name or summary equals.
    if (!list.GetKindText(index, buffer, sizeof buffer)) return "(false)";
    return buffer;
}

std::string Summary(CEADataListClass &list, int index) {
    char buffer[64] = "unchanged";
    if (!list.GetSummaryText(index, buffer, sizeof buffer)) return "(false)";
    return buffer;
}

// Appends zero bytes up to size; the reader skips them as filler, so they only add bytes left to
// the budget.
Bytes Padded(Bytes bytes, int size) {
    bytes.resize(size, 0);
    return bytes;
}

} // namespace

TEST(CEADataListClass, ReadingRules) {
    struct Case {
        const char *what;
        Bytes area;
        std::vector<Bytes> blocks;
    };
    // A header byte keeps the tag in bits 5-7 and the payload length in bits 0-4, so 0x42 is tag 2
    // with 2 payload bytes and 0x7F is tag 3 claiming 31.
    const Case cases[] = {
        {"an area of zero bytes is empty", Bytes(123, 0), {}},
        {"zero filler is skipped byte by byte, before, between and after blocks",
         {0x00, 0x42, 0x10, 0x20, 0x00, 0x00, 0x23, 0x09, 0x07, 0x07, 0x00},
         {{0x42, 0x10, 0x20}, {0x23, 0x09, 0x07, 0x07}}},
        {"a tag-0 header with a length is a block of its own",
         {0x02, 0xAA, 0xBB},
         {{0x02, 0xAA, 0xBB}}},
        {"a block claiming 31 bytes with 10 left is cut to 10 and its header corrected",
         {0x7F, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {{0x69, 1, 2, 3, 4, 5, 6, 7, 8, 9}}},
        {"a header at the last byte keeps no payload", {0x41, 0x10, 0x43}, {{0x41, 0x10}, {0x40}}},
        {"header-only blocks of non-zero tag are kept", {0xE0, 0x20}, {{0xE0}, {0x20}}},
    };
    // Each case also checks that the size is the sum of the kept blocks and that the budget is the
    // full area, filler included.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CEADataListClass list = ListOf(c.area);
        EXPECT_EQ(Blocks(list), c.blocks);
        // Sums the expected block lengths; any skipped filler must not count toward GetSize.
        int size = 0;
        for (const Bytes &b : c.blocks)
            size += (int)b.size();
        EXPECT_EQ(list.GetSize(), size);
        EXPECT_EQ(list.GetMaxSize(), (int)c.area.size());
    }
}

// 130 one-byte blocks in a 130-byte area: reading stops at the 123-block capacity, so 7 blocks are
// dropped and GetSize is 123.
TEST(CEADataListClass, ReadKeepsAtMost123Blocks) {
    Bytes area(130, 0x20); // 130 one-byte audio headers
    CEADataListClass list = ListOf(area);
    EXPECT_EQ(list.GetCount(), 123);
    EXPECT_EQ(list.GetSize(), 123);
}

TEST(CEADataListClass, ReadRefusals) {
    CEADataListClass list;
    Bytes area = {0x42, 0x10, 0x20};
    // Loads one block first, so the following refusals can show whether the list was touched.
    ASSERT_TRUE(list.Read(area.data(), 3));
    // A null area is refused before anything changes: the earlier block is still held.
    EXPECT_FALSE(list.Read(nullptr, 3));
    EXPECT_EQ(list.GetCount(), 1) << "a null pointer changes nothing";
    // A negative size is refused too, but only after the list was cleared, so the count drops to
    // 0.
    EXPECT_FALSE(list.Read(area.data(), -1));
    EXPECT_EQ(list.GetCount(), 0) << "a refused budget leaves the list emptied";
}

// Filler bytes are dropped when read, so writing gives the 7 bytes of the two blocks back to back
// with no zeros.
TEST(CEADataListClass, WriteConcatenatesBlocks) {
    Bytes area = {0x00, 0x42, 0x10, 0x20, 0x00, 0x23, 0x09, 0x07, 0x07};
    CEADataListClass list = ListOf(area);
    Bytes out(10, 0xEE);
    // A buffer one byte short of the 7 needed is refused, and not one byte of it is written.
    EXPECT_FALSE(list.Write(out.data(), 6));
    EXPECT_EQ(out, Bytes(10, 0xEE));
    EXPECT_FALSE(list.Write(nullptr, 10));
    // An exact fit writes just 7 bytes; the 0xEE bytes after them stay as they were.
    ASSERT_TRUE(list.Write(out.data(), 7));
    EXPECT_EQ(out, (Bytes{0x42, 0x10, 0x20, 0x23, 0x09, 0x07, 0x07, 0xEE, 0xEE, 0xEE}));
}

// Each case reads a single block and checks kind, name, summary and editability, so a block one
// byte short shows which kinds need a minimum length.
TEST(CEADataListClass, KindsNamesAndSummaries) {
    struct Case {
        Bytes block;
        int kind;
        const char *name;
        const char *summary;
    };
    // Worked cases: audio summaries count 3-byte formats, so 7 payload bytes give 2. The 3-byte
    // vendor ID is printed with its bytes reversed, 03 0C 00 giving 0x000C03. 0x3C is 60, and 60 ×
    // 5 gives "Max: 300 MHz". A FreeSync range with a low end above the high end, or a zero end,
    // falls back to kind 6.
    const Case cases[] = {
        {{0x27, 1, 2, 3, 4, 5, 6, 7}, 1, "Audio formats", "2 formats"},
        {{0x23, 0x09, 0x07, 0x07}, 1, "Audio formats", "1 format"},
        {{0x43, 16, 4, 31}, 2, "TV resolutions", "3 resolutions"},
        {{0x41, 16}, 2, "TV resolutions", "1 resolution"},
        {{0x65, 0x03, 0x0C, 0x00, 0x10, 0x00}, 3, "HDMI support", ""},
        {{0x67, 0x03, 0x0C, 0x00, 0x10, 0x00, 0x00, 0x3C}, 3, "HDMI support", "Max: 300 MHz"},
        {{0x67, 0x03, 0x0C, 0x00, 0x10, 0x00, 0x00, 0x00}, 3, "HDMI support", ""},
        {{0x64, 0x03, 0x0C, 0x00, 0x10}, 6, "Vendor-specific data", "ID: 0x000C03"},
        {{0x67, 0xD8, 0x5D, 0xC4, 0x01, 0x78, 0x00, 0x00}, 4, "HDMI 2.0 support", "Max: 600 Mcsc"},
        {{0x66, 0xD8, 0x5D, 0xC4, 0x01, 0x78, 0x00}, 6, "Vendor-specific data", "ID: 0xC45DD8"},
        {{0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 0x30, 0x4B, 0x00}, 5, "FreeSync range", "48-75 Hz"},
        {{0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 0x4B, 0x30, 0x00},
         6,
         "Vendor-specific data",
         "ID: 0x00001A"},
        {{0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 0x00, 0x30, 0x00},
         6,
         "Vendor-specific data",
         "ID: 0x00001A"},
        {{0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 0x30, 0x00, 0x00},
         6,
         "Vendor-specific data",
         "ID: 0x00001A"},
        {{0x67, 0x1A, 0x00, 0x00, 0x01, 0x01, 0x30, 0x4B},
         6,
         "Vendor-specific data",
         "ID: 0x00001A"},
        {{0x63, 0x4B, 0x04, 0x00}, 6, "Vendor-specific data", "ID: 0x00044B"},
        {{0x62, 0x03, 0x0C}, 22, "Other (3)", ""},
        {{0x83, 0x01, 0x00, 0x00}, 7, "Speaker setup", "Stereo"},
        {{0x83, 0x0F, 0x00, 0x00}, 7, "Speaker setup", "5.1 surround"},
        {{0x83, 0x4F, 0x00, 0x00}, 7, "Speaker setup", "7.1 surround"},
        {{0x83, 0x4F, 0x00, 0x01}, 7, "Speaker setup", ""},
        {{0x82, 0x01, 0x00}, 22, "Other (4)", ""},
        {{0xE2, 0x00, 0x4A}, 8, "Video capability", ""},
        {{0xE1, 0x00}, 21, "Extended (0)", ""},
        {{0xE0}, 22, "Other (7)", ""},
        {{0xE4, 0x01, 0x46, 0xD0, 0x00}, 9, "Vendor-specific video", "ID: 0x00D046"},
        {{0xE3, 0x01, 0x46, 0xD0}, 21, "Extended (1)", ""},
        {{0xE1, 0x04}, 10, "HDMI video", ""},
        {{0xE3, 0x05, 0xC0, 0x00}, 11, "Colorimetry", ""},
        {{0xE2, 0x05, 0xC0}, 21, "Extended (5)", ""},
        {{0xE2, 0x0D, 0x01}, 12, "Video preference", ""},
        {{0xE3, 0x06, 0x05, 0x01}, 13, "HDR static metadata", ""},
        {{0xE2, 0x06, 0x05}, 21, "Extended (6)", ""},
        {{0xE2, 0x07, 0x00}, 14, "HDR dynamic metadata", ""},
        {{0xE4, 0x0E, 97, 96, 95}, 15, "4:2:0 resolutions", "3 resolutions"},
        {{0xE2, 0x0E, 97}, 15, "4:2:0 resolutions", "1 resolution"},
        {{0xE2, 0x0F, 0x03}, 16, "4:2:0 capability map", ""},
        {{0xE4, 0x11, 0x46, 0xD0, 0x00}, 17, "Vendor-specific audio", "ID: 0x00D046"},
        {{0xE3, 0x11, 0x46, 0xD0}, 21, "Extended (17)", ""},
        {{0xE2, 0x12, 0x00}, 18, "HDMI audio", ""},
        {{0xE2, 0x13, 0x00}, 19, "Room configuration", ""},
        {{0xE2, 0x14, 0x00}, 20, "Speaker location", ""},
        {{0xE2, 0x3B, 0x3C}, 21, "Extended (59)", ""},
        {{0xE1, 0xFF}, 21, "Extended (255)", ""},
        {{0x01, 0x00}, 22, "Other (0)", ""},
        {{0xA2, 0x00, 0x00}, 22, "Other (5)", ""},
        {{0xC3, 0x01, 0x02, 0x03}, 22, "Other (6)", ""},
    };
    // Expected CanEdit result, indexed by kind 0 to 22; kind 0 is the invalid-index result.
    static const bool editable[23] = {false, true,  true,  true,  true,  true,  false, true,
                                      true,  false, false, true,  false, true,  false, true,
                                      false, false, false, false, false, false, false};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.block));
        CEADataListClass list = ListOf(c.block);
        // Every case area holds exactly one block and no filler, so index 0 is that block.
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list.GetKind(0), c.kind);
        EXPECT_EQ(KindText(list, 0), c.name);
        EXPECT_EQ(Summary(list, 0), c.summary);
        // Looks up the expected editability by the kind the case expects, not by the block bytes.
        EXPECT_EQ(list.CanEdit(0), editable[c.kind]);
    }
}

// -1, one past the end and the capacity are all refused: kind 0, false text getters, size 0.
TEST(CEADataListClass, InvalidIndexes) {
    CEADataListClass list = ListOf({0x41, 16});
    for (int index : {-1, 1, 123}) {
        EXPECT_EQ(list.GetKind(index), 0);
        EXPECT_EQ(KindText(list, index), "(false)");
        EXPECT_EQ(Summary(list, index), "(false)");
        EXPECT_FALSE(list.CanEdit(index));
        EXPECT_EQ(list.GetItemSize(index), 0);
    }
}

TEST(CEADataListClass, FlagQueries) {
    const Bytes hdmi = {0x65, 0x03, 0x0C, 0x00, 0x10, 0x00};
    const Bytes hdmi2 = {0x67, 0xD8, 0x5D, 0xC4, 0x01, 0x78, 0x00, 0x00};
    const Bytes audio = {0x23, 0x09, 0x07, 0x07};
    const Bytes speaker = {0x83, 0x01, 0x00, 0x00};
    // Underscan is read from bit 3 of the third byte (0x08) of the tag-7 extended-tag-0 block; bit
    // 2 (0x04) does not set it.
    const Bytes underscan = {0xE2, 0x00, 0x08};
    const Bytes overscan = {0xE2, 0x00, 0x04};
    // Five bytes with the same vendor ID are one payload byte short, so they do not count as HDMI
    // support.
    const Bytes shortVendor = {0x64, 0x03, 0x0C, 0x00, 0x10};
    struct Case {
        std::vector<Bytes> blocks;
        bool hdmiSupport, hdmi2Support, audioPresent, underscanned;
    };
    // A speaker setup block alone counts as audio, as does a block of audio formats.
    const Case cases[] = {
        {{}, false, false, false, false},
        {{hdmi}, true, false, false, false},
        {{shortVendor}, false, false, false, false},
        {{hdmi2}, false, true, false, false},
        {{audio}, false, false, true, false},
        {{speaker}, false, false, true, false},
        {{overscan}, false, false, false, false},
        {{underscan}, false, false, false, true},
        {{audio, hdmi, hdmi2, underscan}, true, true, true, true},
    };
    for (const Case &c : cases) {
        Bytes area;
        for (const Bytes &b : c.blocks)
            area.insert(area.end(), b.begin(), b.end());
        // A trailing zero filler byte keeps the area non-empty even for the case with no blocks;
        // the reader skips it.
        area.push_back(0);
        CEADataListClass list = ListOf(area);
        EXPECT_EQ(list.HasHDMISupport(), c.hdmiSupport);
        EXPECT_EQ(list.HasHDMI2Support(), c.hdmi2Support);
        EXPECT_EQ(list.HasAudio(), c.audioPresent);
        EXPECT_EQ(list.HasUnderscan(), c.underscanned);
    }
}

TEST(CEADataListClass, ByteBudgets) {
    // 20 bytes of blocks in an area of 23 bytes.
    Bytes area =
        Padded({0x53, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 23);
    CEADataListClass list = ListOf(area);
    ASSERT_EQ(list.GetSize(), 20);
    // Bytes left is the budget minus the held bytes: 23 - 20 = 3.
    EXPECT_EQ(list.GetBytesLeft(), 3);
    EXPECT_EQ(list.GetCapacity(), 123);
    // The space for an existing block is its own size plus the bytes left: 20 + 3 = 23.
    EXPECT_EQ(list.GetItemSpace(0), 23);
    // An index one past the end, where a new block would go, gets only the 3 bytes left.
    EXPECT_EQ(list.GetItemSpace(1), 3);

    // A budget of 19 is below the 20 bytes held, so it is refused and 23 stays.
    EXPECT_FALSE(list.SetMaxSize(19)) << "below the bytes held";
    EXPECT_EQ(list.GetMaxSize(), 23);
    EXPECT_TRUE(list.SetMaxSize(100000));
    // A large budget is clamped to 123 slots × 32 bytes per block = 3936.
    EXPECT_EQ(list.GetMaxSize(), 3936);
    EXPECT_TRUE(list.SetMaxSize(20));
    // With the budget at exactly the 20 bytes held there is no byte left, so adding fails whatever
    // the slot count.
    EXPECT_FALSE(list.CanAdd()) << "no bytes left although slots are";
    RawBlock tv({0x41, 16});
    EXPECT_FALSE(list.Add(tv));

    EXPECT_TRUE(list.SetMaxSize(23));
    EXPECT_TRUE(list.CanAdd());
    RawBlock tooBig({0x43, 16, 4, 31});
    // A 4-byte block does not fit the 3 bytes left; the 2-byte one below does, leaving 1.
    EXPECT_FALSE(list.Add(tooBig));
    ASSERT_TRUE(list.Add(tv));
    EXPECT_EQ(list.GetSize(), 22);
    // Adding a block changes the held size to 22 but leaves the budget of 23 as set.
    EXPECT_EQ(list.GetMaxSize(), 23) << "the byte budget does not follow the slot capacity";

    // The capacity cannot drop below the 2 blocks now held.
    EXPECT_FALSE(list.SetCapacity(1));
    // A larger capacity is accepted but clamped to 123, and the byte budget is not recomputed from
    // it.
    EXPECT_TRUE(list.SetCapacity(500));
    EXPECT_EQ(list.GetCapacity(), 123);
    EXPECT_EQ(list.GetMaxSize(), 23);
    // With capacity equal to the count there is no free slot, so CanAdd fails although 1 byte is
    // left.
    EXPECT_TRUE(list.SetCapacity(2));
    EXPECT_FALSE(list.CanAdd());

    char text[64];
    // The label is wrapped around the byte count, and 1 left gives the singular "byte".
    EXPECT_TRUE(list.GetBytesLeftText(" Data blocks ", text, sizeof text));
    EXPECT_STREQ(text, " Data blocks (1 byte left) ");
}

TEST(CEADataListClass, EditedBlockMayGrowOnlyByTheBytesLeft) {
    // Two blocks of 3 and 2 bytes in a 7-byte area, so 2 bytes are left and block 0 may take up to
    // 5.
    CEADataListClass list = ListOf(Padded({0x42, 16, 4, 0x41, 31}, 7));
    list.SetResetPoint();
    RawBlock grown({0x45, 16, 4, 5, 19, 20});
    // The 6-byte block is refused because block 0 has only its own 3 bytes plus the 2 left.
    EXPECT_FALSE(list.Set(0, grown)) << "6 bytes where 3 + 2 are available";
    RawBlock fits({0x44, 16, 4, 5, 19});
    ASSERT_TRUE(list.Set(0, fits));
    EXPECT_EQ(Blocks(list), (std::vector<Bytes>{{0x44, 16, 4, 5, 19}, {0x41, 31}}));
    EXPECT_EQ(list.GetSize(), 7);
    EXPECT_TRUE(list.CanReset());
    // Reset returns to the point set after reading, so the size goes back from 7 to 5.
    ASSERT_TRUE(list.Reset());
    EXPECT_EQ(list.GetSize(), 5);
    ASSERT_TRUE(list.Set(0, fits));
    // Exchange swaps the two blocks, and Write then puts the 2-byte block first.
    EXPECT_TRUE(list.Exchange(0, 1));
    Bytes out(7);
    ASSERT_TRUE(list.Write(out.data(), 7));
    EXPECT_EQ(out, (Bytes{0x41, 31, 0x44, 16, 4, 5, 19}));
}
