/*
 * Turns the screen size, the pixels per inch, the theme state and the measured window font into
 * the layout metrics that windows place their controls by. Compute picks a base size from the
 * screen (8 or 6) and scales it by the pixels per inch to get Unit. Gaps, control sizes, group
 * frame insets and list and form widths then follow from Unit and the font measurements, in an
 * order where later fields read earlier ones. The static helpers also work alone: check box and
 * radio button widths come from a threshold table while themed at up to 480 pixels per inch, and
 * from a formula otherwise.
 */
#include "ui/forms/CommonMetrics.h"

#include <algorithm>

namespace {

// Clears the lowest bit, so a non-negative width rounds down to even: 13 gives 12, and 12 stays
// 12.
int Even(int x) { return x & ~1; }

// Themed check box and radio button widths step with the pixels per inch: the first threshold
// that the pixels per inch are below picks the width.
const int ThemedThresholds[] = {120, 144, 192, 240, 288, 384};
const int ThemedCheckBoxWidths[] = {15, 18, 23, 29, 35, 43, 55};
const int ThemedRadioButtonWidths[] = {15, 18, 23, 29, 35, 42, 55};

// Counts how many of the six thresholds the pixels per inch reach and uses that count to index the
// seven widths. At 96 none is reached, giving 15; at 144 both 120 and 144 are reached, giving 23;
// at 480 all six are reached, giving the last entry.
int ThemedWidth(const int *widths, int pixelsPerInch) {
    int i = 0;
    while (i < 6 && pixelsPerInch >= ThemedThresholds[i]) i++;
    return widths[i];
}

} // namespace

int CommonMetrics::GetBaseSize(int screenWidth, int screenHeight) {
    // Screens of at least 720 x 576 get base size 8; smaller ones get 6.
    return screenWidth >= 720 && screenHeight >= 576 ? 8 : 6;
}

int CommonMetrics::GetScaledSize(int baseSize, int pixelsPerInch) {
    // Rounds baseSize * ppi / 96 to the nearest step of two, so the result is always even. Base 8
    // at 96 gives 864 / 192 = 4, times 2 = 8. At 120 it gives 1056 / 192 = 5, so 10. Base 6 at 96
    // gives 672 / 192 = 3, so 6.
    return (baseSize * pixelsPerInch + 96) / 192 * 2;
}

int CommonMetrics::GetFontHeight(int baseSize, int pixelsPerInch) {
    // The result is always odd. Base 8 at 96 gives 3840 / 576 = 6, times 2 plus 1 = 13. At 120 it
    // gives 4800 / 576 = 8, so 17.
    return baseSize * pixelsPerInch * 5 / 576 * 2 + 1;
}

int CommonMetrics::GetCheckBoxWidth(bool themed, int pixelsPerInch) {
    if (themed && pixelsPerInch <= 480) return ThemedWidth(ThemedCheckBoxWidths, pixelsPerInch);
    // Grows one pixel per eight pixels per inch: 96 gives 17, and 480 gives 65.
    return pixelsPerInch / 8 + 5;
}

int CommonMetrics::GetRadioButtonWidth(bool themed, int pixelsPerInch) {
    if (themed && pixelsPerInch <= 480) return ThemedWidth(ThemedRadioButtonWidths, pixelsPerInch);
    return pixelsPerInch / 8 + 5;
}

int CommonMetrics::GetCheckBoxOffset(bool themed, int pixelsPerInch) {
    return themed && pixelsPerInch >= 144 ? -3 : -2;
}

int CommonMetrics::GetRadioButtonOffset(bool themed, int pixelsPerInch) {
    return GetCheckBoxOffset(themed, pixelsPerInch);
}

