#pragma once

// What the layout of every window is computed from: the screen, the pixels per inch, whether
// visual themes are active and the measured window font.
struct MetricInputs {
    int ScreenWidth = 1024, ScreenHeight = 768;
    int PixelsPerInch = 96;
    bool Themed = false;
    int TextHeight = 0, Ascent = 0, DigitWidth = 0, LettersWidth = 0;
    // Widths of the captions and texts that size buttons and lists.
    int DeleteWidth = 0, DeleteAllWidth = 0, TypeWidth = 0, VTBTypeWidth = 0;
    int ResolutionWidth = 0, BoldResolutionWidth = 0;
};

// The layout metrics of a window, computed once when it is created. All divisions truncate.
struct CommonMetrics {
    static int GetBaseSize(int screenWidth, int screenHeight);
    static int GetScaledSize(int baseSize, int pixelsPerInch);
    static int GetFontHeight(int baseSize, int pixelsPerInch);
    static int GetCheckBoxWidth(bool themed, int pixelsPerInch);
    static int GetRadioButtonWidth(bool themed, int pixelsPerInch);
    static int GetCheckBoxOffset(bool themed, int pixelsPerInch);
    static int GetRadioButtonOffset(bool themed, int pixelsPerInch);
    static CommonMetrics Compute(const MetricInputs &in);

    int PixelsPerInch = 96;
    int Unit = 8;
    int Themed = 0;
    int Small = 0;
    int TextHeight = 0, Ascent = 0;
    int LabelGap = 0, SmallGap = 0;
    int EditHeight = 0, EditHeight2 = 0;
    int DigitWidth = 0, MinDigitWidth = 0;
    int RowGap = 0;
    int ButtonWidth = 0, ButtonHeight = 0;
    int FrameAdjust1 = -1, FrameAdjust2 = -1, FrameAdjust3 = -1, FrameAdjust4 = -1;
    int WideButtonWidth = 0;
    int ArrowButtonSize = 0;
    int GlyphCount = 1;
    int CheckBoxExtra = 0, CheckBoxHeight = 0, CheckBoxOffset = 0;
    int CheckBoxAdjust1 = 0, CheckBoxAdjust2 = 0, CheckBoxAdjust3 = 0;
    int RadioExtra = 0, RadioHeight = 0, RadioOffset = 0;
    int RadioAdjust1 = 0, RadioAdjust2 = 0, RadioAdjust3 = 0;
    int ListWidth = 0, BoldListWidth = 0;
    int GroupInset = 0, GroupTop = 0, GroupBottom = 0, GroupCaptionGap = 0;
    int FrameAdjust5 = -1;
    int FormButtonWidth = 0, FormButtonHeight = 0;
    int FormWidth = 0;
};
