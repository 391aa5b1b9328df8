/*
 * Drives the standard-resolution form without a modal loop through the FormDriver helpers and
 * checks what it shows against the StandardResolutionClass record it edits. StandardWindow binds a
 * record, either read from a two-byte code or left as constructed, and then shows the form. Each
 * test chooses rows, types into the edits and reads back control states, the record and its
 * encoding. A field is rejected when its edit text turns red, and OK is enabled only while no
 * field is red. The last tests run the real modal loop from a timer callback, check that Escape
 * cancels and measure the layout.
 */
#include "ui/forms/TStandardResolutionForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "model/StandardResolutionClass.h"
#include "model/Unset.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using namespace FormDriver;

namespace {

// Text colour that marks a rejected value; IsRed compares against it exactly, so any other shade
// counts as not red.
const COLORREF Red = RGB(255, 0, 0);
// Row indexes into ModeComboBox, matching the lines checked in ANewRecordShowsTheFirstMode;
// OtherRow is the last of the 21 rows, the free size.
const int Row1920x1080 = 16;
const int Row1024x768 = 3;
const int OtherRow = 20;

// The window shown without waiting on a record as Add... passes it (640x480 at 60 Hz), or as
// Edit... does, read from a code.
struct StandardWindow {
    StandardWindow() { Open(); }
    // Reads the code before the form is bound; a failed Read fails the test, but the window still
    // opens, so later checks report what an unread record shows.
    StandardWindow(unsigned char byte0, unsigned char byte1) {
        const unsigned char code[2] = {byte0, byte1};
        EXPECT_TRUE(Resolution.Read(code, 2));
        Open();
    }
    // Binds the record first and then shows the form without a modal loop, so tests can read and
    // drive its controls directly.
    void Open() {
        Window.SetElement(&Resolution);
        Window.Show();
    }
    bool IsRed(Edit &edit) { return TextColorOf(edit) == Red; }
    bool CanOK() { return Window.FormOKButton.IsEnabled(); }
    // The width and height controls are shown, the "Refresh rate:" caption is not.
    bool ShowsSize() {
        // Cross-checks every control of the size row against Width's visibility, so a
        // half-switched row fails here and not in the caller.
        TStandardResolutionForm &f = Window;
        bool size = f.Width.IsVisible();
        EXPECT_EQ(f.ByLabel.IsVisible(), size);
        EXPECT_EQ(f.Height.IsVisible(), size);
        EXPECT_EQ(f.AtLabel.IsVisible(), size);
        EXPECT_EQ(f.RateLabel.IsVisible(), !size);
        EXPECT_TRUE(f.Rate.IsVisible());
        EXPECT_TRUE(f.HzLabel.IsVisible());
        return size;
    }

