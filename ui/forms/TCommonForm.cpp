/*
 * Provides the shared base of the dialogs. The constructor creates the window and makes a normal
 * and a bold font sized from the current screen and pixels per inch. It then measures sample texts
 * in those fonts and passes the measurements to CommonMetrics::Compute, whose result M the
 * placement helpers read. The measuring helpers fetch the window's device context on each call and
 * restore its font afterwards. An edit is registered as numeric the first time ReadInt or
 * ReadFixed reads it, and validity, colours and the keep-typed-text rule all consult that list.
 */
#include "ui/forms/TCommonForm.h"

#include "model/NumberText.h"
#include "model/Unset.h"
#include "ui/ResourceIds.h"
#include "ui/forms/ArrowGlyphs.h"
#include "ui/forms/ScreenSettings.h"
#include "ui/window/BitmapButton.h"
#include "ui/window/ComboBox.h"
#include "ui/window/Edit.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"
#include "ui/window/Shape.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char FontFace[] = "Tahoma";
// The width of this whole string is measured into the metrics as LettersWidth.
const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// The characters of a number in an edit: digits, the minus sign and the decimal point.
const char NumberCharacters[] = "0123456789-.";
// Up to this text height the dash between two edits is one pixel thick; above it the dash
// follows the stroke of the font.
const int ThinDashTextHeight = 21;
// The frame of a drop-down's open list, above and below its rows.
const int DropDownFrame = 2;

HFONT CreateWindowFont(int height, bool bold) {
    // A positive height asks for the character cell, not the em height.
    return CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, FontFace);
}

// Measures the text in the font currently selected into dc; if the call fails, size stays zeroed
// and the result is 0.
int Width(HDC dc, const char *text) {
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
    return size.cx;
}

} // namespace

int TCommonForm::GetPixelsPerInch() {
    return ScreenSettings::Current().PixelsPerInch;
}

int TCommonForm::GetBaseSize() {
    ScreenSettings screen = ScreenSettings::Current();
    return CommonMetrics::GetBaseSize(screen.Width, screen.Height);
}

int TCommonForm::GetScaledSize() {
    return CommonMetrics::GetScaledSize(GetBaseSize(), GetPixelsPerInch());
}

int TCommonForm::GetFontHeight() {
    return CommonMetrics::GetFontHeight(GetBaseSize(), GetPixelsPerInch());
}

bool TCommonForm::IsThemed() {
    // Looked up once per run; without the library or the function there are no themes.
    static int themed = -1;
    if (themed < 0) {
        themed = 0;
        if (HMODULE library = LoadLibraryA("uxtheme.dll")) {
            using IsAppThemedFunction = BOOL(WINAPI *)();
            auto function = reinterpret_cast<IsAppThemedFunction>(
                reinterpret_cast<void *>(GetProcAddress(library, "IsAppThemed")));
            themed = function && function() ? 1 : 0;
        }
    }
    return themed != 0;
}

const char *TCommonForm::GetDash() {
    // The one-byte en dash exists in the Thai and the Windows 125x code pages only.
    static const char *dash = nullptr;
    if (!dash) {
        UINT page = GetACP();
        dash = page == 874 || (page >= 1250 && page <= 1258) ? "\x96" : "-";
    }
    return dash;
}

