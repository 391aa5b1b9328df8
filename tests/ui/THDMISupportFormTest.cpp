/*
 * Tests THDMISupportForm, which edits an HDMISupportClass block together with the extension's
 * ColorFormatListClass flags, and whose usable controls depend on how many bytes of room the block
 * has. SupportWindow builds either a new block with a given room or one read from stored bytes,
 * binds both models and shows the form without a modal loop. Encoded and ColorFlags then read back
 * what OK would store. Resolution codes are added and edited through a nested THDMIResolutionForm,
 * which the tests play through ModalDriver expectations made before the button that opens it.
 * Other tests cover captions, how room enables controls, round trips, encodings, validation, the
 * code list, the real modal path and layout.
 */
#include "ui/forms/THDMISupportForm.h"
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "ModalDriver.h"
#include "TestScreens.h"
#include "model/ColorFormatListClass.h"
#include "model/HDMISupportClass.h"
#include "ui/forms/THDMIResolutionForm.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace FormDriver;
using Bytes = std::vector<unsigned char>;

namespace {

// The exact colour an edit takes while its text is invalid; it is compared with ==.
const COLORREF Red = RGB(255, 0, 0);
// The room a stored block gets inside a CEA extension with space to spare.
const int FullRoom = 32;

// Every part: address 1.0.0.0; AI, 36-, 30-bit and 4:4:4 deep colour; 340 MHz; graphics and
// photo; latencies 40 and 20 ms, interlaced video not supported and audio without a value;
// 3D flags, two codes with two bytes of 3D data after them.
const Bytes Stored = {0x72, 0x03, 0x0C, 0x00, 0x10, 0x00, 0xB8, 0x44, 0xE3, 0x15,
                      0x0B, 0xFF, 0x00, 0x80, 0x42, 0x01, 0x03, 0xAA, 0xBB};
// The codes 1, 3 and 5 and nothing else.
const Bytes ThreeCodes = {0x6D, 0x03, 0x0C, 0x00, 0x10, 0x00, 0x00,
                          0x00, 0x20, 0x00, 0x60, 0x01, 0x03, 0x05};

// The support window shown without waiting, on a new block with the given room or on a stored
// block, with the extension's colour format flags.
struct SupportWindow {
    // A new block gets payloadSpace bytes of room. That room is what decides which groups are
    // enabled and how many code slots the caption offers.
    explicit SupportWindow(int payloadSpace, unsigned char colorFlags = 0) : Element(payloadSpace) {
        Open(colorFlags);
    }
    // The stored block is copied to the start of a zero-filled buffer of room bytes, and Read is
    // given the whole room. room must be at least block.size() for the copy to fit.
    SupportWindow(const Bytes &block, int room, unsigned char colorFlags = 0) : Element(31) {
        Bytes space(room);
        std::copy(block.begin(), block.end(), space.begin());
        EXPECT_TRUE(Element.Read(space.data(), room));
        Open(colorFlags);
    }
    // The colour flags are read from a single byte and the reset point is set from them, both
    // before the form is bound to the two models and shown.
    void Open(unsigned char colorFlags) {
        Formats.Read(&colorFlags);
        Formats.SetResetPoint();
        Window.SetElement(&Element, &Formats);
        Window.Show();
    }
    // The block as the extension window would store it: empty when it is refused.
    Bytes Encoded() {
        // Writes with the full room, then cuts the result to the length that the low five bits of
        // byte 0 give, plus one for that byte. For example 0x72 gives 18 + 1 = 19 bytes, the size
        // of Stored, and 0x65 gives 6.
        Bytes bytes(FullRoom);
        if (!Element.Write(bytes.data(), FullRoom)) return {};
        bytes.resize((bytes[0] & 0x1F) + 1);
        return bytes;
    }
    // The extension-wide colour formats live in this one byte and not in the block, so tests check
    // them apart from Encoded.
    unsigned char ColorFlags() {
        unsigned char flags = 0;
        Formats.Write(&flags);
        return flags;
    }
    bool CanOK() { return Window.FormOKButton.IsEnabled(); }
    // Collects every row's text. An empty list still has one placeholder row, "No HDMI
    // resolutions".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int i = 0; i < Window.HDMIResolutionsListBox.GetCount(); i++)
            rows.push_back(Window.HDMIResolutionsListBox.GetRow(i));
        return rows;
    }

    HDMISupportClass Element;
    ColorFormatListClass Formats;
    // Declared last, so it is constructed after both models it points at and destroyed before
    // them.
    THDMISupportForm Window{nullptr};
};

// Plays the user in the resolution window once Add... or Edit... opens it.
ModalDriver::Expectation InResolutionWindow(std::function<void(THDMIResolutionForm &)> act) {
    // The expectation is matched by the window caption. The handle is turned back into a Form and
    // cast, and act is skipped when the window is not a THDMIResolutionForm.
    return ModalDriver::Expect("HDMI Resolution", [act](HWND window) {
        auto *form = dynamic_cast<THDMIResolutionForm *>(Form::FromWindow(window));
        if (form) act(*form);
    });
}

// Opens the resolution window with `open`, types an other code there and presses OK or Cancel.
void EnterCode(const std::function<void()> &open, int code, bool ok = true) {
    // Index 2 is the "Other resolution" entry, which shows the code edit. The click on OK or
    // Cancel ends the nested window.
    ModalDriver::Expectation shown = InResolutionWindow([code, ok](THDMIResolutionForm &w) {
        Choose(w.ModeComboBox, 2);
        Type(w.Code, std::to_string(code));
        Click(ok ? w.FormOKButton : w.FormCancelButton);
    });
    // The expectation exists before open() runs. It is checked and cleared after open() returns,
    // so a leftover one cannot act on a later window.
    open();
    EXPECT_TRUE(shown.Ran());
    ModalDriver::Clear();
}

