/*
 * Drives THDMI2SupportForm through FormDriver's simulated typing, clicks and key presses, then
 * checks what the controls show and the bytes that the bound HDMI2SupportClass writes. HDMI2Window
 * owns the element and the form, binds them and shows the form without a modal loop, so a test can
 * act on a control and read the result at once. Encode turns the element into a byte vector of a
 * fixed size, so whole blocks can be compared. Only ModalOK runs the real ShowModal loop, and it
 * feeds that loop its input from a one-shot thread timer.
 */
#include "ui/forms/THDMI2SupportForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "model/HDMI2SupportClass.h"
#include "model/Unset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

// The exact colour the rate edit must take while its text is invalid; IsRed compares against it
// with ==, so a near shade does not count.
const COLORREF Red = RGB(255, 0, 0);

// Writes into a zero-filled buffer of exactly size bytes. A refused write is recorded as a test
// failure, but the buffer is still returned, so the comparison that follows fails as well instead
// of the test stopping.
std::vector<unsigned char> Encode(HDMI2SupportClass &element, int size) {
    std::vector<unsigned char> bytes(size);
    EXPECT_TRUE(element.Write(bytes.data(), size));
    return bytes;
}

// The window shown without waiting on a new block, or on a stored one.
struct HDMI2Window {
    HDMI2Window() { Open(); }
    // Read runs before Open binds the element, so the form fills its controls from the stored
    // values the first time it is shown. The vector is taken by value, so its data outlives the
    // Read call.
    explicit HDMI2Window(std::vector<unsigned char> block) {
        EXPECT_TRUE(Element.Read(block.data(), static_cast<int>(block.size())));
        Open();
    }
    // SetElement has to come before Show so that the controls already hold the element's values
    // when the window appears.
    void Open() {
        Window.SetElement(&Element);
        Window.Show();
    }
    // A red rate is how the form marks invalid text, so the tests use this as their validity
    // signal next to CanOK.
    bool IsRed() { return TextColorOf(Window.TMDSRate) == Red; }
    // OK is enabled only while every input is valid, which makes this the second validity signal.
    bool CanOK() { return Window.FormOKButton.IsEnabled(); }

    HDMI2SupportClass Element;
    // Declared after Element, so it is constructed after the element it is pointed at and
    // destroyed before it. The parent is nullptr.
    THDMI2SupportForm Window{nullptr};
};

// A fresh element shows a rate of 600 that is valid, and every feature and colour box starts
// unticked.
TEST(THDMI2SupportForm, NewBlockShowsTheDefaults) {
    HDMI2Window w;
    THDMI2SupportForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "HDMI 2.0 Support");
    EXPECT_EQ(f.TMDSRate.GetText(), "600");
    EXPECT_FALSE(w.IsRed());
    EXPECT_TRUE(w.CanOK());
    for (CheckBox *box :
         {&f.FeaturesCheckBox7, &f.FeaturesCheckBox6, &f.FeaturesCheckBox3, &f.FeaturesCheckBox2,
          &f.FeaturesCheckBox1, &f.FeaturesCheckBox0, &f.ColorFormatsCheckBox0,
          &f.ColorFormatsCheckBox1, &f.ColorFormatsCheckBox2})
        EXPECT_FALSE(box->IsChecked()) << box->GetText();
}

