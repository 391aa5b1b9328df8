/*
 * Edits one adaptive sync element, one descriptor at a time, selected through the drop-down. The
 * constructor creates the controls, lays them out and centres the window; showing it refreshes
 * everything. Each control event writes its value into Element for descriptor Current, then calls
 * Refresh with its group. Refresh redraws that group, the drop-down too after rate changes, and
 * re-decides whether OK is enabled. Refresh sets Updating while it writes to the controls, and
 * every handler returns at once while Updating is set. This keeps the writes from feeding back
 * into the element.
 */
#include "ui/forms/TAdaptiveSyncForm.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// Edit limits: the minimum rate has one byte, the maximum up to 1024 Hz; durations up to
// 63.75 ms in steps of 0.25.
const int MinRateLength = 3;
// Four characters fit rates up to 1024.
const int MaxRateLength = 4;
// Five characters fit 63.75, and two decimals fit its quarter steps.
const int DurationLength = 5;
const int DurationDecimals = 2;
// The open drop-down shows this many descriptors before it scrolls.
const int DescriptorRows = 4;

} // namespace

// Layout measures the texts that CreateControls gave the controls, so it must run after it.
// Centering comes last, once Layout has set the client size.
TAdaptiveSyncForm::TAdaptiveSyncForm(Form *owner) : TCommonForm(owner, "Adaptive Sync") {
    CreateControls();
    Layout();
    CenterOnOwner();
    // With no element set, Refresh returns at once.
    OnShow = [this] { Refresh(nullptr); };
}

void TAdaptiveSyncForm::CreateControls() {
    // Creation order is the tab order.
    DescriptorGroupBox.Create(*this, " Descriptor ");
    DescriptorComboBox.Create(*this);

    RangeLimitsGroupBox.Create(*this, " Range limits ");
    VRateLabel.Create(*this, "V rate:");
    MinVRate.Create(*this, MinRateLength);
    VRateDash.Create(*this);
    MaxVRate.Create(*this, MaxRateLength);
    HzLabel.Create(*this, "Hz");
    NativeRangeCheckBox.Create(*this, "Native panel range");
    SeamlessCheckBox.Create(*this, "Seamless transition");

    VTotalGroupBox.Create(*this, " V-total ");
    VTotalRadioButton0.Create(*this, "Fixed average");
    VTotalRadioButton1.Create(*this, "Fixed average and adaptive");

    DurationGroupBox.Create(*this, " Max frame duration change ");
    IncreaseLabel.Create(*this, "Increase:");
    DurationIncrease.Create(*this, DurationLength);
    IncreaseMsLabel.Create(*this, "ms");
    IncreaseJitterCheckBox.Create(*this, "Without jitter");
    DecreaseLabel.Create(*this, "Decrease:");
    DurationDecrease.Create(*this, DurationLength);
    DecreaseMsLabel.Create(*this, "ms");
    DecreaseJitterCheckBox.Create(*this, "Without jitter");

    CreateFormButtons(FormOKButton, FormCancelButton);

    DescriptorComboBox.OnChange = [this] { DescriptorComboBoxChange(); };
    MinVRate.OnChange = [this] { MinVRateChange(); };
    // Leaving a rate edit writes nothing. The group refresh lets ShowValue replace the typed text
    // with the element's formatted value once the edit has lost the focus.
    MinVRate.OnExit = [this] { VRateExit(); };
    MaxVRate.OnChange = [this] { MaxVRateChange(); };
    MaxVRate.OnExit = [this] { VRateExit(); };
    NativeRangeCheckBox.OnClick = [this] { NativeRangeCheckBoxClick(); };
    SeamlessCheckBox.OnClick = [this] { SeamlessCheckBoxClick(); };
    VTotalRadioButton0.OnClick = [this] {
        VTotalRadioButtonClick(AdaptiveSyncClass::FixedAverage);
    };
    VTotalRadioButton1.OnClick = [this] {
        VTotalRadioButtonClick(AdaptiveSyncClass::FixedAverageAndAdaptive);
    };
    DurationIncrease.OnChange = [this] { DurationIncreaseChange(); };
    DurationIncrease.OnExit = [this] { DurationExit(); };
    DurationDecrease.OnChange = [this] { DurationDecreaseChange(); };
    DurationDecrease.OnExit = [this] { DurationExit(); };
    IncreaseJitterCheckBox.OnClick = [this] { IncreaseJitterCheckBoxClick(); };
    DecreaseJitterCheckBox.OnClick = [this] { DecreaseJitterCheckBoxClick(); };
}

