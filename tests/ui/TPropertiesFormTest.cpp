/*
 * Drives the display-properties dialog through its controls and checks three things: what it
 * shows, what it writes back into the PropertiesClass it edits, and when OK is allowed. Each test
 * builds a record from a fixture EDID block, hands the window a pointer to it with SetElement and
 * shows it without a modal loop. It then types, clicks or leaves edits through FormDriver. Typed
 * values reach the record at once, as the tests read them back before any OK. A red text colour
 * marks a value that fails its own check, while OK follows a separate and sometimes looser rule.
 * The last tests run ShowModal for real, with a timer callback typing inside its loop.
 */
#include "ui/forms/TPropertiesForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "model/DisplayClass.h"
#include "model/PropertiesClass.h"
#include "model/Unset.h"
#include "testbed/Fixtures.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

// The text colour the form gives an invalid entry; tests compare TextColorOf against it, so any
// other colour counts as valid.
const COLORREF Red = RGB(255, 0, 0);

// A real monitor's base block, version 1.3: "ACI24A1", serial ID 16843009, name "ASUS MK241",
// serial number "83LMMS015673", range limits 55-75 Hz, 30-80 kHz, 170 MHz.
const char Monitor[] = "corpus/ACI24A1_CCF49C88FC7C.bin";

// The display's properties as the record reads them from the registry EDID; revision 4 turns the
// block into version 1.4, which widens the rate limits.
PropertiesClass MonitorProperties(int revision = 3) {
    // ReadFixture loads the whole file, but only the first 128 bytes, the base block, are kept.
    // The size check records a failure without stopping, and resize then pads a short file with
    // zero bytes.
    std::vector<unsigned char> block = ReadFixture(Monitor);
    EXPECT_GE(block.size(), 128u);
    block.resize(128);
    // Byte 19 is changed before Read parses the block, so the record sees the chosen revision; the
    // default 3 keeps the version named above.
    block[19] = static_cast<unsigned char>(revision);
    PropertiesClass properties;
    // The registered ID is set before Read. The reset button later returns the product ID to this
    // value, and typing it again counts as no change.
    properties.SetRegisteredID("ACI24A1");
    // A failed Read is reported but the record is still returned, so the later expectations show
    // what went wrong.
    EXPECT_TRUE(properties.Read(block.data(), false));
    return properties;
}

// Reads the record's product ID through a 16-byte buffer, which is room enough for the 7
// characters the edit allows.
std::string ProductIDOf(const PropertiesClass &p) {
    char buffer[16];
    p.GetProductID(buffer, sizeof buffer);
    return buffer;
}

// The same for the name; the 13 characters the edit allows fit the 16-byte buffer.
std::string NameOf(const PropertiesClass &p) {
    char buffer[16];
    p.GetName(buffer, sizeof buffer);
    return buffer;
}

// The window shown without waiting, on a copy of the monitor's properties.
struct PropertiesWindow {
    // Element is declared before Window, so it is built first and the window is destroyed before
    // the record it points at.
    explicit PropertiesWindow(int revision = 3) : Element(MonitorProperties(revision)) {
        // SetElement comes before Show, as every test here does it, so the controls are filled
        // from the record when the window appears.
        Window.SetElement(&Element);
        Window.Show();
    }
    // Compares the edit's current text colour with Red only; every other colour reads as not red.
    bool IsRed(Edit &edit) { return TextColorOf(edit) == Red; }
    // OK's enabled state stands for whether the form accepts all its values; while it is off,
    // neither Enter nor a click on OK closes the window.
    bool CanOK() { return Window.FormOKButton.IsEnabled(); }

    PropertiesClass Element;
    TPropertiesForm Window{nullptr};
};

