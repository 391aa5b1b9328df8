/*
 * Runs the commands on displays against a registry held in memory. The fixture sets up a display
 * branch with three displays, each with a recorded EDID from the corpus, and gives one of them an
 * override. Each test then checks the output lines, the written files, and how many registry calls
 * changed something. Backups from import and reset go to a temporary folder, because LOCALAPPDATA
 * points there for the fixture's lifetime. Failures are injected into chosen registry operations
 * to check that errors are reported and how far a save goes before it stops.
 */
#include "store/DisplayKeys.h"
#include "store/FileDisplayClass.h"
#include "store/MemoryRegistryClass.h"
#include "support/CommandLineRun.h"
#include "support/ScopedVariable.h"
#include "testbed/Fixtures.h"
#include "testbed/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<unsigned char>;
const std::string Branch = DisplayKeys::Branch;

// The path of a corpus fixture, for commands that take a file path rather than bytes.
std::string Corpus(const std::string &name) {
    return std::string(ZENTREL_FIXTURES) + "/corpus/" + name;
}

// The commands on displays, run against a registry held in memory: three displays, one of them
// with an override.
class RegistryCommands : public ::testing::Test {
  protected:
    // Holds the display branch that every command in the fixture reads and writes; tests inspect
    // it afterwards.
    MemoryRegistryClass Registry;
    TempFolder Folder;
    // Where import and reset put their backups.
    TempFolder Local;
    // Declared after Local, so Local's path exists when the variable is set. The variable stays
    // set for the fixture's lifetime.
    ScopedVariable LocalAppData{"LOCALAPPDATA", Local.GetPath()};

    void SetUp() override {
        // The branch key is created first, so a test that removes every display still finds the
        // branch.
        Registry.PutKey(Branch);
        AddDisplay("ACR00A0", "1&1", "ACR00A0_0C4C080FE78C.bin");
        AddDisplay("DEL408E", "1&2", "DEL408E_B23CB4E2ADAC.bin");
        AddDisplay("ACR02FF", "2&1", "ACR02FF_731407815439.bin");
        Bytes dell = ReadFixture("corpus/DEL408E_B23CB4E2ADAC.bin");
        // Only the first 128 bytes of the display's own EDID go into the override, under value
        // "0", one value per block. The override key sits below that display's Device Parameters
        // key.
        Registry.PutValue(Parameters("DEL408E", "1&2") + "\\EDID_OVERRIDE", "0",
                          RegistryClass::TypeBinary, Bytes(dell.begin(), dell.begin() + 128));
    }
    // Each display gets a DeviceDesc string value under its instance key and its recorded EDID as
    // a binary "EDID" value under Device Parameters.
    void AddDisplay(const std::string &device, const std::string &instance,
                    const std::string &edid) {
        std::string key = Branch + "\\" + device + "\\" + instance;
        Registry.PutValue(key, "DeviceDesc", "%desc%;Zentrel Test " + device);
        Registry.PutValue(key + "\\Device Parameters", "EDID", RegistryClass::TypeBinary,
                          ReadFixture("corpus/" + edid));
    }
    static std::string Parameters(const std::string &device, const std::string &instance) {
        return Branch + "\\" + device + "\\" + instance + "\\Device Parameters";
    }
    CommandLineRun Run(const std::vector<std::string> &words) {
        return RunCommandLine(words, &Registry);
    }
    // The registry calls that changed something.
    int Writes() const {
        // Only calls that change the registry are summed, so reads made by list, show or export
        // leave this at 0.
        return Registry.GetCallCount(MemoryRegistryClass::OpCreateKey) +
               Registry.GetCallCount(MemoryRegistryClass::OpSetValue) +
               Registry.GetCallCount(MemoryRegistryClass::OpDeleteValue) +
               Registry.GetCallCount(MemoryRegistryClass::OpDeleteKey);
    }
};