// The four groups stacked at one width, the widest row's or the common dialog width; OK and
// Cancel under them at the right.
void TAdaptiveSyncForm::Layout() {
    // The rate row holds five pieces with four LabelGaps between them: the label, the minimum, the
    // dash, the maximum and Hz.
    int minWidth = EditWidth(MinVRate), maxWidth = EditWidth(MaxVRate);
    int rateRow = TextWidth(VRateLabel.GetText()) + minWidth + DashWidth() + maxWidth +
                  TextWidth(HzLabel.GetText()) + 4 * M.LabelGap;
    // The wider of the two duration labels plus a gap, so that both duration edits start in one
    // column.
    int labelColumn =
        std::max(TextWidth(IncreaseLabel.GetText()), TextWidth(DecreaseLabel.GetText())) +
        M.LabelGap;
    int durationRow = labelColumn + EditWidth(DurationIncrease) + M.LabelGap +
                      TextWidth(IncreaseMsLabel.GetText()) + M.LabelGap + M.Unit +
                      CheckBoxWidth(IncreaseJitterCheckBox.GetText());
    // The widest content row across all groups decides the inner width.
    int row = std::max({rateRow, durationRow, CheckBoxWidth(NativeRangeCheckBox.GetText()),
                        CheckBoxWidth(SeamlessCheckBox.GetText()),
                        RadioButtonWidth(VTotalRadioButton0.GetText()),
                        RadioButtonWidth(VTotalRadioButton1.GetText())});
    int width = row + 2 * M.GroupInset;
    // A group caption wider than every row widens all four groups.
    for (const GroupBox *group :
         {&DescriptorGroupBox, &RangeLimitsGroupBox, &VTotalGroupBox, &DurationGroupBox})
        width = std::max(width, TextWidth(group->GetText()) + 2 * M.GroupInset);
    // The window is never narrower than the common dialog width.
    width = std::max(width, M.FormWidth);
    // Controls start a Unit margin and a GroupInset in from the window's left edge; the frames
    // start at M.Unit.
    int left = M.Unit + M.GroupInset;
    int inner = width - 2 * M.GroupInset;

    int top = M.Unit;
    int y = top + M.GroupTop;
    PlaceDropDown(DescriptorComboBox, left, y, inner, DescriptorRows);
    // The descriptor frame holds a single row, one edit high.
    int bottom = y + M.EditHeight + M.GroupBottom;
    DescriptorGroupBox.SetBounds(M.Unit, top, width, bottom - top);

    // Each following frame starts GroupCaptionGap below the previous frame's bottom.
    top = bottom + M.GroupCaptionGap;
    y = top + M.GroupTop;
    int x = PlaceLabel(VRateLabel, left, y);
    MinVRate.SetBounds(x, y, minWidth, M.EditHeight);
    x += minWidth + M.LabelGap;
    PlaceDash(VRateDash, x, y);
    x += DashWidth() + M.LabelGap;
    MaxVRate.SetBounds(x, y, maxWidth, M.EditHeight);
    PlaceLabel(HzLabel, x + maxWidth + M.LabelGap, y);
    // The two check boxes stack under the rate row, each CheckBoxHeight tall, with no gap between
    // them.
    y += M.EditHeight + M.SmallGap;
    for (CheckBox *box : {&NativeRangeCheckBox, &SeamlessCheckBox}) {
        box->SetBounds(left, y, CheckBoxWidth(box->GetText()), M.CheckBoxHeight);
        y += M.CheckBoxHeight;
    }
    bottom = y + M.GroupBottom;
    RangeLimitsGroupBox.SetBounds(M.Unit, top, width, bottom - top);

    top = bottom + M.GroupCaptionGap;
    y = top + M.GroupTop;
    for (RadioButton *button : {&VTotalRadioButton0, &VTotalRadioButton1}) {
        button->SetBounds(left, y, RadioButtonWidth(button->GetText()), M.RadioHeight);
        y += M.RadioHeight;
    }
    bottom = y + M.GroupBottom;
    VTotalGroupBox.SetBounds(M.Unit, top, width, bottom - top);

    top = bottom + M.GroupCaptionGap;
    y = top + M.GroupTop;
    int column = left + labelColumn;
    y = LayoutDurationRow(IncreaseLabel, DurationIncrease, IncreaseMsLabel, IncreaseJitterCheckBox,
                          left, column, y);
    // RowGap separates the increase row from the decrease row.
    y = LayoutDurationRow(DecreaseLabel, DurationDecrease, DecreaseMsLabel, DecreaseJitterCheckBox,
                          left, column, y + M.RowGap);
    bottom = y + M.GroupBottom;
    DurationGroupBox.SetBounds(M.Unit, top, width, bottom - top);

    // The buttons are aligned to the frames' right edge, M.Unit + width. A Unit margin is added on
    // each side and below.
    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + width, bottom + M.Unit);
    SetClientSize(width + 2 * M.Unit, bottom + M.Unit);
}