// Every field shows the fixture's values and the include boxes reflect the record's choices. Reset
// is off because the product ID still equals the registered ID, and no edit starts red.
TEST(TPropertiesForm, ShowsTheDisplaysProperties) {
    PropertiesWindow w;
    TPropertiesForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Display Properties");
    EXPECT_EQ(f.ProductID.GetText(), "ACI24A1");
    EXPECT_EQ(f.SerialID.GetText(), "16843009");
    EXPECT_EQ(f.Name.GetText(), "ASUS MK241");
    EXPECT_EQ(f.SerialNumber.GetText(), "83LMMS015673");
    EXPECT_EQ(f.MinVRate.GetText(), "55");
    EXPECT_EQ(f.MaxVRate.GetText(), "75");
    EXPECT_EQ(f.MinHRate.GetText(), "30");
    EXPECT_EQ(f.MaxHRate.GetText(), "80");
    EXPECT_EQ(f.MaxPClock.GetText(), "170");
    // A registry EDID leaves the initial choices: the name included, the others not.
    EXPECT_TRUE(f.IncludeName.IsChecked());
    EXPECT_FALSE(f.IncludeSerialNumber.IsChecked());
    EXPECT_FALSE(f.IncludeRangeLimits.IsChecked());
    EXPECT_FALSE(f.ProductIDResetButton.IsEnabled());
    EXPECT_TRUE(f.FormOKButton.IsEnabled());
    // Streams the edit's text into a failure message, so a red field can be identified.
    for (Edit *edit : {&f.ProductID, &f.SerialID, &f.Name, &f.SerialNumber, &f.MinVRate,
                       &f.MaxVRate, &f.MinHRate, &f.MaxHRate, &f.MaxPClock})
        EXPECT_NE(TextColorOf(*edit), Red) << edit->GetText();
}

// Checks the static captions and each edit's maximum length. The serial ID gets 10 digits, enough
// for 4294967295, and the pixel clock gets 4, enough for 2550.
TEST(TPropertiesForm, CaptionsAndLimits) {
    PropertiesWindow w;
    TPropertiesForm &f = w.Window;
    const std::pair<Control *, const char *> captions[] = {
        {&f.ProductIDGroupBox, " Product ID "},
        {&f.ProductIDLabel, "ID:"},
        {&f.SerialIDLabel, "ID serial #:"},
        {&f.NameGroupBox, " Name (13 characters max) "},
        {&f.IncludeName, "Include if slot available"},
        {&f.SerialNumberGroupBox, " Serial number "},
        {&f.IncludeSerialNumber, "Include if slot available"},
        {&f.RangeLimitsGroupBox, " Range limits "},
        {&f.VRateLabel, "V rate:"},
        {&f.HzLabel, "Hz"},
        {&f.HRateLabel, "H rate:"},
        {&f.kHzLabel, "kHz"},
        {&f.MaxPClockLabel, "Max pixel clock:"},
        {&f.MHzLabel, "MHz"},
        {&f.IncludeRangeLimits, "Include if slot available"},
    };
    // Group box captions carry a leading and a trailing space, and they are compared exactly.
    for (const auto &c : captions)
        EXPECT_EQ(c.first->GetText(), c.second);
    // Buttons may carry padding that centres their captions; the caption is inside it.
    EXPECT_NE(f.ProductIDResetButton.GetText().find("Reset"), std::string::npos);
    EXPECT_NE(f.FormOKButton.GetText().find("OK"), std::string::npos);
    EXPECT_NE(f.FormCancelButton.GetText().find("Cancel"), std::string::npos);

    const std::pair<Edit *, int> limits[] = {
        {&f.ProductID, 7},     {&f.SerialID, 10}, {&f.Name, 13},
        {&f.SerialNumber, 13}, {&f.MinVRate, 3},  {&f.MaxVRate, 3},
        {&f.MinHRate, 3},      {&f.MaxHRate, 3},  {&f.MaxPClock, 4},
    };
    for (const auto &c : limits)
        EXPECT_EQ(c.first->GetMaxLength(), c.second);
}

// Typing a different ID writes it to the record and enables reset. Reset restores both the record
// and the edit to the registered ID and disables itself.
TEST(TPropertiesForm, ProductIDResetReturnsToTheRegisteredID) {
    PropertiesWindow w;
    TPropertiesForm &f = w.Window;
    Type(f.ProductID, "PNP09FF");
    EXPECT_EQ(ProductIDOf(w.Element), "PNP09FF");
    EXPECT_TRUE(f.ProductIDResetButton.IsEnabled());
    Click(f.ProductIDResetButton);
    EXPECT_EQ(ProductIDOf(w.Element), "ACI24A1");
    EXPECT_EQ(f.ProductID.GetText(), "ACI24A1");
    EXPECT_FALSE(f.ProductIDResetButton.IsEnabled());
    // Typing the registered ID again is no change either.
    Type(f.ProductID, "aci24a1");
    EXPECT_EQ(f.ProductID.GetText(), "ACI24A1");
    EXPECT_FALSE(f.ProductIDResetButton.IsEnabled());
}

