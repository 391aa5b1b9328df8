/*
 * Checks the window that edits one three-byte audio descriptor. FormatWindow binds an
 * AudioFormatClass to the window and shows it without waiting; the descriptor is either new, or
 * read from bytes as Edit... hands it over. Tests drive the combo boxes, check boxes and edits
 * through FormDriver, then compare the descriptor's Write output with expected bytes. They also
 * check that exactly one of the bit depths, bit rate and flags groups is shown, with OK and Cancel
 * placed under it. Invalid typed values turn the edit red and disable OK, which also stops Enter.
 * The modal test plays the user from a timer because ShowModal blocks.
 */
#include "ui/forms/TAudioFormatForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "model/AudioFormatClass.h"
#include "model/Unset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

// The text colour an edit takes while its value is invalid.
const COLORREF Red = RGB(255, 0, 0);
// Lines of the format list: code - 1.
const int LPCMLine = 0, AC3Line = 1, DTSLine = 6, ATRACLine = 7, DSDLine = 8, DTSHDLine = 10,
          ExtensionLine = 14;

using Bytes = std::vector<unsigned char>;

// Writes into exactly three bytes; a false return fails the test, and the bytes are still
// returned.
Bytes Encode(AudioFormatClass &format) {
    Bytes bytes(3);
    EXPECT_TRUE(format.Write(bytes.data(), 3));
    return bytes;
}

// Which group carries the third byte.
enum class Third { BitDepths, BitRate, Flags };

// The window shown without waiting on a new descriptor, as Add... passes it, or on one read from
// its three bytes, as Edit... does.
struct FormatWindow {
    FormatWindow() { Open(); }
    // A failed Read fails the test, but the window is still opened on the descriptor as read.
    explicit FormatWindow(Bytes bytes) {
        EXPECT_TRUE(Format.Read(bytes.data(), static_cast<int>(bytes.size())));
        Open();
    }
    // The descriptor is bound before the window is shown.
    void Open() {
        Window.SetElement(&Format);
        Window.Show();
    }
    CheckBox &Rate(int i) {
        // Index 0 to 6 in the order of the captions, 32.0 kHz to 192.0 kHz.
        CheckBox *boxes[] = {&Window.SampleRateCheckBox0, &Window.SampleRateCheckBox1,
                             &Window.SampleRateCheckBox2, &Window.SampleRateCheckBox3,
                             &Window.SampleRateCheckBox4, &Window.SampleRateCheckBox5,
                             &Window.SampleRateCheckBox6};
        return *boxes[i];
    }
    CheckBox &Depth(int i) {
        CheckBox *boxes[] = {&Window.BitDepthCheckBox0, &Window.BitDepthCheckBox1,
                             &Window.BitDepthCheckBox2};
        return *boxes[i];
    }
    // The rates checked, as a bit set.
    int Rates() {
        // Bit i is set when box i is checked, so all seven checked gives 0x7F.
        int bits = 0;
        for (int i = 0; i < 7; i++)
            if (Rate(i).IsChecked()) bits |= 1 << i;
        return bits;
    }
    int Depths() {
        // Bit i per depth box, so 16, 20 and 24-bit all checked gives 0x07.
        int bits = 0;
        for (int i = 0; i < 3; i++)
            if (Depth(i).IsChecked()) bits |= 1 << i;
        return bits;
    }
    // The one alternative group shown, with its members, and OK and Cancel just below it.
    Third Shown() {
        TAudioFormatForm &f = Window;
        // The three visibilities are summed as ints, so exactly one group must be shown. The
        // checks that follow tie each group's own controls to its visibility.
        bool depths = f.BitDepthsGroupBox.IsVisible(), rate = f.BitRateGroupBox.IsVisible(),
             flags = f.FlagsGroupBox.IsVisible();
        EXPECT_EQ(depths + rate + flags, 1);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(Depth(i).IsVisible(), depths);
        EXPECT_EQ(f.BitRate.IsVisible(), rate);
        EXPECT_EQ(f.BitRateLabel.IsVisible(), rate);
        EXPECT_EQ(f.Flags.IsVisible(), flags);
        EXPECT_EQ(f.FlagsRangeLabel.IsVisible(), flags);
        GroupBox &group = depths ? f.BitDepthsGroupBox : rate ? f.BitRateGroupBox : f.FlagsGroupBox;
        const CommonMetrics &m = f.GetMetrics();
        // OK sits one Unit below the shown group, and the client area ends one Unit below OK, so
        // the window height follows the group shown.
        EXPECT_EQ(f.FormOKButton.GetTop(), group.GetBounds().bottom + m.Unit);
        EXPECT_EQ(f.FormCancelButton.GetTop(), f.FormOKButton.GetTop());
        EXPECT_EQ(f.GetClientHeight(), f.FormOKButton.GetBounds().bottom + m.Unit);
        return depths ? Third::BitDepths : rate ? Third::BitRate : Third::Flags;
    }
    bool IsRed(Edit &edit) { return TextColorOf(edit) == Red; }
    bool CanOK() { return Window.FormOKButton.IsEnabled(); }

