#include "ui/forms/TAudioFormatListForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "ModalDriver.h"
#include "model/AudioFormatClass.h"
#include "model/AudioFormatListClass.h"
#include "ui/forms/TAudioFormatForm.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

using Bytes = std::vector<unsigned char>;

// The room the extension block window gives an audio block: at most ten descriptors.
const int MaxCount = 10;
const int FullRoom = 31;

// Five descriptors: LPCM stereo, AC-3 5.1 at 640 kbit/s, DTS-HD mono with flags 3, TrueHD
// 8 channels without flags, and one of format code 0.
const Bytes FiveFormats = {0x2F, 0x09, 0x7F, 0x07, 0x15, 0x07, 0x50, 0x58,
                           0x06, 0x03, 0x67, 0x7F, 0x00, 0x01, 0x06, 0x05};

Bytes Encode(AudioFormatListClass &list) {
    Bytes bytes(list.GetSize() + 1);
    EXPECT_TRUE(list.Write(bytes.data(), static_cast<int>(bytes.size())));
    return bytes;
}

// The block without its header and descriptor `i` as bytes.
Bytes Descriptor(const Bytes &block, int i) {
    return Bytes(block.begin() + 1 + 3 * i, block.begin() + 4 + 3 * i);
}

// A block of these descriptors (header first).
Bytes Block(std::initializer_list<Bytes> descriptors) {
    Bytes block = {static_cast<unsigned char>(0x20 | 3 * descriptors.size())};
    for (const Bytes &d : descriptors)
        block.insert(block.end(), d.begin(), d.end());
    return block;
}

// The window shown without waiting on a list read from a block with `room` bytes for it, as
// the extension block window hands a stored block over.
struct ListWindow {
    explicit ListWindow(const Bytes &block, int room = FullRoom) {
        Bytes buffer(block);
        buffer.resize(std::max<size_t>(room, block.size()));
        EXPECT_TRUE(List.Read(buffer.data(), room));
        Window.SetElement(&List);
        Window.Show();
    }
    // Selects a row as the user does, unless it is selected already (a second click would take
    // the selection away).
    void Select(int row) {
        if (Window.AudioListBox.GetItemIndex() != row) ClickRow(Window.AudioListBox, row);
        EXPECT_EQ(Window.AudioListBox.GetItemIndex(), row);
    }
    // Which of Add, Edit, Delete, Delete all, Reset, Up and Down are enabled, as letters.
    std::string Buttons() {
        TAudioFormatListForm &f = Window;
        const std::pair<Control *, char> buttons[] = {
            {&f.AudioAddButton, 'A'},       {&f.AudioEditButton, 'E'},  {&f.AudioDeleteButton, 'D'},
            {&f.AudioDeleteAllButton, 'L'}, {&f.AudioResetButton, 'R'}, {&f.AudioUpButton, 'U'},
            {&f.AudioDownButton, 'N'}};
        std::string enabled;
        for (const auto &b : buttons)
            enabled += b.first->IsEnabled() ? b.second : '-';
        return enabled;
    }
    std::vector<std::string> Row(int row) {
        std::string texts[TAudioFormatListForm::ColumnCount];
        bool known = false;
        if (!Window.GetRowTexts(row, texts, known)) return {};
        return {texts[0], texts[1], texts[2], texts[3]};
    }

    AudioFormatListClass List{MaxCount};
    TAudioFormatListForm Window{nullptr};
};

TEST(TAudioFormatListForm, Captions) {
    ListWindow w(FiveFormats);
    TAudioFormatListForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Audio Formats");
    const std::pair<Control *, const char *> captions[] = {
        {&f.AudioAddButton, "Add..."},    {&f.AudioEditButton, "Edit..."},
        {&f.AudioDeleteButton, "Delete"}, {&f.AudioDeleteAllButton, "Delete all"},
        {&f.AudioResetButton, "Reset"},   {&f.FormOKButton, "OK"},
        {&f.FormCancelButton, "Cancel"},
    };
    // Odd caption widths are padded beyond the button's face.
    for (const auto &c : captions)
        EXPECT_NE(c.first->GetText().find(c.second), std::string::npos) << c.second;
    EXPECT_NE(f.AudioUpButton.GetGlyph(), nullptr);
    EXPECT_NE(f.AudioDownButton.GetGlyph(), nullptr);
}

