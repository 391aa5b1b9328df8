#include "ui/forms/TDIDDetailedResolutionListForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "ModalDriver.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DetailedResolutionClass.h"
#include "ui/forms/TDetailedResolutionForm.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;
using Bytes = std::vector<unsigned char>;

namespace {

// The payload room of a DisplayID section.
const int SectionSize = 121;

// 1920x1080 at 148.50 MHz, porches 88/44/148 and 4/5/36, both polarities positive: as an 18-byte
// descriptor (the reference the extension block window hands over) and as a type I timing with
// another active width.
const unsigned char Descriptor1080[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                          0x2C, 0x45, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1E};
Bytes Timing(int hActive) {
    Bytes t = {0x01, 0x3A, 0x00, 0x00, 0x7F, 0x07, 0x17, 0x01, 0x57, 0x80,
               0x2B, 0x00, 0x37, 0x04, 0x2C, 0x00, 0x03, 0x80, 0x04, 0x00};
    t[4] = static_cast<unsigned char>((hActive - 1) & 0xFF);
    t[5] = static_cast<unsigned char>((hActive - 1) >> 8);
    return t;
}

// A type I block holding timings of the given active widths.
Bytes Block(std::initializer_list<int> widths) {
    Bytes b = {0x03, 0x00, static_cast<unsigned char>(20 * widths.size())};
    for (int w : widths) {
        Bytes t = Timing(w);
        b.insert(b.end(), t.begin(), t.end());
    }
    return b;
}

Bytes Encoded(DIDDetailedResolutionListClass &list) {
    Bytes b(SectionSize);
    EXPECT_TRUE(list.Write(b.data(), SectionSize));
    b.resize(list.GetSize() + 3);
    return b;
}

std::vector<std::string> Rows(ListBox &box) {
    std::vector<std::string> rows;
    for (int i = 0; i < box.GetCount(); i++)
        rows.push_back(box.GetRow(i));
    return rows;
}

// Each row's width as the text begins with it, or the row's text when it is no timing.
std::vector<std::string> Widths(ListBox &box) {
    std::vector<std::string> widths;
    for (const std::string &row : Rows(box))
        widths.push_back(row.substr(0, row.find('x') == 4 ? 4 : std::string::npos));
    return widths;
}

// The window shown without waiting: on a new block with the given bytes left in the extension
// block, or on a block read from a data block collection slot.
struct ListWindow {
    explicit ListWindow(int bytesLeft) : List(5) {
        EXPECT_TRUE(List.SetMaxSize(bytesLeft - 3));
        Open();
    }
    explicit ListWindow(const Bytes &block, DIDDetailedResolutionListClass::Form form =
                                                DIDDetailedResolutionListClass::TypeI)
        : List(5, form) {
        Bytes slot = block;
        slot.resize(SectionSize);
        EXPECT_TRUE(List.Read(slot.data(), SectionSize));
        Open();
    }
    void Open() {
        EXPECT_TRUE(Reference.Read(Descriptor1080, sizeof Descriptor1080));
        Window.SetElement(&List, Reference);
        Window.Show();
    }
    // Buttons enabled as 0s and 1s: Add, Edit, Delete, Delete all, Reset, up, down.
    std::string Buttons() {
        TDIDDetailedResolutionListForm &f = Window;
        std::string s;
        for (const Control *b : std::initializer_list<const Control *>{
                 &f.DetailedAddButton, &f.DetailedEditButton, &f.DetailedDeleteButton,
                 &f.DetailedDeleteAllButton, &f.DetailedResetButton, &f.DetailedUpButton,
                 &f.DetailedDownButton})
            s += b->IsEnabled() ? '1' : '0';
        return s;
    }