    // Declared before Window, so the descriptor is built first and destroyed after the window that
    // points to it.
    AudioFormatClass Format;
    TAudioFormatForm Window{nullptr};
};

TEST(TAudioFormatForm, Captions) {
    FormatWindow w;
    TAudioFormatForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "Audio Format");
    const std::pair<Control *, const char *> captions[] = {
        {&f.FormatGroupBox, " Format "},
        {&f.ChannelsLabel, "Channels:"},
        {&f.SampleRatesGroupBox, " Sample rates "},
        {&f.SampleRateCheckBox0, "32.0 kHz"},
        {&f.SampleRateCheckBox1, "44.1 kHz"},
        {&f.SampleRateCheckBox2, "48.0 kHz"},
        {&f.SampleRateCheckBox3, "88.2 kHz"},
        {&f.SampleRateCheckBox4, "96.0 kHz"},
        {&f.SampleRateCheckBox5, "176.4 kHz"},
        {&f.SampleRateCheckBox6, "192.0 kHz"},
        {&f.BitDepthsGroupBox, " Bit depths "},
        {&f.BitDepthCheckBox0, "16-bit"},
        {&f.BitDepthCheckBox1, "20-bit"},
        {&f.BitDepthCheckBox2, "24-bit"},
        {&f.BitRateGroupBox, " Maximum bit rate "},
        {&f.BitRateLabel, "kbit/s"},
        {&f.FlagsGroupBox, " Flags "},
        {&f.FlagsRangeLabel, "(0-255)"},
    };
    for (const auto &c : captions)
        EXPECT_EQ(c.first->GetText(), c.second);
    EXPECT_NE(f.FormOKButton.GetText().find("OK"), std::string::npos);
    EXPECT_NE(f.FormCancelButton.GetText().find("Cancel"), std::string::npos);
    // Four characters is enough for 2040 and three for 255, the largest valid bit rate and flags.
    EXPECT_EQ(f.BitRate.GetMaxLength(), 4);
    EXPECT_EQ(f.Flags.GetMaxLength(), 3);

    // Code 0 is not offered.
    const char *const formats[] = {"LPCM",   "AC-3",   "MPEG-1", "MP3",     "MPEG-2",
                                   "AAC",    "DTS",    "ATRAC",  "DSD",     "E-AC-3",
                                   "DTS-HD", "TrueHD", "DST",    "WMA Pro", "Extension"};
    // Fifteen lines for codes 1 to 15; line index is code minus one.
    ASSERT_EQ(f.FormatComboBox.GetCount(), 15);
    for (int i = 0; i < 15; i++)
        EXPECT_EQ(f.FormatComboBox.GetLine(i), formats[i]);
    const char *const channels[] = {"1", "2 (Stereo)", "3", "4", "5", "6 (5.1)", "7", "8 (7.1)"};
    ASSERT_EQ(f.ChannelsComboBox.GetCount(), 8);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(f.ChannelsComboBox.GetLine(i), channels[i]);
}

