#include "model/ExtensionBlockClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DetailedResolutionClass.h"
#include "model/ExtensionBlockListClass.h"
#include "model/StandardResolutionClass.h"
#include "model/TiledDisplayTopologyClass.h"

#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// 1920x1080 at 148.50 MHz as an 18-byte descriptor, image size and sync-type bits as a monitor
// might write them (the encoder keeps the image size; these sync bits are the ones it writes).
const Bytes Descriptor = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                          0x2C, 0x45, 0x00, 0x56, 0x50, 0x21, 0x00, 0x00, 0x1E};
// The same timing at 74.25 MHz, 1280x720.
const Bytes Descriptor720 = {0x01, 0x1D, 0x00, 0x72, 0x51, 0xD0, 0x1E, 0x20, 0x6E,
                             0x28, 0x55, 0x00, 0xC4, 0x8E, 0x21, 0x00, 0x00, 0x1E};
// 1920x1080 at 148.50 MHz as a DisplayID type I timing.
const Bytes TypeI = {0x01, 0x3A, 0x00, 0x80, 0x7F, 0x07, 0x17, 0x01, 0x57, 0x80,
                     0x2B, 0x00, 0x37, 0x04, 0x2C, 0x00, 0x03, 0x80, 0x04, 0x00};

const Bytes Video = {0x42, 16, 4};                                    // 2 short video descriptors
const Bytes Audio = {0x23, 0x09, 0x07, 0x07};                         // LPCM
const Bytes Speaker = {0x83, 0x01, 0x00, 0x00};                       // stereo
const Bytes Hdmi = {0x65, 0x03, 0x0C, 0x00, 0x10, 0x00};              // HDMI vendor block
const Bytes Hdmi2 = {0x67, 0xD8, 0x5D, 0xC4, 0x01, 0x78, 0x00, 0x00}; // HDMI Forum block
const Bytes Underscan = {0xE2, 0x00, 0x08};                           // IT always underscanned
const Bytes Overscan = {0xE2, 0x00, 0x04};

// The encoder's own form of a descriptor.
Bytes Canonical(const Bytes &descriptor, int type = 0) {
    // Reads the descriptor and writes it straight back through a timing of the given type, so
    // expectations hold whatever bits the encoder rewrites.
    DetailedResolutionClass timing(type);
    Bytes out(descriptor.size());
    EXPECT_TRUE(timing.Read(descriptor.data(), (int)descriptor.size()));
    EXPECT_TRUE(timing.Write(out.data(), (int)out.size()));
    return out;
}

// Joins byte runs in order; used to lay descriptors and data blocks end to end as a block stores
// them.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A 128-byte block: `head` from byte 0, `tail` placed at `at`, zeros elsewhere.
Bytes Block(const Bytes &head, const Bytes &tail = {}, int at = 0) {
    // Bytes not covered by head or tail stay zero, including byte 127, so no checksum is set.
    Bytes b(128, 0);
    std::copy(head.begin(), head.end(), b.begin());
    std::copy(tail.begin(), tail.end(), b.begin() + at);
    return b;
}

// A CEA-861 block of the given revision and byte 3 holding the data blocks, then descriptors.
Bytes CEABlock(int revision, int flags, const Bytes &dataBlocks, const Bytes &descriptors = {}) {
    // Byte 2 is the offset where descriptors start, 4 plus the data blocks' length, which is why
    // descriptors are copied right after the data blocks. Byte 127 is left zero.
    Bytes b(128, 0);
    b[0] = 0x02;
    b[1] = (unsigned char)revision;
    b[2] = (unsigned char)(4 + dataBlocks.size());
    b[3] = (unsigned char)flags;
    std::copy(dataBlocks.begin(), dataBlocks.end(), b.begin() + 4);
    std::copy(descriptors.begin(), descriptors.end(), b.begin() + 4 + dataBlocks.size());
    return b;
}

// Byte 2 is the section length, and the section checksum after the blocks makes bytes 1 through
// the checksum sum to 0 modulo 256.
Bytes DisplayIDBlock(int version, int productType, int extensions, const Bytes &blocks) {
    Bytes b(128, 0);
    b[0] = 0x70;
    b[1] = (unsigned char)version;
    b[2] = (unsigned char)blocks.size();
    b[3] = (unsigned char)productType;
    b[4] = (unsigned char)extensions;
    std::copy(blocks.begin(), blocks.end(), b.begin() + 5);
    int sum = std::accumulate(b.begin() + 1, b.begin() + 5 + blocks.size(), 0);
    b[5 + blocks.size()] = (unsigned char)(-sum & 0xFF);
    // The tests expect written blocks to carry 0 here, so the writer is shown not to copy this
    // byte.
    b[127] = 0x5A; // whatever checksum the monitor wrote
    return b;
}

// Prefilled with 0xEE so a Write that leaves any of the 128 bytes untouched fails the comparison.
Bytes Written(ExtensionBlockClass &block) {
    Bytes out(128, 0xEE);
    EXPECT_TRUE(block.Write(out.data(), 128));
    return out;
}

// One read and write cycle; comparing its result with its own RoundTrip checks that normalisation
// is stable.
Bytes RoundTrip(const Bytes &in) {
    ExtensionBlockClass block;
    EXPECT_TRUE(block.Read(in.data(), (int)in.size()));
    return Written(block);
}

// Fails the test if the text does not fit 128 characters.
std::string Text(ExtensionBlockClass &block) {
    char buffer[128];
    EXPECT_TRUE(block.GetText(buffer, sizeof buffer));
    return buffer;
}

