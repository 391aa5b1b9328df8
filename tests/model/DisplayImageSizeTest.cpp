#include "model/DisplayClass.h"
#include "model/ExtensionBlockClass.h"
#include "testbed/Fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// New and resized detailed timings get the display's image size: the one the first detailed
// timing of the base block was read with, else the base block's screen size, else the figure at
// 4 pixels per millimetre.

namespace {

using Bytes = std::vector<unsigned char>;

struct Size {
    int Width, Height;
    bool operator==(const Size &o) const { return Width == o.Width && Height == o.Height; }
};

std::ostream &operator<<(std::ostream &out, const Size &s) {
    return out << s.Width << "x" << s.Height << " mm";
}

Size ImageOf(const unsigned char *descriptor) {
    return {descriptor[12] | (descriptor[14] & 0xF0) << 4, descriptor[13] | (descriptor[14] & 0x0F)
                                                                                << 8};
}

// A record whose working image is set as a load would decode it.
struct TestDisplay : DisplayClass {
    explicit TestDisplay(const Bytes &image) {
        std::memcpy(EDID, image.data(), image.size() < 512 ? image.size() : 512);
        DecodeImage(false);
    }
    // The image size of detailed slot `slot` as the lists encode it.
    Size Written(int slot) {
        EncodeLists();
        return ImageOf(EDID + 54 + 18 * slot);
    }
};

// A base block of version 1.3 with one detailed timing, 1920x1080 at 148.50 MHz, of the given
// image size, on a screen of the given size in centimetres.
Bytes Block(Size timingImage, int screenWidth, int screenHeight) {
    Bytes image(512, 0);
    const unsigned char start[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x41, 0xD0, 0xFF,
                                   0x09, 0,    0,    0,    0,    0x01, 0x20, 0x01, 0x03, 0x80};
    std::memcpy(image.data(), start, sizeof start);
    image[21] = static_cast<unsigned char>(screenWidth);
    image[22] = static_cast<unsigned char>(screenHeight);
    const unsigned char timing[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                      0x2C, 0x45, 0x00, 0,    0,    0,    0,    0,    0x1E};
    std::memcpy(image.data() + 54, timing, 18);
    image[54 + 12] = timingImage.Width & 0xFF;
    image[54 + 13] = timingImage.Height & 0xFF;
    image[54 + 14] = (timingImage.Width >> 8) << 4 | timingImage.Height >> 8;
    for (int slot = 72; slot < 126; slot += 18)
        image[slot + 3] = 0x10;
    return image;
}

// A timing the display has not got yet: 1280x1024, its blanking generated.
DetailedResolutionClass OtherTiming(int type) {
    DetailedResolutionClass r(type);
    r.SetHActive(1280);
    r.SetVActive(1024);
    r.SetVRate(60000);
    r.SetTiming(DetailedResolutionClass::LCDStandard);
    return r;
}

TEST(DisplayImageSize, WhereTheDisplaySizeComesFrom) {
    struct Case {
        const char *what;
        Bytes image;
        Size expected;
    } cases[] = {
        {"the first timing's image size", Block({600, 340}, 60, 34), {600, 340}},
        {"the first timing's, though the screen size says otherwise",
         Block({527, 296}, 60, 34),
         {527, 296}},
        {"no image size in the timing: the screen size", Block({0, 0}, 52, 29), {520, 290}},
        {"a timing image size of 0 in one direction is none", Block({600, 0}, 52, 29), {520, 290}},
        {"neither: made up at 4 pixels per millimetre", Block({0, 0}, 0, 0), {320, 256}},
        {"an aspect ratio is no screen size", Block({0, 0}, 0, 79), {320, 256}},
    };
    for (const Case &c : cases) {
        TestDisplay display(c.image);
        DetailedResolutionListClass &list = display.GetDetailedResolutions();
        DetailedResolutionClass added = OtherTiming(0);
        ASSERT_TRUE(list.Add(added)) << c.what;
        EXPECT_EQ(display.Written(1), c.expected) << c.what;
        // The timing read keeps its own bytes.
        EXPECT_EQ(Bytes(display.GetEDID() + 54 + 12, display.GetEDID() + 54 + 15),
                  Bytes(c.image.begin() + 54 + 12, c.image.begin() + 54 + 15))
            << c.what;
    }
}

TEST(DisplayImageSize, NewAndResizedTimingsOfTheBaseBlock) {
    TestDisplay display(Block({600, 340}, 60, 34));
    DetailedResolutionListClass &list = display.GetDetailedResolutions();

    // The starting point of the Add window: the first timing at its native defaults.
    DetailedResolutionClass fresh(0);
    ASSERT_TRUE(display.GetNewDetailedResolution(fresh));
    fresh.SetHActive(1680);
    fresh.SetVActive(1050);
    ASSERT_TRUE(list.Add(fresh));
    EXPECT_EQ(display.Written(1), (Size{600, 340}));

    // The first timing resized: the display's size, not 4 pixels per millimetre; unchanged, its
    // own.
    DetailedResolutionClass first(0);
    ASSERT_TRUE(list.Get(0, first));
    first.SetHActive(1600);
    first.SetVActive(900);
    ASSERT_TRUE(list.Set(0, first));
    EXPECT_EQ(display.Written(0), (Size{600, 340}));
}

// The extension block window gives a block the display's size from its reference timing.
TEST(DisplayImageSize, TimingsOfCEA861AndVTBEXTBlocks) {
    TestDisplay display(Block({0, 0}, 60, 34));
    DetailedResolutionClass reference(0);
    ASSERT_TRUE(display.GetNewDetailedResolution(reference));
    ASSERT_TRUE(reference.GetDisplayImageSize().IsSet());
    for (int type : {ExtensionBlockClass::CEA861, ExtensionBlockClass::VTBEXT}) {
        ExtensionBlockClass block;
        ASSERT_TRUE(block.SetType(type));
        block.SetDisplayImageSize(reference.GetDisplayImageSize());
        DetailedResolutionListClass &list = block.GetDetailedList();
        DetailedResolutionClass added = OtherTiming(0);
        ASSERT_TRUE(list.Add(added)) << type;
        DetailedResolutionClass fromReference = reference;
        ASSERT_TRUE(list.Add(fromReference)) << type;

        // Stored and read back in the block's own bytes.
        unsigned char bytes[128];
        ASSERT_TRUE(block.Write(bytes, sizeof bytes));
        ExtensionBlockClass read;
        ASSERT_TRUE(read.Read(bytes, sizeof bytes));
        ASSERT_EQ(read.GetDetailedList().GetCount(), 2) << type;
        for (int i = 0; i < 2; i++) {
            DetailedResolutionClass r(0);
            ASSERT_TRUE(read.GetDetailedList().Get(i, r));
            EXPECT_EQ(r.GetImageSize().Width, 600) << type << " timing " << i;
            EXPECT_EQ(r.GetImageSize().Height, 340) << type << " timing " << i;
        }

        // A timing of the block resized after it was read gets the size too.
        read.SetDisplayImageSize({700, 400});
        DetailedResolutionClass r(0);
        ASSERT_TRUE(read.GetDetailedList().Get(0, r));
        r.SetHActive(1024);
        r.SetVActive(768);
        ASSERT_TRUE(read.GetDetailedList().Set(0, r));
        ASSERT_TRUE(read.GetDetailedList().Get(0, r));
        EXPECT_EQ(r.GetImageSize().Width, 700) << type;
        EXPECT_EQ(r.GetImageSize().Height, 400) << type;
    }
}

// Every display of the corpus: a timing added to its base block gets an image size within 1 cm
// of the screen size wherever the EDID states one. The exceptions are the EDIDs whose first
// detailed timing was read with an image size more than 1 cm off their own screen size (the
// independent decoder flags most of them): the new timing takes that timing's figure.
TEST(DisplayImageSize, CorpusNewTimingsGetTheScreenSize) {
    int displays = 0, stated = 0, within = 0, firstTimingDiffers = 0;
    std::string differing;
    for (const std::string &name : ListFixtures("corpus", ".bin")) {
        Bytes edid = ReadFixture("corpus/" + name);
        if (edid.size() < 128 || !DisplayClass::HasHeader(edid.data())) continue;
        displays++;
        TestDisplay display(edid);
        DetailedResolutionListClass &list = display.GetDetailedResolutions();
        if (!list.CanAdd()) ASSERT_TRUE(list.Delete(list.GetCount() - 1)) << name;
        DetailedResolutionClass added(0);
        if (!display.GetNewDetailedResolution(added)) added = OtherTiming(0);
        ASSERT_TRUE(list.Add(added)) << name;
        Size written = display.Written(list.GetCount() - 1);

        int screenWidth = edid[21] * 10, screenHeight = edid[22] * 10;
        if (screenWidth == 0 || screenHeight == 0) continue;
        stated++;
        if (std::abs(written.Width - screenWidth) <= 10 &&
            std::abs(written.Height - screenHeight) <= 10) {
            within++;
            continue;
        }
        // The one reason allowed: the first timing's own image size is off the screen size.
        DetailedResolutionClass first(0);
        ASSERT_TRUE(display.GetDetailedResolutions().Get(0, first)) << name;
        Size own = {first.GetImageSize().Width, first.GetImageSize().Height};
        EXPECT_EQ(written, own) << name;
        EXPECT_TRUE(std::abs(own.Width - screenWidth) > 10 ||
                    std::abs(own.Height - screenHeight) > 10)
            << name;
        firstTimingDiffers++;
        char line[160];
        std::snprintf(line, sizeof line, "  %s: first timing %dx%d mm, screen %dx%d mm\n",
                      name.c_str(), own.Width, own.Height, screenWidth, screenHeight);
        differing += line;
    }
    EXPECT_GT(displays, 200);
    EXPECT_EQ(within + firstTimingDiffers, stated);
    std::printf("displays: %d, screen size stated: %d, new timing within 1 cm: %d, "
                "first timing's image size off the screen size: %d\n%s",
                displays, stated, within, firstTimingDiffers, differing.c_str());
}

} // namespace
