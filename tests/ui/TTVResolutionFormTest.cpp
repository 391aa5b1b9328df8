/*
 * Drives the TV-resolution form, which edits one TVResolutionClass code through a mode list, a
 * format list that depends on the mode, a free code edit on the "Other resolution" row and a
 * Native box. TVWindow, built on VideoCodeWindow, binds a record read from one byte and shows the
 * form; Text and Written read the record back as its caption and its encoded byte. Choosing a mode
 * clears the format and the code until a format is chosen, and OK follows the code's validity. The
 * last tests cover the real modal loop, Escape and layout.
 */
#include "ui/forms/TTVResolutionForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "VideoCodeWindow.h"
#include "model/TVResolutionClass.h"
#include "model/Unset.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using namespace FormDriver;

namespace {

// Row indexes into ModeComboBox as listed in ANewRecordShowsTheFirstMode; OtherMode is the last of
// the 14 rows.
const int Mode1280x720 = 3;
const int Mode1920x1080 = 5;
const int Mode3840x2160 = 8;
const int Mode5120x2160 = 10;
const int OtherMode = 13;

// Add... passes code 1.
struct TVWindow : VideoCodeWindow<TVResolutionClass, TTVResolutionForm> {
    using VideoCodeWindow::VideoCodeWindow;
    std::string Text() {
        // Starts empty because GetText's result is ignored; if it writes nothing, the caption
        // compares as an empty string.
        char text[64] = "";
        Resolution.GetText(text, sizeof text);
        return text;
    }
    int Written() {
        // Gives -1 when Write fails, a value no byte can take, so a failed write never equals an
        // expected code.
        unsigned char byte = 0;
        return Resolution.Write(&byte, 1) ? byte : -1;
    }
};

TEST(TTVResolutionForm, ANewRecordShowsTheFirstMode) {
    TVWindow w;
    TTVResolutionForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "TV Resolution");
    EXPECT_EQ(f.ResolutionGroupBox.GetText(), " Resolution ");
    EXPECT_EQ(f.FormatLabel.GetText(), "Format:");
    EXPECT_EQ(f.CodeLabel.GetText(), "Code:");
    EXPECT_EQ(f.CodeRangeLabel.GetText(), "(0-255)");
    EXPECT_EQ(f.Native.GetText(), "Native format");
    ASSERT_EQ(f.ModeComboBox.GetCount(), 14);
    const char *const modes[] = {"640x480",    "720x480",         "720x576",    "1280x720",
                                 "1680x720",   "1920x1080",       "1920x1080i", "2560x1080",
                                 "3840x2160",  "4096x2160",       "5120x2160",  "7680x4320",
                                 "10240x4320", "Other resolution"};
    for (int i = 0; i < 14; i++)
        EXPECT_EQ(f.ModeComboBox.GetLine(i), modes[i]);
    EXPECT_EQ(f.ModeComboBox.GetItemIndex(), 0);
    // The first mode offers a single format, already selected.
    ASSERT_EQ(f.FormatComboBox.GetCount(), 1);
    EXPECT_EQ(f.FormatComboBox.GetLine(0), "60 Hz (4:3)");
    EXPECT_EQ(f.FormatComboBox.GetItemIndex(), 0);
    EXPECT_FALSE(w.ShowsCode());
    EXPECT_TRUE(f.Native.IsEnabled());
    EXPECT_FALSE(f.Native.IsChecked());
    EXPECT_TRUE(w.CanOK());
    // Three characters fit any code up to 255.
    EXPECT_EQ(f.Code.GetMaxLength(), 3);
}

