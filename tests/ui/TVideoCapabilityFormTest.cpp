/*
 * Drives the video capability window against the third byte of an E2 00 block. The TV, PC and
 * Native radio groups each hold one two-bit pair (bits 0–1, 2–3 and 4–5), and the RGB and YCC
 * boxes hold bits 6 and 7. VideoCapabilityWindow reads a block into its element and shows the
 * window without a modal loop, so tests click controls and read the byte back through Encode.
 * ModalOK instead runs ShowModal and acts from a timer callback.
 */
#include "ui/forms/TVideoCapabilityForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "model/VideoCapabilityClass.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

// Writes the whole block and checks that the first two bytes stay E2 00, so every test using it
// also catches an edit that spills outside the capability byte.
unsigned char Encode(VideoCapabilityClass &element) {
    unsigned char bytes[3];
    EXPECT_TRUE(element.Write(bytes, 3));
    EXPECT_EQ(bytes[0], 0xE2);
    EXPECT_EQ(bytes[1], 0x00);
    return bytes[2];
}

// The window shown without waiting on a block holding the given capability byte.
struct VideoCapabilityWindow {
    explicit VideoCapabilityWindow(unsigned char capabilities = 0) {
        const unsigned char block[] = {0xE2, 0x00, capabilities};
        EXPECT_TRUE(Element.Read(block, 3));
        Window.SetElement(&Element);
        Window.Show();
    }
    // The overscan groups by their low bit's pair: 0 CE, 1 IT, 2 PT.
    std::vector<RadioButton *> Buttons(int group) {
        TVideoCapabilityForm &f = Window;
        switch (group) {
        case 0: return {&f.TVRadioButton0, &f.TVRadioButton1, &f.TVRadioButton2, &f.TVRadioButton3};
        case 1: return {&f.PCRadioButton0, &f.PCRadioButton1, &f.PCRadioButton2, &f.PCRadioButton3};
        default:
            return {&f.NativeRadioButton0, &f.NativeRadioButton1, &f.NativeRadioButton2,
                    &f.NativeRadioButton3};
        }
    }
    // The pair value whose button is checked, or -1 unless exactly one is.
    int Checked(int group) {
        // Counting makes a group with none or with several buttons checked give -1, so a test
        // expecting a pair value fails either way instead of seeing the last checked button.
        int value = -1, count = 0;
        std::vector<RadioButton *> buttons = Buttons(group);
        for (int n = 0; n < 4; n++)
            if (buttons[n]->IsChecked()) value = n, count++;
        return count == 1 ? value : -1;
    }

    VideoCapabilityClass Element;
    TVideoCapabilityForm Window{nullptr};
};

TEST(TVideoCapabilityForm, Captions) {
    VideoCapabilityWindow w;
    TVideoCapabilityForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Video Capability");
    EXPECT_EQ(f.TVGroupBox.GetText(), " TV resolutions (CE) ");
    EXPECT_EQ(f.PCGroupBox.GetText(), " PC resolutions (IT) ");
    EXPECT_EQ(f.NativeGroupBox.GetText(), " Native resolution (PT) ");
    EXPECT_EQ(f.QuantizationGroupBox.GetText(), " Quantization ");
    EXPECT_EQ(f.RGBCheckBox.GetText(), "Selectable RGB range");
    EXPECT_EQ(f.YCCCheckBox.GetText(), "Selectable YCC range");
    const char *captions[] = {"Not supported", "Overscanned", "Not overscanned",
                              "Selectable overscan"};
    for (int group = 0; group < 3; group++)
        for (int n = 0; n < 4; n++) {
            // Only the Native group's first button has its own caption; the other eleven share the
            // four in captions.
            std::string expected = group == 2 && n == 0 ? "Use TV/PC information" : captions[n];
            EXPECT_EQ(w.Buttons(group)[n]->GetText(), expected);
        }
    EXPECT_NE(f.FormOKButton.GetText().find("OK"), std::string::npos);
    EXPECT_NE(f.FormCancelButton.GetText().find("Cancel"), std::string::npos);
}

