/*
 * Drives TTiledDisplayTopologyForm through FormDriver as a user would, with clicks, typed text,
 * keys and focus moves, and checks both what the window shows and what it writes into the
 * TiledDisplayTopologyClass it edits. Each test builds a TiledWindow, which fills a topology by
 * setters or by reading StoredBlock, binds it with SetElement and only then shows the window.
 * Typed values reach the topology at once, so getters are checked right after Type, while OK and
 * Enter close the window only when every field is valid. Encode writes the topology back out so
 * whole blocks can be compared byte for byte. ModalOK alone runs the window's own modal loop,
 * driving it from a timer callback.
 */
#include "ui/forms/TTiledDisplayTopologyForm.h"
#include "FormDriver.h"
#include "KeyboardChecks.h"
#include "LayoutChecks.h"
#include "TestScreens.h"
#include "model/TiledDisplayTopologyClass.h"
#include "model/Unset.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace FormDriver;

namespace {

using TopologyForm = TTiledDisplayTopologyForm;
using Bytes = std::vector<unsigned char>;

// Pure red; IsRed compares an edit's text colour with exactly this value, so any other shade
// counts as not red.
const COLORREF Red = RGB(255, 0, 0);

// Writes the topology into a fresh buffer of BlockSize bytes and returns it, failing the current
// test if Write reports failure.
Bytes Encode(TiledDisplayTopologyClass &topology) {
    // The buffer starts filled with 0xEE rather than zero, so a byte that Write leaves untouched
    // differs from a written zero and shows up in the comparisons.
    Bytes bytes(TiledDisplayTopologyClass::BlockSize, 0xEE);
    EXPECT_TRUE(topology.Write(bytes.data(), static_cast<int>(bytes.size())));
    return bytes;
}

// A stored block: single enclosure, displayed at location in both cases, 2 x 1 tiles, this one
// at 2, 1, 2560 x 2880 pixels, bezel multiplier 3 with bezels 1 to 4, ID "GSM5B08", serial
// 0x01020304.
const Bytes StoredBlock = {0x12, 0x00, 0x16, 0xC9, 0x10, 0x10, 0x00, 0xFF, 0x09,
                           0x3F, 0x0B, 0x03, 0x01, 0x02, 0x03, 0x04, 'G',  'S',
                           'M',  0x08, 0x5B, 0x04, 0x03, 0x02, 0x01};

// The window shown without waiting on a new topology as the extension block window prepares it
// (the display's reference size, product ID and serial number), or on a stored block.
struct TiledWindow {
    // Sets the reference size, product ID, default ID and serial number by hand; every other field
    // keeps the value a new TiledDisplayTopologyClass starts with, which NewTopology checks as it
    // appears on screen.
    TiledWindow() {
        Topology.SetHSize(2560);
        Topology.SetVSize(1440);
        Topology.SetProductID("DEL40F5");
        Topology.SetDefaultProductID("DEL40F5");
        Topology.SetSerialID(12345);
        Open();
    }
    // Reads a whole block, failing the test if Read refuses it. The default product ID is not part
    // of the block, so it is set afterwards; DefaultIDInLowerCase passes its own.
    explicit TiledWindow(const Bytes &block, const char *defaultID = "GSM5B08") {
        EXPECT_TRUE(Topology.Read(block.data(), static_cast<int>(block.size())));
        Topology.SetDefaultProductID(defaultID);
        Open();
    }
    // The element is bound before Show, so the controls are filled from the topology when the
    // window first appears.
    void Open() {
        Window.SetElement(&Topology);
        Window.Show();
    }
    // Whether the edit's text is drawn in the red that marks a value as invalid.
    bool IsRed(Edit &edit) { return TextColorOf(edit) == Red; }
    // OK is enabled exactly when the form accepts every field, so this serves as the validity
    // check across the tests.
    bool CanOK() { return Window.FormOKButton.IsEnabled(); }

