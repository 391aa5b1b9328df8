/*
 * Dialog that edits the minimum and maximum refresh rate of a FreeSyncRangeClass element in place.
 * Each edit's change handler writes the parsed number into the element and refreshes the range
 * group. Its exit handler only refreshes, which rewrites the text once the typed text is no longer
 * kept. Refresh sets Updating while it writes to the controls, and every handler returns early
 * while it is set. Refresh does nothing without an element, but the change handlers use Element
 * unchecked, so SetElement must come before any editing.
 */
#include "ui/forms/TFreeSyncRangeForm.h"

#include "model/ElementCaptions.h"

#include <algorithm>

namespace {

// Rates in Hz, up to 255.
const int RateLength = 3;

} // namespace

TFreeSyncRangeForm::TFreeSyncRangeForm(Form *owner) : TCommonForm(owner, "FreeSync Range") {
    CreateControls();
    Layout();
    CenterOnOwner();
    // Refresh with null fills every control, so an element set after construction is shown when
    // the form opens.
    OnShow = [this] { Refresh(nullptr); };
}

void TFreeSyncRangeForm::CreateControls() {
    // Creation order is the tab order.
    RangeLimitsGroupBox.Create(*this, FreeSyncRangeCaptions::Group);
    VRateLabel.Create(*this, FreeSyncRangeCaptions::VRate);
    MinVRate.Create(*this, RateLength);
    VRateDash.Create(*this);
    MaxVRate.Create(*this, RateLength);
    HzLabel.Create(*this, FreeSyncRangeCaptions::Unit);

    CreateFormButtons(FormOKButton, FormCancelButton);

    // Handlers are attached only after every control exists. Each one checks Updating, so text
    // that Refresh sets is not written back into the element.
    MinVRate.OnChange = [this] { MinVRateChange(); };
    MinVRate.OnExit = [this] { MinVRateExit(); };
    MaxVRate.OnChange = [this] { MaxVRateChange(); };
    MaxVRate.OnExit = [this] { MaxVRateExit(); };
}

// One row in one group, at the common dialog width unless the row needs more; OK and Cancel
// under it at the right.
void TFreeSyncRangeForm::Layout() {
    int rateWidth = EditWidth(MinVRate);
    int dashWidth = DashWidth();
    int labelWidth = TextWidth(VRateLabel.GetText());
    int unitWidth = TextWidth(HzLabel.GetText());
    // Four label gaps lie in the row. For example, a label of 60, edits of 30, a dash of 10, a
    // unit of 20 and a gap of 4 give 60 + 60 + 10 + 20 + 16 = 166.
    int row = labelWidth + 2 * rateWidth + dashWidth + unitWidth + 4 * M.LabelGap;
    // The width is the largest of the common form width, the row with insets on both sides, and
    // the group caption with insets.
    int width = std::max({M.FormWidth, row + 2 * M.GroupInset,
                          TextWidth(RangeLimitsGroupBox.GetText()) + 2 * M.GroupInset});

    int top = M.Unit;
    int y = top + M.GroupTop;
    int x = PlaceLabel(VRateLabel, M.Unit + M.GroupInset, y, labelWidth);
    MinVRate.SetBounds(x, y, rateWidth, M.EditHeight);
    x += rateWidth + M.LabelGap;
    PlaceDash(VRateDash, x, y);
    x += dashWidth + M.LabelGap;
    MaxVRate.SetBounds(x, y, rateWidth, M.EditHeight);
    PlaceLabel(HzLabel, x + rateWidth + M.LabelGap, y, unitWidth);
    int bottom = y + M.EditHeight + M.GroupBottom;
    RangeLimitsGroupBox.SetBounds(M.Unit, top, width, bottom - top);

    // OK and Cancel end at the group's right edge, one unit below it. The bottom they return sets
    // the client height.
    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + width, bottom + M.Unit);
    SetClientSize(width + 2 * M.Unit, bottom + M.Unit);
}

void TFreeSyncRangeForm::ShowRate(Edit &edit, int value, bool valid) {
    // The edit being typed in keeps exactly what the user typed until it loses the focus.
    if (!KeepsTypedText(edit, FormatInt(value))) edit.SetText(FormatInt(value));
    edit.SetTextColor(GetValidColor(edit, valid));
}

void TFreeSyncRangeForm::Refresh(const Control *group) {
    if (!Element) return;
    Updating = true;
    // A null group or the range group redisplays both rates. Any other group leaves them as they
    // are.
    if (!group || group == &RangeLimitsGroupBox) {
        ShowRate(MinVRate, Element->GetMinRefreshRate(), Element->IsMinRefreshRateValid());
        ShowRate(MaxVRate, Element->GetMaxRefreshRate(), Element->IsMaxRefreshRateValid());
    }
    // Passing the OK button as the group leaves its state alone. Otherwise OK is enabled only when
    // the element is valid and AreNumbersValid holds.
    if (group != &FormOKButton) FormOKButton.SetEnabled(Element->IsValid() && AreNumbersValid());
    Updating = false;
}

void TFreeSyncRangeForm::MinVRateChange() {
    if (Updating) return;
    // The element is updated on every keystroke. The refresh then redraws both rates, because it
    // covers the whole group.
    Element->SetMinRefreshRate(ReadInt(MinVRate));
    Refresh(&RangeLimitsGroupBox);
}

// Once the focus has gone, the edit no longer keeps the typed text, so this refresh rewrites it
// from the element.
void TFreeSyncRangeForm::MinVRateExit() {
    if (Updating) return;
    Refresh(&RangeLimitsGroupBox);
}

void TFreeSyncRangeForm::MaxVRateChange() {
    if (Updating) return;
    Element->SetMaxRefreshRate(ReadInt(MaxVRate));
    Refresh(&RangeLimitsGroupBox);
}

void TFreeSyncRangeForm::MaxVRateExit() {
    if (Updating) return;
    Refresh(&RangeLimitsGroupBox);
}
