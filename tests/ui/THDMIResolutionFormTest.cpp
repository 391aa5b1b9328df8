/*
 * Tests THDMIResolutionForm, which sets an HDMIResolutionClass either from a mode list and a
 * format list or, through the last mode, from a raw code typed as 0–255. ResolutionWindow extends
 * VideoCodeWindow. Its Written reports the one byte the element writes, or "refused" when Write
 * fails, so a test can see when the element holds an incomplete choice. The tests cover how a read
 * byte maps to the lists, switching modes, typed codes, how leaving the edit shows the number,
 * Escape, the real modal path and the layout.
 */
#include "ui/forms/THDMIResolutionForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "VideoCodeWindow.h"
#include "model/HDMIResolutionClass.h"
#include "model/NumberText.h"
#include "model/Unset.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using namespace FormDriver;

namespace {

// Index of the "Other resolution" entry, the last of the three modes. Choosing it shows the code
// edit in place of the format list.
const int OtherMode = 2;

// Add... passes 3840x2160 at 24 Hz.
struct ResolutionWindow : VideoCodeWindow<HDMIResolutionClass, THDMIResolutionForm> {
    using VideoCodeWindow::VideoCodeWindow;
    // A one-byte buffer is enough for a code. A string result lets one EXPECT_EQ show either the
    // number or the refusal.
    std::string Written() {
        unsigned char byte = 0;
        if (!Resolution.Write(&byte, 1)) return "refused";
        return std::to_string(byte);
    }
};

// The defaults are mode 0 and format 0, which the element writes as code 3.
TEST(THDMIResolutionForm, ANewCodeShowsTheFirstFormat) {
    ResolutionWindow w;
    THDMIResolutionForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "HDMI Resolution");
    EXPECT_EQ(f.ResolutionGroupBox.GetText(), " Resolution ");
    EXPECT_EQ(f.FormatLabel.GetText(), "Format:");
    EXPECT_EQ(f.CodeLabel.GetText(), "Code:");
    EXPECT_EQ(f.CodeRangeLabel.GetText(), "(0-255)");
    EXPECT_EQ(f.Code.GetMaxLength(), 3);
    ASSERT_EQ(f.ModeComboBox.GetCount(), 3);
    EXPECT_EQ(f.ModeComboBox.GetLine(0), "3840x2160");
    EXPECT_EQ(f.ModeComboBox.GetLine(1), "4096x2160");
    EXPECT_EQ(f.ModeComboBox.GetLine(OtherMode), "Other resolution");
    ASSERT_EQ(f.FormatComboBox.GetCount(), 3);
    EXPECT_EQ(f.FormatComboBox.GetLine(0), "24 Hz (16:9)");
    EXPECT_EQ(f.FormatComboBox.GetLine(1), "25 Hz (16:9)");
    EXPECT_EQ(f.FormatComboBox.GetLine(2), "30 Hz (16:9)");
    EXPECT_EQ(f.ModeComboBox.GetItemIndex(), 0);
    EXPECT_EQ(f.FormatComboBox.GetItemIndex(), 0);
    EXPECT_FALSE(w.ShowsCode());
    EXPECT_TRUE(w.CanOK());
    EXPECT_EQ(w.Written(), "3");
}

