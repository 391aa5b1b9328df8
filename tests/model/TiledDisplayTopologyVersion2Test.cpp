// The tiled display topology of DisplayID 2.x sections (tag 0x28): the topology's vendor named
// by its IEEE OUI, and every byte of an unedited block written back as read.

#include "model/TiledDisplayTopologyClass.h"
#include "model/Unset.h"
#include "support/BlockBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Tiled = TiledDisplayTopologyClass;

// The right half of a 5K panel: 2 x 1 tiles at 2,1, 2560x2880, OUI 00-10-FA, product AE12,
// serial 1234567.
const char RightHalf[] =
    "28 00 16 89 10 10 00 FF 09 3F 0B 00 00 00 00 00 00 10 FA 12 AE 87 D6 12 00";

std::string ProductID(const Tiled &t) {
    char text[32];
    EXPECT_TRUE(t.GetProductID(text, sizeof text));
    return text;
}

bool ReadBlock(Tiled &t, const std::string &hex) {
    std::vector<unsigned char> bytes = HexBytes(hex);
    return t.Read(bytes.data(), static_cast<int>(bytes.size()));
}

std::string Written(Tiled &t, int size = Tiled::BlockSize) {
    GuardedSpace space(size + 4);
    EXPECT_TRUE(t.Write(space.Data(), space.Space()));
    EXPECT_TRUE(space.GuardsIntact());
    for (int i = size; i < space.Space(); i++)
        EXPECT_EQ(space.Data()[i], 0) << "byte " << i;
    return HexText(space.Data(), size);
}

TEST(TiledDisplayTopologyVersion2, RealLayout) {
    Tiled t(Tiled::Version2);
    EXPECT_EQ(t.GetVersion(), Tiled::Version2);
    EXPECT_EQ(t.GetProductIDLength(), 13);
    ASSERT_TRUE(ReadBlock(t, RightHalf));
    EXPECT_EQ(t.GetHTiles(), 2);
    EXPECT_EQ(t.GetVTiles(), 1);
    EXPECT_EQ(t.GetHLocation(), 2);
    EXPECT_EQ(t.GetHSize(), 2560);
    EXPECT_EQ(t.GetVSize(), 2880);
    EXPECT_EQ(t.GetMultipleTileBehavior(), 1);
    EXPECT_EQ(ProductID(t), "00-10-FA AE12");
    EXPECT_EQ(t.GetSerialID(), 1234567);
    EXPECT_TRUE(t.IsValid());
    EXPECT_EQ(Written(t), RightHalf);
}

// What version 1 would normalise is kept: the revision byte, a bezel flag without a
// multiplier, the reserved bit, a reserved behaviour (invalid until chosen), a vendor of zeros,
// payload after the 22 bytes.
TEST(TiledDisplayTopologyVersion2, UneditedBlocksKeepTheirBytes) {
    const char *blocks[] = {
        "28 03 16 E5 10 10 00 FF 09 3F 0B 00 00 00 00 00 00 10 FA 12 AE 87 D6 12 00",
        "28 00 16 99 10 10 00 FF 09 3F 0B 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
        "28 00 18 89 10 10 00 FF 09 3F 0B 05 01 02 03 04 AC DE 48 01 00 01 00 00 00 AB CD",
    };
    for (const char *block : blocks) {
        SCOPED_TRACE(block);
        Tiled t(Tiled::Version2);
        ASSERT_TRUE(ReadBlock(t, block));
        int size = static_cast<int>(HexBytes(block).size());
        EXPECT_EQ(Written(t, size), block);
    }
    Tiled t(Tiled::Version2);
    ASSERT_TRUE(ReadBlock(t, blocks[0]));
    EXPECT_EQ(t.GetSingleTileBehavior(), 5);
    EXPECT_FALSE(t.IsSingleTileBehaviorValid());
    EXPECT_FALSE(t.IsValid());
    ASSERT_TRUE(ReadBlock(t, blocks[1]));
    EXPECT_EQ(ProductID(t), "00-00-00 0000");
    EXPECT_EQ(t.GetMultipleTileBehavior(), 3);
    EXPECT_FALSE(t.IsValid());
}

// The bezel flag follows the multiplier once the user sets it.
TEST(TiledDisplayTopologyVersion2, Edits) {
    Tiled t(Tiled::Version2);
    ASSERT_TRUE(ReadBlock(t, RightHalf));
    t.SetPixelMultiplier(10);
    t.SetTopBezelSize(3);
    t.SetProductID("3a-02-92 0a1b");
    t.SetSerialID(1);
    t.SetHLocation(1);
    EXPECT_TRUE(t.IsValid());
    EXPECT_EQ(Written(t),
              "28 00 16 C9 10 00 00 FF 09 3F 0B 0A 03 00 00 00 3A 02 92 1B 0A 01 00 00 00");
    t.SetPixelMultiplier(0);
    EXPECT_EQ(Written(t).substr(9, 2), "89");
}

TEST(TiledDisplayTopologyVersion2, NewBlock) {
    Tiled t(Tiled::Version2);
    t.SetHSize(3840);
    t.SetVSize(2160);
    t.SetProductID("00-10-FA 1234");
    t.SetSerialID(7);
    EXPECT_TRUE(t.IsValid());
    EXPECT_EQ(Written(t),
              "28 00 16 89 00 00 00 FF 0E 6F 08 00 00 00 00 00 00 10 FA 34 12 07 00 00 00");
}

TEST(TiledDisplayTopologyVersion2, ProductIDForm) {
    const std::pair<const char *, bool> cases[] = {
        {"00-10-FA 1234", true},  {"ac-de-48 abcd", true},
        {"00-10-FA 123", false},  {"00-10-FA-1234", false},
        {"0010FA 1234xx", false}, {"00-10-FG 1234", false},
        {"DEL40F5", false},       {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        Tiled t(Tiled::Version2);
        t.SetProductID(c.first);
        EXPECT_EQ(t.IsProductIDValid(), c.second);
    }
    // At most the 13 characters of a whole ID are kept.
    Tiled t(Tiled::Version2);
    t.SetProductID("00-10-FA 12345");
    EXPECT_EQ(ProductID(t), "00-10-FA 1234");
}

// Each version reads only its own tag; version 1 stays as it was.
TEST(TiledDisplayTopologyVersion2, EachVersionItsTag) {
    std::string version1 = "12" + std::string(RightHalf).substr(2);
    Tiled two(Tiled::Version2), one;
    EXPECT_EQ(one.GetVersion(), Tiled::Version1);
    EXPECT_FALSE(two.Read(HexBytes(version1).data(), Tiled::BlockSize));
    EXPECT_FALSE(one.Read(HexBytes(RightHalf).data(), Tiled::BlockSize));
    ASSERT_TRUE(one.Read(HexBytes(version1).data(), Tiled::BlockSize));
    EXPECT_EQ(ProductID(one), "");
    // A 2.x block whose length runs past the bytes given is refused.
    Tiled t(Tiled::Version2);
    std::string longer = "28 00 17" + std::string(RightHalf).substr(8);
    EXPECT_FALSE(ReadBlock(t, longer));
}

} // namespace