// Returns the block even when Read fails, so the EXPECT here is what reports a refused input.
ExtensionBlockClass Decoded(const Bytes &in) {
    ExtensionBlockClass block;
    EXPECT_TRUE(block.Read(in.data(), (int)in.size()));
    return block;
}

} // namespace

TEST(ExtensionBlockClass, NewBlockIsAnEmptyRevision3CEABlock) {
    ExtensionBlockClass block;
    EXPECT_FALSE(block.CanReset());
    // A new block writes tag 02, revision 03 and byte 2 = 4, meaning descriptors start right after
    // the header with no data blocks.
    EXPECT_EQ(Written(block), Block({0x02, 0x03, 0x04}));
    EXPECT_EQ(block.GetType(), 0);
    EXPECT_EQ(Text(block), "CEA-861: 0 detailed resolutions, 0 data blocks");
    // 123 is 128 minus the 4 header bytes and the checksum byte.
    EXPECT_EQ(block.GetBytesLeft(), 123);
}

// Blocks that the reader normalises: the model decides what is written back.
TEST(ExtensionBlockClass, ReadWriteNormalisations) {
    // Expected descriptors are in the encoder's form, not the raw input.
    Bytes dtd = Canonical(Descriptor);
    Bytes withOffset = CEABlock(3, 0, Video, Descriptor);
    struct Case {
        const char *what;
        Bytes in, out;
    };
    const Case cases[] = {
        {"revision 1 is written back as revision 3", CEABlock(1, 0, {}, Descriptor),
         CEABlock(3, 0, {}, dtd)},
        {"revision 2 is written back as revision 3", CEABlock(2, 0, Video), CEABlock(3, 0, Video)},
        {"byte 2 = 0: no descriptors, no data blocks; written with byte 2 = 4",
         Block({0x02, 0x03, 0x00, 0x00, 0x42, 16, 4}, Descriptor, 20), Block({0x02, 0x03, 0x04})},
        {"byte 2 = 3 is as empty", Block({0x02, 0x03, 0x03, 0x00}, Descriptor, 4),
         Block({0x02, 0x03, 0x04})},
        {"byte 2 >= 128: the whole payload is data blocks, no descriptors",
         Block({0x02, 0x03, 0x90, 0x00, 0x42, 16, 4}, Descriptor, 7),
         // The descriptor bytes read as data blocks: 02 3A (tag 0, 2 bytes), 80 (tag 4, empty),
         // 18 71 ... (tag 0, 24 bytes), and so on; they are carried as they are.
         [&] {
             // The expected bytes come from running the same payload through CEADataListClass, so
             // the test does not hard-code how descriptor bytes split into data blocks; byte 2 is
             // 4 plus the list's size.
             Bytes area(123, 0);
             std::copy(Video.begin(), Video.end(), area.begin());
             std::copy(Descriptor.begin(), Descriptor.end(), area.begin() + 3);
             CEADataListClass list;
             list.Read(area.data(), 123);
             Bytes b(128, 0);
             b[0] = 0x02, b[1] = 0x03, b[2] = (unsigned char)(4 + list.GetSize());
             list.Write(b.data() + 4, 123);
             return b;
         }()},
        {"zero filler between data blocks is dropped and the descriptors move up",
         Block({0x02, 0x03, 11, 0x00, 0x42, 16, 4, 0x00, 0x00, 0x41, 31}, Descriptor, 11),
         Block({0x02, 0x03, 9, 0x00, 0x42, 16, 4, 0x41, 31}, dtd, 9)},
        {"descriptors keep their image sizes", withOffset, CEABlock(3, 0, Video, dtd)},
        {"a display descriptor among the timings is dropped",
         CEABlock(3, 0, {}, Concat({Bytes{0, 0, 0, 0x10, 0}, Bytes(13, 0), Descriptor})),
         CEABlock(3, 0, {}, dtd)},
        {"a first byte of 0 makes a Default block: 128 zero bytes",
         Block({0x00, 0x03, 0x04, 0x55}, {0x12, 0x34}, 126), Bytes(128, 0)},
        {"DisplayID: version 0x12, product type 0, extension count 0, section checksum",
         DisplayIDBlock(0x13, 0x03, 0x01, {0x0A, 0x00, 0x04, 1, 2, 3, 4}),
         [] {
             // The expected form has version 0x12, product type 0 and extension count 0 from the
             // input's 0x13, 0x03 and 0x01, and zero in byte 127 rather than 0x5A.
             Bytes b = DisplayIDBlock(0x12, 0, 0, {0x0A, 0x00, 0x04, 1, 2, 3, 4});
             b[127] = 0;
             return b;
         }()},
        {"DisplayID: an empty product identification header is filler",
         DisplayIDBlock(0x12, 0, 0, {0x00, 0x00, 0x00, 0x0A, 0x00, 0x01, 9}),
         [] {
             // The three zero bytes of the empty header are gone, so the section shrinks and its
             // checksum is recomputed by DisplayIDBlock.
             Bytes b = DisplayIDBlock(0x12, 0, 0, {0x0A, 0x00, 0x01, 9});
             b[127] = 0;
             return b;
         }()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case must reach its expected bytes in one pass and then stay unchanged through a
        // second read and write.
        Bytes out = RoundTrip(c.in);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(RoundTrip(out), out) << "a re-encoded block is stable";
    }
}

// Byte 3 is rebuilt from the data blocks on write, whatever flag bits were read.
TEST(ExtensionBlockClass, CEAFlagByteIsDerivedFromTheDataBlocks) {
    struct Case {
        int flagsRead;
        std::vector<Bytes> blocks;
        int flagsWritten;
    };
    const Case cases[] = {
        {0x0F, {Video}, 0x00}, // native count always 0
        {0xF3, {Video}, 0x00}, // no HDMI block: YCbCr bits dropped, bits 6-7 derived
        {0x30, {Hdmi}, 0x30},  // YCbCr bits kept beside an HDMI block
        {0x10, {Hdmi}, 0x10},      {0xC0, {Hdmi}, 0x00},
        {0x00, {Audio}, 0x40},     // basic audio follows the audio block
        {0x00, {Speaker}, 0x40},   // or a speaker block
        {0x00, {Underscan}, 0x80}, // underscan follows the video capability block
        {0x80, {Overscan}, 0x00},  {0x3F, {Audio, Hdmi, Underscan}, 0xF0},
        {0x20, {Hdmi2}, 0x00}, // an HDMI 2.0 block alone carries no YCbCr bits
    };
    for (const Case &c : cases) {
        Bytes blocks;
        for (const Bytes &b : c.blocks)
            blocks.insert(blocks.end(), b.begin(), b.end());
        // Only byte 3 is compared; the rest of the block is covered by other tests.
        Bytes out = RoundTrip(CEABlock(3, c.flagsRead, blocks));
        EXPECT_EQ(out[3], c.flagsWritten) << "read " << c.flagsRead;
    }
}

TEST(ExtensionBlockClass, ColorFormatsAreReadOnlyBesideAnHDMIBlock) {
    // With an HDMI block present, flags 0x30 read as both YCbCr 4:2:2 and 4:4:4.
    ExtensionBlockClass block = Decoded(CEABlock(3, 0x30, Hdmi));
    EXPECT_TRUE(block.GetColorFormats().GetYCbCr422());
    EXPECT_TRUE(block.GetColorFormats().GetYCbCr444());
    EXPECT_FALSE(block.GetColorFormats().CanReset());
    block.GetColorFormats().SetYCbCr444(false);
    EXPECT_TRUE(block.CanReset());
    // Clearing 4:4:4 takes 0x20 off the 0x30 read, leaving 0x10, and makes the block differ from
    // its reset point.
    EXPECT_EQ(Written(block)[3], 0x10);
    // Index 0 is the only data block, the HDMI one; without it byte 3 is written as 0.
    ASSERT_TRUE(block.GetCEADataList().Delete(0));
    EXPECT_EQ(Written(block)[3], 0x00) << "the bits go with the HDMI block";

    // Without an HDMI block the same flag byte is read as no YCbCr formats.
    ExtensionBlockClass plain = Decoded(CEABlock(3, 0x30, Video));
    EXPECT_FALSE(plain.GetColorFormats().GetYCbCr422());
    EXPECT_FALSE(plain.GetColorFormats().GetYCbCr444());
}

TEST(ExtensionBlockClass, VTBEXT) {
    Bytes dtd = Canonical(Descriptor);
    Bytes standard = {0xD1, 0xC0, 0x81, 0x80, 0x01, 0x01};
    Bytes cvt = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    // Header bytes 2 to 4 hold three counts, 1, 2 and 3, followed by one descriptor, six CVT bytes
    // and six standard-code bytes; byte 127 is set to 0x77 below.
    Bytes in = Block({0x10, 0x01, 1, 2, 3}, Concat({Descriptor, cvt, standard}), 5);
    in[127] = 0x77;
    ExtensionBlockClass block = Decoded(in);
    EXPECT_EQ(block.GetType(), 1);
    EXPECT_EQ(block.GetDetailedList().GetCount(), 1);
    EXPECT_EQ(block.GetStandardList().GetCount(), 2) << "the 01 01 filler is dropped";
    EXPECT_EQ(Text(block), "VTB-EXT: 1 detailed resolution, 2 standard resolutions");
    // 122 payload bytes after the 5-byte header and checksum, minus one 18-byte descriptor and two
    // 2-byte standard codes.
    EXPECT_EQ(block.GetBytesLeft(), 122 - 18 - 4);
    // The CVT descriptors are left out and the standard timings move up behind the descriptor.
    EXPECT_EQ(Written(block),
              Block({0x10, 0x01, 1, 0, 2}, Concat({dtd, {0xD1, 0xC0, 0x81, 0x80}}), 5));

    // Announced counts beyond the payload are cut to it.
    Bytes many = Block({0x10, 0x01, 7, 0, 61}, Concat({Descriptor, Descriptor720}), 5);
    // Counts of 7 and 61 far exceed what the payload holds; only two descriptors are present, and
    // zero bytes follow.
    ExtensionBlockClass cut = Decoded(many);
    EXPECT_EQ(cut.GetDetailedList().GetCount(), 2);
    EXPECT_EQ(cut.GetStandardList().GetCount(), 0);
}

TEST(ExtensionBlockClass, UnrecognisedTagsPassThroughByteForByte) {
    // Each tag is not one the model edits; the block is filled with a varying pattern so a
    // byte-for-byte copy is really tested.
    for (int tag : {0x20, 0x40, 0x50, 0x60, 0xF0, 0x01, 0x03, 0x11, 0x3B, 0x71, 0x80, 0xFF}) {
        Bytes in(128);
        for (int i = 0; i < 128; i++)
            in[i] = (unsigned char)(i * 37 + tag);
        // Byte 0 is the tag, overwriting the pattern's first byte.
        in[0] = (unsigned char)tag;
        ExtensionBlockClass block = Decoded(in);
        EXPECT_EQ(Written(block), in) << tag;
        // -1 is the type of a block the model cannot decode, so it has no editable content, no
        // free bytes and no reset.
        EXPECT_EQ(block.GetType(), -1);
        EXPECT_FALSE(block.IsKnownType());
        EXPECT_FALSE(block.HasEditableContent());
        EXPECT_EQ(block.GetBytesLeft(), 0);
        EXPECT_FALSE(block.CanReset());
        char text[64];
        EXPECT_FALSE(block.GetBorrowedSlotText(0, text, sizeof text));
    }
}

// DisplayID 2.x sections use their own block types under the same header; rewriting them as
// version 1.2 would change their meaning, so they are carried unchanged and cannot be edited.
// A 2.x section is a type of its own, written as it came while its data blocks are unchanged
// (its header fields and any bytes after the section included).
TEST(ExtensionBlockClass, DisplayID2SectionsAreATypeOfTheirOwn) {
    struct Case {
        int version;
        const char *text;
    };
    const Case cases[] = {{0x20, "DisplayID 2.0: 2 data blocks"},
                          {0x21, "DisplayID 2.1: 2 data blocks"},
                          {0x2F, "DisplayID 2.15: 2 data blocks"}};
    for (const Case &c : cases) {
        // A section with two data blocks; byte 120 after the section is set to check that trailing
        // bytes are carried.
        Bytes in = DisplayIDBlock(c.version, 0x03, 0x00,
                                  {0x20, 0x00, 0x03, 'A', 'B', 'C', 0x22, 0x00, 0x01, 0x55});
        in[120] = 0x77; // after the section
        ExtensionBlockClass block = Decoded(in);
        EXPECT_EQ(Written(block), in) << c.version;
        EXPECT_EQ(block.GetType(), ExtensionBlockClass::DisplayID2);
        EXPECT_TRUE(block.HasEditableContent());
        EXPECT_EQ(Text(block), c.text);
        ExtensionBlockListClass list;
        // An extension-list image is a count byte, a base checksum byte and three 128-byte blocks,
        // 386 bytes; the section goes in the first slot.
        Bytes image(386, 0);
        image[0] = 1;
        std::copy(in.begin(), in.end(), image.begin() + 2);
        ASSERT_TRUE(list.Read(image.data(), 386));
        EXPECT_TRUE(list.CanEdit(0));
        EXPECT_TRUE(list.CanDelete(0));
    }
    // Version 0x13 is a 1.x section, so it decodes as type 2 rather than the 2.x type.
    Bytes v1 = DisplayIDBlock(0x13, 0, 0, {0x0A, 0x00, 0x01, 9});
    ExtensionBlockClass block = Decoded(v1);
    EXPECT_EQ(block.GetType(), 2);
    EXPECT_TRUE(block.HasEditableContent());
}

TEST(ExtensionBlockClass, Descriptions) {
    Bytes dtd = Descriptor;
    struct Case {
        Bytes in;
        const char *text;
    };
    // One case per description form: CEA-861 and VTB-EXT count their lists, CEA-861 names an HDMI
    // or HDMI 2.0 block after the count when present, and other tags get a fixed name or their
    // number.
    const Case cases[] = {
        {Bytes(128, 0), "Default extension block"},
        {CEABlock(3, 0, Video, Concat({dtd, Descriptor720})),
         "CEA-861: 2 detailed resolutions, 1 data block"},
        {CEABlock(3, 0, Concat({Video, Audio, Hdmi}), dtd),
         "CEA-861: 1 detailed resolution, 3 data blocks (HDMI)"},
        {CEABlock(3, 0, Concat({Hdmi, Hdmi2})),
         "CEA-861: 0 detailed resolutions, 2 data blocks (HDMI 2.0)"},
        {CEABlock(3, 0, Hdmi2), "CEA-861: 0 detailed resolutions, 1 data block"},
        {Block({0x10, 0x01, 0, 0, 1, 0xD1, 0xC0}),
         "VTB-EXT: 0 detailed resolutions, 1 standard resolution"},
        {DisplayIDBlock(0x12, 0, 0, {0x0A, 0x00, 0x01, 9}), "DisplayID: 1 data block"},
        {DisplayIDBlock(0x12, 0, 0, {}), "DisplayID: 0 data blocks"},
        {Block({0x20}), "EDID 2.0 extension block"},
        {Block({0x40}), "DI-EXT: Display Information"},
        {Block({0x50}), "LS-EXT: Localized String"},
        {Block({0x60}), "DPVL-EXT: Digital Packet Video Link"},
        {Block({0xF0}), "Extension block map"},
        {Block({0x3B}), "Other extension block (59)"},
        {Block({0xFF}), "Other extension block (255)"},
    };
    for (const Case &c : cases) {
        ExtensionBlockClass block = Decoded(c.in);
        EXPECT_EQ(Text(block), c.text);
    }
    char name[32];
    // The 2.x type comes after Default, so the earlier numbers and order stay.
    const char *names[] = {"CEA-861", "VTB-EXT", "DisplayID", "Default", "DisplayID 2.x"};
    // Type numbers 0 to 4 map to names in this order; 5 and -1 are refused.
    for (int type = 0; type < 5; type++) {
        ASSERT_TRUE(ExtensionBlockClass::GetTypeName(type, name, sizeof name));
        EXPECT_STREQ(name, names[type]);
    }
    EXPECT_FALSE(ExtensionBlockClass::GetTypeName(5, name, sizeof name));
    EXPECT_FALSE(ExtensionBlockClass::GetTypeName(-1, name, sizeof name));
}

TEST(ExtensionBlockClass, PayloadIsSharedThroughTheAccessors) {
    // 30 bytes of data blocks and no descriptors: 93 bytes left, 5 descriptor slots, and one
    // borrowed row showing the 15 bytes of the sixth slot the data blocks take.
    Bytes blocks = Concat({{0x5D}, Bytes(29, 1)});
    // With no descriptors, GetMaxSize is the whole 123-byte area and bytes left is 123 - 30 = 93.
    ExtensionBlockClass block = Decoded(CEABlock(3, 0, blocks));
    EXPECT_EQ(block.GetBytesLeft(), 93);
    // 93 / 18 gives 5 whole descriptor slots.
    EXPECT_EQ(block.GetDetailedList().GetCapacity(), 5);
    EXPECT_EQ(block.GetCEADataList().GetMaxSize(), 123);
    char text[64];
    ASSERT_TRUE(block.GetBorrowedSlotText(0, text, sizeof text));
    EXPECT_STREQ(text, "Data blocks (15 bytes)");
    EXPECT_FALSE(block.GetBorrowedSlotText(1, text, sizeof text));

    // Adding a descriptor lowers the data blocks' budget at their next fetch.
    DetailedResolutionClass timing(0);
    ASSERT_TRUE(timing.Read(Descriptor.data(), 18));
    ASSERT_TRUE(block.GetDetailedList().Add(timing));
    // One 18-byte descriptor lowers the data-block budget from 123 to 105, leaving 105 - 30 = 75.
    EXPECT_EQ(block.GetCEADataList().GetMaxSize(), 105);
    EXPECT_EQ(block.GetCEADataList().GetBytesLeft(), 75);
    EXPECT_EQ(block.GetBytesLeft(), 75);
    ASSERT_TRUE(block.GetBorrowedSlotText(0, text, sizeof text));
    EXPECT_STREQ(text, "Data blocks (15 bytes)");

    // Data blocks of 36 bytes leave 4 slots: 15 bytes fill the room beyond six whole slots,
    // 18 the sixth slot and 3 the fifth.
    ExtensionBlockClass two =
        Decoded(CEABlock(3, 0, Concat({{0x5F}, Bytes(31, 1), {0x43, 1, 2, 3}})));
    // 123 - 36 = 87 bytes left, which is 4 whole 18-byte slots.
    EXPECT_EQ(two.GetDetailedList().GetCapacity(), 4);
    ASSERT_TRUE(two.GetBorrowedSlotText(0, text, sizeof text));
    EXPECT_STREQ(text, "Data blocks (18 bytes)");
    ASSERT_TRUE(two.GetBorrowedSlotText(1, text, sizeof text));
    EXPECT_STREQ(text, "Data blocks (3 bytes)");
    EXPECT_FALSE(two.GetBorrowedSlotText(2, text, sizeof text));

    // VTB-EXT: 10 standard timings take 20 bytes, so the descriptors keep 5 slots.
    Bytes codes;
    for (int i = 0; i < 10; i++)
        codes.insert(codes.end(), {(unsigned char)(0x31 + i), 0x40});
    ExtensionBlockClass vtb = Decoded(Block({0x10, 0x01, 0, 0, 10}, codes, 5));
    ASSERT_EQ(vtb.GetStandardList().GetCount(), 10);
    EXPECT_EQ(vtb.GetDetailedList().GetCapacity(), 5);
    // The standard list's capacity is 122 / 2 = 61 codes, and 122 - 20 = 102 bytes leave 5
    // descriptor slots.
    EXPECT_EQ(vtb.GetStandardList().GetCapacity(), 61);
    ASSERT_TRUE(vtb.GetBorrowedSlotText(0, text, sizeof text));
    EXPECT_STREQ(text, "Standard resolutions (3 resolutions)"); // 9 - (51 slots left % 9)
    EXPECT_FALSE(vtb.GetBorrowedSlotText(1, text, sizeof text));

    ExtensionBlockClass did = Decoded(DisplayIDBlock(0x12, 0, 0, {0x0A, 0x00, 0x01, 9}));
    // 121 is the 128-byte block less its 5 header bytes, the section checksum and byte 127; the
    // one 4-byte data block leaves 117.
    EXPECT_EQ(did.GetDIDDataList().GetMaxSize(), 121);
    EXPECT_EQ(did.GetBytesLeft(), 117);
    EXPECT_FALSE(did.GetBorrowedSlotText(0, text, sizeof text));
}

TEST(ExtensionBlockClass, SetTypeKeepsContentsThatFit) {
    // Six descriptors (108 bytes) in a VTB-EXT block that still holds 20 bytes of data blocks
    // from before: as CEA-861 that is 5 bytes too many, so the data blocks go.
    Bytes descriptors;
    for (int i = 0; i < 6; i++)
        descriptors.insert(descriptors.end(), Descriptor.begin(), Descriptor.end());
    // A CEA block with one 20-byte data block, then turned into VTB-EXT, which keeps the list
    // unwritten.
    ExtensionBlockClass block = Decoded(CEABlock(3, 0, Concat({{0x53}, Bytes(19, 1)})));
    ASSERT_TRUE(block.SetType(1));
    EXPECT_EQ(block.GetType(), 1);
    EXPECT_EQ(block.GetCEADataList().GetCount(), 1) << "kept while the block is VTB-EXT";
    DetailedResolutionClass timing(0);
    ASSERT_TRUE(timing.Read(Descriptor.data(), 18));
    for (int i = 0; i < 6; i++)
        ASSERT_TRUE(block.GetDetailedList().Add(timing)) << i;
    // 122 - 108 = 14 bytes left in VTB-EXT terms.
    EXPECT_EQ(block.GetBytesLeft(), 122 - 108);
    ASSERT_TRUE(block.SetType(0));
    // As CEA-861, 108 + 20 = 128 exceeds the 123-byte area, so the data blocks are dropped and 123
    // - 108 = 15 remain.
    EXPECT_EQ(block.GetCEADataList().GetCount(), 0);
    EXPECT_EQ(block.GetDetailedList().GetCount(), 6);
    EXPECT_EQ(block.GetBytesLeft(), 15);

    // Back and forth between types that fit finds the contents again.
    ExtensionBlockClass cea = Decoded(CEABlock(3, 0, Video, Descriptor));
    ASSERT_TRUE(cea.SetType(2));
    // The CEA contents are not shown as DisplayID data, and the section is written empty.
    EXPECT_EQ(Text(cea), "DisplayID: 0 data blocks");
    EXPECT_EQ(Written(cea), [] {
        Bytes b = DisplayIDBlock(0x12, 0, 0, {});
        b[127] = 0;
        return b;
    }());
    ASSERT_TRUE(cea.SetType(0));
    // Returning to CEA-861 brings back the video block and descriptor held while the type was
    // DisplayID.
    EXPECT_EQ(Written(cea), CEABlock(3, 0, Video, Canonical(Descriptor)));
    ASSERT_TRUE(cea.SetType(3));
    EXPECT_EQ(Text(cea), "Default extension block");
    // Type 3 is Default and writes 128 zero bytes; since that differs from the block as read,
    // CanReset is true and Reset brings back type 0.
    EXPECT_EQ(Written(cea), Bytes(128, 0));
    EXPECT_TRUE(cea.CanReset());
    ASSERT_TRUE(cea.Reset());
    EXPECT_EQ(cea.GetType(), 0);
    EXPECT_FALSE(cea.CanReset());

    // Standard timings that no longer fit beside the descriptors are emptied.
    Bytes codes;
    for (int i = 0; i < 40; i++)
        codes.insert(codes.end(), {(unsigned char)(0x31 + i), 0x40});
    // 40 standard codes take 80 bytes; the block is switched to CEA-861, given three descriptors
    // and switched back to VTB-EXT.
    ExtensionBlockClass vtb = Decoded(Block({0x10, 0x01, 0, 0, 40}, codes, 5));
    ASSERT_TRUE(vtb.SetType(0));
    for (int i = 0; i < 3; i++)
        ASSERT_TRUE(vtb.GetDetailedList().Add(timing));
    ASSERT_TRUE(vtb.SetType(1));
    EXPECT_EQ(vtb.GetStandardList().GetCount(), 0) << "54 + 80 bytes exceed 122";
    EXPECT_EQ(vtb.GetDetailedList().GetCount(), 3);
}

TEST(ExtensionBlockClass, ResetReturnsToTheBlockAsRead) {
    // Revision 2 and flags 0x0F are normalised on read, so the reset point is the re-encoded form,
    // not these bytes.
    Bytes in = CEABlock(2, 0x0F, Concat({Video, Audio}), Descriptor);
    ExtensionBlockClass block = Decoded(in);
    Bytes asRead = Written(block);
    // Exchanging the two data blocks and then exchanging them back leaves the encoding unchanged,
    // so CanReset goes true then false again.
    EXPECT_FALSE(block.CanReset()) << "a block differs only when its re-encoding does";
    ASSERT_TRUE(block.GetCEADataList().Exchange(0, 1));
    EXPECT_TRUE(block.CanReset());
    ASSERT_TRUE(block.GetCEADataList().Exchange(0, 1));
    EXPECT_FALSE(block.CanReset());
    ASSERT_TRUE(block.GetDetailedList().Delete(0));
    EXPECT_TRUE(block.CanReset());
    // Reset restores the deleted descriptor along with the rest of the block as read.
    ASSERT_TRUE(block.Reset());
    EXPECT_EQ(block.GetDetailedList().GetCount(), 1);
    EXPECT_EQ(Written(block), asRead);
    EXPECT_FALSE(block.CanReset());
    EXPECT_FALSE(block.GetCEADataList().CanReset());

    // Writes need 128 bytes and a buffer; reads need 128 bytes and a source; each refusal leaves
    // the type as 0.
    Bytes out(127);
    EXPECT_FALSE(block.Write(out.data(), 127));
    EXPECT_FALSE(block.Write(nullptr, 128));
    EXPECT_FALSE(block.Read(nullptr, 128));
    Bytes other = Bytes(128, 0);
    EXPECT_FALSE(block.Read(other.data(), 127));
    EXPECT_EQ(block.GetType(), 0) << "a refused read changes nothing";
}

// The clipboard lives for the whole process: this is the only test that copies.
TEST(ExtensionBlockClass, Clipboard) {
    ExtensionBlockClass source = Decoded(CEABlock(3, 0, Concat({Video, Hdmi}), Descriptor));
    ExtensionBlockClass target = Decoded(DisplayIDBlock(0x12, 0, 0, {0x0A, 0x00, 0x01, 9}));
    // Paste is refused while the clipboard is empty.
    EXPECT_FALSE(target.CanPaste()) << "nothing copied yet";
    EXPECT_FALSE(target.Paste());
    EXPECT_TRUE(source.CanCopy());
    ASSERT_TRUE(source.Copy());
    // After Copy, the source's content matches the clipboard, and both CanCopy and CanPaste on the
    // source are false.
    EXPECT_FALSE(source.CanCopy());
    EXPECT_FALSE(source.CanPaste());
    EXPECT_TRUE(target.CanPaste());
    ASSERT_TRUE(target.Paste());
    EXPECT_EQ(target.GetType(), 0) << "the type is detected again from the pasted tag";
    EXPECT_EQ(Written(target), Written(source));
    EXPECT_FALSE(target.CanPaste());
    // Pasting does not move the reset point, so Reset returns to the DisplayID block and pasting
    // is offered again.
    EXPECT_TRUE(target.CanReset()) << "the reset point stays the block as read";
    EXPECT_FALSE(target.GetDIDDataList().CanReset());
    ASSERT_TRUE(target.Reset());
    EXPECT_EQ(target.GetType(), 2);
    EXPECT_TRUE(target.CanPaste());

    // Even a block of an unknown type can be copied and pasted whole.
    ExtensionBlockClass unknown = Decoded(Block({0x40, 0x01, 0x02}));
    // An unknown block goes onto the clipboard as raw bytes and pastes back as type -1.
    ASSERT_TRUE(unknown.Copy());
    ASSERT_TRUE(target.Paste());
    EXPECT_EQ(target.GetType(), -1);
    EXPECT_EQ(Written(target), Block({0x40, 0x01, 0x02}));
}

TEST(ExtensionBlockListClass, ReadAndWrite) {
    // The di block has tag 0x40 and a 0x99 in byte 127, so it passes through unchanged when kept.
    Bytes cea = CEABlock(3, 0, Video);
    Bytes di = Block({0x40, 0x01}, {0x99}, 127);
    Bytes zero(128, 0);
    struct Case {
        const char *what;
        int announced;
        std::vector<Bytes> blocks;
        int count;
    };
    const Case cases[] = {
        {"no extension", 0, {cea, cea, cea}, 0},
        {"one", 1, {cea, di, cea}, 1},
        {"five announced yield three", 5, {cea, di, zero}, 3},
        {"255 announced yield three", 255, {cea, di, zero}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Bytes image(386, 0);
        // Byte 0 is the announced count and byte 1 a base checksum of 0x42; blocks follow from
        // byte 2.
        image[0] = (unsigned char)c.announced;
        image[1] = 0x42;
        for (size_t i = 0; i < c.blocks.size(); i++)
            std::copy(c.blocks[i].begin(), c.blocks[i].end(), image.begin() + 2 + 128 * i);
        ExtensionBlockListClass list;
        ASSERT_TRUE(list.Read(image.data(), 386));
        // The count is the announced number capped at the three blocks the image holds room for,
        // so 5 and 255 both give 3.
        EXPECT_EQ(list.GetCount(), c.count);
        EXPECT_EQ(list.CanAdd(), c.count < 3);
        Bytes out(386, 0xEE);
        ASSERT_TRUE(list.Write(out.data(), 386));
        EXPECT_EQ(out[0], c.count) << "the real count is written";
        EXPECT_EQ(out[1], 0) << "the base block's checksum is left to the display record";
        for (int i = 0; i < 3; i++) {
            // Kept blocks are written as their round trip and slots past the count as 128 zero
            // bytes.
            Bytes expected = i < c.count ? RoundTrip(c.blocks[i]) : zero;
            EXPECT_EQ(Bytes(out.begin() + 2 + 128 * i, out.begin() + 130 + 128 * i), expected) << i;
        }
    }

    ExtensionBlockListClass list;
    Bytes image(130, 0);
    // 130 bytes hold two header bytes and one block, so both count and capacity are 1.
    image[0] = 2; // a 256-byte image announcing two blocks holds only one
    std::copy(cea.begin(), cea.end(), image.begin() + 2);
    ASSERT_TRUE(list.Read(image.data(), 130));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetCapacity(), 1);
    EXPECT_FALSE(list.CanAdd());
    EXPECT_FALSE(list.Read(nullptr, 386));
    // 129 bytes is accepted but holds no whole block, so the list reads as empty.
    ASSERT_TRUE(list.Read(image.data(), 129)) << "too short for a block";
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCapacity(), 0);
    ASSERT_TRUE(list.Read(image.data(), 130));
    Bytes out(129, 0xEE);
    EXPECT_FALSE(list.Write(out.data(), 129));
    // A refused write leaves all 129 prefilled bytes untouched.
    EXPECT_EQ(out, Bytes(129, 0xEE));
    EXPECT_FALSE(list.Write(nullptr, 130));
}

