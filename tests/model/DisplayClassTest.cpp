/*
 * Tests DisplayClass on a 512-byte image of four 128-byte blocks, through TestDisplay, which sets
 * the inherited image, flags and description directly. BaseBlock supplies a base block's header,
 * identification and version bytes, and marks each descriptor slot with tag 0x10. The tests check
 * how Normalize rewrites the version, input byte and extension count, and how standard timings
 * beyond eight take detailed slots. They also check the caption's status text, what the clipboard
 * carries, range limits written for later versions, and per-block checksums.
 */
#include "model/DisplayClass.h"
#include "model/StandardResolutionClass.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A record whose working image can be set directly, as loading would.
struct TestDisplay : DisplayClass {
    void SetImage(const Bytes &image) {
        // The whole image is cleared first, so a shorter image leaves zeros after it, and anything
        // past 512 bytes is ignored.
        std::memset(EDID, 0, ImageSize);
        std::memcpy(EDID, image.data(), image.size() < 512 ? image.size() : 512);
    }
    void SetFlags(bool active, bool override, bool restart, const char *description) {
        Active = active, Override = override, RestartRequired = restart;
        std::strcpy(Description, description);
    }
    std::string Caption(bool withStatus = true) {
        char text[256];
        GetText(text, sizeof text, withStatus);
        return text;
    }
};

Bytes BaseBlock() {
    Bytes image(512, 0);
    const unsigned char start[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x41,
                                   0xD0, 0xFF, 0x09, 0x12, 0x34, 0x56, 0x78, 0x01, 0x20,
                                   0x01, 0x03, 0x80, 0x30, 0x1B, 0x78, 0x2A};
    std::memcpy(image.data(), start, sizeof start);
    // Slots start at 54, 72, 90 and 108, and byte 3 of each is its tag.
    for (int slot = 54; slot < 126; slot += 18)
        image[slot + 3] = 0x10;
    return image;
}

TEST(DisplayClass, Normalize) {
    struct Case {
        int version, revision, input;
        int expectVersion, expectRevision, expectInput;
    } cases[] = {
        {1, 4, 0xA5, 1, 4, 0xA5}, // version 1.4 keeps its input byte
        {1, 2, 0xA5, 1, 3, 0x80}, // digital input reduced to the bit
        {2, 0, 0x0F, 1, 3, 0x0F}, // analogue input kept
        {1, 3, 0x80, 1, 3, 0x80},
    };
    for (const Case &c : cases) {
        Bytes image = BaseBlock();
        // Byte 24 is cleared so each case shows Normalize setting it to 0x02. Bytes 12 to 15 start
        // nonzero in BaseBlock and must come back zero.
        image[18] = c.version, image[19] = c.revision, image[20] = c.input, image[24] = 0;
        ASSERT_TRUE(DisplayClass::Normalize(image.data(), false));
        EXPECT_EQ(image[18], c.expectVersion);
        EXPECT_EQ(image[19], c.expectRevision);
        EXPECT_EQ(image[20], c.expectInput);
        EXPECT_EQ(image[24], 0x02);
        EXPECT_EQ(Bytes(image.begin() + 12, image.begin() + 16), Bytes(4, 0));
    }
    Bytes headless = BaseBlock();
    // With the first header byte changed, Normalize fails and leaves every byte as it was.
    headless[0] = 1;
    Bytes copy = headless;
    EXPECT_FALSE(DisplayClass::Normalize(headless.data(), true));
    EXPECT_EQ(headless, copy);
}

