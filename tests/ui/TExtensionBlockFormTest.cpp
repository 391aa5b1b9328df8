#include "ui/forms/TExtensionBlockForm.h"
#include "FormDriver.h"
#include "KeyboardChecks.h"
#include "LayoutChecks.h"
#include "MainWindowDriver.h"
#include "ModalDriver.h"

#include "model/ExtensionBlockClass.h"
#include "model/FreeSyncRangeClass.h"
#include "model/ListRows.h"
#include "testbed/Fixtures.h"
#include "ui/forms/TAdaptiveSyncForm.h"
#include "ui/forms/TAddDID2DataForm.h"
#include "ui/forms/TDIDDetailedResolutionListForm.h"
#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/forms/TDynamicRangeLimitsForm.h"
#include "ui/forms/TFreeSyncRangeForm.h"
#include "ui/forms/THDMISupportForm.h"
#include "ui/forms/TStandardResolutionForm.h"

#include "support/RawDataBlock.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;
using MainWindowDriver::Caption;
using MainWindowDriver::ListButtons;
using MainWindowDriver::Rows;
using ModalDriver::CloseWithOK;
using ModalDriver::InWindow;
using Bytes = std::vector<unsigned char>;
using Rows_ = std::vector<std::string>;

namespace {

// Data blocks as they stand in a CEA-861 block.
const Bytes Video = {0x42, 0x10, 0x04};                  // two video codes
const Bytes HDMI = {0x65, 0x03, 0x0C, 0x00, 0x10, 0x00}; // HDMI, address 1.0.0.0
const Bytes Vendor = {0x63, 0x12, 0x34, 0x56};           // an unknown vendor, kept raw
const Bytes FreeSync = {0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 48, 75, 0x00};
// A 32-byte vendor block of an unknown vendor: the largest a header allows.
Bytes LargeVendor() {
    Bytes block(32, 0x55);
    block[0] = 0x7F;
    block[1] = 0x12, block[2] = 0x34, block[3] = 0x56;
    return block;
}
// YCbCr 4:4:4 and 4:2:2 in byte 3.
const unsigned char BothYCbCr = 0x30;

// A CEA-861 block of revision 3 holding the data blocks and no descriptors. The checksum is the
// record's business, not the block's: it stays 0.
Bytes CEABlock(const std::vector<Bytes> &dataBlocks, unsigned char flags = 0) {
    Bytes block(128, 0);
    block[0] = 0x02;
    block[1] = 0x03;
    size_t at = 4;
    for (const Bytes &d : dataBlocks) {
        std::copy(d.begin(), d.end(), block.begin() + at);
        at += d.size();
    }
    block[2] = static_cast<unsigned char>(at);
    block[3] = flags;
    return block;
}

Bytes Encode(ExtensionBlockClass &block) {
    Bytes bytes(128);
    EXPECT_TRUE(block.Write(bytes.data(), 128));
    return bytes;
}

// The window shown without waiting on a new block, or on one read from bytes.
struct ExtensionWindow {
    ExtensionWindow() { Open(); }
    // A window whose new detailed resolutions start from a 1920x1080 timing at 60 Hz.
    explicit ExtensionWindow(const unsigned char *reference) {
        EXPECT_TRUE(Reference.Read(reference, 18));
        Open();
    }
    explicit ExtensionWindow(const Bytes &bytes) {
        EXPECT_TRUE(Block.Read(bytes.data(), static_cast<int>(bytes.size())));
        Open();
    }
    void Open() {
        Window.SetElement(&Block, Reference, Properties);
        Window.Show();
    }
    std::string DetailedButtons() {
        TExtensionBlockForm &f = Window;
        return ListButtons(f.DetailedAddButton, f.DetailedEditButton, f.DetailedDeleteButton,
                           f.DetailedDeleteAllButton, f.DetailedResetButton, f.DetailedUpButton,
                           f.DetailedDownButton);
    }
    std::string DataButtons() {
        TExtensionBlockForm &f = Window;
        return ListButtons(f.CEADataAddButton, f.CEADataEditButton, f.CEADataDeleteButton,
                           f.CEADataDeleteAllButton, f.CEADataResetButton, f.CEADataUpButton,
                           f.CEADataDownButton);
    }
    // Which of the four groups and the Default frame are shown, as a text of 0 and 1 in the
    // order detailed, data blocks, standard, DisplayID, Default.
    std::string Shown() {
        TExtensionBlockForm &f = Window;
        std::string shown;
        for (Control *c : {(Control *)&f.DetailedGroupBox, (Control *)&f.CEADataGroupBox,
                           (Control *)&f.StandardGroupBox, (Control *)&f.DIDDataGroupBox,
                           (Control *)&f.DefaultOutline})
            shown += c->IsVisible() ? '1' : '0';
        return shown;
    }
    bool IsGrey(ListBox &list, int row) {
        return DrawRow(list, row).TextColor == GetSysColor(COLOR_GRAYTEXT) ||
               DrawRow(list, row).BackgroundColor == GetSysColor(COLOR_GRAYTEXT);
    }