TEST(THDMISupportForm, CaptionsAndLimits) {
    // A room of 31 is the largest room used, and it shows seven free slots.
    SupportWindow w(31);
    THDMISupportForm &f = w.Window;
    EXPECT_EQ(f.GetCaption(), "HDMI Support");
    const std::pair<Control *, const char *> captions[] = {
        {&f.PhysicalAddressGroupBox, " Source physical address "},
        {&f.PhysicalAddressLabel, "(A.B.C.D)"},
        {&f.ColorFormatsGroupBox, " Color formats "},
        {&f.YCbCr422, "YCbCr 4:2:2"},
        {&f.YCbCr444, "YCbCr 4:4:4"},
        {&f.DeepColorYCbCr444, "YCbCr 4:4:4 deep color"},
        {&f.DeepColor30bit, "30-bit deep color (10 bpc)"},
        {&f.DeepColor36bit, "36-bit deep color (12 bpc)"},
        {&f.DeepColor48bit, "48-bit deep color (16 bpc)"},
        {&f.FeaturesGroupBox, " Supported features "},
        {&f.SupportsAI, "Supports ACP/ISRC"},
        {&f.DualLinkDVI, "Supports dual-link DVI"},
        {&f.TMDSClockGroupBox, " Maximum TMDS clock "},
        {&f.OverrideTMDSClock, "Override maximum TMDS clock:"},
        {&f.TMDSClockLabel, "MHz"},
        {&f.ContentTypesGroupBox, " Supported content types "},
        {&f.ContentType0, "Graphics"},
        {&f.ContentType1, "Photo"},
        {&f.ContentType2, "Cinema"},
        {&f.ContentType3, "Game"},
        {&f.LatencyGroupBox, " Latency information "},
        {&f.IncludeLatency, "Include latency data:"},
        {&f.VideoSupported, "Video:"},
        {&f.AudioSupported, "Audio:"},
        {&f.IncludeInterlacedLatency, "Include interlaced data:"},
        {&f.InterlacedVideoSupported, "Video:"},
        {&f.InterlacedAudioSupported, "Audio:"},
        {&f.VideoLatencyLabel, "ms"},
        {&f.AudioLatencyLabel, "ms"},
        {&f.InterlacedVideoLatencyLabel, "ms"},
        {&f.InterlacedAudioLatencyLabel, "ms"},
        {&f.HDMIResolutionsGroupBox, " HDMI resolutions (7 slots left) "},
    };
    for (const auto &c : captions)
        EXPECT_EQ(c.first->GetText(), c.second);
    const std::pair<PushButton *, const char *> buttons[] = {
        {&f.HDMIResolutionsAddButton, "Add..."},
        {&f.HDMIResolutionsEditButton, "Edit..."},
        {&f.HDMIResolutionsDeleteButton, "Delete"},
        {&f.HDMIResolutionsDeleteAllButton, "Delete all"},
        {&f.HDMIResolutionsResetButton, "Reset"},
        {&f.FormOKButton, "OK"},
        {&f.FormCancelButton, "Cancel"}};
    for (const auto &b : buttons)
        EXPECT_NE(b.first->GetText().find(b.second), std::string::npos) << b.second;
    EXPECT_EQ(f.PhysicalAddress.GetMaxLength(), 11);
    EXPECT_EQ(f.TMDSClock.GetMaxLength(), 4);
    for (Edit *edit :
         {&f.VideoLatency, &f.AudioLatency, &f.InterlacedVideoLatency, &f.InterlacedAudioLatency})
        EXPECT_EQ(edit->GetMaxLength(), 3);
    EXPECT_EQ(w.Rows(), std::vector<std::string>{"No HDMI resolutions"});
    // The placeholder row is drawn in the grey text colour so it does not read as a code.
    EXPECT_EQ(DrawRow(f.HDMIResolutionsListBox, 0).TextColor, GetSysColor(COLOR_GRAYTEXT));
}

// What a new block of each size of room lets the user edit, and what the captions say.
TEST(THDMISupportForm, RoomSteps) {
    // Each flag tells whether one group is usable at that room. latency is the expected caption,
    // and resolutions is the expected list caption.
    struct Case {
        int room;
        bool flags, clock, types;
        const char *latency;
        bool includeLatency;
        const char *resolutions;
    };
    const char *none = " Latency information (no space left) ";
    const char *noInterlaced = " Latency information (no space left for interlaced data) ";
    const char *all = " Latency information ";
    const char *noCodes = " HDMI resolutions (no space left) ";
    // Thresholds shown by the cases: room 6 enables the flag byte, 7 the clock, 8 the content
    // types, 10 the latency box, and 11 the first code slot. From there the slots grow by one per
    // byte but stop at seven.
    const Case cases[] = {
        {5, false, false, false, none, false, noCodes},
        {6, true, false, false, none, false, noCodes},
        {7, true, true, false, none, false, noCodes},
        {8, true, true, true, none, false, noCodes},
        {9, true, true, true, none, false, noCodes},
        {10, true, true, true, noInterlaced, true, noCodes},
        {11, true, true, true, noInterlaced, true, " HDMI resolutions (1 slot left) "},
        {12, true, true, true, all, true, " HDMI resolutions (2 slots left) "},
        {31, true, true, true, all, true, " HDMI resolutions (7 slots left) "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.room);
        SupportWindow w(c.room);
        THDMISupportForm &f = w.Window;
        EXPECT_EQ(f.ColorFormatsGroupBox.GetText(),
                  c.flags ? " Color formats " : " Color formats (no space left for deep color) ");
        EXPECT_EQ(f.FeaturesGroupBox.GetText(),
                  c.flags ? " Supported features " : " Supported features (no space left) ");
        EXPECT_EQ(f.TMDSClockGroupBox.GetText(),
                  c.clock ? " Maximum TMDS clock " : " Maximum TMDS clock (no space left) ");
        EXPECT_EQ(f.ContentTypesGroupBox.GetText(),
                  c.types ? " Supported content types "
                          : " Supported content types (no space left) ");
        EXPECT_EQ(f.LatencyGroupBox.GetText(), c.latency);
        EXPECT_EQ(f.HDMIResolutionsGroupBox.GetText(), c.resolutions);

        // Deep colour, AI and dual link share the flag byte, so they are enabled together, exactly
        // when it fits.
        for (CheckBox *box : {&f.DeepColorYCbCr444, &f.DeepColor30bit, &f.DeepColor36bit,
                              &f.DeepColor48bit, &f.SupportsAI, &f.DualLinkDVI})
            EXPECT_EQ(box->IsEnabled(), c.flags) << box->GetText();
        // A new block overrides the clock exactly when it has room for it.
        EXPECT_EQ(f.OverrideTMDSClock.IsEnabled(), c.clock);
        // A new block ticks the override exactly when there is room for the clock, which is why
        // TightestRoom writes no clock byte.
        EXPECT_EQ(f.OverrideTMDSClock.IsChecked(), c.clock);
        EXPECT_EQ(f.TMDSClock.IsEnabled(), c.clock);
        // The edit holds "340" at every room, even when it is disabled.
        EXPECT_EQ(f.TMDSClock.GetText(), "340");
        for (CheckBox *box : {&f.ContentType0, &f.ContentType1, &f.ContentType2, &f.ContentType3})
            EXPECT_EQ(box->IsEnabled(), c.types) << box->GetText();
        EXPECT_EQ(f.IncludeLatency.IsEnabled(), c.includeLatency);
        // Whether codes fit is read off the caption, so list and Add must agree with it.
        bool codes = c.resolutions != noCodes;
        EXPECT_EQ(f.HDMIResolutionsListBox.IsEnabled(), codes);
        EXPECT_EQ(f.HDMIResolutionsAddButton.IsEnabled(), codes);

        // Always editable: the address and the extension's colour formats.
        for (Control *control :
             std::initializer_list<Control *>{&f.PhysicalAddress, &f.YCbCr422, &f.YCbCr444})
            EXPECT_TRUE(control->IsEnabled());
        // Nothing that depends on latency data being included, which is off, nor on a code.
        for (Control *control : std::initializer_list<Control *>{
                 &f.VideoSupported, &f.AudioSupported, &f.IncludeInterlacedLatency,
                 &f.InterlacedVideoSupported, &f.InterlacedAudioSupported, &f.VideoLatency,
                 &f.AudioLatency, &f.InterlacedVideoLatency, &f.InterlacedAudioLatency,
                 &f.HDMIResolutionsEditButton, &f.HDMIResolutionsDeleteButton,
                 &f.HDMIResolutionsDeleteAllButton, &f.HDMIResolutionsResetButton,
                 &f.HDMIResolutionsUpButton, &f.HDMIResolutionsDownButton})
            EXPECT_FALSE(control->IsEnabled()) << control->GetText();
        // No case leaves invalid input behind, so OK is enabled at every room.
        EXPECT_TRUE(w.CanOK());
    }
}

