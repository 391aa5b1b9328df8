/*
 * Checks the window that edits one detailed timing against a record read from fixed bytes, either
 * an 18-byte descriptor or a 20-byte DisplayID timing. Session reads the record, hands its address
 * to a window and shows it without a modal loop, so tests can drive controls with the FormDriver
 * helpers and compare control texts and colours with the record's getters. The helpers flatten
 * groups of edits and labels into one string, so a single comparison covers a whole layout of
 * values. The modal tests use a one-shot timer with file-scope statics instead, because ShowModal
 * blocks until the window closes.
 */
#include "FormDriver.h"
#include "KeyboardChecks.h"
#include "LayoutChecks.h"

#include "model/DetailedResolutionClass.h"
#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/window/Application.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

using namespace FormDriver;

namespace {

// 1920x1080 at 148.50 MHz: porches 88/44/148 and 4/5/36, both polarities positive.
const unsigned char Descriptor1080[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                          0x2C, 0x45, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1E};
// The same timing as a DisplayID type I timing marked native.
const unsigned char DisplayID1080[20] = {0x01, 0x3A, 0x00, 0x80, 0x7F, 0x07, 0x17,
                                         0x01, 0x57, 0x80, 0x2B, 0x00, 0x37, 0x04,
                                         0x2C, 0x00, 0x03, 0x80, 0x04, 0x00};

// Red marks input the user typed that is invalid; LightRed marks an invalid value the window
// derived, as ClearingTheActiveHeight and OKFollowsValidity check.
const COLORREF Red = RGB(255, 0, 0);
const COLORREF LightRed = RGB(255, 128, 128);
// The system colours are read on each call rather than stored, so every comparison uses what the
// system reports when the check runs.
COLORREF Black() {
    return GetSysColor(COLOR_WINDOWTEXT);
}
COLORREF Grey() {
    return GetSysColor(COLOR_GRAYTEXT);
}
COLORREF WindowColor() {
    return GetSysColor(COLOR_WINDOW);
}
COLORREF ButtonFace() {
    return GetSysColor(COLOR_BTNFACE);
}

// A record read from its bytes and a window shown on it, as the owner opens one.
struct Session {
    // Resolution is declared before Window, so Window is destroyed first and never outlives the
    // record whose address it holds.
    DetailedResolutionClass Resolution;
    TDetailedResolutionForm Window{nullptr};

    // Type 0, the default, reads the 18-byte descriptor; any other type reads the 20-byte
    // DisplayID timing, which is the only one that shows the Native box.
    explicit Session(int type = 0) : Resolution(type) {
        if (type == 0)
            EXPECT_TRUE(Resolution.Read(Descriptor1080, sizeof Descriptor1080));
        else
            EXPECT_TRUE(Resolution.Read(DisplayID1080, sizeof DisplayID1080));
        // The window gets the record's address, and Show displays it without a modal loop, so the
        // test drives controls directly and reads back the same record.
        Window.SetElement(&Resolution);
        Window.Show();
    }

    // The twelve geometry edits, horizontal then vertical.
    std::string Geometry() {
        // The format is the six horizontal texts each followed by a space, a slash, then the six
        // vertical texts each preceded by a space, e.g. "1920 88 44 148 280 2200 / 1080 4 5 36 45
        // 1125"; an empty edit leaves a double space.
        TDetailedResolutionForm &w = Window;
        std::string text;
        for (Edit *edit : {&w.HActive, &w.HFront, &w.HSync, &w.HBack, &w.HBlank, &w.HTotal})
            text += edit->GetText() + " ";
        text += "/";
        for (Edit *edit : {&w.VActive, &w.VFront, &w.VSync, &w.VBack, &w.VBlank, &w.VTotal})
            text += " " + edit->GetText();
        return text;
    }
    std::string Rates() {
        // Vertical rate, horizontal rate and pixel clock joined by single spaces, e.g. "60.000
        // 67.500 148.50".
        return Window.VRate.GetText() + " " + Window.HRate.GetText() + " " +
               Window.PClock.GetText();
    }
    std::string Lines() {
        // Each of the six line labels in brackets: plain "lines" for a progressive timing, "lines
        // = N" with frame counts when interlaced.
        TDetailedResolutionForm &w = Window;
        std::string text;
        for (Label *label : {&w.ActiveLines, &w.FrontLines, &w.SyncLines, &w.BackLines,
                             &w.BlankLines, &w.TotalLines})
            text += "[" + label->GetText() + "]";
        return text;
    }
};

// A button's caption without the padding that centres an odd caption.
std::string Caption(PushButton &button) {
    std::string text = button.GetText();
    // A padded caption loses 17 characters at each end, so a 39-character text beginning with '{'
    // and ending with ']' yields its middle 5 characters; any other text is returned unchanged.
    if (text.size() > 34 && text.front() == '{' && text.back() == ']')
        return text.substr(17, text.size() - 34);
    return text;
}

} // namespace