    ExtensionBlockClass Block;
    DetailedResolutionClass Reference{0};
    PropertiesClass Properties;
    TExtensionBlockForm Window{nullptr};
};

} // namespace

TEST(TExtensionBlockForm, CaptionsAndTypes) {
    ExtensionWindow w;
    TExtensionBlockForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Extension Block");
    EXPECT_EQ(f.ExtensionTypeLabel.GetText(), "Type:");
    EXPECT_EQ(MainWindowDriver::Lines(f.ExtensionTypeComboBox),
              Rows_({"CEA-861", "VTB-EXT", "DisplayID", "Default", "DisplayID 2.x"}));
    EXPECT_EQ(Caption(f.ExtensionCopyButton), "Copy");
    EXPECT_EQ(Caption(f.ExtensionPasteButton), "Paste");
    EXPECT_EQ(Caption(f.ExtensionResetButton), "Reset");
    EXPECT_EQ(f.DefaultLabel.GetText(), "Default extension block");
    EXPECT_EQ(Caption(f.FormOKButton), "OK");
    EXPECT_EQ(Caption(f.FormCancelButton), "Cancel");
    for (PushButton *b : {&f.CEADataAddButton, &f.StandardAddButton, &f.DIDDataAddButton})
        EXPECT_EQ(Caption(*b), "Add...");
    EXPECT_EQ(Caption(f.DIDDataDeleteAllButton), "Delete all");
}

// Copy followed by Paste in the same block: nothing left to paste, nothing new to copy.
// From the keyboard alone: Add..., Down, Down, Enter opens the window of the third kind that fits.
TEST(TExtensionBlockForm, AddingADataBlockByKeyboard) {
    ExtensionWindow w;
    TExtensionBlockForm &f = w.Window;
    ModalDriver::Expectation add = ModalDriver::Expect("Add Data Block", [](HWND window) {
        Form &form = *Form::FromWindow(window);
        for (int key : {VK_DOWN, VK_DOWN, VK_RETURN})
            PressKeyAtFocus(form, key);
    });
    ModalDriver::Expectation speaker = ModalDriver::Expect(
        "Speaker Setup", [](HWND window) { PostMessageA(window, WM_COMMAND, IDCANCEL, 0); });
    PressSpace(f.CEADataAddButton);
    EXPECT_TRUE(add.Ran());
    EXPECT_TRUE(speaker.Ran());
    EXPECT_TRUE(f.CEADataAddButton.HasFocus());
    EXPECT_EQ(Rows(f.CEADataListBox), Rows_({"No data blocks"}));
}

