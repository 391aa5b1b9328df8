#include "store/BackupFolderClass.h"
#include "store/DisplayListClass.h"
#include "store/MemoryRegistryClass.h"
#include "store/RegistryBackupClass.h"
#include "store/RestoreScriptClass.h"
#include "testbed/Fixtures.h"
#include "testbed/MemoryDisplays.h"
#include "testbed/TempFolder.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
const char *const Dell = "DEL408E_B23CB4E2ADAC.bin";
const char *const Acer = "ACR00A0_0C4C080FE78C.bin";
const char *const LG = "GSM7799_190EB723D71B.bin";

// The backup folder of the test's own, one level below a temporary folder so that the backup
// has to make it.
struct TestFolder : BackupFolderClass {
    std::string Path;
    std::string GetPath() override { return Path; }
};

std::string ReadText(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string Hex(const Bytes &bytes) {
    std::string text;
    char byte[4];
    for (size_t i = 0; i < bytes.size(); i++) {
        std::snprintf(byte, sizeof byte, i ? ",%02x" : "%02x", bytes[i]);
        text += byte;
    }
    return text;
}

// Four displays: the active Dell without an override, an Acer with an override holding a text
// value beside its block, the LG with an override, and a second Acer without one.
class DisplayListBackup : public ::testing::Test {
  protected:
    MemoryDisplays Machine;
    MemoryRegistryClass &Registry = Machine.Registry;
    DisplayListClass &List = Machine.List;
    TempFolder Temp;
    TestFolder Folder;
    Bytes DellEDID = CorpusEDID(Dell), AcerEDID = CorpusEDID(Acer), LGEDID = CorpusEDID(LG);

    void SetUp() override {
        Folder.Path = Temp.File("Backups");
        AddDisplay("DEL408E", "1", DellEDID, true);
        AddDisplay("ACR00A0", "1", AcerEDID, false);
        Registry.PutKey(Override("ACR00A0", "1"));
        Registry.PutValue(Override("ACR00A0", "1"), "0", RegistryClass::TypeBinary,
                          Bytes(AcerEDID.begin(), AcerEDID.begin() + 128));
        Registry.PutValue(Override("ACR00A0", "1"), "", "Kept text");
        AddDisplay("GSM7799", "1", LGEDID, false);
        Registry.PutKey(Override("GSM7799", "1"));
        Registry.PutValue(Override("GSM7799", "1"), "0", RegistryClass::TypeBinary,
                          Bytes(LGEDID.begin(), LGEDID.begin() + 128));
        AddDisplay("ACR00A0", "2", AcerEDID, false);
        ASSERT_TRUE(List.Load());
    }
    void AddDisplay(const std::string &device, const std::string &instance, const Bytes &edid,
                    bool active) {
        Machine.AddDisplay(device, instance, "x;" + device, edid, active);
    }
    std::string Parameters(const std::string &device, const std::string &instance) const {
        return Machine.Parameters(device, instance);
    }
    std::string Override(const std::string &device, const std::string &instance) const {
        return Machine.Override(device, instance);
    }
    DisplayClass *Find(const std::string &device, const std::string &instance) {
        for (int i = 0; i < List.GetCount(); i++)
            if (device == List.Get(i)->GetDeviceID() && instance == List.Get(i)->GetInstanceID())
                return List.Get(i);
        return nullptr;
    }
    static void Change(DisplayClass &display) {
        EstablishedResolutionListClass &established = display.GetEstablishedResolutions();
        if (established.CanSelectAll())
            established.SelectAll();
        else
            established.SelectNone();
    }
    // The backup's lines for one display, from its caption comment to the next blank line.
    static std::string Section(const std::string &script, const std::string &device) {
        std::string::size_type at = script.find("\r\n; " + device + " - ");
        if (at == std::string::npos) return "";
        at = script.find("\r\n", at + 2) + 2;
        std::string::size_type end = script.find("\r\n\r\n", at);
        return script.substr(at, end == std::string::npos ? std::string::npos : end + 2 - at);
    }
    std::string RecordedLines(const std::string &device, const Bytes &edid) {
        return "[HKEY_LOCAL_MACHINE\\" + Parameters(device, "1") +
               "]\r\n\"EDID\"=hex:" + Hex(edid) + "\r\n";
    }
};

// A save that creates the Dell's override, replaces the Acer's and deletes the LG's: each
// display's section restores its override key as it was and its recorded EDID.
TEST_F(DisplayListBackup, ScriptRestoresEveryValueTheSaveTouches) {
    Change(*Find("DEL408E", "1"));
    Change(*Find("ACR00A0", "1"));
    Find("GSM7799", "1")->MarkDelete();
    ASSERT_EQ(List.Backup(Folder), 1);
    std::string path = List.GetLastBackup();
    ASSERT_EQ(path.find(Folder.Path), 0u) << path;
    EXPECT_TRUE(RegistryBackupClass::IsBackupName(path.substr(Folder.Path.size() + 1))) << path;
    std::string script = ReadText(path);
    EXPECT_EQ(script.find("Windows Registry Editor Version 5.00\r\n"), 0u);

    // Created: the override key that did not exist goes again.
    EXPECT_EQ(Section(script, "DEL408E"), RecordedLines("DEL408E", DellEDID) +
                                              "[-HKEY_LOCAL_MACHINE\\" + Override("DEL408E", "1") +
                                              "]\r\n");
    // Replaced: every value comes back with its type.
    EXPECT_EQ(Section(script, "ACR00A0"),
              RecordedLines("ACR00A0", AcerEDID) + "[-HKEY_LOCAL_MACHINE\\" +
                  Override("ACR00A0", "1") + "]\r\n[HKEY_LOCAL_MACHINE\\" +
                  Override("ACR00A0", "1") + "]\r\n@=\"Kept text\"\r\n\"0\"=hex:" +
                  Hex(Bytes(AcerEDID.begin(), AcerEDID.begin() + 128)) + "\r\n");
    // Deleted: the override and the recorded EDID the deletion removes.
    EXPECT_EQ(Section(script, "GSM7799"),
              RecordedLines("GSM7799", LGEDID) + "[-HKEY_LOCAL_MACHINE\\" +
                  Override("GSM7799", "1") + "]\r\n[HKEY_LOCAL_MACHINE\\" +
                  Override("GSM7799", "1") +
                  "]\r\n\"0\"=hex:" + Hex(Bytes(LGEDID.begin(), LGEDID.begin() + 128)) + "\r\n");
    // The display the save does not touch is not in it.
    EXPECT_EQ(script.find(Parameters("ACR00A0", "2")), std::string::npos);
}

// A save that writes only the inactive Acer's override still rewrites the active Dell's
// recorded EDID: the backup holds that value alone, and the plan names the same records.
TEST_F(DisplayListBackup, ActiveDisplaysRecordedEDIDIsBackedUp) {
    Change(*Find("ACR00A0", "2"));
    DisplayListClass::SavePlan plan = List.GetSavePlan();
    EXPECT_EQ(plan.Overrides, std::vector<DisplayClass *>{Find("ACR00A0", "2")});
    EXPECT_EQ(plan.RecordedEDIDs, std::vector<DisplayClass *>{Find("DEL408E", "1")});
    ASSERT_EQ(List.Backup(Folder), 1);
    std::string script = ReadText(List.GetLastBackup());
    EXPECT_EQ(Section(script, "DEL408E"), RecordedLines("DEL408E", DellEDID));
    EXPECT_EQ(script.find(Parameters("ACR00A0", "1")), std::string::npos);
    EXPECT_EQ(script.find(Parameters("GSM7799", "1")), std::string::npos);

    // A recorded EDID that is missing by the time of the backup is deleted by the script.
    RegistryClass::Key key;
    ASSERT_EQ(
        Registry.OpenKey(Parameters("DEL408E", "1").c_str(), RegistryClass::AccessSetValue, &key),
        0);
    ASSERT_EQ(Registry.DeleteValue(key, "EDID"), 0);
    Registry.CloseKey(key);
    ASSERT_EQ(List.Backup(Folder), 1);
    EXPECT_EQ(Section(ReadText(List.GetLastBackup()), "DEL408E"),
              "[HKEY_LOCAL_MACHINE\\" + Parameters("DEL408E", "1") + "]\r\n\"EDID\"=-\r\n");
}

TEST_F(DisplayListBackup, NothingToSaveMakesNoBackup) {
    EXPECT_TRUE(List.GetSavePlan().IsEmpty());
    EXPECT_EQ(List.Backup(Folder), 0);
    EXPECT_EQ(List.GetLastBackup(), "");
    EXPECT_TRUE(Temp.List().empty() || Temp.List() == std::vector<std::string>{"test.log"})
        << "not even the folder is made";
    for (const std::string &name : Temp.List())
        EXPECT_NE(name, "Backups");
}

// Before a save: the records that write an override and whose own rules change something, under
// their lines in the display list; a deletion and an untouched override have nothing to show.
TEST_F(DisplayListBackup, SaveReviewsNameTheWrittenRecordsWithRuleFindings) {
    Find("GSM7799", "1")->MarkDelete();
    EXPECT_TRUE(List.GetSaveReviews().empty()) << "a deletion writes no EDID";
    Change(*Find("DEL408E", "1"));
    Change(*Find("ACR00A0", "2"));
    std::vector<std::string> texts = List.GetTexts();
    auto lineOf = [&](const char *device, const char *instance) {
        for (int i = 0; i < List.GetCount(); i++)
            if (List.Get(i) == Find(device, instance)) return texts[i];
        return std::string();
    };
    std::vector<DisplayListClass::SaveReview> reviews = List.GetSaveReviews();
    ASSERT_EQ(reviews.size(), 2u);
    EXPECT_EQ(reviews[0].Caption, lineOf("DEL408E", "1"));
    EXPECT_EQ(reviews[1].Caption, lineOf("ACR00A0", "2"));
    auto has = [](const DisplayListClass::SaveReview &review, const std::string &text) {
        for (const SaveFinding &finding : review.Findings)
            if (finding.Text == text) return true;
        return false;
    };
    EXPECT_TRUE(has(reviews[0], "manufacturer data descriptor (tag 00) written as a dummy "
                                "descriptor: the model has no item for it"));
    EXPECT_TRUE(has(reviews[1], "serial number descriptor not written: a recorded EDID's serial "
                                "number is not included"));
    for (const auto &review : reviews)
        for (const SaveFinding &finding : review.Findings)
            EXPECT_FALSE(finding.Checksum || finding.Unexplained) << finding.Text;
}

// A folder that cannot be made (a file stands in its way) fails, and the save can still go on.
TEST_F(DisplayListBackup, UnwritableFolderFails) {
    std::ofstream(Temp.File("Blocked")) << "a file";
    Folder.Path = Temp.File("Blocked") + "/Backups";
    Change(*Find("DEL408E", "1"));
    EXPECT_EQ(List.Backup(Folder), -2);
    EXPECT_EQ(List.GetLastBackup(), "");
    Folder.Path = "";
    EXPECT_EQ(List.Backup(Folder), -2) << "the platform names no folder";
}

std::tm Time(int day, int hour, int minute, int second) {
    std::tm time = {};
    time.tm_year = 2026 - 1900, time.tm_mon = 11, time.tm_mday = day;
    time.tm_hour = hour, time.tm_min = minute, time.tm_sec = second;
    return time;
}

// Names sort by age, the same second gets numbered names, and only the newest 20 of ours stay;
// files of other names are left alone.
TEST(RegistryBackup, KeepsTheNewestTwentyOfItsOwn) {
    TempFolder temp;
    MemoryRegistryClass registry;
    RestoreScriptClass script(registry);
    std::string folder = temp.File("Zentrel/Backups");
    RegistryBackupClass backups(folder);
    std::string first = backups.Write(script, Time(16, 5, 30, 12));
    std::string second = backups.Write(script, Time(16, 5, 30, 12));
    EXPECT_EQ(first.substr(folder.size() + 1), "zentrel-2026-12-16-053012.reg");
    EXPECT_EQ(second.substr(folder.size() + 1), "zentrel-2026-12-16-053012_02.reg");
    EXPECT_EQ(ReadText(first), "Windows Registry Editor Version 5.00\r\n");

    const char *const others[] = {"notes.txt", "zentrel-2020-01-01-000000.txt",
                                  "zentrel-2020-01-01-0000.reg", "zentrel-backup.reg",
                                  "Zentrel-2020-01-01-000000.reg"};
    for (const char *name : others)
        std::ofstream(folder + "/" + name) << "keep";
    for (int i = 0; i < 25; i++)
        backups.Write(script, Time(i < 12 ? 15 : 17, 9, i, 0));
    std::vector<std::string> kept = backups.List();
    ASSERT_EQ(kept.size(), 20u);
    // 27 made, 12 of them on the 15th: its first seven went.
    EXPECT_EQ(kept.front(), "zentrel-2026-12-15-090700.reg");
    EXPECT_EQ(kept.back(), "zentrel-2026-12-17-092400.reg");
    for (const char *name : others)
        EXPECT_EQ(ReadText(folder + "/" + name), "keep") << name;
}

TEST(RegistryBackup, NamesOfItsOwn) {
    const struct {
        const char *Name;
        bool Own;
    } cases[] = {
        {"zentrel-2026-12-16-053012.reg", true},    {"zentrel-2026-12-16-053012_02.reg", true},
        {"zentrel-2026-12-16-053012_2.reg", false}, {"zentrel-2026-12-16-053012.reg.txt", false},
        {"zentrel-2026-12-16-05301x.reg", false},   {"xzentrel-2026-12-16-053012.reg", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RegistryBackupClass::IsBackupName(c.Name), c.Own) << c.Name;
}

} // namespace
