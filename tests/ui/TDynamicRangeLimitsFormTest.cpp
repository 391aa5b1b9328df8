/*
 * Opens TDynamicRangeLimitsForm on a DynamicRangeLimitsClass element, either new or read from a
 * hex block, and drives it the way a user would. The tests type into its four edits, press keys
 * and click, then check which edits turn red, when OK is enabled, the modal result and the bytes
 * the element writes back. The last test checks the tab cycle and the layout of the group, the
 * edits and the buttons.
 */
#include "ui/forms/TDynamicRangeLimitsForm.h"
#include "FormDriver.h"
#include "KeyboardChecks.h"
#include "LayoutChecks.h"
#include "model/DynamicRangeLimitsClass.h"
#include "model/Unset.h"
#include "support/BlockBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

// The text colour the cases expect on an edit whose typed value fails its check.
const COLORREF Red = RGB(255, 0, 0);

// A real 165 Hz panel's block: 777.33 MHz, 48-165 Hz, seamless.
const char StoredBlock[] = "25 01 09 71 DC 0B 71 DC 0B 30 A5 80";

// Element is declared before Window, so it is built first and destroyed last, and it outlives the
// form that holds a pointer to it.
struct RangeLimitsWindow {
    RangeLimitsWindow() { Open(); }
    // A block that fails to read only records a test failure; the window still opens on whatever
    // the element holds.
    explicit RangeLimitsWindow(const char *block) {
        std::vector<unsigned char> bytes = HexBytes(block);
        EXPECT_TRUE(Element.Read(bytes.data(), static_cast<int>(bytes.size())));
        Open();
    }
    void Open() {
        Window.SetElement(&Element);
        Window.Show();
    }
    bool IsRed(Edit &edit) { return TextColorOf(edit) == Red; }
    bool CanOK() { return Window.FormOKButton.IsEnabled(); }
    // Sized by GetSize and written back as spaced hex, so tests compare against strings in the
    // same format as StoredBlock.
    std::string Encoded() {
        std::vector<unsigned char> bytes(Element.GetSize());
        EXPECT_TRUE(Element.Write(bytes.data(), static_cast<int>(bytes.size())));
        return HexText(bytes);
    }

    DynamicRangeLimitsClass Element;
    TDynamicRangeLimitsForm Window{nullptr};
};

// Every edit of a new block starts empty, and OK stays disabled until all four hold a value. The
// clocks are stored in kHz, so "25.175" MHz reads back as 25175 and "1114" as 1114000.
TEST(TDynamicRangeLimitsForm, NewBlockWaitsForEveryValue) {
    RangeLimitsWindow w;
    TDynamicRangeLimitsForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Dynamic Range Limits");
    for (Edit *edit : {&f.MinPixelClock, &f.MaxPixelClock, &f.MinVRate, &f.MaxVRate})
        EXPECT_EQ(edit->GetText(), "");
    EXPECT_TRUE(f.SeamlessCheckBox.IsChecked());
    EXPECT_FALSE(w.CanOK());
    Type(f.MinPixelClock, "25.175");
    Type(f.MaxPixelClock, "1114");
    Type(f.MinVRate, "48");
    EXPECT_FALSE(w.CanOK());
    Type(f.MaxVRate, "600");
    EXPECT_TRUE(w.CanOK());
    PressKey(f.MaxVRate, VK_RETURN);
    EXPECT_EQ(f.GetModalResult(), ModalResult::OK);
    EXPECT_EQ(w.Element.GetMinPixelClock(), 25175);
    EXPECT_EQ(w.Element.GetMaxPixelClock(), 1114000);
    EXPECT_EQ(w.Encoded(), "25 01 09 56 62 00 8F FF 10 30 58 82");
}

// Encoded is checked before Escape and already differs from StoredBlock, so the element follows
// the edits and the checkbox while the window is still open.
TEST(TDynamicRangeLimitsForm, StoredBlock) {
    RangeLimitsWindow w(StoredBlock);
    TDynamicRangeLimitsForm &f = w.Window;
    EXPECT_EQ(f.MinPixelClock.GetText(), "777.330");
    EXPECT_EQ(f.MaxPixelClock.GetText(), "777.330");
    EXPECT_EQ(f.MinVRate.GetText(), "48");
    EXPECT_EQ(f.MaxVRate.GetText(), "165");
    EXPECT_TRUE(w.CanOK());
    Type(f.MaxVRate, "180");
    Click(f.SeamlessCheckBox);
    EXPECT_EQ(w.Encoded(), "25 01 09 71 DC 0B 71 DC 0B 30 B4 00");
    PressKey(f.MaxVRate, VK_ESCAPE);
    EXPECT_EQ(f.GetModalResult(), ModalResult::Cancel);
}

