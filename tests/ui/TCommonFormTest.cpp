/*
 * Tests the shared sizing and text helpers behind the forms. CommonMetrics turns the screen size,
 * pixels per inch and theme into a base size, a unit and a font height, and Compute turns measured
 * font figures into gaps, widths and glyph choices. TCommonForm parses and formats edit text as
 * fixed point and integers, centres captions, picks glyph ids and colours, and draws list rows;
 * ArrowGlyphs builds the arrow bitmaps. Measure repeats a window's font measurement with GDI and
 * Tahoma so expected metrics can be checked against real text widths. PlainForm makes M public so
 * tests can read and change it, and InkOfRow renders one row off screen to count dark pixels.
 */
#include "model/Unset.h"
#include "ui/ResourceIds.h"
#include "ui/forms/ArrowGlyphs.h"
#include "ui/forms/CommonMetrics.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/ListBox.h"
#include "ui/window/PushButton.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>
#include <windows.h>

namespace {

// The window font at a given pixels per inch, measured by the real font engine as a window does.
MetricInputs Measure(int ppi, bool themed, int screenWidth = 1024, int screenHeight = 768) {
    // The font height comes from the same GetBaseSize and GetFontHeight under test, so these
    // inputs match what a form at this screen and ppi would measure.
    MetricInputs in;
    in.ScreenWidth = screenWidth;
    in.ScreenHeight = screenHeight;
    in.PixelsPerInch = ppi;
    in.Themed = themed;
    int height = CommonMetrics::GetFontHeight(
        CommonMetrics::GetBaseSize(screenWidth, screenHeight), ppi);
    HFONT font = CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                             "Tahoma");
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    in.TextHeight = metrics.tmHeight;
    in.Ascent = metrics.tmAscent;
    auto width = [&](const char *text) {
        SIZE size = {};
        GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
        return static_cast<int>(size.cx);
    };
    // These widths feed ButtonWidth, WideButtonWidth and CheckBoxExtra in Compute, as
    // LayoutFromTheMeasuredTahoma checks.
    in.DigitWidth = width("9");
    in.LettersWidth = width("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    in.DeleteWidth = width("Delete");
    in.DeleteAllWidth = width("Delete all");
    // The old object is restored before the font is deleted, because GDI objects should not be
    // deleted while selected into a DC.
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return in;
}

struct SizeCase {
    int ppi, screenWidth, screenHeight;
    int baseSize, unit, fontHeight;
};

TEST(CommonMetrics, SizesFollowTheScreenAndThePixelsPerInch) {
    // The base size is 8 unless the screen is under 720 wide or under 576 high, where it drops to
    // 6: 719x576 and 800x575 give 6, 720x576 keeps 8. The unit then scales with ppi (8 at 96, 10
    // at 120, 16 at 192), and base 6 gives font height 11 against 13.
    const SizeCase cases[] = {
        {96, 1024, 768, 8, 8, 13},  {120, 1024, 768, 8, 10, 17}, {144, 1920, 1080, 8, 12, 21},
        {96, 720, 576, 8, 8, 13},   {96, 719, 576, 6, 6, 11},    {96, 800, 575, 6, 6, 11},
        {192, 3840, 2160, 8, 16, 27},
    };
    for (const SizeCase &c : cases) {
        SCOPED_TRACE(c.ppi);
        int base = CommonMetrics::GetBaseSize(c.screenWidth, c.screenHeight);
        EXPECT_EQ(base, c.baseSize);
        EXPECT_EQ(CommonMetrics::GetScaledSize(base, c.ppi), c.unit);
        EXPECT_EQ(CommonMetrics::GetFontHeight(base, c.ppi), c.fontHeight);
    }
}

TEST(CommonMetrics, CheckBoxAndRadioWidthsStepWithThemes) {
    struct Case {
        bool themed;
        int ppi, checkBox, radio, offset;
    };
    // Unthemed widths scale smoothly (17 at 96, 20 at 120, 80 at 600). Themed widths step: 15 up
    // to 119 ppi, 18 at 120, and 55 from 384 to 480, then 65 at 481. The offset turns from -2 to
    // -3 at 144 for themed only, and at 288 the radio is one pixel narrower than the checkbox.
    const Case cases[] = {
        {false, 96, 17, 17, -2},  {false, 120, 20, 20, -2}, {false, 600, 80, 80, -2},
        {true, 96, 15, 15, -2},   {true, 119, 15, 15, -2},  {true, 120, 18, 18, -2},
        {true, 144, 23, 23, -3},  {true, 192, 29, 29, -3},  {true, 240, 35, 35, -3},
        {true, 288, 43, 42, -3},  {true, 384, 55, 55, -3},  {true, 480, 55, 55, -3},
        {true, 481, 65, 65, -3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.themed << " " << c.ppi);
        EXPECT_EQ(CommonMetrics::GetCheckBoxWidth(c.themed, c.ppi), c.checkBox);
        EXPECT_EQ(CommonMetrics::GetRadioButtonWidth(c.themed, c.ppi), c.radio);
        EXPECT_EQ(CommonMetrics::GetCheckBoxOffset(c.themed, c.ppi), c.offset);
    }
}

TEST(CommonMetrics, LayoutFromTheMeasuredTahoma) {
    // At 96 ppi, the unit 8 gives LabelGap 8*7/10-1 = 4, SmallGap 8/2+2 = 6, RowGap 4 and
    // GroupInset 9.
    for (int ppi : {96, 120}) {
        SCOPED_TRACE(ppi);
        MetricInputs in = Measure(ppi, false);
        CommonMetrics m = CommonMetrics::Compute(in);
        int unit = ppi == 96 ? 8 : 10;
        EXPECT_EQ(m.Unit, unit);
        EXPECT_EQ(m.Small, 0);
        EXPECT_EQ(m.LabelGap, unit * 7 / 10 - 1);
        EXPECT_EQ(m.SmallGap, unit / 2 + 2);
        EXPECT_EQ(m.RowGap, unit - 4);
        EXPECT_EQ(m.EditHeight, in.TextHeight + 8);
        // The Delete width is rounded down to even before two digit widths are added; for example,
        // widths 37 and 7 give 36 + 14 = 50.
        EXPECT_EQ(m.ButtonWidth, (in.DeleteWidth & ~1) + 2 * in.DigitWidth);
        EXPECT_EQ(m.WideButtonWidth, 2 * (in.DeleteAllWidth / 2 + in.DigitWidth));
        EXPECT_EQ(m.ArrowButtonSize, m.ButtonHeight);
        EXPECT_EQ(m.GroupInset, unit + 1);
        EXPECT_EQ(m.GroupTop, in.Ascent + unit);
        EXPECT_EQ(m.FormButtonWidth, 5 * in.TextHeight + unit + 2);
        EXPECT_EQ(m.FormWidth, 2 * (m.FormButtonWidth - 2) + unit);
        // For example, a letters width of 296 at 96 ppi gives (296+16)/104 + 12 + 5 = 3 + 17 = 20.
        EXPECT_EQ(m.CheckBoxExtra, (in.LettersWidth + 16) / 104 + ppi / 8 + 5);
        EXPECT_EQ(m.GlyphCount, 1);
    }
    // The font is Tahoma with a character cell of 13 and 17 pixels.
    EXPECT_EQ(Measure(96, false).TextHeight, 13);
    EXPECT_EQ(Measure(120, false).TextHeight, 17);
}

TEST(CommonMetrics, SmallScreens) {
    // At 640x480 the base size drops to 6, which switches on the small layout: SmallGap equals
    // LabelGap, RowGap is 3, and two glyph sets are used.
    CommonMetrics m = CommonMetrics::Compute(Measure(96, true, 640, 480));
    EXPECT_EQ(m.Unit, 6);
    EXPECT_EQ(m.Small, 1);
    EXPECT_EQ(m.SmallGap, m.LabelGap);
    EXPECT_EQ(m.RowGap, 3);
    EXPECT_EQ(m.CheckBoxAdjust1, -1);
    EXPECT_EQ(m.CheckBoxAdjust2, -2);
    EXPECT_EQ(m.GlyphCount, 2);
}

TEST(TCommonForm, ParseFixed) {
    struct Case {
        const char *text;
        int decimals;
        long long value;
    };
    // The digits are scaled to the given decimals and extra digits are cut (1.2345 at 3 gives
    // 1234). Reading stops at the first other character (12x gives 1200, 3.x gives 30), and
    // leading spaces and a plus sign are skipped. Unset64 comes back when no digit is read, as for
    // "", "-", "." and "abc", and values above 32 bits survive.
    const Case cases[] = {
        {"148.5", 2, 14850}, {"148", 2, 14800}, {"-0.25", 2, -25}, {".5", 2, 50},
        {"abc", 2, Unset64}, {"12x", 2, 1200},  {"  +7", 0, 7},     {"", 3, Unset64},
        {"1.2345", 3, 1234}, {"5.", 2, 500},    {"-", 2, Unset64},  {"59.94", 3, 59940},
        {"4294967296", 0, 4294967296LL},       {".", 2, Unset64},  {"3.x", 1, 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TCommonForm::ParseFixed(c.text, c.decimals), c.value);
    }
}

TEST(TCommonForm, FormatFixed) {
    struct Case {
        long long value;
        int maxLength, decimals;
        const char *text;
    };
    // maxLength trims from the right, dropping decimals and then a bare dot: 148.50 fits 6,
    // becomes 148.5 at 5 and 148 at 4, and 123456.789 at 7 becomes 123456. Unset64 gives empty
    // text, and values below one get a leading zero (5 at 2 decimals gives 0.05).
    const Case cases[] = {
        {14850, 6, 2, "148.50"}, {14850, 5, 2, "148.5"}, {14850, 4, 2, "148"},
        {5, 7, 2, "0.05"},       {Unset64, 7, 2, ""},    {-25, 7, 2, "-0.25"},
        {4294967295LL, 10, 0, "4294967295"},             {60000, 7, 3, "60.000"},
        {0, 7, 0, "0"},          {123456789, 7, 3, "123456"}, {1234567, 7, 3, "1234.56"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TCommonForm::FormatFixed(c.value, c.maxLength, c.decimals), c.text);
    }
}

TEST(TCommonForm, IntegersInEdits) {
    // Like ParseFixed, ParseInt skips leading spaces and stops at a non-digit, but text that
    // starts with a letter gives Unset.
    EXPECT_EQ(TCommonForm::ParseInt(""), Unset);
    EXPECT_EQ(TCommonForm::ParseInt("  42x"), 42);
    EXPECT_EQ(TCommonForm::ParseInt("-3"), -3);
    EXPECT_EQ(TCommonForm::ParseInt("x1"), Unset);
    EXPECT_EQ(TCommonForm::FormatInt(Unset), "");
    EXPECT_EQ(TCommonForm::FormatInt(-7), "-7");
}

TEST(ArrowGlyphs, NineSizesOfOneAndTwoGlyphs) {
    struct Case {
        int id, width, height;
    };
    // The ids are 100 for up or 200 for down, plus 10 for the second glyph set, plus a size from 0
    // to 8. Up and down share dimensions at each size, and ids outside those ranges, such as 109,
    // 119 or 199, give no bitmap.
    const Case cases[] = {{100, 9, 11},  {108, 21, 27},  {200, 9, 11},  {208, 21, 27},
                          {110, 14, 9},  {118, 38, 25},  {210, 14, 9},  {218, 38, 25},
                          {104, 15, 19}, {214, 26, 17}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        HBITMAP bitmap = ArrowGlyphs::Create(c.id);
        ASSERT_NE(bitmap, nullptr);
        BITMAP info = {};
        GetObjectA(bitmap, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, c.width);
        EXPECT_EQ(info.bmHeight, c.height);
        DeleteObject(bitmap);
    }
    for (int id : {99, 109, 119, 120, 199, 209, 219, 300}) EXPECT_EQ(ArrowGlyphs::Create(id), nullptr);
}

// Up arrows have their tip in the first row, down arrows in the last.
TEST(ArrowGlyphs, UpAndDownArePointingTheirWay) {
    // For each row with black pixels, the row keeps its count: the tip row may hold at most two,
    // and the widest row must span nearly the whole bitmap.
    HDC dc = CreateCompatibleDC(nullptr);
    for (int size = 0; size < GlyphSizeCount; size++) {
        for (int base : {UpArrowGlyph, DownArrowGlyph}) {
            SCOPED_TRACE(base + size);
            HBITMAP bitmap = ArrowGlyphs::Create(base + size);
            int width = 0, height = 0;
            ASSERT_TRUE(ArrowGlyphs::GetSize(base + size, width, height));
            HGDIOBJ old = SelectObject(dc, bitmap);
            std::vector<int> rows;
            for (int y = 0; y < height; y++) {
                int count = 0;
                for (int x = 0; x < width; x++) count += GetPixel(dc, x, y) == RGB(0, 0, 0);
                if (count) rows.push_back(count);
            }
            // The bitmap is deselected before deletion, so the DC is free for the next glyph.
            SelectObject(dc, old);
            DeleteObject(bitmap);
            ASSERT_GE(rows.size(), 4u);
            int tip = base == UpArrowGlyph ? rows.front() : rows.back();
            int widest = *std::max_element(rows.begin(), rows.end());
            EXPECT_LE(tip, 2);
            EXPECT_GE(widest, width - 2);
        }
    }
    DeleteDC(dc);
}

class PlainForm : public TCommonForm {
  public:
    PlainForm() : TCommonForm(nullptr, "Plain") {}
    using TCommonForm::M;
};

// The Wine prefix of the tests runs at 96 pixels per inch without themes.
TEST(TCommonForm, MeasuresItsFontAndPicksTheGlyphs) {
    PlainForm form;
    ASSERT_NE(form.GetHandle(), nullptr);
    // The exact sizes below hold only at 96 ppi, so the test stops there otherwise; the glyph ids
    // gain 10 when themes are on.
    ASSERT_EQ(TCommonForm::GetPixelsPerInch(), 96);
    EXPECT_EQ(form.M.Unit, 8);
    EXPECT_EQ(form.M.TextHeight, 13);
    EXPECT_EQ(TCommonForm::GetFontHeight(), 13);
    LOGFONTA font = {};
    GetObjectA(form.GetFont(), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, "Tahoma");
    EXPECT_EQ(font.lfHeight, 13);
    int themed = TCommonForm::IsThemed() ? 1 : 0;
    EXPECT_EQ(form.GetGlyphID(UpArrowGlyph), 100 + 10 * themed);
    EXPECT_EQ(form.GetGlyphID(DownArrowGlyph), 200 + 10 * themed);
}

// Only a unit of 8 with an odd width changes the caption, to the padded form shown; an even width,
// or a unit of 10, leaves the text as it was.
TEST(TCommonForm, CenterCaptionPadsOddCaptionsAtTheNormalSize) {
    PlainForm form;
    ASSERT_EQ(form.M.Unit, 8);
    PushButton odd, even;
    ASSERT_TRUE(odd.Create(form, "OK"));
    ASSERT_TRUE(even.Create(form, "OK"));
    form.CenterCaption(odd, 13);
    form.CenterCaption(even, 14);
    EXPECT_EQ(odd.GetText(), "{                OK                ]");
    EXPECT_EQ(even.GetText(), "OK");
    form.M.Unit = 10;
    PushButton other;
    ASSERT_TRUE(other.Create(form, "Cancel"));
    form.CenterCaption(other, 33);
    EXPECT_EQ(other.GetText(), "Cancel");
}

TEST(TCommonForm, DashAndValidColour) {
    // The expected dash depends on the ANSI code page: code page 874 and 1250 to 1258 get the
    // single byte shown, others a plain hyphen.
    UINT page = GetACP();
    bool windowsPage = page == 874 || (page >= 1250 && page <= 1258);
    EXPECT_STREQ(TCommonForm::GetDash(), windowsPage ? "\x96" : "-");
    EXPECT_EQ(TCommonForm::InvalidColor, RGB(255, 0, 0));
    // The derived colour is a light red normally and the system grey-text colour when the flag is
    // true.
    EXPECT_EQ(TCommonForm::GetDerivedColor(false), RGB(255, 128, 128));
    EXPECT_EQ(TCommonForm::GetDerivedColor(true), GetSysColor(COLOR_GRAYTEXT));
}

} // namespace

