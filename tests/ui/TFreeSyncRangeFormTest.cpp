/*
 * Tests drive the FreeSync range dialog through FormDriver's simulated typing, focus changes, key
 * presses and clicks, then check edit colours, the OK button's state, the modal result and the
 * bytes the element writes back. Each test builds a FreeSyncWindow, which links a
 * FreeSyncRangeClass element to the form before showing it, either blank or filled from a stored
 * block. The form writes typed rates into the element as they are typed, so the tests read the
 * element's getters, or encode it, after driving the edits. The modal test instead hands control
 * to a timer callback through a file-level pointer, because ShowModal blocks until the dialog
 * closes.
 */
#include "ui/forms/TFreeSyncRangeForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "model/FreeSyncRangeClass.h"
#include "model/Unset.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

// The text colour an edit takes when its value is rejected; IsRed compares against it.
const COLORREF Red = RGB(255, 0, 0);

// Writes the element into a buffer of exactly size bytes; if Write fails the test is marked failed
// but the zero-filled buffer is still returned, so the later comparison also reports the mismatch.
std::vector<unsigned char> Encode(FreeSyncRangeClass &element, int size) {
    std::vector<unsigned char> bytes(size);
    EXPECT_TRUE(element.Write(bytes.data(), size));
    return bytes;
}

// The window shown without waiting on a new block, or on a stored one.
struct FreeSyncWindow {
    FreeSyncWindow() { Open(); }
    // The block is read before Open so the edits show the stored rates from the start; a failed
    // Read still opens the form on whatever the element holds.
    explicit FreeSyncWindow(std::vector<unsigned char> block) {
        EXPECT_TRUE(Element.Read(block.data(), static_cast<int>(block.size())));
        Open();
    }
    // SetElement must precede Show so the form fills its edits from the element.
    void Open() {
        Window.SetElement(&Element);
        Window.Show();
    }
    bool IsRed(Edit &edit) { return TextColorOf(edit) == Red; }
    // OK is enabled only while both rates are valid, so this doubles as the form's overall
    // validity check.
    bool CanOK() { return Window.FormOKButton.IsEnabled(); }

    FreeSyncRangeClass Element;
    // Declared after Element, so it is destroyed first and the element it points to outlives it.
    TFreeSyncRangeForm Window{nullptr};
};

// A blank element leaves both edits empty, and OK stays disabled until the second rate is typed.
TEST(TFreeSyncRangeForm, NewBlockWaitsForBothRates) {
    FreeSyncWindow w;
    TFreeSyncRangeForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "FreeSync Range");
    EXPECT_EQ(f.MinVRate.GetText(), "");
    EXPECT_EQ(f.MaxVRate.GetText(), "");
    EXPECT_FALSE(w.CanOK());
    Type(f.MinVRate, "48");
    EXPECT_FALSE(w.CanOK());
    Type(f.MaxVRate, "75");
    EXPECT_TRUE(w.CanOK());
    EXPECT_FALSE(w.IsRed(f.MinVRate));
    EXPECT_FALSE(w.IsRed(f.MaxVRate));
    Click(f.FormOKButton);
    EXPECT_EQ(f.GetModalResult(), ModalResult::OK);
    // Bytes 4 and 5 and the one carried byte of a new block.
    std::vector<unsigned char> expected = {0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 48, 75, 0x00};
    EXPECT_EQ(Encode(w.Element, 9), expected);
}

TEST(TFreeSyncRangeForm, CaptionsAndLimits) {
    FreeSyncWindow w;
    TFreeSyncRangeForm &f = w.Window;
    EXPECT_EQ(f.RangeLimitsGroupBox.GetText(), " Range limits ");
    EXPECT_EQ(f.VRateLabel.GetText(), "V rate:");
    EXPECT_EQ(f.HzLabel.GetText(), "Hz");
    EXPECT_NE(f.FormOKButton.GetText().find("OK"), std::string::npos);
    EXPECT_NE(f.FormCancelButton.GetText().find("Cancel"), std::string::npos);
    // Typing stops after three characters; RateInput's "4000" case relies on this.
    EXPECT_EQ(f.MinVRate.GetMaxLength(), 3);
    EXPECT_EQ(f.MaxVRate.GetMaxLength(), 3);
}

