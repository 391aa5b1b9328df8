/*
 * Checks the two windows that pick which kind of data block to add, TAddCEADataForm with ten kinds
 * and TAddDIDDataForm with two. AddWindow puts a record with a number of bytes left behind a
 * window shown without waiting. The tests then read the radio buttons as strings of 0s and 1s, in
 * the order Buttons lists them, and compare them against tables of cases. The modal tests instead
 * register a ModalDriver expectation before ShowModal blocks; it plays the user once the captioned
 * window opens and reports whether it ran. The last tests check keyboard handling, tab order and
 * layout.
 */
#include "FormDriver.h"
#include "KeyboardChecks.h"
#include "LayoutChecks.h"
#include "ModalDriver.h"
#include "model/AddCEADataClass.h"
#include "model/AddDIDDataClass.h"
#include "ui/forms/TAddCEADataForm.h"
#include "ui/forms/TAddDIDDataForm.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

// The window shown without waiting on a record with the given bytes left.
template <class W, class R> struct AddWindow {
    // Bytes left are set before the record is handed to the window, as in every test here, and the
    // window is shown only after it has its record.
    explicit AddWindow(int bytesLeft) {
        Element.SetBytesLeft(bytesLeft);
        Window.SetElement(&Element);
        Window.Show();
    }
    // Declared before Window, so the record is built first and outlives the window that keeps a
    // pointer to it.
    R Element;
    // A null owner; the window is shown on its own.
    W Window{nullptr};
};
using CEAWindow = AddWindow<TAddCEADataForm, AddCEADataClass>;
using DIDWindow = AddWindow<TAddDIDDataForm, AddDIDDataClass>;

// The order here is the table order used by every 0/1 string and index in the CEA tests, and it
// matches the order of the captions checked below.
std::vector<RadioButton *> Buttons(TAddCEADataForm &f) {
    return {&f.TVRadioButton,          &f.AudioRadioButton,           &f.SpeakerRadioButton,
            &f.HDMIRadioButton,        &f.HDMI2RadioButton,           &f.FreeSyncRadioButton,
            &f.ColorimetryRadioButton, &f.VideoCapabilityRadioButton, &f.HDRStaticRadioButton,
            &f.TypeVIIRadioButton};
}

// Detailed resolutions first, then tiled display topology, matching the "10"/"01" strings in the
// DID tests.
std::vector<RadioButton *> Buttons(TAddDIDDataForm &f) {
    return {&f.DetailedResolutionsRadioButton, &f.TiledDisplayTopologyRadioButton};
}

// Enabled buttons as 0s and 1s in table order; the same for checked ones.
std::string Enabled(const std::vector<RadioButton *> &buttons) {
    // One character per button, so the result always has as many characters as the vector has
    // buttons.
    std::string s;
    for (RadioButton *b : buttons)
        s += b->IsEnabled() ? '1' : '0';
    return s;
}
// Built the same way as Enabled, but from each button's checked state.
std::string Checked(const std::vector<RadioButton *> &buttons) {
    std::string s;
    for (RadioButton *b : buttons)
        s += b->IsChecked() ? '1' : '0';
    return s;
}

TEST(TAddCEADataForm, Captions) {
    CEAWindow w(123);
    TAddCEADataForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Add Data Block");
    EXPECT_EQ(f.TypeGroupBox.GetText(), " Type ");
    const char *captions[] = {"TV resolutions",   "Audio formats",    "Speaker setup",
                              "HDMI support",     "HDMI 2.0 support", "FreeSync range",
                              "Colorimetry",      "Video capability", "HDR static metadata",
                              "Type 7 resolution"};
    std::vector<RadioButton *> buttons = Buttons(f);
    // Relies on Buttons returning exactly ten buttons in caption order.
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(buttons[i]->GetText(), captions[i]);
    EXPECT_NE(f.FormOKButton.GetText().find("OK"), std::string::npos);
    EXPECT_NE(f.FormCancelButton.GetText().find("Cancel"), std::string::npos);
}

