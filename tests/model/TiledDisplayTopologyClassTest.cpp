/*
 * Checks the 25-byte tiled display topology block. It holds a tag and payload length, a capability
 * byte, grid fields split over three bytes, sizes stored minus one, bezel bytes, a product ID of
 * three characters plus a 16-bit hex code, and a little-endian serial. Tests build a topology with
 * setters, encode it, compare the exact bytes and read them back. Setters accept any value:
 * validity shows only in the Is...Valid queries, and Write cuts values to their fields. Refused
 * reads and writes change nothing.
 */
#include "model/TiledDisplayTopologyClass.h"
#include "model/Unset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The 0xEE fill shows that Write zero-fills its target; the default size is one whole block.
Bytes Encode(TiledDisplayTopologyClass &t, int size = 25) {
    Bytes out(size, 0xEE);
    EXPECT_TRUE(t.Write(out.data(), size));
    return out;
}

std::string ProductID(const TiledDisplayTopologyClass &t) {
    char buffer[16];
    EXPECT_TRUE(t.GetProductID(buffer, sizeof buffer));
    return buffer;
}

// A valid topology: the left half of a 2x1 display of 1920x2160 tiles.
TiledDisplayTopologyClass LeftHalf() {
    // HSize, VSize, the product ID and the serial are set here because their defaults are invalid.
    // HTiles 2 with the default location 1,1 makes this the left tile.
    TiledDisplayTopologyClass t;
    t.SetHTiles(2);
    t.SetHSize(1920);
    t.SetVSize(2160);
    t.SetProductID("ACR1713");
    t.SetSerialID(0);
    return t;
}

} // namespace

// Every bit field defaults in range, but the sizes are Unset and the serial is Unset64, which is
// negative, so a fresh topology is invalid.
TEST(TiledDisplayTopologyClass, Defaults) {
    TiledDisplayTopologyClass t;
    EXPECT_EQ(t.GetPhysicalEnclosures(), 1);
    EXPECT_EQ(t.GetSingleTileBehavior(), 1);
    EXPECT_EQ(t.GetMultipleTileBehavior(), 1);
    EXPECT_EQ(t.GetHTiles(), 1);
    EXPECT_EQ(t.GetVLocation(), 1);
    EXPECT_EQ(t.GetHSize(), Unset);
    EXPECT_EQ(t.GetVSize(), Unset);
    EXPECT_EQ(t.GetPixelMultiplier(), 0);
    EXPECT_EQ(t.GetLeftBezelSize(), 0);
    EXPECT_EQ(ProductID(t), "");
    EXPECT_EQ(t.GetSerialID(), Unset64);
    EXPECT_LT(t.GetSerialID(), 0);
    EXPECT_FALSE(t.IsHSizeValid());
    EXPECT_FALSE(t.IsProductIDValid());
    EXPECT_FALSE(t.IsSerialIDValid());
    EXPECT_FALSE(t.IsValid());
    EXPECT_FALSE(t.CanResetProductID());
    EXPECT_TRUE(LeftHalf().IsValid());
}

// Sizes are stored minus one, little-endian: 1920 becomes 1919 = 0x077F, written 0x7F 0x07. The
// code "1713" is written as 0x13 0x17. Byte 2, 0x16 = 22, is the payload length after the three
// header bytes. 0x4A sets bit 6 because the multiplier is nonzero, multiple behavior 1 at bit 3,
// and single behavior 2 in the low bits.
TEST(TiledDisplayTopologyClass, EncodesEveryField) {
    TiledDisplayTopologyClass t = LeftHalf();
    t.SetPhysicalEnclosures(0);
    t.SetSingleTileBehavior(2);
    t.SetMultipleTileBehavior(1);
    t.SetPixelMultiplier(3);
    t.SetTopBezelSize(4);
    t.SetBottomBezelSize(5);
    t.SetRightBezelSize(6);
    t.SetLeftBezelSize(7);
    t.SetSerialID(0x12345678);
    Bytes expected = {0x12, 0x00, 0x16, 0x4A, 0x10, 0x00, 0x00, 0x7F, 0x07, 0x6F, 0x08, 3,   4,
                      5,    6,    7,    'A',  'C',  'R',  0x13, 0x17, 0x78, 0x56, 0x34, 0x12};
    EXPECT_EQ(Encode(t), expected);
    Bytes padded = expected;
    padded.resize(27, 0);
    EXPECT_EQ(Encode(t, 27), padded) << "the whole target is zero-filled";

    TiledDisplayTopologyClass back;
    ASSERT_TRUE(back.Read(expected.data(), 25));
    EXPECT_EQ(back.GetPhysicalEnclosures(), 0);
    EXPECT_EQ(back.GetSingleTileBehavior(), 2);
    EXPECT_EQ(back.GetMultipleTileBehavior(), 1);
    EXPECT_EQ(back.GetHTiles(), 2);
    EXPECT_EQ(back.GetVTiles(), 1);
    EXPECT_EQ(back.GetHLocation(), 1);
    EXPECT_EQ(back.GetVLocation(), 1);
    EXPECT_EQ(back.GetHSize(), 1920);
    EXPECT_EQ(back.GetVSize(), 2160);
    EXPECT_EQ(back.GetPixelMultiplier(), 3);
    EXPECT_EQ(back.GetTopBezelSize(), 4);
    EXPECT_EQ(back.GetBottomBezelSize(), 5);
    EXPECT_EQ(back.GetRightBezelSize(), 6);
    EXPECT_EQ(back.GetLeftBezelSize(), 7);
    EXPECT_EQ(ProductID(back), "ACR1713");
    EXPECT_EQ(back.GetSerialID(), 0x12345678);
    EXPECT_EQ(Encode(back), expected);
}