    // Declared before Window, so it is built first and destroyed last; the window holds a pointer
    // to it for as long as it exists.
    TiledDisplayTopologyClass Topology;
    TopologyForm Window{nullptr};
};

// Releases Shift even when a test fails while holding it.
struct ShiftHeld {
    // Holding Shift changes what typed letters become in the product ID edit; the destructor
    // releases it when the scope ends, including an ASSERT return.
    ShiftHeld() { HoldShift(true); }
    ~ShiftHeld() { HoldShift(false); }
};

// Checks each static caption against its exact text and each edit's maximum length in characters,
// which later tests rely on when they type more digits than fit.
TEST(TTiledDisplayTopologyForm, CaptionsAndLimits) {
    TiledWindow w;
    TopologyForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Tiled Display Topology");
    // The digit at the end of each radio button's name is the value its click stores, as
    // RadioButtons shows, so "Single" is PhysicalEnclosuresRadioButton1 and stores 1.
    const std::pair<Control *, const char *> captions[] = {
        {&f.PhysicalEnclosuresGroupBox, " Physical display enclosures "},
        {&f.PhysicalEnclosuresRadioButton1, "Single"},
        {&f.PhysicalEnclosuresRadioButton0, "Multiple"},
        {&f.SingleTileBehaviorGroupBox, " Single-tile behavior "},
        {&f.SingleTileBehaviorRadioButton1, "Displayed at location"},
        {&f.SingleTileBehaviorRadioButton2, "Scaled to fit display"},
        {&f.SingleTileBehaviorRadioButton3, "Cloned to other tiles"},
        {&f.SingleTileBehaviorRadioButton0, "Other"},
        {&f.MultipleTileBehaviorGroupBox, " Multiple-tile behavior "},
        {&f.MultipleTileBehaviorRadioButton1, "Displayed at location"},
        {&f.MultipleTileBehaviorRadioButton0, "Other"},
        {&f.TilesGroupBox, " Number of tiles "},
        {&f.TilesLabel, "x"},
        {&f.LocationGroupBox, " Tile location "},
        {&f.LocationLabel, ","},
        {&f.SizeGroupBox, " Tile size "},
        {&f.SizeLabel, "x"},
        {&f.BezelGroupBox, " Bezel size "},
        {&f.PixelMultiplierLabel, "Multiplier:"},
        {&f.TopBezelSizeLabel, "Top:"},
        {&f.BottomBezelSizeLabel, "Bottom:"},
        {&f.RightBezelSizeLabel, "Right:"},
        {&f.LeftBezelSizeLabel, "Left:"},
        {&f.TopologyIDGroupBox, " Topology ID "},
        {&f.ProductIDLabel, "ID:"},
        {&f.SerialIDLabel, "ID serial #:"},
    };
    // Group box captions are compared with their leading and trailing spaces included.
    for (const auto &c : captions)
        EXPECT_EQ(c.first->GetText(), c.second);
    // Buttons may carry the padding that centres an odd caption.
    EXPECT_NE(f.ProductIDResetButton.GetText().find("Reset"), std::string::npos);
    EXPECT_NE(f.FormOKButton.GetText().find("OK"), std::string::npos);
    EXPECT_NE(f.FormCancelButton.GetText().find("Cancel"), std::string::npos);
    // Lengths are in characters: two for tile counts and locations, five for pixel sizes, three
    // for multiplier and bezels, seven for the ID and ten for the serial number.
    const std::pair<Edit *, int> limits[] = {
        {&f.HTiles, 2},          {&f.VTiles, 2},        {&f.HLocation, 2},
        {&f.VLocation, 2},       {&f.HSize, 5},         {&f.VSize, 5},
        {&f.PixelMultiplier, 3}, {&f.TopBezelSize, 3},  {&f.BottomBezelSize, 3},
        {&f.RightBezelSize, 3},  {&f.LeftBezelSize, 3}, {&f.ProductID, 7},
        {&f.SerialID, 10},
    };
    for (const auto &l : limits)
        EXPECT_EQ(l.first->GetMaxLength(), l.second);
}

// A topology set up as the default TiledWindow does shows its untouched fields as one single
// enclosure displayed at location, a 1 x 1 grid at 1, 1, and a zero multiplier and bezels, none of
// them red.
TEST(TTiledDisplayTopologyForm, NewTopology) {
    TiledWindow w;
    TopologyForm &f = w.Window;
    EXPECT_TRUE(f.PhysicalEnclosuresRadioButton1.IsChecked());
    EXPECT_FALSE(f.PhysicalEnclosuresRadioButton0.IsChecked());
    EXPECT_TRUE(f.SingleTileBehaviorRadioButton1.IsChecked());
    for (RadioButton *other :
         {&f.SingleTileBehaviorRadioButton2, &f.SingleTileBehaviorRadioButton3,
          &f.SingleTileBehaviorRadioButton0, &f.MultipleTileBehaviorRadioButton0})
        EXPECT_FALSE(other->IsChecked());
    EXPECT_TRUE(f.MultipleTileBehaviorRadioButton1.IsChecked());
    const std::pair<Edit *, const char *> texts[] = {
        {&f.HTiles, "1"},          {&f.VTiles, "1"},        {&f.HLocation, "1"},
        {&f.VLocation, "1"},       {&f.HSize, "2560"},      {&f.VSize, "1440"},
        {&f.PixelMultiplier, "0"}, {&f.TopBezelSize, "0"},  {&f.BottomBezelSize, "0"},
        {&f.RightBezelSize, "0"},  {&f.LeftBezelSize, "0"}, {&f.ProductID, "DEL40F5"},
        {&f.SerialID, "12345"},
    };
    for (const auto &t : texts) {
        EXPECT_EQ(t.first->GetText(), t.second);
        EXPECT_FALSE(w.IsRed(*t.first)) << t.second;
    }
    // Reset stays disabled because the product ID equals its default.
    EXPECT_FALSE(f.ProductIDResetButton.IsEnabled());
    EXPECT_TRUE(w.CanOK());
    Click(f.FormOKButton);
    EXPECT_EQ(f.GetModalResult(), ModalResult::OK);
    // The block OK leaves behind, written with Encode after the window has closed with OK.
    Bytes expected = {0x12, 0x00, 0x16, 0x89, 0x00, 0x00, 0x00, 0xFF, 0x09, 0x9F, 0x05, 0x00, 0x00,
                      0x00, 0x00, 0x00, 'D',  'E',  'L',  0xF5, 0x40, 0x39, 0x30, 0x00, 0x00};
    EXPECT_EQ(Encode(w.Topology), expected);
}

// A fresh topology before the extension block window fills it: no size, ID or serial number.
TEST(TTiledDisplayTopologyForm, EmptyTopologyWaits) {
    // No setters are called, so size, ID and serial number are unset and the window shows them
    // empty and red.
    TiledDisplayTopologyClass topology;
    TopologyForm f(nullptr);
    f.SetElement(&topology);
    f.Show();
    // Only these four edits are checked; their empty text marks the values the extension block
    // window would supply.
    for (Edit *edit : {&f.HSize, &f.VSize, &f.ProductID, &f.SerialID}) {
        EXPECT_EQ(edit->GetText(), "");
        EXPECT_EQ(TextColorOf(*edit), Red);
    }
    // OK stays disabled and Reset too, even though the unset ID is shown empty.
    EXPECT_FALSE(f.FormOKButton.IsEnabled());
    EXPECT_FALSE(f.ProductIDResetButton.IsEnabled());
}

// Each radio button stores its value and is the only one of its group selected.
// Tab reaches each of the three groups on its checked button; the arrow keys then move within the
// group and choose as a click does.
TEST(TTiledDisplayTopologyForm, KeyboardReachesEveryGroup) {
    TiledWindow w(StoredBlock);
    TopologyForm &f = w.Window;
    // The handles that Tab stops on, one full round through the window.
    std::vector<HWND> stops = KeyboardChecks::TabCycle(f);
    auto reached = [&](RadioButton &button) {
        return std::find(stops.begin(), stops.end(), button.GetHandle()) != stops.end();
    };
    // StoredBlock holds the value 1 in each group, so the buttons named ...1 are the checked ones,
    // and each must be a Tab stop.
    for (RadioButton *group : {&f.PhysicalEnclosuresRadioButton1, &f.SingleTileBehaviorRadioButton1,
                               &f.MultipleTileBehaviorRadioButton1}) {
        SCOPED_TRACE(group->GetText());
        EXPECT_TRUE(group->IsChecked());
        EXPECT_TRUE(reached(*group));
    }
    // An unchecked button of a group is not a Tab stop; only the checked one is.
    EXPECT_FALSE(reached(f.SingleTileBehaviorRadioButton2));
    f.SingleTileBehaviorRadioButton1.SetFocus();
    // Down moves focus to the next button of the group and selects it, so the behaviour becomes 2
    // while the other two groups keep the 1 they were read with.
    PressKeyAtFocus(f, VK_DOWN);
    EXPECT_TRUE(f.SingleTileBehaviorRadioButton2.HasFocus());
    EXPECT_EQ(w.Topology.GetSingleTileBehavior(), 2);
    EXPECT_EQ(w.Topology.GetPhysicalEnclosures(), 1);
    EXPECT_EQ(w.Topology.GetMultipleTileBehavior(), 1);
    // The group ends at its last button: Down there goes round to the first.
    f.SingleTileBehaviorRadioButton0.SetFocus();
    // RadioButton0 ("Other") is the last of its group in window order, so Down from it wraps to
    // RadioButton1 and stores 1 again.
    PressKeyAtFocus(f, VK_DOWN);
    EXPECT_TRUE(f.SingleTileBehaviorRadioButton1.HasFocus());
    EXPECT_EQ(w.Topology.GetSingleTileBehavior(), 1);
}

TEST(TTiledDisplayTopologyForm, RadioButtons) {
    struct Case {
        // Pointer to the button member, so one loop can reach each button of a freshly built
        // window.
        RadioButton TopologyForm::*button;
        int (TiledDisplayTopologyClass::*get)() const;
        int value;
        unsigned char byte3; // with the other two groups as stored
    };
    using T = TiledDisplayTopologyClass;
    // One case per button; each click starts from StoredBlock, so only the clicked group's value
    // changes and byte3 shows the block byte that carries all three groups.
    const Case cases[] = {
        {&TopologyForm::PhysicalEnclosuresRadioButton0, &T::GetPhysicalEnclosures, 0, 0x49},
        {&TopologyForm::PhysicalEnclosuresRadioButton1, &T::GetPhysicalEnclosures, 1, 0xC9},
        {&TopologyForm::SingleTileBehaviorRadioButton0, &T::GetSingleTileBehavior, 0, 0xC8},
        {&TopologyForm::SingleTileBehaviorRadioButton1, &T::GetSingleTileBehavior, 1, 0xC9},
        {&TopologyForm::SingleTileBehaviorRadioButton2, &T::GetSingleTileBehavior, 2, 0xCA},
        {&TopologyForm::SingleTileBehaviorRadioButton3, &T::GetSingleTileBehavior, 3, 0xCB},
        {&TopologyForm::MultipleTileBehaviorRadioButton0, &T::GetMultipleTileBehavior, 0, 0xC1},
        {&TopologyForm::MultipleTileBehaviorRadioButton1, &T::GetMultipleTileBehavior, 1, 0xC9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.byte3);
        TiledWindow w(StoredBlock);
        TopologyForm &f = w.Window;
        // A click selects as a user would, and the value reaches the topology at once, without OK.
        Click(f.*c.button);
        EXPECT_EQ((w.Topology.*c.get)(), c.value);
        EXPECT_TRUE((f.*c.button).IsChecked());
        // Counts checked buttons across all eight; exactly three means one per group, so a click
        // never leaves two checked in one group or clears another group.
        int checked = 0;
        for (RadioButton *button :
             {&f.PhysicalEnclosuresRadioButton1, &f.PhysicalEnclosuresRadioButton0,
              &f.SingleTileBehaviorRadioButton1, &f.SingleTileBehaviorRadioButton2,
              &f.SingleTileBehaviorRadioButton3, &f.SingleTileBehaviorRadioButton0,
              &f.MultipleTileBehaviorRadioButton1, &f.MultipleTileBehaviorRadioButton0})
            checked += button->IsChecked();
        // Three groups, one checked button each.
        EXPECT_EQ(checked, 3);
        EXPECT_TRUE(w.CanOK());
        // Index 3 of the encoded block is the byte all three groups share.
        EXPECT_EQ(Encode(w.Topology)[3], c.byte3);
    }
}

// A behaviour outside the buttons' values selects none of them and keeps OK off.
TEST(TTiledDisplayTopologyForm, BehaviorWithoutButton) {
    // The block is read first and the behaviour overwritten afterwards with 5, which matches none
    // of the values 0 to 3 that the four buttons store.
    TiledDisplayTopologyClass topology;
    topology.Read(StoredBlock.data(), static_cast<int>(StoredBlock.size()));
    topology.SetSingleTileBehavior(5);
    TopologyForm f(nullptr);
    f.SetElement(&topology);
    f.Show();
    // None of the four buttons is checked, and OK is disabled, until the user picks one.
    for (RadioButton *button :
         {&f.SingleTileBehaviorRadioButton1, &f.SingleTileBehaviorRadioButton2,
          &f.SingleTileBehaviorRadioButton3, &f.SingleTileBehaviorRadioButton0})
        EXPECT_FALSE(button->IsChecked());
    EXPECT_FALSE(f.FormOKButton.IsEnabled());
    // Choosing a button replaces the unmatched value, which makes the topology acceptable again.
    Click(f.SingleTileBehaviorRadioButton2);
    EXPECT_TRUE(f.SingleTileBehaviorRadioButton2.IsChecked());
    EXPECT_TRUE(f.FormOKButton.IsEnabled());
}

// Typed into every numeric edit of a valid stored topology: in range, out of range, empty,
// negative, not a number and more digits than the edit takes. A bad value is red and keeps OK
// and Enter from closing the window; only that edit turns red.
TEST(TTiledDisplayTopologyForm, NumberInput) {
    using T = TiledDisplayTopologyClass;
    struct Field {
        Edit TopologyForm::*edit;
        int (T::*get)() const;
        int min, max, length;
    };
    // Each field's valid range and its edit length as set in CaptionsAndLimits.
    const Field fields[] = {
        {&TopologyForm::HTiles, &T::GetHTiles, 1, 64, 2},
        {&TopologyForm::VTiles, &T::GetVTiles, 1, 64, 2},
        {&TopologyForm::HLocation, &T::GetHLocation, 1, 64, 2},
        {&TopologyForm::VLocation, &T::GetVLocation, 1, 64, 2},
        {&TopologyForm::HSize, &T::GetHSize, 1, 65536, 5},
        {&TopologyForm::VSize, &T::GetVSize, 1, 65536, 5},
        {&TopologyForm::PixelMultiplier, &T::GetPixelMultiplier, 0, 255, 3},
        {&TopologyForm::TopBezelSize, &T::GetTopBezelSize, 0, 255, 3},
        {&TopologyForm::BottomBezelSize, &T::GetBottomBezelSize, 0, 255, 3},
        {&TopologyForm::RightBezelSize, &T::GetRightBezelSize, 0, 255, 3},
        {&TopologyForm::LeftBezelSize, &T::GetLeftBezelSize, 0, 255, 3},
    };
    struct Case {
        std::string typed;
        int stored;
    };
    for (const Field &field : fields) {
        // One more nine than the edit takes, such as "999" for a two-character edit.
        std::string nines(field.length + 1, '9');
        // What the edit keeps once the extra digit is cut off: 99 for tiles, 99999 for sizes, 999
        // for the multiplier and bezels. Each is above its field's max, so this case is always
        // invalid.
        int cut = std::stoi(nines.substr(0, field.length));
        // Out-of-range and negative numbers are stored as typed, so the form can mark them red;
        // empty and non-numeric text stores Unset instead.
        const Case cases[] = {
            {std::to_string(field.min), field.min},
            {std::to_string(field.max), field.max},
            {std::to_string(field.max + 1), field.max + 1},
            {std::to_string(field.min - 1), field.min - 1},
            {"", Unset},
            {"-5", -5},
            {"abc", Unset},
            {"x1", Unset},
            {nines, cut}, // the edit takes no more than its length
        };
        // One window per field serves every case of that field, so each case starts where the
        // previous one left off.
        TiledWindow w(StoredBlock);
        TopologyForm &f = w.Window;
        Edit &edit = f.*field.edit;
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << field.max << " typed '" << c.typed << "'");
            Type(edit, c.typed);
            EXPECT_EQ((w.Topology.*field.get)(), c.stored);
            // Unset falls outside every range here, so empty and non-numeric text count as invalid
            // too.
            bool valid = c.stored >= field.min && c.stored <= field.max;
            EXPECT_EQ(w.IsRed(edit), !valid);
            EXPECT_EQ(w.CanOK(), valid);
            // StoredBlock is valid everywhere, so outside a bad value no edit is red; an invalid
            // case must turn exactly this one red.
            int red = 0;
            for (Edit *other : {&f.HTiles, &f.VTiles, &f.HLocation, &f.VLocation, &f.HSize,
                                &f.VSize, &f.PixelMultiplier, &f.TopBezelSize, &f.BottomBezelSize,
                                &f.RightBezelSize, &f.LeftBezelSize, &f.ProductID, &f.SerialID})
                red += w.IsRed(*other);
            EXPECT_EQ(red, valid ? 0 : 1);
            // Enter in the edit closes with OK only when the value is valid, and is ignored
            // otherwise.
            PressKey(edit, VK_RETURN);
            EXPECT_EQ(f.GetModalResult(), valid ? ModalResult::OK : ModalResult::None);
            // Clears the result because the same window serves the next case; otherwise an earlier
            // OK would hide a refused Enter.
            f.SetModalResult(ModalResult::None);
        }
    }
}