// Only kinds whose smallest block fits can be chosen; the first kind is chosen at the start.
TEST(TAddCEADataForm, KindsThatFit) {
    // Each row is the bytes left, which kinds are enabled, and whether OK is. For example, with 3
    // bytes only TV resolutions, Audio formats and Video capability are enabled ("1100000100").
    struct Case {
        int bytesLeft;
        const char *enabled;
        bool ok;
    } cases[] = {
        {0, "0000000000", false}, {1, "1100000000", true},   {3, "1100000100", true},
        {4, "1110001110", true},  {5, "1110001110", true},   {6, "1111001110", true},
        {8, "1111101110", true},  {9, "1111111110", true},   {22, "1111111110", true},
        {23, "1111111111", true}, {123, "1111111111", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytesLeft);
        CEAWindow w(c.bytesLeft);
        std::vector<RadioButton *> buttons = Buttons(w.Window);
        EXPECT_EQ(Enabled(buttons), c.enabled);
        // The first kind stays checked even when nothing fits; with 0 bytes left it is checked
        // while disabled, and OK is off.
        EXPECT_EQ(Checked(buttons), "1000000000");
        EXPECT_EQ(w.Window.FormOKButton.IsEnabled(), c.ok);
    }
}

// With 5 bytes left, each enabled kind can be chosen and keeps OK enabled; a click on a disabled
// one reaches nothing.
TEST(TAddCEADataForm, ChoosingAKind) {
    CEAWindow w(5);
    std::vector<RadioButton *> buttons = Buttons(w.Window);
    // The order ends on 0, so the clicks on disabled kinds below must leave the choice at 0. Each
    // index here is enabled at 5 bytes per the table ("1110001110").
    for (int choice : {8, 2, 7, 6, 1, 0}) {
        SCOPED_TRACE(choice);
        Click(*buttons[choice]);
        EXPECT_EQ(w.Element.GetChoice(), choice);
        // Expected pattern with a single '1' at the clicked index; choice 8 gives "0000000010".
        std::string checked(10, '0');
        checked[choice] = '1';
        EXPECT_EQ(Checked(buttons), checked);
        EXPECT_TRUE(w.Window.FormOKButton.IsEnabled());
    }
    // Indexes 3, 4, 5 and 9 are disabled at 5 bytes, so neither the record nor the checked button
    // may change.
    for (int disabled : {3, 4, 5, 9}) {
        Click(*buttons[disabled]);
        EXPECT_EQ(w.Element.GetChoice(), 0);
    }
}

TEST(TAddDIDDataForm, Captions) {
    // 121 bytes leave room for both kinds.
    DIDWindow w(121);
    TAddDIDDataForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Add Data Block");
    EXPECT_EQ(f.TypeGroupBox.GetText(), " Type ");
    EXPECT_EQ(f.DetailedResolutionsRadioButton.GetText(), "Detailed resolutions");
    EXPECT_EQ(f.TiledDisplayTopologyRadioButton.GetText(), "Tiled display topology");
}

TEST(TAddDIDDataForm, KindsThatFit) {
    struct Case {
        int bytesLeft;
        const char *enabled;
        bool ok;
    } cases[] = {
        {2, "00", false}, {3, "10", true}, {24, "10", true}, {25, "11", true}, {121, "11", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytesLeft);
        DIDWindow w(c.bytesLeft);
        EXPECT_EQ(Enabled(Buttons(w.Window)), c.enabled);
        // As in the CEA table, the first kind is checked whatever fits.
        EXPECT_EQ(Checked(Buttons(w.Window)), "10");
        EXPECT_EQ(w.Window.FormOKButton.IsEnabled(), c.ok);
    }
}

TEST(TAddDIDDataForm, ChoosingAKind) {
    // 25 bytes is the smallest room in which both kinds are enabled.
    DIDWindow w(25);
    Click(w.Window.TiledDisplayTopologyRadioButton);
    // The record takes the choice on the click itself, before any OK.
    EXPECT_EQ(w.Element.GetChoice(), AddDIDDataClass::TiledDisplayTopology);
    EXPECT_EQ(Checked(Buttons(w.Window)), "01");
    Click(w.Window.DetailedResolutionsRadioButton);
    EXPECT_EQ(w.Element.GetChoice(), AddDIDDataClass::DetailedResolutions);
    EXPECT_EQ(Checked(Buttons(w.Window)), "10");
    EXPECT_TRUE(w.Window.FormOKButton.IsEnabled());
}