// Typed into the minimum while the maximum holds 75 (or into the maximum while the minimum holds
// 40): each edit is coloured by its own test, and a bad value never enables OK.
TEST(TFreeSyncRangeForm, RateInput) {
    struct Case {
        // A pointer to member lets one table drive either edit through f.*c.edit.
        Edit TFreeSyncRangeForm::*edit;
        const char *typed;
        int stored;
        bool minRed, maxRed;
    };
    const Case cases[] = {
        {&TFreeSyncRangeForm::MinVRate, "48", 48, false, false},
        {&TFreeSyncRangeForm::MinVRate, "75", 75, false, false},
        {&TFreeSyncRangeForm::MinVRate, "1", 1, false, false},
        {&TFreeSyncRangeForm::MinVRate, "100", 100, true, true}, // crossed: both blamed
        {&TFreeSyncRangeForm::MinVRate, "0", 0, true, false},
        {&TFreeSyncRangeForm::MinVRate, "", Unset, true, false},
        {&TFreeSyncRangeForm::MinVRate, "-5", -5, true, false},
        {&TFreeSyncRangeForm::MinVRate, "abc", Unset, true, false},
        {&TFreeSyncRangeForm::MinVRate, "4000", 400, true, false}, // three digits at most
        {&TFreeSyncRangeForm::MaxVRate, "255", 255, false, false},
        {&TFreeSyncRangeForm::MaxVRate, "256", 256, false, true},
        {&TFreeSyncRangeForm::MaxVRate, "39", 39, true, true},
        {&TFreeSyncRangeForm::MaxVRate, "", Unset, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case starts from a fresh window on the same stored block, so earlier cases cannot
        // leave state behind.
        FreeSyncWindow w({0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 40, 75, 0x00});
        TFreeSyncRangeForm &f = w.Window;
        Edit &edit = f.*c.edit;
        Type(edit, c.typed);
        // The getter is chosen to match the edit just typed into; the other rate stays at its
        // stored value.
        int stored = c.edit == &TFreeSyncRangeForm::MinVRate ? w.Element.GetMinRefreshRate()
                                                             : w.Element.GetMaxRefreshRate();
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(w.IsRed(f.MinVRate), c.minRed);
        EXPECT_EQ(w.IsRed(f.MaxVRate), c.maxRed);
        // For example, typing "256" into the maximum reddens only the maximum, which is still
        // enough to disable OK.
        EXPECT_EQ(w.CanOK(), !c.minRed && !c.maxRed);
    }
}

// A number takes its stored value's form when the focus leaves; a text that is not a number
// stays as typed.
TEST(TFreeSyncRangeForm, LeavingAnEditShowsTheStoredValue) {
    // Leading zeros, a plus sign and leading blanks are dropped on leaving, while text that does
    // not parse is left untouched.
    const std::pair<const char *, const char *> cases[] = {
        {"048", "48"}, {"+75", "75"}, {"x", "x"}, {"60z", "60z"}, {" 50", "50"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        FreeSyncWindow w;
        Type(w.Window.MinVRate, c.first);
        // The text is not reformatted while typing, only once focus leaves.
        EXPECT_EQ(w.Window.MinVRate.GetText(), c.first);
        Leave(w.Window.MinVRate);
        EXPECT_EQ(w.Window.MinVRate.GetText(), c.second);
    }
}

// Everything but the range is carried through the window unchanged.
TEST(TFreeSyncRangeForm, StoredBlockKeepsItsOtherBytes) {
    // After typing, expected differs from this block only in the two rate bytes, so the three
    // trailing bytes must pass through unchanged.
    FreeSyncWindow w({0x6A, 0x1A, 0x00, 0x00, 0x02, 0x07, 0x30, 0x90, 0x11, 0x22, 0x33});
    EXPECT_EQ(w.Window.MinVRate.GetText(), "48");
    EXPECT_EQ(w.Window.MaxVRate.GetText(), "144");
    EXPECT_TRUE(w.CanOK());
    Type(w.Window.MinVRate, "40");
    Type(w.Window.MaxVRate, "165");
    Click(w.Window.FormOKButton);
    std::vector<unsigned char> expected = {0x6A, 0x1A, 0x00, 0x00, 0x02, 0x07,
                                           40,   165,  0x11, 0x22, 0x33};
    EXPECT_EQ(Encode(w.Element, 11), expected);
}

TEST(TFreeSyncRangeForm, EnterDoesNothingWhileInvalid) {
    FreeSyncWindow w;
    Type(w.Window.MinVRate, "48");
    // With only the minimum filled, Enter leaves the modal result at None instead of closing.
    PressKey(w.Window.MinVRate, VK_RETURN);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::None);
    Type(w.Window.MaxVRate, "75");
    PressKey(w.Window.MaxVRate, VK_RETURN);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::OK);
}