// Sorted by caption as the editor sorts them, each line with its position and its device and
// instance ID; the display with an override is marked.
TEST_F(RegistryCommands, ListShowsPositionIDAndCaption) {
    CommandLineRun run = Run({"list"});
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    EXPECT_EQ("", run.Err);
    // Positions follow the sorted captions, not the order of SetUp: ACR02FF was added last but is
    // second. Only DEL408E, the display with the override, carries the asterisk.
    EXPECT_EQ((std::vector<std::string>{"1  ACR00A0\\1&1  ACR00A0 - Acer H233H",
                                        "2  ACR02FF\\2&1  ACR02FF - G246HL",
                                        "3  DEL408E\\1&2  DEL408E - OptiPlex 3011*"}),
              run.OutLines());
    EXPECT_EQ(0, Writes()) << "listing writes nothing";
}

TEST_F(RegistryCommands, ListAsJson) {
    CommandLineRun run = Run({"list", "--json"});
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    std::vector<std::string> lines = run.OutLines();
    // One line each for the opening bracket, the three displays and the closing bracket.
    ASSERT_EQ(5u, lines.size());
    EXPECT_EQ("[", lines[0]);
    EXPECT_EQ("  {\"position\": 3, \"device\": \"DEL408E\", \"instance\": \"1&2\", \"caption\": "
              "\"DEL408E - OptiPlex 3011*\", \"active\": false, \"override\": true, "
              "\"matched\": false, \"restartRequired\": false}",
              lines[3]);
    // Objects are separated by a comma at the end of their line; the last one has none before the
    // bracket.
    EXPECT_EQ(',', lines[1].back());
    EXPECT_EQ('}', lines[3].back());
    EXPECT_EQ("]", lines[4]);
}

// A display is named by its position or by its device and instance ID, spelt in any case, with
// either separator and with or without the enumerator's name in front.
TEST_F(RegistryCommands, DisplaysAreNamedByPositionOrID) {
    // Position 2 is ACR02FF, the second by caption; its output is the reference for the ID
    // spellings below.
    std::string expected = Run({"show", "2"}).Out;
    EXPECT_EQ(0u, expected.find("ACR02FF - G246HL\n"));
    for (const char *name : {"ACR02FF\\2&1", "acr02ff/2&1", "DISPLAY\\ACR02FF\\2&1"}) {
        CommandLineRun run = Run({"show", name});
        EXPECT_EQ(0, run.ExitCode) << name;
        EXPECT_EQ(expected, run.Out) << name;
    }
    // Positions run from 1 to the number of displays, so 0 and 4 both fall outside the list.
    const std::pair<const char *, const char *> unknown[] = {
        {"0", "zentrel-cli: no display 0: the list has 3 displays"},
        {"4", "zentrel-cli: no display 4: the list has 3 displays"},
        {"ACR02FF\\2&2", "zentrel-cli: no display named ACR02FF\\2&2 (see zentrel-cli list)"},
    };
    for (const auto &name : unknown) {
        // Export is used so that the test also shows no file is written when the display name is
        // wrong.
        CommandLineRun run = Run({"export", name.first, Folder.File("x.bin")});
        EXPECT_EQ(1, run.ExitCode);
        EXPECT_EQ("", run.Out);
        EXPECT_EQ(std::string(name.second) + "\n", run.Err);
    }
    EXPECT_TRUE(Folder.List().empty());
    EXPECT_EQ(0, Writes());
}

