/*
 * Runs the check command on crafted EDID images written to a temporary file, and compares its exit
 * code and output lines. The Image helper starts from a base block in the form a save writes. It
 * appends extension blocks, sets the extension count, applies one change and then fixes every
 * checksum, so each case differs from a file a save keeps in the one point it tests. Miscounted
 * breaks a checksum afterwards. One test runs the rule cases, expecting exit code 3 and the named
 * lines. Another expects DisplayID 2.x faults to be printed as notes with exit code 0.
 */
#include "support/BlockBytes.h"
#include "support/CommandLineRun.h"
#include "testbed/TempFolder.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<unsigned char>;

// A base block in the form a save writes it: version 1.3, digital input, preferred timing mode,
// three established and two standard timings, 1920x1080 at 60 Hz with the image size made up
// from it, the name "TEST", two dummy descriptors and one extension block.
const char BaseBlockText[] =
    "00 FF FF FF FF FF FF 00 6A 8C 34 12 01 00 00 00 01 1E 01 03 80 34 1D 78 0A EE 91 A3 54 4C "
    "99 26 0F 50 54 21 08 00 D1 C0 81 80 01 01 01 01 01 01 01 01 01 01 01 01 "
    "02 3A 80 18 71 38 2D 40 58 2C 45 00 E0 0E 11 00 00 1E "
    "00 00 00 FC 00 54 45 53 54 0A 20 20 20 20 20 20 20 20 "
    "00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "01 00";

// A CEA-861 block as a save writes it: TV resolutions, audio formats, a speaker setup and an
// HDMI support block with both YCbCr flags, then 1280x720 at 60 Hz.
const char CEADataBlocks[] = "43 10 04 03 23 09 07 07 83 01 00 00 65 03 0C 00 10 00";
const char CEATiming[] = "01 1D 00 72 51 D0 1E 20 6E 28 55 00 40 B4 10 00 00 1E";

// Pads the parsed bytes with zeros to one 128-byte block; the checksum stays zero until
// SetChecksums runs.
Bytes Block(const std::string &text) {
    Bytes block = HexBytes(text);
    block.resize(128, 0);
    return block;
}

// Builds a CEA-861 extension: the tag 02, revision 03, the offset of the detailed timings and the
// flags byte, then the data blocks and what follows them. The offset is 4 plus the data blocks'
// length: the default 18 bytes give 22, and the "filler" case's 19 bytes give 23, which the check
// reports as written as 22.
Bytes CEABlock(const std::string &dataBlocks = CEADataBlocks, int flags = 0x70,
               const std::string &after = CEATiming) {
    Bytes data = HexBytes(dataBlocks);
    Bytes block = {0x02, 0x03, static_cast<unsigned char>(4 + data.size()),
                   static_cast<unsigned char>(flags)};
    block.insert(block.end(), data.begin(), data.end());
    Bytes rest = HexBytes(after);
    block.insert(block.end(), rest.begin(), rest.end());
    block.resize(128, 0);
    return block;
}

// Walks whole 128-byte blocks only, so a trailing partial block is left alone. Each block's last
// byte is set so that the block sums to 0 mod 256. For example, if the first 127 bytes sum to
// 0x1234, the low byte is 0x34, and the checksum becomes 0xCC, since 0x34 + 0xCC = 0x100.
void SetChecksums(Bytes &image) {
    for (size_t block = 0; block + 128 <= image.size(); block += 128) {
        unsigned sum = 0;
        for (int i = 0; i < 127; i++)
            sum += image[block + i];
        image[block + 127] = static_cast<unsigned char>(-sum & 0xFF);
    }
}

// The base block followed by the given extension blocks, every checksum right.
Bytes Image(const std::vector<Bytes> &blocks = {CEABlock()},
            const std::function<void(Bytes &)> &change = nullptr) {
    Bytes image = Block(BaseBlockText);
    // Byte 126 is set to the number of blocks passed, so a case that wants a wrong extension count
    // must change it in `change`.
    image[126] = static_cast<unsigned char>(blocks.size());
    for (const Bytes &block : blocks)
        image.insert(image.end(), block.begin(), block.end());
    // The change runs before the checksums are set, so it never causes a checksum finding of its
    // own.
    if (change) change(image);
    SetChecksums(image);
    return image;
}

Bytes With(std::function<void(Bytes &)> change) {
    return Image({CEABlock()}, change);
}