    DIDDetailedResolutionListClass List;
    DetailedResolutionClass Reference{0};
    TDIDDetailedResolutionListForm Window{nullptr};
};

// Plays the user in the detailed resolution window once it opens.
ModalDriver::Expectation InDetailedWindow(std::function<void(TDetailedResolutionForm &)> act) {
    return ModalDriver::Expect("Detailed Resolution", [act](HWND window) {
        auto *form = dynamic_cast<TDetailedResolutionForm *>(Form::FromWindow(window));
        if (form) act(*form);
    });
}
ModalDriver::Expectation PressInDetailedWindow(bool ok) {
    return InDetailedWindow(
        [ok](TDetailedResolutionForm &w) { Click(ok ? w.FormOKButton : w.FormCancelButton); });
}

TEST(TDIDDetailedResolutionListForm, Captions) {
    ListWindow w(Block({1920}));
    TDIDDetailedResolutionListForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Detailed Resolutions");
    EXPECT_EQ(f.DetailedGroupBox.GetText(), " Detailed resolutions (4 slots left) ");
    EXPECT_EQ(Rows(f.DetailedListBox),
              std::vector<std::string>{"1920x1080 @ 60.000 Hz (148.50 MHz) [+/+]"});
    const std::pair<PushButton *, const char *> buttons[] = {
        {&f.DetailedAddButton, "Add..."},    {&f.DetailedEditButton, "Edit..."},
        {&f.DetailedDeleteButton, "Delete"}, {&f.DetailedDeleteAllButton, "Delete all"},
        {&f.DetailedResetButton, "Reset"},   {&f.FormOKButton, "OK"},
        {&f.FormCancelButton, "Cancel"},
    };
    for (const auto &b : buttons)
        EXPECT_NE(b.first->GetText().find(b.second), std::string::npos) << b.second;
    EXPECT_NE(f.DetailedUpButton.GetGlyph(), nullptr);
    EXPECT_NE(f.DetailedDownButton.GetGlyph(), nullptr);
}

// A new block: the budget is the bytes left minus the block's header, in whole timings.
TEST(TDIDDetailedResolutionListForm, NewBlockByBytesLeft) {
    struct Case {
        int bytesLeft;
        const char *caption;
        bool listEnabled;
        const char *buttons;
    } cases[] = {
        {121, " Detailed resolutions (5 slots left) ", true, "1000000"},
        {23, " Detailed resolutions (1 slot left) ", true, "1000000"},
        {22, " Detailed resolutions (no space left) ", false, "0000000"},
        {10, " Detailed resolutions (no space left) ", false, "0000000"},
        {3, " Detailed resolutions (no space left) ", false, "0000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytesLeft);
        ListWindow w(c.bytesLeft);
        TDIDDetailedResolutionListForm &f = w.Window;
        EXPECT_EQ(f.DetailedGroupBox.GetText(), c.caption);
        EXPECT_EQ(Rows(f.DetailedListBox), std::vector<std::string>{"No detailed resolutions"});
        EXPECT_EQ(DrawRow(f.DetailedListBox, 0).TextColor, GetSysColor(COLOR_GRAYTEXT));
        EXPECT_EQ(f.DetailedListBox.IsEnabled(), c.listEnabled);
        EXPECT_EQ(f.DetailedListBox.GetBackgroundColor(),
                  GetSysColor(c.listEnabled ? COLOR_WINDOW : COLOR_BTNFACE));
        EXPECT_EQ(f.DetailedListBox.GetItemIndex(), -1);
        EXPECT_EQ(w.Buttons(), c.buttons);
        // OK stores an empty block.
        EXPECT_TRUE(f.FormOKButton.IsEnabled());
        Click(f.FormOKButton);
        EXPECT_EQ(f.GetModalResult(), ModalResult::OK);
        EXPECT_EQ(Encoded(w.List), (Bytes{0x03, 0x00, 0x00}));
    }
}

// A new timing starts from the reference, stored as a 20-byte type I timing.
TEST(TDIDDetailedResolutionListForm, AddStoresTheReferenceAsTypeI) {
    ListWindow w(SectionSize);
    ModalDriver::Expectation shown = InDetailedWindow([](TDetailedResolutionForm &d) {
        EXPECT_EQ(d.HActive.GetText(), "1920");
        EXPECT_TRUE(d.Native.IsVisible() && d.Native.IsEnabled());
        Click(d.FormOKButton);
    });
    Click(w.Window.DetailedAddButton);
    EXPECT_TRUE(shown.Ran());
    EXPECT_EQ(Encoded(w.List), Block({1920}));
    EXPECT_EQ(Rows(w.Window.DetailedListBox),
              std::vector<std::string>{"1920x1080 @ 60.000 Hz (148.50 MHz) [+/+]"});
    EXPECT_EQ(w.Window.DetailedListBox.GetItemIndex(), 0);
    EXPECT_EQ(DrawRow(w.Window.DetailedListBox, 0).TextColor, GetSysColor(COLOR_HIGHLIGHTTEXT));
    EXPECT_EQ(w.Window.DetailedGroupBox.GetText(), " Detailed resolutions (4 slots left) ");
    EXPECT_EQ(w.Buttons(), "1111100");
}

TEST(TDIDDetailedResolutionListForm, EditStoresTheChange) {
    ListWindow w(Block({1920, 1600}));
    ClickRow(w.Window.DetailedListBox, 1);
    ModalDriver::Expectation shown = InDetailedWindow([](TDetailedResolutionForm &d) {
        EXPECT_EQ(d.HActive.GetText(), "1600");
        Type(d.HActive, "1280");
        Click(d.FormOKButton);
    });
    Click(w.Window.DetailedEditButton);
    EXPECT_TRUE(shown.Ran());
    Bytes bytes = Encoded(w.List);
    ASSERT_EQ(bytes.size(), 43u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 3), (Bytes{0x03, 0x00, 40}));
    EXPECT_EQ(Bytes(bytes.begin() + 3, bytes.begin() + 23), Timing(1920)) << "untouched";
    EXPECT_EQ(Widths(w.Window.DetailedListBox), (std::vector<std::string>{"1920", "1280"}));
    EXPECT_EQ(bytes[23 + 4], 0xFF);
    EXPECT_EQ(bytes[23 + 5], 0x04);
    EXPECT_EQ(w.Window.DetailedListBox.GetItemIndex(), 1);
    EXPECT_TRUE(w.Window.DetailedResetButton.IsEnabled());
}

// Cancel in the detailed resolution window leaves the list as it was.
TEST(TDIDDetailedResolutionListForm, CancelInTheTimingWindowChangesNothing) {
    const Bytes block = Block({1920, 1600});
    ListWindow w(block);
    ModalDriver::Expectation added = InDetailedWindow([](TDetailedResolutionForm &d) {
        Type(d.HActive, "1024");
        Click(d.FormCancelButton);
    });
    Click(w.Window.DetailedAddButton);
    EXPECT_TRUE(added.Ran());
    EXPECT_EQ(Encoded(w.List), block);

    ClickRow(w.Window.DetailedListBox, 0);
    ModalDriver::Expectation edited = InDetailedWindow([](TDetailedResolutionForm &d) {
        Type(d.HActive, "1024");
        Click(d.FormCancelButton);
    });
    Click(w.Window.DetailedEditButton);
    EXPECT_TRUE(edited.Ran());
    EXPECT_EQ(Encoded(w.List), block);
    EXPECT_EQ(Widths(w.Window.DetailedListBox), (std::vector<std::string>{"1920", "1600"}));
    EXPECT_FALSE(w.Window.DetailedResetButton.IsEnabled());
}

// Five timings fill the block; Reset returns to the empty list the window was opened with.
TEST(TDIDDetailedResolutionListForm, AddFiveThenReset) {
    ListWindow w(SectionSize);
    TDIDDetailedResolutionListForm &f = w.Window;
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        ModalDriver::Expectation shown = PressInDetailedWindow(true);
        Click(f.DetailedAddButton);
        EXPECT_TRUE(shown.Ran());
        EXPECT_EQ(f.DetailedListBox.GetCount(), i + 1);
        EXPECT_EQ(f.DetailedListBox.GetItemIndex(), i);
    }
    EXPECT_EQ(f.DetailedGroupBox.GetText(), " Detailed resolutions (0 slots left) ");
    EXPECT_FALSE(f.DetailedAddButton.IsEnabled());
    EXPECT_EQ(Encoded(w.List).size(), 103u);
    Click(f.DetailedResetButton);
    EXPECT_EQ(Rows(f.DetailedListBox), std::vector<std::string>{"No detailed resolutions"});
    EXPECT_EQ(w.Buttons(), "1000000");
    EXPECT_EQ(Encoded(w.List), (Bytes{0x03, 0x00, 0x00}));
}