// As the extension block window uses them: the record, the window, ShowModal, the choice on OK.
TEST(TAddCEADataForm, ModalOK) {
    // The record and window are set up by hand, with 9 bytes left, so FreeSync range is enabled
    // ("1111111110" at 9).
    AddCEADataClass record;
    TAddCEADataForm window(nullptr);
    record.SetBytesLeft(9);
    window.SetElement(&record);
    // Registered before ShowModal because ShowModal blocks; the callback runs inside its message
    // loop once a window with this caption appears.
    ModalDriver::Expectation shown = ModalDriver::Expect("Add Data Block", [&window](HWND) {
        Click(window.FreeSyncRadioButton);
        // Enter on the radio button closes the window with OK, the same as clicking OK.
        PressKey(window.FreeSyncRadioButton, VK_RETURN);
    });
    // ASSERT, because the checks below mean nothing if the window did not close with OK.
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    EXPECT_TRUE(shown.Ran());
    EXPECT_EQ(record.GetChoice(), AddCEADataClass::FreeSyncRange);
}

TEST(TAddDIDDataForm, ModalCancel) {
    AddDIDDataClass record;
    TAddDIDDataForm window(nullptr);
    // At 24 bytes tiled display topology does not fit, which the callback confirms before pressing
    // Escape.
    record.SetBytesLeft(24);
    window.SetElement(&record);
    ModalDriver::Expectation shown = ModalDriver::Expect("Add Data Block", [&window](HWND) {
        EXPECT_FALSE(window.TiledDisplayTopologyRadioButton.IsEnabled());
        PressKey(window.DetailedResolutionsRadioButton, VK_ESCAPE);
    });
    // Escape closes with Cancel; the record's choice is not checked.
    ASSERT_EQ(window.ShowModal(), ModalResult::Cancel);
    EXPECT_TRUE(shown.Ran());
}

// The keyboard chooses as the mouse does: the arrow keys move through the enabled kinds and check
// the one they reach, Enter takes it. The window opens with the focus on the checked kind.
TEST(TAddDataForm, ArrowKeysChooseAKind) {
    // Each case gives the room, the keys pressed and the choice expected after Enter. In "disabled
    // kinds are skipped", 3 bytes enable only 0, 1 and 7, so Down, Down goes from TV resolutions
    // through Audio formats to Video capability.
    struct Case {
        const char *Name;
        bool CEA;
        int BytesLeft;
        std::vector<int> Keys;
        int Choice;
    } cases[] = {
        {"every kind fits", true, 123, {VK_DOWN, VK_DOWN}, AddCEADataClass::SpeakerSetup},
        {"disabled kinds are skipped",
         true,
         3,
         {VK_DOWN, VK_DOWN},
         AddCEADataClass::VideoCapability},
        {"Up from the first wraps to the last",
         true,
         123,
         {VK_UP},
         AddCEADataClass::TypeVIITiming},
        {"Right and Left", true, 123, {VK_RIGHT, VK_RIGHT, VK_LEFT}, AddCEADataClass::AudioFormats},
        {"two kinds", false, 25, {VK_DOWN}, AddDIDDataClass::TiledDisplayTopology},
        {"two kinds, round", false, 25, {VK_DOWN, VK_DOWN}, AddDIDDataClass::DetailedResolutions},
        {"one kind fits", false, 24, {VK_DOWN, VK_DOWN}, AddDIDDataClass::DetailedResolutions},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // Both records and both windows are built for every case, and references pick the pair
        // that is used.
        AddCEADataClass cea;
        AddDIDDataClass did;
        TAddCEADataForm ceaWindow(nullptr);
        TAddDIDDataForm didWindow(nullptr);
        // The casts give both arms of the conditional one common base type; without them the two
        // distinct derived types would not compile.
        AddDataClass &record = c.CEA ? static_cast<AddDataClass &>(cea) : did;
        TAddDataForm &window = c.CEA ? static_cast<TAddDataForm &>(ceaWindow) : didWindow;
        record.SetBytesLeft(c.BytesLeft);
        // SetElement is called on the concrete window with the concrete record.
        if (c.CEA)
            ceaWindow.SetElement(&cea);
        else
            didWindow.SetElement(&did);
        std::vector<RadioButton *> buttons = c.CEA ? Buttons(ceaWindow) : Buttons(didWindow);
        ModalDriver::Expectation shown = ModalDriver::Expect("Add Data Block", [&](HWND) {
            // The window must open with the focus on the checked kind, which starts as the first.
            EXPECT_TRUE(buttons[0]->HasFocus());
            for (int key : c.Keys)
                PressKeyAtFocus(window, key);
            // The record's choice is used as an index into buttons, so choice values must equal
            // table positions.
            int choice = record.GetChoice();
            EXPECT_TRUE(buttons[choice]->HasFocus());
            // Exactly one button is checked, at the choice; choice 2 of 10 gives "0010000000".
            EXPECT_EQ(Checked(buttons), std::string(choice, '0') + "1" +
                                            std::string(buttons.size() - choice - 1, '0'));
            // Enter is sent to whatever has focus, which is the focused kind.
            PressKeyAtFocus(window, VK_RETURN);
        });
        ASSERT_EQ(window.ShowModal(), ModalResult::OK);
        EXPECT_TRUE(shown.Ran());
        EXPECT_EQ(record.GetChoice(), c.Choice);
    }
}

