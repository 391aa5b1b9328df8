/*
 * Drives the HDR static metadata form through a fake user (typing, clicking, leaving edits,
 * pressing keys) and checks its captions, enabling, colours, validation, layout and the bytes it
 * leaves in the element. HDRWindow builds an element, either empty with a given room or read from
 * a stored block, and binds and shows the window non-modally so each test can act on it at once.
 * Encode then writes the element back out so tests compare whole blocks. The modal test instead
 * runs ShowModal and does its typing from a timer callback, because ShowModal only returns once
 * the form closes.
 */
#include "ui/forms/THDRStaticMetadataForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "model/HDRStaticMetadataClass.h"
#include "model/Unset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

// The text colour an edit shows when its content is refused; the tests compare against it exactly.
const COLORREF Red = RGB(255, 0, 0);

// Writes into a buffer one byte larger than the payload room, so for room 3 the result has 4
// bytes; the element is expected to fill all of it, and a failed Write fails the calling test.
std::vector<unsigned char> Encode(HDRStaticMetadataClass &element) {
    // The block takes the room it was given.
    int size = element.GetPayloadSpace() + 1;
    std::vector<unsigned char> bytes(size);
    EXPECT_TRUE(element.Write(bytes.data(), size));
    return bytes;
}

// The window shown without waiting on a new block with the given room.
struct HDRWindow {
    // Element is declared before Window, so it is constructed first and destroyed last; the
    // pointer given to the window stays valid for the window's whole life.
    explicit HDRWindow(int payloadSpace) : Element(payloadSpace) { Open(); }
    // The element is built with room 31 before Read replaces its content with the given block; the
    // window opens only after the read.
    explicit HDRWindow(std::vector<unsigned char> block) : Element(31) {
        EXPECT_TRUE(Element.Read(block.data(), static_cast<int>(block.size())));
        Open();
    }
    void Open() {
        Window.SetElement(&Element);
        Window.Show();
    }
    // i must be 0 to 2; there is no bounds check on the array.
    Edit &Luminance(int i) {
        Edit *edits[] = {&Window.Luminance0, &Window.Luminance1, &Window.Luminance2};
        return *edits[i];
    }
    Label &LuminanceLabel(int i) {
        Label *labels[] = {&Window.LuminanceLabel0, &Window.LuminanceLabel1,
                           &Window.LuminanceLabel2};
        return *labels[i];
    }
    bool CanOK() { return Window.FormOKButton.IsEnabled(); }

    HDRStaticMetadataClass Element;
    THDRStaticMetadataForm Window{nullptr};
};

TEST(THDRStaticMetadataForm, Captions) {
    HDRWindow w(6);
    THDRStaticMetadataForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "HDR Static Metadata");
    const std::pair<Control *, const char *> captions[] = {
        {&f.EOTFGroupBox, " Transfer functions "},
        {&f.EOTFCheckBox0, "Traditional gamma - SDR"},
        {&f.EOTFCheckBox1, "Traditional gamma - HDR"},
        {&f.EOTFCheckBox2, "SMPTE ST 2084"},
        {&f.EOTFCheckBox3, "Hybrid Log-Gamma"},
        {&f.TypeGroupBox, " Static metadata "},
        {&f.TypeCheckBox0, "Type 1"},
        {&f.LuminanceLabel0, "Max luminance:"},
        {&f.LuminanceLabel1, "Max frame-avg:"},
        {&f.LuminanceLabel2, "Min luminance:"},
    };
    for (const auto &c : captions)
        EXPECT_EQ(c.first->GetText(), c.second);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(w.Luminance(i).GetMaxLength(), 3);
    EXPECT_NE(f.FormOKButton.GetText().find("OK"), std::string::npos);
    EXPECT_NE(f.FormCancelButton.GetText().find("Cancel"), std::string::npos);
}