TEST(DisplayClass, NormalizeDropsPlaceholderExtension) {
    struct Case {
        bool fromOverride;
        unsigned char fill;
        bool emptyCEA;
        int count;
    } cases[] = {
        {true, 0x00, true, 0},   // the empty CEA-861 block an override carries
        {false, 0xFF, false, 0}, // erased bytes in a recorded EDID
        {false, 0x00, true, 1},  // an empty CEA-861 block in a recorded EDID is real
        {true, 0xFF, false, 1},
    };
    for (const Case &c : cases) {
        Bytes image = BaseBlock();
        image[126] = 1;
        std::memset(&image[128], c.fill, 128);
        // 0x02 + 0x03 + 0xFB = 0x100, so with every other byte zero the block sums to zero modulo
        // 256.
        if (c.emptyCEA) image[128] = 0x02, image[129] = 0x03, image[255] = 0xFB;
        DisplayClass::Normalize(image.data(), c.fromOverride);
        EXPECT_EQ(image[126], c.count);
    }
}

// Standard timings beyond the eighth take descriptor slots six at a time, so each list's room
// follows the other's count.
TEST(DisplayClass, DescriptorSlotsAreShared) {
    const unsigned char code[2] = {0x81, 0x80};
    // An 18-byte detailed timing: 1920x1080 at 148.5 MHz.
    const unsigned char timing[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                      0x2C, 0x45, 0x00, 0x56, 0x50, 0x21, 0x00, 0x00, 0x1E};
    // With no detailed timings the standard list holds 8 + 4 × 6 = 32. Standard counts beyond
    // eight take one slot per six started: 9 takes one, 15 takes two, and 27 takes four, leaving
    // none. Each detailed timing keeps a slot from the standard list, so 3 leave 8 + 6 = 14 and 1
    // leaves 8 + 18 = 26.
    struct Case {
        int standard, detailed, detailedCapacity, standardCapacity;
    } cases[] = {{0, 0, 4, 32},  {8, 0, 4, 32}, {9, 0, 3, 32}, {15, 0, 2, 32},
                 {27, 0, 0, 32}, {0, 3, 4, 14}, {2, 1, 4, 26}};
    for (const Case &c : cases) {
        TestDisplay display;
        display.SetImage(BaseBlock());
        // The lists are loaded from the image before anything is added, so each case starts from
        // the four dummy slots.
        display.ReadLists();
        for (int i = 0; i < c.detailed; i++) {
            DetailedResolutionClass detailed(0);
            ASSERT_TRUE(detailed.Read(timing, sizeof timing));
            ASSERT_TRUE(display.GetDetailedResolutions().Add(detailed));
        }
        for (int i = 0; i < c.standard; i++) {
            StandardResolutionClass standard;
            ASSERT_TRUE(standard.Read(code, 2));
            ASSERT_TRUE(display.GetStandardResolutions().Add(standard));
        }
        EXPECT_EQ(display.GetDetailedResolutions().GetCapacity(), c.detailedCapacity)
            << c.standard << " standard";
        EXPECT_EQ(display.GetStandardResolutions().GetCapacity(), c.standardCapacity)
            << c.detailed << " detailed";
    }
}

TEST(DisplayClass, Caption) {
    struct Case {
        bool active, override, restart, deleting;
        const char *description;
        const char *caption;
    } cases[] = {
        {false, false, false, false, "", "PNP09FF - Unknown Display"},
        {true, true, false, false, "Desk", "PNP09FF - Desk (active)*"},
        {false, true, false, false, "Desk", "PNP09FF - Desk*"},
        {true, true, true, false, "Desk", "PNP09FF - Desk (restart required)"},
        {true, false, false, false, "Desk", "PNP09FF - Desk (active)"},
        {true, true, true, true, "Desk", "PNP09FF - Desk (delete)"},
    };
    for (const Case &c : cases) {
        TestDisplay display;
        display.SetImage(BaseBlock());
        display.GetProperties().Read(BaseBlock().data(), false);
        display.SetFlags(c.active, c.override, c.restart, c.description);
        if (c.deleting) display.MarkDelete();
        // Going by the cases, an asterisk follows an override, restart required replaces both the
        // active mark and the asterisk, and a pending delete replaces all status.
        EXPECT_EQ(display.Caption(), c.caption);
        // Without status, none of the parenthesised parts appear.
        EXPECT_EQ(display.Caption(false).find(" ("), std::string::npos);
    }
}

