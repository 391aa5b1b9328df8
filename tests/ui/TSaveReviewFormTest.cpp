#include "FormDriver.h"
#include "KeyboardChecks.h"
#include "LayoutChecks.h"
#include "MainWindowTest.h"
#include "RealRegistry.h"

#include "store/RegistryBackupClass.h"
#include "support/RealDisplays.h"
#include "support/ScopedVariable.h"
#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/forms/TSaveReviewForm.h"

#include <gtest/gtest.h>

using namespace MainWindowDriver;
using Bytes = std::vector<unsigned char>;

namespace {

using ModalDriver::InWindow;

// A laptop panel whose EDID a save writes as it is: no rule of the program changes it.
const char *const Panel = "BOE083B_9D5FD9CAAFE5.bin";

// What `check` prints for the NEC's recorded EDID, checksums left out: the rule lines of a save
// of it. A second detailed timing takes the slot the name would move into, so that line goes.
const char *const NECEstablished =
    "bytes 35-37: established timings the model has no item for dropped: 720x400 @ 70 Hz, "
    "640x480 @ 67 Hz, 832x624 @ 75 Hz, 1152x870 @ 75 Hz";
const char *const NECRangeLimits = "bytes 75, 77-86: range limits descriptor not written: a "
                                   "recorded EDID's range limits are not included";
const char *const NECSerialNumber = "bytes 111, 113-125: serial number descriptor not written: "
                                    "a recorded EDID's serial number is not included";

// The editor on Wine's registry with a laptop panel beside the three displays, and the backups
// going into a folder of the test's.
class SaveReview : public RealRegistry {
  protected:
    ScopedVariable LocalAppData{"LOCALAPPDATA", Local.GetPath()};

    void SeedMore() override { Displays.AddDisplay("B", "1&1", "x;Panel", CorpusEDID(Panel)); }
    std::vector<std::string> Backups() const {
        return RegistryBackupClass(Local.GetPath() + "\\Zentrel\\Backups").List();
    }
    // The worked overclock: a 75 Hz timing by the LCD reduced generator beside the 60 Hz one.
    void AddOverclock(const std::string &display) {
        Choose(display);
        ModalDriver::Expectation added = InWindow<TDetailedResolutionForm>(
            "Detailed Resolution", [](TDetailedResolutionForm &w) {
                FormDriver::Choose(w.TimingComboBox, 3); // Automatic - LCD reduced
                FormDriver::Type(w.VRate, "75");
                ModalDriver::CloseWithOK(w);
            });
        FormDriver::Click(Main->DetailedAddButton);
        ASSERT_TRUE(added.Ran());
        ASSERT_NE(Main->DetailedListBox.GetRow(1).find(" @ 75."), std::string::npos)
            << Main->DetailedListBox.GetRow(1);
    }
};

// The review's rows put together again: each change on one line, with the control that keeps it.
std::vector<std::string> Lines(const TSaveReviewForm &w) {
    std::vector<std::string> lines;
    for (const TSaveReviewForm::Row &row : w.GetRows()) {
        if (row.Indent == 2 && row.Text.rfind("To keep it: ", 0) != 0)
            lines.back() += " " + row.Text;
        else
            lines.push_back(row.Text);
    }
    return lines;
}

TEST_F(SaveReview, TheOverclockShowsItsRuleLinesAndSaves) {
    AddOverclock("NEC79F6");
    std::vector<std::string> lines;
    std::string backupLine;
    ModalDriver::Expectation review = InWindow<TSaveReviewForm>("Save", [&](TSaveReviewForm &w) {
        lines = Lines(w);
        EXPECT_EQ(Rows(w.ChangesListBox).size(), w.GetRows().size());
        backupLine = w.BackupLabel.GetText();
        EXPECT_TRUE(LayoutChecks::ApartInside(w, {&w.IntroLabel, &w.ChangesListBox, &w.BackupLabel,
                                                  &w.FormOKButton, &w.FormCancelButton}));
        EXPECT_EQ(GetFocus(), w.ChangesListBox.GetHandle());
        EXPECT_EQ(GetWindowLongA(w.FormOKButton.GetHandle(), GWL_STYLE) & BS_DEFPUSHBUTTON,
                  BS_DEFPUSHBUTTON)
            << "Save is the default";
        EXPECT_EQ(Caption(w.FormOKButton), "Save");
        // Tab comes back to the list, where Enter still means Save.
        EXPECT_EQ(KeyboardChecks::TabCycle(w),
                  (std::vector<HWND>{w.ChangesListBox.GetHandle(), w.FormOKButton.GetHandle(),
                                     w.FormCancelButton.GetHandle()}));
        EXPECT_EQ(GetFocus(), w.ChangesListBox.GetHandle());
        FormDriver::PressKeyAtFocus(w, VK_RETURN);
    });
    FormDriver::Click(Main->FormOKButton);
    ASSERT_TRUE(review.Ran());
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  Main->DisplayComboBox.GetLine(Main->DisplayComboBox.GetItemIndex()),
                  NECEstablished, NECRangeLimits, "To keep it: Properties: Include range limits",
                  NECSerialNumber, "To keep it: Properties: Include serial number"}));
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);

    std::vector<std::string> backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backupLine, "Backup of the values the save replaces: " + List.GetLastBackup());
    Bytes block0;
    ASSERT_TRUE(RealDisplays::Query(Displays.Override("N", "1&1"), "0", &block0));
    EXPECT_NE(block0[72] | block0[73], 0) << "the new timing in the second descriptor slot";
    EXPECT_FALSE(RealDisplays::HasKey(Displays.Override("B", "1&1")));
}

