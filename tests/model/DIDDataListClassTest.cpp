/*
 * Tests a collection of DisplayID data blocks with 3-byte headers: tag, revision and payload
 * length. Reading skips zero-tag, zero-length headers as filler, shortens a block cut off by the
 * end of the area, ignores a tail shorter than a header and keeps at most 40 blocks of at most 121
 * bytes each. Table-driven cases check kind numbers, names and resolution-count summaries. Others
 * check the tiled topology's position texts, which are built from packed tile fields. The budget
 * tests show adding needs room for a whole 3-byte header, and that the byte budget and capacity
 * are clamped separately.
 */
#include "model/DIDDataListClass.h"
#include "support/RawDataBlock.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

using RawBlock = DIDRawBlock;

std::vector<Bytes> Blocks(DIDDataListClass &list) {
    return RawBlocks<RawBlock>(list);
}

DIDDataListClass ListOf(const Bytes &area) {
    return ReadList<DIDDataListClass>(area);
}

// Builds a block of tag, revision 0 and the given payload length, followed by that many fill
// bytes.
Bytes Block(int tag, int length, unsigned char fill = 0x11) {
    Bytes b(length + 3, fill);
    b[0] = (unsigned char)tag;
    b[1] = 0;
    b[2] = (unsigned char)length;
    return b;
}

// A tiled topology block with the given tile counts and location (1-based).
Bytes Tile(int h, int v, int x, int y) {
    // Tile counts and positions are stored minus one: the low 4 bits go in bytes 4 and 5, and the
    // top 2 bits of each are packed into byte 6. For 64x64 at (64,33) this gives byte 4 = 0xFF,
    // byte 5 = 0xF0 and byte 6 = 0xC0 | 0x30 | 0x0C | 0x02 = 0xFE.
    Bytes b = Block(0x12, 22, 0);
    h--, v--, x--, y--;
    b[4] = (unsigned char)((h & 0x0F) << 4 | (v & 0x0F));
    b[5] = (unsigned char)((x & 0x0F) << 4 | (y & 0x0F));
    b[6] = (unsigned char)((h & 0x30) << 2 | (v & 0x30) | (x & 0x30) >> 2 | (y & 0x30) >> 4);
    return b;
}

std::string Text(bool ok, const char *buffer) {
    return ok ? buffer : "(false)";
}

} // namespace