// A maximum length of 4 is why the RateInput case "12345" ends up as "1234".
TEST(THDMI2SupportForm, CaptionsAndLimits) {
    HDMI2Window w;
    THDMI2SupportForm &f = w.Window;
    const std::pair<Control *, const char *> captions[] = {
        {&f.TMDSRateGroupBox, " Max TMDS character rate "},
        {&f.TMDSRateLabel, "Mcsc"},
        {&f.FeaturesGroupBox, " Supported features "},
        {&f.FeaturesCheckBox7, "SCDC present"},
        {&f.FeaturesCheckBox6, "Read request capable"},
        {&f.FeaturesCheckBox3, "<= 340 Mcsc scramble"},
        {&f.FeaturesCheckBox2, "Independent view"},
        {&f.FeaturesCheckBox1, "Dual view"},
        {&f.FeaturesCheckBox0, "3D OSD disparity"},
        {&f.ColorFormatsGroupBox, " YCbCr 4:2:0 deep color "},
        {&f.ColorFormatsCheckBox0, "30-bit (10 bpc)"},
        {&f.ColorFormatsCheckBox1, "36-bit (12 bpc)"},
        {&f.ColorFormatsCheckBox2, "48-bit (16 bpc)"},
    };
    for (const auto &c : captions)
        EXPECT_EQ(c.first->GetText(), c.second);
    EXPECT_NE(f.FormOKButton.GetText().find("OK"), std::string::npos);
    EXPECT_NE(f.FormCancelButton.GetText().find("Cancel"), std::string::npos);
    EXPECT_EQ(f.TMDSRate.GetMaxLength(), 4);
}

// An empty rate is valid (written as 0); anything else must be 5 to 1275 in steps of 5.
TEST(THDMI2SupportForm, RateInput) {
    // stored is what the element holds after typing: Unset for empty or non-numeric text,
    // otherwise the parsed number, valid or not. byte5 is the expected byte at index 5 of the
    // encoding.
    struct Case {
        const char *typed;
        int stored;
        bool valid;
        unsigned char byte5;
    };
    // The byte is the rate divided by 5: 5 gives 1, 340 gives 68 and 1275 gives 255. 602 is not a
    // multiple of 5 and 1280 is above the range, so both are stored but red. "12345" is cut to
    // 1234, which is not a multiple of 5.
    const Case cases[] = {
        {"", Unset, true, 0},      {"5", 5, true, 1},      {"1275", 1275, true, 255},
        {"340", 340, true, 68},    {"602", 602, false, 0}, {"1280", 1280, false, 0},
        {"0", 0, false, 0},        {"-5", -5, false, 0},   {"abc", Unset, false, 0},
        {"12345", 1234, false, 0}, // the fifth digit is refused by the edit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case opens a new window, so no typed text carries over from the case before.
        HDMI2Window w;
        Type(w.Window.TMDSRate, c.typed);
        EXPECT_EQ(w.Element.GetMaxTMDSCharacterRate(), c.stored);
        EXPECT_EQ(w.IsRed(), !c.valid);
        EXPECT_EQ(w.CanOK(), c.valid);
        // Only valid input can press OK. For invalid input the button is disabled, and the click
        // and the encoding are skipped.
        if (c.valid) {
            Click(w.Window.FormOKButton);
            EXPECT_EQ(w.Window.GetModalResult(), ModalResult::OK);
            // For a new block only index 5 depends on the typed rate, and the other seven bytes
            // are fixed.
            std::vector<unsigned char> expected = {0x67, 0xD8, 0x5D, 0xC4, 0x01, c.byte5, 0, 0};
            EXPECT_EQ(Encode(w.Element, 8), expected);
        }
    }
}

