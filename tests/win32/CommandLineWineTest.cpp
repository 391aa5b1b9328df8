#include "SeededDisplays.h"
#include "platform/win32/Win32RegistryClass.h"
#include "store/RegistryBackupClass.h"
#include "support/CommandLineRun.h"
#include "support/ScopedVariable.h"
#include "testbed/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The command-line program against Wine's real registry, on displays seeded for the test: an
// Acer without an override, a Dell with one of its own bytes, and an Acer whose override the
// program wrote itself, with its own values beside the blocks.
class CommandLineWine : public SeededDisplays {
  protected:
    Win32RegistryClass Registry;
    TempFolder Folder;
    // LOCALAPPDATA for the runs: the backups of import and reset land below it.
    TempFolder Local;
    ScopedVariable LocalAppData{"LOCALAPPDATA", Local.GetPath()};

    void SetUp() override {
        AddDisplay(DeviceA, "1&1", "x;Zentrel Test Acer", CorpusEDID("ACR00A0_0C4C080FE78C.bin"));
        Bytes dell = CorpusEDID("DEL408E_B23CB4E2ADAC.bin");
        AddDisplay(DeviceA, "1&2", "x;Zentrel Test Dell", dell);
        AddOverride(DeviceA, "1&2", dell);
        AddDisplay(DeviceA, "1&3", "x;Zentrel Test HDMI", CorpusEDID("ACR02FF_731407815439.bin"));
        CommandLineRun run = Run({"import", ID("1&3"), Corpus("DEL408E_B23CB4E2ADAC.bin")});
        ASSERT_EQ(0, run.ExitCode) << run.Err;
    }
    CommandLineRun Run(const std::vector<std::string> &words) {
        return RunCommandLine(words, &Registry);
    }
    std::string BackupFolder() const { return Local.GetPath() + "\\Zentrel\\Backups"; }
    std::string BackupPath(const std::string &name) const { return BackupFolder() + "\\" + name; }
    // The backups made so far, oldest first.
    std::vector<std::string> Backups() const { return RegistryBackupClass(BackupFolder()).List(); }
    std::string ID(const char *instance) const { return DeviceA + "\\" + instance; }
    static std::string Corpus(const char *name) {
        return std::string(ZENTREL_FIXTURES) + "/corpus/" + name;
    }
    // The line `list` prints for one of the seeded displays, without its position and with the
    // ID column's padding (which the prefix's own display sets) closed up.
    std::string ListLine(const char *instance) {
        for (const std::string &line : Run({"list"}).OutLines()) {
            std::string::size_type at = line.find(ID(instance) + " ");
            if (at == std::string::npos) continue;
            std::string::size_type caption = line.find_first_not_of(' ', at + ID(instance).size());
            return ID(instance) + "  " + line.substr(caption);
        }
        return "";
    }
    // Every value of every seeded display: the recorded EDID and the override key.
    std::map<std::string, Values> Snapshot() {
        std::map<std::string, Values> snapshot;
        for (const char *instance : {"1&1", "1&2", "1&3"}) {
            std::string parameters = Parameters(DeviceA, instance);
            snapshot[parameters] = ReadValues(parameters);
            if (KeyExists(parameters + "\\EDID_OVERRIDE"))
                snapshot[parameters + "\\EDID_OVERRIDE"] =
                    ReadValues(parameters + "\\EDID_OVERRIDE");
        }
        return snapshot;
    }
};

TEST_F(CommandLineWine, ListShowsTheSeededDisplays) {
    EXPECT_EQ(ID("1&1") + "  ACR00A0 - Acer H233H", ListLine("1&1"));
    EXPECT_EQ(ID("1&2") + "  DEL408E - OptiPlex 3011*", ListLine("1&2"));
    // Two displays of one model: the later one carries its number, as in the editor.
    EXPECT_EQ(ID("1&3") + "  DEL408E - OptiPlex 3011 (2)*", ListLine("1&3"));
    // The prefix's own monitor is active and listed first.
    CommandLineRun run = Run({"list"});
    ASSERT_FALSE(run.OutLines().empty());
    EXPECT_NE(std::string::npos, run.OutLines()[0].find("PNP09FF - "));
    EXPECT_NE(std::string::npos, run.OutLines()[0].find(" (active)"));
}