// Moving and deleting: the selection follows the moved row; deleting the last row clears it.
TEST(TDIDDetailedResolutionListForm, MoveAndDelete) {
    using Widths_ = std::vector<std::string>;
    enum Action { Up, Down, Delete, DeleteAll };
    struct Case {
        const char *name;
        int select;
        Action action;
        Widths_ after;
        int selection;
        const char *buttons;
    } cases[] = {
        {"up", 1, Up, {"1280", "1920", "1600"}, 0, "1111101"},
        {"down", 1, Down, {"1920", "1600", "1280"}, 2, "1111110"},
        {"delete the middle", 1, Delete, {"1920", "1600"}, 1, "1111110"},
        {"delete the last", 2, Delete, {"1920", "1280"}, -1, "1001100"},
        {"delete all", 0, DeleteAll, {"No detailed resolutions"}, -1, "1000100"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListWindow w(Block({1920, 1280, 1600}));
        ClickRow(w.Window.DetailedListBox, c.select);
        TDIDDetailedResolutionListForm &f = w.Window;
        PushButton *buttons[] = {&f.DetailedUpButton, &f.DetailedDownButton,
                                 &f.DetailedDeleteButton, &f.DetailedDeleteAllButton};
        Click(*buttons[c.action]);
        EXPECT_EQ(Widths(w.Window.DetailedListBox), c.after);
        EXPECT_EQ(w.Window.DetailedListBox.GetItemIndex(), c.selection);
        EXPECT_EQ(w.Buttons(), c.buttons);
    }
    // The arrows stop at the ends.
    ListWindow w(Block({1920, 1280, 1600}));
    ClickRow(w.Window.DetailedListBox, 0);
    EXPECT_FALSE(w.Window.DetailedUpButton.IsEnabled());
    ClickRow(w.Window.DetailedListBox, 2);
    EXPECT_FALSE(w.Window.DetailedDownButton.IsEnabled());
    EXPECT_TRUE(w.Window.DetailedUpButton.IsEnabled());
}

TEST(TDIDDetailedResolutionListForm, Mouse) {
    ListWindow w(Block({1920, 1280}));
    ListBox &box = w.Window.DetailedListBox;
    ClickRow(box, 0);
    EXPECT_EQ(box.GetItemIndex(), 0);
    EXPECT_TRUE(w.Window.DetailedEditButton.IsEnabled());
    // A click on the selected row deselects it.
    ClickRow(box, 0);
    EXPECT_EQ(box.GetItemIndex(), -1);
    EXPECT_EQ(w.Buttons(), "1001000");
    // A double click edits the row.
    ModalDriver::Expectation shown = InDetailedWindow([](TDetailedResolutionForm &d) {
        EXPECT_EQ(d.HActive.GetText(), "1280");
        Click(d.FormCancelButton);
    });
    DoubleClickRow(box, 1);
    EXPECT_TRUE(shown.Ran());
    EXPECT_EQ(box.GetItemIndex(), 1);
    ModalDriver::Clear();

    // On the placeholder row it opens nothing.
    ListWindow empty(SectionSize);
    ModalDriver::Expectation none = PressInDetailedWindow(true);
    DoubleClickRow(empty.Window.DetailedListBox, 0);
    EXPECT_FALSE(none.Ran());
    EXPECT_EQ(empty.Window.DetailedEditButton.IsEnabled(), false);
    ModalDriver::Clear();
}

// As the extension block window uses it: ShowModal, and the list stored on OK.
TEST(TDIDDetailedResolutionListForm, ModalOK) {
    DIDDetailedResolutionListClass list(5);
    Bytes slot = Block({1920, 1280});
    slot.resize(SectionSize);
    ASSERT_TRUE(list.Read(slot.data(), SectionSize));
    DetailedResolutionClass reference(0);
    ASSERT_TRUE(reference.Read(Descriptor1080, sizeof Descriptor1080));
    TDIDDetailedResolutionListForm window(nullptr);
    window.SetElement(&list, reference);
    ModalDriver::Expectation shown = ModalDriver::Expect("Detailed Resolutions", [&window](HWND) {
        ClickRow(window.DetailedListBox, 0);
        Click(window.DetailedDeleteButton);
        PressKey(window.DetailedListBox, VK_RETURN);
    });
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    EXPECT_TRUE(shown.Ran());
    EXPECT_EQ(Encoded(list), Block({1280}));
}

TEST(TDIDDetailedResolutionListForm, Layout) {
    ListWindow w(Block({1920}));
    TDIDDetailedResolutionListForm &f = w.Window;
    const CommonMetrics &m = f.GetMetrics();
    EXPECT_EQ(f.DetailedListBox.GetHeight(), 5 * m.TextHeight + 4);
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.DetailedGroupBox, m.TextHeight,
                                         {&f.DetailedListBox, &f.DetailedAddButton,
                                          &f.DetailedEditButton, &f.DetailedDeleteButton,
                                          &f.DetailedDeleteAllButton, &f.DetailedResetButton,
                                          &f.DetailedUpButton, &f.DetailedDownButton}));
    EXPECT_TRUE(
        LayoutChecks::ApartInside(f, {&f.DetailedGroupBox, &f.FormOKButton, &f.FormCancelButton}));
    // The arrows end at the list's right edge; OK and Cancel end at the group's.
    RECT list = f.DetailedListBox.GetBounds(), group = f.DetailedGroupBox.GetBounds();
    EXPECT_EQ(f.DetailedDownButton.GetBounds().right, list.right);
    EXPECT_LE(f.FormCancelButton.GetBounds().right, group.right + 1);
    EXPECT_GE(f.FormCancelButton.GetBounds().right, group.right - 1);
    EXPECT_EQ(f.FormOKButton.GetTop(), f.FormCancelButton.GetTop());
}

