/*
 * Tests EDIDFileWriterClass, which writes a 512-byte, four-block image in one of several numbered
 * formats, and EDIDFileReaderClass, which reads such files back into an ImportTargetClass. Format
 * 1 is the 512 raw bytes, 2 a table dump with offsets, 3 a driver information file, 4 plain hex
 * rows and 5 a registry script; 0 and 6 are refused. Export and Import send everything through a
 * tmpfile, so each round trip writes one format and leaves the reader to recognise it. Target
 * stands in for a display record: it exposes the image the reader fills, checks the header and
 * records every ImportProperties call.
 */
#include "model/DisplayClass.h"
#include "store/EDIDFileReaderClass.h"
#include "store/EDIDFileWriterClass.h"
#include "testbed/Fixtures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The eight-byte header that HasHeader, BaseBlock and the corpus filter all compare against.
const unsigned char Header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

// A display record reduced to what an import touches.
struct Target : ImportTargetClass {
    // The reader writes into these bytes. Tests prefill them with a marker to see which bytes an
    // import changed.
    unsigned char Image[512] = {};
    // One entry per ImportProperties call: a copy of the 128-byte block passed, and the complete
    // flag.
    std::vector<std::pair<Bytes, bool>> Imported;
    unsigned char *GetImage() override { return Image; }
    bool HasHeader(const unsigned char *block) override {
        return std::memcmp(block, Header, 8) == 0;
    }
    void ImportProperties(const unsigned char *block, bool complete) override {
        Imported.push_back({Bytes(block, block + 128), complete});
    }
    // The trailing underscore is needed because a member named Bytes would hide the type alias
    // used inside this struct.
    Bytes Bytes_() const { return Bytes(Image, Image + 512); }
};

