/*
 * Checks that keyboard focus stays usable on the main display form in three situations: a button
 * disables itself when pressed, a window that a button opened closes, and another top-level window
 * comes to the front and goes again. Each test seeds three displays, opens the form, chooses
 * NEC79F6 and then runs a table of cases against it. ModalDriver expectations must be registered
 * before the press that opens their window. After each case the test resets Main or calls
 * ModalDriver::Clear, so that no window, end request or clipboard content carries over into the
 * next case.
 */
#include "FormDriver.h"
#include "KeyboardChecks.h"
#include "MainWindowTest.h"
#include "testbed/TempFolder.h"

#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/forms/TExtensionBlockForm.h"
#include "ui/forms/TPropertiesForm.h"

#include <algorithm>
#include <functional>

using namespace FormDriver;
using KeyboardChecks::FocusUsable;
using KeyboardChecks::PressingDisablesAndKeepsFocus;

namespace {

// ClickRow toggles the selection, so calling this on a row that is already selected deselects it.
void SelectRow(ListBox &list, int row) {
    ClickRow(list, row);
}

// Every button of the main window that can disable itself, pressed from the keyboard: the focus
// stays on an enabled control, and Escape still ends the program.
TEST_F(MainWindow, AButtonThatDisablesItselfKeepsTheKeyboard) {
    // Prepare brings the button into a state where pressing it disables it, and nullptr means the
    // form as opened already is that state; for example, "established All" first clicks None so
    // that All is enabled, and pressing All then checks every box and disables All.
    struct Case {
        // Shown through SCOPED_TRACE, so a failing expectation names its case.
        const char *Name;
        // Runs after Choose and before the press.
        std::function<void(TDisplayForm &)> Prepare;
        // Returns a reference into the form passed in, so it always targets the form that Main
        // currently holds.
        std::function<PushButton &(TDisplayForm &)> Button;
    } cases[] = {
        {"established All", [](TDisplayForm &f) { Click(f.EstablishedNoneButton); },
         [](TDisplayForm &f) -> PushButton & { return f.EstablishedAllButton; }},
        {"established None", nullptr,
         [](TDisplayForm &f) -> PushButton & { return f.EstablishedNoneButton; }},
        {"established Reset", [](TDisplayForm &f) { Click(f.EstablishedNoneButton); },
         [](TDisplayForm &f) -> PushButton & { return f.EstablishedResetButton; }},
        {"standard Delete all", nullptr,
         [](TDisplayForm &f) -> PushButton & { return f.StandardDeleteAllButton; }},
        {"standard Reset", [](TDisplayForm &f) { Click(f.StandardDeleteAllButton); },
         [](TDisplayForm &f) -> PushButton & { return f.StandardResetButton; }},
        {"standard Delete of the last row",
         [](TDisplayForm &f) {
             // The row after a deleted one is selected in its place.
             SelectRow(f.StandardListBox, 0);
             // With row 0 selected, each Delete selects the row that moved up into index 0. With
             // one row left it stays selected, so pressing Delete in the check removes the last
             // row and disables the button.
             while (f.StandardListBox.GetCount() > 1)
                 Click(f.StandardDeleteButton);
         },
         [](TDisplayForm &f) -> PushButton & { return f.StandardDeleteButton; }},
        {"standard Up to the first row", [](TDisplayForm &f) { SelectRow(f.StandardListBox, 1); },
         [](TDisplayForm &f) -> PushButton & { return f.StandardUpButton; }},
        {"standard Down to the last row",
         [](TDisplayForm &f) { SelectRow(f.StandardListBox, f.StandardListBox.GetCount() - 2); },
         [](TDisplayForm &f) -> PushButton & { return f.StandardDownButton; }},
        {"detailed Delete all", nullptr,
         [](TDisplayForm &f) -> PushButton & { return f.DetailedDeleteAllButton; }},
        {"extension Delete all", nullptr,
         [](TDisplayForm &f) -> PushButton & { return f.ExtensionDeleteAllButton; }},
        {"display Copy", nullptr,
         [](TDisplayForm &f) -> PushButton & { return f.DisplayCopyButton; }},
    };
    // Seeded once for all cases; each case rebuilds the form over the same displays and ends with
    // Escape.
    SeedThree();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        Open();
        Choose("NEC79F6");
        // Prepare runs only when the case has one.
        if (c.Prepare) c.Prepare(*Main);
        // The pressed button must become disabled while the focus stays on an enabled control.
        EXPECT_TRUE(PressingDisablesAndKeepsFocus(c.Button(*Main)));
        // The tests read -1 as "no end requested", so the press must not end the program.
        EXPECT_EQ(ModalDriver::TakeEndRequest(), -1);
        // Escape is sent to the control that now has the focus, so it reaches Cancel only if the
        // focus was kept on a live control.
        PressKeyAtFocus(*Main, VK_ESCAPE);
        EXPECT_EQ(ModalDriver::TakeEndRequest(), 0) << "Escape did not reach Cancel";
        // Destroying the form lets the next case's Open start from the unchanged seed. Clearing
        // the clipboard stops the "display Copy" case from changing the Copy and Paste state of
        // any later case.
        Main.reset();
        DisplayClass::ClearClipboard();
    }
}