TEST(DIDDataListClass, ReadingRules) {
    struct Case {
        const char *what;
        Bytes area;
        std::vector<Bytes> blocks;
    };
    // A 48-byte block whose header claims 45 payload bytes is cut to 20, so only 17 payload bytes
    // remain and the stored header must say 17.
    Bytes cut = Block(0x03, 45);
    cut.resize(20);
    Bytes cutStored = cut;
    cutStored[2] = 17;
    // Reading of a zero-tag header depends on its length: with length 0 it is 3 bytes of filler,
    // but in the third case 0x00 0x00 0x00 is dropped as filler.
    const Case cases[] = {
        {"a section of zero bytes is empty", Bytes(121, 0), {}},
        {"zero headers are filler whatever the revision byte holds",
         {0x00, 0x05, 0x00, 0x01, 0x20, 0x02, 0xAA, 0xBB, 0x00, 0x00, 0x00},
         {{0x01, 0x20, 0x02, 0xAA, 0xBB}}},
        {"an empty product identification block does not survive",
         {0x00, 0x00, 0x00, 0x0A, 0x00, 0x00},
         {{0x0A, 0x00, 0x00}}},
        {"a block cut by the end of the section is shortened", cut, {cutStored}},
        {"fewer than three bytes at the end are ignored",
         {0x0A, 0x00, 0x00, 0x0B, 0x00},
         {{0x0A, 0x00, 0x00}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DIDDataListClass list = ListOf(c.area);
        EXPECT_EQ(Blocks(list), c.blocks);
        int size = 0;
        for (const Bytes &b : c.blocks)
            size += (int)b.size();
        EXPECT_EQ(list.GetSize(), size);
    }
}

// 41 three-byte blocks: the 41st is dropped at the 40-block cap, leaving 120 bytes.
TEST(DIDDataListClass, ReadKeepsAtMost40Blocks) {
    Bytes area;
    for (int i = 0; i < 41; i++)
        area.insert(area.end(), {0x0A, 0x00, 0x00});
    DIDDataListClass list = ListOf(area);
    EXPECT_EQ(list.GetCount(), 40);
    EXPECT_EQ(list.GetSize(), 120);
}

// The owner passes at most 121 bytes; a longer area must still not overrun a 121-byte slot.
TEST(DIDDataListClass, ABlockLongerThanASlotIsCutToTheSlot) {
    // A block claiming 200 payload bytes is kept only up to the 121-byte slot, header included.
    Bytes area = Block(0x7F, 200, 0);
    DIDDataListClass list = ListOf(area);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetItemSize(0), 121);
    EXPECT_EQ(list.GetSize(), 121);
}

TEST(DIDDataListClass, WriteAndRefusals) {
    // 0A 00 01 33 is a 4-byte block, 00 00 00 is filler and 7F 00 00 is a 3-byte block, so 7 bytes
    // are written.
    Bytes area = {0x0A, 0x00, 0x01, 0x33, 0x00, 0x00, 0x00, 0x7F, 0x00, 0x00};
    DIDDataListClass list = ListOf(area);
    Bytes out(8, 0xEE);
    EXPECT_FALSE(list.Write(out.data(), 6));
    EXPECT_EQ(out, Bytes(8, 0xEE));
    ASSERT_TRUE(list.Write(out.data(), 7));
    EXPECT_EQ(out, (Bytes{0x0A, 0x00, 0x01, 0x33, 0x7F, 0x00, 0x00, 0xEE}));
    // A null area is refused without clearing; a negative size then clears the list and is
    // refused.
    EXPECT_FALSE(list.Read(nullptr, 10));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_FALSE(list.Read(area.data(), -1));
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(DIDDataListClass, KindsNamesAndSummaries) {
    struct Case {
        Bytes block;
        int kind;
        const char *name;
        const char *summary;
    };
    // Summaries count whole entries, so 45 detailed-resolution payload bytes give 2 like 40 do. A
    // tiled topology block needs its full 22 payload bytes; with 21 it is kind 22, "Other (18)".
    const Case cases[] = {
        {Block(0x00, 12), 1, "Product identification", ""},
        {Block(0x01, 12), 2, "Display parameters", ""},
        {Block(0x02, 4), 3, "Color characteristics", ""},
        {Block(0x03, 40), 4, "Detailed resolutions", "2 resolutions"},
        {Block(0x03, 45), 4, "Detailed resolutions", "2 resolutions"},
        {Block(0x03, 20), 4, "Detailed resolutions", "1 resolution"},
        {Block(0x04, 22), 5, "Type 2 resolutions", "2 resolutions"},
        {Block(0x05, 3), 6, "Type 3 resolutions", "1 resolution"},
        {Block(0x05, 9), 6, "Type 3 resolutions", "3 resolutions"},
        {Block(0x06, 1), 7, "Type 4 resolutions", "1 resolution"},
        {Block(0x06, 4), 7, "Type 4 resolutions", "4 resolutions"},
        {Block(0x07, 10), 8, "VESA resolutions", ""},
        {Block(0x08, 8), 9, "CEA resolutions", ""},
        {Block(0x09, 9), 10, "Range limits", ""},
        {Block(0x0A, 4), 11, "Serial number", ""},
        {Block(0x0B, 4), 12, "ASCII string", ""},
        {Block(0x0C, 13), 13, "Display device data", ""},
        {Block(0x0D, 7), 14, "Power sequencing", ""},
        {Block(0x0E, 7), 15, "Transfer characteristics", ""},
        {Block(0x0F, 6), 16, "Display interface", ""},
        {Block(0x10, 6), 17, "Stereo display interface", ""},
        {Block(0x11, 14), 18, "Type 5 resolutions", "2 resolutions"},
        {Block(0x11, 7), 18, "Type 5 resolutions", "1 resolution"},
        {Tile(1, 1, 1, 1), 19, "Tiled display topology", "1x1"},
        {Block(0x12, 21), 22, "Other (18)", ""},
        {Block(0x13, 6), 20, "Type 6 resolutions", ""},
        {Block(0x14, 2), 22, "Other (20)", ""},
        {Block(0x20, 2), 22, "Other (32)", ""},
        {Block(0x7E, 2), 22, "Other (126)", ""},
        {Block(0x7F, 3), 21, "Vendor-specific data", ""},
        {Block(0x81, 2), 22, "Other (129)", ""},
        {Block(0xFF, 0), 22, "Other (255)", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.block));
        DIDDataListClass list = ListOf(c.block);
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list.GetKind(0), c.kind);
        char buffer[64];
        EXPECT_EQ(Text(list.GetKindText(0, buffer, sizeof buffer), buffer), c.name);
        EXPECT_EQ(Text(list.GetSummaryText(0, buffer, sizeof buffer), buffer), c.summary);
        // Only detailed resolutions (kind 4) and tiled topology (kind 19) can be edited.
        EXPECT_EQ(list.CanEdit(0), c.kind == 4 || c.kind == 19);
    }
    DIDDataListClass list = ListOf(Block(0x0A, 4));
    char buffer[64];
    for (int index : {-1, 1}) {
        EXPECT_EQ(list.GetKind(index), 0);
        EXPECT_FALSE(list.GetKindText(index, buffer, sizeof buffer));
        EXPECT_FALSE(list.GetSummaryText(index, buffer, sizeof buffer));
        EXPECT_FALSE(list.CanEdit(index));
    }
}

