#include "model/DisplayClass.h"
#include "model/ExtensionBlockClass.h"
#include "support/Fixtures.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A record made from an EDID as loading makes it, without the registry.
struct FileDisplay : DisplayClass {
    explicit FileDisplay(Bytes edid) {
        edid.resize(512, 0);
        std::memcpy(EDID, edid.data(), 512);
        DecodeImage(false);
    }
    // The image as a save would write it.
    Bytes Encoded() {
        EncodeLists();
        Properties.Write(EDID);
        UpdateChecksums(EDID);
        return Bytes(EDID, EDID + 512);
    }
    std::string Name() {
        char name[16];
        Properties.GetName(name, sizeof name);
        return name;
    }
};

struct TempPath {
    std::string Path;
    TempPath() {
        char name[L_tmpnam];
        Path = std::tmpnam(name) ? name : "display-files-test.tmp";
    }
    ~TempPath() { std::remove(Path.c_str()); }
    void Write(const Bytes &bytes) {
        std::FILE *file = std::fopen(Path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
};

Bytes Corpus(const std::string &name) {
    Bytes edid = ReadFixture("corpus/" + name);
    edid.resize(edid.size() / 128 * 128);
    if (edid.size() > 512) edid.resize(512);
    return edid;
}

// Every export format that the readers know reads back into a record as the same EDID.
TEST(DisplayFiles, ExportedFormatsImportBack) {
    for (const std::string &name : ListFixtures("corpus", ".bin")) {
        Bytes edid = Corpus(name);
        if (edid.size() < 128 || !DisplayClass::HasHeader(edid.data())) continue;
        FileDisplay source(edid);
        Bytes expected = source.Encoded();
        for (int format = 1; format <= 4; format++) {
            TempPath file;
            ASSERT_TRUE(source.Export(file.Path.c_str(), format, "Model")) << name;
            FileDisplay target(Corpus("ACR00A0_0C4C080FE78C.bin"));
            ASSERT_TRUE(target.Import(file.Path.c_str(), true)) << name << " format " << format;
            Bytes imported = target.Encoded();
            // The driver information file stands in an empty CEA-861 block for extensions the
            // model dropped; loading counts that placeholder as no block.
            if (format == 3 && expected[126] == 0 && imported[126] == 0) {
                std::fill(imported.begin() + 128, imported.begin() + 256, 0);
                std::fill(expected.begin() + 128, expected.begin() + 256, 0);
            }
            EXPECT_EQ(imported, expected) << name << " format " << format;
        }
    }
}

TEST(DisplayFiles, PartialImportKeepsTheIdentification) {
    FileDisplay target(Corpus("ACR00A0_0C4C080FE78C.bin"));
    FileDisplay source(Corpus("DEL408E_B23CB4E2ADAC.bin"));
    Bytes before = target.Encoded();
    std::string ownName = target.Name();
    TempPath file;
    ASSERT_TRUE(source.Export(file.Path.c_str(), 1, "x"));
    ASSERT_TRUE(target.Import(file.Path.c_str(), false));
    Bytes after = target.Encoded();
    EXPECT_EQ(Bytes(after.begin() + 8, after.begin() + 12),
              Bytes(before.begin() + 8, before.begin() + 12))
        << "product ID";
    EXPECT_EQ(Bytes(after.begin() + 16, after.begin() + 35),
              Bytes(before.begin() + 16, before.begin() + 35))
        << "date, version and basic parameters";
    EXPECT_EQ(target.Name(), ownName);
    Bytes theirs = source.Encoded();
    EXPECT_EQ(Bytes(after.begin() + 35, after.begin() + 54),
              Bytes(theirs.begin() + 35, theirs.begin() + 54))
        << "established and standard timings come from the file";

    FileDisplay complete(Corpus("ACR00A0_0C4C080FE78C.bin"));
    ASSERT_TRUE(complete.Import(file.Path.c_str(), true));
    EXPECT_EQ(complete.Encoded(), theirs);
}

TEST(DisplayFiles, AnnouncedExtensionWithoutItsBlockBecomesADefaultBlock) {
    Bytes edid = Corpus("ACR00A0_0C4C080FE78C.bin");
    ASSERT_EQ(edid.size(), 128u);
    edid[126] = 1;
    edid[127]--;
    TempPath file;
    file.Write(edid);
    FileDisplay target(Corpus("DEL408E_B23CB4E2ADAC.bin"));
    ASSERT_TRUE(target.Import(file.Path.c_str(), true));
    ASSERT_EQ(target.GetExtensionBlocks().GetCount(), 1);
    ExtensionBlockClass block;
    ASSERT_TRUE(target.GetExtensionBlocks().Get(0, block));
    char text[64];
    ExtensionBlockClass::GetTypeName(block.GetType(), text, sizeof text);
    EXPECT_STREQ(text, "Default");
}

TEST(DisplayFiles, FailedImportLeavesTheModelAlone) {
    FileDisplay target(Corpus("DEL408E_B23CB4E2ADAC.bin"));
    Bytes before = target.Encoded();
    TempPath file;
    file.Write(Bytes(300, 0x42));
    EXPECT_FALSE(target.Import(file.Path.c_str(), true));
    EXPECT_FALSE(target.Import("/nonexistent/folder/file.bin", true));
    EXPECT_EQ(target.Encoded(), before);
}

// A display whose extension blocks were all removed exports its driver information file with an
// empty CEA-861 block as block 1, as a saved override carries it; other formats and the record's
// own image do not get it.
TEST(DisplayFiles, DriverInformationFileAnnouncesRemovedExtensions) {
    FileDisplay display(Corpus("ACR02FF_731407815439.bin"));
    ASSERT_GT(display.GetExtensionBlocks().GetCount(), 0);
    display.GetExtensionBlocks().DeleteAll();
    TempPath inf, binary;
    ASSERT_TRUE(display.Export(inf.Path.c_str(), 3, "Model"));
    ASSERT_TRUE(display.Export(binary.Path.c_str(), 1, "Model"));
    EXPECT_EQ(display.GetEDID()[126], 0);

    std::FILE *file = std::fopen(inf.Path.c_str(), "rb");
    std::string text;
    for (int c; (c = std::getc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    EXPECT_NE(text.find("HKR,EDID_OVERRIDE,\"1\",0x01,0x02,0x03,0x00,0x00"), std::string::npos);
    FileDisplay imported(Corpus("DEL408E_B23CB4E2ADAC.bin"));
    ASSERT_TRUE(imported.Import(inf.Path.c_str(), true));
    EXPECT_EQ(imported.GetExtensionBlocks().GetCount(), 0) << "the placeholder is no block";

    file = std::fopen(binary.Path.c_str(), "rb");
    std::fseek(file, 0, SEEK_END);
    EXPECT_EQ(std::ftell(file), 128);
    std::fclose(file);
}

TEST(DisplayFiles, ExportFailures) {
    FileDisplay display(Corpus("DEL408E_B23CB4E2ADAC.bin"));
    EXPECT_FALSE(display.Export("/nonexistent/folder/file.bin", 1, "x"));
    TempPath file;
    EXPECT_FALSE(display.Export(file.Path.c_str(), 6, "x"));
}

} // namespace