// A type VII block: its timings shown and kept to the byte, a new one encoded with its clock in
// kilohertz; a clock the encoding cannot hold keeps OK disabled in the timing window.
TEST(TDIDDetailedResolutionListForm, TypeVIITimings) {
    // 2560x1600 at 777.33 MHz, preferred, aspect 16:10: a 165 Hz laptop panel's.
    const Bytes panel = {0x71, 0xDC, 0x0B, 0x85, 0xFF, 0x09, 0x9F, 0x00, 0x2F, 0x80,
                         0x1F, 0x00, 0x3F, 0x06, 0x83, 0x00, 0x3E, 0x00, 0x09, 0x00};
    Bytes block = {0x22, 0x00, 20};
    block.insert(block.end(), panel.begin(), panel.end());
    ListWindow w(block, DIDDetailedResolutionListClass::TypeVII);
    TDIDDetailedResolutionListForm &window = w.Window;
    ASSERT_EQ(window.DetailedListBox.GetCount(), 1);
    EXPECT_EQ(window.DetailedListBox.GetRow(0).substr(0, 36),
              "2560x1600 @ 165.001 Hz (777.33 MHz) ");
    ModalDriver::Expectation shown = InDetailedWindow([](TDetailedResolutionForm &d) {
        EXPECT_EQ(d.HActive.GetText(), "1920");
        EXPECT_TRUE(d.Native.IsEnabled());
        // 2^24 kHz is the most the encoding holds: 16777.21 MHz in the model's 10 kHz units.
        Type(d.PClock, "16778");
        EXPECT_FALSE(d.FormOKButton.IsEnabled());
        Type(d.PClock, "16777");
        EXPECT_TRUE(d.FormOKButton.IsEnabled());
        Type(d.PClock, "297");
        Click(d.FormOKButton);
    });
    Click(window.DetailedAddButton);
    EXPECT_TRUE(shown.Ran());
    Bytes slots(SectionSize);
    ASSERT_TRUE(w.List.Write(slots.data(), SectionSize));
    EXPECT_EQ(Bytes(slots.begin(), slots.begin() + 3), (Bytes{0x22, 0x00, 40}));
    EXPECT_EQ(Bytes(slots.begin() + 3, slots.begin() + 23), panel) << "untouched";
    // 297000 kHz, stored minus one; aspect 16:9.
    EXPECT_EQ(slots[23] | slots[24] << 8 | slots[25] << 16, 296999);
    EXPECT_EQ(slots[26] & 0x0F, 4);
}

} // namespace