// A display's export is what a save of it would write, as the editor's Export writes it.
TEST_F(RegistryCommands, ExportWritesWhatASaveWrites) {
    CommandLineRun run = Run({"export", "ACR02FF\\2&1", Folder.File("acer.bin")});
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    FileDisplayClass file;
    ASSERT_EQ(file.Load(Corpus("ACR02FF_731407815439.bin").c_str()), ImportResult::Imported);
    // The save image has room for four blocks, but the exported file is compared with its first
    // 256 bytes only.
    Bytes saved(512);
    file.GetDisplay().GetSaveImage(saved.data());
    saved.resize(256);
    EXPECT_EQ(saved, ReadBytes(Folder.File("acer.bin")));
    // --format wins over the extension: eight lines of the plain dump for one block.
    run = Run({"export", "1", Folder.File("acer.dat"), "--format", "text"});
    ASSERT_EQ(0, run.ExitCode);
    Bytes dump = ReadBytes(Folder.File("acer.dat"));
    // A 128-byte block is 8 lines of 16 bytes. Each line holds 16 two-digit bytes joined by single
    // spaces (16*3-1 = 47 characters) plus two line-end bytes: 8 * 49 = 392 bytes.
    EXPECT_EQ(8 * (16 * 3 - 1 + 2), static_cast<int>(dump.size()));
    // Position 1 is ACR00A0, so the dump begins with that display's EDID header and the ID bytes
    // that follow it.
    EXPECT_EQ(0, std::string(dump.begin(), dump.end()).find("00 FF FF FF FF FF FF 00 04 72 A0 00"));
    // A directory given as the target file is refused before anything is written.
    run = Run({"export", "1", Folder.GetPath()});
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_EQ("zentrel-cli: " + Folder.GetPath() + ": is a directory\n", run.Err);
    EXPECT_EQ(0, Writes());
}

TEST_F(RegistryCommands, ExportAllWritesEveryDisplayAndTheRestoreScript) {
    CommandLineRun run = Run({"export", "--all", Folder.GetPath()});
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    // One binary file per display, named device_instance, plus the restore script, listed in
    // sorted order.
    EXPECT_EQ((std::vector<std::string>{"ACR00A0_1&1.bin", "ACR02FF_2&1.bin", "DEL408E_1&2.bin",
                                        "restore.reg"}),
              Folder.List());
    std::vector<unsigned char> bytes = ReadBytes(Folder.File("restore.reg"));
    std::string script(bytes.begin(), bytes.end());
    EXPECT_EQ(0u, script.find("Windows Registry Editor Version 5.00\r\n"));
    std::string dell = "HKEY_LOCAL_MACHINE\\" + Parameters("DEL408E", "1&2");
    // The display with an override has its override key deleted and then recreated with value "0",
    // so importing the script replaces any later override with the current one.
    EXPECT_NE(std::string::npos,
              script.find("[-" + dell + "\\EDID_OVERRIDE]\r\n[" + dell +
                          "\\EDID_OVERRIDE]\r\n\"0\"=hex:00,ff,ff,ff,ff,ff,ff,00,"));
    std::string acer = "HKEY_LOCAL_MACHINE\\" + Parameters("ACR00A0", "1&1");
    // A display without an override gets its recorded EDID value written back and any later
    // override key deleted, but no override key recreated.
    EXPECT_NE(std::string::npos, script.find("[" + acer + "]\r\n\"EDID\"=hex:00,ff,"));
    EXPECT_NE(std::string::npos, script.find("[-" + acer + "\\EDID_OVERRIDE]\r\n"));
    EXPECT_EQ(std::string::npos, script.find("[" + acer + "\\EDID_OVERRIDE]"));
    EXPECT_EQ(0, Writes());

    // The directory must already exist; export --all does not create it.
    run = Run({"export", "--all", Folder.File("missing")});
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_EQ("zentrel-cli: " + Folder.File("missing") + ": no such directory\n", run.Err);
}

TEST_F(RegistryCommands, ExportAllShowsProgressWithManyDisplays) {
    // Nine more displays give twelve in all.
    for (int i = 0; i < 9; i++)
        AddDisplay("ZTL000" + std::to_string(i), "1&1", "ACR00A0_0C4C080FE78C.bin");
    CommandLineRun run = Run({"export", "--all", Folder.GetPath(), "--format", "inf"});
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    // Progress goes to the error stream, each update starting with a carriage return, and ends
    // with a newline after the last display.
    EXPECT_NE(std::string::npos, run.Err.find("\rExporting display 12 of 12\n"));
    // Twelve driver information files and the restore script.
    EXPECT_EQ(13u, Folder.List().size());
    EXPECT_EQ("ACR00A0_1&1.inf", Folder.List()[0]);
}

