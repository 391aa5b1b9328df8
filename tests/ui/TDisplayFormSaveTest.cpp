#include "FormDriver.h"
#include "MainWindowTest.h"

#include <gtest/gtest.h>

using namespace MainWindowDriver;
using Bytes = std::vector<unsigned char>;

namespace {

bool ChecksumValid(const Bytes &block) {
    unsigned sum = 0;
    for (unsigned char b : block)
        sum += b;
    return block.size() == 128 && sum % 256 == 0;
}

// The established bits of bytes 35 and 36 that the main window offers.
const unsigned char EstablishedMask[2] = {0x2F, 0xCF};

// The registry calls that change something.
int Writes(MemoryRegistryClass &registry) {
    return registry.GetCallCount(MemoryRegistryClass::OpCreateKey) +
           registry.GetCallCount(MemoryRegistryClass::OpSetValue) +
           registry.GetCallCount(MemoryRegistryClass::OpDeleteValue) +
           registry.GetCallCount(MemoryRegistryClass::OpDeleteKey);
}

// OK: an edited display gets its override and the program's values, a display marked for
// deletion loses its override and its recorded EDID, an unchanged one gets nothing, and the
// recorded EDID of the active display is rewritten.
TEST_F(MainWindow, OKSavesEveryDisplayAndEnds) {
    SeedThree();
    Open();
    Machine.Registry.ResetCalls();
    Choose("NEC79F6");
    FormDriver::Click(Main->EstablishedCheckBox2);
    Choose("ACR00A0");
    FormDriver::Click(Main->DisplayDeleteButton);
    EXPECT_EQ(Writes(Machine.Registry), 0) << "nothing is written before OK";
    ModalDriver::Expectation review = SaveAfterReview();
    FormDriver::Click(Main->FormOKButton);
    EXPECT_TRUE(review.Ran()) << "the save's own changes are shown first";
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);

    Bytes nec = CorpusEDID(NEC);
    std::string necOverride = Machine.Override("NEC79F6", "1&2");
    Bytes block0 = Machine.Value(necOverride, "0");
    ASSERT_TRUE(ChecksumValid(block0));
    // Bit 2 is byte 35's mask 0x20; the list keeps only the eleven modes the window offers.
    EXPECT_EQ(block0[35], nec[35] & EstablishedMask[0] & ~0x20);
    EXPECT_EQ(block0[36], nec[36] & EstablishedMask[1]);
    EXPECT_EQ(block0[37], 0);
    // The standard timings and the detailed timing's geometry stay as they were.
    EXPECT_EQ(Bytes(block0.begin() + 38, block0.begin() + 66),
              Bytes(nec.begin() + 38, nec.begin() + 66));
    Bytes block1 = Machine.Value(necOverride, "1");
    ASSERT_TRUE(ChecksumValid(block1));
    EXPECT_EQ(block1[0], 0x10) << "the VTB-EXT block";
    EXPECT_FALSE(Machine.Registry.HasValue(necOverride, "2"));
    EXPECT_EQ(Machine.Value(necOverride, "ZTL_Extensions"), Bytes{1});
    EXPECT_TRUE(Machine.Registry.HasValue(necOverride, "ZTL_Range_Limits"));

    EXPECT_FALSE(Machine.Registry.HasKey(Machine.Override("ACR00A0", "1&3")));
    EXPECT_FALSE(Machine.Registry.HasValue(Machine.Parameters("ACR00A0", "1&3"), "EDID"));

    EXPECT_FALSE(Machine.Registry.HasKey(Machine.Override("GSM7799", "1&1")));
    EXPECT_EQ(Machine.Value(Machine.Parameters("GSM7799", "1&1"), "EDID"), CorpusEDID(LG));
    const std::vector<std::string> &calls = Machine.Registry.GetCallLog();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetValue EDID"), 1);
}

