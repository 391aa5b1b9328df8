/*
 * Drives the speaker-setup dialog over a SpeakerSetupClass record. It checks the ticked boxes,
 * which preset buttons are enabled and the bytes the record writes afterwards. A SpeakerWindow
 * reads an optional stored block into its record, points the window at it and shows it. Clicks go
 * through FormDriver, and Encode writes the record into four bytes so each change is compared with
 * exact values. The boxes map in order to bits of three bytes, and Reset returns to the bits as
 * read. The modal test runs ShowModal with a timer callback clicking inside its loop.
 */
#include "ui/forms/TSpeakerSetupForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "model/SpeakerSetupClass.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Encode(SpeakerSetupClass &element) {
    // The bytes start as 0xEE filler, so any byte Write leaves untouched shows up in a comparison.
    // Write must succeed into exactly four bytes.
    Bytes bytes(4, 0xEE);
    EXPECT_TRUE(element.Write(bytes.data(), 4));
    return bytes;
}

// The window shown without waiting on a new block, or on a stored one.
struct SpeakerWindow {
    SpeakerWindow() { Open(); }
    // An empty block stands for a new one.
    explicit SpeakerWindow(const Bytes &block) {
        // An empty block skips Read and leaves the record as constructed; NewBlock shows that such
        // a record ticks only the first box.
        if (!block.empty()) {
            EXPECT_TRUE(Element.Read(block.data(), static_cast<int>(block.size())));
        }
        Open();
    }
    void Open() {
        Window.SetElement(&Element);
        Window.Show();
    }
    // The ticked boxes as the three bytes of the block.
    Bytes Ticked() {
        // Box n sets bit n % 8 of byte n / 8, so box 6 gives 0x40 in byte 0 and box 19 gives 0x08
        // in byte 2.
        Bytes bits(3);
        for (int n = 0; n < TSpeakerSetupForm::SpeakerCount; n++)
            if (Window.SpeakerCheckBoxes[n]->IsChecked()) bits[n / 8] |= 1 << n % 8;
        return bits;
    }
    // Which of Stereo, 5.1, 7.1 and Reset are enabled.
    std::string Enabled() {
        // One character per button, '1' when enabled. On a new block "0110" means Stereo and Reset
        // are off and 5.1 and 7.1 are on.
        std::string enabled;
        for (PushButton *button : {&Window.Speaker20Button, &Window.Speaker51Button,
                                   &Window.Speaker71Button, &Window.SpeakerResetButton})
            enabled += button->IsEnabled() ? '1' : '0';
        return enabled;
    }

    // Element is declared before Window, so the record outlives the window that points at it.
    SpeakerSetupClass Element;
    TSpeakerSetupForm Window{nullptr};
};

TEST(TSpeakerSetupForm, Captions) {
    SpeakerWindow w;
    TSpeakerSetupForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Speaker Setup");
    EXPECT_EQ(f.SpeakerGroupBox.GetText(), " Speaker setup ");
    const char *const captions[] = {
        "Front left/right",
        "Low frequency effects",
        "Front center",
        "Rear left/right",
        "Rear center",
        "Front left/right center",
        "Rear left/right center",
        "Front left/right wide",
        "Top front left/right",
        "Top center",
        "Top front center",
        "Left/right surround",
        "Low frequency effects 2",
        "Top back center",
        "Side left/right",
        "Top side left/right",
        "Top back left/right",
        "Bottom front center",
        "Bottom front left/right",
        "Top left/right surround",
    };
    // Captions are checked by index through SpeakerCheckBoxes and again on the first and last
    // named boxes, which ties the array's ends to those members.
    for (int n = 0; n < TSpeakerSetupForm::SpeakerCount; n++)
        EXPECT_EQ(f.SpeakerCheckBoxes[n]->GetText(), captions[n]);
    EXPECT_EQ(f.SpeakerCheckBox0.GetText(), captions[0]);
    EXPECT_EQ(f.SpeakerCheckBox19.GetText(), captions[19]);
    // Buttons may carry the padding that centres an odd caption.
    const std::pair<PushButton *, const char *> buttons[] = {
        {&f.Speaker20Button, "Stereo"}, {&f.Speaker51Button, "5.1"},
        {&f.Speaker71Button, "7.1"},    {&f.SpeakerResetButton, "Reset"},
        {&f.FormOKButton, "OK"},        {&f.FormCancelButton, "Cancel"},
    };
    for (const auto &b : buttons)
        EXPECT_NE(b.first->GetText().find(b.second), std::string::npos) << b.second;
}

TEST(TSpeakerSetupForm, NewBlock) {
    SpeakerWindow w;
    EXPECT_EQ(w.Ticked(), (Bytes{0x01, 0x00, 0x00}));
    EXPECT_EQ(w.Enabled(), "0110");
    EXPECT_TRUE(w.Window.FormOKButton.IsEnabled());
    Click(w.Window.FormOKButton);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::OK);
    // After OK the four bytes are 0x83 followed by the ticked bytes 0x01, 0x00, 0x00.
    EXPECT_EQ(Encode(w.Element), (Bytes{0x83, 0x01, 0x00, 0x00}));
}