// A new descriptor: LPCM, 8 channels, every rate and bit depth.
TEST(TAudioFormatForm, ANewDescriptor) {
    FormatWindow w;
    TAudioFormatForm &f = w.Window;
    EXPECT_EQ(f.FormatComboBox.GetItemIndex(), LPCMLine);
    EXPECT_EQ(f.ChannelsComboBox.GetItemIndex(), 7);
    EXPECT_EQ(w.Rates(), 0x7F);
    EXPECT_EQ(w.Depths(), 0x07);
    EXPECT_EQ(w.Shown(), Third::BitDepths);
    EXPECT_TRUE(w.CanOK());
    // The window is not modal here, so the result of the OK click is read back through
    // GetModalResult.
    Click(f.FormOKButton);
    EXPECT_EQ(f.GetModalResult(), ModalResult::OK);
    EXPECT_EQ(Encode(w.Format), (Bytes{0x0F, 0x7F, 0x07}));
}

// Descriptors as Edit... hands them over, read from their bytes.
TEST(TAudioFormatForm, StoredDescriptors) {
    struct Case {
        Bytes bytes;
        int formatLine, channelsLine, rates;
        Third third;
        int depths;
        const char *bitRate, *flags;
        Bytes encoded; // when not the bytes read
    };
    // Fields the bytes do not carry keep the new descriptor's values: bit depths 0x07, bit rate
    // "640", flags "0". For example, the AC-3 case shows its read bit rate but depths of 0x07.
    const Case cases[] = {
        {{0x09, 0x7F, 0x07}, LPCMLine, 1, 0x7F, Third::BitDepths, 0x07, "640", "0"},
        {{0x09, 0x05, 0x02}, LPCMLine, 1, 0x05, Third::BitDepths, 0x02, "640", "0"},
        {{0x15, 0x07, 0x50}, AC3Line, 5, 0x07, Third::BitRate, 0x07, "640", "0"},
        {{0x3E, 0x06, 0xC0}, DTSLine, 6, 0x06, Third::BitRate, 0x07, "1536", "0"},
        {{0x47, 0x1F, 0x00}, ATRACLine, 7, 0x1F, Third::BitRate, 0x07, "0", "0"},
        {{0x4D, 0x10, 0x00}, DSDLine, 5, 0x10, Third::Flags, 0x07, "640", "0"},
        {{0x5F, 0x7E, 0x03}, DTSHDLine, 7, 0x7E, Third::Flags, 0x07, "640", "3"},
        {{0x78, 0x07, 0xFF}, ExtensionLine, 0, 0x07, Third::Flags, 0x07, "640", "255"},
        // Format 0 is in no line of the list; its flags byte is shown.
        {{0x01, 0x06, 0x05}, -1, 1, 0x06, Third::Flags, 0x07, "640", "5"},
        // The bits no field holds are dropped.
        {{0x89, 0xFF, 0xFF},
         LPCMLine,
         1,
         0x7F,
         Third::BitDepths,
         0x07,
         "640",
         "0",
         {0x09, 0x7F, 0x07}},
    };
    for (const Case &c : cases) {
        // The first byte, in hex, names each case.
        SCOPED_TRACE(testing::Message() << std::hex << int(c.bytes[0]));
        FormatWindow w(c.bytes);
        TAudioFormatForm &f = w.Window;
        EXPECT_EQ(f.FormatComboBox.GetItemIndex(), c.formatLine);
        EXPECT_EQ(f.ChannelsComboBox.GetItemIndex(), c.channelsLine);
        EXPECT_EQ(w.Rates(), c.rates);
        EXPECT_EQ(w.Shown(), c.third);
        EXPECT_EQ(w.Depths(), c.depths);
        EXPECT_EQ(f.BitRate.GetText(), c.bitRate);
        EXPECT_EQ(f.Flags.GetText(), c.flags);
        EXPECT_TRUE(w.CanOK());
        // Unchanged, it encodes to what it was read from.
        Click(f.FormOKButton);
        // Cases without encoded bytes must write back exactly the bytes read.
        EXPECT_EQ(Encode(w.Format), c.encoded.empty() ? c.bytes : c.encoded);
    }
}

