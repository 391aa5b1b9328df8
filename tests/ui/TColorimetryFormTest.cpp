/*
 * Drives a TColorimetryForm through FormDriver clicks and key presses. It checks the form's
 * captions, its default ticks and its layout, and the four-byte block that its ColorimetryClass
 * element writes after each box changes. ColorimetryWindow attaches either a fresh element or one
 * read from a stored block to the form before showing it. Encode serialises the element so a test
 * can compare bytes after every click. The modal test runs ShowModal under a one-shot timer whose
 * callback reaches the form through a file-level pointer, so that pointer is set before ShowModal
 * and cleared after it.
 */
#include "ui/forms/TColorimetryForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "model/ColorimetryClass.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

// The buffer starts as four zero bytes; a failing Write is recorded as a test failure, but the
// buffer is still returned so the byte comparison reports too.
std::vector<unsigned char> Encode(ColorimetryClass &element) {
    std::vector<unsigned char> bytes(4);
    EXPECT_TRUE(element.Write(bytes.data(), 4));
    return bytes;
}

// The window shown without waiting on a new block, or on a stored one.
struct ColorimetryWindow {
    ColorimetryWindow() { Open(); }
    // The stored block is read into Element before Open, so the form shows its ticks instead of
    // the defaults; a failing Read is recorded and the window still opens.
    explicit ColorimetryWindow(std::vector<unsigned char> block) {
        EXPECT_TRUE(Element.Read(block.data(), static_cast<int>(block.size())));
        Open();
    }
    // The element is attached before Show, so the form is already bound to it when it appears.
    void Open() {
        Window.SetElement(&Element);
        Window.Show();
    }
    // Index i here pairs with the i-th caption in Captions and with bit i of byte 2 in
    // BoxesSetTheirBits, except box 8.
    std::vector<CheckBox *> Colorimetry() {
        TColorimetryForm &f = Window;
        return {&f.ColorimetryCheckBox0, &f.ColorimetryCheckBox1, &f.ColorimetryCheckBox2,
                &f.ColorimetryCheckBox3, &f.ColorimetryCheckBox4, &f.ColorimetryCheckBox5,
                &f.ColorimetryCheckBox6, &f.ColorimetryCheckBox7, &f.ColorimetryCheckBox8};
    }
    std::vector<CheckBox *> Metadata() {
        TColorimetryForm &f = Window;
        return {&f.MetadataCheckBox0, &f.MetadataCheckBox1, &f.MetadataCheckBox2,
                &f.MetadataCheckBox3};
    }

    // Element is declared before Window, so it is built first and destroyed after the form that
    // holds its address.
    ColorimetryClass Element;
    TColorimetryForm Window{nullptr};
};

TEST(TColorimetryForm, Captions) {
    ColorimetryWindow w;
    TColorimetryForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Colorimetry");
    EXPECT_EQ(f.ColorimetryGroupBox.GetText(), " Colorimetry ");
    EXPECT_EQ(f.MetadataGroupBox.GetText(), " Metadata ");
    const char *colorimetry[] = {"xvYCC601",       "xvYCC709",    "sYCC601",
                                 "Adobe/opYCC601", "Adobe/opRGB", "BT.2020 cYCC",
                                 "BT.2020 YCC",    "BT.2020 RGB", "DCI-P3"};
    std::vector<CheckBox *> boxes = w.Colorimetry();
    for (size_t i = 0; i < boxes.size(); i++)
        EXPECT_EQ(boxes[i]->GetText(), colorimetry[i]);
    boxes = w.Metadata();
    for (size_t i = 0; i < boxes.size(); i++)
        EXPECT_EQ(boxes[i]->GetText(), "MD" + std::to_string(i));
    EXPECT_NE(f.FormOKButton.GetText().find("OK"), std::string::npos);
    EXPECT_NE(f.FormCancelButton.GetText().find("Cancel"), std::string::npos);
}

// These defaults tie to ModalOK: a fresh block has bits 0 and 1 of byte 2 and bit 0 of byte 3 set,
// so ticking box 7 gives byte 2 = 0x83 and unticking MD0 gives byte 3 = 0x00.
TEST(TColorimetryForm, NewBlockShowsItsDefaults) {
    ColorimetryWindow w;
    std::vector<CheckBox *> colorimetry = w.Colorimetry(), metadata = w.Metadata();
    for (size_t i = 0; i < colorimetry.size(); i++)
        EXPECT_EQ(colorimetry[i]->IsChecked(), i < 2) << i;
    for (size_t i = 0; i < metadata.size(); i++)
        EXPECT_EQ(metadata[i]->IsChecked(), i == 0) << i;
    EXPECT_TRUE(w.Window.FormOKButton.IsEnabled());
}