// As Import and OK: the override is written, and the display lists as having one.
TEST_F(RegistryCommands, ImportSavesTheOverride) {
    // The ACR02FF file is imported onto display ACR00A0, so the two displays end up with the same
    // caption.
    CommandLineRun run = Run({"import", "ACR00A0\\1&1", Corpus("ACR02FF_731407815439.bin")});
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    EXPECT_EQ("Saved the override of ACR00A0\\1&1 (ACR02FF - G246HL).\n", run.Out);
    std::string override = Parameters("ACR00A0", "1&1") + "\\EDID_OVERRIDE";
    Bytes block0, block1;
    ASSERT_TRUE(Registry.GetValue(override, "0", &block0));
    ASSERT_TRUE(Registry.GetValue(override, "1", &block1));
    // Each block has its own value, named by its index; the second block starts with the CEA-861
    // extension tag 02.
    EXPECT_EQ(0x02, block1[0]);
    // Both displays now have one caption: the later one carries its number, as in the editor.
    EXPECT_EQ("2  ACR02FF\\2&1  ACR02FF - G246HL (2)", Run({"list"}).OutLines()[1]);
    EXPECT_EQ("1  ACR00A0\\1&1  ACR02FF - G246HL*", Run({"list"}).OutLines()[0]);

    // A partial import keeps the display's own identification.
    run = Run({"import", "ACR02FF\\2&1", Corpus("DEL408E_B23CB4E2ADAC.bin"), "--partial"});
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    ASSERT_TRUE(Registry.GetValue(Parameters("ACR02FF", "2&1") + "\\EDID_OVERRIDE", "0", &block0));
    Bytes acer = ReadFixture("corpus/ACR02FF_731407815439.bin");
    EXPECT_EQ(Bytes(acer.begin() + 8, acer.begin() + 12),
              Bytes(block0.begin() + 8, block0.begin() + 12));
}

// Failures print one line, exit 1, and write nothing.
TEST_F(RegistryCommands, ImportFailuresWriteNothing) {
    TempFolder other;
    // A text file with no EDID header and no hex dump, which the import must refuse.
    ASSERT_TRUE(WriteBytes(other.File("text.txt"), Bytes{'n', 'o', 't', '\n'}));
    struct Failure {
        std::vector<std::string> Words;
        std::string Line;
    };
    const Failure failures[] = {
        {{"import", "9", Corpus("ACR02FF_731407815439.bin")},
         "zentrel-cli: no display 9: the list has 3 displays"},
        {{"import", "1", other.File("missing.bin")},
         "zentrel-cli: " + other.File("missing.bin") + ": no such file"},
        {{"import", "1", other.GetPath()}, "zentrel-cli: " + other.GetPath() + ": is a directory"},
        {{"import", "1", other.File("text.txt")},
         "zentrel-cli: " + other.File("text.txt") +
             ": Failed to import file."
             " No EDID header or hexadecimal dump was found in the file."},
    };
    for (const Failure &failure : failures) {
        SCOPED_TRACE(failure.Line);
        CommandLineRun run = Run(failure.Words);
        EXPECT_EQ(1, run.ExitCode);
        EXPECT_EQ("", run.Out);
        EXPECT_EQ(failure.Line + "\n", run.Err);
    }
    // None of the four failures reached a registry write, whether the display, the file or its
    // contents were wrong.
    EXPECT_EQ(0, Writes());
}

// A registry that refuses the write: the save's failure is reported and nothing is written.
TEST_F(RegistryCommands, RefusedWritesAreReported) {
    // Creating the override key is refused, so no value may be set below it.
    Registry.FailCall(MemoryRegistryClass::OpCreateKey, 0, RegistryClass::AccessDenied);
    CommandLineRun run = Run({"import", "1", Corpus("ACR02FF_731407815439.bin")});
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_EQ("", run.Out);
    EXPECT_EQ("zentrel-cli: An error occurred while saving. Not all changes were saved.\n",
              run.Err);
    EXPECT_FALSE(Registry.HasKey(Parameters("ACR00A0", "1&1") + "\\EDID_OVERRIDE"));
    EXPECT_EQ(0, Registry.GetCallCount(MemoryRegistryClass::OpSetValue));

    // Failures are cleared before a different call is made to fail. When opening keys is refused,
    // loading the displays fails, so reset deletes nothing and the override stays.
    Registry.ClearFailures();
    Registry.FailCall(MemoryRegistryClass::OpOpenKey, 0, RegistryClass::AccessDenied);
    run = Run({"reset", "--all"});
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_EQ("zentrel-cli: Failed to load displays from the registry.\n", run.Err);
    EXPECT_TRUE(Registry.HasKey(Parameters("DEL408E", "1&2") + "\\EDID_OVERRIDE"));
}