TEST(THDMIResolutionForm, ACodeReadShowsItsModeAndFormat) {
    struct Case {
        unsigned char code;
        int mode, format;
        const char *codeText;
    };
    // Worked mapping from a read byte: 3, 2 and 1 are the first mode at formats 0, 1 and 2, and 4
    // is the second mode's only format. Any other byte, including 0 and 255, falls to Other and
    // shows in the edit. For those the format index (-1) is not checked.
    const Case cases[] = {
        {3, 0, 0, nullptr},          {2, 0, 1, nullptr},      {1, 0, 2, nullptr},
        {4, 1, 0, nullptr},          {5, OtherMode, -1, "5"}, {0, OtherMode, -1, "0"},
        {255, OtherMode, -1, "255"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        ResolutionWindow w(c.code);
        THDMIResolutionForm &f = w.Window;
        EXPECT_EQ(f.ModeComboBox.GetItemIndex(), c.mode);
        // The code edit is shown only for Other, and the format index is checked only when it is
        // not shown.
        EXPECT_EQ(w.ShowsCode(), c.codeText != nullptr);
        if (c.codeText) {
            EXPECT_EQ(f.Code.GetText(), c.codeText);
        } else {
            EXPECT_EQ(f.FormatComboBox.GetItemIndex(), c.format);
        }
        EXPECT_FALSE(w.CodeIsRed());
        EXPECT_TRUE(w.CanOK());
        // Each read byte must be written back unchanged.
        EXPECT_EQ(w.Written(), std::to_string(c.code));
    }
}

TEST(THDMIResolutionForm, ChoosingModesAndFormats) {
    ResolutionWindow w;
    THDMIResolutionForm &f = w.Window;
    // Format 2 of the first mode writes code 1, the reverse of the read mapping above.
    Choose(f.FormatComboBox, 2);
    EXPECT_EQ(w.Written(), "1");

    // The second mode has one format; none is chosen yet.
    Choose(f.ModeComboBox, 1);
    // Changing the mode refills the format list and clears its selection, so OK stays disabled
    // until a format is picked.
    ASSERT_EQ(f.FormatComboBox.GetCount(), 1);
    EXPECT_EQ(f.FormatComboBox.GetLine(0), "24 Hz (17:9)");
    EXPECT_EQ(f.FormatComboBox.GetItemIndex(), -1);
    EXPECT_FALSE(w.CanOK());
    Choose(f.FormatComboBox, 0);
    EXPECT_TRUE(w.CanOK());
    EXPECT_EQ(w.Written(), "4");

    // A new entry has no other code yet: the edit is empty and red, OK disabled.
    Choose(f.ModeComboBox, OtherMode);
    EXPECT_TRUE(w.ShowsCode());
    EXPECT_EQ(f.Code.GetText(), "");
    EXPECT_TRUE(w.CodeIsRed());
    EXPECT_FALSE(w.CanOK());
    Type(f.Code, "96");
    EXPECT_FALSE(w.CodeIsRed());
    EXPECT_TRUE(w.CanOK());
    EXPECT_EQ(w.Written(), "96");

    // Back to the first mode: no format chosen and OK disabled until one is.
    Choose(f.ModeComboBox, 0);
    EXPECT_FALSE(w.ShowsCode());
    ASSERT_EQ(f.FormatComboBox.GetCount(), 3);
    EXPECT_EQ(f.FormatComboBox.GetItemIndex(), -1);
    EXPECT_FALSE(w.CanOK());
    // With no format chosen the element itself refuses to write, not only the OK button.
    EXPECT_EQ(w.Written(), "refused");
    Choose(f.FormatComboBox, 1);
    EXPECT_TRUE(w.CanOK());
    EXPECT_EQ(w.Written(), "2");

    // The other code typed before comes back.
    Choose(f.ModeComboBox, OtherMode);
    // The code typed earlier is kept across mode changes and shown again.
    EXPECT_EQ(f.Code.GetText(), "96");
    EXPECT_TRUE(w.CanOK());
}

// A code byte the table does not know: "Other" with its code, which the first mode drops and
// the other mode brings back.
TEST(THDMIResolutionForm, AnOtherCodeComesBack) {
    // Code 5 reads as Other. Choosing the first mode sets the code to Unset, and choosing Other
    // again brings 5 back.
    ResolutionWindow w(5);
    THDMIResolutionForm &f = w.Window;
    Choose(f.ModeComboBox, 0);
    EXPECT_EQ(w.Resolution.GetCode(), Unset);
    EXPECT_FALSE(w.CanOK());
    Choose(f.ModeComboBox, OtherMode);
    EXPECT_EQ(f.Code.GetText(), "5");
    EXPECT_TRUE(w.CanOK());
    EXPECT_EQ(w.Written(), "5");
}

// Typed codes: 0 to 255; anything else is red, keeps OK disabled and is refused by the encoder.
TEST(THDMIResolutionForm, TypedCodes) {
    struct Case {
        const char *typed, *shown;
        bool valid;
    };
    // "2555" is cut to "255" by the edit's three-character limit and is therefore valid. "12x" and
    // "-" are not numbers.
    const Case cases[] = {
        {"0", "0", true},      {"255", "255", true}, {"256", "256", false}, {"999", "999", false},
        {"-1", "-1", false},   {"", "", false},      {"abc", "abc", false}, {"2555", "255", true},
        {"12x", "12x", false}, {"-", "-", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        ResolutionWindow w;
        THDMIResolutionForm &f = w.Window;
        Choose(f.ModeComboBox, OtherMode);
        Type(f.Code, c.typed);
        EXPECT_EQ(f.Code.GetText(), c.shown);
        EXPECT_EQ(w.CodeIsRed(), !c.valid);
        EXPECT_EQ(w.CanOK(), c.valid);
        // Enter closes the window with OK exactly when the code is valid, the same condition that
        // enables OK.
        PressKey(f.Code, VK_RETURN);
        EXPECT_EQ(f.GetModalResult(), c.valid ? ModalResult::OK : ModalResult::None);
        // A code the element holds invalid is refused by it too; a text that is not a number
        // ("12x") holds the number it starts with, which OK never lets out.
        if (!c.valid && NumberText::IsNumber(c.typed, 0)) {
            EXPECT_EQ(w.Written(), "refused");
        }
    }
}

// Leaving the edit removes a leading zero or '+' from a number. Text that is not a whole number is
// left as typed.
TEST(THDMIResolutionForm, LeavingTheCodeShowsTheNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"012", "12"}, {"7x", "7x"}, {"x", "x"}, {"+9", "9"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        ResolutionWindow w;
        Choose(w.Window.ModeComboBox, OtherMode);
        Type(w.Window.Code, c.first);
        EXPECT_EQ(w.Window.Code.GetText(), c.first);
        Leave(w.Window.Code);
        EXPECT_EQ(w.Window.Code.GetText(), c.second);
    }
}

TEST(THDMIResolutionForm, EscapeCancels) {
    ResolutionWindow w;
    // Escape cancels even while focus is in the mode list.
    PressKey(w.Window.ModeComboBox, VK_ESCAPE);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::Cancel);
}