TEST(ExtensionBlockListClass, CanEditOnlyKnownTypes) {
    Bytes image(386, 0);
    image[0] = 3;
    // Slot 0 is a DisplayID block, slot 1 an unknown 0x40 block, slot 2 a Default block of zeros.
    Bytes blocks[] = {Block({0x70, 0x12}), Block({0x40}), Bytes(128, 0)};
    for (int i = 0; i < 3; i++)
        std::copy(blocks[i].begin(), blocks[i].end(), image.begin() + 2 + 128 * i);
    ExtensionBlockListClass list;
    ASSERT_TRUE(list.Read(image.data(), 386));
    EXPECT_TRUE(list.CanEdit(0));
    EXPECT_FALSE(list.CanEdit(1));
    EXPECT_TRUE(list.CanEdit(2)) << "a Default block can be edited into another type";
    // Index 3 is past the three blocks and cannot be edited; the unknown block can still be
    // deleted and exchanged.
    EXPECT_FALSE(list.CanEdit(3));
    EXPECT_TRUE(list.CanDelete(1));
    EXPECT_TRUE(list.CanExchange(0, 1));

    // An edited block goes back through its encoder.
    ExtensionBlockClass block;
    // Get and Set copy a block out of and back into the list; the typed block is then re-encoded.
    ASSERT_TRUE(list.Get(2, block));
    ASSERT_TRUE(block.SetType(0));
    ASSERT_TRUE(list.Set(2, block));
    ExtensionBlockClass back;
    ASSERT_TRUE(list.Get(2, back));
    EXPECT_EQ(Written(back), Block({0x02, 0x03, 0x04}));
}