    // Declared before Window, so the record is built before the form and destroyed after it, and
    // the pointer handed over by SetElement stays valid for the form's whole life.
    StandardResolutionClass Resolution;
    TStandardResolutionForm Window{nullptr};
};

TEST(TStandardResolutionForm, ANewRecordShowsTheFirstMode) {
    StandardWindow w;
    TStandardResolutionForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Standard Resolution");
    EXPECT_EQ(f.ResolutionGroupBox.GetText(), " Resolution ");
    EXPECT_EQ(f.RateLabel.GetText(), "Refresh rate:");
    EXPECT_EQ(f.ByLabel.GetText(), "x");
    EXPECT_EQ(f.AtLabel.GetText(), "@");
    EXPECT_EQ(f.HzLabel.GetText(), "Hz");
    // ASSERT and not EXPECT, because the line checks below index rows up to OtherRow and need all
    // 21.
    ASSERT_EQ(f.ModeComboBox.GetCount(), 21);
    EXPECT_EQ(f.ModeComboBox.GetLine(0), "640x480 (4:3)");
    EXPECT_EQ(f.ModeComboBox.GetLine(Row1920x1080), "1920x1080 (16:9)");
    EXPECT_EQ(f.ModeComboBox.GetLine(19), "2048x1536 (4:3)");
    EXPECT_EQ(f.ModeComboBox.GetLine(OtherRow), "Other resolution");
    EXPECT_EQ(f.ModeComboBox.GetItemIndex(), 0);
    // A table mode hides width and height and leaves only the rate editable.
    EXPECT_FALSE(w.ShowsSize());
    EXPECT_EQ(f.Rate.GetText(), "60");
    EXPECT_FALSE(w.IsRed(f.Rate));
    EXPECT_TRUE(w.CanOK());
    // Width and height take up to four digits, the rate three.
    EXPECT_EQ(f.Width.GetMaxLength(), 4);
    EXPECT_EQ(f.Height.GetMaxLength(), 4);
    EXPECT_EQ(f.Rate.GetMaxLength(), 3);
}

TEST(TStandardResolutionForm, ARecordReadFromACodeShowsItsMode) {
    struct Case {
        unsigned char byte0, byte1;
        int row;
        const char *width, *height, *rate;
    };
    // Each case pairs a two-byte code with the row it must select and the texts it must show;
    // codes the table does not name fall to OtherRow.
    const Case cases[] = {
        {0xD1, 0xC0, Row1920x1080, "1920", "1080", "60"}, {0x81, 0x80, 8, "1280", "1024", "60"},
        {0xFF, 0x3F, OtherRow, "2288", "1430", "123"},    {0x81, 0xC0, 5, "1280", "720", "60"},
        {0x8B, 0xC0, OtherRow, "1360", "765", "60"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        StandardWindow w(c.byte0, c.byte1);
        TStandardResolutionForm &f = w.Window;
        EXPECT_EQ(f.ModeComboBox.GetItemIndex(), c.row);
        EXPECT_EQ(f.Rate.GetText(), c.rate);
        EXPECT_EQ(w.ShowsSize(), c.row == OtherRow);
        // Width and height are only compared on the free-size row; for a table mode the row itself
        // stands for the size.
        if (c.row == OtherRow) {
            EXPECT_EQ(f.Width.GetText(), c.width);
            EXPECT_EQ(f.Height.GetText(), c.height);
        }
        EXPECT_TRUE(w.CanOK());
    }
}

TEST(TStandardResolutionForm, ChoosingAModeSwapsTheRow) {
    StandardWindow w;
    TStandardResolutionForm &f = w.Window;
    // Choosing a table row writes its size into the record at once, before any OK.
    Choose(f.ModeComboBox, Row1920x1080);
    EXPECT_FALSE(w.ShowsSize());
    EXPECT_EQ(w.Resolution.GetWidth(), 1920);
    EXPECT_EQ(w.Resolution.GetHeight(), 1080);
    EXPECT_TRUE(w.CanOK());

    // Nothing typed yet: empty edits, and no width is no valid record.
    Choose(f.ModeComboBox, OtherRow);
    EXPECT_TRUE(w.ShowsSize());
    EXPECT_EQ(f.Width.GetText(), "");
    EXPECT_EQ(f.Height.GetText(), "");
    // Only Width turns red although both edits are empty; OK stays disabled all the same.
    EXPECT_TRUE(w.IsRed(f.Width));
    EXPECT_FALSE(w.IsRed(f.Height));
    EXPECT_FALSE(w.CanOK());

    Type(f.Width, "1600");
    Type(f.Height, "1200");
    EXPECT_TRUE(w.CanOK());
    // Switching to a table mode replaces the record's size, yet the typed texts survive in the
    // hidden edits, as the next steps show.
    Choose(f.ModeComboBox, Row1024x768);
    EXPECT_FALSE(w.ShowsSize());
    EXPECT_EQ(w.Resolution.GetWidth(), 1024);
    // Back to the free size: what was typed comes back.
    Choose(f.ModeComboBox, OtherRow);
    EXPECT_TRUE(w.ShowsSize());
    EXPECT_EQ(f.Width.GetText(), "1600");
    EXPECT_EQ(f.Height.GetText(), "1200");
    EXPECT_EQ(w.Resolution.GetAspect(), 1);
    EXPECT_TRUE(w.CanOK());
}

TEST(TStandardResolutionForm, FreeSizesAndRates) {
    struct Case {
        const char *width, *height, *rate;
        bool widthRed, heightRed, rateRed;
    };
    // Each case types a free size and rate, and the three flags name which edits must turn red.
    // The two final checks tie OK both to the absence of red and to the record's own IsValid.
    const Case cases[] = {
        {"1280", "1024", "75", false, false, false},
        {"1366", "768", "60", true, true, false},  // not a multiple of 8
        {"1368", "768", "60", false, true, false}, // no aspect gives 768 lines
        {"248", "155", "60", true, true, false},   // below the smallest width
        {"2296", "1435", "60", true, true, false}, // above the largest
        {"2288", "1430", "123", false, false, false},
        {"1280", "1024", "124", false, false, true},
        {"1280", "1024", "59", false, false, true},
        {"256", "160", "61", false, false, true}, // the code of an empty slot
        {"256", "160", "60", false, false, false},
        {"256", "192", "61", false, false, false},
        {"1280", "", "60", false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "@" << c.rate);
        StandardWindow w;
        TStandardResolutionForm &f = w.Window;
        // Every case starts from a fresh window switched to the free size, so no earlier typing
        // leaks in.
        Choose(f.ModeComboBox, OtherRow);
        Type(f.Width, c.width);
        Type(f.Height, c.height);
        Type(f.Rate, c.rate);
        EXPECT_EQ(w.IsRed(f.Width), c.widthRed);
        EXPECT_EQ(w.IsRed(f.Height), c.heightRed);
        EXPECT_EQ(w.IsRed(f.Rate), c.rateRed);
        EXPECT_EQ(w.CanOK(), !(c.widthRed || c.heightRed || c.rateRed));
        EXPECT_EQ(w.CanOK(), w.Resolution.IsValid());
    }
}

TEST(TStandardResolutionForm, RatesOfATableMode) {
    struct Case {
        const char *typed;
        int stored;
        bool red;
    };
    // Typing on the first table row changes only the rate. Empty text stores Unset and is red,
    // while "1234" stops at the rate edit's three-character limit, so 123 is stored and accepted.
    const Case cases[] = {{"60", 60, false},   {"123", 123, false}, {"124", 124, true},
                          {"59", 59, true},    {"61", 61, false},   {"", Unset, true},
                          {"1234", 123, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        StandardWindow w;
        Type(w.Window.Rate, c.typed);
        EXPECT_EQ(w.Resolution.GetRate(), c.stored);
        EXPECT_EQ(w.IsRed(w.Window.Rate), c.red);
        EXPECT_EQ(w.CanOK(), !c.red);
    }
}

TEST(TStandardResolutionForm, LeavingAnEditShowsTheNumber) {
    struct Case {
        // A pointer to member lets one table pick Width, Height or Rate on each fresh form.
        Edit TStandardResolutionForm::*edit;
        const char *typed, *left;
    };
    const Case cases[] = {
        {&TStandardResolutionForm::Width, "0640", "640"},
        {&TStandardResolutionForm::Height, "480p", "480p"},
        {&TStandardResolutionForm::Rate, "075", "75"},
        {&TStandardResolutionForm::Rate, "x", "x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        StandardWindow w;
        Choose(w.Window.ModeComboBox, OtherRow);
        Edit &edit = w.Window.*c.edit;
        // The text stays exactly as typed until the edit loses focus. Only then is a number
        // rewritten without leading zeros, as "0640" to "640"; text that is not a whole number, as
        // "480p", is left alone.
        Type(edit, c.typed);
        EXPECT_EQ(edit.GetText(), c.typed);
        Leave(edit);
        EXPECT_EQ(edit.GetText(), c.left);
    }
}

// The modal path for real, as Edit... in the main window uses it.
TStandardResolutionForm *ModalWindow = nullptr;

// Reaches the form only through ModalWindow, which the test sets before ShowModal and clears after
// it.
void CALLBACK ChooseAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    // Killed first so the callback runs once; it fires inside ShowModal's message loop, which is
    // what lets the test act in the modal window.
    KillTimer(nullptr, timer);
    Choose(ModalWindow->ModeComboBox, Row1920x1080);
    Type(ModalWindow->Rate, "75");
    // Enter in the rate edit acts as OK and ends ShowModal.
    PressKey(ModalWindow->Rate, VK_RETURN);
}

TEST(TStandardResolutionForm, ModalOK) {
    StandardResolutionClass resolution;
    TStandardResolutionForm window(nullptr);
    window.SetElement(&resolution);
    ModalWindow = &window;
    // A thread timer with no window: its id comes back to the callback as timer.
    SetTimer(nullptr, 0, 10, ChooseAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    ModalWindow = nullptr;
    char text[40];
    ASSERT_TRUE(resolution.GetText(text, sizeof text));
    EXPECT_STREQ(text, "1920x1080 (16:9) @ 75 Hz");
    // Zeroed so that a Write which fills nothing cannot match the expected bytes by chance.
    unsigned char code[2] = {};
    ASSERT_TRUE(resolution.Write(code, 2));
    EXPECT_EQ(code[0], 0xD1);
    EXPECT_EQ(code[1], 0xCF);
}

TEST(TStandardResolutionForm, EscapeCancels) {
    StandardWindow w;
    // Escape sets the modal result even though the form was shown without a modal loop.
    PressKey(w.Window.Rate, VK_ESCAPE);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::Cancel);
}

TEST(TStandardResolutionForm, Layout) {
    StandardWindow w;
    TStandardResolutionForm &f = w.Window;
    int caption = f.GetMetrics().TextHeight;
    RECT list = f.ModeComboBox.GetBounds();
    // A lambda so that the same containment check runs again after the row switches layout.
    auto holds = [&] {
        return LayoutChecks::GroupHolds(
            f.ResolutionGroupBox, caption,
            {&f.Width, &f.ByLabel, &f.Height, &f.AtLabel, &f.RateLabel, &f.Rate, &f.HzLabel});
    };
    // A table mode: "Refresh rate:", rate and "Hz" centred under the mode list.
    EXPECT_TRUE(holds());
    // These are the space from the list's left edge to "Refresh rate:" and from the end of "Hz" to
    // the list's right edge. A difference of at most one pixel allows for odd halves.
    int leftSpace = f.RateLabel.GetLeft() - list.left;
    int rightSpace = list.right - (f.HzLabel.GetLeft() + f.HzLabel.GetTextWidth());
    EXPECT_LE(std::abs(leftSpace - rightSpace), 1);
    // The rate row sits below the top of the mode list by more than one edit height.
    EXPECT_GT(f.Rate.GetTop(), list.top + f.GetMetrics().EditHeight);

    // A free size: the row spreads across the list's width, in order.
    Choose(f.ModeComboBox, OtherRow);
    EXPECT_TRUE(holds());
    EXPECT_EQ(f.Width.GetLeft(), list.left);
    EXPECT_EQ(f.HzLabel.GetLeft() + f.HzLabel.GetTextWidth(), list.right);
    const Control *row[] = {&f.Width, &f.ByLabel, &f.Height, &f.AtLabel, &f.Rate, &f.HzLabel};
    // Each control ends strictly before the next begins, so none overlap and the order is Width,
    // x, Height, @, Rate, Hz.
    for (int i = 1; i < 6; i++)
        EXPECT_LT(row[i - 1]->GetBounds().right, row[i]->GetLeft());
    for (const Edit *edit : {&f.Width, &f.Height, &f.Rate})
        EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(*edit));
    EXPECT_TRUE(LayoutChecks::ApartInside(
        f, {&f.ResolutionGroupBox, &f.FormOKButton, &f.FormCancelButton}));
}

} // namespace