// The text stays as typed until focus leaves. On leaving, a number is shown in its plain form
// without a leading zero or '+', and text that is not a number is left alone.
TEST(THDMI2SupportForm, LeavingTheRateShowsItsNormalForm) {
    const std::pair<const char *, const char *> cases[] = {
        {"0600", "600"}, {"+340", "340"}, {"x", "x"}, {"75k", "75k"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        HDMI2Window w;
        Type(w.Window.TMDSRate, c.first);
        EXPECT_EQ(w.Window.TMDSRate.GetText(), c.first);
        Leave(w.Window.TMDSRate);
        EXPECT_EQ(w.Window.TMDSRate.GetText(), c.second);
    }
}

// Each box stands for its own bit; the carried bits 4 and 5 and the extra bytes stay.
TEST(THDMI2SupportForm, BoxesSetTheirBits) {
    // A pointer to member lets one loop handle every box on a new window per case.
    struct Case {
        CheckBox THDMI2SupportForm::*box;
        int byte;
        unsigned char mask;
    };
    const Case cases[] = {
        {&THDMI2SupportForm::FeaturesCheckBox7, 6, 0x80},
        {&THDMI2SupportForm::FeaturesCheckBox6, 6, 0x40},
        {&THDMI2SupportForm::FeaturesCheckBox3, 6, 0x08},
        {&THDMI2SupportForm::FeaturesCheckBox2, 6, 0x04},
        {&THDMI2SupportForm::FeaturesCheckBox1, 6, 0x02},
        {&THDMI2SupportForm::FeaturesCheckBox0, 6, 0x01},
        {&THDMI2SupportForm::ColorFormatsCheckBox0, 7, 0x01},
        {&THDMI2SupportForm::ColorFormatsCheckBox1, 7, 0x02},
        {&THDMI2SupportForm::ColorFormatsCheckBox2, 7, 0x04},
    };
    // Byte 6 holds only bits that no box controls (0x30), byte 7 only bits above the three colour
    // boxes (0xF0), and two bytes follow the eight. Every round trip below must keep all of them.
    const std::vector<unsigned char> stored = {0x69, 0xD8, 0x5D, 0xC4, 0x01,
                                               0x78, 0x30, 0xF0, 0xAA, 0xBB};
    for (const Case &c : cases) {
        HDMI2Window w(stored);
        // Applies the pointer to member to this case's window.
        CheckBox &box = w.Window.*c.box;
        SCOPED_TRACE(box.GetText());
        // Each box starts unticked because the stored block has none of the masked bits set.
        EXPECT_FALSE(box.IsChecked());
        Click(box);
        EXPECT_TRUE(box.IsChecked());
        std::vector<unsigned char> expected = stored;
        // OR-ing in the single mask means a click may change that one bit and nothing else.
        expected[c.byte] |= c.mask;
        EXPECT_EQ(Encode(w.Element, 10), expected);
        Click(box);
        EXPECT_FALSE(box.IsChecked());
        // A second click must restore the stored bytes exactly, with the carried bits and the
        // extra bytes included.
        EXPECT_EQ(Encode(w.Element, 10), stored);
    }
}

TEST(THDMI2SupportForm, StoredBlockIsShown) {
    // Worked read: 0x44 is 68, times 5 gives "340". 0x89 sets bits 7, 3 and 0 of byte 6, so boxes
    // 7, 3 and 0 are ticked. 0x05 sets bits 0 and 2 of byte 7, so colour boxes 0 and 2 are ticked.
    HDMI2Window w({0x67, 0xD8, 0x5D, 0xC4, 0x01, 0x44, 0x89, 0x05});
    THDMI2SupportForm &f = w.Window;
    EXPECT_EQ(f.TMDSRate.GetText(), "340");
    const std::pair<CheckBox *, bool> states[] = {
        {&f.FeaturesCheckBox7, true},     {&f.FeaturesCheckBox6, false},
        {&f.FeaturesCheckBox3, true},     {&f.FeaturesCheckBox2, false},
        {&f.FeaturesCheckBox1, false},    {&f.FeaturesCheckBox0, true},
        {&f.ColorFormatsCheckBox0, true}, {&f.ColorFormatsCheckBox1, false},
        {&f.ColorFormatsCheckBox2, true},
    };
    for (const auto &s : states)
        EXPECT_EQ(s.first->IsChecked(), s.second) << s.first->GetText();
}

// Enter acts like OK only while the rate is valid. Escape cancels a fresh window without any
// input.
TEST(THDMI2SupportForm, EnterAndEscape) {
    HDMI2Window w;
    Type(w.Window.TMDSRate, "602");
    PressKey(w.Window.TMDSRate, VK_RETURN);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::None);
    Type(w.Window.TMDSRate, "600");
    PressKey(w.Window.TMDSRate, VK_RETURN);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::OK);

    HDMI2Window v;
    PressKey(v.Window.TMDSRate, VK_ESCAPE);
    EXPECT_EQ(v.Window.GetModalResult(), ModalResult::Cancel);
}