// The room the block may take decides the group's caption and which rows can be edited.
TEST(THDRStaticMetadataForm, RoomForLuminance) {
    // rows is how many luminance edits should be enabled for that room.
    struct Case {
        int payloadSpace;
        const char *caption;
        int rows;
    };
    // Each enabled row costs one byte, so room 6 and above enables all three, and room 5 enables
    // two ("2 bytes left"). Room 3 enables none.
    const Case cases[] = {
        {31, " Luminance ", 3},
        {6, " Luminance ", 3},
        {5, " Luminance (2 bytes left) ", 2},
        {4, " Luminance (1 byte left) ", 1},
        {3, " Luminance (no space left) ", 0},
    };
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.payloadSpace);
        HDRWindow w(c.payloadSpace);
        EXPECT_EQ(w.Window.LuminanceGroupBox.GetText(), c.caption);
        for (int i = 0; i < 3; i++) {
            bool room = i < c.rows;
            EXPECT_EQ(w.Luminance(i).IsEnabled(), room) << i;
            EXPECT_EQ(TextColorOf(w.LuminanceLabel(i)), room ? GetSysColor(COLOR_WINDOWTEXT) : grey)
                << i;
            EXPECT_EQ(BackgroundColorOf(w.Luminance(i)),
                      GetSysColor(room ? COLOR_WINDOW : COLOR_BTNFACE))
                << i;
            if (!room) {
                EXPECT_EQ(TextColorOf(w.Luminance(i)), grey) << i;
            }
            // No row starts with a value, and OK stays enabled because an empty row is valid.
            EXPECT_EQ(w.Luminance(i).GetText(), "") << i;
        }
        EXPECT_TRUE(w.CanOK());
    }
}

// Typed luminance codes: 1 to 255 or empty; anything else is red and keeps OK off.
TEST(THDRStaticMetadataForm, LuminanceInput) {
    struct Case {
        const char *typed;
        int stored;
        bool valid;
    };
    // The edit's maximum length of 3 drops the fourth keystroke of "2555", so 255 is stored and
    // valid. "96x" stores the 96 read so far but is still flagged invalid, while "abc" leaves the
    // value Unset.
    const Case cases[] = {
        {"1", 1, true},        {"255", 255, true},  {"96", 96, true},  {"", Unset, true},
        {"0", 0, false},       {"256", 256, false}, {"-1", -1, false}, {"999", 999, false},
        {"abc", Unset, false}, {"2555", 255, true}, // the fourth digit is refused by the edit
        {"96x", 96, false},
    };
    for (int row = 0; row < 3; row++) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "row " << row << " " << c.typed);
            // A fresh window for each case, so a red or refused entry from one case cannot carry
            // into the next.
            HDRWindow w(6);
            Type(w.Luminance(row), c.typed);
            EXPECT_EQ(w.Element.GetLuminance(row), c.stored);
            EXPECT_EQ(TextColorOf(w.Luminance(row)) == Red, !c.valid);
            EXPECT_EQ(w.CanOK(), c.valid);
        }
    }
}

TEST(THDRStaticMetadataForm, LeavingAnEditShowsTheStoredValue) {
    // Leaving an edit rewrites valid text in its stored form ("096" and "+80" lose the leading
    // zero and sign). Invalid text is left exactly as typed.
    const std::pair<const char *, const char *> cases[] = {
        {"096", "96"}, {"+80", "80"}, {"x", "x"}, {"32a", "32a"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        HDRWindow w(6);
        Type(w.Window.Luminance1, c.first);
        EXPECT_EQ(w.Window.Luminance1.GetText(), c.first);
        Leave(w.Window.Luminance1);
        EXPECT_EQ(w.Window.Luminance1.GetText(), c.second);
    }
}

// After OK the block holds the ticked bits and as many luminance bytes as are set.
TEST(THDRStaticMetadataForm, OKEncodesTheBlock) {
    struct Case {
        int payloadSpace;
        const char *luminance[3];
        std::vector<unsigned char> bytes;
    };
    // Every case ticks the same boxes, so those bytes match across cases. With room 3 no luminance
    // bytes follow. With room 6 all three are written even when empty (as 0), and typed decimals
    // appear as their byte, for example "96" as 0x60.
    const Case cases[] = {
        {3, {"", "", ""}, {0xE3, 0x06, 0x05, 0x01}},
        {6, {"", "", ""}, {0xE3, 0x06, 0x05, 0x01, 0, 0, 0}},
        {6, {"96", "80", "32"}, {0xE6, 0x06, 0x05, 0x01, 0x60, 0x50, 0x20}},
        {6, {"96", "", "32"}, {0xE6, 0x06, 0x05, 0x01, 0x60, 0x00, 0x20}},
        {5, {"96", "80", ""}, {0xE5, 0x06, 0x05, 0x01, 0x60, 0x50}},
        {4, {"120", "", ""}, {0xE4, 0x06, 0x05, 0x01, 0x78}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.payloadSpace);
        HDRWindow w(c.payloadSpace);
        Click(w.Window.EOTFCheckBox0);
        Click(w.Window.EOTFCheckBox2);
        Click(w.Window.TypeCheckBox0);
        for (int i = 0; i < 3; i++)
            if (w.Luminance(i).IsEnabled()) Type(w.Luminance(i), c.luminance[i]);
        Click(w.Window.FormOKButton);
        EXPECT_EQ(w.Window.GetModalResult(), ModalResult::OK);
        EXPECT_EQ(Encode(w.Element), c.bytes);
    }
}

// A stored block: its bits and codes are shown, and bits the window has no box for stay.
TEST(THDRStaticMetadataForm, StoredBlock) {
    // Bits in the third byte with no matching box must survive the edit; the expected output keeps
    // them while boxes 3 and Type change.
    HDRWindow w({0xE6, 0x06, 0xF5, 0x01, 0x60, 0x50, 0x20});
    THDRStaticMetadataForm &f = w.Window;
    EXPECT_TRUE(f.EOTFCheckBox0.IsChecked());
    EXPECT_FALSE(f.EOTFCheckBox1.IsChecked());
    EXPECT_TRUE(f.EOTFCheckBox2.IsChecked());
    EXPECT_FALSE(f.EOTFCheckBox3.IsChecked());
    EXPECT_TRUE(f.TypeCheckBox0.IsChecked());
    EXPECT_EQ(f.LuminanceGroupBox.GetText(), " Luminance ");
    EXPECT_EQ(f.Luminance0.GetText(), "96");
    EXPECT_EQ(f.Luminance1.GetText(), "80");
    EXPECT_EQ(f.Luminance2.GetText(), "32");
    Click(f.EOTFCheckBox3);
    Click(f.TypeCheckBox0);
    // Emptying the last code writes 0 in its place; the block keeps its length rather than
    // shrinking.
    Type(f.Luminance2, "");
    EXPECT_EQ(Encode(w.Element),
              (std::vector<unsigned char>{0xE5, 0x06, 0xFD, 0x00, 0x60, 0x50, 0x00}));
}

// The timer callback gets no user pointer, so the modal window is reached through this global. It
// is cleared after ShowModal returns because the window is a local.
THDRStaticMetadataForm *ModalWindow = nullptr;

void CALLBACK FillAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    // Killed first so the callback runs once, even though the modal loop keeps pumping messages.
    KillTimer(nullptr, timer);
    Click(ModalWindow->EOTFCheckBox3);
    Type(ModalWindow->Luminance0, "300");
    // "300" is out of range, so OK is disabled and Return must not close the form; only the second
    // Return, after "100", ends ShowModal.
    PressKey(ModalWindow->Luminance0, VK_RETURN); // refused while invalid
    Type(ModalWindow->Luminance0, "100");
    PressKey(ModalWindow->Luminance0, VK_RETURN);
}