TCommonForm::TCommonForm(Form *owner, const std::string &caption, bool dialog) {
    // The window must exist before its handle can give a device context in which to measure the
    // font.
    Create(owner, caption, dialog);
    ScreenSettings screen = ScreenSettings::Current();
    MetricInputs in;
    in.ScreenWidth = screen.Width;
    in.ScreenHeight = screen.Height;
    in.PixelsPerInch = screen.PixelsPerInch;
    in.Themed = IsThemed();
    // Computes the height from the same base size and pixels per inch as the static GetFontHeight,
    // but from the single screen snapshot taken above.
    int height = CommonMetrics::GetFontHeight(
        CommonMetrics::GetBaseSize(in.ScreenWidth, in.ScreenHeight), in.PixelsPerInch);
    WindowFont = CreateWindowFont(height, false);
    BoldFont = CreateWindowFont(height, true);
    SetFont(WindowFont);

    // Every measurement is taken with the window font selected, except the bold resolution sample;
    // the previous font is put back before the context is released.
    HDC dc = GetDC(GetHandle());
    HGDIOBJ old = SelectObject(dc, WindowFont);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    in.TextHeight = metrics.tmHeight;
    in.Ascent = metrics.tmAscent;
    in.DigitWidth = Width(dc, "9");
    in.LettersWidth = Width(dc, Letters);
    in.DeleteWidth = Width(dc, "Delete");
    in.DeleteAllWidth = Width(dc, "Delete all");
    in.TypeWidth = Width(dc, "Type:");
    in.VTBTypeWidth = Width(dc, "VTB-EXT: Video Timing Block");
    in.ResolutionWidth = Width(dc, "9999x9999 (99:99) @ 999 Hz");
    SelectObject(dc, BoldFont);
    in.BoldResolutionWidth = Width(dc, "9999x9999i (99:9) @ 999 Hz");
    SelectObject(dc, old);
    ReleaseDC(GetHandle(), dc);
    // M is filled here, before any derived constructor runs, so derived layout code can rely on
    // it.
    M = CommonMetrics::Compute(in);
}

TCommonForm::~TCommonForm() {
    if (WindowFont) DeleteObject(WindowFont);
    if (BoldFont) DeleteObject(BoldFont);
}

int TCommonForm::TextWidth(const std::string &text, bool bold) const {
    // A device context is fetched on every call, so measuring works at any time after the
    // constructor has created the window.
    HDC dc = GetDC(GetHandle());
    HGDIOBJ old = SelectObject(dc, bold ? BoldFont : WindowFont);
    int width = Width(dc, text.c_str());
    SelectObject(dc, old);
    ReleaseDC(GetHandle(), dc);
    return width;
}

int TCommonForm::EditWidth(const Edit &edit, const std::string &widest) const {
    // The margins follow the edit's font; the frame is the sunken edge around the client area.
    LRESULT margins = SendMessageA(edit.GetHandle(), EM_GETMARGINS, 0, 0);
    RECT frame = {};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(edit.GetHandle(), GWL_STYLE)),
                       FALSE, static_cast<DWORD>(GetWindowLongA(edit.GetHandle(), GWL_EXSTYLE)));
    const int caret = 1;
    // LOWORD and HIWORD are the left and right margins; the frame width is the difference of the
    // adjusted rectangle's sides. Example: 40 px of text, margins of 1 and 1, the caret and a 2 px
    // edge on each side give 40 + 1 + 1 + 1 + 4 = 47.
    return TextWidth(widest) + LOWORD(margins) + HIWORD(margins) + caret + frame.right - frame.left;
}

int TCommonForm::EditWidth(const Edit &edit) const {
    // The comparison is strict, so on a tie the earlier character wins and '9' stays unless
    // another character is strictly wider; a maximum length of 4 measures four copies of the
    // winner.
    char widest = '9';
    for (char c : std::string(NumberCharacters))
        if (TextWidth(std::string(1, c)) > TextWidth(std::string(1, widest))) widest = c;
    return EditWidth(edit, std::string(edit.GetMaxLength(), widest));
}

int TCommonForm::WindowHeight(int clientHeight) const {
    RECT frame = {};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(GetHandle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(GetHandle(), GWL_EXSTYLE)));
    // The system draws the caption and frame for its own pixels per inch; a window made for
    // other settings has them scaled as those settings would draw them.
    int system = ScreenSettings::System().PixelsPerInch;
    // Example: a frame 30 px tall at a system setting of 96 pixels per inch counts as 30 × 144 /
    // 96 = 45 px for a window made for 144.
    return clientHeight + (frame.bottom - frame.top) * GetPixelsPerInch() / system;
}

bool TCommonForm::FitsWorkArea(int clientHeight) const {
    RECT area = ScreenSettings::Current().WorkArea;
    return WindowHeight(clientHeight) <= area.bottom - area.top;
}

