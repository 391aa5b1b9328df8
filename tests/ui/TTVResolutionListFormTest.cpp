/*
 * Drives the TV-resolution list form over a TVResolutionListClass of 31 slots and checks its rows,
 * slot caption, buttons, 4:2:0 box and the block it writes. ListWindow reads a block padded or cut
 * to a given room, binds it and shows the form without a modal loop. Encoded writes the block back
 * and keeps as many bytes as the header's low five bits say, plus one. Add..., Edit... and double
 * clicks open the descriptor form, whose modal loop ModalDriver plays by caption, and the list
 * changes only on that form's OK. Reset returns the block and the box to what was read.
 */
#include "ui/forms/TTVResolutionListForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "ModalDriver.h"
#include "model/TVResolutionListClass.h"
#include "ui/forms/TTVResolutionForm.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;
using Bytes = std::vector<unsigned char>;
using Rows = std::vector<std::string>;

namespace {

// Descriptor room of a whole data block; the slot captions count down from it.
const int CollectionSlots = 31;
// Row texts of codes 16, 4 and 1 as the list shows them.
const char Row16[] = "1920x1080 (16:9) @ 60 Hz";
const char Row4[] = "1280x720 (16:9) @ 60 Hz";
const char Row1[] = "640x480 (4:3) @ 60 Hz";
// Placeholder row of an empty list; it is a row of the list box but no descriptor.
const char EmptyRow[] = "No TV resolutions";
// Codes 16 (native), 4 and 1.
const Bytes ThreeCodes = {0x43, 0x90, 0x04, 0x01};

// A block of 31 codes, 1 to 31: the whole room of a data block.
Bytes FullBlock() {
    // Header 0x5F gives 31 + 1 = 32 bytes, so the block fills all 31 slots.
    Bytes block = {0x5F};
    for (int code = 1; code <= 31; code++)
        block.push_back(static_cast<unsigned char>(code));
    return block;
}

// The list window shown without waiting on a block read with `room` bytes for descriptors, as
// the extension block window hands it over.
struct ListWindow {
    explicit ListWindow(const Bytes &block, int room = CollectionSlots) {
        Bytes buffer = block;
        // A first byte of 0xE0 or more, as in the 4:2:0 blocks here, means a tag byte follows the
        // header, so two bytes come before the descriptors.
        int header = block[0] >= 0xE0 ? 2 : 1;
        // Cuts or zero-pads the buffer to the header plus room. With {0x43, 0x01, 0x02, 0x03} and
        // room 4, Read sees five bytes, one slot past the three codes.
        buffer.resize(header + room);
        EXPECT_TRUE(List.Read(buffer.data(), static_cast<int>(buffer.size())));
        Window.SetElement(&List);
        Window.Show();
    }
    Rows Shown() {
        Rows rows;
        for (int i = 0; i < Window.TVListBox.GetCount(); i++)
            rows.push_back(Window.TVListBox.GetRow(i));
        return rows;
    }
    // The block as the extension block window would store it after OK.
    Bytes Encoded() {
        // 32 bytes hold the largest block: one header and 31 slots.
        unsigned char buffer[32] = {};
        // An empty result never equals an expected block, so a failed Write shows up in the
        // comparisons.
        if (!List.Write(buffer, sizeof buffer)) return {};
        // Keeps only the encoded length; header 0xE4, for example, gives 4 + 1 = 5 bytes.
        int length = (buffer[0] & 0x1F) + 1;
        return Bytes(buffer, buffer + length);
    }
    int Selection() { return Window.TVListBox.GetItemIndex(); }
    // The buttons as the selection allows them.
    void ExpectButtonsFor(int s) {
        TTVResolutionListForm &f = Window;
        int count = List.GetCount();
        EXPECT_EQ(f.TVAddButton.IsEnabled(), List.CanAdd());
        EXPECT_EQ(f.TVEditButton.IsEnabled(), s >= 0);
        EXPECT_EQ(f.TVDeleteButton.IsEnabled(), s >= 0);
        EXPECT_EQ(f.TVDeleteAllButton.IsEnabled(), count > 0);
        EXPECT_EQ(f.TVUpButton.IsEnabled(), s > 0);
        EXPECT_EQ(f.TVDownButton.IsEnabled(), s >= 0 && s < count - 1);
    }