// Import and OK: the override is written, and the list shows it.
TEST_F(CommandLineWine, ImportChangesTheStatus) {
    ASSERT_EQ(ID("1&1") + "  ACR00A0 - Acer H233H", ListLine("1&1"));
    CommandLineRun run = Run({"import", ID("1&1"), Corpus("ACR02FF_731407815439.bin")});
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    EXPECT_EQ(ID("1&1") + "  ACR02FF - G246HL*", ListLine("1&1"));
    Bytes block;
    EXPECT_TRUE(Query(Parameters(DeviceA, "1&1") + "\\EDID_OVERRIDE", "1", &block));
}

// A backup, a reset of every override, and the registry editor importing the backup's script:
// every override comes back byte for byte, with the recorded EDIDs the reset removed.
TEST_F(CommandLineWine, ExportAllResetAllAndRegeditRestore) {
    std::map<std::string, Values> before = Snapshot();
    ASSERT_EQ(2u, before.count(Parameters(DeviceA, "1&2") + "\\EDID_OVERRIDE") +
                      before.count(Parameters(DeviceA, "1&3") + "\\EDID_OVERRIDE"));
    EXPECT_GT(before[Parameters(DeviceA, "1&3") + "\\EDID_OVERRIDE"].size(), 4u)
        << "the program's own values stand beside the blocks";

    CommandLineRun run = Run({"export", "--all", Folder.GetPath()});
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    std::vector<std::string> files = Folder.List();
    for (const char *instance : {"1&1", "1&2", "1&3"})
        EXPECT_NE(files.end(),
                  std::find(files.begin(), files.end(), DeviceA + "_" + instance + ".bin"));

    run = Run({"reset", "--all"});
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    for (const char *instance : {"1&2", "1&3"}) {
        EXPECT_FALSE(KeyExists(Parameters(DeviceA, instance) + "\\EDID_OVERRIDE")) << instance;
        EXPECT_FALSE(Query(Parameters(DeviceA, instance), "EDID", nullptr)) << instance;
    }
    EXPECT_EQ("", ListLine("1&2")) << "without an EDID the display is not listed";

    ASSERT_EQ(0, RunProgram("regedit.exe /s \"" + Folder.File("restore.reg") + "\""));
    EXPECT_EQ(before, Snapshot());
    EXPECT_EQ(ID("1&2") + "  DEL408E - OptiPlex 3011*", ListLine("1&2"));
}

