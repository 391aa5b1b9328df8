/*
 * Drives TAdaptiveSyncForm through its controls and checks it against the AdaptiveSyncClass
 * element it edits. It covers captions and length limits, which edits turn red, when OK is
 * enabled, the bytes written back, the per-descriptor drop-down, tab order and layout.
 * AdaptiveSyncWindow owns an element and the form, optionally reading a hex block into the element
 * first, then binds and shows the form. Tests type, click or choose through FormDriver and read
 * the result from the element or as hex text. Table-driven tests build a fresh window for every
 * case, so nothing typed in one case carries into the next.
 */
#include "ui/forms/TAdaptiveSyncForm.h"
#include "FormDriver.h"
#include "KeyboardChecks.h"
#include "LayoutChecks.h"
#include "model/AdaptiveSyncClass.h"
#include "model/Unset.h"
#include "support/BlockBytes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

// The text colour an edit takes when its value is invalid; IsRed compares against it.
const COLORREF Red = RGB(255, 0, 0);

// A real 240 Hz laptop panel's block: 100-240 Hz and 48-60 Hz.
const char TwoDescriptors[] = "2B 00 0C 27 00 64 EF 00 00 27 00 30 3B 00 00";
const char OneDescriptor[] = "2B 00 06 27 00 30 8F 00 00";

// The window shown without waiting, on a new block or on a stored one.
struct AdaptiveSyncWindow {
    AdaptiveSyncWindow() { Open(); }
    explicit AdaptiveSyncWindow(const char *block) {
        // The block is read before Open, because the form shows whatever the element holds when it
        // is bound. A block that fails to read fails the test.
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
    // Sizes the buffer from GetSize, writes the element into it and formats it like the block
    // strings above, so tests compare hex text. A failed Write fails the test but still returns
    // the buffer's text.
    std::string Encoded() {
        std::vector<unsigned char> bytes(Element.GetSize());
        EXPECT_TRUE(Element.Write(bytes.data(), static_cast<int>(bytes.size())));
        return HexText(bytes);
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (int i = 0; i < Window.DescriptorComboBox.GetCount(); i++)
            lines.push_back(Window.DescriptorComboBox.GetLine(i));
        return lines;
    }

    // Element is declared before Window, so it is built first and destroyed last, outliving the
    // form that points at it.
    AdaptiveSyncClass Element;
    TAdaptiveSyncForm Window{nullptr};
};

TEST(TAdaptiveSyncForm, NewBlockWaitsForBothRates) {
    AdaptiveSyncWindow w;
    TAdaptiveSyncForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Adaptive Sync");
    EXPECT_EQ(f.MinVRate.GetText(), "");
    EXPECT_EQ(f.MaxVRate.GetText(), "");
    EXPECT_EQ(f.DurationIncrease.GetText(), "0.00");
    EXPECT_TRUE(f.NativeRangeCheckBox.IsChecked());
    EXPECT_TRUE(f.SeamlessCheckBox.IsChecked());
    EXPECT_TRUE(f.VTotalRadioButton0.IsChecked());
    EXPECT_FALSE(f.DescriptorComboBox.IsEnabled());
    // With no rates, the only line shows a dash for the range.
    EXPECT_EQ(w.Lines(), std::vector<std::string>{"1: - Hz"});
    EXPECT_FALSE(w.CanOK());
    Type(f.MinVRate, "48");
    EXPECT_FALSE(w.CanOK());
    Type(f.MaxVRate, "165");
    EXPECT_TRUE(w.CanOK());
    EXPECT_EQ(w.Lines(), std::vector<std::string>{"1: 48-165 Hz"});
    // Enter in an edit acts as OK once both rates are valid.
    PressKey(f.MaxVRate, VK_RETURN);
    EXPECT_EQ(f.GetModalResult(), ModalResult::OK);
    EXPECT_EQ(w.Encoded(), "2B 00 06 01 00 30 A4 00 00");
}

TEST(TAdaptiveSyncForm, CaptionsAndLimits) {
    AdaptiveSyncWindow w;
    TAdaptiveSyncForm &f = w.Window;
    EXPECT_EQ(f.DescriptorGroupBox.GetText(), " Descriptor ");
    EXPECT_EQ(f.RangeLimitsGroupBox.GetText(), " Range limits ");
    EXPECT_EQ(f.VRateLabel.GetText(), "V rate:");
    EXPECT_EQ(f.HzLabel.GetText(), "Hz");
    EXPECT_EQ(f.VTotalGroupBox.GetText(), " V-total ");
    EXPECT_EQ(f.DurationGroupBox.GetText(), " Max frame duration change ");
    // These limits explain the RateInput case where "4000" is cut to "400".
    EXPECT_EQ(f.MinVRate.GetMaxLength(), 3);
    EXPECT_EQ(f.MaxVRate.GetMaxLength(), 4);
    EXPECT_EQ(f.DurationIncrease.GetMaxLength(), 5);
    EXPECT_EQ(f.DurationDecrease.GetMaxLength(), 5);
}

// The drop-down chooses the descriptor the controls edit, and names each by its range as it
// changes; the other descriptor keeps its bytes.
TEST(TAdaptiveSyncForm, SeveralDescriptors) {
    AdaptiveSyncWindow w(TwoDescriptors);
    TAdaptiveSyncForm &f = w.Window;
    EXPECT_TRUE(f.DescriptorComboBox.IsEnabled());
    // Lines are numbered from 1, while the combo index and GetDescriptor count from 0.
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{"1: 100-240 Hz", "2: 48-60 Hz"}));
    EXPECT_EQ(f.DescriptorComboBox.GetItemIndex(), 0);
    EXPECT_EQ(f.MinVRate.GetText(), "100");
    EXPECT_EQ(f.MaxVRate.GetText(), "240");
    Choose(f.DescriptorComboBox, 1);
    EXPECT_EQ(f.GetDescriptor(), 1);
    EXPECT_EQ(f.MinVRate.GetText(), "48");
    EXPECT_EQ(f.MaxVRate.GetText(), "60");
    // Typing renames the second line at once and leaves the selection where it was.
    Type(f.MaxVRate, "75");
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{"1: 100-240 Hz", "2: 48-75 Hz"}));
    EXPECT_EQ(f.DescriptorComboBox.GetItemIndex(), 1);
    Click(f.SeamlessCheckBox);
    EXPECT_TRUE(w.CanOK());
    // The first descriptor's bytes match TwoDescriptors, so the typing and the Seamless click
    // reached only the second.
    EXPECT_EQ(w.Encoded(), "2B 00 0C 27 00 64 EF 00 00 37 00 30 4A 00 00");
    // Back on the first, its own values.
    Choose(f.DescriptorComboBox, 0);
    EXPECT_EQ(f.MaxVRate.GetText(), "240");
    EXPECT_TRUE(f.SeamlessCheckBox.IsChecked());
}