// The buttons of this window that can disable themselves, pressed from the keyboard: the focus
// stays on an enabled control and Escape still closes the window.
TEST(TExtensionBlockForm, AButtonThatDisablesItselfKeepsTheKeyboard) {
    struct Case {
        const char *Name;
        std::function<void(TExtensionBlockForm &)> Prepare;
        std::function<PushButton &(TExtensionBlockForm &)> Button;
    } cases[] = {
        {"Copy", nullptr,
         [](TExtensionBlockForm &f) -> PushButton & { return f.ExtensionCopyButton; }},
        {"Paste", [](TExtensionBlockForm &) { ExtensionBlockClass::ClearClipboard(); },
         [](TExtensionBlockForm &f) -> PushButton & { return f.ExtensionPasteButton; }},
        {"Reset", [](TExtensionBlockForm &f) { Click(f.CEADataDeleteAllButton); },
         [](TExtensionBlockForm &f) -> PushButton & { return f.ExtensionResetButton; }},
        {"data block Delete all", nullptr,
         [](TExtensionBlockForm &f) -> PushButton & { return f.CEADataDeleteAllButton; }},
        {"data block Delete of the last row",
         [](TExtensionBlockForm &f) {
             ClickRow(f.CEADataListBox, 1);
             Click(f.CEADataDeleteButton);
             ClickRow(f.CEADataListBox, 0);
         },
         [](TExtensionBlockForm &f) -> PushButton & { return f.CEADataDeleteButton; }},
        {"data block Up", [](TExtensionBlockForm &f) { ClickRow(f.CEADataListBox, 1); },
         [](TExtensionBlockForm &f) -> PushButton & { return f.CEADataUpButton; }},
        {"data block Down", [](TExtensionBlockForm &f) { ClickRow(f.CEADataListBox, 0); },
         [](TExtensionBlockForm &f) -> PushButton & { return f.CEADataDownButton; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        ExtensionBlockClass::ClearClipboard();
        {
            // Something to paste, from another block.
            ExtensionWindow source(CEABlock({Video}));
            Click(source.Window.ExtensionCopyButton);
        }
        ExtensionWindow w(CEABlock({Video, HDMI}));
        if (c.Prepare) c.Prepare(w.Window);
        EXPECT_TRUE(KeyboardChecks::PressingDisablesAndKeepsFocus(c.Button(w.Window)));
        PressKeyAtFocus(w.Window, VK_ESCAPE);
        EXPECT_EQ(w.Window.GetModalResult(), ModalResult::Cancel);
    }
    ExtensionBlockClass::ClearClipboard();
}

TEST(TExtensionBlockForm, CopyThenPaste) {
    ExtensionWindow w;
    TExtensionBlockForm &f = w.Window;
    Click(f.ExtensionCopyButton);
    EXPECT_FALSE(f.ExtensionCopyButton.IsEnabled());
    EXPECT_FALSE(f.ExtensionPasteButton.IsEnabled());

    ExtensionWindow other(CEABlock({Video}));
    EXPECT_TRUE(other.Window.ExtensionCopyButton.IsEnabled());
    EXPECT_TRUE(other.Window.ExtensionPasteButton.IsEnabled());
    Click(other.Window.ExtensionPasteButton);
    EXPECT_EQ(Rows(other.Window.CEADataListBox), Rows_({"No data blocks"}));
    EXPECT_FALSE(other.Window.ExtensionPasteButton.IsEnabled());
    EXPECT_TRUE(other.Window.ExtensionResetButton.IsEnabled());
    Click(other.Window.ExtensionResetButton);
    EXPECT_EQ(Rows(other.Window.CEADataListBox), Rows_({"Text"}));
    EXPECT_EQ(Encode(other.Block), CEABlock({Video}));
}

TEST(TExtensionBlockForm, NewBlock) {
    ExtensionBlockClass::ClearClipboard(); // nothing copied yet
    ExtensionWindow w;
    TExtensionBlockForm &f = w.Window;
    EXPECT_EQ(f.ExtensionTypeComboBox.GetItemIndex(), 0);
    EXPECT_EQ(w.Shown(), "11000");
    EXPECT_FALSE(f.DefaultLabel.IsVisible());
    EXPECT_EQ(f.DetailedGroupBox.GetText(), " Detailed resolutions (6 slots left) ");
    EXPECT_EQ(Rows(f.DetailedListBox), Rows_({"No detailed resolutions"}));
    EXPECT_TRUE(w.IsGrey(f.DetailedListBox, 0));
    EXPECT_EQ(f.CEADataGroupBox.GetText(), " Data blocks (123 bytes left) ");
    EXPECT_EQ(Rows(f.CEADataListBox), Rows_({"No data blocks"}));
    EXPECT_TRUE(w.IsGrey(f.CEADataListBox, 0));
    EXPECT_TRUE(f.ExtensionCopyButton.IsEnabled());
    EXPECT_FALSE(f.ExtensionPasteButton.IsEnabled());
    EXPECT_FALSE(f.ExtensionResetButton.IsEnabled());
    EXPECT_EQ(w.DetailedButtons(), "1000000");
    EXPECT_EQ(w.DataButtons(), "1000000");
    int captionHeight = f.GetMetrics().TextHeight;
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.DetailedGroupBox, captionHeight,
                                         {&f.DetailedListBox, &f.DetailedAddButton,
                                          &f.DetailedEditButton, &f.DetailedDeleteButton,
                                          &f.DetailedDeleteAllButton, &f.DetailedResetButton,
                                          &f.DetailedUpButton, &f.DetailedDownButton}));
    EXPECT_TRUE(LayoutChecks::ApartInside(f, {&f.ExtensionTypeLabel, &f.ExtensionTypeComboBox,
                                              &f.ExtensionCopyButton, &f.ExtensionPasteButton,
                                              &f.ExtensionResetButton, &f.DetailedGroupBox,
                                              &f.FormOKButton, &f.FormCancelButton}));
}