// Red and OK are judged separately. "@" or "_" among the first three characters turns the edit red
// but still lets OK through. A six-character ID, a non-hex last character, a digit among the first
// three or an empty text blocks OK as well.
TEST(TPropertiesForm, ProductIDColourIsStricterThanOK) {
    struct Case {
        const char *typed;
        bool red, canOK;
    };
    // Characters 64 ("@") and 95 ("_") can be encoded, but they are no letters.
    const Case cases[] = {
        {"PNP09FF", false, true}, {"@NP09FF", true, true},  {"PN_09FF", true, true},
        {"PNP09F", true, false},  {"PNP09FG", true, false}, {"P1P09FF", true, false},
        {"", true, false},
    };
    // A fresh window for each case, so earlier typing cannot carry into the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        PropertiesWindow w;
        Type(w.Window.ProductID, c.typed);
        // The record receives the typed text even when it is red or blocks OK.
        EXPECT_EQ(ProductIDOf(w.Element), c.typed);
        EXPECT_EQ(w.IsRed(w.Window.ProductID), c.red);
        EXPECT_EQ(w.CanOK(), c.canOK);
    }
}

// The serial ID is valid from 0 through 4294967295, and an empty edit stores Unset64. Out-of-range
// values such as 4294967296 and -1 are still stored as typed, only coloured red, and OK follows
// the colour.
TEST(TPropertiesForm, SerialIDRange) {
    struct Case {
        const char *typed;
        long long stored;
        bool red;
    };
    const Case cases[] = {
        {"", Unset64, true},
        {"0", 0, false},
        {"4294967295", 4294967295LL, false},
        {"4294967296", 4294967296LL, true},
        {"9999999999", 9999999999LL, true},
        {"-1", -1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        PropertiesWindow w;
        Type(w.Window.SerialID, c.typed);
        EXPECT_EQ(w.Element.GetSerialID(), c.stored);
        EXPECT_EQ(w.IsRed(w.Window.SerialID), c.red);
        EXPECT_EQ(w.CanOK(), !c.red);
    }
}

// The edit being typed in keeps the keystrokes; leaving it shows the stored value's own form.
// A number takes its stored value's form when the focus leaves; a text that is not a number
// stays as typed (and invalid), never read as the number it starts with.
TEST(TPropertiesForm, LeavingAnEditShowsTheStoredValue) {
    // Each case names its edit through a member pointer, so one loop covers several fields.
    struct Case {
        Edit TPropertiesForm::*edit;
        const char *typed, *left;
    };
    const Case cases[] = {
        {&TPropertiesForm::SerialID, "007", "7"},    {&TPropertiesForm::SerialID, "+12", "12"},
        {&TPropertiesForm::SerialID, "x", "x"},      {&TPropertiesForm::MinVRate, "056", "56"},
        {&TPropertiesForm::MaxHRate, "80k", "80k"},  {&TPropertiesForm::MaxPClock, " 170", "170"},
        {&TPropertiesForm::MaxPClock, "abc", "abc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        PropertiesWindow w;
        Edit &edit = w.Window.*c.edit;
        Type(edit, c.typed);
        // Before the focus leaves, the text is exactly what was typed, with leading zeros, sign
        // and spaces included.
        EXPECT_EQ(edit.GetText(), c.typed);
        // Leave moves the focus away, and only then does a parsed number replace the text: "007"
        // becomes "7", "+12" becomes "12" and " 170" becomes "170".
        Leave(edit);
        EXPECT_EQ(edit.GetText(), c.left);
    }
}

// Typed texts that cannot be written are invalid: red, kept as typed, and OK disabled (neither
// Enter nor a click closes the window), so the display never takes them. The longest valid
// texts pass.
TEST(TPropertiesForm, TypedTextsThatCannotBeWrittenAreInvalid) {
    struct Case {
        Edit TPropertiesForm::*edit;
        const char *typed;
        bool valid;
    };
    // Spaces around a number are accepted but spaces inside it are not: " 12 " passes and "1 2"
    // fails. A sign on zero ("-0") passes, and thirteen printable characters fill a text field.
    const Case cases[] = {
        {&TPropertiesForm::Name,
         "Gr\xF6\xDF"
         "e",
         false}, // typed in code page 1252
        {&TPropertiesForm::Name, "Caf\xE9", false},
        {&TPropertiesForm::SerialNumber, "N\xBA 5", false},
        {&TPropertiesForm::Name, "ABCDEFGHIJKLM", true},
        {&TPropertiesForm::SerialNumber, " !\"#$%&'()*+~", true},
        {&TPropertiesForm::SerialID, "12x", false},
        {&TPropertiesForm::SerialID, "1 2", false},
        {&TPropertiesForm::SerialID, " 12 ", true},
        {&TPropertiesForm::SerialID, "-0", true},
        {&TPropertiesForm::SerialID, "4294967295", true},
        {&TPropertiesForm::MinVRate, "56x", false},
        {&TPropertiesForm::MinVRate, " 56", true},
        {&TPropertiesForm::MaxHRate, "8.5", false},
        {&TPropertiesForm::MaxPClock, "170M", false},
        {&TPropertiesForm::MaxPClock, "2550", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh record and window per case, built the way PropertiesWindow builds them.
        PropertiesClass copy = MonitorProperties();
        TPropertiesForm window(nullptr);
        window.SetElement(&copy);
        window.Show();
        Edit &edit = window.*c.edit;
        Type(edit, c.typed);
        EXPECT_EQ(edit.GetText(), c.typed);
        // Colour and OK must agree both while typing and after leaving, so validation does not
        // wait for the focus to leave.
        EXPECT_EQ(TextColorOf(edit) == Red, !c.valid);
        EXPECT_EQ(window.FormOKButton.IsEnabled(), c.valid);
        Leave(edit);
        EXPECT_EQ(TextColorOf(edit) == Red, !c.valid);
        EXPECT_EQ(window.FormOKButton.IsEnabled(), c.valid);
        if (!c.valid) {
            EXPECT_EQ(edit.GetText(), c.typed) << "kept as typed, not read as something else";
            PressKey(edit, VK_RETURN);
            EXPECT_EQ(window.GetModalResult(), ModalResult::None);
            Click(window.FormOKButton);
            EXPECT_EQ(window.GetModalResult(), ModalResult::None) << "OK cannot close it";
        }
    }
}

// A name read from an EDID is kept as it was read, whatever its bytes; typing in it judges what
// is typed.
TEST(TPropertiesForm, ANameReadWithOtherBytesIsKept) {
    // The name is put on the record directly, not through the edit, so only the check made on
    // typing is exercised.
    PropertiesClass element = MonitorProperties();
    element.SetName("Gr\xF6\xDF"
                    "e");
    TPropertiesForm window(nullptr);
    window.SetElement(&element);
    window.Show();
    EXPECT_NE(TextColorOf(window.Name), Red);
    EXPECT_TRUE(window.FormOKButton.IsEnabled());
    // Typing a different text with bytes of the same kind turns the edit red and blocks OK.
    Type(window.Name, "Gr\xF6\xDF"
                      "er");
    EXPECT_EQ(TextColorOf(window.Name), Red);
    EXPECT_FALSE(window.FormOKButton.IsEnabled());
    // Retyping exactly the stored name clears the red, so an unchanged name is accepted where a
    // new one with such bytes is not.
    Type(window.Name, "Gr\xF6\xDF"
                      "e");
    EXPECT_NE(TextColorOf(window.Name), Red);
    EXPECT_TRUE(window.FormOKButton.IsEnabled());
    // OK writes back the stored bytes unchanged.
    Click(window.FormOKButton);
    EXPECT_EQ(NameOf(element), "Gr\xF6\xDF"
                               "e");
}

// The highest accepted maximum vertical rate depends on the revision byte: 255 at revision 3 and
// 510 at revision 4, with 256 and 511 red.
TEST(TPropertiesForm, MaxVRateLimitFollowsTheVersion) {
    struct Case {
        int revision;
        const char *typed;
        bool red;
    };
    const Case cases[] = {
        {3, "255", false}, {3, "256", true},  {3, "300", true},
        {4, "300", false}, {4, "510", false}, {4, "511", true},
    };
    for (const Case &c : cases) {
        // The trace shows the version and the typed text, for example "1.4 511".
        SCOPED_TRACE(testing::Message() << "1." << c.revision << " " << c.typed);
        PropertiesWindow w(c.revision);
        Type(w.Window.MaxVRate, c.typed);
        EXPECT_EQ(w.IsRed(w.Window.MaxVRate), c.red);
        EXPECT_EQ(w.CanOK(), !c.red);
    }
}

// The range limits are judged as a group. One empty field is red on its own and blocks OK, and
// putting its text back enables OK again.
TEST(TPropertiesForm, RangeLimitsAreAllOrNothing) {
    PropertiesWindow w;
    TPropertiesForm &f = w.Window;
    Edit *ranges[] = {&f.MinVRate, &f.MaxVRate, &f.MinHRate, &f.MaxHRate, &f.MaxPClock};
    // Emptying one of them: that one is red and OK is off.
    for (Edit *edit : ranges) {
        std::string before = edit->GetText();
        SCOPED_TRACE(before);
        Type(*edit, "");
        for (Edit *other : ranges)
            EXPECT_EQ(w.IsRed(*other), other == edit);
        EXPECT_FALSE(w.CanOK());
        // Typing the saved text back restores the starting state for the next edit in the loop.
        Type(*edit, before);
        EXPECT_TRUE(w.CanOK());
    }
    // All of them empty: no range limits, which OK accepts, although each colour still follows
    // its own value's test.
    for (Edit *edit : ranges)
        Type(*edit, "");
    // With all five empty, the record reports no range limits and OK is allowed, although each
    // edit stays red.
    EXPECT_TRUE(w.Element.IsRangeLimitsUnset());
    EXPECT_TRUE(w.CanOK());
    for (Edit *edit : ranges)
        EXPECT_TRUE(w.IsRed(*edit));
}

// A pixel clock of 165 or 0 is red, while 170 and 2550 pass and 2560 fails. A minimum vertical
// rate of 0 is red, and a minimum equal to its maximum passes while one above it does not.
TEST(TPropertiesForm, RangeValues) {
    struct Case {
        Edit TPropertiesForm::*edit;
        const char *typed;
        bool red;
    };
    const Case cases[] = {
        {&TPropertiesForm::MaxPClock, "165", true},  {&TPropertiesForm::MaxPClock, "170", false},
        {&TPropertiesForm::MaxPClock, "0", true},    {&TPropertiesForm::MaxPClock, "2550", false},
        {&TPropertiesForm::MaxPClock, "2560", true}, {&TPropertiesForm::MinVRate, "0", true},
        {&TPropertiesForm::MinVRate, "75", false}, // equal to the maximum
        {&TPropertiesForm::MinVRate, "76", true},  // above the maximum of 75
        {&TPropertiesForm::MinHRate, "81", true},  // above the maximum of 80
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        PropertiesWindow w;
        Edit &edit = w.Window.*c.edit;
        Type(edit, c.typed);
        EXPECT_EQ(w.IsRed(edit), c.red);
        EXPECT_EQ(w.CanOK(), !c.red);
    }
    // A minimum above the maximum marks both.
    PropertiesWindow w;
    Type(w.Window.MinVRate, "76");
    EXPECT_TRUE(w.IsRed(w.Window.MaxVRate));
}

// The edits cap the text at 13 characters, so a fourteenth typed character is dropped before it
// reaches the record, and nothing turns red.
TEST(TPropertiesForm, NameAndSerialNumberTakeThirteenCharacters) {
    PropertiesWindow w;
    TPropertiesForm &f = w.Window;
    Type(f.Name, "ABCDEFGHIJKLMN");
    EXPECT_EQ(f.Name.GetText(), "ABCDEFGHIJKLM");
    EXPECT_EQ(NameOf(w.Element), "ABCDEFGHIJKLM");
    EXPECT_FALSE(w.IsRed(f.Name));
    Type(f.SerialNumber, "12345678901234");
    EXPECT_EQ(f.SerialNumber.GetText(), "1234567890123");
    EXPECT_TRUE(w.CanOK());
    // Texts are free: empty and lower case alike.
    Type(f.Name, "");
    EXPECT_EQ(NameOf(w.Element), "");
    Type(f.Name, "my screen");
    EXPECT_EQ(NameOf(w.Element), "my screen");
    EXPECT_TRUE(w.CanOK());
}

// Each include box flips its choice in the record on a click, and a second click restores the
// value that was read.
TEST(TPropertiesForm, IncludeBoxesSetTheChoices) {
    struct Case {
        CheckBox TPropertiesForm::*box;
        bool (PropertiesClass::*get)() const;
    };
    const Case cases[] = {
        {&TPropertiesForm::IncludeName, &PropertiesClass::GetIncludeName},
        {&TPropertiesForm::IncludeSerialNumber, &PropertiesClass::GetIncludeSerialNumber},
        {&TPropertiesForm::IncludeRangeLimits, &PropertiesClass::GetIncludeRangeLimits},
    };
    for (const Case &c : cases) {
        PropertiesWindow w;
        CheckBox &box = w.Window.*c.box;
        // The starting state is taken from the record, not written into the test, because the name
        // box starts ticked and the others do not.
        bool before = (w.Element.*c.get)();
        SCOPED_TRACE(box.GetText());
        Click(box);
        EXPECT_EQ((w.Element.*c.get)(), !before);
        EXPECT_EQ(box.IsChecked(), !before);
        Click(box);
        EXPECT_EQ((w.Element.*c.get)(), before);
    }
}

// An empty serial ID is invalid, so Enter leaves the modal result None; once a valid value is
// typed, Enter closes with OK.
TEST(TPropertiesForm, EnterDoesNothingWhileInvalid) {
    PropertiesWindow w;
    Type(w.Window.SerialID, "");
    PressKey(w.Window.SerialID, VK_RETURN);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::None);
    Type(w.Window.SerialID, "5");
    PressKey(w.Window.SerialID, VK_RETURN);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::OK);
}

// As the main window does it: a copy of the display's properties goes to the window, and only
// OK takes it back.
TEST(TPropertiesForm, CancelLeavesTheDisplaysPropertiesAlone) {
    // The display keeps its own properties, and the window edits a copy made by CopyPropertiesTo.
    DisplayClass display;
    display.GetProperties() = MonitorProperties();
    const PropertiesClass before = display.GetProperties();

    PropertiesClass copy;
    ASSERT_TRUE(display.CopyPropertiesTo(copy));
    {
        // The window is destroyed at the end of this block, before the display is checked.
        TPropertiesForm window(nullptr);
        window.SetElement(&copy);
        window.Show();
        Type(window.ProductID, "PNP09FF");
        Type(window.SerialID, "1");
        Type(window.Name, "Changed");
        Type(window.MaxPClock, "");
        Click(window.IncludeSerialNumber);
        Click(window.FormCancelButton);
        EXPECT_EQ(window.GetModalResult(), ModalResult::Cancel);
    }
    // The caller discards the copy.
    EXPECT_FALSE(copy.Equals(before));
    EXPECT_TRUE(display.GetProperties().Equals(before));
    EXPECT_EQ(ProductIDOf(display.GetProperties()), "ACI24A1");
    EXPECT_EQ(NameOf(display.GetProperties()), "ASUS MK241");
    EXPECT_EQ(display.GetProperties().GetMaxPClock(), 170);
}

// The modal path for real: the user's keystrokes arrive while ShowModal runs its loop.
TPropertiesForm *ModalWindow = nullptr;

// Runs inside ShowModal's message loop. It kills its own timer first so it fires once, then types
// a name and presses Enter to close with OK.
void CALLBACK TypeNameAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    Type(ModalWindow->Name, "Office left");
    PressKey(ModalWindow->Name, VK_RETURN);
}