// Failures print one line, exit 1, and leave the registry as it was.
TEST_F(CommandLineWine, FailuresWriteNothing) {
    std::map<std::string, Values> before = Snapshot();
    ASSERT_TRUE(WriteBytes(Folder.File("notes.txt"), Bytes{'n', 'o'}));
    struct Failure {
        std::vector<std::string> Words;
        std::string Line;
    };
    const Failure failures[] = {
        {{"import", DeviceA + "\\9&9", Corpus("ACR00A0_0C4C080FE78C.bin")},
         "zentrel-cli: no display named " + DeviceA + "\\9&9 (see zentrel-cli list)"},
        {{"reset", DeviceA + "\\9&9"},
         "zentrel-cli: no display named " + DeviceA + "\\9&9 (see zentrel-cli list)"},
        {{"import", ID("1&1"), Folder.File("missing.bin")},
         "zentrel-cli: " + Folder.File("missing.bin") + ": no such file"},
        {{"import", ID("1&1"), Folder.File("notes.txt")},
         "zentrel-cli: " + Folder.File("notes.txt") +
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
    EXPECT_EQ(before, Snapshot());
}

// Import and reset write a backup before they write; the registry editor importing it puts
// every value back with its type, and removes the override the import made.
TEST_F(CommandLineWine, ImportAndResetBackUpFirst) {
    ASSERT_EQ(Backups().size(), 1u) << "the import of the set-up made one";
    const struct {
        std::vector<std::string> Words;
    } runs[] = {
        {{"import", ID("1&1"), Corpus("ACR02FF_731407815439.bin")}},
        {{"import", ID("1&2"), Corpus("ACR00A0_0C4C080FE78C.bin"), "--partial"}},
        {{"reset", ID("1&3")}},
        {{"reset", "--all"}},
    };
    for (const auto &c : runs) {
        SCOPED_TRACE(c.Words[0] + " " + c.Words[1]);
        std::map<std::string, Values> before = Snapshot();
        std::vector<std::string> backups = Backups();
        CommandLineRun run = Run(c.Words);
        ASSERT_EQ(0, run.ExitCode) << run.Err;
        ASSERT_NE(before, Snapshot());
        std::vector<std::string> after = Backups();
        ASSERT_EQ(after.size(), backups.size() + 1);
        ASSERT_EQ(0, RunProgram("regedit.exe /s \"" + BackupPath(after.back()) + "\""));
        EXPECT_EQ(before, Snapshot());
    }
}

// A backup that cannot be written fails the command with one line and writes nothing;
// --no-backup writes without one.
TEST_F(CommandLineWine, UnwritableBackupFailsUnlessNoBackup) {
    // A file stands where the folder of the backups would be made.
    ASSERT_TRUE(WriteBytes(Local.File("Blocked"), Bytes{'x'}));
    ScopedVariable blocked("LOCALAPPDATA", Local.File("Blocked"));
    std::map<std::string, Values> before = Snapshot();
    const std::vector<std::string> commands[] = {
        {"import", ID("1&1"), Corpus("ACR02FF_731407815439.bin")},
        {"reset", ID("1&2")},
        {"reset", "--all"},
    };
    for (const std::vector<std::string> &words : commands) {
        SCOPED_TRACE(words[0] + " " + words[1]);
        CommandLineRun run = Run(words);
        EXPECT_EQ(1, run.ExitCode);
        EXPECT_EQ("", run.Out);
        EXPECT_EQ("zentrel-cli: The backup of the registry values could not be written to " +
                      Local.File("Blocked") +
                      "\\Zentrel\\Backups; nothing was saved (--no-backup saves without one)\n",
                  run.Err);
        EXPECT_EQ(before, Snapshot());
    }
    for (std::vector<std::string> words : commands) {
        words.push_back("--no-backup");
        CommandLineRun run = Run(words);
        EXPECT_EQ(0, run.ExitCode) << run.Err;
    }
    EXPECT_FALSE(KeyExists(Parameters(DeviceA, "1&2") + "\\EDID_OVERRIDE"));
    EXPECT_FALSE(KeyExists(Parameters(DeviceA, "1&1") + "\\EDID_OVERRIDE")) << "reset --all";
}

// A registry that refuses the write: the Acer's Device Parameters key is volatile, and a key that
// outlives the session cannot be made below it.
TEST_F(CommandLineWine, RefusedWriteIsReported) {
    std::string parameters = Parameters(DeviceA, "1&1");
    ASSERT_EQ(0, RegDeleteTreeA(HKEY_LOCAL_MACHINE, parameters.c_str()));
    HKEY key;
    ASSERT_EQ(0, RegCreateKeyExA(HKEY_LOCAL_MACHINE, parameters.c_str(), 0, nullptr,
                                 REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr));
    Bytes acer = CorpusEDID("ACR00A0_0C4C080FE78C.bin");
    ASSERT_EQ(0, RegSetValueExA(key, "EDID", 0, REG_BINARY, acer.data(),
                                static_cast<DWORD>(acer.size())));
    RegCloseKey(key);
    std::map<std::string, Values> before = Snapshot();

    CommandLineRun run = Run({"import", ID("1&1"), Corpus("ACR02FF_731407815439.bin")});
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_EQ("", run.Out);
    EXPECT_EQ("zentrel-cli: An error occurred while saving. Not all changes were saved.\n",
              run.Err);
    EXPECT_EQ(before, Snapshot());
    EXPECT_FALSE(KeyExists(parameters + "\\EDID_OVERRIDE"));
}

} // namespace