// The edit shows what was typed until it is left; then the value in normal form, or, for a
// text that is not a number, still what was typed.
TEST(TTiledDisplayTopologyForm, LeavingAnEditShowsTheStoredValue) {
    struct Case {
        Edit TopologyForm::*edit;
        const char *typed, *left;
        bool red;
    };
    // Text that parses as a number is rewritten in plain decimal on leaving, as in "02", "+3", "
    // 7" and "-0"; anything else, including empty text, stays as typed and red. "65" parses but is
    // above 64, so it stays and is red.
    const Case cases[] = {
        {&TopologyForm::HTiles, "65", "65", true},
        {&TopologyForm::HTiles, "02", "2", false},
        {&TopologyForm::VLocation, "+3", "3", false},
        {&TopologyForm::HSize, "", "", true},
        {&TopologyForm::HSize, "x", "x", true},
        {&TopologyForm::VSize, "1080p", "1080p", true},
        {&TopologyForm::LeftBezelSize, " 7", "7", false},
        {&TopologyForm::SerialID, "007", "7", false},
        {&TopologyForm::SerialID, "12ab", "12ab", true},
        {&TopologyForm::SerialID, "-0", "0", false},
        {&TopologyForm::SerialID, "abc", "abc", true},
    };
    // A fresh default window per case, so each case sees only its own edit.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        TiledWindow w;
        Edit &edit = w.Window.*c.edit;
        Type(edit, c.typed);
        EXPECT_EQ(edit.GetText(), c.typed);
        // The text stays as typed until this point; rewriting happens only when focus leaves the
        // edit.
        Leave(edit);
        EXPECT_EQ(edit.GetText(), c.left);
        EXPECT_EQ(w.IsRed(edit), c.red);
    }
}

