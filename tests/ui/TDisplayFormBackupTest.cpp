#include "FormDriver.h"
#include "MainWindowTest.h"
#include "RealRegistry.h"

#include "store/RegistryBackupClass.h"
#include "support/RealDisplays.h"
#include "support/ScopedVariable.h"
#include "support/WineRegistry.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace MainWindowDriver;
using Bytes = std::vector<unsigned char>;

namespace {

// The editor on Wine's registry with LOCALAPPDATA pointing into a folder of the test's, so that
// the backups of its saves land there.
class BackupOnOK : public RealRegistry {
  protected:
    ScopedVariable LocalAppData{"LOCALAPPDATA", Local.GetPath()};

    void SeedMore() override {
        Bytes lg = CorpusEDID(LG);
        std::vector<Bytes> blocks;
        for (size_t at = 0; at < lg.size(); at += 128)
            blocks.emplace_back(lg.begin() + at, lg.begin() + at + 128);
        Displays.AddOverride("L", "1&1", blocks);
        // A value of another type beside the blocks, which a restore must bring back as it was.
        DWORD number = 0x01020304;
        WineRegistry::SetValue(Displays.Override("A", "1&1"), "Other", REG_DWORD, &number,
                               sizeof number);
    }
    std::string BackupFolder() const { return Local.GetPath() + "\\Zentrel\\Backups"; }
    std::vector<std::string> Backups() const { return RegistryBackupClass(BackupFolder()).List(); }
    // Creates an override for the NEC, replaces the LG's and deletes the Acer's.
    void ChangeThree() {
        Choose("NEC79F6");
        FormDriver::Click(Main->EstablishedNoneButton);
        Choose("GSM7799");
        FormDriver::Click(Main->ExtensionDeleteAllButton);
        Choose("ACR00A0");
        FormDriver::Click(Main->DisplayDeleteButton);
    }
};

// The backup written before OK's save, imported by the registry editor, brings every key and
// value of the displays back with its type; the override made for the NEC goes again.
TEST_F(BackupOnOK, RegeditRestoresWhatOKChanged) {
    std::vector<std::string> before = Displays.Snapshot();
    ChangeThree();
    ModalDriver::Expectation review = SaveAfterReview();
    FormDriver::Click(Main->FormOKButton);
    EXPECT_TRUE(review.Ran()) << "the save's own changes are shown first";
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);
    ASSERT_TRUE(RealDisplays::HasKey(Displays.Override("N", "1&1")));
    ASSERT_FALSE(RealDisplays::HasKey(Displays.Override("A", "1&1")));

    std::vector<std::string> backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(backups[0].rfind("zentrel-", 0) == 0) << backups[0];
    std::string path = BackupFolder() + "\\" + backups[0];
    EXPECT_EQ(List.GetLastBackup(), path);
    ASSERT_EQ(RunProgram("regedit.exe /s \"" + path + "\""), 0);
    EXPECT_EQ(Displays.Snapshot(), before);
}

// A backup folder that cannot be made: the question, whose No (Enter's default, and Escape)
// writes nothing and keeps the window open, and whose Yes saves without a backup.
TEST_F(BackupOnOK, UnwritableFolderAsksAndNoWritesNothing) {
    std::ofstream(Local.File("Zentrel")) << "a file where the folder would be";
    std::vector<std::string> before = Displays.Snapshot();
    ChangeThree();
    for (int button : {IDNO, IDCANCEL}) {
        ModalDriver::MessageBoxInfo seen;
        ModalDriver::Expectation box = ModalDriver::AnswerMessageBox("Zentrel", seen, button);
        FormDriver::Click(Main->FormOKButton);
        ASSERT_TRUE(box.Ran());
        EXPECT_EQ(seen.Text, "The backup of the registry values could not be written to " +
                                 BackupFolder() + ".\nSave without a backup?");
        EXPECT_TRUE(seen.WarningIcon);
        EXPECT_EQ(seen.Buttons, (std::vector<int>{IDYES, IDNO}));
        EXPECT_EQ(seen.DefaultButton, IDNO);
        EXPECT_EQ(ModalDriver::TakeEndRequest(), -1) << "the window stays open";
        EXPECT_EQ(Displays.Snapshot(), before);
    }

    ModalDriver::MessageBoxInfo seen;
    ModalDriver::Expectation box = ModalDriver::AnswerMessageBox("Zentrel", seen, IDYES);
    ModalDriver::Expectation review = SaveAfterReview();
    FormDriver::Click(Main->FormOKButton);
    EXPECT_TRUE(review.Ran()) << "the save's own changes are shown first";
    ASSERT_TRUE(box.Ran());
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);
    EXPECT_TRUE(RealDisplays::HasKey(Displays.Override("N", "1&1")));
    EXPECT_FALSE(RealDisplays::HasKey(Displays.Override("A", "1&1")));
    EXPECT_EQ(List.GetLastBackup(), "");
}

} // namespace