int TCommonForm::StackGroups(int count, int width, const std::function<int(int, int, int)> &column,
                             int &right) {
    right = M.Unit + width;
    // The callback places the groups while it measures them, so each call leaves them where that
    // call put them.
    int bottom = column(0, count, M.Unit);
    // One column is tried first. If the groups, a unit, the buttons and a bottom unit fit the work
    // area, right stays at the edge of that single column.
    if (FitsWorkArea(bottom + M.Unit + M.FormButtonHeight + M.Unit)) return bottom;
    int second = right + M.Unit;
    auto height = [&](int split) {
        return std::max(column(0, split, M.Unit), column(split, count, second));
    };
    // Tries every split that puts 1 to count - 1 groups in the first column and keeps the split
    // whose taller column ends highest; because the test is strict, an equal height keeps the
    // earlier split. With 4 groups, splits 1, 2 and 3 are tried.
    int best = 1, lowest = height(1);
    for (int split = 2; split < count; split++)
        if (int h = height(split); h < lowest) best = split, lowest = h;
    right = second + width;
    // The last layout tried stays in place: lay out the best one again.
    return height(best);
}

void TCommonForm::CreateFormButtons(PushButton &ok, PushButton &cancel, const char *okCaption) {
    ok.Create(*this, okCaption);
    ok.SetModalResult(ModalResult::OK);
    ok.SetDefault();
    cancel.Create(*this, "Cancel");
    cancel.SetModalResult(ModalResult::Cancel);
    cancel.SetCancel();
}

// The caption reaches over a label gap: at large fonts the buttons can set their text further
// right than the glyph width of the metrics allows for.
int TCommonForm::CheckBoxWidth(const std::string &caption) const {
    return TextWidth(caption) + M.CheckBoxExtra + M.LabelGap;
}

int TCommonForm::RadioButtonWidth(const std::string &caption) const {
    return TextWidth(caption) + M.RadioExtra + M.LabelGap;
}

int TCommonForm::PlaceFormButtons(PushButton &ok, PushButton &cancel, int right, int top) {
    // The buttons' frames reach one pixel beyond the group frames; two buttons span a group of
    // the common dialog width.
    right -= M.FrameAdjust2;
    int gap = M.Unit + M.FrameAdjust1 + M.FrameAdjust2;
    // Cancel ends at the adjusted right edge and OK sits one gap to its left; both are
    // FormButtonWidth wide.
    cancel.SetBounds(right - M.FormButtonWidth, top, M.FormButtonWidth, M.FormButtonHeight);
    ok.SetBounds(right - 2 * M.FormButtonWidth - gap, top, M.FormButtonWidth, M.FormButtonHeight);
    CenterCaption(ok, TextWidth(ok.GetText()));
    CenterCaption(cancel, TextWidth(cancel.GetText()));
    return top + M.FormButtonHeight;
}

int TCommonForm::PlaceLabel(Label &label, int left, int rowTop, int textWidth) {
    // A negative textWidth means the label's own text is measured.
    if (textWidth < 0) textWidth = TextWidth(label.GetText());
    label.SetBounds(left, CenteredTop(rowTop, M.TextHeight), textWidth + M.LabelGap, M.TextHeight);
    return left + textWidth + M.LabelGap;
}

void TCommonForm::PlaceDash(Shape &dash, int left, int rowTop) {
    // Example: a text height of 24 gives (24 + 13) / 16 = 2 pixels, and any height of 21 or less
    // gives 1.
    int height = M.TextHeight > ThinDashTextHeight ? (M.TextHeight + 13) / 16 : 1;
    dash.SetBounds(left, CenteredTop(rowTop, height), DashWidth(), height);
}

void TCommonForm::PlaceDropDown(ComboBox &box, int left, int top, int width, int rows,
                                int fieldHeight) {
    if (fieldHeight <= 0) fieldHeight = M.EditHeight;
    // The combo box's height covers its field and its open list. With an edit height of 21, a text
    // height of 13 and 5 rows, that is 21 + 65 + 2 = 88.
    box.SetBounds(left, top, width, fieldHeight + rows * M.TextHeight + DropDownFrame);
    box.SetFieldHeight(fieldHeight);
}

int TCommonForm::TagOf(const std::vector<CheckBox *> &boxes, const CheckBox &box) {
    // A box that is not in the vector yields boxes.size().
    return static_cast<int>(std::find(boxes.begin(), boxes.end(), &box) - boxes.begin());
}