// Each descriptor is a row of four columns; format code 0 is greyed.
TEST(TAudioFormatListForm, Rows) {
    ListWindow w(FiveFormats);
    TAudioFormatListForm &f = w.Window;
    EXPECT_EQ(f.AudioGroupBox.GetText(), " Audio formats (5 slots left) ");
    ASSERT_EQ(f.AudioListBox.GetCount(), 5);
    EXPECT_TRUE(f.AudioListBox.IsEnabled());
    EXPECT_EQ(f.AudioListBox.GetItemIndex(), -1);
    const COLORREF normal = GetSysColor(COLOR_WINDOWTEXT), grey = GetSysColor(COLOR_GRAYTEXT);
    struct Case {
        std::vector<std::string> texts;
        COLORREF color;
    };
    const Case cases[] = {
        {{"LPCM", "2", " channels", ""}, normal},
        {{"AC-3", "6", " channels", "Max: 640 kbit/s"}, normal},
        {{"DTS-HD", "1", " channel", "Flags: 3"}, normal},
        {{"TrueHD", "8", " channels", ""}, normal},
        {{"Other (0)", "2", " channels", "Flags: 5"}, grey},
    };
    for (int row = 0; row < 5; row++) {
        SCOPED_TRACE(row);
        EXPECT_EQ(w.Row(row), cases[row].texts);
        EXPECT_EQ(DrawRow(f.AudioListBox, row).TextColor, cases[row].color);
    }
    EXPECT_EQ(w.Buttons(), "A--L---");
}