// A temporary file holding `contents`, rewound.
struct TempFile {
    std::FILE *File = std::tmpfile();
    // The contents are written and then rewound, so a reader starts at byte 0.
    explicit TempFile(const std::string &contents = "") {
        std::fwrite(contents.data(), 1, contents.size(), File);
        std::rewind(File);
    }
    ~TempFile() { std::fclose(File); }
    // Flushing before the rewind makes buffered writer output visible. The loop then reads to EOF,
    // one byte at a time.
    std::string Contents() {
        std::fflush(File);
        std::rewind(File);
        std::string text;
        for (int c; (c = std::getc(File)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }
};

std::string AsText(const Bytes &bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A base block with the header, a product identity and a valid checksum; `extensions` in byte 126.
Bytes BaseBlock(int extensions = 0) {
    Bytes block(128, 0);
    std::memcpy(block.data(), Header, 8);
    block[8] = 0x41, block[9] = 0xD0, block[10] = 0xFF, block[11] = 0x09;
    // Bytes 54 to 125 hold their own index, so the dump row at offset 70 reads 70 71 … 7D followed
    // by byte 126.
    for (int i = 54; i < 126; i++)
        block[i] = static_cast<unsigned char>(i);
    block[126] = static_cast<unsigned char>(extensions);
    int sum = 0;
    for (int i = 0; i < 127; i++)
        sum += block[i];
    // The negated sum makes all 128 bytes total 0 modulo 256.
    block[127] = static_cast<unsigned char>(-sum);
    return block;
}

// An extension block of tag byte 0 followed by 127 fill bytes. No checksum is computed for it.
Bytes Block(unsigned char tag, unsigned char fill) {
    Bytes block(128, fill);
    block[0] = tag;
    return block;
}

Bytes Image(std::initializer_list<Bytes> blocks) {
    Bytes image;
    for (const Bytes &b : blocks)
        image.insert(image.end(), b.begin(), b.end());
    // Pads to the 512-byte image with zero blocks. A fifth block would be cut off by the resize.
    image.resize(512, 0);
    return image;
}

std::string Export(const Bytes &image, int format, const char *model = "Monitor") {
    TempFile file;
    EDIDFileWriterClass writer(image.data(), "PNP09FF", model);
    // A failed Write is reported, but whatever reached the file is still returned.
    EXPECT_TRUE(writer.Write(file.File, format));
    return file.Contents();
}

// complete is passed through to the reader, and the reader's result is returned unchanged.
bool Import(const std::string &contents, Target &target, bool complete = true) {
    TempFile file(contents);
    EDIDFileReaderClass reader(file.File, target, complete);
    return reader.Read();
}

TEST(EDIDFileWriter, TableDumpOfOneBlock) {
    // One block gives three header lines and eight rows of sixteen bytes. The zero blocks 1 to 3
    // produce no rows, so there are 3 + 8 line breaks.
    std::string text = Export(Image({BaseBlock()}), 2);
    const char *expected = "EDID BYTES:\r\n"
                           "0x   00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\r\n"
                           "    ------------------------------------------------\r\n"
                           "00 | 00 FF FF FF FF FF FF 00 41 D0 FF 09 00 00 00 00\r\n";
    EXPECT_EQ(text.substr(0, std::strlen(expected)), expected);
    // Row 70 ends with byte 126, the extension count, which is 0 here.
    EXPECT_NE(text.find("\r\n70 | 70 71 72 73 74 75 76 77 78 79 7A 7B 7C 7D 00 "),
              std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + 8);
}

TEST(EDIDFileWriter, TableDumpOffsetsWidenFromThreeBlocks) {
    // With a third block, offsets take four hex digits, so the header and the rule shift right by
    // two spaces. The last row is 0170, since block 2 spans 0x100 to 0x17F. No 0180 row appears
    // because block 3 is empty.
    std::string text = Export(Image({BaseBlock(2), Block(2, 1), Block(2, 2)}), 2);
    EXPECT_NE(text.find("0x     00 01 02"), std::string::npos);
    EXPECT_NE(text.find("\r\n      -----"), std::string::npos);
    EXPECT_NE(text.find("\r\n0000 | 00 FF"), std::string::npos);
    EXPECT_NE(text.find("\r\n0170 | 02 02"), std::string::npos);
    EXPECT_EQ(text.find("\r\n0180 |"), std::string::npos);
}

TEST(EDIDFileWriter, PlainDump) {
    // Each row is 16 × 3 − 1 characters plus CR LF, which is 49. One block gives 8 rows, 392
    // characters, with no header.
    std::string text = Export(Image({BaseBlock()}), 4);
    EXPECT_EQ(text.substr(0, 49), "00 FF FF FF FF FF FF 00 41 D0 FF 09 00 00 00 00\r\n");
    EXPECT_EQ(text.size(), 8u * 49);
}

TEST(EDIDFileWriter, DriverInformationFile) {
    Bytes image = Image({BaseBlock(1), Block(2, 7)});
    std::string text = Export(image, 3);
    // rfind with position 0 checks that the file starts with this text.
    EXPECT_EQ(text.rfind("[Version]\r\nSignature=\"$Windows NT$\"\r\nClass=Monitor\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\n[Monitor.NTx86]\r\n%MODEL%=Monitor.Install,MONITOR\\PNP09FF\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n[Monitor.NTamd64]\r\n%MODEL%=Monitor.Install,MONITOR\\PNP09FF\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nHKR,EDID_OVERRIDE,\"0\",0x01,0x00,0xFF,0xFF"), std::string::npos);
    // Block 1 comes from Block(2, 7), so its line begins with the tag 0x02 and then the fill 0x07.
    EXPECT_NE(text.find("\r\nHKR,EDID_OVERRIDE,\"1\",0x01,0x02,0x07,0x07"), std::string::npos);
    std::string tail = "\r\n[Strings]\r\nMFR=\"EDID Override\"\r\nMODEL=\"Monitor\"\r\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // Every EDID line is the documented HKR,EDID_OVERRIDE,"<block>",0x01 form with 128 bytes.
    size_t at = text.find("HKR,EDID_OVERRIDE,\"1\"");
    std::string line = text.substr(at, text.find("\r\n", at) - at);
    // Each byte is written as ",0xXX", five characters, after the prefix.
    EXPECT_EQ(line.size(), std::strlen("HKR,EDID_OVERRIDE,\"1\",0x01") + 128 * 5);
}

TEST(EDIDFileWriter, MissingMiddleBlock) {
    // Block 2 has tag 0 while block 3 after it has data, so GetBlockCount still reports 4.
    Bytes image = Image({BaseBlock(3), Block(2, 1), Block(0, 0), Block(0x70, 3)});
    EXPECT_EQ(DisplayClass::GetBlockCount(image.data()), 4);
    EXPECT_EQ(Export(image, 1).size(), 512u);
    std::string plain = Export(image, 4);
    // The plain dump writes all 32 rows, including the empty block's. The driver file and the
    // registry script leave out block 2 but keep block 3.
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), 32);
    std::string inf = Export(image, 3);
    EXPECT_EQ(inf.find("EDID_OVERRIDE,\"2\""), std::string::npos);
    EXPECT_NE(inf.find("EDID_OVERRIDE,\"3\""), std::string::npos);
    std::string reg = Export(image, 5);
    EXPECT_EQ(reg.find("FakeEDID_0_2_"), std::string::npos);
    EXPECT_NE(reg.find("\"FakeEDID_9_3_d041_9ff\"=hex:70,03"), std::string::npos);
}

TEST(EDIDFileWriter, IntelRegistryScript) {
    std::string text = Export(Image({BaseBlock()}), 5);
    EXPECT_EQ(text.substr(0, 38), "Windows Registry Editor Version 5.00\r\n");
    EXPECT_NE(text.find("\r\n[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Class\\"
                        "{4d36e968-e325-11ce-bfc1-08002be10318}\\0009]\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n\"FakeEDID_0_0_d041_9ff\"=hex:00,ff,ff,ff,ff,ff,ff,00,41,d0"),
              std::string::npos);
    // Both loops count overlapping occurrences by restarting one character past each hit. A
    // single-block image yields 100 EDID values and 10 switch values.
    size_t values = 0;
    for (size_t at = 0; (at = text.find("\"FakeEDID_", at)) != std::string::npos; at++)
        values++;
    EXPECT_EQ(values, 100u);
    size_t switches = 0;
    for (size_t at = 0;
         (at = text.find("\"ReadEDIDFromRegistry\"=dword:00000001\r\n", at)) != std::string::npos;
         at++)
        switches++;
    EXPECT_EQ(switches, 10u);
}

TEST(EDIDFileWriter, RefusesUnknownFormats) {
    TempFile file;
    Bytes image = Image({BaseBlock()});
    EDIDFileWriterClass writer(image.data(), "PNP09FF", "M");
    // Unknown formats return false and write nothing, so the file stays empty.
    EXPECT_FALSE(writer.Write(file.File, 0));
    EXPECT_FALSE(writer.Write(file.File, 6));
    EXPECT_EQ(file.Contents(), "");
}

// Every real EDID written in formats 1 to 4 reads back to the same image.
TEST(EDIDFileRoundTrip, CorpusThroughEveryTextFormat) {
    // Fixtures without the header are skipped. Blocks beyond GetBlockCount are expected back as
    // zero, because an export carries no more than the counted blocks.
    std::vector<std::string> names = ListFixtures("corpus", ".bin");
    ASSERT_FALSE(names.empty());
    for (const std::string &name : names) {
        Bytes image = ReadFixture("corpus/" + name);
        image.resize(512, 0);
        if (std::memcmp(image.data(), Header, 8) != 0) continue;
        Bytes expected = image;
        int blocks = DisplayClass::GetBlockCount(image.data());
        for (int b = blocks; b < 4; b++)
            std::memset(&expected[b * 128], 0, 128);
        for (int format = 1; format <= 4; format++) {
            Bytes want = expected;
            // The driver file omits blocks whose tag byte is zero, so for format 3 such blocks are
            // expected back as all zero.
            if (format == 3)
                for (int b = 1; b < 4; b++)
                    if (want[b * 128] == 0) std::memset(&want[b * 128], 0, 128);
            Target target;
            // Prefilling with 0x55 catches any byte the reader leaves unwritten.
            std::memset(target.Image, 0x55, 512);
            ASSERT_TRUE(Import(Export(image, format), target)) << name << " format " << format;
            EXPECT_EQ(target.Bytes_(), want) << name << " format " << format;
        }
    }
}

// Each pattern is given the layout it must read: 256 raw bytes, the plain dump, the table dump and
// a comma list of 0x numbers. Each must yield the whole two-block image.
TEST(EDIDFileReader, ReadersRecogniseTheirLayouts) {
    Bytes image = Image({BaseBlock(1), Block(2, 9)});
    std::string dat = Export(image, 2), plain = Export(image, 4), inf = Export(image, 3);
    struct Case {
        const char *pattern;
        std::string file;
    } cases[] = {
        {"(bbbbbbbbbbbbbbbb)", AsText(Bytes(image.begin(), image.begin() + 256))},
        {"(hhhhhhhhhhhhhhhh)", plain},
        {"lll(oshhhhhhhhhhhhhhhh)", dat},
        {"(xcxcxcxcxcxcxcxcxcxcxcxcxcxcxcxc)",
         [&] {
             std::string list;
             char number[8];
             for (int i = 0; i < 256; i++) {
                 // Lower-case hex without padding, so 0 becomes "0x0," and 255 becomes "0xff,".
                 std::snprintf(number, sizeof number, "0x%x,", image[i]);
                 list += number;
             }
             return list;
         }()},
    };
    for (const Case &c : cases) {
        Target target;
        TempFile file(c.file);
        EDIDFileReaderClass reader(file.File, target, true);
        EXPECT_TRUE(reader.ReadPattern(c.pattern)) << c.pattern;
        EXPECT_EQ(target.Bytes_(), image) << c.pattern;
    }
    Target target;
    TempFile file(inf);
    EDIDFileReaderClass reader(file.File, target, true);
    // Driver information files have their own reader method rather than a pattern.
    EXPECT_TRUE(reader.ReadDriverInformation());
    EXPECT_EQ(target.Bytes_(), image);
}

// The base block announces one extension, but the file holds only 128 bytes. Block 1 therefore
// comes back zero, and the properties are imported once with complete set.
TEST(EDIDFileReader, BinaryWithOneAnnouncedExtensionGetsAZeroBlock) {
    Target target;
    std::memset(target.Image, 0x33, 512);
    Bytes base = BaseBlock(1);
    ASSERT_TRUE(Import(AsText(base), target));
    EXPECT_EQ(target.Bytes_(), Image({base}));
    ASSERT_EQ(target.Imported.size(), 1u);
    EXPECT_TRUE(target.Imported[0].second);
}

// With complete false, the target's first 35 bytes keep their 0x33, the rest of block 0 is taken
// from the file, and ImportProperties receives false.
TEST(EDIDFileReader, PartialImportKeepsTheIdentification) {
    Target target;
    std::memset(target.Image, 0x33, 512);
    Bytes base = BaseBlock();
    ASSERT_TRUE(Import(AsText(base), target, false));
    Bytes expected(512, 0);
    std::memset(expected.data(), 0x33, 35);
    std::copy(base.begin() + 35, base.end(), expected.begin() + 35);
    EXPECT_EQ(target.Bytes_(), expected);
    ASSERT_EQ(target.Imported.size(), 1u);
    EXPECT_FALSE(target.Imported[0].second);
}

TEST(EDIDFileReader, OffsetsPlaceExtensionBlocksAndRaiseTheCount) {
    std::string dat = Export(Image({BaseBlock(1), Block(2, 9)}), 2);
    // Keep the three header lines and block 1's rows only.
    size_t lines = 0, at = 0;
    // Advances past the three header lines and block 0's eight rows. The substring up to "00 | "
    // keeps the header, so only rows 80 to F0 remain.
    while (lines < 3 + 8)
        at = dat.find('\n', at) + 1, lines++;
    std::string onlyBlock1 = dat.substr(0, dat.find("00 | ")) + dat.substr(at);
    Target target;
    Bytes own = BaseBlock(0);
    std::copy(own.begin(), own.end(), target.Image);
    // No base block is read, so the target's own block 0 is kept. Its extension count rises from 0
    // to 1 to cover the stored block 1, and no properties are imported.
    ASSERT_TRUE(Import(onlyBlock1, target));
    EXPECT_EQ(target.Image[126], 1);
    EXPECT_EQ(Bytes(target.Image + 128, target.Image + 256), Block(2, 9));
    EXPECT_TRUE(target.Imported.empty());
}

TEST(EDIDFileReader, LaterDriverLinesReplaceEarlierOnes) {
    Bytes image = Image({BaseBlock(1), Block(2, 9)});
    std::string first = Export(image, 3);
    Bytes changed = Image({BaseBlock(1), Block(2, 4)});
    std::string second = Export(changed, 3);
    size_t at = second.find("HKR,EDID_OVERRIDE,\"1\"");
    // Takes the block 1 line of the second file, including its CR LF, and appends it after the
    // complete first file.
    std::string line = second.substr(at, second.find("\r\n", at) + 2 - at);
    Target target;
    ASSERT_TRUE(Import(first + "\r\n" + line, target));
    EXPECT_EQ(target.Bytes_(), changed);
}

// Files that no reader may accept: the import must fail and leave the image untouched.
TEST(EDIDFileReader, RejectsWhatIsNotAnEDID) {
    Bytes base = BaseBlock();
    std::string huge(1 << 20, 'A');
    std::string longLine = std::string(5000, ' ') + "HKR,EDID_OVERRIDE,\"0\",0x01\r\n";
    std::string noise;
    for (int i = 0; i < 4096; i++)
        noise += static_cast<char>((i * 7919 + 13) % 251);
    std::string wrongHeader = AsText(base);
    wrongHeader[1] = 0x00;
    // A number past 32 bits must not wrap round into a byte.
    std::string overflow = "0x00,0xff,0xff,0xff,0xff,0xff,0xff,0x00,";
    for (int i = 0; i < 120; i++)
        overflow += "0x100000000,";
    // A block 0 line with two bytes instead of 128.
    std::string shortInf = "HKR,EDID_OVERRIDE,\"0\",0x01,0x00,0xFF\r\n";
    std::string bigInfByte = Export(Image({base}), 3);
    // Six characters past ",0x01," is block 0's first byte, "0x00". It is replaced by "0x100",
    // which is past a byte's range.
    bigInfByte.replace(bigInfByte.find(",0x01,0x00,") + 6, 4, "0x100");
    // Three header lines, a row at offset 80 with only spaces, and then a row at 00.
    std::string datWithoutBytes = "a\nb\nc\n80 | " + std::string(16 * 3, ' ') + "\n00 | 00";
    const std::string cases[] = {"",       huge,     longLine,   noise,          wrongHeader,
                                 overflow, shortInf, bigInfByte, datWithoutBytes};
    for (const std::string &contents : cases) {
        Target target;
        // The 0x5A fill shows that a rejected file left every byte as it was.
        std::memset(target.Image, 0x5A, 512);
        EXPECT_FALSE(Import(contents, target)) << contents.substr(0, 40);
        EXPECT_EQ(target.Bytes_(), Bytes(512, 0x5A)) << contents.substr(0, 40);
    }
}

TEST(EDIDFileReader, BackwardsOffsetEndsTheReaderKeepingWhatItStored) {
    std::string dat = Export(Image({BaseBlock(1), Block(2, 9)}), 2);
    // Block 1's rows move to offsets of block 0 after block 0 was read: they go backwards.
    size_t at = dat.find("80 | ");
    // Relabelling row 80 as 00 makes the offsets run backwards after block 0. The reader stops
    // there but still succeeds, keeping block 0 and leaving block 1 zero.
    std::string backwards = dat.substr(0, at) + "00" + dat.substr(at + 2);
    Target target;
    ASSERT_TRUE(Import(backwards, target));
    EXPECT_EQ(Bytes(target.Image, target.Image + 128), BaseBlock(1));
    EXPECT_EQ(Bytes(target.Image + 128, target.Image + 256), Bytes(128, 0));
}

} // namespace