// An invalid descriptor keeps OK disabled while another one is shown.
TEST(TAdaptiveSyncForm, EveryDescriptorMustBeValid) {
    AdaptiveSyncWindow w(TwoDescriptors);
    TAdaptiveSyncForm &f = w.Window;
    // 250 is above the first descriptor's maximum of 240, so both rate edits turn red.
    Type(f.MinVRate, "250");
    EXPECT_TRUE(w.IsRed(f.MinVRate));
    EXPECT_TRUE(w.IsRed(f.MaxVRate));
    Choose(f.DescriptorComboBox, 1);
    EXPECT_FALSE(w.IsRed(f.MinVRate));
    // The second descriptor is valid and shown unmarked, yet OK stays disabled because the first
    // is not.
    EXPECT_FALSE(w.CanOK());
    Choose(f.DescriptorComboBox, 0);
    // The invalid text typed into the first descriptor is still there when it is shown again; 90
    // then brings it back into range.
    EXPECT_EQ(f.MinVRate.GetText(), "250");
    Type(f.MinVRate, "90");
    EXPECT_TRUE(w.CanOK());
}

// Typed into the minimum while the maximum holds 144 (or into the maximum while the minimum holds
// 48): each edit is coloured by its own test.
TEST(TAdaptiveSyncForm, RateInput) {
    struct Case {
        Edit TAdaptiveSyncForm::*edit;
        const char *typed;
        int stored;
        bool minRed, maxRed;
    } cases[] = {
        {&TAdaptiveSyncForm::MinVRate, "1", 1, false, false},
        {&TAdaptiveSyncForm::MinVRate, "144", 144, false, false},
        {&TAdaptiveSyncForm::MinVRate, "145", 145, true, true},
        {&TAdaptiveSyncForm::MinVRate, "0", 0, true, false},
        {&TAdaptiveSyncForm::MinVRate, "", Unset, true, false},
        {&TAdaptiveSyncForm::MinVRate, "4000", 400, true, false}, // three digits at most
        {&TAdaptiveSyncForm::MaxVRate, "1024", 1024, false, false},
        {&TAdaptiveSyncForm::MaxVRate, "1025", 1025, false, true},
        {&TAdaptiveSyncForm::MaxVRate, "47", 47, true, true},
        {&TAdaptiveSyncForm::MaxVRate, "x", Unset, false, true},
    };
    // Each case starts from OneDescriptor, whose range the comment above gives as 48-144. In the
    // table, 145 in the minimum passes the maximum and marks both edits; 0 or nothing marks only
    // the minimum. In the maximum, 1025 marks only that edit while 1024 is accepted, and 47 falls
    // below the minimum and marks both. Text that is not a number stores Unset.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        AdaptiveSyncWindow w(OneDescriptor);
        TAdaptiveSyncForm &f = w.Window;
        Type(f.*c.edit, c.typed);
        // Index 0 is the block's only descriptor.
        int stored = c.edit == &TAdaptiveSyncForm::MinVRate ? w.Element.GetMinRefreshRate(0)
                                                            : w.Element.GetMaxRefreshRate(0);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(w.IsRed(f.MinVRate), c.minRed);
        EXPECT_EQ(w.IsRed(f.MaxVRate), c.maxRed);
        // OK follows the colours: it is enabled only when neither edit is red.
        EXPECT_EQ(w.CanOK(), !c.minRed && !c.maxRed);
    }
}