TEST(THDRStaticMetadataForm, ModalOK) {
    HDRStaticMetadataClass element(4);
    THDRStaticMetadataForm window(nullptr);
    window.SetElement(&element);
    ModalWindow = &window;
    // The timer fires from the modal loop's message pump, which only starts inside ShowModal.
    SetTimer(nullptr, 0, 10, FillAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    ModalWindow = nullptr;
    // Room 4 enables only the first row, so the block ends with the single code 100.
    EXPECT_EQ(Encode(element), (std::vector<unsigned char>{0xE4, 0x06, 0x08, 0x00, 100}));
}

TEST(THDRStaticMetadataForm, Layout) {
    HDRWindow w(6);
    THDRStaticMetadataForm &f = w.Window;
    const CommonMetrics &m = f.GetMetrics();
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.EOTFGroupBox, m.TextHeight,
        {&f.EOTFCheckBox0, &f.EOTFCheckBox1, &f.EOTFCheckBox2, &f.EOTFCheckBox3}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.TypeGroupBox, m.TextHeight, {&f.TypeCheckBox0}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.LuminanceGroupBox, m.TextHeight,
                                         {&f.LuminanceLabel0, &f.Luminance0, &f.LuminanceLabel1,
                                          &f.Luminance1, &f.LuminanceLabel2, &f.Luminance2}));
    EXPECT_TRUE(
        LayoutChecks::ApartInside(f, {&f.EOTFGroupBox, &f.TypeGroupBox, &f.LuminanceGroupBox,
                                      &f.FormOKButton, &f.FormCancelButton}));
    EXPECT_EQ(f.EOTFGroupBox.GetWidth(), f.LuminanceGroupBox.GetWidth());
    EXPECT_EQ(f.TypeGroupBox.GetWidth(), f.LuminanceGroupBox.GetWidth());
    // The longest caption variant fits the frame.
    EXPECT_GE(f.LuminanceGroupBox.GetWidth(),
              f.LuminanceGroupBox.MeasureText(" Luminance (no space left) ") + 2 * m.GroupInset);
    // The first and last edits share a left edge so the three codes line up.
    EXPECT_EQ(f.Luminance0.GetLeft(), f.Luminance2.GetLeft());
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(w.Luminance(i)));
}

} // namespace