// A label, its edit in the common column, the unit and the jitter box after it; returns the
// row's bottom.
int TAdaptiveSyncForm::LayoutDurationRow(Label &label, Edit &edit, Label &unit, CheckBox &box,
                                         int left, int column, int row) {
    PlaceLabel(label, left, row);
    int editWidth = EditWidth(edit);
    edit.SetBounds(column, row, editWidth, M.EditHeight);
    int x = PlaceLabel(unit, column + editWidth + M.LabelGap, row);
    // The jitter box starts one Unit after the unit label's right edge, as returned by PlaceLabel.
    box.SetBounds(x + M.Unit, CenteredTop(row, M.CheckBoxHeight), CheckBoxWidth(box.GetText()),
                  M.CheckBoxHeight);
    // The row's height is the edit's, whatever the check box's height.
    return row + M.EditHeight;
}

void TAdaptiveSyncForm::ShowValue(Edit &edit, const std::string &text, bool valid) {
    // The edit being typed in keeps exactly what the user typed until it loses the focus.
    if (!KeepsTypedText(edit, text)) edit.SetText(text);
    // The text colour follows the element's own validity check for this value.
    edit.SetTextColor(GetValidColor(edit, valid));
}

int TAdaptiveSyncForm::ReadDuration(const Edit &edit) {
    // ReadFixed returns a long long, which is clamped to the int range: an entry of 3000000000 is
    // stored as INT_MAX.
    long long value = ReadFixed(edit, DurationDecimals);
    // A number too large for the element is still an invalid one.
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// One line per descriptor, "1: 48-144 Hz"; only a block of several lets the user choose.
void TAdaptiveSyncForm::ShowDescriptors() {
    std::vector<std::string> lines;
    // The lines are numbered from 1, while Current and the drop-down index count from 0.
    for (int n = 0; n < Element->GetCount(); n++)
        lines.push_back(std::to_string(n + 1) + ": " + Element->GetRangeText(n));
    DescriptorComboBox.SetLines(lines);
    DescriptorComboBox.SetItemIndex(Current);
    // With one descriptor the drop-down still shows its line but cannot be changed.
    DescriptorComboBox.SetEnabled(Element->GetCount() > 1);
}

// A null group refreshes every group; otherwise only the controls of the given group are
// rewritten.
void TAdaptiveSyncForm::Refresh(const Control *group) {
    if (!Element) return;
    Updating = true;
    // Read once, so every group shows the same descriptor.
    int i = Current;
    // The drop-down names each descriptor by its range, so it follows the rates too.
    if (!group || group == &DescriptorGroupBox || group == &RangeLimitsGroupBox) ShowDescriptors();
    if (!group || group == &RangeLimitsGroupBox) {
        ShowValue(MinVRate, FormatInt(Element->GetMinRefreshRate(i)),
                  Element->IsMinRefreshRateValid(i));
        ShowValue(MaxVRate, FormatInt(Element->GetMaxRefreshRate(i)),
                  Element->IsMaxRefreshRateValid(i));
        NativeRangeCheckBox.SetChecked(Element->GetNativeRange(i));
        SeamlessCheckBox.SetChecked(Element->GetSeamlessTransition(i));
    }
    if (!group || group == &VTotalGroupBox) {
        // A reserved behaviour read from the block checks neither button.
        int vTotal = Element->GetVTotal(i);
        VTotalRadioButton0.SetChecked(vTotal == AdaptiveSyncClass::FixedAverage);
        VTotalRadioButton1.SetChecked(vTotal == AdaptiveSyncClass::FixedAverageAndAdaptive);
    }
    if (!group || group == &DurationGroupBox) {
        ShowValue(DurationIncrease,
                  FormatFixed(Element->GetDurationIncrease(i), DurationLength, DurationDecimals),
                  Element->IsDurationIncreaseValid(i));
        ShowValue(DurationDecrease,
                  FormatFixed(Element->GetDurationDecrease(i), DurationLength, DurationDecimals),
                  Element->IsDurationDecreaseValid(i));
        IncreaseJitterCheckBox.SetChecked(Element->GetIncreaseWithoutJitter(i));
        DecreaseJitterCheckBox.SetChecked(Element->GetDecreaseWithoutJitter(i));
    }
    // Re-decided after every change, so OK follows both the element's validity and the form's own
    // number check.
    FormOKButton.SetEnabled(Element->IsValid() && AreNumbersValid());
    Updating = false;
}

void TAdaptiveSyncForm::DescriptorComboBoxChange() {
    if (Updating) return;
    int index = DescriptorComboBox.GetItemIndex();
    // Ignores an empty selection (-1) and any index past the element's descriptors.
    if (index < 0 || index >= Element->GetCount()) return;
    Current = index;
    Refresh(nullptr);
}

void TAdaptiveSyncForm::MinVRateChange() {
    if (Updating) return;
    // The value is written on every keystroke. The refresh then recolours the edit and rewrites
    // the drop-down line that names this range.
    Element->SetMinRefreshRate(Current, ReadInt(MinVRate));
    Refresh(&RangeLimitsGroupBox);
}

void TAdaptiveSyncForm::MaxVRateChange() {
    if (Updating) return;
    Element->SetMaxRefreshRate(Current, ReadInt(MaxVRate));
    Refresh(&RangeLimitsGroupBox);
}

void TAdaptiveSyncForm::VRateExit() {
    if (Updating) return;
    Refresh(&RangeLimitsGroupBox);
}

void TAdaptiveSyncForm::NativeRangeCheckBoxClick() {
    if (Updating) return;
    Element->SetNativeRange(Current, NativeRangeCheckBox.IsChecked());
    Refresh(&RangeLimitsGroupBox);
}

void TAdaptiveSyncForm::SeamlessCheckBoxClick() {
    if (Updating) return;
    Element->SetSeamlessTransition(Current, SeamlessCheckBox.IsChecked());
    Refresh(&RangeLimitsGroupBox);
}

void TAdaptiveSyncForm::VTotalRadioButtonClick(int value) {
    if (Updating) return;
    // value is one of the AdaptiveSyncClass constants passed by the radio buttons' handlers.
    Element->SetVTotal(Current, value);
    Refresh(&VTotalGroupBox);
}

void TAdaptiveSyncForm::DurationIncreaseChange() {
    if (Updating) return;
    // ReadDuration clamps the entry before it reaches the element, so an oversized number is still
    // stored and shown as invalid.
    Element->SetDurationIncrease(Current, ReadDuration(DurationIncrease));
    Refresh(&DurationGroupBox);
}

void TAdaptiveSyncForm::DurationDecreaseChange() {
    if (Updating) return;
    Element->SetDurationDecrease(Current, ReadDuration(DurationDecrease));
    Refresh(&DurationGroupBox);
}

void TAdaptiveSyncForm::DurationExit() {
    // Like VRateExit: nothing is written, and the refresh brings back the element's formatted
    // durations.
    if (Updating) return;
    Refresh(&DurationGroupBox);
}

void TAdaptiveSyncForm::IncreaseJitterCheckBoxClick() {
    if (Updating) return;
    Element->SetIncreaseWithoutJitter(Current, IncreaseJitterCheckBox.IsChecked());
    Refresh(&DurationGroupBox);
}

void TAdaptiveSyncForm::DecreaseJitterCheckBoxClick() {
    if (Updating) return;
    Element->SetDecreaseWithoutJitter(Current, DecreaseJitterCheckBox.IsChecked());
    Refresh(&DurationGroupBox);
}