TEST(DIDDataListClass, TilePositionTexts) {
    struct Case {
        int h, v, x, y;
        const char *text;
    };
    // One-row or one-column layouts of 2 or 3 tiles get a word for the position; other layouts
    // print the 1-based tile coordinates.
    const Case cases[] = {
        {1, 1, 1, 1, "1x1"},
        {2, 1, 1, 1, "2x1 (left)"},
        {2, 1, 2, 1, "2x1 (right)"},
        {3, 1, 1, 1, "3x1 (left)"},
        {3, 1, 2, 1, "3x1 (center)"},
        {3, 1, 3, 1, "3x1 (right)"},
        {1, 2, 1, 1, "1x2 (top)"},
        {1, 2, 1, 2, "1x2 (bottom)"},
        {1, 3, 1, 1, "1x3 (top)"},
        {1, 3, 1, 2, "1x3 (middle)"},
        {1, 3, 1, 3, "1x3 (bottom)"},
        {4, 1, 3, 1, "4x1 (3,1)"},
        {2, 2, 2, 1, "2x2 (2,1)"},
        {2, 1, 1, 2, "2x1 (1,2)"},
        {64, 64, 64, 33, "64x64 (64,33)"},
        {17, 1, 17, 1, "17x1 (17,1)"},
    };
    for (const Case &c : cases) {
        DIDDataListClass list = ListOf(Tile(c.h, c.v, c.x, c.y));
        char buffer[64];
        ASSERT_TRUE(list.GetSummaryText(0, buffer, sizeof buffer));
        EXPECT_STREQ(buffer, c.text);
    }
}

TEST(DIDDataListClass, ByteBudgets) {
    // 119 bytes of blocks in a 121-byte section: a new block header no longer fits.
    Bytes area = Block(0x7F, 116);
    area.resize(121, 0);
    DIDDataListClass list = ListOf(area);
    ASSERT_EQ(list.GetSize(), 119);
    EXPECT_FALSE(list.CanAdd());
    EXPECT_EQ(list.GetCapacity(), 40);
    ASSERT_TRUE(list.Delete(0));
    EXPECT_TRUE(list.CanAdd());

    RawBlock serial(Block(0x0A, 4));
    ASSERT_TRUE(list.Add(serial));
    EXPECT_EQ(list.GetSize(), 7);
    // A budget of 6 is below the 7 bytes held, so it is refused.
    EXPECT_FALSE(list.SetMaxSize(6));
    EXPECT_TRUE(list.SetMaxSize(10));
    // A budget of 10 leaves 3 bytes, enough for a header with no payload.
    EXPECT_TRUE(list.CanAdd()) << "3 bytes left take a header";
    EXPECT_TRUE(list.SetMaxSize(9));
    EXPECT_FALSE(list.CanAdd());
    EXPECT_TRUE(list.SetMaxSize(1000000));
    // The budget is clamped to 40 slots × 121 bytes = 4840.
    EXPECT_EQ(list.GetMaxSize(), 4840);
    // Capacity 0 is below the one block held; 99 is accepted but clamped to 40, and the budget
    // stays unchanged.
    EXPECT_FALSE(list.SetCapacity(0));
    EXPECT_TRUE(list.SetCapacity(99));
    EXPECT_EQ(list.GetCapacity(), 40);
    EXPECT_EQ(list.GetMaxSize(), 4840);
}