// Stored bytes: one button per group matches the pair, and the boxes show bits 6 and 7.
TEST(TVideoCapabilityForm, ShowsTheStoredByte) {
    struct Case {
        unsigned char byte;
        int tv, pc, native;
        bool rgb, ycc;
    };
    // For example, 0xC9 is 11 00 10 01 in binary: pair 0 is 1, pair 1 is 2, pair 2 is 0, and bits
    // 6 and 7 are both set.
    const Case cases[] = {
        {0x00, 0, 0, 0, false, false}, {0xC9, 1, 2, 0, true, true},  {0x03, 3, 0, 0, false, false},
        {0x3F, 3, 3, 3, false, false}, {0x64, 0, 1, 2, true, false}, {0x9B, 3, 2, 1, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        VideoCapabilityWindow w(c.byte);
        EXPECT_EQ(w.Checked(0), c.tv);
        EXPECT_EQ(w.Checked(1), c.pc);
        EXPECT_EQ(w.Checked(2), c.native);
        EXPECT_EQ(w.Window.RGBCheckBox.IsChecked(), c.rgb);
        EXPECT_EQ(w.Window.YCCCheckBox.IsChecked(), c.ycc);
        EXPECT_TRUE(w.Window.FormOKButton.IsEnabled());
    }
}

// Button n of a group sets (high, low) = (n / 2, n % 2) in its own pair and leaves the rest.
TEST(TVideoCapabilityForm, RadioButtonsSetTheirPair) {
    // Starting from 0x00, 0xFF and 0xC9 shows that a click both sets and clears bits of its own
    // pair, while the other pairs and bits 6 and 7 keep their values.
    for (unsigned char start : {0x00, 0xFF, 0xC9}) {
        for (int group = 0; group < 3; group++) {
            for (int n = 0; n < 4; n++) {
                SCOPED_TRACE(testing::Message()
                             << "start " << int(start) << " group " << group << " button " << n);
                VideoCapabilityWindow w(start);
                Click(*w.Buttons(group)[n]);
                // For example, start 0xC9, group 1, button 3 gives shift 2, 0xC9 & ~0x0C = 0xC1,
                // then 0xC1 | 0x0C = 0xCD.
                int shift = 2 * group;
                unsigned char expected =
                    static_cast<unsigned char>((start & ~(3 << shift)) | (n << shift));
                EXPECT_EQ(Encode(w.Element), expected);
                EXPECT_EQ(w.Checked(group), n);
            }
        }
    }
}

TEST(TVideoCapabilityForm, WorkedExamples) {
    // Selectable overscan in the CE group; "Not supported" clears bits 0 and 1.
    VideoCapabilityWindow tv(0x03);
    EXPECT_TRUE(tv.Window.TVRadioButton3.IsChecked());
    Click(tv.Window.TVRadioButton0);
    EXPECT_EQ(Encode(tv.Element), 0x00);
    EXPECT_TRUE(tv.Window.TVRadioButton0.IsChecked());
    EXPECT_FALSE(tv.Window.TVRadioButton3.IsChecked());
    // Selectable overscan in the PT group sets bits 4 and 5; "Use TV/PC information" clears them.
    VideoCapabilityWindow pt;
    Click(pt.Window.NativeRadioButton3);
    EXPECT_EQ(Encode(pt.Element), 0x30);
    Click(pt.Window.NativeRadioButton0);
    EXPECT_EQ(Encode(pt.Element), 0x00);
}

TEST(TVideoCapabilityForm, QuantizationBoxes) {
    // 0x09 starts with TV on button 1, PC on button 2 and both boxes clear. Each click flips only
    // its own bit, 0x40 for RGB and 0x80 for YCC, giving 0x49, 0xC9, then 0x89.
    VideoCapabilityWindow w(0x09);
    Click(w.Window.RGBCheckBox);
    EXPECT_EQ(Encode(w.Element), 0x49);
    Click(w.Window.YCCCheckBox);
    EXPECT_EQ(Encode(w.Element), 0xC9);
    Click(w.Window.RGBCheckBox);
    EXPECT_EQ(Encode(w.Element), 0x89);
    EXPECT_TRUE(w.Window.YCCCheckBox.IsChecked());
    EXPECT_FALSE(w.Window.RGBCheckBox.IsChecked());
}

// A timer callback gets no pointer of its own, so the modal test leaves its window here for
// ChooseAndPressOK to find.
TVideoCapabilityForm *ModalWindow = nullptr;

void CALLBACK ChooseAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    // Killing the timer first makes the callback run once, although ShowModal's loop keeps
    // dispatching messages.
    KillTimer(nullptr, timer);
    Click(ModalWindow->PCRadioButton2);
    Click(ModalWindow->YCCCheckBox);
    PressKey(ModalWindow->YCCCheckBox, VK_RETURN);
}

TEST(TVideoCapabilityForm, ModalOK) {
    VideoCapabilityClass element;
    TVideoCapabilityForm window(nullptr);
    window.SetElement(&element);
    ModalWindow = &window;
    // A thread timer with no window is delivered by the message loop that ShowModal runs, so the
    // clicks happen while the window is modal.
    SetTimer(nullptr, 0, 10, ChooseAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    ModalWindow = nullptr;
    // PC button 2 gives 2 << 2 = 0x08 and YCC gives 0x80; 0x88 also requires every other bit of
    // the default element to be clear.
    EXPECT_EQ(Encode(element), 0x88);
}

TEST(TVideoCapabilityForm, Layout) {
    VideoCapabilityWindow w;
    TVideoCapabilityForm &f = w.Window;
    int caption = f.GetMetrics().TextHeight;
    const GroupBox *groups[] = {&f.TVGroupBox, &f.PCGroupBox, &f.NativeGroupBox};
    // Each overscan group must hold its four buttons below a caption one text height tall, and
    // must match the Quantization group's width.
    for (int group = 0; group < 3; group++) {
        std::vector<RadioButton *> b = w.Buttons(group);
        EXPECT_TRUE(LayoutChecks::GroupHolds(*groups[group], caption, {b[0], b[1], b[2], b[3]}));
        EXPECT_EQ(groups[group]->GetWidth(), f.QuantizationGroupBox.GetWidth());
    }
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.QuantizationGroupBox, caption,
                                         {&f.RGBCheckBox, &f.YCCCheckBox}));
    EXPECT_TRUE(LayoutChecks::ApartInside(f, {&f.TVGroupBox, &f.PCGroupBox, &f.NativeGroupBox,
                                              &f.QuantizationGroupBox, &f.FormOKButton,
                                              &f.FormCancelButton}));
    EXPECT_LT(f.TVGroupBox.GetTop(), f.PCGroupBox.GetTop());
    EXPECT_LT(f.PCGroupBox.GetTop(), f.NativeGroupBox.GetTop());
    EXPECT_LT(f.NativeGroupBox.GetTop(), f.QuantizationGroupBox.GetTop());
}

} // namespace