TEST(TDetailedResolutionForm, ControlsAndTheirTexts) {
    // Checks the fixed texts, list entries, fonts, edit length limits and tab stops of a window
    // shown on the 18-byte record.
    Session s;
    TDetailedResolutionForm &w = s.Window;
    EXPECT_EQ(w.GetCaption(), "Detailed Resolution");
    // ASSERT stops the test here, so the loop below never reads past the six entries.
    ASSERT_EQ(w.TimingComboBox.GetCount(), 6);
    const char *modes[] = {"Manual",
                           "Automatic - LCD standard",
                           "Automatic - LCD native",
                           "Automatic - LCD reduced",
                           "Automatic - CRT standard",
                           "Automatic - Old standard"};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(w.TimingComboBox.GetLine(i), modes[i]);
    for (ComboBox *box : {&w.HPolarity, &w.VPolarity}) {
        ASSERT_EQ(box->GetCount(), 2);
        EXPECT_EQ(box->GetLine(0), " -");
        EXPECT_EQ(box->GetLine(1), " +");
    }
    struct LabelText {
        Label &Control;
        const char *Text;
    } labels[] = {{w.Timing, "Timing:"},
                  {w.Horizontal, "Horizontal"},
                  {w.Vertical, "Vertical"},
                  {w.Active, "Active:"},
                  {w.Front, "Front porch:"},
                  {w.Sync, "Sync width:"},
                  {w.Back, "Back porch:"},
                  {w.Blank, "Blanking:"},
                  {w.Total, "Total:"},
                  {w.Polarity, "Sync polarity:"},
                  {w.ActivePixels, "pixels"},
                  {w.TotalPixels, "pixels"},
                  {w.ActiveLines, "lines"},
                  {w.TotalLines, "lines"},
                  {w.Rate0, "Refresh rate:"},
                  {w.Rate1, "Horizontal:"},
                  {w.Rate2, "Pixel clock:"},
                  {w.Hz, "Hz"},
                  {w.kHz, "kHz"},
                  {w.MHz, "MHz"}};
    for (const LabelText &l : labels)
        EXPECT_EQ(l.Control.GetText(), l.Text);
    for (Label *head : {&w.Horizontal, &w.Vertical, &w.Active}) {
        LOGFONTA font = {};
        // GetObjectA fills the LOGFONT from the label's font handle; Active must stay normal
        // weight while the Horizontal and Vertical headings are bold.
        GetObjectA(head->GetFont(), sizeof font, &font);
        EXPECT_EQ(font.lfWeight, head == &w.Active ? FW_NORMAL : FW_BOLD) << head->GetText();
    }
    EXPECT_EQ(w.ParametersGroupBox.GetText(), " Parameters ");
    EXPECT_EQ(w.FrequencyGroupBox.GetText(), " Frequency ");
    EXPECT_EQ(w.Last0.GetText(), "Back porch:");
    EXPECT_EQ(w.Last1.GetText(), "Blanking:");
    EXPECT_EQ(w.Last2.GetText(), "Total:");
    EXPECT_EQ(w.LastRate0.GetText(), "Refresh rate:");
    EXPECT_EQ(w.LastRate1.GetText(), "Horizontal:");
    EXPECT_EQ(w.LastRate2.GetText(), "Pixel clock:");
    EXPECT_EQ(w.Interlaced.GetText(), "Interlaced");
    EXPECT_EQ(w.Native.GetText(), "Native");
    EXPECT_EQ(Caption(w.TimingCopyButton), "Copy");
    EXPECT_EQ(Caption(w.TimingPasteButton), "Paste");
    EXPECT_EQ(Caption(w.TimingResetButton), "Reset");
    EXPECT_EQ(Caption(w.FormOKButton), "OK");
    EXPECT_EQ(Caption(w.FormCancelButton), "Cancel");
    // Geometry edits hold five characters, the two totals six, and the three rate edits seven.
    for (Edit *edit : {&w.HActive, &w.HFront, &w.HSync, &w.HBack, &w.HBlank, &w.VActive, &w.VFront,
                       &w.VSync, &w.VBack, &w.VBlank})
        EXPECT_EQ(edit->GetMaxLength(), 5);
    EXPECT_EQ(w.HTotal.GetMaxLength(), 6);
    EXPECT_EQ(w.VTotal.GetMaxLength(), 6);
    for (Edit *edit : {&w.VRate, &w.HRate, &w.PClock})
        EXPECT_EQ(edit->GetMaxLength(), 7);
    // Each group of radio buttons is one tab stop: its checked button.
    for (RadioButton *radio :
         {&w.Last0, &w.Last1, &w.Last2, &w.LastRate0, &w.LastRate1, &w.LastRate2})
        EXPECT_EQ((GetWindowLongA(radio->GetHandle(), GWL_STYLE) & WS_TABSTOP) != 0,
                  radio->IsChecked())
            << radio->GetText();
}

TEST(TDetailedResolutionForm, ShowsTheRecord) {
    // A freshly shown record opens in Manual (index 0) with both polarities at index 1, " +", and
    // Last0 and LastRate0 checked; Reset is disabled because nothing has changed yet.
    Session s;
    TDetailedResolutionForm &w = s.Window;
    EXPECT_EQ(w.TimingComboBox.GetItemIndex(), 0);
    EXPECT_EQ(s.Geometry(), "1920 88 44 148 280 2200 / 1080 4 5 36 45 1125");
    EXPECT_EQ(s.Rates(), "60.000 67.500 148.50");
    EXPECT_EQ(w.HPolarity.GetItemIndex(), 1);
    EXPECT_EQ(w.VPolarity.GetItemIndex(), 1);
    EXPECT_EQ(w.ActualVRate.GetText(), "Actual: 60.000 Hz");
    EXPECT_EQ(w.ActualHRate.GetText(), "Actual: 67.500 kHz");
    EXPECT_EQ(s.Lines(), "[lines][lines][lines][lines][lines][lines]");
    EXPECT_TRUE(w.Last0.IsChecked());
    EXPECT_FALSE(w.Last1.IsChecked());
    EXPECT_TRUE(w.LastRate0.IsChecked());
    EXPECT_TRUE(w.Interlaced.IsEnabled());
    EXPECT_FALSE(w.Interlaced.IsChecked());
    EXPECT_TRUE(w.FormOKButton.IsEnabled());
    EXPECT_FALSE(w.TimingResetButton.IsEnabled());
}