// The modal path for real, as Add... in the support window uses it.
THDMIResolutionForm *ModalWindow = nullptr;

// The timer is killed first so it fires only once. The steps run inside ShowModal's loop: choose
// Other, type 200, then Enter closes with OK.
void CALLBACK TypeOtherCodeAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    Choose(ModalWindow->ModeComboBox, OtherMode);
    Type(ModalWindow->Code, "200");
    PressKey(ModalWindow->Code, VK_RETURN);
}

TEST(THDMIResolutionForm, ModalOK) {
    HDMIResolutionClass resolution;
    THDMIResolutionForm window(nullptr);
    window.SetElement(&resolution);
    ModalWindow = &window;
    // A thread timer with no window, dispatched by the modal loop that ShowModal enters, so the
    // callback sees the window already running.
    SetTimer(nullptr, 0, 10, TypeOtherCodeAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    // Cleared only after the loop returns, while the callback can no longer run.
    ModalWindow = nullptr;
    EXPECT_TRUE(resolution.IsOther());
    EXPECT_EQ(resolution.GetCode(), 200);
}

TEST(THDMIResolutionForm, Layout) {
    ResolutionWindow w;
    THDMIResolutionForm &f = w.Window;
    // The caption height and the mode list's bounds are the references that every later position
    // is measured against.
    int caption = f.GetMetrics().TextHeight;
    RECT list = f.ModeComboBox.GetBounds();
    // The same containment check runs for both rows, because choosing Other swaps the format row
    // for the code row.
    auto holds = [&] {
        return LayoutChecks::GroupHolds(
            f.ResolutionGroupBox, caption,
            {&f.FormatLabel, &f.FormatComboBox, &f.CodeLabel, &f.Code, &f.CodeRangeLabel});
    };
    // The format row spans the mode list's width.
    EXPECT_TRUE(holds());
    EXPECT_EQ(f.FormatLabel.GetLeft(), list.left);
    EXPECT_EQ(f.FormatComboBox.GetBounds().right, list.right);
    // The format row starts more than one edit height below the top of the mode list, so the two
    // rows cannot overlap.
    EXPECT_GT(f.FormatComboBox.GetTop(), list.top + f.GetMetrics().EditHeight);

    // The code row is centred under it.
    Choose(f.ModeComboBox, OtherMode);
    EXPECT_TRUE(holds());
    // The right space is measured to the end of the range label's text, not to the control's edge,
    // so spare width in the label does not move the row off centre.
    int leftSpace = f.CodeLabel.GetLeft() - list.left;
    int rightSpace = list.right - (f.CodeRangeLabel.GetLeft() + f.CodeRangeLabel.GetTextWidth());
    // A difference of at most one pixel allows for an odd amount of spare width.
    EXPECT_LE(std::abs(leftSpace - rightSpace), 1);
    // The code row takes the same vertical place as the format row it replaces.
    EXPECT_EQ(f.Code.GetTop(), f.FormatComboBox.GetTop());
    EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(f.Code));
    EXPECT_TRUE(LayoutChecks::ApartInside(
        f, {&f.ResolutionGroupBox, &f.FormOKButton, &f.FormCancelButton}));
}

} // namespace