TEST(TTVResolutionForm, ARecordReadFromADescriptorShowsItsModeAndFormat) {
    struct Case {
        unsigned char byte;
        int mode, format;
        const char *formatLine, *code;
        bool native, nativeEnabled;
    };
    // Each case reads one byte and lists the mode and format it must select, the Code text and the
    // Native box. A format of -1 with no line means no format is selected.
    const Case cases[] = {
        {0x90, Mode1920x1080, 5, "60 Hz (16:9)", "16", true, true},
        {0x04, Mode1280x720, 5, "60 Hz (16:9)", "4", false, true},
        {0x02, 1, 3, "60 Hz (4:3)", "2", false, true},
        {0xC1, Mode5120x2160, 7, "120 Hz (21:9)", "193", false, false},
        {0x41, Mode1280x720, 8, "24 Hz (21:9)", "65", false, false},
        {0x27, 6, 4, "50 Hz (1250)", "39", false, true},
        {0x61, Mode3840x2160, 5, "60 Hz (16:9)", "97", false, false},
        // Bytes the table does not name: "Other resolution" with the code.
        {0x96, OtherMode, -1, nullptr, "22", true, true},
        {0xF0, OtherMode, -1, nullptr, "240", false, false},
    };
    for (const Case &c : cases) {
        // Bytes are traced in hex to match the table.
        SCOPED_TRACE(testing::Message() << std::hex << int(c.byte));
        TVWindow w(c.byte);
        TTVResolutionForm &f = w.Window;
        EXPECT_EQ(f.ModeComboBox.GetItemIndex(), c.mode);
        EXPECT_EQ(w.ShowsCode(), c.mode == OtherMode);
        EXPECT_EQ(f.FormatComboBox.GetItemIndex(), c.format);
        if (c.formatLine) {
            EXPECT_EQ(f.FormatComboBox.GetLine(c.format), c.formatLine);
        }
        // The Code edit is filled from every byte, also where ShowsCode is false and the edit is
        // hidden.
        EXPECT_EQ(f.Code.GetText(), c.code);
        // A code read from a record is never marked red, whatever row it lands on.
        EXPECT_FALSE(w.CodeIsRed());
        EXPECT_EQ(f.Native.IsChecked(), c.native);
        EXPECT_EQ(f.Native.IsEnabled(), c.nativeEnabled);
        EXPECT_TRUE(w.CanOK());
    }
}