// Manual enables every geometry edit and shows the Last radio buttons; the automatic modes
// generate the timing, leave only the active sizes and the refresh rate to the user and grey
// the rest.
// In Manual the two groups of Last radio buttons are each one tab stop, on the checked button, and
// the arrow keys choose within them as a click does.
TEST(TDetailedResolutionForm, KeyboardReachesTheLastButtons) {
    Session s;
    TDetailedResolutionForm &w = s.Window;
    // Manual is chosen so the Last radio buttons are visible and can be reached by Tab.
    Choose(w.TimingComboBox, 0);
    // The handles that Tab visits in one full cycle of the window.
    std::vector<HWND> stops = KeyboardChecks::TabCycle(w);
    auto reached = [&](RadioButton &button) {
        return std::find(stops.begin(), stops.end(), button.GetHandle()) != stops.end();
    };
    RadioButton *lasts[] = {&w.Last0, &w.Last1, &w.Last2};
    RadioButton *rates[] = {&w.LastRate0, &w.LastRate1, &w.LastRate2};
    // In each group exactly one button is a tab stop, and it is the checked one.
    for (RadioButton *const *group : {lasts, rates}) {
        int reachedCount = 0;
        for (int i = 0; i < 3; i++) {
            reachedCount += reached(*group[i]);
            EXPECT_EQ(reached(*group[i]), group[i]->IsChecked()) << group[i]->GetText();
        }
        EXPECT_EQ(reachedCount, 1);
    }
    w.Last0.SetFocus();
    // Down from Last0 moves the focus to Last1 and sets the record's Last to 1, just as a click
    // would.
    PressKeyAtFocus(w, VK_DOWN);
    EXPECT_TRUE(w.Last1.HasFocus());
    EXPECT_TRUE(s.Resolution.IsLast(1));
    w.LastRate0.SetFocus();
    // Up from the first rate button wraps round to LastRate2.
    PressKeyAtFocus(w, VK_UP);
    EXPECT_TRUE(w.LastRate2.HasFocus());
    EXPECT_TRUE(s.Resolution.IsLastRate(2));
}

TEST(TDetailedResolutionForm, ModeSwitching) {
    // One session steps through every mode in order, so each case starts from the previous mode's
    // geometry; the final Manual case keeps mode 5's generated values, because switching to Manual
    // keeps the current timing rather than restoring the record.
    struct Case {
        int mode;
        const char *geometry, *rates;
    };
    // Modes 1 and 2 reproduce the record's own 1920x1080 at 60 Hz geometry, while modes 3 to 5
    // generate other porches and clocks.
    const Case cases[] = {
        {0, "1920 88 44 148 280 2200 / 1080 4 5 36 45 1125", "60.000 67.500 148.50"},
        {1, "1920 88 44 148 280 2200 / 1080 4 5 36 45 1125", "60.000 67.500 148.50"},
        {2, "1920 88 44 148 280 2200 / 1080 4 5 36 45 1125", "60.000 67.500 148.50"},
        {3, "1920 48 32 80 160 2080 / 1080 3 5 23 31 1111", "60.000 66.663 138.66"},
        {4, "1920 128 200 328 656 2576 / 1080 3 5 32 40 1120", "60.000 67.201 173.11"},
        {5, "1920 120 208 328 656 2576 / 1080 1 3 34 38 1118", "60.000 67.080 172.80"},
        {0, "1920 120 208 328 656 2576 / 1080 1 3 34 38 1118", "60.000 67.080 172.80"},
    };
    Session s;
    TDetailedResolutionForm &w = s.Window;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        Choose(w.TimingComboBox, c.mode);
        EXPECT_EQ(s.Resolution.GetTiming(), c.mode);
        EXPECT_EQ(s.Geometry(), c.geometry);
        EXPECT_EQ(s.Rates(), c.rates);
        const bool manual = c.mode == 0;
        // Dependent text is black in Manual and grey in the automatic modes.
        const COLORREF dependent = manual ? Black() : Grey();

        // The active sizes and the refresh rate stay enabled and black in every mode.
        for (Edit *edit : {&w.HActive, &w.VActive, &w.VRate}) {
            EXPECT_TRUE(edit->IsEnabled());
            EXPECT_EQ(TextColorOf(*edit), Black());
            EXPECT_EQ(BackgroundColorOf(*edit), WindowColor());
        }
        // Everything else can be edited only in Manual; outside it these edits take the
        // button-face background.
        for (Edit *edit : {&w.HFront, &w.HSync, &w.HBack, &w.HBlank, &w.HTotal, &w.VFront, &w.VSync,
                           &w.VBack, &w.VBlank, &w.VTotal, &w.HRate, &w.PClock}) {
            EXPECT_EQ(edit->IsEnabled(), manual);
            EXPECT_EQ(BackgroundColorOf(*edit), manual ? WindowColor() : ButtonFace());
        }
        // With Last 0 and LastRate 0 in Manual, blanking, total and the other rates are derived.
        for (Edit *edit : {&w.HFront, &w.HSync, &w.HBack, &w.VFront, &w.VSync, &w.VBack})
            EXPECT_EQ(TextColorOf(*edit), dependent);
        // With Last0 and LastRate0 checked, these values are derived in every mode, so they stay
        // grey even in Manual.
        for (Edit *edit : {&w.HBlank, &w.HTotal, &w.VBlank, &w.VTotal, &w.HRate, &w.PClock})
            EXPECT_EQ(TextColorOf(*edit), Grey());
        EXPECT_EQ(w.HPolarity.IsEnabled(), manual);
        EXPECT_EQ(w.VPolarity.IsEnabled(), manual);

        for (RadioButton *radio :
             {&w.Last0, &w.Last1, &w.Last2, &w.LastRate0, &w.LastRate1, &w.LastRate2})
            EXPECT_EQ(radio->IsVisible(), manual);
        // The plain labels show exactly when the radio buttons are hidden, so only one of each
        // pair is visible at a time.
        for (Label *label : {&w.Back, &w.Blank, &w.Total, &w.Rate0, &w.Rate1, &w.Rate2})
            EXPECT_EQ(label->IsVisible(), !manual);
        for (Label *label : {&w.Active, &w.ActivePixels, &w.ActiveLines, &w.Rate0, &w.Hz,
                             &w.Horizontal, &w.Vertical})
            EXPECT_EQ(label->GetTextColor(), Black());
        for (Label *label :
             {&w.Front,       &w.Sync,        &w.Back,       &w.Blank,      &w.Total,
              &w.Polarity,    &w.FrontPixels, &w.SyncPixels, &w.BackPixels, &w.BlankPixels,
              &w.TotalPixels, &w.FrontLines,  &w.SyncLines,  &w.BackLines,  &w.BlankLines,
              &w.TotalLines,  &w.Rate1,       &w.Rate2,      &w.kHz,        &w.MHz})
            EXPECT_EQ(label->GetTextColor(), dependent);
        EXPECT_TRUE(w.FormOKButton.IsEnabled());
    }
}