// An image whose byte `at` is one more than its checksums allow.
Bytes Miscounted(Bytes image, int at) {
    image[at]++;
    return image;
}

// Each run gets its own file in the given folder, and the check command writes only to its output
// streams, so the folder's contents do not matter.
CommandLineRun Check(const Bytes &image, TempFolder &folder) {
    std::string path = folder.File("edid.bin");
    EXPECT_TRUE(WriteBytes(path, image));
    return RunCommandLine({"check", path}, nullptr);
}

// The unchanged image matches what a save writes: the check prints nothing and exits 0.
TEST(CheckCommand, AFileASaveKeepsPrintsNothing) {
    TempFolder folder;
    CommandLineRun run = Check(Image(), folder);
    EXPECT_EQ(0, run.ExitCode);
    EXPECT_EQ("", run.Out);
    EXPECT_EQ("", run.Err);
}

// Each crafted EDID differs from the one above in one point, and check names the rule.
struct CheckCase {
    // Used only in SCOPED_TRACE, to say which case failed.
    const char *Name;
    Bytes Image;
    // Each line must appear among the output lines; other lines may appear too, so a case lists
    // only the findings its change causes.
    std::vector<std::string> Lines;
};

TEST(CheckCommand, EachRuleNamesItsBytes) {
    // Shared by the cases on the base block's first detailed timing, whose findings all carry this
    // text.
    const std::string timing = "detailed timing 1920x1080 at 148.50 MHz";
    const std::string order = "descriptors are written in the order detailed timings, standard "
                              "timings, range limits, name, serial number";
    const CheckCase cases[] = {
        {"version",
         With([](Bytes &e) { e[19] = 2; }),
         {"byte 19: version 1.2 written as 1.3: only versions 1.3 and 1.4 are written"}},
        {"video input",
         With([](Bytes &e) { e[20] = 0xA5; }),
         {"byte 20: video input: the interface and colour depth bits of version 1.4 cleared for "
          "version 1.3"}},
        {"manufacturer bit",
         With([](Bytes &e) { e[8] |= 0x80; }),
         {"byte 8: manufacturer ID: reserved bit 7 written as 0"}},
        {"preferred timing",
         With([](Bytes &e) { e[24] &= ~0x02; }),
         {"byte 24: feature support: preferred timing mode bit set"}},
        {"continuous frequency",
         With([](Bytes &e) { e[24] |= 0x01; }),
         {"byte 24: feature support: continuous frequency bit cleared: it is written only beside "
          "range limits with rate offsets"}},
        {"established timings",
         With([](Bytes &e) {
             // Two changed bytes give a single finding that lists both bytes and all three dropped
             // timings.
             e[35] |= 0x80;
             e[37] = 0x81;
         }),
         {"bytes 35, 37: established timings the model has no item for dropped: 720x400 @ 70 Hz, "
          "1152x870 @ 75 Hz, manufacturer mode 0"}},
        {"standard timing gap",
         With([](Bytes &e) {
             // Zeroing bytes 40-41 leaves a gap before the valid code in bytes 42-43. The one
             // change yields two findings: the invalid code is dropped, and the later timing moves
             // up. Their bytes overlap at 40-41.
             e[40] = e[41] = 0x00;
             e[42] = 0x81;
             e[43] = 0x80;
         }),
         {"bytes 40-41: standard timing codes that are no valid standard timing dropped: 00 00",
          "bytes 40-43: standard timings moved up: they are written in order without gaps, into "
          "bytes 38-53 first and then into standard timing descriptors"}},
        {"text descriptor",
         With([](Bytes &e) {
             // Offset 90 is the third descriptor slot (bytes 90-107), where the base block has a
             // dummy descriptor. The finding lists only the bytes that differ from that dummy:
             // bytes 90-92 and 94 are zero in both forms.
             Bytes text = HexBytes("00 00 00 FE 00 48 45 4C 4C 4F 0A 20 20 20 20 20 20 20");
             std::copy(text.begin(), text.end(), e.begin() + 90);
         }),
         {"bytes 93, 95-107: text string descriptor (tag FE) written as a dummy descriptor: the "
          "model has no item for it"}},
        {"range limits",
         With([](Bytes &e) {
             // Byte 100 is zero both here and in the dummy descriptor it replaces, so the finding
             // skips it: bytes 93, 95-99 and 101-107.
             Bytes range = HexBytes("00 00 00 FD 00 38 4C 1E 53 0F 00 0A 20 20 20 20 20 20");
             std::copy(range.begin(), range.end(), e.begin() + 90);
         }),
         {"bytes 93, 95-99, 101-107: range limits descriptor not written: a recorded EDID's "
          "range limits are not included"}},
        {"serial number",
         With([](Bytes &e) {
             // Offset 108 is the last descriptor slot, the second dummy in the base block.
             Bytes serial = HexBytes("00 00 00 FF 00 31 32 33 0A 20 20 20 20 20 20 20 20 20");
             std::copy(serial.begin(), serial.end(), e.begin() + 108);
         }),
         {"bytes 111, 113-125: serial number descriptor not written: a recorded EDID's serial "
          "number is not included"}},
        {"name moved",
         With([](Bytes &e) { std::swap_ranges(e.begin() + 72, e.begin() + 90, e.begin() + 108); }),
         {"bytes 75, 77-89, 111, 113-125: name descriptor moved from bytes 108-125 to bytes "
          "72-89: " +
          order}},
        {"zero front porch",
         With([](Bytes &e) { e[62] = 0; }),
         {"bytes 54-71: " + timing + " dropped: the model cannot hold horizontal front porch 0",
          "bytes 54-71, 75, 77-89: name descriptor moved from bytes 72-89 to bytes 54-71: " +
              order}},
        {"border",
         With([](Bytes &e) { e[69] = 2; }),
         {"byte 69: " + timing + ": border pixels are not kept"}},
        {"analogue sync",
         With([](Bytes &e) { e[71] = 0x06; }),
         {"byte 71: " + timing + ": sync type written as digital separate sync"}},
        {"stereo bit",
         With([](Bytes &e) { e[71] |= 0x01; }),
         {"byte 71: " + timing + ": stereo bit 0 without bits 6-5 (no stereo mode) cleared"}},
        {"base checksum",
         Miscounted(Image(), 127),
         {"byte 127: checksum of block 0 corrected: the file's was wrong"}},
        {"CEA revision",
         Image({CEABlock()}, [](Bytes &e) { e[129] = 1; }),
         {"byte 129: block 1 (CEA-861): revision 1 written as 3"}},
        {"native count",
         Image({CEABlock()}, [](Bytes &e) { e[131] |= 0x02; }),
         {"byte 131: block 1 (CEA-861): number of native detailed timings (byte 3 bits 3-0) "
          "written as 0"}},
        {"basic audio",
         Image({CEABlock(CEADataBlocks, 0x30)}),
         {"byte 131: block 1 (CEA-861): basic audio bit set: the block has an audio or speaker "
          "data block"}},
        {"YCbCr without HDMI",
         Image({CEABlock("43 10 04 03 23 09 07 07 83 01 00 00", 0x70)}),
         {"byte 131: block 1 (CEA-861): YCbCr 4:4:4 and 4:2:2 bits cleared: they are kept only "
          "beside an HDMI support data block"}},
        {"filler",
         Image({CEABlock("43 10 04 03 00 23 09 07 07 83 01 00 00 65 03 0C 00 10 00")}),
         {"byte 136: block 1 (CEA-861): zero filler between data blocks dropped",
          "bytes 136-138, 140-142, 144-150: block 1 (CEA-861): data blocks moved up: they are "
          "written one after another",
          "byte 130: block 1 (CEA-861): offset of the detailed timings 23 written as 22: they "
          "follow the data blocks",
          "bytes 150-165, 167-168: block 1 (CEA-861): detailed timing 1280x720 at 74.25 MHz moved "
          "from bytes 151-168 to 150-167: they follow the data blocks"}},
        {"cut data block",
         Image({CEABlock()}, [](Bytes &e) { e[144] = 0x67; }),
         {"byte 144: block 1 (CEA-861): data block at byte 16 runs past its area: cut to 6 "
          "bytes, its length written so"}},
        {"descriptor among timings",
         Image({CEABlock(CEADataBlocks, 0x70,
                         std::string(CEATiming) + " 00 00 00 FC 00 54 56 0A 20 20 20 20 20 20 20 "
                                                  "20 20 20")}),
         {"bytes 171, 173-185: block 1 (CEA-861): display descriptor among the detailed timings "
          "dropped: only timings are read there"}},
        {"CEA offset below 4",
         Image({CEABlock()}, [](Bytes &e) { e[130] = 2; }),
         {"bytes 130-167 (30 of them): block 1 (CEA-861): offset 2 below 4: the block is read "
          "without data blocks or detailed timings"}},
        {"DisplayID header",
         Image({Block("70 13 06 03 00 00 00 03 41 42 43 1B")}),
         {"byte 129: block 1 (DisplayID): version 1.3 written as 1.2",
          "byte 131: block 1 (DisplayID): product type 3 written as 0",
          "byte 139: block 1 (DisplayID): section checksum recomputed"}},
        {"VTB-EXT CVT codes",
         Image({Block("10 01 01 01 00 " + std::string(CEATiming) + " 11 22 33")}),
         {"bytes 131, 151-153: block 1 (VTB-EXT): 1 CVT timing code dropped: the model has no "
          "item for them"}},
        {"Default block",
         Image({Block("00 11 22")}),
         {"bytes 129-130, 255: block 1: a block with tag 0 is written as zeros"}},
        {"carried block",
         Miscounted(Image({Block("40 01 02 03")}), 255),
         {"byte 255: block 1 (DI-EXT: Display Information) carried unchanged; its checksum "
          "corrected"}},
        {"block not announced",
         Image({CEABlock()}, [](Bytes &e) { e[126] = 0; }),
         {"bytes 128-255 (33 of them): block 1 dropped: the extension count announces 0 "
          "blocks"}},
        {"extension count",
         Image({CEABlock()}, [](Bytes &e) { e[126] = 4; }),
         {"byte 126: extension count 4 written as 3: at most three extension blocks are kept"}},
        {"erased block",
         Image({Bytes(128, 0xFF)}),
         {"bytes 128-255: block 1 of erased bytes (FF) replaced by an empty CEA-861 block: "
          "an erased block announces no extension"}},
    };
    // Each case runs in a fresh folder so that no case sees another's file.
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        CommandLineRun run = Check(c.Image, folder);
        // Exit code 3 is what check returns when a save would change the file. The error stream is
        // printed on failure.
        EXPECT_EQ(3, run.ExitCode) << run.Err;
        EXPECT_EQ("", run.Err);
        std::vector<std::string> lines = run.OutLines();
        for (const std::string &line : c.Lines)
            EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), line))
                << line << "\nnot in:\n"
                << run.Out;
        // The phrase belongs to the line for changed bytes that no rule names, so its absence
        // shows that every change a case makes is explained by a named rule.
        EXPECT_EQ(std::string::npos, run.Out.find("no rule names")) << run.Out;
    }
}