// Each field is stored minus one, as six bits. Byte 4 holds the low nibbles of the tile counts and
// byte 5 those of the location; byte 6 packs the high two bits of h, v, x and y from the top down.
// Take 17,33,5,49: this stores 16,32,4,48, giving 0x00, 0x40 and 01,10,00,11 = 0x63.
TEST(TiledDisplayTopologyClass, GridFieldsUseSixBits) {
    struct Case {
        int h, v, x, y;
        Bytes bytes456;
    };
    const Case cases[] = {
        {64, 1, 64, 1, {0xF0, 0xF0, 0xCC}},
        {1, 64, 1, 64, {0x0F, 0x0F, 0x33}},
        {17, 33, 5, 49, {0x00, 0x40, 0x63}},
        {1, 1, 1, 1, {0x00, 0x00, 0x00}},
    };
    for (const Case &c : cases) {
        TiledDisplayTopologyClass t = LeftHalf();
        t.SetHTiles(c.h);
        t.SetVTiles(c.v);
        t.SetHLocation(c.x);
        t.SetVLocation(c.y);
        Bytes out = Encode(t);
        EXPECT_EQ(Bytes(out.begin() + 4, out.begin() + 7), c.bytes456);
        TiledDisplayTopologyClass back;
        ASSERT_TRUE(back.Read(out.data(), 25));
        EXPECT_EQ(back.GetHTiles(), c.h);
        EXPECT_EQ(back.GetVTiles(), c.v);
        EXPECT_EQ(back.GetHLocation(), c.x);
        EXPECT_EQ(back.GetVLocation(), c.y);
    }
}