    // Declared before Window, so the list outlives the form that points to it.
    TVResolutionListClass List{CollectionSlots};
    TTVResolutionListForm Window{nullptr};
};

TEST(TTVResolutionListForm, AListShowsItsDescriptors) {
    ListWindow w(ThreeCodes);
    TTVResolutionListForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "TV Resolutions");
    // 28 slots left is 31 minus the three codes read.
    EXPECT_EQ(f.TVGroupBox.GetText(), " TV resolutions (28 slots left) ");
    EXPECT_EQ(w.Shown(), (Rows{Row16, Row4, Row1}));
    EXPECT_EQ(w.Selection(), -1);
    EXPECT_EQ(f.YCbCr420.GetText(), "4:2:0 resolutions");
    EXPECT_TRUE(f.YCbCr420.IsEnabled());
    EXPECT_FALSE(f.YCbCr420.IsChecked());
    const std::pair<PushButton *, const char *> captions[] = {
        {&f.TVAddButton, "Add..."},      {&f.TVEditButton, "Edit..."},
        {&f.TVDeleteButton, "Delete"},   {&f.TVDeleteAllButton, "Delete all"},
        {&f.TVResetButton, "Reset"},     {&f.FormOKButton, "OK"},
        {&f.FormCancelButton, "Cancel"},
    };
    // Odd caption widths are padded out of sight at the normal size.
    for (const auto &c : captions)
        EXPECT_NE(c.first->GetText().find(c.second), std::string::npos) << c.second;
    w.ExpectButtonsFor(-1);
    // Nothing has changed yet, so there is nothing to reset.
    EXPECT_FALSE(f.TVResetButton.IsEnabled());
    EXPECT_TRUE(f.TVListBox.IsEnabled());
    EXPECT_EQ(BackgroundColorOf(f.TVListBox), GetSysColor(COLOR_WINDOW));
}