// Typed into one edit of the stored block: each edit is coloured by its own test, both of a
// crossed pair red, and OK follows.
TEST(TDynamicRangeLimitsForm, Input) {
    // A pointer to a member lets each case name the edit it types into. The four flags are the
    // expected red state of each edit afterwards.
    struct Case {
        Edit TDynamicRangeLimitsForm::*edit;
        const char *block;
        const char *typed;
        bool minClockRed, maxClockRed, minRateRed, maxRateRed;
    } cases[] = {
        {&TDynamicRangeLimitsForm::MinPixelClock, StoredBlock, "0.001", false, false, false, false},
        {&TDynamicRangeLimitsForm::MinPixelClock, StoredBlock, "0", true, false, false, false},
        {&TDynamicRangeLimitsForm::MinPixelClock, StoredBlock, "800", true, true, false, false},
        {&TDynamicRangeLimitsForm::MaxPixelClock, StoredBlock, "16777.216", false, false, false,
         false},
        {&TDynamicRangeLimitsForm::MaxPixelClock, StoredBlock, "16777.217", false, true, false,
         false},
        {&TDynamicRangeLimitsForm::MaxPixelClock, StoredBlock, "", false, true, false, false},
        {&TDynamicRangeLimitsForm::MinVRate, StoredBlock, "166", false, false, true, true},
        {&TDynamicRangeLimitsForm::MinVRate, StoredBlock, "0", false, false, true, false},
        {&TDynamicRangeLimitsForm::MaxVRate, StoredBlock, "1023", false, false, false, false},
        {&TDynamicRangeLimitsForm::MaxVRate, StoredBlock, "1024", false, false, false, true},
        // Revision 0 holds the maximum rate in one byte.
        {&TDynamicRangeLimitsForm::MaxVRate, "25 00 09 71 DC 0B 71 DC 0B 30 A5 80", "256", false,
         false, false, true},
        {&TDynamicRangeLimitsForm::MaxVRate, StoredBlock, "60x", false, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case gets a fresh window read from its own block, so no typing carries over from an
        // earlier case.
        RangeLimitsWindow w(c.block);
        TDynamicRangeLimitsForm &f = w.Window;
        Type(f.*c.edit, c.typed);
        EXPECT_EQ(w.IsRed(f.MinPixelClock), c.minClockRed);
        EXPECT_EQ(w.IsRed(f.MaxPixelClock), c.maxClockRed);
        EXPECT_EQ(w.IsRed(f.MinVRate), c.minRateRed);
        EXPECT_EQ(w.IsRed(f.MaxVRate), c.maxRateRed);
        // OK is expected to be enabled exactly when none of the four edits is red.
        EXPECT_EQ(w.CanOK(), !c.minClockRed && !c.maxClockRed && !c.minRateRed && !c.maxRateRed);
    }
}

// A clock takes its stored form when the focus leaves: MHz to the kHz.
TEST(TDynamicRangeLimitsForm, LeavingAClockShowsTheStoredValue) {
    // Each pair is the text typed and the text shown after leaving. "0.0014" drops below the kHz
    // step and shows as "0.001". "1x" cannot be read, so it stays as typed.
    const std::pair<const char *, const char *> cases[] = {
        {"594", "594.000"}, {"148.5", "148.500"}, {"0.0014", "0.001"}, {"1x", "1x"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        RangeLimitsWindow w(StoredBlock);
        Type(w.Window.MinPixelClock, c.first);
        Leave(w.Window.MinPixelClock);
        EXPECT_EQ(w.Window.MinPixelClock.GetText(), c.second);
    }
}

TEST(TDynamicRangeLimitsForm, TabOrderAndLayout) {
    RangeLimitsWindow w(StoredBlock);
    TDynamicRangeLimitsForm &f = w.Window;
    std::vector<HWND> expected;
    // Expected tab order: the clocks, the rates, the checkbox, then OK and Cancel.
    for (Control *c : std::initializer_list<Control *>{
             &f.MinPixelClock, &f.MaxPixelClock, &f.MinVRate, &f.MaxVRate, &f.SeamlessCheckBox,
             &f.FormOKButton, &f.FormCancelButton})
        expected.push_back(c->GetHandle());
    EXPECT_EQ(KeyboardChecks::TabCycle(f), expected);
    EXPECT_TRUE(KeyboardChecks::FocusUsable(f));

    const CommonMetrics &m = f.GetMetrics();
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.RangeLimitsGroupBox, m.TextHeight,
        {&f.PixelClockLabel, &f.MinPixelClock, &f.PixelClockDash, &f.MaxPixelClock, &f.MHzLabel,
         &f.VRateLabel, &f.MinVRate, &f.VRateDash, &f.MaxVRate, &f.HzLabel, &f.SeamlessCheckBox}));
    EXPECT_TRUE(LayoutChecks::ApartInside(
        f, {&f.RangeLimitsGroupBox, &f.FormOKButton, &f.FormCancelButton}));
    // The two minimum edits start at the same left edge, so the pixel clock row and the rate row
    // line up.
    EXPECT_EQ(f.MinPixelClock.GetLeft(), f.MinVRate.GetLeft());
    for (Edit *edit : {&f.MinPixelClock, &f.MaxPixelClock, &f.MinVRate, &f.MaxVRate})
        EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(*edit));
}

} // namespace