// Hex digits are parsed, so 'ef' is written as 0xEF and reads back as "EF". The default keeps its
// case, so the round trip makes a reset possible.
TEST(TiledDisplayTopologyClass, ProductID) {
    TiledDisplayTopologyClass t = LeftHalf();
    t.SetProductID("ABC12ef");
    t.SetDefaultProductID("ABC12ef");
    EXPECT_FALSE(t.CanResetProductID());
    Bytes out = Encode(t);
    EXPECT_EQ(Bytes(out.begin() + 16, out.begin() + 21), (Bytes{0x41, 0x42, 0x43, 0xEF, 0x12}));
    ASSERT_TRUE(t.Read(out.data(), 25));
    EXPECT_EQ(ProductID(t), "ABC12EF");
    EXPECT_TRUE(t.CanResetProductID()) << "the comparison is case-sensitive";
    ASSERT_TRUE(t.ResetProductID());
    EXPECT_EQ(ProductID(t), "ABC12ef");
    EXPECT_FALSE(t.CanResetProductID());

    struct Case {
        const char *text;
        const char *stored;
        bool valid;
    };
    // The valid IDs here are seven characters ending in four hex digits; a space among the first
    // three passes, and longer text is cut to seven. Invalid IDs stay as typed but encode as five
    // zero bytes.
    const Case cases[] = {
        {"ABC12EF", "ABC12EF", true},
        {"abc0000", "abc0000", true},
        {"ABC12E", "ABC12E", false},
        {"ABC12EG", "ABC12EG", false},
        {"AB 12EF", "AB 12EF", true},
        {"ABC12EF9", "ABC12EF", true},
        {"", "", false},
        {"ABCX2EF", "ABCX2EF", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        t.SetProductID(c.text);
        EXPECT_EQ(ProductID(t), c.stored);
        EXPECT_EQ(t.IsProductIDValid(), c.valid);
        Bytes encoded = Encode(t);
        if (!c.valid) {
            EXPECT_EQ(Bytes(encoded.begin() + 16, encoded.begin() + 21), Bytes(5, 0));
        }
        EXPECT_EQ(t.IsValid(), c.valid);
    }

    // Zero vendor bytes read back as an empty, invalid product ID.
    Bytes zero = Encode(t);
    ASSERT_TRUE(t.Read(zero.data(), 25));
    EXPECT_EQ(ProductID(t), "");
    EXPECT_FALSE(t.IsProductIDValid());
}

// Only 0 to 4294967295 fits the four bytes. Anything else, Unset64 included, is invalid, encodes
// as zeros and reads back as 0.
TEST(TiledDisplayTopologyClass, SerialID) {
    struct Case {
        long long serial;
        bool valid;
        Bytes bytes;
    };
    const Case cases[] = {
        {4294967295LL, true, {0xFF, 0xFF, 0xFF, 0xFF}},
        {4294967296LL, false, {0, 0, 0, 0}},
        {0, true, {0, 0, 0, 0}},
        {-1, false, {0, 0, 0, 0}},
        {Unset64, false, {0, 0, 0, 0}},
        {0x01020304, true, {4, 3, 2, 1}},
    };
    for (const Case &c : cases) {
        TiledDisplayTopologyClass t = LeftHalf();
        t.SetSerialID(c.serial);
        EXPECT_EQ(t.IsSerialIDValid(), c.valid);
        Bytes out = Encode(t);
        EXPECT_EQ(Bytes(out.begin() + 21, out.end()), c.bytes);
        ASSERT_TRUE(t.Read(out.data(), 25));
        EXPECT_EQ(t.GetSerialID(), c.valid ? c.serial : 0);
    }
}

// Out-of-range field values read as 0. Single behavior sits in the low three bits (0x03 gives 3,
// 0x07 gives 0), multiple behavior in bits 3 and 4 (0x08 gives 1, 0x10 and 0x18 give 0), and
// enclosures in bit 7.
TEST(TiledDisplayTopologyClass, CapabilityByte) {
    struct Case {
        unsigned char byte3;
        int enclosures, single, multiple;
    };
    const Case cases[] = {
        {0x07, 0, 0, 0}, {0x18, 0, 0, 0}, {0x03, 0, 3, 0}, {0x08, 0, 0, 1},
        {0x8A, 1, 2, 1}, {0xC4, 1, 0, 0}, {0x10, 0, 0, 0},
    };
    for (const Case &c : cases) {
        TiledDisplayTopologyClass source = LeftHalf();
        Bytes block = Encode(source);
        block[3] = c.byte3;
        TiledDisplayTopologyClass t;
        ASSERT_TRUE(t.Read(block.data(), 25));
        EXPECT_EQ(t.GetPhysicalEnclosures(), c.enclosures);
        EXPECT_EQ(t.GetSingleTileBehavior(), c.single);
        EXPECT_EQ(t.GetMultipleTileBehavior(), c.multiple);
    }

    // The bezel-present bit follows the multiplier, not the bezel sizes.
    TiledDisplayTopologyClass t = LeftHalf();
    t.SetTopBezelSize(9);
    t.SetLeftBezelSize(8);
    Bytes out = Encode(t);
    EXPECT_EQ(out[3] & 0x40, 0);
    EXPECT_EQ(out[12], 9);
    EXPECT_EQ(out[15], 8);
    t.SetPixelMultiplier(1);
    EXPECT_EQ(Encode(t)[3] & 0x40, 0x40);
}

// Each setter is tried at both ends of its range, one past each end, and Unset. A bad field also
// makes IsValid false. Sizes reach 65536 because they are stored minus one in 16 bits.
TEST(TiledDisplayTopologyClass, ValidityRanges) {
    struct Case {
        bool (TiledDisplayTopologyClass::*set)(int);
        bool (TiledDisplayTopologyClass::*valid)() const;
        int min, max;
    };
    using T = TiledDisplayTopologyClass;
    const Case cases[] = {
        {&T::SetPhysicalEnclosures, &T::IsPhysicalEnclosuresValid, 0, 1},
        {&T::SetSingleTileBehavior, &T::IsSingleTileBehaviorValid, 0, 3},
        {&T::SetMultipleTileBehavior, &T::IsMultipleTileBehaviorValid, 0, 1},
        {&T::SetHTiles, &T::IsHTilesValid, 1, 64},
        {&T::SetVTiles, &T::IsVTilesValid, 1, 64},
        {&T::SetHLocation, &T::IsHLocationValid, 1, 64},
        {&T::SetVLocation, &T::IsVLocationValid, 1, 64},
        {&T::SetHSize, &T::IsHSizeValid, 1, 65536},
        {&T::SetVSize, &T::IsVSizeValid, 1, 65536},
        {&T::SetPixelMultiplier, &T::IsPixelMultiplierValid, 0, 255},
        {&T::SetTopBezelSize, &T::IsTopBezelSizeValid, 0, 255},
        {&T::SetBottomBezelSize, &T::IsBottomBezelSizeValid, 0, 255},
        {&T::SetRightBezelSize, &T::IsRightBezelSizeValid, 0, 255},
        {&T::SetLeftBezelSize, &T::IsLeftBezelSizeValid, 0, 255},
    };
    for (const Case &c : cases) {
        T t = LeftHalf();
        for (int value : {c.min, c.max}) {
            (t.*c.set)(value);
            EXPECT_TRUE((t.*c.valid)());
            EXPECT_TRUE(t.IsValid());
        }
        for (int value : {c.min - 1, c.max + 1, Unset}) {
            (t.*c.set)(value);
            EXPECT_FALSE((t.*c.valid)()) << value;
            EXPECT_FALSE(t.IsValid());
            Bytes out(25);
            EXPECT_TRUE(t.Write(out.data(), 25))
                << "Write cuts to the bit fields, it never refuses";
        }
    }
}

// 65536 minus one is 0xFFFF, and VSize 1 gives 0x0000. Write needs 25 bytes. Read needs tag 0x12,
// a payload length of at least 22, and a size that covers it; a longer payload is still accepted.
TEST(TiledDisplayTopologyClass, LargestSizeAndRefusals) {
    TiledDisplayTopologyClass t = LeftHalf();
    t.SetHSize(65536);
    t.SetVSize(1);
    Bytes out = Encode(t);
    EXPECT_EQ(Bytes(out.begin() + 7, out.begin() + 11), (Bytes{0xFF, 0xFF, 0x00, 0x00}));

    Bytes small(24, 0xEE);
    EXPECT_FALSE(t.Write(small.data(), 24));
    EXPECT_EQ(small, Bytes(24, 0xEE));
    EXPECT_FALSE(t.Write(nullptr, 25));

    TiledDisplayTopologyClass r;
    Bytes shortPayload = out;
    shortPayload[2] = 21;
    Bytes otherTag = out;
    otherTag[0] = 0x13;
    EXPECT_FALSE(r.Read(shortPayload.data(), 25));
    EXPECT_FALSE(r.Read(otherTag.data(), 25));
    EXPECT_FALSE(r.Read(out.data(), 24));
    EXPECT_FALSE(r.Read(nullptr, 25));
    EXPECT_EQ(r.GetHSize(), Unset) << "a refused block changes nothing";
    Bytes longer = out;
    longer[2] = 30;
    longer.resize(33, 0);
    ASSERT_TRUE(r.Read(longer.data(), 33));
    EXPECT_EQ(r.GetHSize(), 65536);
}

// A new topology's ID comes from the display's product ID: as it is in version 1; in 2.x, whose
// vendor is an OUI, a zero OUI with the product code, valid and ready for the user's OUI.
TEST(TiledDisplayTopologyClass, ProductOfDisplay) {
    struct Case {
        int version;
        const char *display;
        const char *id;
    };
    const Case cases[] = {
        {TiledDisplayTopologyClass::Version1, "DEL40F5", "DEL40F5"},
        {TiledDisplayTopologyClass::Version2, "DEL40F5", "00-00-00 40F5"},
        {TiledDisplayTopologyClass::Version2, "", "00-00-00 0000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // The version given to the constructor decides how SetProductOfDisplay builds the ID.
        TiledDisplayTopologyClass topology(c.version);
        ASSERT_TRUE(topology.SetProductOfDisplay(c.display));
        char id[32];
        topology.GetProductID(id, sizeof id);
        EXPECT_STREQ(id, c.id);
        EXPECT_TRUE(topology.IsProductIDValid());
        EXPECT_FALSE(topology.CanResetProductID());
        // An edited topology keeps its ID and is told the default alone.
        topology.SetProductID(c.version == TiledDisplayTopologyClass::Version1 ? "ABC0001"
                                                                               : "00-10-FA 0001");
        ASSERT_TRUE(topology.SetDefaultProductOfDisplay(c.display));
        EXPECT_TRUE(topology.CanResetProductID());
        topology.ResetProductID();
        topology.GetProductID(id, sizeof id);
        EXPECT_STREQ(id, c.id);
    }
}