// A timer procedure receives no user pointer, so the callback reaches the window under test
// through this global. It is set just before the timer starts and cleared once ShowModal returns.
THDMI2SupportForm *ModalWindow = nullptr;

// Killing the timer first makes the callback run only once, even though the steps below pump
// messages. Entering 1275 gives 255 (0xFF) at index 5, and the SCDC box sets 0x80 in byte 6.
void CALLBACK TickSCDCAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    Type(ModalWindow->TMDSRate, "1275");
    Click(ModalWindow->FeaturesCheckBox7);
    PressKey(ModalWindow->TMDSRate, VK_RETURN);
}

TEST(THDMI2SupportForm, ModalOK) {
    HDMI2SupportClass element;
    THDMI2SupportForm window(nullptr);
    window.SetElement(&element);
    ModalWindow = &window;
    // A timer with no window and id 0 is a thread timer, so its callback is dispatched by the
    // modal loop that ShowModal runs. The input therefore happens inside that loop.
    SetTimer(nullptr, 0, 10, TickSCDCAndPressOK);
    // ASSERT stops the test before the global is cleared if the loop ends without OK.
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    ModalWindow = nullptr;
    std::vector<unsigned char> expected = {0x67, 0xD8, 0x5D, 0xC4, 0x01, 0xFF, 0x80, 0x00};
    EXPECT_EQ(Encode(element, 8), expected);
}

// Checks that each group box contains its own controls below a caption of one text height, and
// that the groups and buttons do not overlap inside the form.
TEST(THDMI2SupportForm, Layout) {
    HDMI2Window w;
    THDMI2SupportForm &f = w.Window;
    const CommonMetrics &m = f.GetMetrics();
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.TMDSRateGroupBox, m.TextHeight,
                                         {&f.TMDSRate, &f.TMDSRateLabel}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.FeaturesGroupBox, m.TextHeight,
                                         {&f.FeaturesCheckBox7, &f.FeaturesCheckBox6,
                                          &f.FeaturesCheckBox3, &f.FeaturesCheckBox2,
                                          &f.FeaturesCheckBox1, &f.FeaturesCheckBox0}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.ColorFormatsGroupBox, m.TextHeight,
        {&f.ColorFormatsCheckBox0, &f.ColorFormatsCheckBox1, &f.ColorFormatsCheckBox2}));
    EXPECT_TRUE(LayoutChecks::ApartInside(f, {&f.TMDSRateGroupBox, &f.FeaturesGroupBox,
                                              &f.ColorFormatsGroupBox, &f.FormOKButton,
                                              &f.FormCancelButton}));
    // The rate group is at least the common form width, and the other two groups match its width
    // exactly.
    EXPECT_GE(f.TMDSRateGroupBox.GetWidth(), m.FormWidth);
    for (GroupBox *group : {&f.FeaturesGroupBox, &f.ColorFormatsGroupBox})
        EXPECT_EQ(group->GetWidth(), f.TMDSRateGroupBox.GetWidth());
    EXPECT_LT(f.TMDSRateGroupBox.GetTop(), f.FeaturesGroupBox.GetTop());
    EXPECT_LT(f.FeaturesGroupBox.GetTop(), f.ColorFormatsGroupBox.GetTop());
    // Box 7 sits above box 0, so the feature boxes run from the high bit downwards.
    EXPECT_LT(f.FeaturesCheckBox7.GetTop(), f.FeaturesCheckBox0.GetTop());
    // The four-character edit has to be wide enough to show its widest possible number.
    EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(f.TMDSRate));
}

} // namespace