TEST(DisplayClass, ClipboardCarriesResolutionsButNotIdentification) {
    // The clipboard is cleared first, so a copy made by another test cannot make the first
    // CanPaste true.
    DisplayClass::ClearClipboard();
    TestDisplay source, target;
    Bytes image = BaseBlock();
    image[35] = 0x21; // two established timings
    source.SetImage(image);
    source.ReadLists();
    Bytes other = BaseBlock();
    other[8] = 0x10, other[9] = 0xAC; // another manufacturer
    target.SetImage(other);
    target.ReadLists();
    EXPECT_FALSE(target.CanPaste());
    EXPECT_TRUE(source.CanCopy());
    ASSERT_TRUE(source.Copy());
    // Once it has copied, the source can neither copy nor paste, while the target can paste until
    // it has done so.
    EXPECT_FALSE(source.CanCopy());
    EXPECT_FALSE(source.CanPaste());
    EXPECT_TRUE(target.CanPaste());
    ASSERT_TRUE(target.Paste());
    EXPECT_FALSE(target.CanPaste());
    // The established-timing byte travels with the paste, while manufacturer bytes 8 and 9 stay
    // the target's.
    EXPECT_EQ(target.GetEDID()[35], source.GetEDID()[35]);
    EXPECT_EQ(target.GetEDID()[8], 0x10);
    EXPECT_EQ(target.GetEDID()[9], 0xAC);
}

// A base block of a version after 1.4 is written back as 1.3, so its range limits must be
// written in the 1.3 form too, or the next load reads them differently.
TEST(DisplayClass, LaterVersionsWriteRangeLimitsAsVersion13) {
    Bytes image = BaseBlock();
    // Revision 5 makes this a version 1.5 block. Bit 0 of byte 24 is set so that it can be seen
    // cleared when the block is written as 1.3.
    image[19] = 5;
    image[24] |= 0x01;
    const unsigned char limits[18] = {0, 0, 0,    0xFD, 0,    50,   120,  30,   61,
                                      8, 1, 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
    std::memcpy(&image[72], limits, sizeof limits);
    TestDisplay display;
    display.SetImage(image);
    PropertiesClass &properties = display.GetProperties();
    properties.Read(image.data(), true);
    ASSERT_TRUE(DisplayClass::Normalize(image.data(), true));
    for (int slot = 54; slot < 126; slot += 18) { // as encoding the lists leaves them
        std::memset(&image[slot], 0, 18);
        image[slot + 3] = 0x10;
    }
    // Write has to place the range limits in one of the four dummy slots. Byte 10 of that
    // descriptor is 1 in the input and is expected as 0.
    ASSERT_TRUE(properties.Write(image.data()));
    EXPECT_EQ(image[19], 3);
    EXPECT_EQ(image[24] & 0x01, 0);
    int slot = 54;
    while (slot < 126 && image[slot + 3] != 0xFD) slot += 18;
    ASSERT_LT(slot, 126) << "the range limits are written";
    EXPECT_EQ(image[slot + 10], 0);
}

TEST(DisplayClass, Checksums) {
    Bytes image = BaseBlock();
    // The nonzero byte gives block 1 a checksum of its own to set. Afterwards each block must sum
    // to zero modulo 256, its last byte included.
    image[200] = 0x37;
    DisplayClass::UpdateChecksums(image.data());
    for (int block = 0; block < 4; block++) {
        unsigned sum = 0;
        for (int i = 0; i < 128; i++)
            sum += image[block * 128 + i];
        EXPECT_EQ(sum % 256, 0u);
    }
    // ClearChecksums zeroes the last byte of each block, at offsets 127, 255, 383 and 511.
    DisplayClass::ClearChecksums(image.data());
    EXPECT_EQ(image[127] | image[255] | image[383] | image[511], 0);
}

} // namespace