// A preset or Reset pressed on a block as read: the boxes, the buttons and the bytes after OK.
TEST(TSpeakerSetupForm, PresetsAndReset) {
    struct Case {
        const char *name;
        Bytes block;
        PushButton TSpeakerSetupForm::*button;
        Bytes ticked;
        const char *enabled; // Stereo, 5.1, 7.1, Reset
    };
    const Bytes surround51 = {0x83, 0x0F, 0x00, 0x00};
    const Bytes many = {0x84, 0x4F, 0x00, 0xF3, 0x7E};
    const Case cases[] = {
        {"5.1 as read", surround51, nullptr, {0x0F, 0x00, 0x00}, "1010"},
        {"5.1 to stereo", surround51, &TSpeakerSetupForm::Speaker20Button, {0x01, 0, 0}, "0111"},
        {"5.1 to 7.1", surround51, &TSpeakerSetupForm::Speaker71Button, {0x4F, 0, 0}, "1101"},
        {"new to 5.1", {}, &TSpeakerSetupForm::Speaker51Button, {0x0F, 0, 0}, "1011"},
        {"new to 7.1", {}, &TSpeakerSetupForm::Speaker71Button, {0x4F, 0, 0}, "1101"},
        {"wide block as read", many, nullptr, {0x4F, 0x00, 0x03}, "1110"},
        {"wide block to 5.1", many, &TSpeakerSetupForm::Speaker51Button, {0x0F, 0, 0}, "1011"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SpeakerWindow w(c.block);
        // The encoding of the block as read, taken before any click, is what Reset must reproduce.
        Bytes read = Encode(w.Element);
        if (c.button) Click(w.Window.*c.button);
        EXPECT_EQ(w.Ticked(), c.ticked);
        EXPECT_EQ(w.Enabled(), c.enabled);
        // After any preset, the written bytes are 0x83 followed by the ticked bytes, even for the
        // five-byte block that was read starting with 0x84.
        Bytes expected = {0x83, c.ticked[0], c.ticked[1], c.ticked[2]};
        EXPECT_EQ(Encode(w.Element), expected);
        // Reset goes back to the bits that were read (stereo for a new block).
        Click(w.Window.SpeakerResetButton);
        EXPECT_EQ(Encode(w.Element), read);
        EXPECT_FALSE(w.Window.SpeakerResetButton.IsEnabled());
    }
}

// Every box sets and clears its own position only.
TEST(TSpeakerSetupForm, EachBoxItsPosition) {
    for (int n = 0; n < TSpeakerSetupForm::SpeakerCount; n++) {
        SCOPED_TRACE(n);
        // Starting from a block with no bits, box n alone sets byte 1 + n / 8 to 1 << n % 8; box
        // 12, for example, puts 0x10 in the third byte.
        SpeakerWindow w({0x83, 0x00, 0x00, 0x00});
        // With nothing ticked, every preset is enabled and Reset is off.
        EXPECT_EQ(w.Enabled(), "1110");
        Click(*w.Window.SpeakerCheckBoxes[n]);
        Bytes expected = {0x83, 0, 0, 0};
        expected[1 + n / 8] = static_cast<unsigned char>(1 << n % 8);
        EXPECT_EQ(Encode(w.Element), expected);
        EXPECT_TRUE(w.Window.SpeakerCheckBoxes[n]->IsChecked());
        // Any change from the bits as read enables Reset, and clicking the box again returns to
        // them and disables it.
        EXPECT_TRUE(w.Window.SpeakerResetButton.IsEnabled());
        Click(*w.Window.SpeakerCheckBoxes[n]);
        EXPECT_EQ(Encode(w.Element), (Bytes{0x83, 0, 0, 0}));
        EXPECT_FALSE(w.Window.SpeakerCheckBoxes[n]->IsChecked());
        EXPECT_FALSE(w.Window.SpeakerResetButton.IsEnabled());
    }
}

TEST(TSpeakerSetupForm, TickingRearCenterAfter51Gives71) {
    SpeakerWindow w;
    Click(w.Window.Speaker51Button);
    EXPECT_FALSE(w.Window.Speaker51Button.IsEnabled());
    // After 5.1 gives 0x0F, ticking box 6 adds 0x40 for 0x4F, the 7.1 pattern. So the 7.1 button
    // turns off and 5.1 comes back on.
    Click(w.Window.SpeakerCheckBox6);
    EXPECT_EQ(w.Ticked(), (Bytes{0x4F, 0x00, 0x00}));
    EXPECT_EQ(w.Enabled(), "1101");
}

TEST(TSpeakerSetupForm, AllSpeakers) {
    SpeakerWindow w;
    for (CheckBox *box : w.Window.SpeakerCheckBoxes)
        if (!box->IsChecked()) Click(*box);
    // With every box ticked, the last byte reads 0x0F, and each preset stays enabled because none
    // of them matches.
    EXPECT_EQ(Encode(w.Element), (Bytes{0x83, 0xFF, 0xFF, 0x0F}));
    EXPECT_EQ(w.Enabled(), "1111");
}

// A button that disables itself hands the keyboard focus on to an enabled control.
TEST(TSpeakerSetupForm, FocusLeavesADisabledButton) {
    SpeakerWindow w;
    for (PushButton *button : {&w.Window.Speaker51Button, &w.Window.SpeakerResetButton}) {
        // The focus is put on the button first, so disabling it has focus to hand on.
        button->SetFocus();
        Click(*button);
        EXPECT_FALSE(button->IsEnabled());
        HWND focus = GetFocus();
        ASSERT_NE(focus, nullptr);
        EXPECT_NE(focus, button->GetHandle());
        EXPECT_TRUE(IsWindowEnabled(focus));
    }
}

TEST(TSpeakerSetupForm, EscapeCancels) {
    SpeakerWindow w;
    Click(w.Window.SpeakerCheckBox3);
    // Escape pressed in a check box cancels even after a change.
    PressKey(w.Window.SpeakerCheckBox3, VK_ESCAPE);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::Cancel);
}

