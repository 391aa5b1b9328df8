#include "model/DetailedResolutionClass.h"
#include "model/DetailedResolutionListClass.h"
#include "testbed/Fixtures.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The physical image size (bytes 12-14) of real 18-byte descriptors: kept while the timing keeps
// the active size it was read with, made up at 4 pixels per millimetre otherwise.

namespace {

using Bytes = std::vector<unsigned char>;

// Two monitors with the same 1920x1080 timing at 148.50 MHz: a panel of 530x300 mm and one of
// 510x287 mm.
const char kSamsung[] = "SAM05CC_9B9729060809.bin";
const char kAcer[] = "ACR00A0_0C4C080FE78C.bin";
const Bytes kSamsungImage = {0x12, 0x2C, 0x21};
const Bytes kAcerImage = {0xFE, 0x1F, 0x11};

Bytes FirstDescriptor(const std::string &name) {
    Bytes edid = ReadFixture("corpus/" + name);
    EXPECT_GE(edid.size(), 128u) << name;
    if (edid.size() < 128) return Bytes(18, 0);
    return Bytes(edid.begin() + 54, edid.begin() + 72);
}

DetailedResolutionClass ReadFirst(const std::string &name) {
    Bytes descriptor = FirstDescriptor(name);
    DetailedResolutionClass r(0);
    EXPECT_TRUE(r.Read(descriptor.data(), 18)) << name;
    return r;
}

// Bytes 12-14 as written; empty when the record does not encode.
Bytes ImageBytes(DetailedResolutionClass &r) {
    Bytes out(18, 0);
    if (!r.Write(out.data(), 18)) return {};
    return Bytes(out.begin() + 12, out.begin() + 15);
}

// The figure made up from an active size.
Bytes MadeUp(int hActive, int vActive) {
    int width = hActive / 4, height = vActive / 4;
    return {static_cast<unsigned char>(width & 0xFF), static_cast<unsigned char>(height & 0xFF),
            static_cast<unsigned char>((width >> 8) << 4 | height >> 8)};
}

TEST(DetailedResolutionImageSize, FixturesAreWhatTheTestsAssume) {
    Bytes samsung = FirstDescriptor(kSamsung), acer = FirstDescriptor(kAcer);
    EXPECT_EQ(Bytes(samsung.begin() + 12, samsung.begin() + 15), kSamsungImage);
    EXPECT_EQ(Bytes(acer.begin() + 12, acer.begin() + 15), kAcerImage);
    samsung.erase(samsung.begin() + 12, samsung.begin() + 15);
    acer.erase(acer.begin() + 12, acer.begin() + 15);
    EXPECT_EQ(samsung, acer) << "the same timing apart from the image size";
}

// Every base block of the corpus through the descriptor list (read, stored re-encoded, written):
// each timing keeps its image size exactly, though most differ from the made-up figure.
TEST(DetailedResolutionImageSize, UnchangedTimingsKeepTheirImageSize) {
    int timings = 0, notMadeUp = 0;
    for (const std::string &name : ListFixtures("corpus", ".bin")) {
        Bytes edid = ReadFixture("corpus/" + name);
        if (edid.size() < 128) continue;
        DetailedResolutionListClass list(4);
        ASSERT_TRUE(list.Read(edid.data() + 54, 72)) << name;
        Bytes out(72, 0);
        ASSERT_TRUE(list.Write(out.data(), 72)) << name;
        // The list keeps the valid timings in order and drops the rest.
        int slot = 0;
        for (int at = 54; at < 126 && slot < list.GetCount(); at += 18) {
            DetailedResolutionClass r(0);
            if (!r.Read(edid.data() + at, 18) || !r.IsValid()) continue;
            const unsigned char *written = out.data() + 18 * slot++;
            std::string label = name + " @" + std::to_string(at);
            EXPECT_TRUE(std::equal(written, written + 12, edid.data() + at)) << label;
            EXPECT_EQ(Bytes(written + 12, written + 15),
                      Bytes(edid.begin() + at + 12, edid.begin() + at + 15))
                << label;
            timings++;
            if (Bytes(written + 12, written + 15) != MadeUp(r.GetHActive(), r.GetVActive()))
                notMadeUp++;
        }
        EXPECT_EQ(slot, list.GetCount()) << name;
    }
    EXPECT_GT(timings, 250);
    EXPECT_GT(notMadeUp, timings / 2);
    std::printf("base block timings: %d, image size not at 4 pixels per millimetre: %d\n", timings,
                notMadeUp);
}

TEST(DetailedResolutionImageSize, AChangedActiveSizeMakesItUp) {
    using Edit = std::function<void(DetailedResolutionClass &)>;
    struct Case {
        const char *what;
        Edit edit;
        Bytes image;
    };
    const Case cases[] = {
        {"read and written", [](DetailedResolutionClass &) {}, kSamsungImage},
        {"blanking, clock and polarity edited",
         [](DetailedResolutionClass &r) {
             r.SetHFront(100);
             r.SetVTotal(1200);
             r.SetPClock(15000);
             r.SetVPolarity(false);
         },
         kSamsungImage},
        {"an automatic mode keeps the active size",
         [](DetailedResolutionClass &r) { r.SetTiming(DetailedResolutionClass::CRTStandard); },
         kSamsungImage},
        {"width changed", [](DetailedResolutionClass &r) { r.SetHActive(1680); },
         MadeUp(1680, 1080)},
        {"height changed", [](DetailedResolutionClass &r) { r.SetVActive(1200); },
         MadeUp(1920, 1200)},
        {"width changed and back",
         [](DetailedResolutionClass &r) {
             r.SetHActive(1680);
             r.SetHActive(1920);
         },
         kSamsungImage},
        {"interlaced: 540 lines a field", [](DetailedResolutionClass &r) { r.SetInterlaced(true); },
         MadeUp(1920, 540)},
        {"interlaced and back",
         [](DetailedResolutionClass &r) {
             r.SetInterlaced(true);
             r.SetInterlaced(false);
         },
         kSamsungImage},
        {"reset after a new width",
         [](DetailedResolutionClass &r) {
             r.SetHActive(1680);
             r.Reset();
         },
         kSamsungImage},
        {"a new timing prefilled from it",
         [](DetailedResolutionClass &r) { r.SetNativeDefaults(true); }, MadeUp(1920, 1080)},
    };
    for (const Case &c : cases) {
        DetailedResolutionClass r = ReadFirst(kSamsung);
        c.edit(r);
        EXPECT_EQ(ImageBytes(r), c.image) << c.what;
    }
}

TEST(DetailedResolutionImageSize, CopyPasteAndResetCarryIt) {
    DetailedResolutionClass samsung = ReadFirst(kSamsung);
    DetailedResolutionClass acer = ReadFirst(kAcer);
    ASSERT_TRUE(samsung.Copy());
    EXPECT_FALSE(samsung.CanPaste());

    // The same timing with another image size: pasting is a change, and reset undoes it.
    EXPECT_TRUE(acer.CanCopy());
    ASSERT_TRUE(acer.CanPaste());
    ASSERT_TRUE(acer.Paste());
    EXPECT_EQ(ImageBytes(acer), kSamsungImage);
    EXPECT_FALSE(acer.CanPaste());
    EXPECT_TRUE(acer.CanReset());
    ASSERT_TRUE(acer.Reset());
    EXPECT_EQ(ImageBytes(acer), kAcerImage);
    EXPECT_FALSE(acer.CanReset());

    // A pasted image size belongs to the active size it came with.
    DetailedResolutionClass narrow = ReadFirst(kAcer);
    narrow.SetHActive(1680);
    ASSERT_TRUE(narrow.Paste());
    EXPECT_EQ(ImageBytes(narrow), kSamsungImage);
    samsung.SetHActive(1680);
    ASSERT_TRUE(samsung.Copy());
    ASSERT_TRUE(acer.Paste());
    EXPECT_EQ(ImageBytes(acer), MadeUp(1680, 1080));

    // A DisplayID timing has no image size: through one, the timing arrives without it, and the
    // record keeps its own.
    DetailedResolutionClass wide(1);
    ASSERT_TRUE(ReadFirst(kSamsung).Copy());
    ASSERT_TRUE(wide.Paste());
    EXPECT_FALSE(wide.CanPaste()) << "an image size is no difference for a DisplayID timing";
    EXPECT_FALSE(wide.CanCopy());
    ASSERT_TRUE(wide.Copy());
    DetailedResolutionClass other = ReadFirst(kAcer);
    EXPECT_FALSE(other.CanPaste());
    ASSERT_TRUE(other.Paste());
    EXPECT_EQ(ImageBytes(other), kAcerImage);
    DetailedResolutionClass fresh(0);
    ASSERT_TRUE(fresh.Paste());
    EXPECT_EQ(ImageBytes(fresh), MadeUp(1920, 1080));
}

} // namespace