// Default hides every list; CEA-861 again brings them back with what they held.
TEST(TExtensionBlockForm, TypeChanges) {
    ExtensionWindow w(CEABlock({Video, Vendor}));
    TExtensionBlockForm &f = w.Window;
    RECT ok = f.FormOKButton.GetBounds();
    struct Case {
        int type;
        const char *shown;
    } cases[] = {{3, "00001"}, {1, "10100"}, {2, "00010"}, {4, "00010"}, {0, "11000"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        Choose(f.ExtensionTypeComboBox, c.type);
        EXPECT_EQ(w.Block.GetType(), c.type);
        EXPECT_EQ(w.Shown(), c.shown);
        EXPECT_EQ(f.DefaultLabel.IsVisible(), c.type == 3);
        // OK and Cancel stay below whichever content is shown.
        EXPECT_EQ(f.FormOKButton.GetTop(), ok.top);
    }
    EXPECT_EQ(Rows(f.CEADataListBox), Rows_({"Text", "Text"}));
    EXPECT_EQ(Encode(w.Block), CEABlock({Video, Vendor}));
}

// Data blocks that leave fewer than 18 bytes take every descriptor slot: the detailed list is
// disabled and shows the six borrowed slots in grey.
TEST(TExtensionBlockForm, DataBlocksTakeTheDescriptorSlots) {
    Bytes vendor10 = {0x69, 0x12, 0x34, 0x56, 1, 2, 3, 4, 5, 6};
    ExtensionWindow w(CEABlock({LargeVendor(), LargeVendor(), LargeVendor(), vendor10}));
    TExtensionBlockForm &f = w.Window;
    EXPECT_EQ(f.DetailedGroupBox.GetText(), " Detailed resolutions (no space left) ");
    EXPECT_EQ(f.CEADataGroupBox.GetText(), " Data blocks (17 bytes left) ");
    EXPECT_FALSE(f.DetailedListBox.IsEnabled());
    EXPECT_EQ(BackgroundColorOf(f.DetailedListBox), GetSysColor(COLOR_BTNFACE));
    Rows_ rows = Rows(f.DetailedListBox);
    ASSERT_EQ(rows.size(), 6u);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(rows[i].rfind("Data blocks (", 0), 0u) << rows[i];
        EXPECT_TRUE(w.IsGrey(f.DetailedListBox, i));
    }
    EXPECT_EQ(w.DetailedButtons(), "0000000");
    // The raw blocks cannot be edited: grey rows, no Edit.
    ClickRow(f.CEADataListBox, 3);
    EXPECT_EQ(f.CEADataListBox.GetItemIndex(), 3);
    EXPECT_TRUE(w.IsGrey(f.CEADataListBox, 3));
    EXPECT_EQ(w.DataButtons(), "1011010");

    // Deleting a block gives a slot back at once.
    Click(f.CEADataDeleteButton);
    EXPECT_TRUE(f.DetailedListBox.IsEnabled());
    EXPECT_EQ(f.DetailedGroupBox.GetText(), " Detailed resolutions (1 slot left) ");
    EXPECT_EQ(f.CEADataListBox.GetItemIndex(), -1);
}

// The YCbCr flags belong to HDMI support: they go with the last such block and come back
// with the data block Reset.
TEST(TExtensionBlockForm, ColorFormatsFollowHDMISupport) {
    ExtensionWindow w(CEABlock({Video, HDMI}, BothYCbCr));
    TExtensionBlockForm &f = w.Window;
    ClickRow(f.CEADataListBox, 1);
    EXPECT_EQ(w.DataButtons(), "1111010");
    Click(f.CEADataDeleteButton);
    EXPECT_FALSE(w.Block.GetColorFormats().GetYCbCr422());
    EXPECT_FALSE(w.Block.GetColorFormats().GetYCbCr444());
    EXPECT_EQ(Rows(f.CEADataListBox), Rows_({"Text"}));
    EXPECT_TRUE(f.CEADataResetButton.IsEnabled());
    Click(f.CEADataResetButton);
    EXPECT_TRUE(w.Block.GetColorFormats().GetYCbCr422());
    EXPECT_TRUE(w.Block.GetColorFormats().GetYCbCr444());
    EXPECT_EQ(Encode(w.Block), CEABlock({Video, HDMI}, BothYCbCr));

    // Another block's deletion keeps them; Delete all clears them.
    ClickRow(f.CEADataListBox, 0);
    Click(f.CEADataDeleteButton);
    EXPECT_TRUE(w.Block.GetColorFormats().GetYCbCr444());
    Click(f.CEADataDeleteAllButton);
    EXPECT_FALSE(w.Block.GetColorFormats().GetYCbCr422());
    EXPECT_FALSE(w.Block.GetColorFormats().GetYCbCr444());
    EXPECT_EQ(Rows(f.CEADataListBox), Rows_({"No data blocks"}));
}