// Durations are typed in milliseconds and held in whole quarters.
TEST(TAdaptiveSyncForm, DurationInput) {
    // Stored values are hundredths of a millisecond: "1.5" gives 150. In the table, a value must
    // be a whole quarter and below 64, so 0.1 (10) and 64 (6400) are refused while 63.75 is kept.
    // Text with a trailing letter still stores its number, 200 for "2x", but stays red.
    struct Case {
        const char *typed;
        int stored;
        bool valid;
        const char *shown; // after leaving the edit
    } cases[] = {
        {"0.25", 25, true, "0.25"},   {"1.5", 150, true, "1.50"}, {"63.75", 6375, true, "63.75"},
        {"64", 6400, false, "64.00"}, {"0.1", 10, false, "0.10"}, {"", Unset, false, ""},
        {"2x", 200, false, "2x"},     {"007", 700, true, "7.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        AdaptiveSyncWindow w(OneDescriptor);
        TAdaptiveSyncForm &f = w.Window;
        Type(f.DurationDecrease, c.typed);
        EXPECT_EQ(w.Element.GetDurationDecrease(0), c.stored);
        EXPECT_EQ(w.IsRed(f.DurationDecrease), !c.valid);
        // The increase edit stays unmarked whatever is typed into the decrease edit.
        EXPECT_FALSE(w.IsRed(f.DurationIncrease));
        EXPECT_EQ(w.CanOK(), c.valid);
        // Leaving reformats text that reads wholly as a number to two decimals, valid or not ("64"
        // to "64.00", "007" to "7.00"); "2x" and the empty text stay as typed.
        Leave(f.DurationDecrease);
        EXPECT_EQ(f.DurationDecrease.GetText(), c.shown);
    }
}

// Each check box and radio button sets its own bit of the descriptor's first byte (0x27 as read).
TEST(TAdaptiveSyncForm, Flags) {
    // Non-capturing lambdas convert to this function pointer, which picks the control out of each
    // new window.
    struct Case {
        Control &(*control)(TAdaptiveSyncForm &);
        const char *written;
    } cases[] = {
        {[](TAdaptiveSyncForm &f) -> Control & { return f.NativeRangeCheckBox; },
         "2B 00 06 26 00 30 8F 00 00"},
        {[](TAdaptiveSyncForm &f) -> Control & { return f.SeamlessCheckBox; },
         "2B 00 06 37 00 30 8F 00 00"},
        {[](TAdaptiveSyncForm &f) -> Control & { return f.VTotalRadioButton0; },
         "2B 00 06 23 00 30 8F 00 00"},
        {[](TAdaptiveSyncForm &f) -> Control & { return f.IncreaseJitterCheckBox; },
         "2B 00 06 25 00 30 8F 00 00"},
        {[](TAdaptiveSyncForm &f) -> Control & { return f.DecreaseJitterCheckBox; },
         "2B 00 06 07 00 30 8F 00 00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        AdaptiveSyncWindow w(OneDescriptor);
        // One click on a fresh window changes a single control; each expected string differs from
        // OneDescriptor only in its fourth byte.
        Click(c.control(w.Window));
        EXPECT_EQ(w.Encoded(), c.written);
        EXPECT_TRUE(w.CanOK());
    }
}

// A reserved V-total behaviour read from the block checks neither button and holds OK back
// until the user chooses one.
TEST(TAdaptiveSyncForm, ReservedVTotal) {
    // This block differs from OneDescriptor only in its fourth byte, 2B instead of 27.
    AdaptiveSyncWindow w("2B 00 06 2B 00 30 8F 00 00");
    TAdaptiveSyncForm &f = w.Window;
    EXPECT_FALSE(f.VTotalRadioButton0.IsChecked());
    EXPECT_FALSE(f.VTotalRadioButton1.IsChecked());
    EXPECT_FALSE(w.CanOK());
    Click(f.VTotalRadioButton1);
    EXPECT_TRUE(f.VTotalRadioButton1.IsChecked());
    EXPECT_TRUE(w.CanOK());
    // Choosing the second button gives back exactly OneDescriptor.
    EXPECT_EQ(w.Encoded(), OneDescriptor);
}

TEST(TAdaptiveSyncForm, EnterWaitsForValidityAndEscapeCancels) {
    AdaptiveSyncWindow w;
    Type(w.Window.MinVRate, "48");
    PressKey(w.Window.MinVRate, VK_RETURN);
    // Enter does nothing while the maximum is still empty, but Escape cancels even with invalid
    // input.
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::None);
    PressKey(w.Window.MinVRate, VK_ESCAPE);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::Cancel);
}