// In an automatic mode every keystroke in the refresh rate regenerates the timing; the edit
// keeps what was typed.
TEST(TDetailedResolutionForm, TypingARefreshRateInAnAutomaticMode) {
    // Choose 1 selects "Automatic - LCD standard".
    Session s;
    TDetailedResolutionForm &w = s.Window;
    Choose(w.TimingComboBox, 1);
    Type(w.VRate, "75");
    EXPECT_EQ(s.Resolution.GetTiming(), 1);
    EXPECT_EQ(s.Geometry(), "1920 48 32 80 160 2080 / 1080 3 5 31 39 1119");
    // The edit keeps the typed "75" while the generated timing yields 75.002 Hz, shown only in the
    // Actual label.
    EXPECT_EQ(s.Rates(), "75 83.927 174.57");
    EXPECT_EQ(w.ActualVRate.GetText(), "Actual: 75.002 Hz");
    Leave(w.VRate);
    // Leaving the edit rewrites it in normal form, with three decimals.
    EXPECT_EQ(w.VRate.GetText(), "75.000");
}

// A focused edit is never rewritten, so the caret stays where the user types; leaving it puts
// its text into normal form.
TEST(TDetailedResolutionForm, TypingAFrontPorchInManual) {
    Session s;
    TDetailedResolutionForm &w = s.Window;
    // The record takes 100 at once, but the focused edit keeps "0100" with its leading zero.
    Type(w.HFront, "0100");
    EXPECT_EQ(s.Resolution.GetTiming(), 0);
    EXPECT_EQ(s.Resolution.GetHFront(), 100);
    // The blanking grows by 12 to 292 and the total to 2212; 2212 × 1125 × 60 Hz gives 149,310,000
    // Hz, shown as 149.31 MHz, while the horizontal rate stays at 1125 × 60 = 67.500 kHz.
    EXPECT_EQ(s.Geometry(), "1920 0100 44 148 292 2212 / 1080 4 5 36 45 1125");
    EXPECT_EQ(s.Rates(), "60.000 67.500 149.31");
    DWORD start = 0, end = 0;
    // EM_GETSEL reports the caret after the fourth character, so the edit was not rewritten while
    // typing.
    SendMessageA(w.HFront.GetHandle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 4u);
    EXPECT_EQ(end, 4u);
    EXPECT_TRUE(w.TimingResetButton.IsEnabled());
    Leave(w.HFront);
    EXPECT_EQ(w.HFront.GetText(), "100");
}