// Each box toggles its own bit in the block, the ninth one bit 7 of the metadata byte; the
// carried bits 4 to 6 of that byte stay.
TEST(TColorimetryForm, BoxesSetTheirBits) {
    // Byte 2 is clear and byte 3 holds only bits 4 to 6, so every box starts unticked and each
    // click adds exactly one bit.
    const std::vector<unsigned char> stored = {0xE3, 0x05, 0x00, 0x70};
    struct Case {
        int box; // 0-8 colorimetry, 9-12 metadata
        int byte;
        unsigned char mask;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 8; i++)
        cases.push_back({i, 2, static_cast<unsigned char>(1 << i)});
    // Box 8 goes to bit 7 of byte 3, so the expected block becomes {0xE3, 0x05, 0x00, 0xF0}.
    cases.push_back({8, 3, 0x80});
    // Metadata box 9+i maps to bit i of byte 3; for example, MD2 gives mask 0x04 and byte 3 =
    // 0x74.
    for (int i = 0; i < 4; i++)
        cases.push_back({9 + i, 3, static_cast<unsigned char>(1 << i)});
    for (const Case &c : cases) {
        // A new window per case keeps one case's clicks from leaking into the next.
        ColorimetryWindow w(stored);
        std::vector<CheckBox *> boxes = w.Colorimetry();
        for (CheckBox *box : w.Metadata())
            boxes.push_back(box);
        CheckBox &box = *boxes[c.box];
        SCOPED_TRACE(box.GetText());
        EXPECT_FALSE(box.IsChecked());
        Click(box);
        EXPECT_TRUE(box.IsChecked());
        std::vector<unsigned char> expected = stored;
        expected[c.byte] |= c.mask;
        EXPECT_EQ(Encode(w.Element), expected);
        // The second click must restore the exact stored bytes, so the toggle can clear only its
        // own bit.
        Click(box);
        EXPECT_EQ(Encode(w.Element), stored);
    }
}

// With only bit 7 of byte 3 set, only the ninth box shows ticked; unticking it and pressing OK
// must zero that byte.
TEST(TColorimetryForm, DCIP3IsTheNinthBox) {
    ColorimetryWindow w({0xE3, 0x05, 0x00, 0x80});
    std::vector<CheckBox *> colorimetry = w.Colorimetry();
    for (size_t i = 0; i < colorimetry.size(); i++)
        EXPECT_EQ(colorimetry[i]->IsChecked(), i == 8) << i;
    for (CheckBox *box : w.Metadata())
        EXPECT_FALSE(box->IsChecked());
    Click(w.Window.ColorimetryCheckBox8);
    Click(w.Window.FormOKButton);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::OK);
    EXPECT_EQ(Encode(w.Element), (std::vector<unsigned char>{0xE3, 0x05, 0x00, 0x00}));
}

// The timer callback has no parameter that leads to the form, so ModalOK parks the form's address
// here for the length of ShowModal.
TColorimetryForm *ModalWindow = nullptr;

// Runs from the message loop inside ShowModal; the timer is killed first so the callback acts only
// once, and Enter on a checkbox is expected to end the dialog with OK.
void CALLBACK TickAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    Click(ModalWindow->ColorimetryCheckBox7);
    Click(ModalWindow->MetadataCheckBox0);
    PressKey(ModalWindow->ColorimetryCheckBox7, VK_RETURN);
}

TEST(TColorimetryForm, ModalOK) {
    ColorimetryClass element;
    TColorimetryForm window(nullptr);
    window.SetElement(&element);
    ModalWindow = &window;
    // The timer has no window, so only the callback's Enter can end ShowModal here.
    SetTimer(nullptr, 0, 10, TickAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    ModalWindow = nullptr;
    EXPECT_EQ(Encode(element), (std::vector<unsigned char>{0xE3, 0x05, 0x83, 0x00}));
}

// Each group must hold its boxes at the measured text height, and the groups and form buttons must
// sit apart inside the form.
TEST(TColorimetryForm, Layout) {
    ColorimetryWindow w;
    TColorimetryForm &f = w.Window;
    const CommonMetrics &m = f.GetMetrics();
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.ColorimetryGroupBox, m.TextHeight,
        {&f.ColorimetryCheckBox0, &f.ColorimetryCheckBox1, &f.ColorimetryCheckBox2,
         &f.ColorimetryCheckBox3, &f.ColorimetryCheckBox4, &f.ColorimetryCheckBox5,
         &f.ColorimetryCheckBox6, &f.ColorimetryCheckBox7, &f.ColorimetryCheckBox8}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.MetadataGroupBox, m.TextHeight,
        {&f.MetadataCheckBox0, &f.MetadataCheckBox1, &f.MetadataCheckBox2, &f.MetadataCheckBox3}));
    EXPECT_TRUE(LayoutChecks::ApartInside(
        f, {&f.ColorimetryGroupBox, &f.MetadataGroupBox, &f.FormOKButton, &f.FormCancelButton}));
    EXPECT_EQ(f.ColorimetryGroupBox.GetWidth(), f.MetadataGroupBox.GetWidth());
    EXPECT_GE(f.ColorimetryGroupBox.GetWidth(), m.FormWidth);
    EXPECT_LT(f.ColorimetryGroupBox.GetTop(), f.MetadataGroupBox.GetTop());
}

} // namespace