// A timer callback has no context argument, so the test publishes the form here before ShowModal
// and clears it afterwards.
TFreeSyncRangeForm *ModalWindow = nullptr;

void CALLBACK TypeRangeAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    // The callback kills its own timer first so it runs only once, even if the modal loop keeps
    // dispatching messages.
    KillTimer(nullptr, timer);
    Type(ModalWindow->MinVRate, "30");
    Type(ModalWindow->MaxVRate, "144");
    PressKey(ModalWindow->MaxVRate, VK_RETURN);
}

// A rate with anything but blanks after the number is invalid, not read as that number; the
// block keeps none of it.
TEST(TFreeSyncRangeForm, TextAfterARateMakesItInvalid) {
    const std::vector<unsigned char> block = {0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 48, 75, 0x00};
    struct Case {
        const char *typed;
        bool valid;
    } cases[] = {{"40", true},   {" 40 ", true}, {"60", true}, {"40x", false},
                 {"4 0", false}, {"4.5", false}, {"x", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        FreeSyncWindow w(block);
        Type(w.Window.MinVRate, c.typed);
        Leave(w.Window.MinVRate);
        EXPECT_EQ(w.IsRed(w.Window.MinVRate), !c.valid);
        EXPECT_EQ(w.CanOK(), c.valid);
        // Invalid text is left exactly as typed when focus leaves.
        if (!c.valid) EXPECT_EQ(w.Window.MinVRate.GetText(), c.typed);
    }
}

TEST(TFreeSyncRangeForm, ModalOK) {
    FreeSyncRangeClass element;
    TFreeSyncRangeForm window(nullptr);
    window.SetElement(&element);
    ModalWindow = &window;
    // The timer fires after about 10 ms from inside the modal message loop that ShowModal runs,
    // which is where the callback types and presses Enter.
    SetTimer(nullptr, 0, 10, TypeRangeAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    ModalWindow = nullptr;
    // A fresh element encodes with the same leading bytes as the new-block test; only the typed
    // rates differ.
    std::vector<unsigned char> expected = {0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 30, 144, 0x00};
    EXPECT_EQ(Encode(element, 9), expected);
}

TEST(TFreeSyncRangeForm, Layout) {
    FreeSyncWindow w;
    TFreeSyncRangeForm &f = w.Window;
    const CommonMetrics &m = f.GetMetrics();
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.RangeLimitsGroupBox, m.TextHeight,
        {&f.VRateLabel, &f.MinVRate, &f.VRateDash, &f.MaxVRate, &f.HzLabel}));
    EXPECT_TRUE(LayoutChecks::ApartInside(
        f, {&f.RangeLimitsGroupBox, &f.FormOKButton, &f.FormCancelButton}));
    EXPECT_GE(f.RangeLimitsGroupBox.GetWidth(), m.FormWidth);
    // One row, left to right, the dash centred on the edits.
    EXPECT_EQ(f.MinVRate.GetTop(), f.MaxVRate.GetTop());
    EXPECT_LT(f.VRateLabel.GetLeft(), f.MinVRate.GetLeft());
    EXPECT_LT(f.MinVRate.GetLeft(), f.VRateDash.GetLeft());
    EXPECT_LT(f.VRateDash.GetLeft(), f.MaxVRate.GetLeft());
    EXPECT_LT(f.MaxVRate.GetLeft(), f.HzLabel.GetLeft());
    // Doubling each midpoint keeps the comparison in whole numbers; dash top 10 and height 2 give
    // 22, matching edit top 5 and height 12.
    int dashMiddle = 2 * f.VRateDash.GetTop() + f.VRateDash.GetHeight();
    int editMiddle = 2 * f.MinVRate.GetTop() + f.MinVRate.GetHeight();
    EXPECT_LE(std::abs(dashMiddle - editMiddle), 1);
    // The dash is one pixel thick up to a text height of 21; above that it grows, so a text height
    // of 22 gives (22+13)/16 = 2 and 35 gives 3.
    EXPECT_EQ(f.VRateDash.GetHeight(), m.TextHeight > 21 ? (m.TextHeight + 13) / 16 : 1);
    EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(f.MinVRate));
    EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(f.MaxVRate));
}

} // namespace