TEST(TTVResolutionListForm, EmptyAndFullLists) {
    struct Case {
        const char *name;
        Bytes block;
        int room;
        const char *caption;
        Rows rows;
        bool listEnabled, boxEnabled, boxChecked, add;
    };
    // Only its size is compared: 31 empty strings stand for the 31 rows of the full block, whose
    // texts are checked after the loop.
    Rows full;
    for (int i = 0; i < 31; i++)
        full.push_back("");
    // Each case reads a block into a given room. Without room the list is disabled and greyed, and
    // a 4:2:0 block without room keeps its box enabled and ticked. A full block disables the box,
    // since the tag takes a slot.
    const Case cases[] = {
        {"empty",
         {0x40},
         31,
         " TV resolutions (31 slots left) ",
         {EmptyRow},
         true,
         true,
         false,
         true},
        {"full", FullBlock(), 31, " TV resolutions (0 slots left) ", full, true, false, false,
         false},
        {"no room",
         {0x40},
         0,
         " TV resolutions (no space left) ",
         {EmptyRow},
         false,
         false,
         false,
         false},
        {"4:2:0 without room",
         {0xE1, 0x0E},
         0,
         " TV resolutions (no space left) ",
         {EmptyRow},
         false,
         true,
         true,
         false},
        {"one slot",
         {0x40},
         1,
         " TV resolutions (1 slot left) ",
         {EmptyRow},
         true,
         true,
         false,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListWindow w(c.block, c.room);
        TTVResolutionListForm &f = w.Window;
        EXPECT_EQ(f.TVGroupBox.GetText(), c.caption);
        Rows shown = w.Shown();
        ASSERT_EQ(shown.size(), c.rows.size());
        // The full list's texts are skipped here; its first and last rows are checked below.
        if (c.rows != full) {
            EXPECT_EQ(shown, c.rows);
        }
        EXPECT_EQ(f.TVListBox.IsEnabled(), c.listEnabled);
        EXPECT_EQ(BackgroundColorOf(f.TVListBox),
                  GetSysColor(c.listEnabled ? COLOR_WINDOW : COLOR_BTNFACE));
        EXPECT_EQ(f.YCbCr420.IsEnabled(), c.boxEnabled);
        EXPECT_EQ(f.YCbCr420.IsChecked(), c.boxChecked);
        EXPECT_EQ(f.TVAddButton.IsEnabled(), c.add);
        EXPECT_EQ(w.Selection(), -1);
        w.ExpectButtonsFor(-1);
    }
    // Codes 1 and 31 open and close the full block.
    ListWindow w(FullBlock());
    EXPECT_EQ(w.Shown()[0], "640x480 (4:3) @ 60 Hz");
    EXPECT_EQ(w.Shown()[30], "1920x1080 (16:9) @ 50 Hz");
}

// A list without room takes no selection: the list's own refresh clears it.
TEST(TTVResolutionListForm, AListWithoutRoomKeepsNoSelection) {
    ListWindow w({0x40}, 0);
    // Forcing a refresh still leaves no row selected, and the disabled colours stay.
    w.Window.Refresh(&w.Window.TVGroupBox, 0);
    EXPECT_EQ(w.Selection(), -1);
    EXPECT_EQ(BackgroundColorOf(w.Window.TVListBox), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(TextColorOf(w.Window.TVListBox), GetSysColor(COLOR_GRAYTEXT));
}

// Native codes are bold; codes the table does not mark for display are grey.
TEST(TTVResolutionListForm, RowsAreDrawnByCode) {
    // 16 native, 16, 2 (720x480 4:3), 240 (not in the table), 193.
    ListWindow w({0x45, 0x90, 0x10, 0x02, 0xF0, 0xC1});
    ListBox &list = w.Window.TVListBox;
    EXPECT_EQ(w.Shown(), (Rows{Row16, Row16, "720x480 (4:3) @ 60 Hz", "Other (240)",
                               "5120x2160 (21:9) @ 120 Hz"}));
    struct Case {
        int row;
        bool grey;
    };
    // Rows 2 and 3 are the grey ones; every row, grey or not, puts some ink down.
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        DrawnRow drawn = DrawRow(list, c.row);
        EXPECT_EQ(drawn.TextColor,
                  c.grey ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_WINDOWTEXT));
        EXPECT_GT(drawn.Ink, 0);
    }
    // The same text, bold and regular.
    EXPECT_GT(DrawRow(list, 0).Ink, DrawRow(list, 1).Ink);
    // A grey row that is selected shows grey behind its text.
    ClickRow(list, 2);
    EXPECT_EQ(DrawRow(list, 2).BackgroundColor, GetSysColor(COLOR_GRAYTEXT));

    ListWindow empty({0x40});
    // The placeholder row of an empty list is drawn grey too.
    EXPECT_EQ(DrawRow(empty.Window.TVListBox, 0).TextColor, GetSysColor(COLOR_GRAYTEXT));
}

TEST(TTVResolutionListForm, ClickingTheSelectedRowAgainClearsTheSelection) {
    ListWindow w(ThreeCodes);
    ListBox &list = w.Window.TVListBox;
    // A click on the selected row clears the selection, and a further click selects it again.
    // Clicking another row moves the selection, and the buttons follow each state.
    ClickRow(list, 1);
    EXPECT_EQ(w.Selection(), 1);
    w.ExpectButtonsFor(1);
    ClickRow(list, 1);
    EXPECT_EQ(w.Selection(), -1);
    w.ExpectButtonsFor(-1);
    ClickRow(list, 1);
    EXPECT_EQ(w.Selection(), 1);
    ClickRow(list, 0);
    EXPECT_EQ(w.Selection(), 0);
    w.ExpectButtonsFor(0);
}

