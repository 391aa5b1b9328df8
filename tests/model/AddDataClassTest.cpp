/*
 * Tests the add-data-block choosers. The CEA chooser offers ten kinds and the DisplayID chooser
 * offers two, each kind with the count of bytes it needs. A kind is available only when the bytes
 * left reach that count. The choice is stored exactly as set, and IsValid asks whether the chosen
 * kind fits in the bytes left. The two helpers turn captions and availability into strings so that
 * each case compares as a single value.
 */
#include "model/AddCEADataClass.h"
#include "model/AddDIDDataClass.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string ChoiceText(const AddDataClass &record, int choice) {
    // The buffer starts as "unchanged" so that a refusal shows up as "(none)" and not as whatever
    // GetChoiceText may have left in the buffer.
    char text[64] = "unchanged";
    if (!record.GetChoiceText(choice, text, sizeof text)) return "(none)";
    return text;
}

// The choices available at each count of bytes left, as a string of 0s and 1s in table order.
std::string Available(const AddDataClass &record) {
    std::string s;
    // One character per choice in table order, so "1100000000" means only the first two kinds fit.
    for (int choice = 0; choice < record.GetChoiceCount(); choice++)
        s += record.IsAvailable(choice) ? '1' : '0';
    return s;
}

TEST(AddCEADataClass, Kinds) {
    AddCEADataClass record;
    const std::vector<std::string> captions = {
        "TV resolutions",      "Audio formats",    "Speaker setup", "HDMI support",
        "HDMI 2.0 support",    "FreeSync range",   "Colorimetry",   "Video capability",
        "HDR static metadata", "Type 7 resolution"};
    // Bytes each kind needs, in table order. With 4 bytes left, kinds 0, 1, 2, 6, 7 and 8 (needing
    // 1, 1, 4, 4, 3 and 4) fit, and kinds 3, 4, 5 and 9 (needing 6, 8, 9 and 23) do not, which
    // gives "1110001110" below.
    const int needed[] = {1, 1, 4, 6, 8, 9, 4, 3, 4, 23};
    ASSERT_EQ(record.GetChoiceCount(), 10);
    for (int choice = 0; choice < 10; choice++) {
        EXPECT_EQ(ChoiceText(record, choice), captions[choice]);
        EXPECT_EQ(record.GetBytesNeeded(choice), needed[choice]);
    }
    // Both sides of the table, -1 and the count itself, get no caption and need 0 bytes.
    for (int outside : {-1, 10}) {
        EXPECT_EQ(ChoiceText(record, outside), "(none)");
        EXPECT_EQ(record.GetBytesNeeded(outside), 0);
    }
}

TEST(AddCEADataClass, AvailableByBytesLeft) {
    struct Case {
        int bytesLeft;
        const char *available;
    } cases[] = {
        {-5, "0000000000"}, {0, "0000000000"},   {1, "1100000000"}, {2, "1100000000"},
        {3, "1100000100"},  {4, "1110001110"},   {5, "1110001110"}, {6, "1111001110"},
        {7, "1111001110"},  {8, "1111101110"},   {9, "1111111110"}, {22, "1111111110"},
        {23, "1111111111"}, {123, "1111111111"},
    };
    // Zero or negative bytes left make nothing available. Each step then adds the kinds whose need
    // it reaches: 3 adds video capability, and 23 adds the type 7 resolution.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytesLeft);
        AddCEADataClass record;
        record.SetBytesLeft(c.bytesLeft);
        EXPECT_EQ(record.GetBytesLeft(), c.bytesLeft);
        EXPECT_EQ(Available(record), c.available);
        EXPECT_FALSE(record.IsAvailable(-1));
        EXPECT_FALSE(record.IsAvailable(10));
    }
}

TEST(AddDIDDataClass, KindsAndAvailability) {
    AddDIDDataClass record;
    ASSERT_EQ(record.GetChoiceCount(), 2);
    EXPECT_EQ(ChoiceText(record, 0), "Detailed resolutions");
    EXPECT_EQ(ChoiceText(record, 1), "Tiled display topology");
    EXPECT_EQ(ChoiceText(record, 2), "(none)");
    struct Case {
        int bytesLeft;
        const char *available;
    } cases[] = {{0, "00"}, {2, "00"}, {3, "10"}, {24, "10"}, {25, "11"}, {121, "11"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytesLeft);
        record.SetBytesLeft(c.bytesLeft);
        EXPECT_EQ(Available(record), c.available);
    }
}

// The choice is stored as given; validity is whether the chosen kind fits.
TEST(AddDataClass, ChoiceAndValidity) {
    AddCEADataClass cea;
    // A fresh record has 0 bytes left and choice 0, so it starts invalid.
    EXPECT_EQ(cea.GetBytesLeft(), 0);
    EXPECT_EQ(cea.GetChoice(), 0);
    EXPECT_TRUE(cea.IsChoice(0));
    EXPECT_FALSE(cea.IsValid()) << "nothing fits in 0 bytes";
    cea.SetBytesLeft(5);
    EXPECT_TRUE(cea.IsValid());
    struct Case {
        int choice;
        bool valid;
    } cases[] = {{AddCEADataClass::HDRStaticMetadata, true},
                 {AddCEADataClass::HDMISupport, false},
                 {AddCEADataClass::VideoCapability, true},
                 {9, false},
                 {-1, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.choice);
        // Out-of-range choices such as -1 are stored and read back unchanged. Only IsValid rejects
        // them, as it does HDMI support, which needs 6 of the 5 bytes left.
        cea.SetChoice(c.choice);
        EXPECT_EQ(cea.GetChoice(), c.choice);
        EXPECT_TRUE(cea.IsChoice(c.choice));
        EXPECT_FALSE(cea.IsChoice(c.choice + 1));
        EXPECT_EQ(cea.IsValid(), c.valid);
    }

    AddDIDDataClass did;
    did.SetBytesLeft(24);
    // The tiled topology's 25 bytes are checked against the bytes left each time: 24 fails and 25
    // passes.
    did.SetChoice(AddDIDDataClass::TiledDisplayTopology);
    EXPECT_FALSE(did.IsValid());
    did.SetBytesLeft(25);
    EXPECT_TRUE(did.IsValid());
}

} // namespace