// From LPCM to AC-3: the bit rate replaces the bit depths with the new descriptor's 640 and OK
// stays; 641 is no multiple of 8.
TEST(TAudioFormatForm, SwitchingFromLPCMToAC3) {
    FormatWindow w;
    TAudioFormatForm &f = w.Window;
    int lpcmHeight = f.GetClientHeight();
    // Choosing AC3Line (1) sets format code 2, one more than the line.
    Choose(f.FormatComboBox, AC3Line);
    EXPECT_EQ(w.Format.GetFormat(), 2);
    EXPECT_EQ(w.Shown(), Third::BitRate);
    // The bit rate group is shorter than the bit depths group, so the window shrinks.
    EXPECT_LT(f.GetClientHeight(), lpcmHeight);
    EXPECT_EQ(f.BitRate.GetText(), "640");
    EXPECT_FALSE(w.IsRed(f.BitRate));
    EXPECT_TRUE(w.CanOK());
    Type(f.BitRate, "641");
    EXPECT_TRUE(w.IsRed(f.BitRate));
    EXPECT_FALSE(w.CanOK());
    // The invalid value is still stored; only the colour and OK mark it as invalid.
    EXPECT_EQ(w.Format.GetMaxBitRate(), 641);

    // The bit rate is checked for formats 2 to 8 only: an invalid one does not stop DSD.
    Choose(f.FormatComboBox, DSDLine);
    EXPECT_EQ(w.Shown(), Third::Flags);
    EXPECT_TRUE(w.CanOK());
    Choose(f.FormatComboBox, LPCMLine);
    EXPECT_EQ(w.Shown(), Third::BitDepths);
    // Back on LPCM the window returns to its first height.
    EXPECT_EQ(f.GetClientHeight(), lpcmHeight);
    EXPECT_TRUE(w.CanOK());
    // ATRACLine 7 is code 8, inside 2 to 8, so the kept 641 is checked again and OK goes off.
    Choose(f.FormatComboBox, ATRACLine);
    EXPECT_EQ(f.BitRate.GetText(), "641");
    EXPECT_FALSE(w.CanOK());
}

TEST(TAudioFormatForm, ChannelsAndBoxes) {
    FormatWindow w;
    TAudioFormatForm &f = w.Window;
    Choose(f.ChannelsComboBox, 1);
    EXPECT_EQ(w.Format.GetChannels(), 2);
    // Each click toggles a box: clearing rates 0 and 6 from 0x7F leaves 0x3E, and clearing depth 1
    // from 0x07 leaves 0x05.
    Click(w.Rate(0));
    Click(w.Rate(6));
    Click(w.Depth(1));
    EXPECT_EQ(w.Rates(), 0x3E);
    EXPECT_EQ(w.Depths(), 0x05);
    EXPECT_EQ(Encode(w.Format), (Bytes{0x09, 0x3E, 0x05}));
    // No rate and no depth at all is still a descriptor.
    for (int i = 0; i < 7; i++)
        if (w.Rate(i).IsChecked()) Click(w.Rate(i));
    for (int i = 0; i < 3; i++)
        if (w.Depth(i).IsChecked()) Click(w.Depth(i));
    EXPECT_TRUE(w.CanOK());
    EXPECT_EQ(Encode(w.Format), (Bytes{0x09, 0x00, 0x00}));
    // The rates stay with the descriptor across formats.
    Choose(f.FormatComboBox, AC3Line);
    // All rates were cleared above, so this leaves only rate 2 (48.0 kHz), 0x04. The third byte
    // now holds the bit rate, 0xFF for 2040.
    Click(w.Rate(2));
    Type(f.BitRate, "2040");
    EXPECT_EQ(Encode(w.Format), (Bytes{0x11, 0x04, 0xFF}));
}