// The 4:2:0 box switches the block kind; the extended tag takes a slot. Reset brings back both
// the kind and the room.
TEST(TTVResolutionListForm, SwitchingTo420ChangesTheRoom) {
    struct Case {
        const char *name;
        Bytes block;
        int room;
        bool enabled;
        const char *before, *after;
        Bytes encoded;
    };
    // Each case clicks the box, then Reset. Ticking puts the codes behind header 0xE4 and tag 0x0E
    // and costs one slot, while unticking drops the tag and frees one. When the box is disabled
    // the click changes nothing and Reset stays off.
    const Case cases[] = {
        {"three codes",
         ThreeCodes,
         31,
         true,
         " TV resolutions (28 slots left) ",
         " TV resolutions (27 slots left) ",
         {0xE4, 0x0E, 0x90, 0x04, 0x01}},
        {"a 4:2:0 block",
         {0xE3, 0x0E, 0x61, 0x66},
         30,
         true,
         " TV resolutions (28 slots left) ",
         " TV resolutions (29 slots left) ",
         {0x42, 0x61, 0x66}},
        {"one slot left",
         {0x43, 0x01, 0x02, 0x03},
         4,
         true,
         " TV resolutions (1 slot left) ",
         " TV resolutions (0 slots left) ",
         {0xE4, 0x0E, 0x01, 0x02, 0x03}},
        {"4:2:0 without room",
         {0xE1, 0x0E},
         0,
         true,
         " TV resolutions (no space left) ",
         " TV resolutions (1 slot left) ",
         {0x40}},
        {"full", FullBlock(), 31, false, " TV resolutions (0 slots left) ",
         " TV resolutions (0 slots left) ", FullBlock()},
        {"a budget of 5 bytes, full",
         {0x44, 0x01, 0x02, 0x03, 0x04},
         4,
         false,
         " TV resolutions (0 slots left) ",
         " TV resolutions (0 slots left) ",
         {0x44, 0x01, 0x02, 0x03, 0x04}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListWindow w(c.block, c.room);
        TTVResolutionListForm &f = w.Window;
        bool was = f.YCbCr420.IsChecked();
        EXPECT_EQ(f.YCbCr420.IsEnabled(), c.enabled);
        EXPECT_EQ(f.TVGroupBox.GetText(), c.before);
        Click(f.YCbCr420);
        // A disabled box ignores the click.
        EXPECT_EQ(f.YCbCr420.IsChecked(), c.enabled ? !was : was);
        EXPECT_EQ(w.List.GetYCbCr420(), f.YCbCr420.IsChecked());
        EXPECT_EQ(f.TVGroupBox.GetText(), c.after);
        EXPECT_EQ(f.TVAddButton.IsEnabled(), w.List.CanAdd());
        // The block written right after the click, before Reset.
        EXPECT_EQ(w.Encoded(), c.encoded);
        EXPECT_EQ(f.TVResetButton.IsEnabled(), c.enabled);
        Click(f.TVResetButton);
        EXPECT_EQ(f.YCbCr420.IsChecked(), was);
        EXPECT_EQ(f.TVGroupBox.GetText(), c.before);
        // Reset brings back the exact block that was read, including any 4:2:0 tag.
        EXPECT_EQ(w.Encoded(), c.block);
        EXPECT_FALSE(f.TVResetButton.IsEnabled());
    }
}

// 4:2:0 ticked on a list with one slot left: the list is then full, so Add... is gone, and the
// box can still be unticked.
TEST(TTVResolutionListForm, TheLastSlotGoesToThe420Tag) {
    ListWindow w({0x43, 0x01, 0x02, 0x03}, 4);
    TTVResolutionListForm &f = w.Window;
    Click(f.YCbCr420);
    EXPECT_FALSE(f.TVAddButton.IsEnabled());
    EXPECT_TRUE(f.YCbCr420.IsEnabled());
    Click(f.YCbCr420);
    EXPECT_TRUE(f.TVAddButton.IsEnabled());
    // Unticking restores the block that was read.
    EXPECT_EQ(w.Encoded(), (Bytes{0x43, 0x01, 0x02, 0x03}));
}

TEST(TTVResolutionListForm, ListButtons) {
    using Button = PushButton &(*)(TTVResolutionListForm &);
    struct Step {
        int select;
        Button button;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
        Rows rows;
        int selection;
        Bytes encoded;
        bool reset;
    };
    // Function pointers made from captureless lambdas pick a button of the form built in each
    // case.
    const Button del = [](TTVResolutionListForm &f) -> PushButton & { return f.TVDeleteButton; };
    const Button all = [](TTVResolutionListForm &f) -> PushButton & { return f.TVDeleteAllButton; };
    const Button reset = [](TTVResolutionListForm &f) -> PushButton & { return f.TVResetButton; };
    const Button up = [](TTVResolutionListForm &f) -> PushButton & { return f.TVUpButton; };
    const Button down = [](TTVResolutionListForm &f) -> PushButton & { return f.TVDownButton; };
    // A step with select -1 presses its button on the current selection. The selection follows a
    // moved row, moves to the row that takes a deleted row's place and clears when the last row
    // goes. Reset is off whenever the list matches the one read.
    const Case cases[] = {
        {"delete the first", {{0, del}}, {Row4, Row1}, 0, {0x42, 0x04, 0x01}, true},
        {"delete the last", {{2, del}}, {Row16, Row4}, -1, {0x42, 0x90, 0x04}, true},
        {"up", {{1, up}}, {Row4, Row16, Row1}, 0, {0x43, 0x04, 0x90, 0x01}, true},
        {"down", {{1, down}}, {Row16, Row1, Row4}, 2, {0x43, 0x90, 0x01, 0x04}, true},
        {"down twice",
         {{0, down}, {-1, down}},
         {Row4, Row1, Row16},
         2,
         {0x43, 0x04, 0x01, 0x90},
         true},
        {"delete all", {{-1, all}}, {EmptyRow}, -1, {0x40}, true},
        {"delete, then reset", {{0, del}, {-1, reset}}, {Row16, Row4, Row1}, -1, ThreeCodes, false},
        {"up and back down", {{2, up}, {-1, down}}, {Row16, Row4, Row1}, 2, ThreeCodes, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListWindow w(ThreeCodes);
        TTVResolutionListForm &f = w.Window;
        for (const Step &step : c.steps) {
            // Selects first only when the step names a row; otherwise the button acts on the
            // selection the previous step left.
            if (step.select >= 0) ClickRow(f.TVListBox, step.select);
            Click(step.button(f));
        }
        EXPECT_EQ(w.Shown(), c.rows);
        EXPECT_EQ(w.Selection(), c.selection);
        w.ExpectButtonsFor(c.selection);
        EXPECT_EQ(f.TVResetButton.IsEnabled(), c.reset);
        // Every case starts from three codes, so the slots left are 31 less the rows kept.
        EXPECT_EQ(f.TVGroupBox.GetText(),
                  " TV resolutions (" + std::to_string(31 - w.List.GetCount()) + " slots left) ");
        EXPECT_EQ(w.Encoded(), c.encoded);
    }
}

// Plays the user in the descriptor window once it opens.
ModalDriver::Expectation InDescriptorWindow(std::function<void(TTVResolutionForm &)> act) {
    // Matches the descriptor form by its caption; if the window is not a TTVResolutionForm, act is
    // not run.
    return ModalDriver::Expect("TV Resolution", [act](HWND window) {
        auto *form = dynamic_cast<TTVResolutionForm *>(Form::FromWindow(window));
        if (form) act(*form);
    });
}

// Add... and Edit... through the descriptor window: the list changes on OK only.
TEST(TTVResolutionListForm, AddingAndEditingThroughTheDescriptorWindow) {
    using Action = std::function<void(TTVResolutionListForm &)>;
    const Action add = [](TTVResolutionListForm &f) { Click(f.TVAddButton); };
    const Action edit1 = [](TTVResolutionListForm &f) {
        ClickRow(f.TVListBox, 1);
        Click(f.TVEditButton);
    };
    // A double click on row 2 opens the descriptor form on that row's code, just as Edit... does
    // for row 1.
    const Action doubleClick2 = [](TTVResolutionListForm &f) { DoubleClickRow(f.TVListBox, 2); };
    // In the window: the mode it opened with, then a mode, a format or a typed code, and OK or
    // Cancel.
    struct Play {
        int mode, format;
        const char *code;
        bool ok;
    };
    struct Case {
        const char *name;
        Action open;
        int openedMode, openedFormat;
        Play play;
        Rows rows;
        int selection;
        Bytes encoded;
    };
    // Add... opens on mode 0 and format 0, and Edit... on row 1 opens on the mode and format of
    // code 4. An added code goes to the end and is selected. A cancelled Add leaves no selection,
    // while a cancelled Edit keeps its row selected.
    const Case cases[] = {
        {"add, OK",
         add,
         0,
         0,
         {8, 5, nullptr, true},
         {Row16, Row4, Row1, "3840x2160 (16:9) @ 60 Hz"},
         3,
         {0x44, 0x90, 0x04, 0x01, 0x61}},
        {"add, Cancel", add, 0, 0, {8, 5, nullptr, false}, {Row16, Row4, Row1}, -1, ThreeCodes},
        {"edit, OK",
         edit1,
         3,
         5,
         {3, 0, nullptr, true},
         {Row16, "1280x720 (16:9) @ 24 Hz", Row1},
         1,
         {0x43, 0x90, 0x3C, 0x01}},
        {"edit, Cancel", edit1, 3, 5, {6, 0, nullptr, false}, {Row16, Row4, Row1}, 1, ThreeCodes},
        {"double click edits, OK",
         doubleClick2,
         0,
         0,
         {13, -1, "250", true},
         {Row16, Row4, "Other (250)"},
         2,
         {0x43, 0x90, 0x04, 0xFA}},
        {"double click edits, Cancel",
         doubleClick2,
         0,
         0,
         {13, -1, "250", false},
         {Row16, Row4, Row1},
         2,
         ThreeCodes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListWindow w(ThreeCodes);
        // -2 sits apart from -1, no selection, so a window that never opened shows up in the
        // checks.
        int openedMode = -2, openedFormat = -2;
        Play play = c.play;
        // Runs inside c.open while the descriptor form's modal loop is running, and closes it with
        // OK or Cancel.
        ModalDriver::Expectation shown = InDescriptorWindow([&](TTVResolutionForm &d) {
            openedMode = d.ModeComboBox.GetItemIndex();
            openedFormat = d.FormatComboBox.GetItemIndex();
            Choose(d.ModeComboBox, play.mode);
            // A negative format or a null code leaves that control untouched; on the Other row the
            // code is typed instead of a format chosen.
            if (play.format >= 0) Choose(d.FormatComboBox, play.format);
            if (play.code) Type(d.Code, play.code);
            Click(play.ok ? d.FormOKButton : d.FormCancelButton);
        });
        c.open(w.Window);
        EXPECT_TRUE(shown.Ran());
        // Clears the expectation so that it cannot catch a window of the next case.
        ModalDriver::Clear();
        EXPECT_EQ(openedMode, c.openedMode);
        EXPECT_EQ(openedFormat, c.openedFormat);
        EXPECT_EQ(w.Shown(), c.rows);
        EXPECT_EQ(w.Selection(), c.selection);
        EXPECT_EQ(w.Encoded(), c.encoded);
    }
}

// The placeholder row of an empty list is no descriptor: a double click on it opens nothing.
TEST(TTVResolutionListForm, DoubleClickingThePlaceholderOpensNothing) {
    ListWindow w({0x40});
    ModalDriver::Expectation shown =
        InDescriptorWindow([](TTVResolutionForm &d) { Click(d.FormCancelButton); });
    DoubleClickRow(w.Window.TVListBox, 0);
    EXPECT_FALSE(shown.Ran());
    ModalDriver::Clear();
    // The double click selects the placeholder row, yet the buttons behave as if nothing were
    // selected.
    EXPECT_EQ(w.Selection(), 0);
    w.ExpectButtonsFor(-1);
}

// Typed codes that are not valid keep OK and Enter from closing the descriptor window, so they
// never reach the list.
TEST(TTVResolutionListForm, BadCodesNeverReachTheList) {
    const char *const typed[] = {"0", "256", "999", "", "-1", "abc", "9999", "-"};
    ListWindow w(ThreeCodes);
    std::vector<bool> closed;
    std::vector<bool> okEnabled;
    // Each bad code is typed, then OK is clicked and Enter pressed, and the window must still be
    // open after both.
    ModalDriver::Expectation shown = InDescriptorWindow([&](TTVResolutionForm &d) {
        Choose(d.ModeComboBox, 13);
        for (const char *text : typed) {
            Type(d.Code, text);
            okEnabled.push_back(d.FormOKButton.IsEnabled());
            Click(d.FormOKButton);
            PressKey(d.Code, VK_RETURN);
            closed.push_back(d.GetModalResult() != ModalResult::None);
        }
        // Cancel finally closes the window, so the Add is dropped.
        Click(d.FormCancelButton);
    });
    Click(w.Window.TVAddButton);
    EXPECT_TRUE(shown.Ran());
    ModalDriver::Clear();
    // A shorter record would mean the loop stopped early, so the sizes must match before indexing.
    ASSERT_EQ(closed.size(), sizeof typed / sizeof typed[0]);
    for (size_t i = 0; i < closed.size(); i++) {
        EXPECT_FALSE(closed[i]) << typed[i];
        EXPECT_FALSE(okEnabled[i]) << typed[i];
    }
    EXPECT_EQ(w.Shown(), (Rows{Row16, Row4, Row1}));
    EXPECT_EQ(w.Encoded(), ThreeCodes);
}

TEST(TTVResolutionListForm, EscapeCancels) {
    ListWindow w(ThreeCodes);
    // Escape on the list sets Cancel even without a modal loop.
    PressKey(w.Window.TVListBox, VK_ESCAPE);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::Cancel);
}

// The modal path for real, as the extension block window uses it: move the first code down,
// switch to 4:2:0 and press Enter.
TTVResolutionListForm *ModalWindow = nullptr;

// Reaches the form only through ModalWindow, which is set for the span of ShowModal.
void CALLBACK MoveSwitchAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    // Killed first so it runs once, inside ShowModal's message loop; Enter on the list then acts
    // as OK.
    KillTimer(nullptr, timer);
    ClickRow(ModalWindow->TVListBox, 0);
    Click(ModalWindow->TVDownButton);
    Click(ModalWindow->YCbCr420);
    PressKey(ModalWindow->TVListBox, VK_RETURN);
}

TEST(TTVResolutionListForm, ModalOK) {
    Bytes block = ThreeCodes;
    // 32 bytes are the header and all 31 slots, the size ListWindow would pad to.
    block.resize(32);
    TVResolutionListClass list(CollectionSlots);
    ASSERT_TRUE(list.Read(block.data(), static_cast<int>(block.size())));
    TTVResolutionListForm window(nullptr);
    window.SetElement(&list);
    ModalWindow = &window;
    SetTimer(nullptr, 0, 10, MoveSwitchAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    ModalWindow = nullptr;
    unsigned char written[32] = {};
    ASSERT_TRUE(list.Write(written, sizeof written));
    // The moved code 16 now sits second, behind header 0xE4 and tag 0x0E; only the five encoded
    // bytes are compared.
    EXPECT_EQ(Bytes(written, written + 5), (Bytes{0xE4, 0x0E, 0x04, 0x90, 0x01}));
}

TEST(TTVResolutionListForm, Layout) {
    ListWindow w(ThreeCodes);
    TTVResolutionListForm &f = w.Window;
    const CommonMetrics &m = f.GetMetrics();
    // The list is sixteen text lines high plus four pixels.
    EXPECT_EQ(f.TVListBox.GetHeight(), 16 * m.TextHeight + 4);
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.TVGroupBox, m.TextHeight,
                                         {&f.TVListBox, &f.TVAddButton, &f.TVEditButton,
                                          &f.TVDeleteButton, &f.TVDeleteAllButton, &f.TVResetButton,
                                          &f.TVUpButton, &f.TVDownButton}));
    // The buttons in one row under the list, the arrows at its right edge.
    RECT list = f.TVListBox.GetBounds();
    EXPECT_EQ(f.TVAddButton.GetLeft(), list.left);
    EXPECT_EQ(f.TVDownButton.GetBounds().right, list.right);
    EXPECT_LT(f.TVResetButton.GetBounds().right, f.TVUpButton.GetLeft());
    for (const Control *b : {static_cast<const Control *>(&f.TVEditButton),
                             static_cast<const Control *>(&f.TVDeleteAllButton),
                             static_cast<const Control *>(&f.TVUpButton)})
        EXPECT_EQ(b->GetTop(), f.TVAddButton.GetTop());
    // The 4:2:0 box on the top edge at the right, clear of the longest caption.
    RECT group = f.TVGroupBox.GetBounds(), box = f.YCbCr420.GetBounds();
    // The box's vertical centre lies on the middle of the caption line, within one pixel.
    EXPECT_LE(std::abs((box.top + box.bottom) / 2 - (group.top + m.TextHeight / 2)), 1);
    EXPECT_EQ(box.right, list.right);
    // The box stays clear of the caption with 28 slots left, which the test takes as the longest.
    EXPECT_GT(box.left, group.left + m.GroupInset +
                            f.YCbCr420.MeasureText(" TV resolutions (28 slots left) "));
    // Wide enough for its text plus the check box's own extra width.
    EXPECT_GE(box.right - box.left, f.YCbCr420.MeasureText("4:2:0 resolutions") + m.CheckBoxExtra);
    EXPECT_TRUE(LayoutChecks::ApartInside(f, {&f.YCbCr420, &f.FormOKButton, &f.FormCancelButton}));
    EXPECT_TRUE(
        LayoutChecks::ApartInside(f, {&f.TVGroupBox, &f.FormOKButton, &f.FormCancelButton}));

    // A full block shows every code without scrolling, each text whole in its column.
    ListWindow full(FullBlock());
    RECT client = {}, last = {};
    GetClientRect(full.Window.TVListBox.GetHandle(), &client);
    // Rectangle of the last of 31 rows; it must lie inside the client area and hold the longest
    // row text with four pixels to spare.
    SendMessageA(full.Window.TVListBox.GetHandle(), LB_GETITEMRECT, 30,
                 reinterpret_cast<LPARAM>(&last));
    EXPECT_LE(last.right, client.right);
    EXPECT_LE(last.bottom, client.bottom);
    EXPECT_LE(full.Window.TVListBox.MeasureText("10240x4320 (21:9) @ 120 Hz") + 4,
              last.right - last.left);
}

} // namespace