// Tab reaches the drop-down only when there is a choice, every edit and box, the checked V-total
// button, OK and Cancel.
TEST(TAdaptiveSyncForm, TabOrder) {
    for (const char *block : {OneDescriptor, TwoDescriptors}) {
        SCOPED_TRACE(block);
        AdaptiveSyncWindow w(block);
        TAdaptiveSyncForm &f = w.Window;
        // TabCycle gives, in order, the handles that focus visits. Of the V-total pair, only
        // VTotalRadioButton1, the checked one, is a stop.
        std::vector<HWND> stops = KeyboardChecks::TabCycle(f);
        std::vector<Control *> expected = {&f.MinVRate,
                                           &f.MaxVRate,
                                           &f.NativeRangeCheckBox,
                                           &f.SeamlessCheckBox,
                                           &f.VTotalRadioButton1,
                                           &f.DurationIncrease,
                                           &f.IncreaseJitterCheckBox,
                                           &f.DurationDecrease,
                                           &f.DecreaseJitterCheckBox,
                                           &f.FormOKButton,
                                           &f.FormCancelButton};
        // The comparison is of pointers, which works because `block` takes its values from the
        // same two arrays.
        if (block == TwoDescriptors) expected.insert(expected.begin(), &f.DescriptorComboBox);
        std::vector<HWND> handles;
        for (Control *c : expected)
            handles.push_back(c->GetHandle());
        EXPECT_EQ(stops, handles);
        EXPECT_TRUE(KeyboardChecks::FocusUsable(f));
    }
}

TEST(TAdaptiveSyncForm, Layout) {
    AdaptiveSyncWindow w(TwoDescriptors);
    TAdaptiveSyncForm &f = w.Window;
    const CommonMetrics &m = f.GetMetrics();
    EXPECT_TRUE(
        LayoutChecks::GroupHolds(f.DescriptorGroupBox, m.TextHeight, {&f.DescriptorComboBox}));
    EXPECT_TRUE(
        LayoutChecks::GroupHolds(f.RangeLimitsGroupBox, m.TextHeight,
                                 {&f.VRateLabel, &f.MinVRate, &f.VRateDash, &f.MaxVRate, &f.HzLabel,
                                  &f.NativeRangeCheckBox, &f.SeamlessCheckBox}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.VTotalGroupBox, m.TextHeight,
                                         {&f.VTotalRadioButton0, &f.VTotalRadioButton1}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.DurationGroupBox, m.TextHeight,
        {&f.IncreaseLabel, &f.DurationIncrease, &f.IncreaseMsLabel, &f.IncreaseJitterCheckBox,
         &f.DecreaseLabel, &f.DurationDecrease, &f.DecreaseMsLabel, &f.DecreaseJitterCheckBox}));
    EXPECT_TRUE(LayoutChecks::ApartInside(f, {&f.DescriptorGroupBox, &f.RangeLimitsGroupBox,
                                              &f.VTotalGroupBox, &f.DurationGroupBox,
                                              &f.FormOKButton, &f.FormCancelButton}));
    // The range group is at least the form's standard width.
    EXPECT_GE(f.RangeLimitsGroupBox.GetWidth(), m.FormWidth);
    // The duration edits line up, and each row reads left to right.
    EXPECT_EQ(f.DurationIncrease.GetLeft(), f.DurationDecrease.GetLeft());
    EXPECT_LT(f.DurationIncrease.GetLeft() + f.DurationIncrease.GetWidth(),
              f.IncreaseMsLabel.GetLeft());
    EXPECT_LT(f.IncreaseMsLabel.GetLeft() + f.IncreaseMsLabel.GetWidth(),
              f.IncreaseJitterCheckBox.GetLeft());
    for (Edit *edit : {&f.MinVRate, &f.MaxVRate, &f.DurationIncrease, &f.DurationDecrease})
        EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(*edit));
}

} // namespace
