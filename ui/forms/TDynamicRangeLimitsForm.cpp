/*
 * Dialog for editing an element's pixel clock range, vertical rate range and seamless flag. Each
 * edit's change handler reads its text into Element and calls Refresh for the group. Refresh
 * reformats every value, colours invalid ones and enables OK only while both Element and the typed
 * numbers are valid. Updating blocks the handlers while Refresh writes the controls, and leaving
 * an edit refreshes it again so that formatted text replaces what was typed. Element must be set
 * before the window shows, because Refresh does nothing without it.
 */
#include "ui/forms/TDynamicRangeLimitsForm.h"

#include <algorithm>
#include <climits>

namespace {

// Clocks in MHz to the kHz, up to 16777.216; rates in Hz, the minimum one byte, the maximum up
// to 1023.
const int ClockLength = 9;
// ClockLength 9 fits the widest clock, "16777.216"; MinRateLength 3 fits 255, and MaxRateLength 4
// fits 1023.
const int ClockDecimals = 3;
const int MinRateLength = 3;
const int MaxRateLength = 4;

} // namespace

TDynamicRangeLimitsForm::TDynamicRangeLimitsForm(Form *owner)
    : TCommonForm(owner, "Dynamic Range Limits") {
    CreateControls();
    Layout();
    CenterOnOwner();
    // The values are filled in on show rather than here, since Refresh needs Element and returns
    // at once without it.
    OnShow = [this] { Refresh(nullptr); };
}

void TDynamicRangeLimitsForm::CreateControls() {
    // Creation order is the tab order.
    RangeLimitsGroupBox.Create(*this, " Range limits ");
    PixelClockLabel.Create(*this, "Pixel clock:");
    MinPixelClock.Create(*this, ClockLength);
    PixelClockDash.Create(*this);
    MaxPixelClock.Create(*this, ClockLength);
    MHzLabel.Create(*this, "MHz");
    VRateLabel.Create(*this, "V rate:");
    MinVRate.Create(*this, MinRateLength);
    VRateDash.Create(*this);
    MaxVRate.Create(*this, MaxRateLength);
    HzLabel.Create(*this, "Hz");
    SeamlessCheckBox.Create(*this, "Seamless timing changes");

    CreateFormButtons(FormOKButton, FormCancelButton);

    // Hooked only after every control exists, so no handler can run on a half-built form.
    MinPixelClock.OnChange = [this] { MinPixelClockChange(); };
    MinPixelClock.OnExit = [this] { RangeExit(); };
    MaxPixelClock.OnChange = [this] { MaxPixelClockChange(); };
    MaxPixelClock.OnExit = [this] { RangeExit(); };
    MinVRate.OnChange = [this] { MinVRateChange(); };
    MinVRate.OnExit = [this] { RangeExit(); };
    MaxVRate.OnChange = [this] { MaxVRateChange(); };
    MaxVRate.OnExit = [this] { RangeExit(); };
    SeamlessCheckBox.OnClick = [this] { SeamlessCheckBoxClick(); };
}

// The two rows' labels in one column so that their edits start together; the check box under
// them; one group at the common dialog width unless the rows need more; OK and Cancel under it.
void TDynamicRangeLimitsForm::Layout() {
    int labelColumn =
        std::max(TextWidth(PixelClockLabel.GetText()), TextWidth(VRateLabel.GetText())) +
        M.LabelGap;
    // The three LabelGaps are the ones LayoutPair puts between min and dash, dash and max, and max
    // and unit. The label's own gap is already in labelColumn.
    auto rowWidth = [&](const Edit &min, const Edit &max, const Label &unit) {
        return labelColumn + EditWidth(min) + EditWidth(max) + DashWidth() +
               TextWidth(unit.GetText()) + 3 * M.LabelGap;
    };
    int row = std::max({rowWidth(MinPixelClock, MaxPixelClock, MHzLabel),
                        rowWidth(MinVRate, MaxVRate, HzLabel),
                        CheckBoxWidth(SeamlessCheckBox.GetText())});
    // The group is at least the common dialog width; it widens only for the widest row or for its
    // own caption.
    int width = std::max({M.FormWidth, row + 2 * M.GroupInset,
                          TextWidth(RangeLimitsGroupBox.GetText()) + 2 * M.GroupInset});

    int left = M.Unit + M.GroupInset;
    int top = M.Unit;
    int y = top + M.GroupTop;
    LayoutPair(PixelClockLabel, MinPixelClock, PixelClockDash, MaxPixelClock, MHzLabel, left,
               left + labelColumn, y);
    y += M.EditHeight + M.RowGap;
    LayoutPair(VRateLabel, MinVRate, VRateDash, MaxVRate, HzLabel, left, left + labelColumn, y);
    y += M.EditHeight + M.SmallGap;
    SeamlessCheckBox.SetBounds(left, y, CheckBoxWidth(SeamlessCheckBox.GetText()),
                               M.CheckBoxHeight);
    int bottom = y + M.CheckBoxHeight + M.GroupBottom;
    RangeLimitsGroupBox.SetBounds(M.Unit, top, width, bottom - top);

    // The buttons end at the group's right edge, and the returned bottom sizes the client area.
    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + width, bottom + M.Unit);
    SetClientSize(width + 2 * M.Unit, bottom + M.Unit);
}