// With LastRate 1 the typed horizontal rate drives the pixel clock and the refresh rate.
TEST(TDetailedResolutionForm, TypingAHorizontalRate) {
    // Each case uses a fresh session. With LastRate1 the pixel clock follows as 70 kHz × 2200 =
    // 154.00 MHz, and the refresh rate as 70000 / 1125 = 62.222 Hz; the geometry is untouched.
    struct Case {
        const char *typed, *rates, *actualVRate;
    };
    const Case cases[] = {
        {"70", "62.222 70 154.00", "Actual: 62.222 Hz"},
        {"70.5", "62.666 70.5 155.10", "Actual: 62.666 Hz"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Session s;
        TDetailedResolutionForm &w = s.Window;
        Click(w.LastRate1);
        EXPECT_TRUE(s.Resolution.IsLastRate(1));
        EXPECT_TRUE(w.LastRate1.IsChecked());
        EXPECT_FALSE(w.LastRate0.IsChecked());
        Type(w.HRate, c.typed);
        EXPECT_EQ(s.Rates(), c.rates);
        EXPECT_EQ(w.ActualVRate.GetText(), c.actualVRate);
        EXPECT_EQ(TextColorOf(w.HRate), Black());
        EXPECT_EQ(TextColorOf(w.VRate), Grey());
        EXPECT_EQ(TextColorOf(w.PClock), Grey());
        EXPECT_EQ(s.Geometry(), "1920 88 44 148 280 2200 / 1080 4 5 36 45 1125");
    }
}

// An emptied active height is invalid input (red); what is derived from it is gone (light red
// where it is tested), and OK is disabled until the value is back.
TEST(TDetailedResolutionForm, ClearingTheActiveHeight) {
    Session s;
    TDetailedResolutionForm &w = s.Window;
    // The vertical total is empty and light red because it depends on the active height; the
    // blanking keeps its value and stays grey, and the horizontal rate and pixel clock are
    // emptied.
    Type(w.VActive, "");
    EXPECT_EQ(s.Geometry(), "1920 88 44 148 280 2200 /  4 5 36 45 ");
    EXPECT_EQ(s.Rates(), "60.000  ");
    EXPECT_EQ(TextColorOf(w.VActive), Red);
    EXPECT_EQ(TextColorOf(w.VTotal), LightRed);
    EXPECT_EQ(TextColorOf(w.VBlank), Grey());
    std::string dash = TCommonForm::GetDash();
    // A missing rate is shown as the common dash inside the unchanged "Actual:" text.
    EXPECT_EQ(w.ActualVRate.GetText(), "Actual: " + dash + " Hz");
    EXPECT_EQ(w.ActualHRate.GetText(), "Actual: " + dash + " kHz");
    EXPECT_FALSE(s.Resolution.IsValid());
    EXPECT_FALSE(w.FormOKButton.IsEnabled());
    // Typing the height back restores every derived value and enables OK again.
    Type(w.VActive, "1080");
    EXPECT_EQ(s.Geometry(), "1920 88 44 148 280 2200 / 1080 4 5 36 45 1125");
    EXPECT_EQ(TextColorOf(w.VActive), Black());
    EXPECT_TRUE(w.FormOKButton.IsEnabled());
}

// OK is enabled exactly when the record is valid; invalid input is red, invalid derived values
// light red.
TEST(TDetailedResolutionForm, OKFollowsValidity) {
    struct Case {
        // A pointer to member lets one loop type into different edits of the same window.
        Edit TDetailedResolutionForm::*edit;
        const char *typed;
        bool valid;
        COLORREF color;
    };
    const Case cases[] = {
        {&TDetailedResolutionForm::HFront, "0", false, Red},
        {&TDetailedResolutionForm::HFront, "1024", false, Red}, // 18-byte limit 1023
        {&TDetailedResolutionForm::HFront, "88", true, Black()},
        {&TDetailedResolutionForm::VSync, "64", false, Red}, // limit 63
        {&TDetailedResolutionForm::VSync, "5", true, Black()},
        {&TDetailedResolutionForm::PClock, "655.36", false, Red}, // limit 655.35 MHz
        {&TDetailedResolutionForm::PClock, "148.5", true, Black()},
        {&TDetailedResolutionForm::HTotal, "2000", false, Red}, // shorter than active + porches
        {&TDetailedResolutionForm::HTotal, "2200", true, Black()},
    };
    // All cases share one session and run in order, so each valid case repairs the edit that the
    // case before it broke.
    Session s;
    TDetailedResolutionForm &w = s.Window;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Type(w.*c.edit, c.typed);
        EXPECT_EQ(s.Resolution.IsValid(), c.valid);
        EXPECT_EQ(w.FormOKButton.IsEnabled(), c.valid);
        EXPECT_EQ(TextColorOf(w.*c.edit), c.color);
    }
    // HTotal was entered last: the back porch it derives from shows as invalid derived state.
    Type(w.HTotal, "2000");
    // HTotal is now the value entered last, so the back porch is derived from it; 2000 − 1920 − 88
    // − 44 is negative, shown as empty text in light red.
    EXPECT_EQ(w.HBack.GetText(), "");
    EXPECT_EQ(TextColorOf(w.HBack), LightRed);
}

// Interlace halves 1080 progressive lines into 540-line fields with the television porches and
// shows frame lines beside them; unticking restores the progressive values.
TEST(TDetailedResolutionForm, InterlaceToggle) {
    Session s;
    TDetailedResolutionForm &w = s.Window;
    // The vertical values become field lines: 540 active, porches 2/5/15, blanking 22 and total
    // 562; the horizontal rate halves to 33.750 kHz and the clock to 74.25 MHz, while the labels
    // show the frame counts 1080, 4.5, 10, 30.5, 45 and 1125.
    Click(w.Interlaced);
    EXPECT_TRUE(s.Resolution.IsInterlaced());
    EXPECT_TRUE(w.Interlaced.IsChecked());
    EXPECT_EQ(s.Geometry(), "1920 88 44 148 280 2200 / 540 2 5 15 22 562");
    EXPECT_EQ(s.Rates(), "60.000 33.750 74.25");
    EXPECT_EQ(s.Lines(), "[lines = 1080][lines = 4.5][lines = 10][lines = 30.5][lines = 45]"
                         "[lines = 1125]");
    // Unticking gives back exactly the progressive geometry, rates and plain labels.
    Click(w.Interlaced);
    EXPECT_FALSE(s.Resolution.IsInterlaced());
    EXPECT_EQ(s.Geometry(), "1920 88 44 148 280 2200 / 1080 4 5 36 45 1125");
    EXPECT_EQ(s.Rates(), "60.000 67.500 148.50");
    EXPECT_EQ(s.Lines(), "[lines][lines][lines][lines][lines][lines]");
}