// After a window opened by a button closes, whatever closed it, the focus is back on the button:
// Enter then presses that button again, not the main window's OK.
TEST_F(MainWindow, TheFocusReturnsToTheControlThatOpenedAWindow) {
    SeedThree();
    Open();
    Choose("NEC79F6");
    // A one-byte pattern repeated 300 times; the import case expects this file to end in a message
    // box.
    TempFolder folder;
    std::string junk = folder.File("junk.bin");
    ASSERT_TRUE(WriteBytes(junk, std::vector<unsigned char>(300, 0xA7)));
    // The file dialog takes Windows paths only.
    std::replace(junk.begin(), junk.end(), '/', '\\');
    // Posting instead of sending lets the modal window handle IDCANCEL from its own message loop,
    // the way a Cancel press would.
    auto cancel = [](HWND window) { PostMessageA(window, WM_COMMAND, IDCANCEL, 0); };
    struct Case {
        const char *Name;
        // A member pointer, resolved against *Main at run time.
        PushButton TDisplayForm::*Button;
        // Built per case just before the press, so that each case's expectations are the only ones
        // waiting when its window opens.
        std::function<std::vector<ModalDriver::Expectation>()> Expect;
    } cases[] = {
        {"detailed resolution window", &TDisplayForm::DetailedAddButton,
         [&] {
             return std::vector<ModalDriver::Expectation>{
                 ModalDriver::Expect("Detailed Resolution", cancel)};
         }},
        {"properties window", &TDisplayForm::DisplayEditButton,
         [&] {
             return std::vector<ModalDriver::Expectation>{
                 ModalDriver::Expect("Display Properties", cancel)};
         }},
        {"extension block window", &TDisplayForm::ExtensionAddButton,
         [&] {
             return std::vector<ModalDriver::Expectation>{
                 ModalDriver::Expect("Extension Block", cancel)};
         }},
        {"file dialog", &TDisplayForm::DisplayExportButton,
         [&] {
             return std::vector<ModalDriver::Expectation>{ModalDriver::Expect("Export", cancel)};
         }},
        {"message box after a file dialog", &TDisplayForm::DisplayImportButton,
         [&] {
             // Static, so the object outlives this lambda for the message box that is answered
             // after the lambda has returned.
             static ModalDriver::MessageBoxInfo seen;
             // Listed in the order the windows appear: the file dialog first, then the message box
             // that the import raises.
             return std::vector<ModalDriver::Expectation>{
                 ModalDriver::ChooseFile("Import", junk, 3),
                 ModalDriver::AnswerMessageBox("Import", seen)};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        PushButton &button = (*Main).*c.Button;
        // Built before PressSpace because the press blocks until the windows it opens have closed.
        std::vector<ModalDriver::Expectation> windows = c.Expect();
        // A keyboard press, so the button holds the focus when its window opens and should hold it
        // again when the window closes.
        PressSpace(button);
        for (const ModalDriver::Expectation &window : windows)
            EXPECT_TRUE(window.Ran());
        // If the focus were anywhere else, Enter would press the main window's OK instead of this
        // button.
        EXPECT_TRUE(button.HasFocus());
        EXPECT_EQ(ModalDriver::TakeEndRequest(), -1);
        // Removes leftover expectations so they cannot answer a later case's window.
        ModalDriver::Clear();
    }
}

// Another program comes to the front and goes again: the focus is where the user left it.
TEST_F(MainWindow, TheFocusSurvivesAnotherWindowInFront) {
    SeedThree();
    Open();
    Choose("NEC79F6");
    // Row 2 is checked at the end to show that the activation round trip leaves the selection
    // alone.
    SelectRow(Main->StandardListBox, 2);
    // One list box and one button, to cover both kinds of control.
    for (Control *control : {static_cast<Control *>(&Main->StandardListBox),
                             static_cast<Control *>(&Main->EstablishedNoneButton)}) {
        control->SetFocus();
        // A separate top-level window, created and destroyed on each pass.
        Form other;
        ASSERT_TRUE(other.Create(nullptr, "Another program", false));
        other.Show();
        SetActiveWindow(other.GetHandle());
        // Lets the activation and focus messages be handled before the focus is checked.
        Application::ProcessPendingMessages();
        // Confirms that the focus really left, so the check after reactivation means something.
        EXPECT_FALSE(control->HasFocus());
        SetActiveWindow(Main->GetHandle());
        Application::ProcessPendingMessages();
        EXPECT_TRUE(control->HasFocus());
        // Beyond having the focus, the focused control must be one that the keyboard can use.
        EXPECT_TRUE(FocusUsable(*Main));
    }
    EXPECT_EQ(Main->StandardListBox.GetItemIndex(), 2);
}

} // namespace