// Leaving a number that is out of range keeps it shown and invalid; only a new value within range
// enables OK again.
TEST(TTiledDisplayTopologyForm, TooManyTilesAndBack) {
    TiledWindow w;
    Type(w.Window.HTiles, "65");
    EXPECT_TRUE(w.IsRed(w.Window.HTiles));
    EXPECT_FALSE(w.CanOK());
    // Leaving does not clamp 65 to 64.
    Leave(w.Window.HTiles);
    EXPECT_EQ(w.Window.HTiles.GetText(), "65");
    EXPECT_FALSE(w.CanOK());
    // Typing a value within range clears the red and enables OK without leaving the edit.
    Type(w.Window.HTiles, "64");
    EXPECT_FALSE(w.IsRed(w.Window.HTiles));
    EXPECT_TRUE(w.CanOK());
}

// Letters become upper case, or lower case while Shift is held, whatever Caps Lock makes of
// them; other characters pass as typed.
TEST(TTiledDisplayTopologyForm, ProductIDCase) {
    struct Case {
        const char *typed;
        bool shift;
        const char *shown;
    };
    const Case cases[] = {
        {"abc1234", false, "ABC1234"}, {"ABC1234", false, "ABC1234"}, // Caps Lock on
        {"ABC12EF", true, "abc12ef"},  {"abc12ef", true, "abc12ef"},  // Caps Lock on
        {"zZ-#1!9", false, "ZZ-#1!9"}, {"zZ-#1!9", true, "zz-#1!9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        TiledWindow w;
        // Shift is held only for the length of this block; ShiftHeld releases it even when the
        // ASSERT below returns early.
        if (c.shift) {
            ShiftHeld shift;
            // The high bit of GetAsyncKeyState is set while the key is down, which confirms that
            // HoldShift took effect before typing starts.
            ASSERT_TRUE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
            Type(w.Window.ProductID, c.typed);
        } else {
            Type(w.Window.ProductID, c.typed);
        }
        EXPECT_EQ(w.Window.ProductID.GetText(), c.shown);
        // Seven characters plus the terminating null.
        char id[8];
        w.Topology.GetProductID(id, sizeof id);
        EXPECT_STREQ(id, c.shown);
    }
}

// The product ID against its default: Reset is enabled while they differ (case counts) and
// brings the default back.
TEST(TTiledDisplayTopologyForm, ProductIDAndReset) {
    struct Case {
        const char *typed;
        bool valid, canReset;
    };
    // Reset is enabled whenever the text differs from the default, valid or not. "DEL40F55" has
    // eight characters, so the edit keeps "DEL40F5", which equals the default, and Reset stays
    // disabled.
    const Case cases[] = {
        {"DEL40F5", true, false},  {"DEL40F6", true, true},  {"DEL40F", false, true},
        {"", false, true},         {"DEL40G5", false, true}, {"de!abcd", true, true},
        {"DEL40F55", true, false}, // seven characters at most
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        TiledWindow w;
        TopologyForm &f = w.Window;
        // Replaces the whole ID text in one step, so an invalid or empty ID reaches the topology
        // as it stands.
        Replace(f.ProductID, c.typed);
        EXPECT_EQ(w.IsRed(f.ProductID), !c.valid);
        EXPECT_EQ(w.CanOK(), c.valid);
        EXPECT_EQ(f.ProductIDResetButton.IsEnabled(), c.canReset);
        // Where Reset is disabled the text already equals the default, so the checks after the
        // click hold either way.
        Click(f.ProductIDResetButton);
        EXPECT_EQ(f.ProductID.GetText(), "DEL40F5");
        EXPECT_FALSE(w.IsRed(f.ProductID));
        EXPECT_FALSE(f.ProductIDResetButton.IsEnabled());
        EXPECT_TRUE(w.CanOK());
    }
}

// A stored ID is read with upper-case digits, so a default spelt in lower case differs.
TEST(TTiledDisplayTopologyForm, DefaultIDInLowerCase) {
    // The stored block's ID is read as "GSM5B08", but the default given here is "GSM5b08", so they
    // differ and Reset starts enabled.
    TiledWindow w(StoredBlock, "GSM5b08");
    EXPECT_EQ(w.Window.ProductID.GetText(), "GSM5B08");
    EXPECT_TRUE(w.Window.ProductIDResetButton.IsEnabled());
    w.Window.ProductIDResetButton.SetFocus();
    // Reset copies the default in with its lower-case letter as it is; case is kept, not
    // converted.
    Click(w.Window.ProductIDResetButton);
    EXPECT_EQ(w.Window.ProductID.GetText(), "GSM5b08");
    // The button disabled itself and handed the keyboard focus on.
    EXPECT_FALSE(w.Window.ProductIDResetButton.IsEnabled());
    // Focus must rest on some enabled control after the focused button disabled itself.
    EXPECT_TRUE(GetFocus() && IsWindowEnabled(GetFocus()));
    EXPECT_TRUE(w.CanOK());
    // Bytes 19 and 20 still equal those of StoredBlock, so the lower-case spelling of the default
    // encodes to the same bytes as the upper-case one.
    EXPECT_EQ(Encode(w.Topology)[19], 0x08);
    EXPECT_EQ(Encode(w.Topology)[20], 0x5B);
}

TEST(TTiledDisplayTopologyForm, SerialInput) {
    // Valid serial numbers run from 0 to 4294967295. Eleven nines are cut to ten by the edit,
    // giving 9999999999, which is above the limit and therefore invalid.
    const std::pair<const char *, long long> cases[] = {
        {"0", 0},
        {"4294967295", 4294967295LL},
        {"4294967296", 4294967296LL},
        {"", Unset64},
        {"-1", -1},
        {"abc", Unset64},
        {"99999999999", 9999999999LL}, // ten digits at most
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        TiledWindow w;
        Type(w.Window.SerialID, c.first);
        EXPECT_EQ(w.Topology.GetSerialID(), c.second);
        // Unset64 is negative or otherwise outside this range, since empty and non-numeric text
        // must count as invalid.
        bool valid = c.second >= 0 && c.second <= 4294967295LL;
        EXPECT_EQ(w.IsRed(w.Window.SerialID), !valid);
        EXPECT_EQ(w.CanOK(), valid);
        // Enter is pressed in the serial edit only; each case has its own window, so no result
        // needs clearing.
        PressKey(w.Window.SerialID, VK_RETURN);
        EXPECT_EQ(w.Window.GetModalResult(), valid ? ModalResult::OK : ModalResult::None);
    }
}

// What the block holds after OK, with the bytes the window has no control for: the tag, the
// revision, the length and the bezel flag.
TEST(TTiledDisplayTopologyForm, OKEncodesTheBlock) {
    struct Case {
        const char *name;
        std::vector<std::pair<Edit TopologyForm::*, const char *>> typed;
        Bytes expected;
    };
    // Cases that type nothing or several values and expect the whole block after OK. "unchanged"
    // shows that reading StoredBlock and writing it back gives the same bytes.
    const Case cases[] = {
        {"unchanged", {}, StoredBlock},
        {"64 tiles across, the last one",
         {{&TopologyForm::HTiles, "64"}, {&TopologyForm::HLocation, "64"}},
         {0x12, 0x00, 0x16, 0xC9, 0xF0, 0xF0, 0xCC, 0xFF, 0x09, 0x3F, 0x0B, 0x03, 0x01,
          0x02, 0x03, 0x04, 'G',  'S',  'M',  0x08, 0x5B, 0x04, 0x03, 0x02, 0x01}},
        {"bezels without multiplier",
         {{&TopologyForm::PixelMultiplier, "0"}, {&TopologyForm::TopBezelSize, "255"}},
         {0x12, 0x00, 0x16, 0x89, 0x10, 0x10, 0x00, 0xFF, 0x09, 0x3F, 0x0B, 0x00, 0xFF,
          0x02, 0x03, 0x04, 'G',  'S',  'M',  0x08, 0x5B, 0x04, 0x03, 0x02, 0x01}},
        {"largest size and serial",
         {{&TopologyForm::HSize, "65536"},
          {&TopologyForm::VSize, "1"},
          {&TopologyForm::SerialID, "4294967295"}},
         {0x12, 0x00, 0x16, 0xC9, 0x10, 0x10, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x03, 0x01,
          0x02, 0x03, 0x04, 'G',  'S',  'M',  0x08, 0x5B, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"new ID, grid of 3 x 2",
         {{&TopologyForm::ProductID, "ABC12EF"},
          {&TopologyForm::VTiles, "2"},
          {&TopologyForm::HTiles, "3"},
          {&TopologyForm::VLocation, "2"}},
         {0x12, 0x00, 0x16, 0xC9, 0x21, 0x11, 0x00, 0xFF, 0x09, 0x3F, 0x0B, 0x03, 0x01,
          0x02, 0x03, 0x04, 'A',  'B',  'C',  0xEF, 0x12, 0x04, 0x03, 0x02, 0x01}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TiledWindow w(StoredBlock);
        // Values are typed in the listed order; "new ID, grid of 3 x 2" raises VTiles before
        // HTiles and VLocation to show that each stays valid on its own.
        for (const auto &t : c.typed)
            Type(w.Window.*t.first, t.second);
        // Every typed set is valid, so OK must be enabled before Enter closes the window.
        ASSERT_TRUE(w.CanOK());
        // Enter is pressed in the serial edit whatever was typed, since any edit's Enter closes a
        // valid form.
        PressKey(w.Window.SerialID, VK_RETURN);
        EXPECT_EQ(w.Window.GetModalResult(), ModalResult::OK);
        // Bytes not shown in the window, such as the tag, revision and length, must come out as
        // they were read.
        EXPECT_EQ(Encode(w.Topology), c.expected);
    }
}

// Escape cancels even while HTiles holds an out-of-range value, so closing without saving never
// depends on validity.
TEST(TTiledDisplayTopologyForm, EscapeCancels) {
    TiledWindow w;
    Type(w.Window.HTiles, "99");
    PressKey(w.Window.HTiles, VK_ESCAPE);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::Cancel);
}

// A TIMERPROC gets no user data, so the callback reaches the modal window through this pointer;
// ModalOK sets it before ShowModal and clears it after.
TopologyForm *ModalWindow = nullptr;

// Runs inside the modal loop of ShowModal and performs a whole editing session there.
void CALLBACK EditAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    // Killed first, so the timer fires only once even though the steps below pump messages.
    KillTimer(nullptr, timer);
    Click(ModalWindow->PhysicalEnclosuresRadioButton0);
    Type(ModalWindow->HTiles, "2");
    // 0 is below the minimum location of 1, so the Enter that follows leaves the window open and
    // ShowModal keeps running.
    Type(ModalWindow->HLocation, "0");
    PressKey(ModalWindow->HLocation, VK_RETURN); // refused while invalid
    // 2 is within the two tiles across just typed, so this Enter closes the window with OK.
    Type(ModalWindow->HLocation, "2");
    PressKey(ModalWindow->HLocation, VK_RETURN);
}

TEST(TTiledDisplayTopologyForm, ModalOK) {
    TiledDisplayTopologyClass topology;
    topology.SetHSize(1920);
    topology.SetVSize(2160);
    topology.SetProductID("ABC0001");
    topology.SetDefaultProductID("ABC0001");
    topology.SetSerialID(7);
    TopologyForm window(nullptr);
    window.SetElement(&topology);
    ModalWindow = &window;
    // With no window the timer message is delivered by the modal loop's message pump, 10 ms after
    // it starts.
    SetTimer(nullptr, 0, 10, EditAndPressOK);
    // Returns only after the callback's last Enter; if it returned anything but OK, the bytes
    // below would not be checked.
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    // Cleared once the window has closed, so the pointer never outlives the window.
    ModalWindow = nullptr;
    Bytes expected = {0x12, 0x00, 0x16, 0x09, 0x10, 0x10, 0x00, 0x7F, 0x07, 0x6F, 0x08, 0x00, 0x00,
                      0x00, 0x00, 0x00, 'A',  'B',  'C',  0x01, 0x00, 0x07, 0x00, 0x00, 0x00};
    EXPECT_EQ(Encode(topology), expected);
}

// Every group holds its controls, in window order; every number fits its edit.
void CheckLayout(TopologyForm &f) {
    const CommonMetrics &m = f.GetMetrics();
    const int th = m.TextHeight;
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.PhysicalEnclosuresGroupBox, th,
        {&f.PhysicalEnclosuresRadioButton1, &f.PhysicalEnclosuresRadioButton0}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.SingleTileBehaviorGroupBox, th,
        {&f.SingleTileBehaviorRadioButton1, &f.SingleTileBehaviorRadioButton2,
         &f.SingleTileBehaviorRadioButton3, &f.SingleTileBehaviorRadioButton0}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.MultipleTileBehaviorGroupBox, th,
        {&f.MultipleTileBehaviorRadioButton1, &f.MultipleTileBehaviorRadioButton0}));
    EXPECT_TRUE(
        LayoutChecks::GroupHolds(f.TilesGroupBox, th, {&f.HTiles, &f.TilesLabel, &f.VTiles}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.LocationGroupBox, th,
                                         {&f.HLocation, &f.LocationLabel, &f.VLocation}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.SizeGroupBox, th, {&f.HSize, &f.SizeLabel, &f.VSize}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.BezelGroupBox, th,
        {&f.PixelMultiplierLabel, &f.PixelMultiplier, &f.TopBezelSizeLabel, &f.TopBezelSize,
         &f.BottomBezelSizeLabel, &f.BottomBezelSize, &f.RightBezelSizeLabel, &f.RightBezelSize,
         &f.LeftBezelSizeLabel, &f.LeftBezelSize}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.TopologyIDGroupBox, th,
        {&f.ProductIDLabel, &f.ProductID, &f.ProductIDResetButton, &f.SerialIDLabel, &f.SerialID}));
    EXPECT_TRUE(LayoutChecks::ApartInside(
        f, {&f.PhysicalEnclosuresGroupBox, &f.SingleTileBehaviorGroupBox,
            &f.MultipleTileBehaviorGroupBox, &f.TilesGroupBox, &f.LocationGroupBox, &f.SizeGroupBox,
            &f.BezelGroupBox, &f.TopologyIDGroupBox, &f.FormOKButton, &f.FormCancelButton}));
    // Stacked in window order, all of one width: in one column, or in two where the screen is
    // too low for one.
    const GroupBox *groups[] = {&f.PhysicalEnclosuresGroupBox, &f.SingleTileBehaviorGroupBox,
                                &f.MultipleTileBehaviorGroupBox, &f.TilesGroupBox,
                                &f.LocationGroupBox, &f.SizeGroupBox, &f.BezelGroupBox,
                                &f.TopologyIDGroupBox};
    // A group whose left edge differs from the previous one starts a new column.
    int columns = 1;
    for (int i = 1; i < 8; i++) {
        EXPECT_EQ(groups[i]->GetWidth(), groups[0]->GetWidth());
        // Same column: it must sit lower than the group before it.
        if (groups[i]->GetLeft() == groups[i - 1]->GetLeft()) {
            EXPECT_GT(groups[i]->GetTop(), groups[i - 1]->GetTop());
        } else {
            // A new column must start right of the previous group's right edge and at the first
            // group's top. With eight groups split four and four, this gives two columns.
            columns++;
            EXPECT_GT(groups[i]->GetLeft(), groups[i - 1]->GetLeft() + groups[i - 1]->GetWidth());
            EXPECT_EQ(groups[i]->GetTop(), groups[0]->GetTop());
        }
    }
    // At most two columns, whatever the screen.
    EXPECT_LE(columns, 2);
    // The groups are at least as wide as FormWidth from the metrics.
    EXPECT_GE(groups[0]->GetWidth(), m.FormWidth);
    // OK lies below the bottom of every group, in either column.
    for (const GroupBox *group : groups)
        EXPECT_GT(f.FormOKButton.GetTop(), group->GetTop() + group->GetHeight());
    // The pairs: side by side with the separator between.
    for (auto pair : {std::make_tuple(&f.HTiles, &f.TilesLabel, &f.VTiles),
                      std::make_tuple(&f.HLocation, &f.LocationLabel, &f.VLocation),
                      std::make_tuple(&f.HSize, &f.SizeLabel, &f.VSize)}) {
        // Each tuple is edit, separator label, edit; the separator lies right of the first edit
        // and ends no later than where the second starts.
        Edit *first = std::get<0>(pair), *second = std::get<2>(pair);
        Label *separator = std::get<1>(pair);
        EXPECT_EQ(first->GetTop(), second->GetTop());
        EXPECT_LT(first->GetLeft() + first->GetWidth(), separator->GetLeft());
        EXPECT_LE(separator->GetLeft() + separator->GetTextWidth(), second->GetLeft());
    }
    // The bezel and ID edits in one column.
    for (Edit *edit : {&f.TopBezelSize, &f.BottomBezelSize, &f.RightBezelSize, &f.LeftBezelSize,
                       &f.ProductID, &f.SerialID})
        EXPECT_EQ(edit->GetLeft(), f.PixelMultiplier.GetLeft());
    // The product ID edit is left out here and checked below with its own widest text.
    for (const Edit *edit :
         {&f.HTiles, &f.VTiles, &f.HLocation, &f.VLocation, &f.HSize, &f.VSize, &f.PixelMultiplier,
          &f.TopBezelSize, &f.BottomBezelSize, &f.RightBezelSize, &f.LeftBezelSize, &f.SerialID})
        EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(*edit));
    // Three wide letters and four digits, the widest seven characters the ID edit is expected to
    // show.
    EXPECT_TRUE(LayoutChecks::Shows(f.ProductID, "WWWDDDD"));
}

// On each screen: in one column, or in two where the screen is too low for one.
TEST(TTiledDisplayTopologyForm, Layout) {
    for (const TestScreen &screen : TestScreens) {
        SCOPED_TRACE(screen.Describe());
        // Created inside the block below but checked outside it, so the window outlives the
        // LaidOutFor scope.
        std::unique_ptr<TiledWindow> w;
        {
            // Only the window's construction happens while laidOut is alive, so the window is laid
            // out for this screen when it is built.
            LaidOutFor laidOut(screen);
            w = std::make_unique<TiledWindow>(StoredBlock);
        }
        // Checks the layout of a window made from StoredBlock, then that it fits the screen's work
        // area.
        CheckLayout(w->Window);
        EXPECT_TRUE(FitsWorkArea(w->Window, screen));
    }
}

} // namespace