TEST(TPropertiesForm, ModalOKHandsTheCopyBack) {
    DisplayClass display;
    display.GetProperties() = MonitorProperties();
    PropertiesClass copy;
    display.CopyPropertiesTo(copy);
    TPropertiesForm window(nullptr);
    window.SetElement(&copy);
    // ModalWindow must be set before the timer fires, because the callback dereferences it.
    ModalWindow = &window;
    // With a null window, SetTimer makes a thread timer, and its callback runs when ShowModal's
    // loop dispatches the message about 10 ms later.
    SetTimer(nullptr, 0, 10, TypeNameAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    ModalWindow = nullptr;
    // Only after OK does the caller assign the copy back to the display.
    display.AssignProperties(copy);
    EXPECT_EQ(NameOf(display.GetProperties()), "Office left");
    // ShowModal returns with the window no longer showing.
    EXPECT_FALSE(window.IsShowing());
}

// Each group box holds its controls below a caption one text height tall, and the groups and
// buttons sit apart inside the form. The groups share a left edge and width and stack top to
// bottom. OK sits left of Cancel on one line, and each edit is wide enough for its widest value.
TEST(TPropertiesForm, Layout) {
    PropertiesWindow w;
    TPropertiesForm &f = w.Window;
    const CommonMetrics &m = f.GetMetrics();
    int caption = m.TextHeight;
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.ProductIDGroupBox, caption,
        {&f.ProductIDLabel, &f.ProductID, &f.ProductIDResetButton, &f.SerialIDLabel, &f.SerialID}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.NameGroupBox, caption, {&f.Name, &f.IncludeName}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.SerialNumberGroupBox, caption,
                                         {&f.SerialNumber, &f.IncludeSerialNumber}));
    EXPECT_TRUE(LayoutChecks::GroupHolds(f.RangeLimitsGroupBox, caption,
                                         {&f.VRateLabel, &f.MinVRate, &f.VRateDash, &f.MaxVRate,
                                          &f.HzLabel, &f.HRateLabel, &f.MinHRate, &f.HRateDash,
                                          &f.MaxHRate, &f.kHzLabel, &f.MaxPClockLabel, &f.MaxPClock,
                                          &f.MHzLabel, &f.IncludeRangeLimits}));
    EXPECT_TRUE(LayoutChecks::ApartInside(f, {&f.ProductIDGroupBox, &f.NameGroupBox,
                                              &f.SerialNumberGroupBox, &f.RangeLimitsGroupBox,
                                              &f.FormOKButton, &f.FormCancelButton}));
    // The groups are stacked at one width, at least the narrow dialog width.
    EXPECT_GE(f.ProductIDGroupBox.GetWidth(), m.FormWidth);
    for (GroupBox *group : {&f.NameGroupBox, &f.SerialNumberGroupBox, &f.RangeLimitsGroupBox}) {
        EXPECT_EQ(group->GetWidth(), f.ProductIDGroupBox.GetWidth());
        EXPECT_EQ(group->GetLeft(), f.ProductIDGroupBox.GetLeft());
    }
    EXPECT_LT(f.ProductIDGroupBox.GetTop(), f.NameGroupBox.GetTop());
    EXPECT_LT(f.NameGroupBox.GetTop(), f.SerialNumberGroupBox.GetTop());
    EXPECT_LT(f.SerialNumberGroupBox.GetTop(), f.RangeLimitsGroupBox.GetTop());
    EXPECT_EQ(f.FormOKButton.GetTop(), f.FormCancelButton.GetTop());
    EXPECT_LT(f.FormOKButton.GetLeft(), f.FormCancelButton.GetLeft());
    // Every number fits its edit whole.
    EXPECT_TRUE(LayoutChecks::Shows(f.ProductID, "MWM0D0D"));
    EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(f.SerialID));
    for (Edit *edit : {&f.MinVRate, &f.MaxVRate, &f.MinHRate, &f.MaxHRate})
        EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(*edit));
    EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(f.MaxPClock));
}

} // namespace
