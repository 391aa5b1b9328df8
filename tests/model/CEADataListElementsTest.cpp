#include "model/CEADataListClass.h"
#include "model/ColorimetryClass.h"
#include "model/FreeSyncRangeClass.h"
#include "model/HDMI2SupportClass.h"
#include "model/HDMIResolutionClass.h"
#include "model/HDMISupportClass.h"
#include "model/HDRStaticMetadataClass.h"
#include "model/VideoCapabilityClass.h"
#include "support/BlockBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The HDMI, HDMI Forum, FreeSync, colorimetry, video capability and HDR static metadata elements
// fetched from and stored into the data block collection of a CEA-861 extension block, which
// grants each block its current size plus the bytes left, at most 32.

namespace {

// One block of each kind, a video preference block the model does not edit, and spare bytes.
const char *const Blocks = "6C 03 0C 00 10 00 00 44 20 00 40 01 03 " // HDMI
                           "67 D8 5D C4 01 78 80 00 "                // HDMI Forum
                           "68 1A 00 00 01 01 28 4B 00 "             // FreeSync
                           "E3 05 03 01 "                            // colorimetry
                           "E2 00 C9 "                               // video capability
                           "E6 06 0F 01 60 50 20 "                   // HDR static metadata
                           "E2 0D 01";                               // video preference
const int Spare = 6;

void ReadCollection(CEADataListClass &list, const std::string &blocks, int spare) {
    std::vector<unsigned char> area = HexBytes(blocks);
    area.resize(area.size() + spare, 0);
    ASSERT_TRUE(list.Read(area.data(), static_cast<int>(area.size())));
    list.SetResetPoint();
}

std::string Bytes(CEADataListClass &list) {
    std::vector<unsigned char> area(list.GetSize());
    EXPECT_TRUE(list.Write(area.data(), static_cast<int>(area.size())));
    return HexText(area);
}

TEST(CEADataListElements, EveryElementGetsAndSetsItsBlockUnchanged) {
    CEADataListClass list;
    ReadCollection(list, Blocks, Spare);
    ASSERT_EQ(list.GetCount(), 7);
    const int kinds[7] = {3, 4, 5, 11, 8, 13, 12};
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(list.GetKind(i), kinds[i]) << i;
    EXPECT_EQ(list.GetBytesLeft(), Spare);

    HDMISupportClass hdmi(31);
    ASSERT_TRUE(list.Get(0, hdmi));
    EXPECT_EQ(hdmi.GetPayloadSpace(), 12 + Spare);
    EXPECT_EQ(hdmi.GetVICList().GetCount(), 2);
    ASSERT_TRUE(list.Set(0, hdmi));

    HDMI2SupportClass hdmi2;
    ASSERT_TRUE(list.Get(1, hdmi2));
    EXPECT_TRUE(hdmi2.GetFeature(7));
    ASSERT_TRUE(list.Set(1, hdmi2));

    FreeSyncRangeClass freeSync;
    ASSERT_TRUE(list.Get(2, freeSync));
    EXPECT_EQ(freeSync.GetMaxRefreshRate(), 75);
    ASSERT_TRUE(list.Set(2, freeSync));

    ColorimetryClass colorimetry;
    ASSERT_TRUE(list.Get(3, colorimetry));
    EXPECT_TRUE(colorimetry.GetColorimetry(1));
    ASSERT_TRUE(list.Set(3, colorimetry));

    VideoCapabilityClass capability;
    ASSERT_TRUE(list.Get(4, capability));
    EXPECT_TRUE(capability.GetCapability(7));
    ASSERT_TRUE(list.Set(4, capability));

    HDRStaticMetadataClass hdr(31);
    ASSERT_TRUE(list.Get(5, hdr));
    EXPECT_EQ(hdr.GetPayloadSpace(), 6 + Spare);
    EXPECT_EQ(hdr.GetLuminance(2), 32);
    ASSERT_TRUE(list.Set(5, hdr));

    // An element refuses a block of another kind.
    EXPECT_FALSE(list.Get(6, hdr));
    EXPECT_FALSE(list.Get(1, hdmi));
    EXPECT_FALSE(list.Get(0, freeSync));
    EXPECT_FALSE(list.Get(2, hdmi2));

    EXPECT_FALSE(list.CanReset());
    EXPECT_EQ(Bytes(list), Blocks);
}

TEST(CEADataListElements, AnHDMIBlockGrowsOnlyIntoTheBytesLeft) {
    CEADataListClass list;
    ReadCollection(list, Blocks, Spare);

    HDMISupportClass hdmi(31);
    ASSERT_TRUE(list.Get(0, hdmi));
    hdmi.SetLatencyPresent(true);
    hdmi.SetVideoLatencySupported(true);
    hdmi.SetVideoLatency(40);
    hdmi.SetInterlacedLatencyPresent(true);
    ASSERT_TRUE(list.Set(0, hdmi));
    EXPECT_EQ(list.GetItemSize(0), 17);
    EXPECT_EQ(list.GetBytesLeft(), 2);

    // 17 bytes and the 2 left: two more codes fit, the fifth does not.
    ASSERT_TRUE(list.Get(0, hdmi));
    EXPECT_EQ(hdmi.GetPayloadSpace(), 18);
    HDMIResolutionListClass &codes = hdmi.GetVICList();
    EXPECT_EQ(codes.GetCapacity(), 4);
    HDMIResolutionClass code;
    EXPECT_TRUE(codes.Add(code));
    EXPECT_TRUE(codes.Add(code));
    EXPECT_FALSE(codes.Add(code));
    ASSERT_TRUE(list.Set(0, hdmi));
    EXPECT_EQ(list.GetBytesLeft(), 0);
    EXPECT_EQ(list.GetKind(0), 3);
    EXPECT_EQ(Bytes(list).substr(0, 3 * 19 - 1),
              "72 03 0C 00 10 00 00 44 E0 15 FF FF FF 00 80 01 03 03 03");

    // With no byte left the code list is full; dropping the latency data frees 4 bytes.
    ASSERT_TRUE(list.Get(0, hdmi));
    EXPECT_FALSE(hdmi.GetVICList().CanAdd());
    hdmi.SetLatencyPresent(false);
    ASSERT_TRUE(list.Set(0, hdmi));
    EXPECT_EQ(list.GetBytesLeft(), 4);

    // A block of 24 bytes does not fit the 19 the first block may take: refused, unchanged.
    HDMISupportClass larger(31);
    std::vector<unsigned char> big =
        HexBytes("77 03 0C 00 10 00 00 44 20 00 E6 01 02 03 04 01 02 03 11 22 33 44 55 66");
    ASSERT_TRUE(larger.Read(big.data(), static_cast<int>(big.size())));
    std::string before = Bytes(list);
    EXPECT_FALSE(list.Set(0, larger));
    EXPECT_EQ(Bytes(list), before);
    EXPECT_FALSE(list.Add(larger));
    EXPECT_EQ(list.GetCount(), 7);
}

TEST(CEADataListElements, RefusedEditsAndAddsLeaveTheCollectionUnchanged) {
    CEADataListClass list;
    ReadCollection(list, Blocks, 0);
    std::string before = Bytes(list);

    // Two carried bytes more than the slot's 8 bytes.
    HDMI2SupportClass hdmi2;
    std::vector<unsigned char> longer = HexBytes("69 D8 5D C4 01 78 30 07 AA BB");
    ASSERT_TRUE(hdmi2.Read(longer.data(), static_cast<int>(longer.size())));
    EXPECT_FALSE(list.Set(1, hdmi2));

    FreeSyncRangeClass freeSync;
    std::vector<unsigned char> range = HexBytes("6A 1A 00 00 02 07 30 90 11 22 33");
    ASSERT_TRUE(freeSync.Read(range.data(), static_cast<int>(range.size())));
    EXPECT_FALSE(list.Set(2, freeSync));

    VideoCapabilityClass capability;
    EXPECT_FALSE(list.Add(capability));
    EXPECT_EQ(list.GetCount(), 7);
    EXPECT_EQ(Bytes(list), before);

    // The HDR block keeps the luminance bytes its slot has room for.
    HDRStaticMetadataClass hdr(31);
    ASSERT_TRUE(list.Get(5, hdr));
    EXPECT_TRUE(list.Set(5, hdr));
    EXPECT_EQ(Bytes(list), before);
}

TEST(CEADataListElements, NewBlocksAreAddedWhileTheyFit) {
    CEADataListClass list;
    ReadCollection(list, "", 27);

    HDMISupportClass hdmi(list.GetBytesLeft() - 1);
    EXPECT_TRUE(hdmi.GetOverrideTMDSClock());
    ASSERT_TRUE(list.Add(hdmi));
    HDMI2SupportClass hdmi2;
    ASSERT_TRUE(list.Add(hdmi2));
    EXPECT_EQ(list.GetBytesLeft(), 11);

    FreeSyncRangeClass freeSync;
    freeSync.SetMinRefreshRate(48);
    freeSync.SetMaxRefreshRate(144);
    ASSERT_TRUE(list.Add(freeSync));
    EXPECT_EQ(list.GetBytesLeft(), 2);

    ColorimetryClass colorimetry;
    EXPECT_FALSE(list.Add(colorimetry));
    HDRStaticMetadataClass hdr(list.GetBytesLeft() - 1);
    EXPECT_FALSE(hdr.HasSpaceForLuminance(0));
    EXPECT_FALSE(list.Add(hdr));
    EXPECT_EQ(list.GetCount(), 3);

    const int kinds[3] = {3, 4, 5};
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(list.GetKind(i), kinds[i]) << i;
    EXPECT_EQ(Bytes(list), "67 03 0C 00 00 00 00 44 "
                           "67 D8 5D C4 01 78 00 00 "
                           "68 1A 00 00 01 01 30 90 00");
}

} // namespace