// A click on the selected row deselects it in every list; a double click on a raw block selects
// it without opening anything.
TEST(TExtensionBlockForm, SelectionByMouse) {
    ExtensionWindow w(CEABlock({Video, Vendor, FreeSync}));
    TExtensionBlockForm &f = w.Window;
    ClickRow(f.CEADataListBox, 1);
    EXPECT_EQ(f.CEADataListBox.GetItemIndex(), 1);
    EXPECT_EQ(w.DataButtons(), "1011011");
    ClickRow(f.CEADataListBox, 1);
    EXPECT_EQ(f.CEADataListBox.GetItemIndex(), -1);
    EXPECT_EQ(w.DataButtons(), "1001000");
    DoubleClickRow(f.CEADataListBox, 1);
    EXPECT_EQ(f.CEADataListBox.GetItemIndex(), 1);
    EXPECT_EQ(w.DataButtons(), "1011011");
    // Moving it down and back.
    Click(f.CEADataDownButton);
    EXPECT_EQ(f.CEADataListBox.GetItemIndex(), 2);
    EXPECT_EQ(Encode(w.Block), CEABlock({Video, FreeSync, Vendor}));
    Click(f.CEADataUpButton);
    EXPECT_EQ(Encode(w.Block), CEABlock({Video, Vendor, FreeSync}));
}

// Edit... opens the element window on a copy; OK stores it, Cancel keeps the block as it was.
TEST(TExtensionBlockForm, EditsADataBlockInItsWindow) {
    ExtensionWindow w(CEABlock({Video, FreeSync}));
    TExtensionBlockForm &f = w.Window;
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        if (f.CEADataListBox.GetItemIndex() != 1) ClickRow(f.CEADataListBox, 1);
        ModalDriver::Expectation shown =
            InWindow<TFreeSyncRangeForm>("FreeSync Range", [ok](TFreeSyncRangeForm &e) {
                EXPECT_EQ(e.MinVRate.GetText(), "48");
                Type(e.MinVRate, "40");
                Click(ok ? e.FormOKButton : e.FormCancelButton);
            });
        Click(f.CEADataEditButton);
        EXPECT_TRUE(shown.Ran());
        Bytes changed = FreeSync;
        changed[6] = 40;
        EXPECT_EQ(Encode(w.Block), CEABlock({Video, ok ? changed : FreeSync}));
        EXPECT_EQ(f.CEADataListBox.GetItemIndex(), 1);
    }
    ModalDriver::Clear();
}

// A data block that no longer fits when its window closes with OK is not lost in silence: the
// message names it, its window stays open with the edit, and the extension block keeps what it
// held. (The rest of the block is taken while the window is open, as nothing else in the program
// can do: every window is given the room its block has.)
TEST(TExtensionBlockForm, ADataBlockThatNoLongerFitsStaysInItsWindow) {
    ExtensionWindow w(CEABlock({Video, HDMI}));
    TExtensionBlockForm &f = w.Window;
    ClickRow(f.CEADataListBox, 1);
    Bytes full;
    ModalDriver::MessageBoxInfo seen;
    bool messageShown = false, stayedOpen = false, stillChecked = false;
    ModalDriver::Expectation shown =
        InWindow<THDMISupportForm>("HDMI Support", [&](THDMISupportForm &e) {
            Click(e.SupportsAI); // the flags byte: one byte more
            CEADataListClass &list = w.Block.GetCEADataList();
            while (int left = list.GetBytesLeft()) {
                int size = std::min(left, 32);
                Bytes filler(size, 0x55);
                filler[0] = static_cast<unsigned char>(0x60 | (size - 1)); // a vendor block
                CEARawBlock raw(filler);
                ASSERT_TRUE(list.Add(raw));
            }
            full = Encode(w.Block);
            ModalDriver::Expectation box = ModalDriver::AnswerMessageBox("HDMI Support", seen);
            Click(e.FormOKButton);
            messageShown = box.Ran();
            stayedOpen = IsWindowVisible(e.GetHandle()) && e.GetModalResult() == ModalResult::None;
            stillChecked = e.SupportsAI.IsChecked();
            Click(e.FormCancelButton);
        });
    Click(f.CEADataEditButton);
    ASSERT_TRUE(shown.Ran());
    EXPECT_TRUE(messageShown);
    EXPECT_EQ(seen.Text, "The HDMI support data block does not fit in the extension block.");
    EXPECT_TRUE(seen.ErrorIcon);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(stillChecked) << "the edit is still there";
    EXPECT_EQ(Encode(w.Block), full) << "nothing changed";
    ModalDriver::Clear();
}