TEST(ExtensionBlockListClass, WriteEmptyCEABlock) {
    ExtensionBlockListClass list;
    Bytes out(130, 0xEE);
    ASSERT_TRUE(list.WriteEmptyCEABlock(out.data(), 130));
    Bytes expected = Block({0x02, 0x03});
    // 0x02 + 0x03 + 0xFB = 0x100, so the 128 bytes sum to 0 modulo 256; byte 2 stays 0.
    expected[127] = 0xFB;
    expected.resize(130, 0);
    // The two bytes after the block, prefilled 0xEE, are expected to be zero after the call.
    EXPECT_EQ(out, expected);
    EXPECT_EQ(std::accumulate(out.begin(), out.begin() + 128, 0) % 256, 0);
    // Fewer than 128 bytes or a null buffer is refused.
    EXPECT_FALSE(list.WriteEmptyCEABlock(out.data(), 127));
    EXPECT_FALSE(list.WriteEmptyCEABlock(nullptr, 128));
}

TEST(DIDDetailedResolutionListClass, TypeIBlocks) {
    // Changing bytes 6 and 7 gives a timing that Read drops.
    Bytes bad = TypeI;
    bad[6] = 0x04, bad[7] = 0x00; // blanking 5, below front porch plus sync
    struct Case {
        const char *what;
        Bytes block;
        int timings;
    };
    // Each block is a 3-byte header of tag 03, 00 and length, then 20-byte timings: length 45
    // holds two whole ones, with 5 bytes dropped.
    const Case cases[] = {
        {"two timings", Concat({{0x03, 0x00, 40}, TypeI, TypeI}), 2},
        {"length 45 holds two whole timings", Concat({{0x03, 0x00, 45}, TypeI, TypeI, Bytes(5, 7)}),
         2},
        {"a timing that does not decode is dropped", Concat({{0x03, 0x00, 40}, bad, TypeI}), 1},
        {"no timings", {0x03, 0x00, 0x00}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DIDDetailedResolutionListClass list(5);
        ASSERT_TRUE(list.Read(c.block.data(), (int)c.block.size()));
        EXPECT_EQ(list.GetCount(), c.timings);
        EXPECT_FALSE(list.CanReset());
        // Two spare bytes prefilled 0xEE must come out zero; the header length is rewritten as 20
        // times the count.
        Bytes out(c.block.size() + 2, 0xEE);
        ASSERT_TRUE(list.Write(out.data(), (int)out.size()));
        Bytes expected = {0x03, 0x00, (unsigned char)(20 * c.timings)};
        for (int i = 0; i < c.timings; i++)
            expected = Concat({expected, Canonical(TypeI, 1)});
        expected.resize(out.size(), 0);
        EXPECT_EQ(out, expected);
    }

    DIDDetailedResolutionListClass list(5);
    Bytes serial = {0x0A, 0x00, 0x00};
    EXPECT_FALSE(list.Read(serial.data(), 3)) << "another tag";
    EXPECT_FALSE(list.Read(nullptr, 3));
    Bytes claimsMore = Concat({{0x03, 0x00, 100}, bad, TypeI});
    // The length byte claims 100 but only 43 bytes are given; the bad timing is dropped and one
    // timing is read.
    ASSERT_TRUE(list.Read(claimsMore.data(), (int)claimsMore.size()));
    EXPECT_EQ(list.GetCount(), 1) << "the length byte cannot lead past the bytes given";
    Bytes small(22);
    // One timing needs 3 + 20 = 23 bytes, so 22 is refused.
    EXPECT_FALSE(list.Write(small.data(), 22));
}

// A 45-byte type I block stays as read until it is edited, then it is stored with length 40.
TEST(DIDDetailedResolutionListClass, InTheDisplayIDCollection) {
    Bytes typeI = Concat({{0x03, 0x00, 45}, TypeI, TypeI, Bytes(5, 7)});
    Bytes section = Concat({typeI, {0x12, 0x00, 0x16}, Bytes(22, 0)});
    ExtensionBlockClass block = Decoded(DisplayIDBlock(0x12, 0, 0, section));
    DIDDataListClass &blocks = block.GetDIDDataList();
    ASSERT_EQ(blocks.GetCount(), 2);
    EXPECT_EQ(blocks.GetItemSize(0), 48);
    char summary[32];
    ASSERT_TRUE(blocks.GetSummaryText(0, summary, sizeof summary));
    EXPECT_STREQ(summary, "2 resolutions");
    Bytes out = Written(block);
    EXPECT_EQ(Bytes(out.begin() + 5, out.begin() + 53), typeI)
        << "unedited blocks keep their bytes";

    DIDDetailedResolutionListClass timings(5);
    ASSERT_TRUE(blocks.Get(0, timings));
    EXPECT_EQ(timings.GetCount(), 2);
    // Setting the list back re-encodes it with length 40, so the item is 43 bytes and the section
    // length 43 + 25.
    ASSERT_TRUE(blocks.Set(0, timings));
    EXPECT_EQ(blocks.GetItemSize(0), 43) << "stored back with length 40";
    out = Written(block);
    EXPECT_EQ(out[2], 43 + 25);
    EXPECT_EQ(Bytes(out.begin() + 5, out.begin() + 8), (Bytes{0x03, 0x00, 40}));
    EXPECT_EQ(Bytes(out.begin() + 48, out.begin() + 51), (Bytes{0x12, 0x00, 0x16}));
    ASSERT_TRUE(timings.Delete(1));
    ASSERT_TRUE(blocks.Set(0, timings));
    // One timing left makes the item 23 bytes, leaving 121 - 23 - 25 = 73.
    EXPECT_EQ(blocks.GetItemSize(0), 23);
    EXPECT_EQ(block.GetBytesLeft(), 121 - 23 - 25);

    DIDDetailedResolutionListClass wrongKind(5);
    // Get succeeds only when the target object's kind matches the data block at that index.
    EXPECT_FALSE(blocks.Get(1, wrongKind)) << "a tiled topology is not a timing block";
    TiledDisplayTopologyClass tile;
    EXPECT_TRUE(blocks.Get(1, tile));
}