TEST_F(RegistryCommands, ExportToAFileThatCannotBeWrittenFails) {
    // The parent folder does not exist, so the file cannot be created.
    std::string path = Folder.File("missing") + "/acer.bin";
    CommandLineRun run = Run({"export", "1", path});
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_EQ("", run.Out);
    EXPECT_EQ("zentrel-cli: " + path + ": Failed to write file.\n", run.Err);
    EXPECT_TRUE(Folder.List().empty());
}

// A refused deletion is reported as the editor reports a failed save. The store still goes on to
// delete the recorded EDID value, as a save attempts every step; the override stays.
TEST_F(RegistryCommands, RefusedResetIsReported) {
    // Deleting the override key is refused; the command still fails with the save's message and
    // the override remains.
    Registry.FailCall(MemoryRegistryClass::OpDeleteKey, 0, RegistryClass::AccessDenied);
    CommandLineRun run = Run({"reset", "DEL408E\\1&2"});
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_EQ("", run.Out);
    EXPECT_EQ("zentrel-cli: An error occurred while saving. Not all changes were saved.\n",
              run.Err);
    EXPECT_TRUE(Registry.HasKey(Parameters("DEL408E", "1&2") + "\\EDID_OVERRIDE"));
}

TEST_F(RegistryCommands, ResetDeletesTheOverrideAndTheRecordedEDID) {
    // A dry run names only the displays with an override, and writes nothing.
    CommandLineRun run = Run({"reset", "--all", "--dry-run"});
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    EXPECT_EQ("Would delete DEL408E\\1&2 (DEL408E - OptiPlex 3011*): EDID_OVERRIDE and the "
              "recorded EDID value\n",
              run.Out);
    EXPECT_EQ(0, Writes());
    // A display without an override can still be reset by name; only its recorded EDID value would
    // go.
    run = Run({"reset", "1", "--dry-run"});
    EXPECT_EQ("Would delete ACR00A0\\1&1 (ACR00A0 - Acer H233H): the recorded EDID value (it has "
              "no override)\n",
              run.Out);
    EXPECT_EQ(0, Writes());

    // Position 3 is DEL408E, the one display with an override.
    run = Run({"reset", "3"});
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    EXPECT_EQ("Deleted DEL408E\\1&2 (DEL408E - OptiPlex 3011*): EDID_OVERRIDE and the recorded "
              "EDID value\n",
              run.Out);
    EXPECT_FALSE(Registry.HasKey(Parameters("DEL408E", "1&2") + "\\EDID_OVERRIDE"));
    EXPECT_FALSE(Registry.HasValue(Parameters("DEL408E", "1&2"), "EDID"));
    // Other displays keep their recorded EDID.
    EXPECT_TRUE(Registry.HasValue(Parameters("ACR00A0", "1&1"), "EDID"));
    run = Run({"reset", "--all"});
    EXPECT_EQ(0, run.ExitCode);
    // After the reset no display has an override, so reset --all only says so and exits 0.
    EXPECT_EQ("No display has an override.\n", run.Out);
}

TEST_F(RegistryCommands, AnEmptyOrMissingBranchIsReported) {
    // A registry without the display branch cannot be loaded at all.
    MemoryRegistryClass empty;
    CommandLineRun run = RunCommandLine({"list"}, &empty);
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_EQ("zentrel-cli: Failed to load displays from the registry.\n", run.Err);
    // With the branch present but empty, the error changes to saying that no displays were found.
    empty.PutKey(Branch);
    run = RunCommandLine({"list"}, &empty);
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_EQ("zentrel-cli: No displays found in the registry.\n", run.Err);
}

} // namespace