// A DisplayID 2.x section is written as read: a sound one gives no line and exit code 0; its
// faults are named, carried as they are, and change nothing.
TEST(CheckCommand, DisplayID2SectionsAreCarriedAndTheirFaultsNamed) {
    // 2.0, generic display; an empty type VII block and a range limits block; section checksum.
    const std::string section = "70 20 0F 02 00 22 00 00 25 00 09 71 DC 0B 71 DC 0B 30 A5 80 ";
    // Block2 is the single extension placed after the base block. Lines is the exact expected
    // output, and stays empty for a sound section.
    struct Case {
        const char *Name;
        Bytes Block2;
        std::vector<std::string> Lines;
    };
    // Unlike the rule cases, every case here expects exit code 0: a fault in a DisplayID 2.x
    // section is only a note, because the section is written as read.
    const Case cases[] = {
        {"sound", Block(section + "7A"), {}},
        {"wrong section checksum",
         Block(section + "7B"),
         {"byte 148: block 1 (DisplayID): carried as read: section checksum wrong"}},
        {"data block past the section",
         Block("70 20 0F 02 00 22 00 00 25 00 0A 71 DC 0B 71 DC 0B 30 A5 80 79"),
         {"bytes 136-147: block 1 (DisplayID): carried as read: data block at byte 8 runs past "
          "the section (13 bytes, 12 left)"}},
        {"section length past the block",
         Block("70 20 80 02 00 22 00 00"),
         {"byte 130: block 1 (DisplayID): carried as read: section length 128 runs past the "
          "block (at most 121)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        CommandLineRun run = Check(Image({c.Block2}), folder);
        // Exit code 0 even when a fault line is printed: notes change no byte.
        EXPECT_EQ(0, run.ExitCode) << run.Err;
        // The whole output is compared, so a sound section must print nothing at all.
        EXPECT_EQ(c.Lines, run.OutLines());
    }
}

} // namespace