// Tab goes from the kinds to OK and Cancel and back: the group is one stop, on the checked kind.
TEST(TAddDataForm, TabReachesTheCheckedKind) {
    // With 123 bytes every kind is enabled, so the click on index 4 (HDMI 2.0 support) checks it.
    CEAWindow w(123);
    std::vector<RadioButton *> buttons = Buttons(w.Window);
    Click(*buttons[4]);
    // Expected stops are one per group: the checked kind only, then OK, then Cancel.
    std::vector<HWND> stops = KeyboardChecks::TabCycle(w.Window);
    EXPECT_EQ(stops, (std::vector<HWND>{buttons[4]->GetHandle(), w.Window.FormOKButton.GetHandle(),
                                        w.Window.FormCancelButton.GetHandle()}));
}

TEST(TAddDataForm, Layout) {
    CEAWindow cea(123);
    TAddCEADataForm &c = cea.Window;
    // The text height is passed to GroupHolds as the room the group caption takes.
    int caption = c.GetMetrics().TextHeight;
    std::vector<RadioButton *> b = Buttons(c);
    EXPECT_TRUE(LayoutChecks::GroupHolds(c.TypeGroupBox, caption,
                                         {b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8]}));
    EXPECT_TRUE(
        LayoutChecks::ApartInside(c, {&c.TypeGroupBox, &c.FormOKButton, &c.FormCancelButton}));
    // Each of the first nine buttons starts where the previous one ends: no gaps and no overlap.
    for (int i = 1; i < 9; i++)
        EXPECT_EQ(b[i]->GetTop(), b[i - 1]->GetTop() + b[i - 1]->GetHeight());
    EXPECT_LT(c.FormOKButton.GetLeft(), c.FormCancelButton.GetLeft());
    EXPECT_EQ(c.FormOKButton.GetTop(), c.FormCancelButton.GetTop());
    // The OK and Cancel row lies fully below the group box.
    EXPECT_GT(c.FormOKButton.GetTop(), c.TypeGroupBox.GetTop() + c.TypeGroupBox.GetHeight());

    DIDWindow did(121);
    TAddDIDDataForm &d = did.Window;
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        d.TypeGroupBox, caption,
        {&d.DetailedResolutionsRadioButton, &d.TiledDisplayTopologyRadioButton}));
    EXPECT_TRUE(
        LayoutChecks::ApartInside(d, {&d.TypeGroupBox, &d.FormOKButton, &d.FormCancelButton}));
    // With two kinds instead of ten, the DID window must be shorter.
    EXPECT_LT(d.GetClientHeight(), c.GetClientHeight());
}

} // namespace