// What the user types in the bit rate edit (up to 4 characters): only 0 to 2040 in steps of 8
// is valid; anything else colours the edit and disables OK.
TEST(TAudioFormatForm, TypedBitRates) {
    struct Case {
        const char *typed;
        int stored;
        bool valid;
        const char *shownAfterLeaving;
    };
    // The stored value follows the leading number: "12x" stores 12 but stays invalid. Text with no
    // number, or no text, stores Unset.
    const Case cases[] = {
        {"640", 640, true, "640"},
        {"0", 0, true, "0"},
        {"8", 8, true, "8"},
        {"2040", 2040, true, "2040"},
        {"0064", 64, true, "64"},
        {" 96", 96, true, "96"},
        {"641", 641, false, "641"},
        {"2048", 2048, false, "2048"},
        {"-8", -8, false, "-8"},
        {"", Unset, false, ""},
        {"kbit", Unset, false, "kbit"}, // not a number: kept as typed
        {"12x", 12, false, "12x"},
        // Overlong: the fifth digit is refused.
        {"20400", 2040, true, "2040"},
        {"99999", 9999, false, "9999"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // An AC-3 descriptor, so the bit rate edit is the one shown.
        FormatWindow w({0x15, 0x07, 0x50});
        TAudioFormatForm &f = w.Window;
        Type(f.BitRate, c.typed);
        EXPECT_EQ(w.Format.GetMaxBitRate(), c.stored);
        EXPECT_EQ(w.IsRed(f.BitRate), !c.valid);
        EXPECT_EQ(w.CanOK(), c.valid);
        EXPECT_FALSE(w.IsRed(f.Flags));
        // While typing the edit keeps the text; leaving shows the number.
        EXPECT_EQ(f.BitRate.GetText(), std::string(c.typed).substr(0, 4));
        // Leaving rewrites a parsed number in plain form ("0064" becomes "64", " 96" becomes
        // "96"); text with no number is kept as typed.
        Leave(f.BitRate);
        EXPECT_EQ(f.BitRate.GetText(), c.shownAfterLeaving);
        EXPECT_EQ(w.IsRed(f.BitRate), !c.valid);
        // Enter does not close the window while OK is disabled.
        PressKey(f.BitRate, VK_RETURN);
        EXPECT_EQ(f.GetModalResult(), c.valid ? ModalResult::OK : ModalResult::None);
    }
}

// The flags byte (up to 3 characters) of the formats without a bit rate.
TEST(TAudioFormatForm, TypedFlags) {
    struct Case {
        const char *typed;
        int stored;
        bool valid;
        const char *shownAfterLeaving;
    };
    // A leading '+' is accepted, and "1234" is cut to "123" by the three-character limit, which is
    // valid.
    const Case cases[] = {
        {"0", 0, true, "0"},     {"3", 3, true, "3"},        {"255", 255, true, "255"},
        {"007", 7, true, "7"},   {"256", 256, false, "256"}, {"999", 999, false, "999"},
        {"-1", -1, false, "-1"}, {"", Unset, false, ""},     {"abc", Unset, false, "abc"},
        {"+5", 5, true, "5"},    {"1234", 123, true, "123"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // A DTS-HD descriptor, so the flags edit is the one shown.
        FormatWindow w({0x5F, 0x7E, 0x03});
        TAudioFormatForm &f = w.Window;
        Type(f.Flags, c.typed);
        EXPECT_EQ(w.Format.GetFlags(), c.stored);
        EXPECT_EQ(w.IsRed(f.Flags), !c.valid);
        EXPECT_EQ(w.CanOK(), c.valid);
        Leave(f.Flags);
        EXPECT_EQ(f.Flags.GetText(), c.shownAfterLeaving);
        PressKey(f.Flags, VK_RETURN);
        EXPECT_EQ(f.GetModalResult(), c.valid ? ModalResult::OK : ModalResult::None);
    }
}

// A typed value stays in its edit when the other controls refresh the window.
TEST(TAudioFormatForm, TheEditBeingTypedInKeepsItsText) {
    FormatWindow w({0x15, 0x07, 0x50});
    TAudioFormatForm &f = w.Window;
    Type(f.BitRate, "064");
    // A refresh that does not come from this edit must not overwrite its text with the stored 64.
    f.Refresh(nullptr);
    EXPECT_EQ(f.BitRate.GetText(), "064");
    Leave(f.BitRate);
    // Only on leaving does the edit show the parsed number.
    EXPECT_EQ(f.BitRate.GetText(), "64");
}

TEST(TAudioFormatForm, EscapeCancels) {
    FormatWindow w;
    PressKey(w.Window.FormatComboBox, VK_ESCAPE);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::Cancel);
}

// The timer callback gets no context pointer, so the window it drives is reached through this
// global.
TAudioFormatForm *ModalWindow = nullptr;

// Runs inside ShowModal's message loop; the timer is killed first so the steps run once.
void CALLBACK ChooseAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    Choose(ModalWindow->FormatComboBox, DTSLine);
    Choose(ModalWindow->ChannelsComboBox, 5);
    Click(ModalWindow->SampleRateCheckBox6);
    Type(ModalWindow->BitRate, "1537");
    // The first Enter must be ignored, because 1537 is not a multiple of 8 and OK is disabled.
    PressKey(ModalWindow->BitRate, VK_RETURN); // refused while invalid
    Type(ModalWindow->BitRate, "1536");
    PressKey(ModalWindow->BitRate, VK_RETURN);
}