// A new detailed resolution starts from the reference; standard resolutions of a VTB-EXT block
// are edited in their own window.
TEST(TExtensionBlockForm, AddsResolutions) {
    const unsigned char hd[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                  0x2C, 0x45, 0x00, 0x56, 0x50, 0x21, 0x00, 0x00, 0x1E};
    ExtensionWindow w(hd);
    TExtensionBlockForm &f = w.Window;
    ModalDriver::Expectation detailed =
        InWindow<TDetailedResolutionForm>("Detailed Resolution", [](TDetailedResolutionForm &e) {
            EXPECT_EQ(e.HActive.GetText(), "1920");
            CloseWithOK(e);
        });
    Click(f.DetailedAddButton);
    EXPECT_TRUE(detailed.Ran());
    EXPECT_EQ(w.Block.GetDetailedList().GetCount(), 1);
    EXPECT_EQ(Rows(f.DetailedListBox)[0].rfind("1920x1080", 0), 0u);
    EXPECT_EQ(f.DetailedListBox.GetItemIndex(), 0);
    EXPECT_EQ(f.DetailedGroupBox.GetText(), " Detailed resolutions (5 slots left) ");
    EXPECT_EQ(f.CEADataGroupBox.GetText(), " Data blocks (105 bytes left) ");

    Choose(f.ExtensionTypeComboBox, 1);
    ModalDriver::Expectation standard =
        InWindow<TStandardResolutionForm>("Standard Resolution", [](TStandardResolutionForm &e) {
            Choose(e.ModeComboBox, 1);
            Type(e.Rate, "60");
            CloseWithOK(e);
        });
    Click(f.StandardAddButton);
    EXPECT_TRUE(standard.Ran());
    EXPECT_EQ(w.Block.GetStandardList().GetCount(), 1);
    EXPECT_EQ(Rows(f.StandardListBox).size(), 1u);
    EXPECT_EQ(f.StandardListBox.GetItemIndex(), 0);
    ModalDriver::Clear();
}

namespace {

// Block 1 of a 165 Hz laptop panel: DisplayID 2.0 with a type VII timing, range limits and
// CEA-861 data blocks in a section of 121 bytes (zero filler after them).
Bytes PanelBlock() {
    Bytes edid = ReadFixture("corpus/AUO28B2_598484914457.bin");
    return Bytes(edid.begin() + 128, edid.begin() + 256);
}

// The kind column of the data block rows the window draws, one per row of its list box.
Rows_ DIDKinds(ExtensionBlockClass &block, TExtensionBlockForm &f) {
    Rows_ kinds;
    for (const ListRows::Row &row : ListRows::DataBlocks(block.GetDIDDataList()))
        kinds.push_back(row.IsElement ? row.Columns[ListRows::Kind] : row.GetText());
    EXPECT_EQ(static_cast<int>(kinds.size()), f.DIDDataListBox.GetCount());
    return kinds;
}

std::string DIDButtons(TExtensionBlockForm &f) {
    return ListButtons(f.DIDDataAddButton, f.DIDDataEditButton, f.DIDDataDeleteButton,
                       f.DIDDataDeleteAllButton, f.DIDDataResetButton, f.DIDDataUpButton,
                       f.DIDDataDownButton);
}

} // namespace

