/*
 * Checks that EDID files leave and come back through a display record. Exports in each format are
 * read back, a partial import keeps the record's identification, and an announced but absent
 * extension block becomes a default block. A failed import leaves the record as it was and reports
 * why, and three readers must agree on that reason. FileDisplay builds the record straight from
 * bytes, and Encoded gives its image as a save would write it. TempPath gives each case a scratch
 * file that its destructor removes.
 */
#include "model/DisplayClass.h"
#include "model/ExtensionBlockClass.h"
#include "store/EDIDFileClass.h"
#include "store/ExportFormat.h"
#include "store/FileDisplayClass.h"
#include "testbed/Fixtures.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A record made from an EDID as loading makes it, without the registry.
struct FileDisplay : DisplayClass {
    // Short corpus files are zero-filled to the 512 bytes the image holds, so memcpy never reads
    // past the vector.
    explicit FileDisplay(Bytes edid) {
        edid.resize(512, 0);
        std::memcpy(EDID, edid.data(), 512);
        DecodeImage(false);
    }
    // The image as a save would write it.
    Bytes Encoded() {
        // The checksums come last, because the list encoding and the properties write bytes that
        // the checksums must cover.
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
        // If tmpnam fails, a fixed name in the working folder is used instead.
        Path = std::tmpnam(name) ? name : "display-files-test.tmp";
    }
    ~TempPath() { std::remove(Path.c_str()); }
    void Write(const Bytes &bytes) {
        std::FILE *file = std::fopen(Path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
};

// Every export format that the readers know reads back into a record as the same EDID.
TEST(DisplayFiles, ExportedFormatsImportBack) {
    for (const std::string &name : ListFixtures("corpus", ".bin")) {
        Bytes edid = CorpusEDID(name);
        // Files shorter than one base block, or without an EDID header, cannot form a record and
        // are skipped.
        if (edid.size() < 128 || !DisplayClass::HasHeader(edid.data())) continue;
        FileDisplay source(edid);
        Bytes expected = source.Encoded();
        for (int format = 1; format <= 4; format++) {
            TempPath file;
            ASSERT_TRUE(source.Export(file.Path.c_str(), format, "Model")) << name;
            // Each import lands on a record built from a different EDID, so any byte the import
            // fails to replace shows up as a difference.
            FileDisplay target(CorpusEDID("ACR00A0_0C4C080FE78C.bin"));
            ASSERT_EQ(target.Import(file.Path.c_str(), true), ImportResult::Imported)
                << name << " format " << format;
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

// An import with false as its second argument takes the file's timings but keeps the record's
// identification; with true it takes the whole image.
TEST(DisplayFiles, PartialImportKeepsTheIdentification) {
    FileDisplay target(CorpusEDID("ACR00A0_0C4C080FE78C.bin"));
    FileDisplay source(CorpusEDID("DEL408E_B23CB4E2ADAC.bin"));
    Bytes before = target.Encoded();
    std::string ownName = target.Name();
    TempPath file;
    ASSERT_TRUE(source.Export(file.Path.c_str(), 1, "x"));
    ASSERT_EQ(target.Import(file.Path.c_str(), false), ImportResult::Imported);
    Bytes after = target.Encoded();
    EXPECT_EQ(Bytes(after.begin() + 8, after.begin() + 12),
              Bytes(before.begin() + 8, before.begin() + 12))
        << "product ID";
    EXPECT_EQ(Bytes(after.begin() + 16, after.begin() + 35),
              Bytes(before.begin() + 16, before.begin() + 35))
        << "date, version and basic parameters";
    // The display name sits in a descriptor, outside the byte ranges compared above, so it is
    // checked on its own.
    EXPECT_EQ(target.Name(), ownName);
    Bytes theirs = source.Encoded();
    EXPECT_EQ(Bytes(after.begin() + 35, after.begin() + 54),
              Bytes(theirs.begin() + 35, theirs.begin() + 54))
        << "established and standard timings come from the file";

    FileDisplay complete(CorpusEDID("ACR00A0_0C4C080FE78C.bin"));
    ASSERT_EQ(complete.Import(file.Path.c_str(), true), ImportResult::Imported);
    // A complete import of the same file yields exactly the source's image, identification
    // included.
    EXPECT_EQ(complete.Encoded(), theirs);
}

TEST(DisplayFiles, AnnouncedExtensionWithoutItsBlockBecomesADefaultBlock) {
    Bytes edid = CorpusEDID("ACR00A0_0C4C080FE78C.bin");
    ASSERT_EQ(edid.size(), 128u);
    // Announcing one extension raises the byte sum by 1, and lowering the checksum byte by 1 keeps
    // the 128-byte sum a multiple of 256. The file still holds only the base block.
    edid[126] = 1;
    edid[127]--;
    TempPath file;
    file.Write(edid);
    FileDisplay target(CorpusEDID("DEL408E_B23CB4E2ADAC.bin"));
    ASSERT_EQ(target.Import(file.Path.c_str(), true), ImportResult::Imported);
    ASSERT_EQ(target.GetExtensionBlocks().GetCount(), 1);
    ExtensionBlockClass block;
    ASSERT_TRUE(target.GetExtensionBlocks().Get(0, block));
    char text[64];
    ExtensionBlockClass::GetTypeName(block.GetType(), text, sizeof text);
    EXPECT_STREQ(text, "Default");
}

// Every reason an import fails for, through the record's import and the file reading of the
// command line: the model stays as it was, and the reason is told.
TEST(DisplayFiles, FailedImportsSayWhy) {
    // The temporary TempPath removes its own file at once; only its unique name is kept, as the
    // stem of a folder for all the cases.
    const std::string folder = TempPath().Path + "-reasons";
    std::error_code error;
    // Leftovers of an earlier run are cleared first, so that create_directory can succeed.
    std::filesystem::remove_all(folder, error);
    ASSERT_TRUE(std::filesystem::create_directory(folder, error)) << folder << ": " << error.message();
    Bytes edid = CorpusEDID("DEL408E_B23CB4E2ADAC.bin");
    auto utf16 = [](const std::string &text) {
        // FF FE marks little-endian UTF-16; each ASCII character then takes its byte followed by a
        // zero.
        Bytes bytes = {0xFF, 0xFE};
        for (char c : text)
            bytes.push_back(static_cast<unsigned char>(c)), bytes.push_back(0);
        return bytes;
    };
    auto text = [](const std::string &t) { return Bytes(t.begin(), t.end()); };
    auto padded = [&edid](long size) {
        Bytes bytes = edid;
        // Padding with spaces keeps the header at the start, so only the size separates the
        // TooLarge case from the Imported one.
        bytes.resize(size, 0x20);
        return bytes;
    };
    struct Case {
        const char *what;
        std::string name;
        Bytes contents; // none: the file is not made
        ImportResult expected;
    } cases[] = {
        {"a missing file", "missing.bin", {}, ImportResult::CannotOpen},
        {"bytes without a header", "noise.bin", Bytes(300, 0x42), ImportResult::NoEDID},
        {"a text without hexadecimal bytes", "notes.txt", text("a monitor\r\n"),
         ImportResult::NoEDID},
        {"an empty file", "empty.bin", Bytes(), ImportResult::NoEDID},
        {"a registry script by its name", "override.reg", Bytes(300, 0x42),
         ImportResult::RegistryScript},
        {"a registry script by its first line", "override.txt",
         text("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE]\r\n"),
         ImportResult::RegistryScript},
        {"an old registry script", "old.dat", text("REGEDIT4\r\n"), ImportResult::RegistryScript},
        {"a registry script in UTF-16", "unicode.txt",
         utf16("Windows Registry Editor Version 5.00\r\n"), ImportResult::RegistryScript},
        {"an EDID at the start of a file too large", "large.bin", padded(ImportFile::MaxSize + 1),
         ImportResult::TooLarge},
        {"an EDID in a file of the largest size", "largest.bin", padded(ImportFile::MaxSize),
         ImportResult::Imported},
    };
    for (const Case &c : cases) {
        std::string path = folder + "/" + c.name;
        std::remove(path.c_str());
        // The missing-file case is the only one whose file is never created.
        if (c.expected != ImportResult::CannotOpen) {
            std::FILE *file = std::fopen(path.c_str(), "wb");
            ASSERT_NE(file, nullptr);
            if (!c.contents.empty()) std::fwrite(c.contents.data(), 1, c.contents.size(), file);
            std::fclose(file);
        }
        FileDisplay target(CorpusEDID("ACR00A0_0C4C080FE78C.bin"));
        Bytes before = target.Encoded();
        EXPECT_EQ(target.Import(path.c_str(), true), c.expected) << c.what;
        // The image is compared only for failed cases; the largest file imports and is meant to
        // change the record.
        if (c.expected != ImportResult::Imported) EXPECT_EQ(target.Encoded(), before) << c.what;
        // The record's import, the file reader and the display shown from a file must all report
        // the same result for the same file.
        EXPECT_EQ(EDIDFileClass().Read(path.c_str()), c.expected) << c.what;
        FileDisplayClass shown;
        EXPECT_EQ(shown.Load(path.c_str()), c.expected) << c.what;
        std::remove(path.c_str());
    }

    // The export's own registry script, named as the export names it, is refused for what it is.
    FileDisplay display(edid);
    std::string script = folder + "/display.reg";
    ASSERT_TRUE(display.Export(script.c_str(), ExportFormat::RegistryScript, "Model"));
    // The export's own registry script is refused by its .reg name; after it is renamed to .txt,
    // its first line still gives it away.
    EXPECT_EQ(display.Import(script.c_str(), true), ImportResult::RegistryScript);
    std::string renamed = folder + "/display.txt";
    ASSERT_EQ(std::rename(script.c_str(), renamed.c_str()), 0);
    EXPECT_EQ(display.Import(renamed.c_str(), true), ImportResult::RegistryScript);
    std::filesystem::remove_all(folder, error);
}

TEST(DisplayFiles, ImportFailureTexts) {
    struct Case {
        ImportResult result;
        const char *text;
    } cases[] = {
        {ImportResult::CannotOpen, "Failed to import file.\nThe file cannot be opened."},
        {ImportResult::NoEDID,
         "Failed to import file.\nNo EDID header or hexadecimal dump was found in the file."},
        {ImportResult::RegistryScript, "Failed to import file.\nRegistry scripts (.reg) are "
                                       "written by the program but cannot be read back."},
        {ImportResult::TooLarge,
         "Failed to import file.\nThe file is larger than any EDID file the program reads."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ImportFile::GetFailureText(c.result, "\n"), c.text);
    // A successful import has no reason, so GetReason returns an empty text rather than a null
    // pointer.
    EXPECT_STREQ(ImportFile::GetReason(ImportResult::Imported), "");
}

// A display whose extension blocks were all removed exports its driver information file with an
// empty CEA-861 block as block 1, as a saved override carries it; other formats and the record's
// own image do not get it.
TEST(DisplayFiles, DriverInformationFileAnnouncesRemovedExtensions) {
    FileDisplay display(CorpusEDID("ACR02FF_731407815439.bin"));
    ASSERT_GT(display.GetExtensionBlocks().GetCount(), 0);
    display.GetExtensionBlocks().DeleteAll();
    TempPath inf, binary;
    ASSERT_TRUE(display.Export(inf.Path.c_str(), 3, "Model"));
    ASSERT_TRUE(display.Export(binary.Path.c_str(), 1, "Model"));
    // Deleting the extensions leaves byte 126 of the record's own image at zero; only the driver
    // information export adds the placeholder.
    EXPECT_EQ(display.GetEDID()[126], 0);

    std::FILE *file = std::fopen(inf.Path.c_str(), "rb");
    std::string text;
    for (int c; (c = std::getc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    // After the binary flag 0x01, the value named "1" starts with the bytes 02 03 00 00 of an
    // empty CEA-861 block.
    EXPECT_NE(text.find("HKR,EDID_OVERRIDE,\"1\",0x01,0x02,0x03,0x00,0x00"), std::string::npos);
    FileDisplay imported(CorpusEDID("DEL408E_B23CB4E2ADAC.bin"));
    ASSERT_EQ(imported.Import(inf.Path.c_str(), true), ImportResult::Imported);
    // When this file is imported again, the placeholder counts as no extension at all.
    EXPECT_EQ(imported.GetExtensionBlocks().GetCount(), 0) << "the placeholder is no block";

    file = std::fopen(binary.Path.c_str(), "rb");
    std::fseek(file, 0, SEEK_END);
    // The binary export holds just the 128-byte base block, with no placeholder.
    EXPECT_EQ(std::ftell(file), 128);
    std::fclose(file);
}

TEST(DisplayFiles, ExportFailures) {
    FileDisplay display(CorpusEDID("DEL408E_B23CB4E2ADAC.bin"));
    // The folder does not exist, so the file cannot be created and the export fails.
    EXPECT_FALSE(display.Export("/nonexistent/folder/file.bin", 1, "x"));
    TempPath file;
    // Formats 1 to 4 export above; 6 is refused.
    EXPECT_FALSE(display.Export(file.Path.c_str(), 6, "x"));
}

} // namespace