namespace {

// Draws one row of a list as the list asks its form to, into a bitmap, and counts the dark
// pixels (the text is black on white; smoothing may draw its edges grey).
int InkOfRow(PlainForm &form, ListBox &list, const char *text, bool normal, bool bold,
             COLORREF &textColor) {
    // The bitmap is made compatible with the screen DC, because one made from the fresh memory DC
    // would be monochrome.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 300, list.GetRowHeight());
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    // The row rectangle covers the whole 300-pixel-wide bitmap at the list's row height, so every
    // drawn pixel is counted.
    ListRow row = {dc, {0, 0, 300, list.GetRowHeight()}, 0, false, false};
    form.DrawItem(list, row, text, normal, bold);
    // The text colour is read back after DrawItem to see which colour it left set: black for
    // normal rows and grey text otherwise.
    textColor = GetTextColor(dc);
    int ink = 0;
    for (int y = 0; y < list.GetRowHeight(); y++)
        for (int x = 0; x < 300; x++) {
            COLORREF pixel = GetPixel(dc, x, y);
            // A pixel counts as ink when its channel sum is below 384, so smoothed edges count
            // only when darker than mid grey.
            ink += GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 128;
        }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ink;
}

TEST(TCommonForm, DrawItemDrawsBoldAndGreyRows) {
    PlainForm form;
    ListBox list;
    ASSERT_TRUE(list.Create(form, form.M.TextHeight));
    COLORREF plainColor, boldColor, greyColor;
    int plain = InkOfRow(form, list, "1280x720 (16:9) @ 60 Hz", true, false, plainColor);
    int bold = InkOfRow(form, list, "1280x720 (16:9) @ 60 Hz", true, true, boldColor);
    InkOfRow(form, list, "No detailed resolutions", false, false, greyColor);
    EXPECT_GT(plain, 20);
    // A bold row must leave at least a fifth more ink than the same text drawn plain, and the
    // plain row must draw over 20 dark pixels, so an empty draw fails.
    EXPECT_GT(bold, plain * 6 / 5);
    EXPECT_EQ(plainColor, RGB(0, 0, 0));
    EXPECT_EQ(greyColor, GetSysColor(COLOR_GRAYTEXT));
}

} // namespace