// A DisplayID 2.x block: its type chosen, its data blocks named by the 2.x kinds, only the type
// VII timings editable; Edit opens them in the timing list window.
TEST(TExtensionBlockForm, DisplayID2Block) {
    const Bytes bytes = PanelBlock();
    ExtensionWindow w(bytes);
    TExtensionBlockForm &f = w.Window;
    EXPECT_EQ(f.ExtensionTypeComboBox.GetItemIndex(), ExtensionBlockClass::DisplayID2);
    EXPECT_EQ(w.Shown(), "00010");
    EXPECT_EQ(f.DIDDataGroupBox.GetText(), " Data blocks (62 bytes left) ");
    EXPECT_EQ(DIDKinds(w.Block, f),
              Rows_({"Detailed resolutions", "Range limits", "CEA-861 data blocks"}));
    EXPECT_FALSE(w.IsGrey(f.DIDDataListBox, 0));
    EXPECT_FALSE(w.IsGrey(f.DIDDataListBox, 1));
    EXPECT_TRUE(w.IsGrey(f.DIDDataListBox, 2));
    EXPECT_FALSE(f.ExtensionResetButton.IsEnabled());
    ClickRow(f.DIDDataListBox, 0);
    EXPECT_EQ(DIDButtons(f), "1111001");
    ModalDriver::Expectation list = InWindow<TDIDDetailedResolutionListForm>(
        "Detailed Resolutions", [](TDIDDetailedResolutionListForm &l) {
            ASSERT_EQ(l.DetailedListBox.GetCount(), 1);
            EXPECT_EQ(l.DetailedListBox.GetRow(0).substr(0, 36),
                      "2560x1600 @ 165.001 Hz (777.33 MHz) ");
            EXPECT_EQ(l.DetailedGroupBox.GetText(), " Detailed resolutions (3 slots left) ");
            Click(l.FormCancelButton);
        });
    Click(f.DIDDataEditButton);
    EXPECT_TRUE(list.Ran());
    EXPECT_EQ(Encode(w.Block), bytes);
    // The range limits open in their window; OK with nothing changed keeps the block as read.
    ModalDriver::Expectation limits =
        InWindow<TDynamicRangeLimitsForm>("Dynamic Range Limits", [](TDynamicRangeLimitsForm &l) {
            EXPECT_EQ(l.MinVRate.GetText(), "48");
            EXPECT_EQ(l.MaxVRate.GetText(), "165");
            CloseWithOK(l);
        });
    DoubleClickRow(f.DIDDataListBox, 1);
    EXPECT_TRUE(limits.Ran());
    EXPECT_EQ(Encode(w.Block), bytes);
    EXPECT_EQ(f.DIDDataListBox.GetItemIndex(), 1);
    // A raw block opens nothing, by button or double click.
    ClickRow(f.DIDDataListBox, 2);
    EXPECT_FALSE(f.DIDDataEditButton.IsEnabled());
    DoubleClickRow(f.DIDDataListBox, 2);
    EXPECT_EQ(f.DIDDataListBox.GetItemIndex(), 2);
}

// Add offers the 2.x kinds a window edits, in the kind table's order; a new adaptive sync block
// takes the rates typed in its window and goes after the others.
TEST(TExtensionBlockForm, DisplayID2AddsAdaptiveSync) {
    ExtensionWindow w(PanelBlock());
    TExtensionBlockForm &f = w.Window;
    ModalDriver::Expectation add =
        InWindow<TAddDID2DataForm>("Add Data Block", [](TAddDID2DataForm &a) {
            EXPECT_EQ(a.RangeLimitsRadioButton.GetText(), "Range limits");
            EXPECT_EQ(a.TiledDisplayTopologyRadioButton.GetText(), "Tiled display topology");
            EXPECT_EQ(a.AdaptiveSyncRadioButton.GetText(), "Adaptive sync");
            PressKeyAtFocus(a, VK_UP); // from the first kind round to the last
            EXPECT_TRUE(a.AdaptiveSyncRadioButton.IsChecked());
            PressKeyAtFocus(a, VK_RETURN);
        });
    ModalDriver::Expectation sync =
        InWindow<TAdaptiveSyncForm>("Adaptive Sync", [](TAdaptiveSyncForm &s) {
            EXPECT_FALSE(s.FormOKButton.IsEnabled()) << "no rates yet";
            Type(s.MinVRate, "48");
            Type(s.MaxVRate, "165");
            EXPECT_TRUE(s.FormOKButton.IsEnabled());
            CloseWithOK(s);
        });
    Click(f.DIDDataAddButton);
    EXPECT_TRUE(add.Ran());
    EXPECT_TRUE(sync.Ran());
    EXPECT_EQ(DIDKinds(w.Block, f), Rows_({"Detailed resolutions", "Range limits",
                                           "CEA-861 data blocks", "Adaptive sync"}));
    EXPECT_EQ(f.DIDDataListBox.GetItemIndex(), 3);
    ListRows::Rows rows = ListRows::DataBlocks(w.Block.GetDIDDataList());
    EXPECT_EQ(rows[3].Columns[ListRows::Summary], "48-165 Hz");
    EXPECT_EQ(GetFocus(), f.DIDDataAddButton.GetHandle()) << "the focus back on Add";
}