CommonMetrics CommonMetrics::Compute(const MetricInputs &in) {
    CommonMetrics m;
    int ppi = in.PixelsPerInch;
    m.PixelsPerInch = ppi;
    m.Unit = GetScaledSize(GetBaseSize(in.ScreenWidth, in.ScreenHeight), ppi);
    m.Themed = in.Themed ? 1 : 0;
    // Unit is even, so Small holds when Unit is 6 or less, as for base 6 at 96.
    m.Small = m.Unit < 8 ? 1 : 0;
    m.TextHeight = in.TextHeight;
    m.Ascent = in.Ascent;
    // Unit 8 gives 56 / 10 - 1 = 4; Unit 6 gives 42 / 10 - 1 = 3.
    m.LabelGap = m.Unit * 7 / 10 - 1;
    m.SmallGap = m.Small ? m.LabelGap : m.Unit / 2 + 2;
    m.EditHeight = in.TextHeight + 8;
    m.DigitWidth = in.DigitWidth;
    m.MinDigitWidth = std::max(in.DigitWidth, 6);
    m.EditHeight2 = in.TextHeight + 8;
    // Unit 8 gives 0 + 8 - 4 = 4; a small Unit 6 gives 1 + 6 - 4 = 3.
    m.RowGap = m.Small + m.Unit - 4;
    m.ButtonWidth = Even(in.DeleteWidth) + 2 * in.DigitWidth + m.Unit % 2;
    m.ButtonHeight = in.TextHeight + 8;
    m.WideButtonWidth = 2 * (in.DeleteAllWidth / 2 + in.DigitWidth) + m.Unit % 2;
    m.ArrowButtonSize = m.ButtonHeight;
    m.GlyphCount = m.Themed + 1;
    // A LettersWidth of 520 gives 536 / 104 = 5, plus the unthemed box width at 96 (17), for 22.
    m.CheckBoxExtra = (in.LettersWidth + 16) / 104 + GetCheckBoxWidth(in.Themed, ppi);
    m.CheckBoxHeight = in.TextHeight + 4;
    m.CheckBoxOffset = GetCheckBoxOffset(in.Themed, ppi);
    // Gives -1 unthemed, -2 themed, and -1 again when themed and small.
    m.CheckBoxAdjust1 = -1 - m.Themed + (m.Small && m.Themed ? 1 : 0);
    m.CheckBoxAdjust2 = m.Themed - 3;
    m.CheckBoxAdjust3 = m.Small + m.Unit / 4 - 2;
    m.RadioExtra = (in.LettersWidth + 16) / 104 + GetRadioButtonWidth(in.Themed, ppi);
    m.RadioHeight = m.CheckBoxHeight;
    m.RadioOffset = GetRadioButtonOffset(in.Themed, ppi);
    m.RadioAdjust1 = m.CheckBoxAdjust1;
    m.RadioAdjust2 = m.CheckBoxAdjust2;
    m.RadioAdjust3 = m.CheckBoxAdjust3;
    m.GroupInset = m.Unit + 1;
    m.GroupTop = in.Ascent + m.Unit;
    m.GroupBottom = m.Unit + 2;
    // With Ascent 11, Unit 8 and TextHeight 13: GroupTop is 19, so the gap is 19 - 12 - 1 = 6.
    m.GroupCaptionGap = m.GroupTop - Even(in.TextHeight) - 1;
    int listMargin = m.Small ? 8 : 4;
    // FrameAdjust1 and FrameAdjust2 are never set in Compute, so they are still -1 here.
    int typeRow = Even(in.TypeWidth + m.LabelGap + in.VTBTypeWidth + in.DigitWidth + m.EditHeight +
                       m.Unit + m.FrameAdjust1 + 3 * m.ButtonWidth + m.FrameAdjust2 -
                       2 * m.GroupInset + 1);
    // A margin of 8 is added when small and 4 otherwise.
    m.ListWidth = std::max(typeRow, 2 * in.ResolutionWidth + 4 * in.DigitWidth + listMargin);
    m.BoldListWidth = 2 * in.BoldResolutionWidth + 4 * in.DigitWidth + listMargin;
    m.FormButtonWidth = 5 * in.TextHeight + m.Unit + m.Small + 2;
    m.FormButtonHeight = in.TextHeight + m.Unit + 2;
    m.FormWidth = 2 * (m.FrameAdjust1 + m.FormButtonWidth + m.FrameAdjust2) + m.Unit;
    return m;
}