TEST(TTVResolutionForm, TheFormatListFollowsTheMode) {
    struct Case {
        int mode;
        int count;
        const char *first, *last;
    };
    const Case cases[] = {
        {0, 1, "60 Hz (4:3)", "60 Hz (4:3)"},
        {1, 6, "60 Hz (16:9)", "240 Hz (4:3)"},
        {Mode1280x720, 16, "24 Hz (16:9)", "120 Hz (21:9)"},
        {6, 5, "50 Hz (16:9)", "50 Hz (1250)"},
        {Mode3840x2160, 16, "24 Hz (16:9)", "120 Hz (21:9)"},
        {9, 8, "24 Hz (17:9)", "120 Hz (17:9)"},
        {12, 8, "24 Hz (21:9)", "120 Hz (21:9)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        // Each case starts from a read record, so choosing a mode visibly drops its format and
        // code.
        TVWindow w(0x90);
        TTVResolutionForm &f = w.Window;
        Choose(f.ModeComboBox, c.mode);
        // ASSERT, because the last-line check indexes count - 1.
        ASSERT_EQ(f.FormatComboBox.GetCount(), c.count);
        EXPECT_EQ(f.FormatComboBox.GetLine(0), c.first);
        EXPECT_EQ(f.FormatComboBox.GetLine(c.count - 1), c.last);
        // A new resolution has no rate yet.
        EXPECT_EQ(f.FormatComboBox.GetItemIndex(), -1);
        EXPECT_EQ(w.Resolution.GetCode(), Unset);
        EXPECT_FALSE(w.CanOK());
        EXPECT_FALSE(w.ShowsCode());
    }
}

// Resolution and rate pick the code; codes above 64 cannot be native, so the box is cleared and
// disabled for them.
TEST(TTVResolutionForm, ChoosingAResolutionAndARateSetsTheCode) {
    // Each case starts from a byte, chooses a mode and a format, and then checks the code, the
    // Native box, the record's flag, the encoded byte and the caption.
    struct Case {
        unsigned char start;
        int mode, format;
        int code;
        bool native, nativeEnabled;
        int written;
        const char *text;
    };
    const Case cases[] = {
        {0x90, Mode3840x2160, 5, 97, false, false, 0x61, "3840x2160 (16:9) @ 60 Hz"},
        {0x90, Mode1920x1080, 6, 64, true, true, 0xC0, "1920x1080 (16:9) @ 100 Hz"},
        {0x90, Mode1920x1080, 7, 63, true, true, 0xBF, "1920x1080 (16:9) @ 120 Hz"},
        {0x10, Mode1920x1080, 8, 72, false, false, 0x48, "1920x1080 (21:9) @ 24 Hz"},
        {0x01, 6, 4, 39, false, true, 0x27, "1920x1080i (1250) @ 50 Hz"},
        {0x01, 11, 15, 209, false, false, 0xD1, "7680x4320 (21:9) @ 120 Hz"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TVWindow w(c.start);
        TTVResolutionForm &f = w.Window;
        Choose(f.ModeComboBox, c.mode);
        Choose(f.FormatComboBox, c.format);
        EXPECT_EQ(w.Resolution.GetCode(), c.code);
        // Native stays ticked across a mode and format change when the new code may carry it, as
        // in the two 1920x1080 cases that start native, and is cleared when it may not.
        EXPECT_EQ(f.Native.IsChecked(), c.native);
        EXPECT_EQ(f.Native.IsEnabled(), c.nativeEnabled);
        EXPECT_EQ(w.Resolution.GetNative(), c.native);
        EXPECT_TRUE(w.CanOK());
        EXPECT_EQ(w.Written(), c.written);
        EXPECT_EQ(w.Text(), c.text);
    }
}

TEST(TTVResolutionForm, TheNativeBoxSetsTheFlag) {
    TVWindow w(0x10);
    // Each click flips the record's flag, and the written byte follows at once.
    Click(w.Window.Native);
    EXPECT_TRUE(w.Resolution.GetNative());
    EXPECT_EQ(w.Written(), 0x90);
    Click(w.Window.Native);
    EXPECT_FALSE(w.Resolution.GetNative());
    EXPECT_EQ(w.Written(), 0x10);
}

TEST(TTVResolutionForm, OtherResolutionRemembersTheTypedCode) {
    TVWindow w;
    TTVResolutionForm &f = w.Window;
    // Nothing typed yet: an empty code and no OK.
    Choose(f.ModeComboBox, OtherMode);
    EXPECT_TRUE(w.ShowsCode());
    // A fresh record reaches the Other row with an empty edit, which is red.
    EXPECT_EQ(f.Code.GetText(), "");
    EXPECT_TRUE(w.CodeIsRed());
    EXPECT_FALSE(w.CanOK());

    // 0 is a number but no valid code, so it stays red.
    Type(f.Code, "0");
    EXPECT_TRUE(w.CodeIsRed());
    EXPECT_FALSE(w.CanOK());
    Type(f.Code, "150");
    EXPECT_FALSE(w.CodeIsRed());
    EXPECT_TRUE(w.CanOK());
    EXPECT_EQ(w.Text(), "Other (150)");
    // Code 150 leaves bit 7 to the code: no native flag.
    EXPECT_FALSE(f.Native.IsEnabled());
    EXPECT_EQ(w.Written(), 150);

    // Leaving the Other row and choosing a format overwrites the record's code with the one from
    // the table.
    Choose(f.ModeComboBox, Mode1920x1080);
    EXPECT_FALSE(w.ShowsCode());
    Choose(f.FormatComboBox, 5);
    EXPECT_EQ(w.Resolution.GetCode(), 16);
    Choose(f.ModeComboBox, OtherMode);
    EXPECT_TRUE(w.ShowsCode());
    // Coming back restores the typed 150 from the hidden edit, and OK is on again without
    // retyping.
    EXPECT_EQ(f.Code.GetText(), "150");
    EXPECT_TRUE(w.CanOK());
}

// Whatever the user types, the code edit turns red exactly when OK is disabled.
TEST(TTVResolutionForm, TypedCodes) {
    struct Case {
        const char *typed, *shown;
        int stored;
        bool red;
        bool nativeEnabled;
    };
    // Here typed goes in, shown is what the three-character limit leaves, stored is what the
    // record holds and red says whether the edit is marked. Text that starts with digits stores
    // them even when red, as "12a" storing 12, while "abc" stores Unset.
    const Case cases[] = {
        {"1", "1", 1, false, true},
        {"64", "64", 64, false, true},
        {"65", "65", 65, false, false},
        {"255", "255", 255, false, false},
        {"0", "0", 0, true, true},
        {"256", "256", 256, true, true},
        {"999", "999", 999, true, true},
        {"", "", Unset, true, true},
        {"-5", "-5", -5, true, true},
        {"abc", "abc", Unset, true, true},
        {" 7", " 7", 7, false, true},
        {"12a", "12a", 12, true, true}, // not a number, though it starts with a valid code
        // At most three characters are taken. A code that is not valid keeps the native box
        // usable, so that clearing the code does not clear the flag.
        {"1234", "123", 123, false, false},
        {"9999", "999", 999, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        TVWindow w;
        TTVResolutionForm &f = w.Window;
        Choose(f.ModeComboBox, OtherMode);
        Type(f.Code, c.typed);
        EXPECT_EQ(f.Code.GetText(), c.shown);
        EXPECT_EQ(w.Resolution.GetCode(), c.stored);
        EXPECT_EQ(w.CodeIsRed(), c.red);
        EXPECT_EQ(w.CanOK(), !c.red);
        // IsValid is only required for accepted codes; a red code may still be stored.
        if (!c.red) EXPECT_TRUE(w.Resolution.IsValid());
        EXPECT_EQ(f.Native.IsEnabled(), c.nativeEnabled);
        // A disabled OK neither answers a click nor Enter.
        Click(f.FormOKButton);
        PressKey(f.Code, VK_RETURN);
        // The form has no modal loop here, so a working OK only sets the modal result to OK; a red
        // code leaves it at None.
        EXPECT_EQ(f.GetModalResult(), c.red ? ModalResult::None : ModalResult::OK);
    }
}

TEST(TTVResolutionForm, LeavingTheCodeShowsTheNumber) {
    struct Case {
        const char *typed, *left;
    };
    // Leaving rewrites a whole number in plain form, dropping leading zeros and a plus sign and
    // turning "-0" into "0"; text with letters is kept.
    const Case cases[] = {{"007", "7"}, {"+12", "12"}, {"12a", "12a"}, {"x", "x"}, {"-0", "0"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        TVWindow w;
        Choose(w.Window.ModeComboBox, OtherMode);
        Type(w.Window.Code, c.typed);
        EXPECT_EQ(w.Window.Code.GetText(), c.typed);
        Leave(w.Window.Code);
        EXPECT_EQ(w.Window.Code.GetText(), c.left);
    }
}

// A native code cleared in the edit keeps its flag, so that retyping it does not lose it.
TEST(TTVResolutionForm, ClearingTheCodeKeepsTheNativeFlag) {
    TVWindow w(0x96);
    TTVResolutionForm &f = w.Window;
    // The byte reads as Other resolution, so the Code edit is in use; clearing it leaves the
    // Native box ticked and usable.
    Type(f.Code, "");
    EXPECT_TRUE(f.Native.IsChecked());
    EXPECT_TRUE(f.Native.IsEnabled());
    Type(f.Code, "30");
    // Retyping 30 encodes with the flag still set.
    EXPECT_EQ(w.Written(), 0x9E);
    // 100 cannot be native, so typing it clears the box and the record's flag.
    Type(f.Code, "100");
    EXPECT_FALSE(f.Native.IsChecked());
    EXPECT_FALSE(w.Resolution.GetNative());
}

// The modal path for real, as Add... in the list window uses it.
TTVResolutionForm *ModalWindow = nullptr;

// Reaches the form only through ModalWindow, which the test sets before ShowModal and clears after
// it.
void CALLBACK ChooseAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    // Killed first so it runs once, inside ShowModal's message loop.
    KillTimer(nullptr, timer);
    Choose(ModalWindow->ModeComboBox, Mode3840x2160);
    Choose(ModalWindow->FormatComboBox, 5);
    // Enter on the format list acts as OK.
    PressKey(ModalWindow->FormatComboBox, VK_RETURN);
}

TEST(TTVResolutionForm, ModalOK) {
    TVResolutionClass resolution;
    TTVResolutionForm window(nullptr);
    window.SetElement(&resolution);
    ModalWindow = &window;
    // Fires after 10 ms on this thread, within the modal loop.
    SetTimer(nullptr, 0, 10, ChooseAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    ModalWindow = nullptr;
    unsigned char byte = 0;
    ASSERT_TRUE(resolution.Write(&byte, 1));
    // The chosen mode and format encode as 97, the same as the 0x61 case above.
    EXPECT_EQ(byte, 97);
}

TEST(TTVResolutionForm, EscapeCancels) {
    TVWindow w;
    // Escape on the mode list sets Cancel even though no modal loop runs.
    PressKey(w.Window.ModeComboBox, VK_ESCAPE);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::Cancel);
}

TEST(TTVResolutionForm, Layout) {
    TVWindow w;
    TTVResolutionForm &f = w.Window;
    int caption = f.GetMetrics().TextHeight;
    RECT list = f.ModeComboBox.GetBounds();
    auto holds = [&] {
        return LayoutChecks::GroupHolds(f.ResolutionGroupBox, caption,
                                        {&f.FormatLabel, &f.FormatComboBox, &f.CodeLabel, &f.Code,
                                         &f.CodeRangeLabel, &f.Native});
    };
    // True when the span from left to right leaves equal margins inside the mode list, within one
    // pixel.
    auto centred = [&](int left, int right) {
        return std::abs((left - list.left) - (list.right - right)) <= 1;
    };
    // The format row centred under the mode list, the native box under it.
    EXPECT_TRUE(holds());
    EXPECT_TRUE(centred(f.FormatLabel.GetLeft(), f.FormatComboBox.GetBounds().right));
    EXPECT_GT(f.FormatComboBox.GetTop(), list.top + f.GetMetrics().EditHeight);
    // Native sits below the format row by more than an edit height and is centred as well.
    EXPECT_GT(f.Native.GetTop(), f.FormatComboBox.GetTop() + f.GetMetrics().EditHeight);
    EXPECT_TRUE(centred(f.Native.GetLeft(), f.Native.GetBounds().right));
    // The format list is wide enough for its widest line plus an edit height.
    EXPECT_GE(f.FormatComboBox.GetWidth(),
              f.FormatComboBox.MeasureText("120 Hz (21:9)") + f.GetMetrics().EditHeight);

    // The code row in the same place.
    Choose(f.ModeComboBox, OtherMode);
    EXPECT_TRUE(holds());
    // The code row takes the place of the format row at the same height.
    EXPECT_EQ(f.Code.GetTop(), f.FormatComboBox.GetTop());
    EXPECT_TRUE(centred(f.CodeLabel.GetLeft(),
                        f.CodeRangeLabel.GetLeft() + f.CodeRangeLabel.GetTextWidth()));
    // CodeLabel ends no later than where Code starts; the +1 lets the two touch.
    EXPECT_LT(f.CodeLabel.GetBounds().right, f.Code.GetLeft() + 1);
    EXPECT_LT(f.Code.GetBounds().right, f.CodeRangeLabel.GetLeft());
    EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(f.Code));
    EXPECT_TRUE(LayoutChecks::ApartInside(
        f, {&f.ResolutionGroupBox, &f.FormOKButton, &f.FormCancelButton}));
}

} // namespace