// Only DisplayID timings carry the native flag.
TEST(TDetailedResolutionForm, NativeOnlyForDisplayIDTimings) {
    // The 18-byte descriptor has no native flag, so the box is hidden; the DisplayID record was
    // read with the flag set, so there it shows ticked.
    Session descriptor(0);
    EXPECT_FALSE(descriptor.Window.Native.IsVisible());
    Session displayID(1);
    TDetailedResolutionForm &w = displayID.Window;
    EXPECT_EQ(displayID.Geometry(), "1920 88 44 148 280 2200 / 1080 4 5 36 45 1125");
    EXPECT_TRUE(w.Native.IsVisible());
    EXPECT_TRUE(w.Native.IsChecked());
    // Unticking clears the record's flag and counts as a change, which enables Reset.
    Click(w.Native);
    EXPECT_FALSE(displayID.Resolution.IsNative());
    EXPECT_FALSE(w.Native.IsChecked());
    EXPECT_TRUE(w.TimingResetButton.IsEnabled());
}

TEST(TDetailedResolutionForm, CopyPasteAndReset) {
    // The copy slot lives longer than a window, so this test checks Copy, Paste and Reset within
    // one window and then in a second one.
    Session s;
    TDetailedResolutionForm &w = s.Window;
    Type(w.HFront, "100");
    Leave(w.HFront);
    EXPECT_TRUE(w.TimingResetButton.IsEnabled());
    EXPECT_TRUE(w.TimingCopyButton.IsEnabled());
    // Copy and Paste are both disabled while the slot holds the timing currently shown.
    Click(w.TimingCopyButton);
    EXPECT_FALSE(w.TimingCopyButton.IsEnabled()); // the slot holds this timing now
    EXPECT_FALSE(w.TimingPasteButton.IsEnabled());

    // Reset goes back to the record as it was read, which differs from the slot again, so Copy and
    // Paste come back.
    Click(w.TimingResetButton);
    EXPECT_EQ(s.Geometry(), "1920 88 44 148 280 2200 / 1080 4 5 36 45 1125");
    EXPECT_FALSE(w.TimingResetButton.IsEnabled());
    EXPECT_TRUE(w.TimingCopyButton.IsEnabled());
    EXPECT_TRUE(w.TimingPasteButton.IsEnabled());

    // Reset also leaves an automatic mode for Manual.
    Choose(w.TimingComboBox, 4);
    EXPECT_TRUE(w.TimingResetButton.IsEnabled());
    Click(w.TimingResetButton);
    EXPECT_EQ(s.Resolution.GetTiming(), 0);
    EXPECT_EQ(w.TimingComboBox.GetItemIndex(), 0);
    EXPECT_TRUE(w.Last0.IsVisible());
    EXPECT_TRUE(w.HFront.IsEnabled());
    EXPECT_EQ(s.Geometry(), "1920 88 44 148 280 2200 / 1080 4 5 36 45 1125");

    // The slot outlives the window: a later window for the other Type pastes it.
    Session other(1);
    TDetailedResolutionForm &o = other.Window;
    // Mode 3 is chosen first so that pasting also checks the switch back to Manual.
    Choose(o.TimingComboBox, 3);
    EXPECT_TRUE(o.TimingPasteButton.IsEnabled());
    Click(o.TimingPasteButton);
    EXPECT_EQ(other.Resolution.GetTiming(), 0);
    EXPECT_EQ(o.TimingComboBox.GetItemIndex(), 0);
    // The pasted geometry carries the front porch of 100 that was copied, and the native flag
    // comes from the pasted 18-byte timing, which is why it is cleared.
    EXPECT_EQ(other.Geometry(), "1920 100 44 148 292 2212 / 1080 4 5 36 45 1125");
    EXPECT_FALSE(o.Native.IsChecked()); // taken from the 18-byte timing
    EXPECT_FALSE(o.TimingPasteButton.IsEnabled());
    EXPECT_TRUE(o.TimingResetButton.IsEnabled());
}