TSpeakerSetupForm *ModalWindow = nullptr;

// Runs once inside ShowModal. The 7.1 pattern 0x4F already holds box 1's bit, so its click clears
// it, giving 0x4D; box 19 adds 0x08 to the last byte. Enter then closes with OK.
void CALLBACK ChooseAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    Click(ModalWindow->Speaker71Button);
    Click(ModalWindow->SpeakerCheckBox1);
    Click(ModalWindow->SpeakerCheckBox19);
    PressKey(ModalWindow->SpeakerCheckBox19, VK_RETURN);
}

TEST(TSpeakerSetupForm, ModalOK) {
    SpeakerSetupClass element;
    TSpeakerSetupForm window(nullptr);
    window.SetElement(&element);
    // ModalWindow must be set before the timer fires, because the callback dereferences it.
    ModalWindow = &window;
    SetTimer(nullptr, 0, 10, ChooseAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    ModalWindow = nullptr;
    EXPECT_EQ(Encode(element), (Bytes{0x83, 0x4D, 0x00, 0x08}));
}

TEST(TSpeakerSetupForm, Layout) {
    SpeakerWindow w;
    TSpeakerSetupForm &f = w.Window;
    const CommonMetrics &m = f.GetMetrics();
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.SpeakerGroupBox, m.TextHeight,
        {&f.SpeakerCheckBox0,  &f.SpeakerCheckBox1,  &f.SpeakerCheckBox2,  &f.SpeakerCheckBox3,
         &f.SpeakerCheckBox4,  &f.SpeakerCheckBox5,  &f.SpeakerCheckBox6,  &f.SpeakerCheckBox7,
         &f.SpeakerCheckBox8,  &f.SpeakerCheckBox9,  &f.SpeakerCheckBox10, &f.SpeakerCheckBox11,
         &f.SpeakerCheckBox12, &f.SpeakerCheckBox13, &f.SpeakerCheckBox14, &f.SpeakerCheckBox15,
         &f.SpeakerCheckBox16, &f.SpeakerCheckBox17, &f.SpeakerCheckBox18, &f.SpeakerCheckBox19,
         &f.Speaker20Button,   &f.Speaker51Button,   &f.Speaker71Button,   &f.SpeakerResetButton}));
    EXPECT_TRUE(
        LayoutChecks::ApartInside(f, {&f.SpeakerGroupBox, &f.FormOKButton, &f.FormCancelButton}));
    EXPECT_GE(f.SpeakerGroupBox.GetWidth(), m.FormWidth);
    // One column in position order, the buttons in a row from the left under it.
    for (int n = 1; n < TSpeakerSetupForm::SpeakerCount; n++) {
        EXPECT_EQ(f.SpeakerCheckBoxes[n]->GetLeft(), f.SpeakerCheckBox0.GetLeft());
        EXPECT_GT(f.SpeakerCheckBoxes[n]->GetTop(), f.SpeakerCheckBoxes[n - 1]->GetTop());
    }
    EXPECT_EQ(f.Speaker20Button.GetLeft(), f.SpeakerCheckBox0.GetLeft());
    PushButton *row[] = {&f.Speaker20Button, &f.Speaker51Button, &f.Speaker71Button,
                         &f.SpeakerResetButton};
    for (int i = 1; i < 4; i++) {
        EXPECT_EQ(row[i]->GetTop(), row[0]->GetTop());
        EXPECT_GT(row[i]->GetLeft(), row[i - 1]->GetLeft());
    }
    // The preset row starts below the last box, at the column's left edge.
    EXPECT_GT(f.Speaker20Button.GetTop(), f.SpeakerCheckBox19.GetTop());
    // GetTop plus GetHeight minus 1 is the group's last pixel row, so OK must start below it.
    EXPECT_GT(f.FormOKButton.GetTop(),
              f.SpeakerGroupBox.GetTop() + f.SpeakerGroupBox.GetHeight() - 1);
}

} // namespace