// Cancel, the close box and OK without a change write nothing.
TEST_F(MainWindow, CancelAndCloseWriteNothing) {
    struct Case {
        const char *Name;
        bool Change;
        void (*End)(TDisplayForm &);
    } cases[] = {
        {"Cancel", true, [](TDisplayForm &f) { FormDriver::Click(f.FormCancelButton); }},
        {"Escape", true,
         [](TDisplayForm &f) { FormDriver::PressKey(f.DisplayComboBox, VK_ESCAPE); }},
        {"close box", true, [](TDisplayForm &f) { SendMessageA(f.GetHandle(), WM_CLOSE, 0, 0); }},
        {"OK unchanged", false, [](TDisplayForm &f) { FormDriver::Click(f.FormOKButton); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        MemoryDisplays machine;
        machine.AddDisplay("GSM7799", "1&1", "x;LG", CorpusEDID(LG), true);
        machine.AddDisplay("NEC79F6", "1&2", "x;NEC", CorpusEDID(NEC));
        TDisplayForm form(machine.List, ProgramVariant::Editor);
        ASSERT_TRUE(form.FormCreate());
        form.Show();
        machine.Registry.ResetCalls();
        if (c.Change) {
            ASSERT_TRUE(ChooseDisplay(form, "NEC79F6"));
            FormDriver::Click(form.StandardDeleteAllButton);
            FormDriver::Click(form.DisplayDeleteButton);
        }
        c.End(form);
        EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);
        EXPECT_EQ(Writes(machine.Registry), 0);
    }
}

// A save the registry refuses: the message, exit code 1, and the other displays' changes are
// written all the same.
TEST_F(MainWindow, ARefusedSaveShowsTheMessageAndKeepsTheOtherChanges) {
    SeedThree();
    Open();
    Machine.Registry.ResetCalls();
    FormDriver::Click(Main->EstablishedCheckBox2); // LG, saved first
    Choose("NEC79F6");
    FormDriver::Click(Main->EstablishedCheckBox2);
    Machine.Registry.FailCall(MemoryRegistryClass::OpCreateKey, 1, 5);
    ModalDriver::Expectation review = SaveAfterReview();
    ModalDriver::MessageBoxInfo seen;
    ModalDriver::Expectation box = ModalDriver::AnswerMessageBox("Error", seen);
    FormDriver::Click(Main->FormOKButton);
    EXPECT_TRUE(review.Ran()) << "the save's own changes are shown first";
    ASSERT_TRUE(box.Ran());
    EXPECT_EQ(seen.Text, "An error occurred while saving. Not all changes were saved.");
    EXPECT_TRUE(seen.ErrorIcon);
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 1);
    EXPECT_FALSE(Machine.Registry.HasKey(Machine.Override("GSM7799", "1&1")));
    Bytes block0 = Machine.Value(Machine.Override("NEC79F6", "1&2"), "0");
    ASSERT_TRUE(ChecksumValid(block0));
    EXPECT_EQ(block0[35], CorpusEDID(NEC)[35] & EstablishedMask[0] & ~0x20);
    // A record that wrote makes the active records' EDID be rewritten, even after a failure.
    EXPECT_EQ(Machine.Value(Machine.Parameters("GSM7799", "1&1"), "EDID"), CorpusEDID(LG));
}

// Edits through the element windows reach the registry only through OK.
TEST_F(MainWindow, ElementWindowsAddOnOKOnly) {
    SeedThree();
    Open();
    Choose("NEC79F6");
    struct Case {
        const char *Caption;
        PushButton *Button;
        bool OK;
        ListBox *List;
        int Rows;
        int Selected;
    } cases[] = {
        {"Standard Resolution", &Main->StandardAddButton, false, &Main->StandardListBox, 8, -1},
        {"Standard Resolution", &Main->StandardAddButton, true, &Main->StandardListBox, 9, 8},
        {"Detailed Resolution", &Main->DetailedAddButton, false, &Main->DetailedListBox, 3, -1},
        {"Detailed Resolution", &Main->DetailedAddButton, true, &Main->DetailedListBox, 4, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Caption << " " << c.OK);
        bool ok = c.OK;
        ModalDriver::Expectation shown = ModalDriver::Expect(c.Caption, [ok](HWND window) {
            PostMessageA(window, WM_COMMAND, ok ? IDOK : IDCANCEL, 0);
        });
        FormDriver::Click(*c.Button);
        EXPECT_TRUE(shown.Ran());
        EXPECT_EQ(c.List->GetCount(), c.Rows);
        EXPECT_EQ(c.List->GetItemIndex(), c.Selected);
    }
}

} // namespace