// The labels that stand in for the radio buttons outside Manual choose nothing there; in
// Manual the radio buttons (and the same handlers) choose what was entered last.
TEST(TDetailedResolutionForm, LastChoicesOnlyInManual) {
    // In mode 1 none of the label clicks or direct handler calls changes the mode or the Last
    // choices.
    Session s;
    TDetailedResolutionForm &w = s.Window;
    Choose(w.TimingComboBox, 1);
    for (Label *label : {&w.Back, &w.Blank, &w.Total, &w.Rate0, &w.Rate1, &w.Rate2})
        Click(*label);
    w.Last2Click();
    w.LastRate2Click();
    EXPECT_EQ(s.Resolution.GetTiming(), 1);
    EXPECT_TRUE(s.Resolution.IsLast(0));
    EXPECT_TRUE(s.Resolution.IsLastRate(0));

    Choose(w.TimingComboBox, 0);
    // With Last1 the blanking is the value entered, so it turns black, while the back porch and
    // total become derived and grey.
    Click(w.Last1);
    EXPECT_TRUE(s.Resolution.IsLast(1));
    EXPECT_TRUE(w.Last1.IsChecked());
    EXPECT_FALSE(w.Last0.IsChecked());
    EXPECT_EQ(TextColorOf(w.HBlank), Black());
    EXPECT_EQ(TextColorOf(w.VBlank), Black());
    EXPECT_EQ(TextColorOf(w.HBack), Grey());
    EXPECT_EQ(TextColorOf(w.HTotal), Grey());
    // Calling the label's handler directly reaches Last2 even though the label is hidden in
    // Manual.
    w.Total.OnClick(); // the hidden label's handler is Last2's
    EXPECT_TRUE(s.Resolution.IsLast(2));
    EXPECT_TRUE(w.Last2.IsChecked());
    EXPECT_EQ(TextColorOf(w.HTotal), Black());
    // With LastRate2 the pixel clock is the entered rate and the two other rates are derived.
    Click(w.LastRate2);
    EXPECT_TRUE(s.Resolution.IsLastRate(2));
    EXPECT_EQ(TextColorOf(w.PClock), Black());
    EXPECT_EQ(TextColorOf(w.VRate), Grey());
    EXPECT_EQ(TextColorOf(w.HRate), Grey());
    // Typing a back porch makes it the value entered last.
    Type(w.HBack, "150");
    EXPECT_TRUE(w.Last0.IsChecked());
    // Typing the back porch makes Last0 the choice, so the total is derived again: 1920 + 88 + 44
    // + 150 = 2202.
    EXPECT_EQ(w.HTotal.GetText(), "2202");
}

namespace {

// Plays the user inside a real modal loop: the timer fires once the window is up.
TDetailedResolutionForm *ModalWindow = nullptr;
// File-scope state, because the timer callback has no user pointer through which to reach the
// window and the action.
void (*ModalAction)(TDetailedResolutionForm &) = nullptr;

void CALLBACK ModalTimer(HWND, UINT, UINT_PTR id, DWORD) {
    // The timer is killed before the action runs, so the action fires only once while the modal
    // loop keeps pumping messages.
    KillTimer(nullptr, id);
    ModalAction(*ModalWindow);
}

// A 10 ms thread timer with no window fires inside ShowModal's message loop, plays the action on
// the shown window, and ShowModal then returns the result the action brought about.
ModalResult RunModal(TDetailedResolutionForm &window, void (*action)(TDetailedResolutionForm &)) {
    ModalWindow = &window;
    ModalAction = action;
    SetTimer(nullptr, 0, 10, ModalTimer);
    return window.ShowModal();
}

} // namespace