// The tightest room: a disabled list in the disabled colours, greyed clock, and OK writes the
// six bytes.
TEST(THDMISupportForm, TightestRoom) {
    // Room 5 is too small for anything after the address, so only the address and the extension
    // colour boxes take effect.
    SupportWindow w(5);
    THDMISupportForm &f = w.Window;
    // A disabled list and a disabled clock use the button-face background and grey text, not the
    // normal edit colours.
    EXPECT_EQ(BackgroundColorOf(f.HDMIResolutionsListBox), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(TextColorOf(f.TMDSClock), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(BackgroundColorOf(f.TMDSClock), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(f.TMDSClockLabel.GetTextColor(), GetSysColor(COLOR_GRAYTEXT));
    Type(f.PhysicalAddress, "1.0.0.0");
    Click(f.YCbCr444);
    Click(f.FormOKButton);
    EXPECT_EQ(f.GetModalResult(), ModalResult::OK);
    // 0x65 gives 5 + 1 = 6 bytes. The YCbCr 4:4:4 click does not appear here; it shows up in
    // ColorFlags as 0x20.
    EXPECT_EQ(w.Encoded(), (Bytes{0x65, 0x03, 0x0C, 0x00, 0x10, 0x00}));
    EXPECT_EQ(w.ColorFlags(), 0x20);
}

TEST(THDMISupportForm, AStoredBlockIsShown) {
    // The colour flags 0x20 tick YCbCr 4:4:4 and leave 4:2:2 unticked. The block itself sets the
    // rest.
    SupportWindow w(Stored, FullRoom, 0x20);
    THDMISupportForm &f = w.Window;
    EXPECT_EQ(f.PhysicalAddress.GetText(), "1.0.0.0");
    const std::pair<CheckBox *, bool> states[] = {
        {&f.YCbCr422, false},
        {&f.YCbCr444, true},
        {&f.DeepColorYCbCr444, true},
        {&f.DeepColor30bit, true},
        {&f.DeepColor36bit, true},
        {&f.DeepColor48bit, false},
        {&f.SupportsAI, true},
        {&f.DualLinkDVI, false},
        {&f.OverrideTMDSClock, true},
        {&f.ContentType0, true},
        {&f.ContentType1, true},
        {&f.ContentType2, false},
        {&f.ContentType3, false},
        {&f.IncludeLatency, true},
        {&f.VideoSupported, true},
        {&f.AudioSupported, true},
        {&f.IncludeInterlacedLatency, true},
        {&f.InterlacedVideoSupported, false},
        {&f.InterlacedAudioSupported, true},
    };
    for (const auto &s : states)
        EXPECT_EQ(s.first->IsChecked(), s.second) << s.first->GetText();
    EXPECT_EQ(f.TMDSClock.GetText(), "340");
    EXPECT_EQ(f.VideoLatency.GetText(), "40");
    EXPECT_EQ(f.AudioLatency.GetText(), "20");
    // Interlaced video is marked unsupported, so its edit is disabled. Interlaced audio is
    // supported with no value, so its edit is enabled and empty.
    EXPECT_FALSE(f.InterlacedVideoLatency.IsEnabled());
    EXPECT_TRUE(f.InterlacedAudioLatency.IsEnabled());
    EXPECT_EQ(f.InterlacedAudioLatency.GetText(), "");
    // Rows follow the stored order of codes 1 then 3, which the resolution form maps to 30 Hz and
    // 24 Hz.
    EXPECT_EQ(w.Rows(),
              (std::vector<std::string>{"3840x2160 (16:9) @ 30 Hz", "3840x2160 (16:9) @ 24 Hz"}));
    // 19 bytes with two codes leaves five of the seven slots.
    EXPECT_EQ(f.HDMIResolutionsGroupBox.GetText(), " HDMI resolutions (5 slots left) ");
    // Nothing changed: the block is written back as it was read.
    Click(f.FormOKButton);
    EXPECT_EQ(f.GetModalResult(), ModalResult::OK);
    // An unchanged window must give back the read bytes exactly, the trailing 3D bytes included.
    EXPECT_EQ(w.Encoded(), Stored);
    EXPECT_EQ(w.ColorFlags(), 0x20);
}

// Every kind of field changed through its control; the 3D flags, the 3D data and the codes,
// which the window does not edit, stay.
TEST(THDMISupportForm, EveryFieldReachesTheBytes) {
    // Starts from Stored, so each click below toggles a value that Stored already holds.
    SupportWindow w(Stored, FullRoom, 0x20);
    THDMISupportForm &f = w.Window;
    Type(f.PhysicalAddress, "2.1.0.15");
    Click(f.DeepColor48bit);
    Click(f.DeepColor36bit);
    Click(f.DualLinkDVI);
    Type(f.TMDSClock, "600");
    Click(f.ContentType1);
    Click(f.ContentType3);
    Type(f.VideoLatency, "100");
    Click(f.AudioSupported);
    Click(f.InterlacedVideoSupported);
    Type(f.InterlacedVideoLatency, "2");
    Type(f.InterlacedAudioLatency, "500");
    Click(f.YCbCr422);
    // Audio was supported in Stored, so the click turns it off and disables its edit. Its byte is
    // then written as the no-value one.
    EXPECT_FALSE(f.AudioLatency.IsEnabled());
    ASSERT_TRUE(w.CanOK());
    Click(f.FormOKButton);
    EXPECT_EQ(f.GetModalResult(), ModalResult::OK);
    // The length stays 19 and the last five bytes match Stored, so the 3D flags, codes and 3D data
    // pass through untouched.
    EXPECT_EQ(w.Encoded(), (Bytes{0x72, 0x03, 0x0C, 0x00, 0x21, 0x0F, 0xD9, 0x78, 0xE9, 0x33, 0xFF,
                                  0x02, 0xFB, 0x80, 0x42, 0x01, 0x03, 0xAA, 0xBB}));
    // 0x20 from the start plus 0x10 from YCbCr 4:2:2 gives 0x30.
    EXPECT_EQ(w.ColorFlags(), 0x30);
}

// Each box of a new block stands for its own bit, and a second click takes it back.
TEST(THDMISupportForm, BoxesSetTheirBits) {
    using B = Bytes;
    // A new block with room: the address and the 340 MHz override.
    const B plain = {0x67, 0x03, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x44};
    // ticked is the full encoding after one click, and colorFlags is the colour byte after it.
    struct Case {
        CheckBox THDMISupportForm::*box;
        B ticked;
        unsigned char colorFlags;
    };
    // Flag-byte boxes set a single bit in byte 6 at the same length. A content type adds one byte
    // (0x67 to 0x68, 8 to 9 bytes). The latency box adds three (0x6A gives 11 bytes). The two
    // colour boxes leave the block plain and change only the colour byte.
    const Case cases[] = {
        {&THDMISupportForm::DeepColorYCbCr444, {0x67, 3, 0x0C, 0, 0, 0, 0x08, 0x44}, 0},
        {&THDMISupportForm::DeepColor30bit, {0x67, 3, 0x0C, 0, 0, 0, 0x10, 0x44}, 0},
        {&THDMISupportForm::DeepColor36bit, {0x67, 3, 0x0C, 0, 0, 0, 0x20, 0x44}, 0},
        {&THDMISupportForm::DeepColor48bit, {0x67, 3, 0x0C, 0, 0, 0, 0x40, 0x44}, 0},
        {&THDMISupportForm::SupportsAI, {0x67, 3, 0x0C, 0, 0, 0, 0x80, 0x44}, 0},
        {&THDMISupportForm::DualLinkDVI, {0x67, 3, 0x0C, 0, 0, 0, 0x01, 0x44}, 0},
        {&THDMISupportForm::ContentType0, {0x68, 3, 0x0C, 0, 0, 0, 0, 0x44, 0x01}, 0},
        {&THDMISupportForm::ContentType1, {0x68, 3, 0x0C, 0, 0, 0, 0, 0x44, 0x02}, 0},
        {&THDMISupportForm::ContentType2, {0x68, 3, 0x0C, 0, 0, 0, 0, 0x44, 0x04}, 0},
        {&THDMISupportForm::ContentType3, {0x68, 3, 0x0C, 0, 0, 0, 0, 0x44, 0x08}, 0},
        // Latency data without figures: both "not supported".
        {&THDMISupportForm::IncludeLatency, {0x6A, 3, 0x0C, 0, 0, 0, 0, 0x44, 0x80, 0xFF, 0xFF}, 0},
        {&THDMISupportForm::YCbCr422, plain, 0x10},
        {&THDMISupportForm::YCbCr444, plain, 0x20},
    };
    for (const Case &c : cases) {
        // Each case uses a fresh new block with the largest room, so every group is enabled.
        SupportWindow w(31);
        CheckBox &box = w.Window.*c.box;
        SCOPED_TRACE(box.GetText());
        EXPECT_FALSE(box.IsChecked());
        Click(box);
        EXPECT_TRUE(box.IsChecked());
        EXPECT_EQ(w.Encoded(), c.ticked);
        EXPECT_EQ(w.ColorFlags(), c.colorFlags);
        Click(box);
        EXPECT_FALSE(box.IsChecked());
        // The second click must shrink the block back to plain. That shows each optional byte is
        // dropped once nothing needs it.
        EXPECT_EQ(w.Encoded(), plain);
        EXPECT_EQ(w.ColorFlags(), 0);
    }
}

// With the override off, the clock byte and everything after it go, leaving 6 bytes.
TEST(THDMISupportForm, TheClockOverride) {
    SupportWindow w(31);
    THDMISupportForm &f = w.Window;
    Click(f.OverrideTMDSClock);
    EXPECT_FALSE(f.TMDSClock.IsEnabled());
    EXPECT_EQ(TextColorOf(f.TMDSClockLabel), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(w.Encoded(), (Bytes{0x65, 0x03, 0x0C, 0x00, 0x00, 0x00}));
    // An invalid clock does not count while the override is off.
    Click(f.OverrideTMDSClock);
    Type(f.TMDSClock, "3");
    EXPECT_FALSE(w.CanOK());
    Click(f.OverrideTMDSClock);
    EXPECT_TRUE(w.CanOK());
    EXPECT_EQ(TextColorOf(f.TMDSClock), GetSysColor(COLOR_GRAYTEXT));
    Click(f.OverrideTMDSClock);
    EXPECT_EQ(TextColorOf(f.TMDSClock), Red);
    EXPECT_EQ(TextColorOf(f.TMDSClockLabel), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_FALSE(w.CanOK());
}

TEST(THDMISupportForm, TurningLatencyOffGreysAllOfIt) {
    // Stored has latency and interlaced data on, so one click shows how everything under the
    // include box is switched off.
    SupportWindow w(Stored, FullRoom);
    THDMISupportForm &f = w.Window;
    Edit *edits[] = {&f.VideoLatency, &f.AudioLatency, &f.InterlacedVideoLatency,
                     &f.InterlacedAudioLatency};
    Label *units[] = {&f.VideoLatencyLabel, &f.AudioLatencyLabel, &f.InterlacedVideoLatencyLabel,
                      &f.InterlacedAudioLatencyLabel};
    Click(f.IncludeLatency);
    EXPECT_FALSE(f.IncludeLatency.IsChecked());
    EXPECT_FALSE(f.IncludeInterlacedLatency.IsEnabled());
    EXPECT_FALSE(f.IncludeInterlacedLatency.IsChecked());
    for (CheckBox *box : {&f.VideoSupported, &f.AudioSupported, &f.InterlacedVideoSupported,
                          &f.InterlacedAudioSupported})
        EXPECT_FALSE(box->IsEnabled()) << box->GetText();
    // Each disabled edit and its unit label must use the grey and button-face colours.
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(edits[i]->IsEnabled());
        EXPECT_EQ(TextColorOf(*edits[i]), GetSysColor(COLOR_GRAYTEXT));
        EXPECT_EQ(BackgroundColorOf(*edits[i]), GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(units[i]->GetTextColor(), GetSysColor(COLOR_GRAYTEXT));
    }
    // Without latency the 3D flags follow byte 8 at once.
    EXPECT_EQ(w.Encoded(), (Bytes{0x6E, 0x03, 0x0C, 0x00, 0x10, 0x00, 0xB8, 0x44, 0x23, 0x80, 0x42,
                                  0x01, 0x03, 0xAA, 0xBB}));

    // Back on: the progressive figures return; the interlaced data stays off until asked for.
    Click(f.IncludeLatency);
    // Turning latency back on restores the kept progressive figures. The interlaced box comes back
    // unticked, and its audio edit stays disabled until that box is ticked.
    EXPECT_TRUE(f.IncludeInterlacedLatency.IsEnabled());
    EXPECT_FALSE(f.IncludeInterlacedLatency.IsChecked());
    EXPECT_TRUE(f.VideoLatency.IsEnabled());
    EXPECT_EQ(f.VideoLatency.GetText(), "40");
    EXPECT_EQ(units[0]->GetTextColor(), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_FALSE(f.InterlacedAudioLatency.IsEnabled());
    Click(f.IncludeInterlacedLatency);
    EXPECT_TRUE(f.InterlacedAudioLatency.IsEnabled());
}

// The codes and the latency bytes share the room: with latency data off, codes may take the
// two bytes it would need; with it on, they cannot. The same holds for the interlaced data.
TEST(THDMISupportForm, CodesAndLatencyShareTheRoom) {
    // The three captions the latency group can show, from full room down to none.
    const char *all = " Latency information ";
    const char *noInterlaced = " Latency information (no space left for interlaced data) ";
    const char *none = " Latency information (no space left) ";
    struct Step {
        const char *action;
        const char *latency;
        bool includeLatency, includeInterlaced;
        const char *resolutions;
        bool add;
    };
    // Room 14 is small enough that latency data and codes compete for the last bytes.
    SupportWindow w(14);
    THDMISupportForm &f = w.Window;
    // Each add types the Other code 96 (0x60) through Add... and confirms it.
    auto add = [&f] { EnterCode([&f] { Click(f.HDMIResolutionsAddButton); }, 96); };
    auto check = [&](const Step &s) {
        SCOPED_TRACE(s.action);
        EXPECT_EQ(f.LatencyGroupBox.GetText(), s.latency);
        EXPECT_EQ(f.IncludeLatency.IsEnabled(), s.includeLatency);
        EXPECT_EQ(f.IncludeInterlacedLatency.IsEnabled(), s.includeInterlaced);
        EXPECT_EQ(f.HDMIResolutionsGroupBox.GetText(), s.resolutions);
        EXPECT_EQ(f.HDMIResolutionsAddButton.IsEnabled(), s.add);
    };
    // With latency off, its two bytes are free for codes, so four slots are offered.
    check({"latency off", all, true, false, " HDMI resolutions (4 slots left) ", true});
    add();
    check({"one code", noInterlaced, true, false, " HDMI resolutions (3 slots left) ", true});
    add();
    check({"two codes", noInterlaced, true, false, " HDMI resolutions (2 slots left) ", true});
    add();
    // Three codes fill the bytes latency would need, so the include box is disabled. A fourth code
    // still fits.
    check({"three codes", none, false, false, " HDMI resolutions (1 slot left) ", true});
    // The codes are cleared before latency is turned on, so that step starts from free room.
    Click(f.HDMIResolutionsDeleteAllButton);

    Click(f.IncludeLatency);
    check({"latency on", all, true, true, " HDMI resolutions (2 slots left) ", true});
    Click(f.IncludeInterlacedLatency);
    // The interlaced figures take the last two bytes, so the list, Add and every slot become
    // unavailable.
    check({"interlaced on", all, true, true, " HDMI resolutions (no space left) ", false});
    EXPECT_FALSE(f.HDMIResolutionsListBox.IsEnabled());
    Click(f.IncludeInterlacedLatency);
    add();
    check({"latency and a code", noInterlaced, true, false, " HDMI resolutions (1 slot left) ",
           true});
    add();
    // With latency on, two codes fill the room, and unticked interlaced data is all that is left.
    check({"latency and two codes", noInterlaced, true, false, " HDMI resolutions (0 slots left) ",
           false});
    // 0x6E gives 14 + 1 = 15 bytes, the whole room. It ends with the two 0x60 codes.
    EXPECT_EQ(w.Encoded(), (Bytes{0x6E, 0x03, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x44, 0xA0, 0xFF, 0xFF,
                                  0x00, 0x40, 0x60, 0x60}));
}

// Typed input in every edit: what is red keeps OK disabled, so Enter does not close the window
// and the caller never stores the block.
TEST(THDMISupportForm, TypedInput) {
    using Setup = std::function<void(THDMISupportForm &)>;
    Setup none = [](THDMISupportForm &) {};
    // Clicked in this order because each include box has to be ticked before the boxes and edits
    // under it are enabled.
    Setup allLatencies = [](THDMISupportForm &f) {
        for (CheckBox *box :
             {&f.IncludeLatency, &f.VideoSupported, &f.AudioSupported, &f.IncludeInterlacedLatency,
              &f.InterlacedVideoSupported, &f.InterlacedAudioSupported})
            Click(*box);
    };
    // byte is the offset in Encoded where the expected bytes must appear. It is checked only for
    // valid input.
    struct Case {
        Edit THDMISupportForm::*edit;
        Setup setup;
        const char *typed, *shown;
        bool valid;
        int byte;
        std::vector<unsigned char> bytes;
    };
    using F = THDMISupportForm;
    const Case cases[] = {
        {&F::PhysicalAddress, none, "1.2.3.4", "1.2.3.4", true, 4, {0x12, 0x34}},
        {&F::PhysicalAddress, none, "15.15.15.15", "15.15.15.15", true, 4, {0xFF, 0xFF}},
        {&F::PhysicalAddress, none, "1.2.3.16", "1.2.3.16", false, 0, {}},
        {&F::PhysicalAddress, none, "1.2.3", "1.2.3", false, 0, {}},
        {&F::PhysicalAddress, none, "1.2.3.4x", "1.2.3.4x", false, 0, {}},
        {&F::PhysicalAddress, none, "-1.2.3.4", "-1.2.3.4", false, 0, {}},
        {&F::PhysicalAddress, none, "a.b.c.d", "a.b.c.d", false, 0, {}},
        {&F::PhysicalAddress, none, "", "", false, 0, {}},
        {&F::PhysicalAddress, none, "1.2.3.4.5.6.7", "1.2.3.4.5.6", false, 0, {}},
        {&F::TMDSClock, none, "5", "5", true, 7, {1}},
        {&F::TMDSClock, none, "1275", "1275", true, 7, {255}},
        {&F::TMDSClock, none, "12755", "1275", true, 7, {255}},
        {&F::TMDSClock, none, "1280", "1280", false, 0, {}},
        {&F::TMDSClock, none, "342", "342", false, 0, {}},
        {&F::TMDSClock, none, "0", "0", false, 0, {}},
        {&F::TMDSClock, none, "-5", "-5", false, 0, {}},
        {&F::TMDSClock, none, "", "", false, 0, {}},
        {&F::TMDSClock, none, "MHz", "MHz", false, 0, {}},
        // A latency without a number is no value, written as 0.
        {&F::VideoLatency, allLatencies, "0", "0", true, 9, {1}},
        {&F::VideoLatency, allLatencies, "500", "500", true, 9, {251}},
        {&F::VideoLatency, allLatencies, "", "", true, 9, {0}},
        {&F::VideoLatency, allLatencies, "ms", "ms", false, 0, {}},
        {&F::VideoLatency, allLatencies, "502", "502", false, 0, {}},
        {&F::VideoLatency, allLatencies, "5020", "502", false, 0, {}},
        {&F::VideoLatency, allLatencies, "41", "41", false, 0, {}},
        {&F::VideoLatency, allLatencies, "-2", "-2", false, 0, {}},
        {&F::AudioLatency, allLatencies, "20", "20", true, 10, {11}},
        {&F::AudioLatency, allLatencies, "999", "999", false, 0, {}},
        {&F::AudioLatency, allLatencies, "-4", "-4", false, 0, {}},
        {&F::InterlacedVideoLatency, allLatencies, "40", "40", true, 11, {21}},
        {&F::InterlacedVideoLatency, allLatencies, "3", "3", false, 0, {}},
        {&F::InterlacedVideoLatency, allLatencies, "600", "600", false, 0, {}},
        {&F::InterlacedAudioLatency, allLatencies, "498", "498", true, 12, {250}},
        {&F::InterlacedAudioLatency, allLatencies, "-0", "-0", true, 12, {1}},
        {&F::InterlacedAudioLatency, allLatencies, "501", "501", false, 0, {}},
    };
    for (const Case &c : cases) {
        // Each case opens a fresh window, so an earlier invalid edit cannot keep OK disabled.
        SupportWindow w(31);
        THDMISupportForm &f = w.Window;
        c.setup(f);
        Edit &edit = f.*c.edit;
        // Edits have no caption text, so the trace shows the control ID along with the typed text.
        SCOPED_TRACE(testing::Message() << edit.GetID() << " '" << c.typed << "'");
        // Stops here if the setup failed to enable the edit, before typing into a disabled
        // control.
        ASSERT_TRUE(edit.IsEnabled());
        Type(edit, c.typed);
        EXPECT_EQ(edit.GetText(), c.shown);
        EXPECT_EQ(TextColorOf(edit) == Red, !c.valid);
        EXPECT_EQ(w.CanOK(), c.valid);
        // The element must agree with the form's view of validity, not only the OK button.
        if (c.valid) EXPECT_TRUE(w.Element.IsValid());
        PressKey(edit, VK_RETURN);
        EXPECT_EQ(f.GetModalResult(), c.valid ? ModalResult::OK : ModalResult::None);
        if (c.valid) {
            Bytes bytes = w.Encoded();
            // ASSERT leaves the test before the slice below could run past the end of a short
            // encoding.
            ASSERT_GE(bytes.size(), c.byte + c.bytes.size());
            EXPECT_EQ(Bytes(bytes.begin() + c.byte, bytes.begin() + c.byte + c.bytes.size()),
                      c.bytes);
        }
    }
}

TEST(THDMISupportForm, LeavingAnEditShowsWhatIsStored) {
    struct Case {
        Edit THDMISupportForm::*edit;
        const char *typed, *left;
    };
    const Case cases[] = {
        {&THDMISupportForm::PhysicalAddress, "01.2.3.4", "1.2.3.4"},
        {&THDMISupportForm::PhysicalAddress, "1.2.3.16", "1.2.3.16"},
        {&THDMISupportForm::PhysicalAddress, "1.2. 3.4", "1.2.3.4"},
        {&THDMISupportForm::TMDSClock, "0600", "600"},
        {&THDMISupportForm::TMDSClock, "x", "x"},
        {&THDMISupportForm::VideoLatency, "040", "40"},
        {&THDMISupportForm::VideoLatency, "2ms", "2ms"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        SupportWindow w(Stored, FullRoom);
        Edit &edit = w.Window.*c.edit;
        Type(edit, c.typed);
        EXPECT_EQ(edit.GetText(), c.typed);
        Leave(edit);
        EXPECT_EQ(edit.GetText(), c.left);
    }
}

// The list window buttons on the codes 1, 3 and 5; the resolution window edits a copy, so its
// Cancel leaves the block as it was.
TEST(THDMISupportForm, TheCodeList) {
    // ThreeCodes holds codes 1, 3 and 5. Code 5 has no table entry and is shown as "Other (5)".
    SupportWindow w(ThreeCodes, FullRoom);
    THDMISupportForm &f = w.Window;
    ListBox &list = f.HDMIResolutionsListBox;
    using Rows = std::vector<std::string>;
    const std::string c1 = "3840x2160 (16:9) @ 30 Hz", c3 = "3840x2160 (16:9) @ 24 Hz",
                      c4 = "4096x2160 (17:9) @ 24 Hz", c5 = "Other (5)";
    EXPECT_EQ(w.Rows(), (Rows{c1, c3, c5}));
    EXPECT_EQ(DrawRow(list, 0).TextColor, GetSysColor(COLOR_WINDOWTEXT));
    // Rows for Other codes are drawn in grey, known ones in the normal text colour.
    EXPECT_EQ(DrawRow(list, 2).TextColor, GetSysColor(COLOR_GRAYTEXT));
    // Reset and Edit start disabled because nothing has changed yet and no row is selected.
    EXPECT_FALSE(f.HDMIResolutionsResetButton.IsEnabled());
    EXPECT_FALSE(f.HDMIResolutionsEditButton.IsEnabled());

    ClickRow(list, 0);
    EXPECT_TRUE(f.HDMIResolutionsEditButton.IsEnabled());
    // The first row cannot move up, so only Down is enabled for it.
    EXPECT_FALSE(f.HDMIResolutionsUpButton.IsEnabled());
    EXPECT_TRUE(f.HDMIResolutionsDownButton.IsEnabled());
    Click(f.HDMIResolutionsDownButton);
    EXPECT_EQ(w.Rows(), (Rows{c3, c1, c5}));
    EXPECT_EQ(list.GetItemIndex(), 1);
    // Once the order differs from the read list, Reset becomes available.
    EXPECT_TRUE(f.HDMIResolutionsResetButton.IsEnabled());
    Click(f.HDMIResolutionsUpButton);
    EXPECT_EQ(w.Rows(), (Rows{c1, c3, c5}));
    EXPECT_EQ(list.GetItemIndex(), 0);

    // A click on the selected row takes the selection away.
    ClickRow(list, 0);
    // Clicking a selected row deselects it, which disables Edit again.
    EXPECT_EQ(list.GetItemIndex(), -1);
    EXPECT_FALSE(f.HDMIResolutionsEditButton.IsEnabled());

    // Cancel in the resolution window, from Edit... and from Add...: nothing changes.
    Bytes before = w.Encoded();
    // Row 2 is selected so that Edit... acts on code 5. Both nested windows are cancelled, so the
    // bytes must match those taken before.
    ClickRow(list, 2);
    EnterCode([&f] { Click(f.HDMIResolutionsEditButton); }, 200, false);
    EnterCode([&f] { Click(f.HDMIResolutionsAddButton); }, 201, false);
    EXPECT_EQ(w.Encoded(), before);
    EXPECT_EQ(w.Rows(), (Rows{c1, c3, c5}));

    // A double click edits the row: the 4096x2160 mode in place of code 5.
    ModalDriver::Expectation edited = InResolutionWindow([](THDMIResolutionForm &r) {
        // The edit window opens holding the selected row's code.
        EXPECT_EQ(r.Code.GetText(), "5");
        Choose(r.ModeComboBox, 1);
        Choose(r.FormatComboBox, 0);
        Click(r.FormOKButton);
    });
    // A double click opens the same edit window as Edit..., and the edited row keeps its place and
    // the selection.
    DoubleClickRow(list, 2);
    EXPECT_TRUE(edited.Ran());
    ModalDriver::Clear();
    EXPECT_EQ(w.Rows(), (Rows{c1, c3, c4}));
    EXPECT_EQ(list.GetItemIndex(), 2);

    // Add... appends and selects the new row.
    EnterCode([&f] { Click(f.HDMIResolutionsAddButton); }, 7);
    // The added code goes to the end, is selected, and uses one of the four slots left after
    // three.
    EXPECT_EQ(w.Rows(), (Rows{c1, c3, c4, "Other (7)"}));
    EXPECT_EQ(list.GetItemIndex(), 3);
    EXPECT_EQ(f.HDMIResolutionsGroupBox.GetText(), " HDMI resolutions (3 slots left) ");

    // Delete keeps the selection on the row that moves up, and clears it past the end.
    ClickRow(list, 1);
    // Deleting row 1 moves the next row up into the selection. Deleting the last row leaves
    // nothing to select, so the selection becomes -1.
    Click(f.HDMIResolutionsDeleteButton);
    EXPECT_EQ(w.Rows(), (Rows{c1, c4, "Other (7)"}));
    EXPECT_EQ(list.GetItemIndex(), 1);
    ClickRow(list, 2);
    Click(f.HDMIResolutionsDeleteButton);
    EXPECT_EQ(w.Rows(), (Rows{c1, c4}));
    EXPECT_EQ(list.GetItemIndex(), -1);
    ASSERT_TRUE(w.CanOK());
    // The codes 1 and 4 are left. 0x6C gives 12 + 1 = 13 bytes, with the address bytes from
    // ThreeCodes kept.
    EXPECT_EQ(w.Encoded(), (Bytes{0x6C, 0x03, 0x0C, 0x00, 0x10, 0x00, 0x00, 0x00, 0x20, 0x00, 0x40,
                                  0x01, 0x04}));

    Click(f.HDMIResolutionsDeleteAllButton);
    EXPECT_EQ(w.Rows(), Rows{"No HDMI resolutions"});
    // An empty list leaves Delete all with nothing to act on.
    EXPECT_FALSE(f.HDMIResolutionsDeleteAllButton.IsEnabled());
    // With no codes the block falls back to 6 bytes, as in TightestRoom.
    EXPECT_EQ(w.Encoded(), (Bytes{0x65, 0x03, 0x0C, 0x00, 0x10, 0x00}));
    // Reset restores the list as read, so the encoding is again ThreeCodes byte for byte.
    Click(f.HDMIResolutionsResetButton);
    EXPECT_EQ(w.Rows(), (Rows{c1, c3, c5}));
    EXPECT_EQ(w.Encoded(), ThreeCodes);
}

TEST(THDMISupportForm, EnterAndEscape) {
    SupportWindow w(31);
    Type(w.Window.PhysicalAddress, "1.2.3.16");
    PressKey(w.Window.PhysicalAddress, VK_RETURN);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::None);
    PressKey(w.Window.PhysicalAddress, VK_ESCAPE);
    EXPECT_EQ(w.Window.GetModalResult(), ModalResult::Cancel);
}

// The modal path for real, as the extension block window uses it: a code added through the
// resolution window opened from inside it.
THDMISupportForm *ModalWindow = nullptr;

// The timer is killed first so it fires once. EnterCode opens the resolution window from inside
// the support window's own modal loop, and the final Enter closes the support window with OK.
void CALLBACK AddCodeAndPressOK(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    Type(ModalWindow->PhysicalAddress, "3.0.0.0");
    Click(ModalWindow->YCbCr422);
    EnterCode([] { Click(ModalWindow->HDMIResolutionsAddButton); }, 4);
    PressKey(ModalWindow->PhysicalAddress, VK_RETURN);
}

TEST(THDMISupportForm, ModalOK) {
    HDMISupportClass element(31);
    ColorFormatListClass formats;
    THDMISupportForm window(nullptr);
    window.SetElement(&element, &formats);
    ModalWindow = &window;
    // A thread timer dispatched by the loop that ShowModal runs.
    SetTimer(nullptr, 0, 10, AddCodeAndPressOK);
    ASSERT_EQ(window.ShowModal(), ModalResult::OK);
    ModalWindow = nullptr;
    Bytes bytes(FullRoom);
    ASSERT_TRUE(element.Write(bytes.data(), FullRoom));
    // The result is cut to 12 bytes, the length the header byte gives (0x6B gives 11 + 1).
    bytes.resize(12);
    EXPECT_EQ(bytes,
              (Bytes{0x6B, 0x03, 0x0C, 0x00, 0x30, 0x00, 0x00, 0x44, 0x20, 0x00, 0x20, 0x04}));
    // The YCbCr 4:2:2 click reaches the shared colour formats and not the block.
    EXPECT_TRUE(formats.GetYCbCr422());
    EXPECT_FALSE(formats.GetYCbCr444());
}

// Every group holds its controls, two halves apart, in window order; every number fits its edit.
void CheckLayout(THDMISupportForm &f) {
    // The common text height is the caption allowance for every group box.
    const CommonMetrics &m = f.GetMetrics();
    using LayoutChecks::GroupHolds;
    EXPECT_TRUE(GroupHolds(f.PhysicalAddressGroupBox, m.TextHeight,
                           {&f.PhysicalAddress, &f.PhysicalAddressLabel}));
    EXPECT_TRUE(GroupHolds(f.ColorFormatsGroupBox, m.TextHeight,
                           {&f.YCbCr422, &f.YCbCr444, &f.DeepColorYCbCr444, &f.DeepColor30bit,
                            &f.DeepColor36bit, &f.DeepColor48bit}));
    EXPECT_TRUE(GroupHolds(f.FeaturesGroupBox, m.TextHeight, {&f.SupportsAI, &f.DualLinkDVI}));
    EXPECT_TRUE(GroupHolds(f.TMDSClockGroupBox, m.TextHeight,
                           {&f.OverrideTMDSClock, &f.TMDSClock, &f.TMDSClockLabel}));
    EXPECT_TRUE(GroupHolds(f.ContentTypesGroupBox, m.TextHeight,
                           {&f.ContentType0, &f.ContentType1, &f.ContentType2, &f.ContentType3}));
    EXPECT_TRUE(GroupHolds(
        f.LatencyGroupBox, m.TextHeight,
        {&f.IncludeLatency, &f.VideoSupported, &f.VideoLatency, &f.VideoLatencyLabel,
         &f.AudioSupported, &f.AudioLatency, &f.AudioLatencyLabel, &f.IncludeInterlacedLatency,
         &f.InterlacedVideoSupported, &f.InterlacedVideoLatency, &f.InterlacedVideoLatencyLabel,
         &f.InterlacedAudioSupported, &f.InterlacedAudioLatency, &f.InterlacedAudioLatencyLabel}));
    EXPECT_TRUE(GroupHolds(f.HDMIResolutionsGroupBox, m.TextHeight,
                           {&f.HDMIResolutionsListBox, &f.HDMIResolutionsAddButton,
                            &f.HDMIResolutionsEditButton, &f.HDMIResolutionsDeleteButton,
                            &f.HDMIResolutionsDeleteAllButton, &f.HDMIResolutionsResetButton,
                            &f.HDMIResolutionsUpButton, &f.HDMIResolutionsDownButton}));
    GroupBox *groups[] = {&f.PhysicalAddressGroupBox, &f.ColorFormatsGroupBox, &f.FeaturesGroupBox,
                          &f.TMDSClockGroupBox,       &f.ContentTypesGroupBox, &f.LatencyGroupBox,
                          &f.HDMIResolutionsGroupBox};
    EXPECT_TRUE(
        LayoutChecks::ApartInside(f, {groups[0], groups[1], groups[2], groups[3], groups[4],
                                      groups[5], groups[6], &f.FormOKButton, &f.FormCancelButton}));
    // Stacked in window order, all of one width, in at most two columns.
    int columns = 1;
    // Each group either sits under the one before it at the same left edge, or starts a new column
    // to its right, level with the first group's top.
    for (int i = 1; i < 7; i++) {
        EXPECT_EQ(groups[i]->GetWidth(), groups[0]->GetWidth());
        if (groups[i]->GetLeft() == groups[i - 1]->GetLeft()) {
            EXPECT_GT(groups[i]->GetTop(), groups[i - 1]->GetTop());
        } else {
            columns++;
            // A new column has to start past the previous group's right edge, so columns never
            // overlap.
            EXPECT_GT(groups[i]->GetLeft(), groups[i - 1]->GetBounds().right);
            EXPECT_EQ(groups[i]->GetTop(), groups[0]->GetTop());
        }
    }
    // At most one column break is allowed, which means at most two columns.
    EXPECT_LE(columns, 2);
    // The OK button sits below the bottom of every group, whichever column that group is in.
    for (const GroupBox *group : groups)
        EXPECT_GT(f.FormOKButton.GetTop(), group->GetBounds().bottom);
    // Two halves: the right-hand controls start in one column of their groups.
    int right = f.DeepColor30bit.GetLeft() - f.ColorFormatsGroupBox.GetLeft();
    // The second half of the colour group starts past the right edge of the first half. Its offset
    // within the group is the reference for the other groups.
    EXPECT_GT(f.DeepColor30bit.GetLeft(), f.YCbCr422.GetBounds().right);
    const std::pair<Control *, GroupBox *> halves[] = {
        {&f.DualLinkDVI, &f.FeaturesGroupBox},
        {&f.ContentType2, &f.ContentTypesGroupBox},
        {&f.IncludeInterlacedLatency, &f.LatencyGroupBox}};
    // Each group's right-hand control keeps the same offset from its group's left edge, so the
    // halves line up across groups.
    for (const auto &half : halves)
        EXPECT_EQ(half.first->GetLeft() - half.second->GetLeft(), right) << half.first->GetText();
    // The latency edits indented under their include boxes, in line with each other.
    EXPECT_GT(f.VideoSupported.GetLeft(), f.IncludeLatency.GetLeft());
    EXPECT_EQ(f.AudioLatency.GetLeft(), f.VideoLatency.GetLeft());
    EXPECT_EQ(f.InterlacedAudioLatency.GetLeft(), f.InterlacedVideoLatency.GetLeft());
    // Interlaced edits are indented from their include box by the same amount as the progressive
    // ones.
    EXPECT_EQ(f.InterlacedVideoLatency.GetLeft() - f.IncludeInterlacedLatency.GetLeft(),
              f.VideoLatency.GetLeft() - f.IncludeLatency.GetLeft());
    EXPECT_GT(f.AudioLatency.GetTop(), f.VideoLatency.GetBounds().bottom);
    // The list is four text lines tall plus four pixels.
    EXPECT_EQ(f.HDMIResolutionsListBox.GetHeight(), 4 * m.TextHeight + 4);
    EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(f.PhysicalAddress));
    EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(f.TMDSClock));
    for (Edit *edit :
         {&f.VideoLatency, &f.AudioLatency, &f.InterlacedVideoLatency, &f.InterlacedAudioLatency})
        EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(*edit));
}

// On each screen: in one column, or in two where the screen is too low for one.
TEST(THDMISupportForm, Layout) {
    // Each test screen gets its own window, laid out for that screen.
    for (const TestScreen &screen : TestScreens) {
        SCOPED_TRACE(screen.Describe());
        std::unique_ptr<SupportWindow> w;
        {
            // Only the window's construction happens inside this block, while laidOut exists. The
            // checks below run after it is gone, on the layout that was made.
            LaidOutFor laidOut(screen);
            w = std::make_unique<SupportWindow>(Stored, FullRoom);
        }
        CheckLayout(w->Window);
        // The window built for the screen has to fit that screen's work area.
        EXPECT_TRUE(FitsWorkArea(w->Window, screen));
    }
}

} // namespace
