/*
 * Tests what the main display form shows and how it reacts: startup and startup failures, the
 * lists of each display, grey rows, slot counts, the list buttons, Delete and Keep, Copy and
 * Paste, the established check boxes and the layout. Most tests seed displays through the
 * MainWindow fixture, call Open, pick a display with Choose and then compare list rows, group
 * captions and the button-state strings from DetailedButtons, StandardButtons and
 * ExtensionButtons. Case tables run in order on one form, so each case starts from the state the
 * previous one left unless the case first resets it. Windows opened by buttons are answered
 * through ModalDriver expectations, which are registered before the click that opens them.
 */
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "MainWindowDriver.h"
#include "MainWindowTest.h"
#include "ModalDriver.h"
#include "testbed/MemoryDisplays.h"

#include "app/Program.h"
#include "model/DisplayClass.h"
#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/forms/TDisplayForm.h"
#include "ui/forms/TStandardResolutionForm.h"
#include "ui/window/Application.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace MainWindowDriver;

namespace {

TEST_F(MainWindow, StartsOnTheFirstDisplayOfBothVariants) {
    SeedThree();
    struct Case {
        // Binds to the static variant objects themselves.
        const ProgramVariant &Variant;
        const char *Caption;
        // What TakeEndRequest returns right after FormCreate: 0 for the diagnostic variant and -1
        // (no request) for the editor.
        int EndRequest;
    } cases[] = {{ProgramVariant::Diagnostic, "Zentrel TEST", 0},
                 {ProgramVariant::Editor, "Zentrel", -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Caption);
        MemoryDisplays machine;
        // The final true marks LG as the active display, which the combo box shows as "(active)".
        machine.AddDisplay("GSM7799", "1&1", "x;LG", CorpusEDID(LG), true);
        machine.AddDisplay("NEC79F6", "1&2", "x;NEC", CorpusEDID(NEC));
        TDisplayForm form(machine.List, c.Variant);
        ASSERT_TRUE(form.FormCreate());
        // The diagnostic run asks to end while it is created, before it is shown and filled.
        EXPECT_EQ(ModalDriver::TakeEndRequest(), c.EndRequest);
        form.Show();
        EXPECT_EQ(form.GetCaption(), c.Caption);
        EXPECT_TRUE(form.IsShowing());
        // The active display is listed first, and it is the display chosen at start.
        EXPECT_EQ(Lines(form.DisplayComboBox),
                  (Rows_{"GSM7799 - LG ULTRAGEAR+ (active)", "NEC79F6 - NP-V260Xs"}));
        EXPECT_EQ(form.DisplayComboBox.GetItemIndex(), 0);
        // GetCurrent is the list's own entry, not a copy made by the form.
        EXPECT_EQ(form.GetCurrent(), machine.List.Get(0));
        EXPECT_EQ(Rows(form.DetailedListBox),
                  (Rows_{"3840x2160 @ 60.000 Hz (594.00 MHz) [+/+]", "Name: LG ULTRAGEAR+"}));
        EXPECT_EQ(Rows(form.ExtensionListBox), (Rows_{"Extension block map",
                                                      "CEA-861: 2 detailed resolutions, 10 data "
                                                      "blocks (HDMI 2.0)",
                                                      "DisplayID: 3 data blocks"}));
        EXPECT_EQ(form.DetailedListBox.GetItemIndex(), -1);
        EXPECT_EQ(form.ExtensionGroupBox.GetText(), " Extension blocks (0 slots left) ");
    }
}

TEST_F(MainWindow, StartUpFailuresShowTheirMessageAndEndWithCodeOne) {
    struct Case {
        const char *Name;
        bool Branch;
        bool Refused;
        const char *Text;
    } cases[] = {
        {"branch refused", true, true, "Failed to load displays from the registry."},
        {"no displays", true, false, "No displays found in the registry."},
        {"only a display without an EDID", true, false, "No displays found in the registry."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        MemoryDisplays machine;
        // Makes opening a key fail so that loading the display branch is refused.
        if (c.Refused) machine.Registry.FailCall(MemoryRegistryClass::OpOpenKey, 1, 5);
        // The case name decides whether a display with an empty EDID is added. That display is not
        // counted, so the message is the same as with no displays.
        if (std::string(c.Name).find("without") != std::string::npos)
            machine.AddDisplay("ABC0000", "1&1", "x;Forgotten", {});
        ModalDriver::MessageBoxInfo seen;
        ModalDriver::Expectation box = ModalDriver::AnswerMessageBox("Error", seen);
        // RunProgram returns the exit code, and every failure here ends with 1.
        EXPECT_EQ(RunProgram(machine.List, ProgramVariant::Editor), 1);
        EXPECT_TRUE(box.Ran());
        EXPECT_EQ(seen.Text, c.Text);
        EXPECT_TRUE(seen.ErrorIcon);
        // Drops the message-box expectation before the next case registers its own.
        ModalDriver::Clear();
    }
}

TEST_F(MainWindow, TheDiagnosticProgramEndsByItselfWithCodeZero) {
    SeedThree();
    // The diagnostic variant ends itself with 0 and leaves no end request pending.
    EXPECT_EQ(RunProgram(Machine.List, ProgramVariant::Diagnostic), 0);
    EXPECT_EQ(ModalDriver::TakeEndRequest(), -1);
    // The run leaves all three seeded displays in the list.
    EXPECT_EQ(Machine.List.GetCount(), 3);
}

TEST_F(MainWindow, ChoosingADisplayShowsItsLists) {
    SeedThree();
    Open();
    Choose("NEC79F6");
    EXPECT_EQ(Main->GetCurrent()->GetDescription(), std::string("NEC"));
    EXPECT_EQ(Rows(Main->DetailedListBox),
              (Rows_{Row("1024x768 @ 60.003 Hz (65.00 MHz) [-/-]"), "Name: NP-V260Xs"}));
    EXPECT_EQ(Rows(Main->StandardListBox), NECStandard);
    EXPECT_EQ(Rows(Main->ExtensionListBox),
              (Rows_{"VTB-EXT: 6 detailed resolutions, 0 standard resolutions"}));
    // The three captions show free slots per list; the values depend on the NEC EDID's contents.
    EXPECT_EQ(Main->DetailedGroupBox.GetText(), " Detailed resolutions (3 slots left) ");
    EXPECT_EQ(Main->StandardGroupBox.GetText(), " Standard resolutions (18 slots left) ");
    EXPECT_EQ(Main->ExtensionGroupBox.GetText(), " Extension blocks (2 slots left) ");
    // With no row selected, all three lists give the same button-state string.
    EXPECT_EQ(DetailedButtons(*Main), "1001000");
    EXPECT_EQ(StandardButtons(*Main), "1001000");
    EXPECT_EQ(ExtensionButtons(*Main), "1001000");
    Choose("ACR00A0");
    EXPECT_EQ(Rows(Main->ExtensionListBox), (Rows_{"Default extension block"}));
    Choose("GSM7799");
    EXPECT_EQ(
        Rows(Main->StandardListBox),
        (Rows_{"1920x1080 (16:9) @ 60 Hz", "1024x768 (4:3) @ 60 Hz", "1280x720 (16:9) @ 60 Hz"}));
}

// Rows that cannot be edited are grey: placeholders, slots lent to other content, property
// rows, "Other resolution" codes and blocks without editable content.
TEST_F(MainWindow, RowsThatCannotBeEditedAreGrey) {
    SeedThree();
    // A fourth display whose lists consist entirely of placeholder and property rows.
    Machine.AddDisplay("APPAE22", "1&4", "x;Apple", CorpusEDID(Apple));
    Open();
    // Taken from the system colours, so the expected values follow the current theme.
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT), normal = GetSysColor(COLOR_WINDOWTEXT);
    struct Case {
        const char *Display;
        ListBox TDisplayForm::*List;
        int Row;
        std::string Text;
        bool Grey;
    } cases[] = {
        {"NEC79F6", &TDisplayForm::DetailedListBox, 0,
         Row("1024x768 @ 60.003 Hz (65.00 MHz) [-/-]"), false},
        {"NEC79F6", &TDisplayForm::DetailedListBox, 1, "Name: NP-V260Xs", true},
        {"NEC79F6", &TDisplayForm::StandardListBox, 1, "1280x960 (4:3) @ 60 Hz", false},
        {"NEC79F6", &TDisplayForm::StandardListBox, 2, "1400x1050 (4:3) @ 60 Hz", true},
        {"NEC79F6", &TDisplayForm::ExtensionListBox, 0,
         "VTB-EXT: 6 detailed resolutions, 0 standard resolutions", false},
        {"GSM7799", &TDisplayForm::ExtensionListBox, 0, "Extension block map", true},
        {"GSM7799", &TDisplayForm::ExtensionListBox, 2, "DisplayID: 3 data blocks", false},
        {"ACR00A0", &TDisplayForm::ExtensionListBox, 0, "Default extension block", true},
        {"APPAE22", &TDisplayForm::DetailedListBox, 0, "No detailed resolutions", true},
        {"APPAE22", &TDisplayForm::DetailedListBox, 1, "Name: ProDisplayXDR", true},
        {"APPAE22", &TDisplayForm::StandardListBox, 0, "No standard resolutions", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Text);
        Choose(c.Display);
        // Draws the row as the list would and reports the text and colour used.
        FormDriver::DrawnRow row = FormDriver::DrawRow((*Main).*c.List, c.Row);
        EXPECT_EQ(row.Text, c.Text);
        EXPECT_EQ(row.TextColor, c.Grey ? grey : normal);
    }
}

// Worked example: nine standard resolutions take a descriptor slot, so the detailed list keeps
// three slots and shows the lent slot as a row.
TEST_F(MainWindow, ANinthStandardResolutionTakesADescriptorSlot) {
    SeedThree();
    Open();
    Choose("NEC79F6");
    // Registered before the click; pressing OK unchanged adds the dialog's default resolution,
    // 640x480 at 60 Hz.
    ModalDriver::Expectation add = ModalDriver::Expect("Standard Resolution", [](HWND window) {
        auto form = dynamic_cast<TStandardResolutionForm *>(Form::FromWindow(window));
        ASSERT_NE(form, nullptr);
        FormDriver::Click(form->FormOKButton);
    });
    FormDriver::Click(Main->StandardAddButton);
    ASSERT_TRUE(add.Ran());
    Rows_ standard = NECStandard;
    standard.push_back("640x480 (4:3) @ 60 Hz");
    EXPECT_EQ(Rows(Main->StandardListBox), standard);
    // The new row is appended and selected, at index 8.
    EXPECT_EQ(Main->StandardListBox.GetItemIndex(), 8);
    // The lent slot appears as its own row between the detailed resolution and the name row, and
    // the free slots drop from 3 to 2.
    EXPECT_EQ(Rows(Main->DetailedListBox),
              (Rows_{Row("1024x768 @ 60.003 Hz (65.00 MHz) [-/-]"),
                     "Standard resolutions (1 resolution)", "Name: NP-V260Xs"}));
    EXPECT_EQ(Main->DetailedGroupBox.GetText(), " Detailed resolutions (2 slots left) ");

    // Two more detailed resolutions fill the three slots; the name row no longer fits.
    for (int i = 0; i < 3; i++) {
        // On passes 0 and 1 the dialog opens and adds a row. On pass 2 Add is disabled, so no
        // window appears and Ran is false.
        ModalDriver::Expectation ok = ModalDriver::Expect("Detailed Resolution", [](HWND w) {
            auto form = dynamic_cast<TDetailedResolutionForm *>(Form::FromWindow(w));
            ASSERT_NE(form, nullptr);
            FormDriver::Click(form->FormOKButton);
        });
        FormDriver::Click(Main->DetailedAddButton);
        EXPECT_EQ(ok.Ran(), i < 2) << i;
        // Removes the expectation left unused on pass 2 so it cannot catch a later window.
        ModalDriver::Clear();
    }
    // Four rows: the original detailed resolution, the two added ones and the lent slot. The name
    // row has been dropped.
    Rows_ detailed = Rows(Main->DetailedListBox);
    ASSERT_EQ(detailed.size(), 4u);
    EXPECT_EQ(detailed[3], "Standard resolutions (1 resolution)");
    EXPECT_EQ(Main->DetailedGroupBox.GetText(), " Detailed resolutions (0 slots left) ");
    EXPECT_FALSE(Main->DetailedAddButton.IsEnabled());
    // Added detailed rows go before the lent slot, so the second one added is selected at index 2.
    EXPECT_EQ(Main->DetailedListBox.GetItemIndex(), 2);
}

// Worked example: the last detailed resolution deleted, the placeholder and the property rows
// show the slots as the EDID will hold them.
TEST_F(MainWindow, DeletingTheLastDetailedResolutionShowsThePlaceholder) {
    SeedThree();
    Open();
    Choose("NEC79F6");
    FormDriver::ClickRow(Main->DetailedListBox, 0);
    EXPECT_EQ(DetailedButtons(*Main), "1111000");
    FormDriver::Click(Main->DetailedDeleteButton);
    // The placeholder takes the place of the deleted row, and nothing stays selected.
    EXPECT_EQ(Rows(Main->DetailedListBox), (Rows_{"No detailed resolutions", "Name: NP-V260Xs"}));
    EXPECT_EQ(Main->DetailedListBox.GetItemIndex(), -1);
    EXPECT_EQ(DetailedButtons(*Main), "1000100");
    // The placeholder is grey like the other rows that cannot be edited.
    EXPECT_EQ(FormDriver::DrawRow(Main->DetailedListBox, 0).TextColor, GetSysColor(COLOR_GRAYTEXT));
    // Reset brings back the detailed resolution that the EDID held.
    FormDriver::Click(Main->DetailedResetButton);
    EXPECT_EQ(Rows(Main->DetailedListBox),
              (Rows_{Row("1024x768 @ 60.003 Hz (65.00 MHz) [-/-]"), "Name: NP-V260Xs"}));
}

// Worked example: a click on the selected row deselects it.
TEST_F(MainWindow, ClickingTheSelectedRowDeselectsIt) {
    SeedThree();
    Open();
    Choose("NEC79F6");
    struct Step {
        int Row;
        int Selected;
        const char *Buttons;
    } steps[] = {{3, 3, "1111011"}, {3, -1, "1001000"}, {3, 3, "1111011"},
                 {0, 0, "1111001"}, {7, 7, "1111010"},  {7, -1, "1001000"}};
    for (const Step &step : steps) {
        FormDriver::ClickRow(Main->StandardListBox, step.Row);
        EXPECT_EQ(Main->StandardListBox.GetItemIndex(), step.Selected) << step.Row;
        EXPECT_EQ(StandardButtons(*Main), step.Buttons) << step.Row;
    }
}

// The list buttons, as a table: selection before, button, rows and selection after.
TEST_F(MainWindow, ListButtonsMoveDeleteAndReset) {
    SeedThree();
    Open();
    Choose("NEC79F6");
    // Both helpers take the rows by value and change a copy, leaving NECStandard untouched.
    auto swapped = [](Rows_ rows, int a, int b) {
        std::swap(rows[a], rows[b]);
        return rows;
    };
    auto without = [](Rows_ rows, int a) {
        rows.erase(rows.begin() + a);
        return rows;
    };
    struct Case {
        const char *Name;
        int Select;
        PushButton *Button;
        Rows_ After;
        int Selected;
    } cases[] = {
        {"down", 0, &Main->StandardDownButton, swapped(NECStandard, 0, 1), 1},
        {"up", 5, &Main->StandardUpButton, swapped(NECStandard, 4, 5), 4},
        {"delete in the middle", 2, &Main->StandardDeleteButton, without(NECStandard, 2), 2},
        {"delete the last", 7, &Main->StandardDeleteButton, without(NECStandard, 7), -1},
        {"delete all", 3, &Main->StandardDeleteAllButton, {"No standard resolutions"}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from the original rows, since the previous case changed them.
        FormDriver::Click(Main->StandardResetButton);
        ASSERT_EQ(Rows(Main->StandardListBox), NECStandard);
        FormDriver::ClickRow(Main->StandardListBox, c.Select);
        FormDriver::Click(*c.Button);
        EXPECT_EQ(Rows(Main->StandardListBox), c.After);
        // Deleting a middle row keeps index 2, which now holds the next row. Deleting the last row
        // leaves no selection.
        EXPECT_EQ(Main->StandardListBox.GetItemIndex(), c.Selected);
        // Reset stays enabled while the rows differ from the EDID.
        EXPECT_TRUE(Main->StandardResetButton.IsEnabled());
    }
    FormDriver::Click(Main->StandardResetButton);
    EXPECT_EQ(Rows(Main->StandardListBox), NECStandard);
    // After Reset nothing differs, so Reset disables itself.
    EXPECT_FALSE(Main->StandardResetButton.IsEnabled());

    // The extension list moves and deletes whole blocks the same way.
    Choose("GSM7799");
    Rows_ blocks = Rows(Main->ExtensionListBox);
    ASSERT_EQ(blocks.size(), 3u);
    FormDriver::ClickRow(Main->ExtensionListBox, 2);
    FormDriver::Click(Main->ExtensionUpButton);
    EXPECT_EQ(Rows(Main->ExtensionListBox), swapped(blocks, 1, 2));
    // Moving block 2 up swaps it with block 1, and the selection follows it.
    EXPECT_EQ(Main->ExtensionListBox.GetItemIndex(), 1);
    FormDriver::Click(Main->ExtensionDeleteButton);
    EXPECT_EQ(Rows(Main->ExtensionListBox), (Rows_{blocks[0], blocks[1]}));
    // Deleting one of the three blocks frees one slot.
    EXPECT_EQ(Main->ExtensionGroupBox.GetText(), " Extension blocks (1 slot left) ");
    FormDriver::Click(Main->ExtensionDeleteAllButton);
    EXPECT_EQ(Rows(Main->ExtensionListBox), (Rows_{"No extension blocks"}));
    EXPECT_EQ(ExtensionButtons(*Main), "1000100");
}

// Worked example: marking a display for deletion disables everything but Keep, the list of
// displays, OK and Cancel.
TEST_F(MainWindow, DeleteAndKeep) {
    SeedThree();
    Open();
    Choose("ACR00A0");
    EXPECT_EQ(Caption(Main->DisplayDeleteButton), "Delete");
    // The combo box line, with its suffix, before the display is marked for deletion.
    EXPECT_EQ(Main->DisplayComboBox.GetLine(1), "ACR00A0 - Acer H233H*");
    FormDriver::Click(Main->DisplayDeleteButton);
    // While the display is marked, the line shows "(delete)" and the display stays selected.
    EXPECT_EQ(Main->DisplayComboBox.GetLine(1), "ACR00A0 - Acer H233H (delete)");
    EXPECT_EQ(Main->DisplayComboBox.GetItemIndex(), 1);
    EXPECT_EQ(Caption(Main->DisplayDeleteButton), "Keep");
    EXPECT_TRUE(Main->DisplayDeleteButton.IsEnabled());
    Control *disabled[] = {
        &Main->DisplayEditButton,    &Main->DisplayCopyButton,    &Main->DisplayPasteButton,
        &Main->EstablishedCheckBox2, &Main->EstablishedAllButton, &Main->EstablishedNoneButton,
        &Main->DetailedListBox,      &Main->StandardListBox,      &Main->ExtensionListBox,
        &Main->DisplayImportButton,  &Main->DisplayExportButton};
    for (Control *control : disabled)
        EXPECT_FALSE(control->IsEnabled()) << control->GetText();
    // The three 7-character button strings together, all 21 flags zero.
    EXPECT_EQ(DetailedButtons(*Main) + StandardButtons(*Main) + ExtensionButtons(*Main),
              std::string(21, '0'));
    // The three lists are emptied rather than just disabled.
    EXPECT_EQ(Main->DetailedListBox.GetCount() + Main->StandardListBox.GetCount() +
                  Main->ExtensionListBox.GetCount(),
              0);
    // The group caption drops its slot count while the display is marked.
    EXPECT_EQ(Main->DetailedGroupBox.GetText(), " Detailed resolutions ");
    EXPECT_FALSE(Main->EstablishedCheckBox2.IsChecked());
    // The established labels turn grey along with their check boxes.
    EXPECT_EQ(FormDriver::TextColorOf(Main->EstablishedLabel1), GetSysColor(COLOR_GRAYTEXT));
    Control *enabled[] = {&Main->DisplayComboBox, &Main->FormOKButton, &Main->FormCancelButton};
    for (Control *control : enabled)
        EXPECT_TRUE(control->IsEnabled());

    // Keep undoes the mark and restores the controls, the check boxes and the lists.
    FormDriver::Click(Main->DisplayDeleteButton);
    EXPECT_EQ(Main->DisplayComboBox.GetLine(1), "ACR00A0 - Acer H233H*");
    EXPECT_EQ(Caption(Main->DisplayDeleteButton), "Delete");
    EXPECT_TRUE(Main->DisplayImportButton.IsEnabled());
    EXPECT_TRUE(Main->EstablishedCheckBox2.IsChecked());
    EXPECT_EQ(FormDriver::TextColorOf(Main->EstablishedLabel1), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(Rows(Main->ExtensionListBox), (Rows_{"Default extension block"}));
}

// Worked example: Paste is offered where it would change something.
TEST_F(MainWindow, CopyAndPasteAWholeDisplay) {
    SeedThree();
    Open();
    Choose("NEC79F6");
    EXPECT_TRUE(Main->DisplayCopyButton.IsEnabled());
    EXPECT_FALSE(Main->DisplayPasteButton.IsEnabled()) << "nothing copied yet";
    FormDriver::Click(Main->DisplayCopyButton);
    // Paste stays disabled after Copy because pasting onto the display just copied would change
    // nothing.
    EXPECT_FALSE(Main->DisplayPasteButton.IsEnabled()) << "the display just copied";
    EXPECT_FALSE(Main->DisplayCopyButton.IsEnabled()) << "already copied as it is";
    Choose("ACR00A0");
    EXPECT_TRUE(Main->DisplayPasteButton.IsEnabled());
    FormDriver::Click(Main->DisplayPasteButton);
    // The resolutions and blocks come along; the target keeps its identification.
    EXPECT_EQ(Rows(Main->StandardListBox), NECStandard);
    EXPECT_EQ(Rows(Main->ExtensionListBox),
              (Rows_{"VTB-EXT: 6 detailed resolutions, 0 standard resolutions"}));
    EXPECT_EQ(Main->DisplayComboBox.GetLine(1), "ACR00A0 - Acer H233H*");
    // The detailed resolution comes from the copy, but the name row keeps the target's name.
    EXPECT_EQ(Rows(Main->DetailedListBox),
              (Rows_{Row("1024x768 @ 60.003 Hz (65.00 MHz) [-/-]"), "Name: Acer H233H"}));
    // Right after pasting, the target equals the copy, so Paste is disabled.
    EXPECT_FALSE(Main->DisplayPasteButton.IsEnabled());
    // Changing the pasted copy offers the paste again.
    FormDriver::Click(Main->EstablishedCheckBox15);
    EXPECT_TRUE(Main->DisplayPasteButton.IsEnabled());
}

// Worked example: each check box is one established bit; All, None and Reset follow the bits.
TEST_F(MainWindow, EstablishedCheckBoxesAreTheirBits) {
    SeedThree();
    Open();
    // Tags of the checked boxes, in the order of the boxes.
    auto checked = [this] {
        std::vector<int> tags;
        for (CheckBox *box :
             {&Main->EstablishedCheckBox2, &Main->EstablishedCheckBox4, &Main->EstablishedCheckBox5,
              &Main->EstablishedCheckBox6, &Main->EstablishedCheckBox7, &Main->EstablishedCheckBox8,
              &Main->EstablishedCheckBox9, &Main->EstablishedCheckBox12,
              &Main->EstablishedCheckBox13, &Main->EstablishedCheckBox14,
              &Main->EstablishedCheckBox15})
            if (box->IsChecked()) tags.push_back(Main->GetTag(*box));
        return tags;
    };
    auto buttons = [this] {
        // The string has three flags, one each for All, None and Reset, in that order.
        return std::string() + (Main->EstablishedAllButton.IsEnabled() ? '1' : '0') +
               (Main->EstablishedNoneButton.IsEnabled() ? '1' : '0') +
               (Main->EstablishedResetButton.IsEnabled() ? '1' : '0');
    };
    EXPECT_EQ(checked(), (std::vector<int>{2, 7, 12, 15}));
    // All and None are enabled, and Reset is not, since nothing has changed yet.
    EXPECT_EQ(buttons(), "110");
    EXPECT_EQ(Main->EstablishedCheckBox2.GetText(), "640x480 @ 60 Hz");
    EXPECT_EQ(Main->EstablishedCheckBox15.GetText(), "1280x1024 @ 75 Hz");
    EXPECT_EQ(Main->EstablishedLabel4.GetText(), "1280x1024 (5:4)");

    struct Step {
        Control *Control;
        std::vector<int> Checked;
        const char *Buttons;
    } steps[] = {
        {&Main->EstablishedCheckBox2, {7, 12, 15}, "111"},
        {&Main->EstablishedCheckBox5, {5, 7, 12, 15}, "111"},
        {&Main->EstablishedResetButton, {2, 7, 12, 15}, "110"},
        {&Main->EstablishedAllButton, {2, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15}, "011"},
        {&Main->EstablishedNoneButton, {}, "101"},
    };
    for (const Step &step : steps) {
        FormDriver::Click(*step.Control);
        EXPECT_EQ(checked(), step.Checked);
        EXPECT_EQ(buttons(), step.Buttons);
    }
}

} // namespace

namespace {

// Layout faults that show without looking at pixels: members outside their group, controls on
// top of each other, the window not around its content.
TEST_F(MainWindow, Layout) {
    SeedThree();
    Open();
    TDisplayForm &f = *Main;
    // The caption height that GroupHolds allows above each group's members.
    int caption = f.GetMetrics().TextHeight;
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.EstablishedGroupBox, caption,
        {&f.EstablishedLabel1, &f.EstablishedLabel2, &f.EstablishedLabel3, &f.EstablishedLabel4,
         &f.EstablishedCheckBox2, &f.EstablishedCheckBox4, &f.EstablishedCheckBox5,
         &f.EstablishedCheckBox6, &f.EstablishedCheckBox7, &f.EstablishedCheckBox8,
         &f.EstablishedCheckBox9, &f.EstablishedCheckBox12, &f.EstablishedCheckBox13,
         &f.EstablishedCheckBox14, &f.EstablishedCheckBox15, &f.EstablishedAllButton,
         &f.EstablishedNoneButton, &f.EstablishedResetButton}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.DetailedGroupBox, caption,
                                         {&f.DetailedListBox, &f.DetailedAddButton,
                                          &f.DetailedEditButton, &f.DetailedDeleteButton,
                                          &f.DetailedDeleteAllButton, &f.DetailedResetButton,
                                          &f.DetailedUpButton, &f.DetailedDownButton}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.StandardGroupBox, caption,
                                         {&f.StandardListBox, &f.StandardAddButton,
                                          &f.StandardEditButton, &f.StandardDeleteButton,
                                          &f.StandardDeleteAllButton, &f.StandardResetButton,
                                          &f.StandardUpButton, &f.StandardDownButton}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.ExtensionGroupBox, caption,
                                         {&f.ExtensionListBox, &f.ExtensionAddButton,
                                          &f.ExtensionEditButton, &f.ExtensionDeleteButton,
                                          &f.ExtensionDeleteAllButton, &f.ExtensionResetButton,
                                          &f.ExtensionUpButton, &f.ExtensionDownButton}));
    // The top-level controls must not overlap and must lie inside the window.
    EXPECT_TRUE(LayoutChecks::ApartInside(
        f, {&f.DisplayComboBox, &f.DisplayEditButton, &f.DisplayCopyButton, &f.DisplayPasteButton,
            &f.DisplayDeleteButton, &f.EstablishedGroupBox, &f.DetailedGroupBox,
            &f.StandardGroupBox, &f.ExtensionGroupBox, &f.DisplayImportButton,
            &f.DisplayExportButton, &f.FormOKButton, &f.FormCancelButton}));
    // The lists show the rows they are made for: 4, 8 in each of two columns, and 3.
    const CommonMetrics &m = f.GetMetrics();
    // Each list fits its row count of TextHeight plus 4; with a TextHeight of 16, the detailed
    // list is 4 * 16 + 4 = 68.
    EXPECT_EQ(f.DetailedListBox.GetHeight(), 4 * m.TextHeight + 4);
    EXPECT_EQ(f.StandardListBox.GetHeight(), 8 * m.TextHeight + 4);
    EXPECT_EQ(f.ExtensionListBox.GetHeight(), 3 * m.TextHeight + 4);
    // GE rather than EQ, so the standard list may be wider than ListWidth.
    EXPECT_GE(f.StandardListBox.GetWidth(), m.ListWidth);
    EXPECT_EQ(f.DetailedDeleteAllButton.GetWidth(), m.WideButtonWidth);
    EXPECT_EQ(f.DetailedAddButton.GetWidth(), m.ButtonWidth);
    // The established group runs as deep as the three lists; the window ends a unit after the
    // buttons.
    EXPECT_EQ(f.EstablishedGroupBox.GetBounds().bottom, f.ExtensionGroupBox.GetBounds().bottom);
    // The client area ends exactly one Unit below the OK button.
    EXPECT_EQ(f.GetClientHeight(), f.FormOKButton.GetBounds().bottom + m.Unit);
}

} // namespace