COLORREF TCommonForm::GetValidColor(bool valid) const {
    return valid ? GetSysColor(COLOR_WINDOWTEXT) : InvalidColor;
}

COLORREF TCommonForm::GetDerivedColor(bool valid) {
    return valid ? GetSysColor(COLOR_GRAYTEXT) : InvalidDerivedColor;
}

void TCommonForm::CenterCaption(PushButton &button, int captionWidth) {
    // At the normal size an odd caption width cannot be centred on an even button: padding that
    // lies beyond the button's face moves it by half a pixel.
    if (M.Unit != 8 || captionWidth % 2 == 0) return;
    button.SetText("{" + std::string(16, ' ') + button.GetText() + std::string(16, ' ') + "]");
}

int TCommonForm::GetGlyphID(int base) const {
    // Counts the thresholds the unit reaches: a unit of 8 gives 0, 12 gives 2 (for 9 and 11), and
    // 23 or more gives 8; a themed window adds TwoGlyphOffset on top.
    static const int thresholds[] = {9, 11, 13, 15, 17, 19, 21, 23};
    int n = 0;
    for (int threshold : thresholds)
        if (threshold <= M.Unit) n++;
    return base + TwoGlyphOffset * M.Themed + n;
}

void TCommonForm::SetArrowGlyph(BitmapButton &button, int base) {
    button.SetGlyph(ArrowGlyphs::Create(GetGlyphID(base)), M.GlyphCount);
}

void TCommonForm::DrawItem(ListBox &list, ListRow &row, const char *text, bool normal, bool bold) {
    Column column = {text, row.Rect.right - row.Rect.left, DT_LEFT};
    (void)list;
    // For a row that is not normal, a selected row gets a grey background and any other row gets
    // grey text; otherwise the colours are left as the list set them.
    if (!normal) {
        if (row.Selected)
            SetBkColor(row.DC, GetSysColor(COLOR_GRAYTEXT));
        else
            SetTextColor(row.DC, GetSysColor(COLOR_GRAYTEXT));
    }
    HGDIOBJ old = SelectObject(row.DC, bold ? BoldFont : WindowFont);
    // The empty opaque ExtTextOutA call fills the whole row with the current background colour
    // before the text is drawn over it.
    ExtTextOutA(row.DC, 0, 0, ETO_OPAQUE, &row.Rect, nullptr, 0, nullptr);
    RECT rect = row.Rect;
    rect.left += 2;
    // At a scaled size of 8, text that does not start with a digit moves one more pixel to the
    // right.
    if (GetScaledSize() == 8 && !(text[0] >= '0' && text[0] <= '9')) rect.left++;
    DrawTextA(row.DC, column.Text, -1, &rect,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | column.Format);
    SelectObject(row.DC, old);
    if (row.Focused) DrawFocusRect(row.DC, &row.Rect);
}

void TCommonForm::DrawColumns(ListBox &list, ListRow &row, const Column *columns, int count,
                              bool normal, bool bold) {
    (void)list;
    if (!normal) {
        if (row.Selected)
            SetBkColor(row.DC, GetSysColor(COLOR_GRAYTEXT));
        else
            SetTextColor(row.DC, GetSysColor(COLOR_GRAYTEXT));
    }
    HGDIOBJ old = SelectObject(row.DC, bold ? BoldFont : WindowFont);
    ExtTextOutA(row.DC, 0, 0, ETO_OPAQUE, &row.Rect, nullptr, 0, nullptr);
    // Unlike DrawItem, the extra pixel at scaled size 8 applies to every row; each column starts
    // where the previous column's width ends.
    int left = row.Rect.left + 2 + (GetScaledSize() == 8 ? 1 : 0);
    for (int i = 0; i < count; i++) {
        RECT rect = {left, row.Rect.top, left + columns[i].Width, row.Rect.bottom};
        DrawTextA(row.DC, columns[i].Text, -1, &rect,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | columns[i].Format);
        left += columns[i].Width;
    }
    SelectObject(row.DC, old);
    if (row.Focused) DrawFocusRect(row.DC, &row.Rect);
}