int TDynamicRangeLimitsForm::LayoutPair(Label &label, Edit &min, Shape &dash, Edit &max,
                                        Label &unit, int left, int column, int row) {
    PlaceLabel(label, left, row);
    int x = column;
    min.SetBounds(x, row, EditWidth(min), M.EditHeight);
    x += EditWidth(min) + M.LabelGap;
    PlaceDash(dash, x, row);
    x += DashWidth() + M.LabelGap;
    max.SetBounds(x, row, EditWidth(max), M.EditHeight);
    return PlaceLabel(unit, x + EditWidth(max) + M.LabelGap, row);
}

void TDynamicRangeLimitsForm::ShowValue(Edit &edit, const std::string &text, bool valid) {
    // The edit being typed in keeps exactly what the user typed until it loses the focus.
    if (!KeepsTypedText(edit, text)) edit.SetText(text);
    edit.SetTextColor(GetValidColor(edit, valid));
}

int TDynamicRangeLimitsForm::ReadClock(const Edit &edit) {
    long long value = ReadFixed(edit, ClockDecimals);
    // A number too large for the element is still an invalid one.
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

void TDynamicRangeLimitsForm::Refresh(const Control *group) {
    if (!Element) return;
    Updating = true;
    // Every handler passes the range group, so the values are rewritten on each change, exit and
    // click.
    if (!group || group == &RangeLimitsGroupBox) {
        ShowValue(MinPixelClock,
                  FormatFixed(Element->GetMinPixelClock(), ClockLength, ClockDecimals),
                  Element->IsMinPixelClockValid());
        ShowValue(MaxPixelClock,
                  FormatFixed(Element->GetMaxPixelClock(), ClockLength, ClockDecimals),
                  Element->IsMaxPixelClockValid());
        ShowValue(MinVRate, FormatInt(Element->GetMinVRate()), Element->IsMinVRateValid());
        ShowValue(MaxVRate, FormatInt(Element->GetMaxVRate()), Element->IsMaxVRateValid());
        SeamlessCheckBox.SetChecked(Element->GetSeamless());
    }
    // Checked on every refresh: the element's rules and the edits' own parsing must both pass.
    FormOKButton.SetEnabled(Element->IsValid() && AreNumbersValid());
    Updating = false;
}

void TDynamicRangeLimitsForm::MinPixelClockChange() {
    // Ignores the change events caused by Refresh writing formatted text, so that text is not read
    // back into Element.
    if (Updating) return;
    Element->SetMinPixelClock(ReadClock(MinPixelClock));
    Refresh(&RangeLimitsGroupBox);
}

void TDynamicRangeLimitsForm::MaxPixelClockChange() {
    if (Updating) return;
    Element->SetMaxPixelClock(ReadClock(MaxPixelClock));
    Refresh(&RangeLimitsGroupBox);
}

void TDynamicRangeLimitsForm::MinVRateChange() {
    if (Updating) return;
    Element->SetMinVRate(ReadInt(MinVRate));
    Refresh(&RangeLimitsGroupBox);
}

void TDynamicRangeLimitsForm::MaxVRateChange() {
    if (Updating) return;
    Element->SetMaxVRate(ReadInt(MaxVRate));
    Refresh(&RangeLimitsGroupBox);
}

// Refreshes only; once the edit has lost the focus, ShowValue no longer keeps the typed text, and
// the formatted value replaces it.
void TDynamicRangeLimitsForm::RangeExit() {
    if (Updating) return;
    Refresh(&RangeLimitsGroupBox);
}

void TDynamicRangeLimitsForm::SeamlessCheckBoxClick() {
    if (Updating) return;
    Element->SetSeamless(SeamlessCheckBox.IsChecked());
    Refresh(&RangeLimitsGroupBox);
}