// Add offers the 2.x kinds: a new type VII block, given the room the section has left. Delete,
// the arrows and Reset as in version 1; while the data blocks are those read, the block is
// written as read.
TEST(TExtensionBlockForm, DisplayID2AddMoveDeleteReset) {
    const Bytes bytes = PanelBlock();
    ExtensionWindow w(bytes);
    TExtensionBlockForm &f = w.Window;
    ModalDriver::Expectation add =
        InWindow<TAddDID2DataForm>("Add Data Block", [](TAddDID2DataForm &a) {
            EXPECT_EQ(a.DetailedResolutionsRadioButton.GetText(), "Detailed resolutions");
            EXPECT_TRUE(a.DetailedResolutionsRadioButton.IsChecked());
            CloseWithOK(a);
        });
    ModalDriver::Expectation list = InWindow<TDIDDetailedResolutionListForm>(
        "Detailed Resolutions", [](TDIDDetailedResolutionListForm &l) {
            // 62 bytes left, 3 of them for the header: two timings.
            EXPECT_EQ(l.DetailedGroupBox.GetText(), " Detailed resolutions (2 slots left) ");
            CloseWithOK(l);
        });
    Click(f.DIDDataAddButton);
    EXPECT_TRUE(add.Ran());
    EXPECT_TRUE(list.Ran());
    EXPECT_EQ(DIDKinds(w.Block, f), Rows_({"Detailed resolutions", "Range limits",
                                           "CEA-861 data blocks", "Detailed resolutions"}));
    EXPECT_EQ(f.DIDDataListBox.GetItemIndex(), 3);
    Bytes added = Encode(w.Block);
    EXPECT_EQ(added[2], bytes[2]) << "the section's length as read: the new block takes filler";
    EXPECT_EQ(Bytes(added.begin() + 64, added.begin() + 67), Bytes({0x22, 0x00, 0x00}));
    EXPECT_TRUE(f.ExtensionResetButton.IsEnabled());
    // Deleting it gives the data blocks as read: the block as read again.
    Click(f.DIDDataDeleteButton);
    EXPECT_EQ(Encode(w.Block), bytes);
    EXPECT_FALSE(f.ExtensionResetButton.IsEnabled());
    ClickRow(f.DIDDataListBox, 0);
    Click(f.DIDDataDownButton);
    EXPECT_EQ(DIDKinds(w.Block, f),
              Rows_({"Range limits", "Detailed resolutions", "CEA-861 data blocks"}));
    EXPECT_EQ(f.DIDDataListBox.GetItemIndex(), 1);
    Bytes moved = Encode(w.Block);
    EXPECT_EQ(moved[5], 0x25);
    EXPECT_EQ(moved[1], 0x20) << "the header's version kept";
    Click(f.DIDDataResetButton);
    EXPECT_EQ(Encode(w.Block), bytes);
    EXPECT_TRUE(KeyboardChecks::PressingDisablesAndKeepsFocus(f.DIDDataDeleteAllButton));
    EXPECT_EQ(Rows(f.DIDDataListBox), Rows_({"No data blocks"}));
    PressKeyAtFocus(f, VK_ESCAPE);
    EXPECT_EQ(f.GetModalResult(), ModalResult::Cancel);
}

// A new block chosen as DisplayID 2.x starts with an empty type VII timing block.
TEST(TExtensionBlockForm, NewDisplayID2Block) {
    ExtensionWindow w;
    TExtensionBlockForm &f = w.Window;
    Choose(f.ExtensionTypeComboBox, ExtensionBlockClass::DisplayID2);
    EXPECT_EQ(w.Shown(), "00010");
    EXPECT_EQ(DIDKinds(w.Block, f), Rows_({"Detailed resolutions"}));
    EXPECT_EQ(f.DIDDataGroupBox.GetText(), " Data blocks (118 bytes left) ");
    Bytes out = Encode(w.Block);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 9),
              Bytes({0x70, 0x20, 0x03, 0x02, 0x00, 0x22, 0x00, 0x00, 0xB9}));
}