// Cancel (the button, and Escape) goes back to the main window with nothing written, no backup
// left behind and the focus on OK, as it was.
TEST_F(SaveReview, CancelWritesNothing) {
    std::vector<std::string> before = Displays.Snapshot();
    AddOverclock("NEC79F6");
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        ModalDriver::Expectation review =
            InWindow<TSaveReviewForm>("Save", [escape](TSaveReviewForm &w) {
                if (escape)
                    FormDriver::PressKeyAtFocus(w, VK_ESCAPE);
                else
                    FormDriver::Click(w.FormCancelButton);
            });
        FormDriver::PressSpace(Main->FormOKButton);
        ASSERT_TRUE(review.Ran());
        EXPECT_EQ(ModalDriver::TakeEndRequest(), -1) << "the main window stays open";
        EXPECT_EQ(Displays.Snapshot(), before);
        EXPECT_TRUE(Backups().empty());
        EXPECT_EQ(GetFocus(), Main->FormOKButton.GetHandle());
    }
}

// A save whose displays all write as edited opens no review: OK saves at once.
TEST_F(SaveReview, NothingBeyondTheEditsSavesAtOnce) {
    AddOverclock("BOE083B");
    ModalDriver::Expectation review = InWindow<TSaveReviewForm>(
        "Save", [](TSaveReviewForm &w) { FormDriver::Click(w.FormCancelButton); });
    FormDriver::Click(Main->FormOKButton);
    EXPECT_FALSE(review.Ran());
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);
    EXPECT_TRUE(RealDisplays::HasKey(Displays.Override("B", "1&1")));
    EXPECT_EQ(Backups().size(), 1u);
}

// The diagnostic program's window ends by itself; were its OK ever pressed, it would show no
// review either.
TEST_F(MainWindow, TheDiagnosticProgramShowsNoReview) {
    SeedThree();
    Open(ProgramVariant::Diagnostic);
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);
    Choose("NEC79F6");
    FormDriver::Click(Main->EstablishedNoneButton);
    ModalDriver::Expectation review = InWindow<TSaveReviewForm>(
        "Save", [](TSaveReviewForm &w) { FormDriver::Click(w.FormCancelButton); });
    FormDriver::Click(Main->FormOKButton);
    EXPECT_FALSE(review.Ran());
    EXPECT_TRUE(Machine.Registry.HasKey(Machine.Override("NEC79F6", "1&2")));
}

} // namespace