int TCommonForm::ParseInt(const std::string &text) {
    return NumberText::ReadInt(text.c_str());
}

bool TCommonForm::FormatInt(int value, char *buffer, int size) {
    if (size <= 0) return true;
    // An Unset value becomes empty text, while snprintf cuts any other value to size - 1
    // characters; the result is true in every case.
    if (value == Unset)
        buffer[0] = 0;
    else
        std::snprintf(buffer, size, "%d", value);
    return true;
}

std::string TCommonForm::FormatInt(int value) {
    // Sixteen bytes hold any 32-bit int with its sign and the terminator.
    char buffer[16];
    FormatInt(value, buffer, sizeof buffer);
    return buffer;
}

long long TCommonForm::ParseFixed(const char *text, int decimals) {
    return NumberText::ReadFixed(text, decimals);
}

void TCommonForm::Remember(const Edit &edit, int decimals) {
    // An edit is registered only once, so a later read with a different number of decimals keeps
    // the first count.
    for (const auto &known : NumericEdits)
        if (known.first == &edit) return;
    NumericEdits.emplace_back(&edit, decimals);
}

int TCommonForm::ReadInt(const Edit &edit) {
    Remember(edit, 0);
    return ParseInt(edit.GetText());
}

long long TCommonForm::ReadFixed(const Edit &edit, int decimals) {
    Remember(edit, decimals);
    return ParseFixed(edit.GetText().c_str(), decimals);
}

bool TCommonForm::IsTextValid(const Edit &edit) const {
    for (const auto &known : NumericEdits)
        if (known.first == &edit) return NumberText::IsNumber(edit.GetText().c_str(), known.second);
    return true;
}

bool TCommonForm::AreNumbersValid() const {
    for (const auto &known : NumericEdits)
        if (!IsTextValid(*known.first)) return false;
    return true;
}

COLORREF TCommonForm::GetValidColor(const Edit &edit, bool valid) const {
    return GetValidColor(valid && IsTextValid(edit));
}

bool TCommonForm::KeepsTypedText(const Edit &edit, const std::string &shown) const {
    // A focused edit always keeps its text.
    if (edit.HasFocus()) return true;
    for (const auto &known : NumericEdits)
        if (known.first == &edit)
            return !IsTextValid(edit) && ParseFixed(edit.GetText().c_str(), known.second) ==
                                             ParseFixed(shown.c_str(), known.second);
    // An edit that was never read as numeric and has no focus always shows the stored text.
    return false;
}

bool TCommonForm::FormatFixed(long long value, int maxLength, int decimals, char *buffer,
                              int size) {
    if (size <= 0) return true;
    buffer[0] = 0;
    // An Unset64 value leaves the buffer empty.
    if (value == Unset64) return true;
    // Digits from the least significant end, then reversed.
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
    int length = 0;
    auto put = [&](char c) {
        if (length < size - 1) buffer[length++] = c;
    };
    // Example: -1234 with 2 decimals is written as "43.21-" here and reversed below into "-12.34".
    for (int i = 0; i < decimals; i++, magnitude /= 10)
        put(static_cast<char>('0' + magnitude % 10));
    if (decimals > 0) put('.');
    // The do-while always writes at least one integer digit, so 5 with 2 decimals becomes "0.05".
    do {
        put(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude && length < size - 1);
    if (value < 0) put('-');
    buffer[length] = 0;
    for (int i = 0, j = length - 1; i < j; i++, j--) {
        char c = buffer[i];
        buffer[i] = buffer[j];
        buffer[j] = c;
    }
    // Truncation cuts from the right and drops a trailing point: "-12.34" with maxLength 5 becomes
    // "-12.3", and with maxLength 4 it becomes "-12".
    if (maxLength < size && maxLength >= 0 && length > maxLength) {
        length = maxLength;
        if (length > 0 && buffer[length - 1] == '.') length--;
        buffer[length] = 0;
    }
    return true;
}

std::string TCommonForm::FormatFixed(long long value, int maxLength, int decimals) {
    char buffer[32];
    FormatFixed(value, maxLength, decimals, buffer, sizeof buffer);
    return buffer;
}