// A number with anything but blanks after it is invalid, not read as the number it starts with:
// red, kept as typed when the focus leaves, OK disabled, until it is a number again or the value
// is changed otherwise (Reset shows the stored value).
TEST(TDetailedResolutionForm, TextAfterANumberMakesItInvalid) {
    // Each case starts from a fresh session; valid cases stop after the first checks, while
    // invalid ones also check that leaving the edit keeps the text and that Reset restores the
    // stored value.
    struct Case {
        Edit TDetailedResolutionForm::*edit;
        const char *typed;
        bool valid;
    } cases[] = {
        {&TDetailedResolutionForm::HActive, "1680", true},
        {&TDetailedResolutionForm::HActive, " 1680 ", true},
        {&TDetailedResolutionForm::HActive, "1680x", false},
        {&TDetailedResolutionForm::HActive, "16 80", false},
        {&TDetailedResolutionForm::HActive, "4095", true},
        {&TDetailedResolutionForm::HFront, "100px", false},
        {&TDetailedResolutionForm::PClock, "148.5", true},
        {&TDetailedResolutionForm::PClock, "655.35", true},
        {&TDetailedResolutionForm::PClock, "150.0x", false},
        {&TDetailedResolutionForm::PClock, "148.", false},
        {&TDetailedResolutionForm::VRate, "75,0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Session s;
        TDetailedResolutionForm &w = s.Window;
        Edit &edit = w.*c.edit;
        Type(edit, c.typed);
        EXPECT_EQ(TextColorOf(edit) == Red, !c.valid);
        EXPECT_EQ(w.FormOKButton.IsEnabled(), c.valid);
        Leave(edit);
        // A valid entry is rewritten on leaving, so the checks below apply only to the invalid
        // cases.
        if (c.valid) continue;
        EXPECT_EQ(edit.GetText(), c.typed);
        EXPECT_EQ(TextColorOf(edit), Red);
        EXPECT_FALSE(w.FormOKButton.IsEnabled());
        Click(w.TimingResetButton);
        EXPECT_NE(edit.GetText(), c.typed);
        EXPECT_NE(TextColorOf(edit), Red);
        EXPECT_TRUE(w.FormOKButton.IsEnabled());
    }
}

TEST(TDetailedResolutionForm, ModalOKAndCancel) {
    // vRate is what GetVRate returns: the cases show 50 typed giving 50000, and Escape leaving the
    // 60000 of the record as read.
    struct Case {
        const char *name;
        void (*action)(TDetailedResolutionForm &);
        ModalResult result;
        long long vRate;
    };
    const Case cases[] = {
        {"OK",
         [](TDetailedResolutionForm &w) {
             Type(w.VRate, "50");
             Click(w.FormOKButton);
         },
         ModalResult::OK, 50000},
        {"Enter",
         [](TDetailedResolutionForm &w) {
             Type(w.VRate, "75");
             // Enter in an edit closes the window with OK and stores the typed 75 Hz.
             PressKey(w.VRate, VK_RETURN);
         },
         ModalResult::OK, 75000},
        {"Escape", [](TDetailedResolutionForm &w) { PressKey(w.HActive, VK_ESCAPE); },
         ModalResult::Cancel, 60000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DetailedResolutionClass resolution(0);
        ASSERT_TRUE(resolution.Read(Descriptor1080, sizeof Descriptor1080));
        TDetailedResolutionForm window(nullptr);
        window.SetElement(&resolution);
        EXPECT_EQ(RunModal(window, c.action), c.result);
        EXPECT_EQ(resolution.GetVRate(), c.vRate);
        // When ShowModal returns, the window has been closed as well.
        EXPECT_FALSE(window.IsShowing());
    }
}

// The layout keeps every control inside the window and the members of each group inside its
// frame, with the edits of both groups in the same columns.
TEST(TDetailedResolutionForm, Layout) {
    Session s;
    TDetailedResolutionForm &w = s.Window;
    // The edges are inclusive, so a control that touches its frame still counts as inside.
    auto inside = [](const RECT &inner, const RECT &outer) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom;
    };
    // Client coordinates start at the origin, so the client area is built from its width and
    // height alone.
    RECT client = {0, 0, w.GetClientWidth(), w.GetClientHeight()};
    std::vector<Control *> parameters = {
        &w.Horizontal, &w.Vertical,     &w.Active,      &w.Front,       &w.Sync,
        &w.Back,       &w.Blank,        &w.Total,       &w.Polarity,    &w.Last0,
        &w.Last1,      &w.Last2,        &w.HActive,     &w.HFront,      &w.HSync,
        &w.HBack,      &w.HBlank,       &w.HTotal,      &w.HPolarity,   &w.VActive,
        &w.VFront,     &w.VSync,        &w.VBack,       &w.VBlank,      &w.VTotal,
        &w.VPolarity,  &w.ActivePixels, &w.TotalPixels, &w.ActiveLines, &w.TotalLines};
    std::vector<Control *> frequency = {&w.Rate0,       &w.Rate1,       &w.Rate2,      &w.LastRate0,
                                        &w.LastRate1,   &w.LastRate2,   &w.VRate,      &w.HRate,
                                        &w.PClock,      &w.Hz,          &w.kHz,        &w.MHz,
                                        &w.ActualVRate, &w.ActualHRate, &w.Interlaced, &w.Native};
    for (Control *c : parameters)
        EXPECT_TRUE(inside(c->GetBounds(), w.ParametersGroupBox.GetBounds()));
    for (Control *c : frequency)
        EXPECT_TRUE(inside(c->GetBounds(), w.FrequencyGroupBox.GetBounds()));
    for (Control *c :
         std::vector<Control *>{&w.TimingComboBox, &w.TimingResetButton, &w.ParametersGroupBox,
                                &w.FrequencyGroupBox, &w.FormOKButton, &w.FormCancelButton})
        EXPECT_TRUE(inside(c->GetBounds(), client));
    // Top to bottom the order is parameters, frequency, then OK.
    EXPECT_LE(w.ParametersGroupBox.GetBounds().bottom, w.FrequencyGroupBox.GetTop());
    EXPECT_LE(w.FrequencyGroupBox.GetBounds().bottom, w.FormOKButton.GetTop());
    EXPECT_LE(w.TimingComboBox.GetBounds().right, w.TimingCopyButton.GetLeft());
    // The rate edits line up under the columns of the horizontal and vertical edits, so both
    // groups share columns.
    EXPECT_EQ(w.HActive.GetLeft(), w.VRate.GetLeft());
    EXPECT_EQ(w.VActive.GetLeft(), w.ActualVRate.GetLeft());
    EXPECT_EQ(w.HActive.GetWidth(), w.PClock.GetWidth());
    for (const Edit *edit :
         {&w.HActive, &w.HFront, &w.HSync, &w.HBack, &w.HBlank, &w.HTotal, &w.VActive, &w.VFront,
          &w.VSync, &w.VBack, &w.VBlank, &w.VTotal, &w.VRate, &w.HRate, &w.PClock})
        EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(*edit));
    // Visible controls of one group never overlap.
    for (const std::vector<Control *> &group : {parameters, frequency})
        for (size_t i = 0; i < group.size(); i++)
            for (size_t j = i + 1; j < group.size(); j++) {
                // The session is in Manual, so the hidden plain labels, which share places with
                // the radio buttons, are skipped.
                if (!group[i]->IsVisible() || !group[j]->IsVisible()) continue;
                RECT a = group[i]->GetBounds(), b = group[j]->GetBounds(), overlap;
                // IntersectRect returns nonzero when two rectangles share any area; the indices
                // identify the pair that overlaps.
                EXPECT_FALSE(IntersectRect(&overlap, &a, &b)) << i << " " << j;
            }
}