// The list's room decides the caption, whether the list can be used and whether Add... can.
TEST(TAudioFormatListForm, Room) {
    Bytes ten = {0x3E};
    for (int i = 0; i < 10; i++)
        ten.insert(ten.end(), {0x09, 0x7F, 0x07});
    struct Case {
        Bytes block;
        int room;
        const char *caption;
        bool usable;
        const char *firstRow;
        const char *buttons;
    };
    const Case cases[] = {
        {{0x20}, FullRoom, " Audio formats (10 slots left) ", true, "No audio formats", "A------"},
        {{0x20}, 4, " Audio formats (1 slot left) ", true, "No audio formats", "A------"},
        {{0x20}, 1, " Audio formats (no space left) ", false, "No audio formats", "-------"},
        // Two bytes of room hold no descriptor.
        {{0x20}, 3, " Audio formats (no space left) ", false, "No audio formats", "-------"},
        // A descriptor's row holds the stand-in of a row drawn in columns, as in every list.
        {ten, FullRoom, " Audio formats (0 slots left) ", true, "Text", "---L---"},
        // The header claims more than the room holds: only what fits is read.
        {ten, 7, " Audio formats (0 slots left) ", true, "Text", "---L---"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.caption << " room " << c.room);
        ListWindow w(c.block, c.room);
        TAudioFormatListForm &f = w.Window;
        EXPECT_EQ(f.AudioGroupBox.GetText(), c.caption);
        EXPECT_EQ(f.AudioListBox.IsEnabled(), c.usable);
        EXPECT_EQ(BackgroundColorOf(f.AudioListBox),
                  GetSysColor(c.usable ? COLOR_WINDOW : COLOR_BTNFACE));
        EXPECT_EQ(TextColorOf(f.AudioListBox),
                  GetSysColor(c.usable ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        EXPECT_EQ(f.AudioListBox.GetRow(0), c.firstRow);
        if (w.List.GetCount() == 0) {
            EXPECT_EQ(f.AudioListBox.GetCount(), 1);
            EXPECT_TRUE(w.Row(0).empty());
            EXPECT_EQ(DrawRow(f.AudioListBox, 0).TextColor, GetSysColor(COLOR_GRAYTEXT));
            // A click on the placeholder row edits nothing, nor does a double click.
            ClickRow(f.AudioListBox, 0);
            EXPECT_EQ(w.Buttons(), c.buttons);
            ModalDriver::Expectation shown = ModalDriver::Expect(
                "Audio Format", [](HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); });
            DoubleClickRow(f.AudioListBox, 0);
            EXPECT_FALSE(shown.Ran());
            ModalDriver::Clear();
            EXPECT_EQ(Encode(w.List), Bytes{0x20});
        } else {
            EXPECT_EQ(f.AudioListBox.GetCount(), w.List.GetCount());
        }
        EXPECT_EQ(w.Buttons(), c.buttons);
    }
}

// A click selects a row; a click on the selected row takes the selection away. Up is disabled
// on the first row and Down on the last.
TEST(TAudioFormatListForm, Selection) {
    ListWindow w(FiveFormats);
    ListBox &list = w.Window.AudioListBox;
    struct Step {
        int click, selected;
        const char *buttons;
    };
    const Step steps[] = {
        {0, 0, "AEDL--N"}, {2, 2, "AEDL-UN"}, {4, 4, "AEDL-U-"},  {4, -1, "A--L---"},
        {4, 4, "AEDL-U-"}, {1, 1, "AEDL-UN"}, {1, -1, "A--L---"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.click);
        ClickRow(list, s.click);
        EXPECT_EQ(list.GetItemIndex(), s.selected);
        EXPECT_EQ(w.Buttons(), s.buttons);
    }
}

// The list buttons, each from a selected row: the block they leave, the row then selected and
// the buttons then enabled. Reset returns to the block read.
TEST(TAudioFormatListForm, ListButtons) {
    const Bytes d0 = Descriptor(FiveFormats, 0), d1 = Descriptor(FiveFormats, 1),
                d2 = Descriptor(FiveFormats, 2), d3 = Descriptor(FiveFormats, 3),
                d4 = Descriptor(FiveFormats, 4);
    using Button = Control &(*)(TAudioFormatListForm &);
    const Button del = [](TAudioFormatListForm &f) -> Control & { return f.AudioDeleteButton; };
    const Button all = [](TAudioFormatListForm &f) -> Control & { return f.AudioDeleteAllButton; };
    const Button up = [](TAudioFormatListForm &f) -> Control & { return f.AudioUpButton; };
    const Button down = [](TAudioFormatListForm &f) -> Control & { return f.AudioDownButton; };
    struct Case {
        const char *name;
        int select;
        Button button;
        Bytes after;
        int selected;
    };
    const Case cases[] = {
        {"delete", 2, del, Block({d0, d1, d3, d4}), 2},
        {"delete the last", 4, del, Block({d0, d1, d2, d3}), -1},
        {"delete all", 1, all, {0x20}, -1},
        {"up", 2, up, Block({d0, d2, d1, d3, d4}), 1},
        {"down", 2, down, Block({d0, d1, d3, d2, d4}), 3},
        {"up from the last", 4, up, Block({d0, d1, d2, d4, d3}), 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListWindow w(FiveFormats);
        TAudioFormatListForm &f = w.Window;
        EXPECT_FALSE(f.AudioResetButton.IsEnabled());
        w.Select(c.select);
        Click(c.button(f));
        EXPECT_EQ(Encode(w.List), c.after);
        EXPECT_EQ(f.AudioListBox.GetItemIndex(), c.selected);
        EXPECT_EQ(f.AudioListBox.GetCount(), std::max(1, w.List.GetCount()));
        EXPECT_TRUE(f.AudioResetButton.IsEnabled());
        Click(f.AudioResetButton);
        EXPECT_EQ(Encode(w.List), FiveFormats);
        EXPECT_EQ(f.AudioListBox.GetItemIndex(), -1);
        EXPECT_EQ(w.Buttons(), "A--L---");
        EXPECT_EQ(f.AudioGroupBox.GetText(), " Audio formats (5 slots left) ");
    }
}

// Plays the user in the format window once it opens.
ModalDriver::Expectation InFormatWindow(std::function<void(TAudioFormatForm &)> act) {
    return ModalDriver::Expect("Audio Format", [act](HWND window) {
        auto *form = dynamic_cast<TAudioFormatForm *>(Form::FromWindow(window));
        ASSERT_NE(form, nullptr);
        act(*form);
    });
}

// Add... and Edit... through the format window: the list changes on OK only. Invalid input
// keeps OK disabled, so Enter does nothing and only Cancel leaves.
TEST(TAudioFormatListForm, AddAndEdit) {
    using Action = std::function<void(TAudioFormatListForm &)>;
    using Play = std::function<void(TAudioFormatForm &)>;
    const Action add = [](TAudioFormatListForm &f) { Click(f.AudioAddButton); };
    const Action edit1 = [](TAudioFormatListForm &f) {
        ClickRow(f.AudioListBox, 1);
        Click(f.AudioEditButton);
    };
    const Action doubleClick4 = [](TAudioFormatListForm &f) { DoubleClickRow(f.AudioListBox, 4); };
    // The first click of the double click takes the selection away; the double click edits
    // the row all the same.
    const Action doubleClickSelected4 = [](TAudioFormatListForm &f) {
        ClickRow(f.AudioListBox, 4);
        DoubleClickRow(f.AudioListBox, 4);
    };
    const Play ok = [](TAudioFormatForm &w) { Click(w.FormOKButton); };
    const Play cancel = [](TAudioFormatForm &w) { Click(w.FormCancelButton); };
    // AC-3 at 448 kbit/s, stereo, 48 kHz only.
    const Play ac3 = [](TAudioFormatForm &w) {
        Choose(w.FormatComboBox, 1);
        Choose(w.ChannelsComboBox, 1);
        CheckBox *rates[] = {&w.SampleRateCheckBox0, &w.SampleRateCheckBox1, &w.SampleRateCheckBox2,
                             &w.SampleRateCheckBox3, &w.SampleRateCheckBox4, &w.SampleRateCheckBox5,
                             &w.SampleRateCheckBox6};
        for (CheckBox *box : rates)
            if (box->IsChecked() != (box == &w.SampleRateCheckBox2)) Click(*box);
        Type(w.BitRate, "448");
        PressKey(w.BitRate, VK_RETURN);
    };
    const Play changedThenCancel = [](TAudioFormatForm &w) {
        Choose(w.FormatComboBox, 10);
        Type(w.Flags, "7");
        Click(w.FormCancelButton);
    };
    // Every kind of bad input, each refused by Enter; then Cancel.
    const Play badThenCancel = [](TAudioFormatForm &w) {
        Choose(w.FormatComboBox, 1);
        for (const char *typed : {"641", "2048", "-8", "", "x", "99999"}) {
            Type(w.BitRate, typed);
            EXPECT_EQ(TextColorOf(w.BitRate), RGB(255, 0, 0)) << typed;
            EXPECT_FALSE(w.FormOKButton.IsEnabled()) << typed;
            PressKey(w.BitRate, VK_RETURN);
            EXPECT_EQ(w.GetModalResult(), ModalResult::None) << typed;
        }
        Choose(w.FormatComboBox, 8);
        for (const char *typed : {"256", "-1", "", "abc"}) {
            Type(w.Flags, typed);
            EXPECT_EQ(TextColorOf(w.Flags), RGB(255, 0, 0)) << typed;
            PressKey(w.Flags, VK_RETURN);
            EXPECT_EQ(w.GetModalResult(), ModalResult::None) << typed;
        }
        Click(w.FormCancelButton);
    };
    // Format 0 shows in no line of the list: its flags can be changed and it stays format 0.
    const Play flags9 = [](TAudioFormatForm &w) {
        EXPECT_EQ(w.FormatComboBox.GetItemIndex(), -1);
        EXPECT_TRUE(w.FlagsGroupBox.IsVisible());
        Type(w.Flags, "9");
        Click(w.FormOKButton);
    };

    const Bytes d0 = Descriptor(FiveFormats, 0), d1 = Descriptor(FiveFormats, 1),
                d2 = Descriptor(FiveFormats, 2), d3 = Descriptor(FiveFormats, 3),
                d4 = Descriptor(FiveFormats, 4);
    struct Case {
        const char *name;
        Action open;
        Play play;
        Bytes after;
        int selected;
    };
    const Case cases[] = {
        {"add the new descriptor", add, ok, Block({d0, d1, d2, d3, d4, {0x0F, 0x7F, 0x07}}), 5},
        {"add AC-3", add, ac3, Block({d0, d1, d2, d3, d4, {0x11, 0x04, 0x38}}), 5},
        {"add, Cancel", add, cancel, FiveFormats, -1},
        {"add, changed, Cancel", add, changedThenCancel, FiveFormats, -1},
        {"add, bad input, Cancel", add, badThenCancel, FiveFormats, -1},
        {"edit to AC-3", edit1, ac3, Block({d0, {0x11, 0x04, 0x38}, d2, d3, d4}), 1},
        {"edit, changed, Cancel", edit1, changedThenCancel, FiveFormats, 1},
        {"edit, bad input, Cancel", edit1, badThenCancel, FiveFormats, 1},
        {"double click edits", doubleClick4, flags9, Block({d0, d1, d2, d3, {0x01, 0x06, 0x09}}),
         4},
        {"double click on the selected row", doubleClickSelected4, flags9,
         Block({d0, d1, d2, d3, {0x01, 0x06, 0x09}}), 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListWindow w(FiveFormats);
        ModalDriver::Expectation shown = InFormatWindow(c.play);
        c.open(w.Window);
        EXPECT_TRUE(shown.Ran());
        ModalDriver::Clear();
        EXPECT_EQ(Encode(w.List), c.after);
        EXPECT_EQ(w.Window.AudioListBox.GetItemIndex(), c.selected);
        EXPECT_EQ(w.Window.AudioListBox.GetCount(), w.List.GetCount());
        // The list window itself is still open.
        EXPECT_EQ(w.Window.GetModalResult(), ModalResult::None);
    }
}

// A new, empty block: the first descriptor added replaces the placeholder row.
TEST(TAudioFormatListForm, FirstDescriptor) {
    ListWindow w({0x20}, 7);
    TAudioFormatListForm &f = w.Window;
    ModalDriver::Expectation shown = InFormatWindow([](TAudioFormatForm &a) {
        Choose(a.ChannelsComboBox, 1);
        Click(a.FormOKButton);
    });
    Click(f.AudioAddButton);
    EXPECT_TRUE(shown.Ran());
    EXPECT_EQ(Encode(w.List), (Bytes{0x23, 0x09, 0x7F, 0x07}));
    EXPECT_EQ(f.AudioGroupBox.GetText(), " Audio formats (1 slot left) ");
    ASSERT_EQ(f.AudioListBox.GetCount(), 1);
    EXPECT_EQ(w.Row(0), (std::vector<std::string>{"LPCM", "2", " channels", ""}));
    EXPECT_EQ(f.AudioListBox.GetItemIndex(), 0);
    EXPECT_EQ(w.Buttons(), "AEDLR--");
}

TEST(TAudioFormatListForm, EscapeCancels) {
    ListWindow w(FiveFormats);
    PressKey(w.Window.AudioListBox, VK_ESCAPE);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::Cancel);
}

// The modal path for real, as the extension block window opens it: a row deleted, one added
// through the format window, then OK.
TAudioFormatListForm *ModalWindow = nullptr;
bool FormatWindowShown = false;

void CALLBACK DeleteAddAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    TAudioFormatListForm &f = *ModalWindow;
    ClickRow(f.AudioListBox, 0);
    Click(f.AudioDeleteButton);
    ModalDriver::Expectation shown = InFormatWindow([](TAudioFormatForm &a) {
        Choose(a.FormatComboBox, 11);
        PressKey(a.Flags, VK_RETURN);
    });
    Click(f.AudioAddButton);
    FormatWindowShown = shown.Ran();
    Click(f.FormOKButton);
}

TEST(TAudioFormatListForm, ModalOK) {
    const Bytes block = {0x26, 0x09, 0x7F, 0x07, 0x15, 0x07, 0x50};
    Bytes buffer(block);
    buffer.resize(FullRoom);
    AudioFormatListClass list(MaxCount);
    ASSERT_TRUE(list.Read(buffer.data(), FullRoom));
    TAudioFormatListForm window(nullptr);
    window.SetElement(&list);
    ModalWindow = &window;
    SetTimer(nullptr, 0, 10, DeleteAddAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    ModalWindow = nullptr;
    EXPECT_TRUE(FormatWindowShown);
    // TrueHD, 8 channels, every rate, no flags.
    EXPECT_EQ(Encode(list), (Bytes{0x26, 0x15, 0x07, 0x50, 0x67, 0x7F, 0x00}));
}

TEST(TAudioFormatListForm, Layout) {
    ListWindow w(FiveFormats);
    TAudioFormatListForm &f = w.Window;
    const CommonMetrics &m = f.GetMetrics();
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.AudioGroupBox, m.TextHeight,
        {&f.AudioListBox, &f.AudioAddButton, &f.AudioEditButton, &f.AudioDeleteButton,
         &f.AudioDeleteAllButton, &f.AudioResetButton, &f.AudioUpButton, &f.AudioDownButton}));
    EXPECT_TRUE(
        LayoutChecks::ApartInside(f, {&f.AudioGroupBox, &f.FormOKButton, &f.FormCancelButton}));
    EXPECT_EQ(f.AudioListBox.GetHeight(), 10 * m.TextHeight + 4);
    // The buttons under the list from its left, the arrows at its right edge.
    RECT list = f.AudioListBox.GetBounds();
    EXPECT_EQ(f.AudioAddButton.GetLeft(), list.left);
    EXPECT_EQ(f.AudioDownButton.GetBounds().right, list.right);
    EXPECT_LT(f.AudioResetButton.GetBounds().right, f.AudioUpButton.GetLeft());
    EXPECT_EQ(f.FormCancelButton.GetBounds().right, f.AudioGroupBox.GetBounds().right + 1);
    // Each column holds its widest text.
    int twelfth = f.AudioListBox.GetWidth() / 12;
    int widestName = 0;
    for (const char *name : {"Other (0)", "Extension", "WMA Pro", "DTS-HD", "TrueHD"})
        widestName = std::max(widestName, f.AudioListBox.MeasureText(name));
    EXPECT_LT(widestName, 2 * twelfth);
    EXPECT_LT(f.AudioListBox.MeasureText("8"), twelfth);
    EXPECT_LT(f.AudioListBox.MeasureText(" channels"), 3 * twelfth);
    EXPECT_LT(f.AudioListBox.MeasureText("Max: 2040 kbit/s"), 4 * twelfth);
    // The longest caption fits the frame.
    EXPECT_GE(f.AudioGroupBox.GetWidth(),
              f.AudioGroupBox.MeasureText(" Audio formats (10 slots left) ") + 2 * m.GroupInset);
}

} // namespace