TEST(TAudioFormatForm, ModalOK) {
    AudioFormatClass format;
    TAudioFormatForm window(nullptr);
    window.SetElement(&format);
    ModalWindow = &window;
    // A thread timer (null window) fires 10 ms after the modal loop starts.
    SetTimer(nullptr, 0, 10, ChooseAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    // Cleared so no later code reaches the destroyed window.
    ModalWindow = nullptr;
    EXPECT_EQ(Encode(format), (Bytes{0x3D, 0x3F, 0xC0}));
}

TEST(TAudioFormatForm, Layout) {
    // LPCM, AC-3 and DTS-HD descriptors, so each alternative group is shown in one pass.
    for (Bytes bytes : {Bytes{0x09, 0x7F, 0x07}, Bytes{0x15, 0x07, 0x50}, Bytes{0x5F, 0, 3}}) {
        SCOPED_TRACE(int(bytes[0]));
        FormatWindow w(bytes);
        TAudioFormatForm &f = w.Window;
        const CommonMetrics &m = f.GetMetrics();
        EXPECT_TRUE(
            LayoutChecks::GroupHolds(f.FormatGroupBox, m.TextHeight,
                                     {&f.FormatComboBox, &f.ChannelsLabel, &f.ChannelsComboBox}));
        EXPECT_TRUE(LayoutChecks::GroupHolds(
            f.SampleRatesGroupBox, m.TextHeight,
            {&w.Rate(0), &w.Rate(1), &w.Rate(2), &w.Rate(3), &w.Rate(4), &w.Rate(5), &w.Rate(6)}));
        EXPECT_TRUE(LayoutChecks::GroupHolds(f.BitDepthsGroupBox, m.TextHeight,
                                             {&w.Depth(0), &w.Depth(1), &w.Depth(2)}));
        EXPECT_TRUE(LayoutChecks::GroupHolds(f.BitRateGroupBox, m.TextHeight,
                                             {&f.BitRate, &f.BitRateLabel}));
        EXPECT_TRUE(LayoutChecks::GroupHolds(f.FlagsGroupBox, m.TextHeight,
                                             {&f.Flags, &f.FlagsRangeLabel}));
        // The hidden groups are included too, so every group must fit in the window without
        // overlap whichever is shown.
        EXPECT_TRUE(LayoutChecks::ApartInside(
            f, {&f.FormatGroupBox, &f.SampleRatesGroupBox, &f.BitDepthsGroupBox, &f.BitRateGroupBox,
                &f.FlagsGroupBox, &f.FormOKButton, &f.FormCancelButton}));
        // The alternative groups share one place under the sample rates.
        EXPECT_EQ(f.BitDepthsGroupBox.GetTop(), f.BitRateGroupBox.GetTop());
        EXPECT_EQ(f.BitDepthsGroupBox.GetTop(), f.FlagsGroupBox.GetTop());
        EXPECT_GT(f.BitDepthsGroupBox.GetTop(), f.SampleRatesGroupBox.GetBounds().bottom);
        EXPECT_EQ(f.FormatGroupBox.GetWidth(), f.SampleRatesGroupBox.GetWidth());
        EXPECT_EQ(f.FormatGroupBox.GetWidth(), f.FlagsGroupBox.GetWidth());
        EXPECT_EQ(f.ChannelsComboBox.GetBounds().right, f.FormatComboBox.GetBounds().right);
        EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(f.BitRate));
        EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(f.Flags));
        // Called for its own checks on the shown group and the OK and Cancel placement; the result
        // is not used.
        w.Shown();
    }
}

} // namespace
