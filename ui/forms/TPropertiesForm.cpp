/*
 * Builds a dialog that edits display properties in place: product ID and serial ID, the name and
 * serial number texts with their include flags, and the range limits. SetElement keeps a pointer
 * to the element and also a second object, Given, holding the element's value at that moment.
 * Texts the user has not changed are judged against Given. Each Change handler writes the
 * control's content into the element, while Exit handlers only refresh. Every handler then
 * refreshes the group it belongs to, with Updating keeping Refresh's own control updates from
 * re-entering the handlers. OK is enabled only while the element, both shown texts and all typed
 * numbers are valid.
 */
#include "ui/forms/TPropertiesForm.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Edit limits: the text fields of the EDID and the digits of each value.
const int ProductIDLength = 7;
// The widest product ID the edit is made to show whole: three wide letters and four wide
// hexadecimal digits.
const char WidestProductID[] = "WWWDDDD";
// The serial ID edit takes up to ten digits; the same count is the width FormatFixed pads to in
// Refresh.
const int SerialIDLength = 10;
// The name and serial number edits take up to 13 characters. Refresh and IsShownValid size their
// buffers at TextLength + 1 to leave room for the terminator.
const int TextLength = 13;
const int RateLength = 3;
const int PixelClockLength = 4;

// One caption is shared by the three include boxes, so GetGroupWidth measures it once for all of
// them.
const char IncludeCaption[] = "Include if slot available";

} // namespace

// As in the other forms, Refresh waits for OnShow and does nothing until SetElement has given it
// an element.
TPropertiesForm::TPropertiesForm(Form *owner) : TCommonForm(owner, "Display Properties") {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] { Refresh(nullptr); };
}

void TPropertiesForm::CreateControls() {
    // Creation order is the tab order.
    ProductIDGroupBox.Create(*this, " Product ID ");
    ProductIDLabel.Create(*this, "ID:");
    ProductID.Create(*this, ProductIDLength, true);
    ProductIDResetButton.Create(*this, "Reset");
    SerialIDLabel.Create(*this, "ID serial #:");
    SerialID.Create(*this, SerialIDLength);

    NameGroupBox.Create(*this, " Name (13 characters max) ");
    Name.Create(*this, TextLength);
    IncludeName.Create(*this, IncludeCaption);

    SerialNumberGroupBox.Create(*this, " Serial number ");
    SerialNumber.Create(*this, TextLength);
    IncludeSerialNumber.Create(*this, IncludeCaption);

    RangeLimitsGroupBox.Create(*this, " Range limits ");
    VRateLabel.Create(*this, "V rate:");
    MinVRate.Create(*this, RateLength);
    VRateDash.Create(*this);
    MaxVRate.Create(*this, RateLength);
    HzLabel.Create(*this, "Hz");
    HRateLabel.Create(*this, "H rate:");
    MinHRate.Create(*this, RateLength);
    HRateDash.Create(*this);
    MaxHRate.Create(*this, RateLength);
    kHzLabel.Create(*this, "kHz");
    MaxPClockLabel.Create(*this, "Max pixel clock:");
    MaxPClock.Create(*this, PixelClockLength);
    MHzLabel.Create(*this, "MHz");
    IncludeRangeLimits.Create(*this, IncludeCaption);

    CreateFormButtons(FormOKButton, FormCancelButton);

    ProductID.OnChange = [this] { ProductIDChange(); };
    ProductID.OnExit = [this] { ProductIDExit(); };
    ProductIDResetButton.OnClick = [this] { ProductIDResetButtonClick(); };
    SerialID.OnChange = [this] { SerialIDChange(); };
    SerialID.OnExit = [this] { SerialIDExit(); };
    Name.OnChange = [this] { NameChange(); };
    Name.OnExit = [this] { NameExit(); };
    IncludeName.OnClick = [this] { IncludeNameClick(); };
    SerialNumber.OnChange = [this] { SerialNumberChange(); };
    SerialNumber.OnExit = [this] { SerialNumberExit(); };
    IncludeSerialNumber.OnClick = [this] { IncludeSerialNumberClick(); };
    MinVRate.OnChange = [this] { MinVRateChange(); };
    MinVRate.OnExit = [this] { MinVRateExit(); };
    MaxVRate.OnChange = [this] { MaxVRateChange(); };
    MaxVRate.OnExit = [this] { MaxVRateExit(); };
    MinHRate.OnChange = [this] { MinHRateChange(); };
    MinHRate.OnExit = [this] { MinHRateExit(); };
    MaxHRate.OnChange = [this] { MaxHRateChange(); };
    MaxHRate.OnExit = [this] { MaxHRateExit(); };
    MaxPClock.OnChange = [this] { MaxPClockChange(); };
    MaxPClock.OnExit = [this] { MaxPClockExit(); };
    IncludeRangeLimits.OnClick = [this] { IncludeRangeLimitsClick(); };
}

// The widest row of any group, with the group's insets: the pixel clock row with its long
// caption decides, unless the font is narrow enough for the common dialog width.
int TPropertiesForm::GetGroupWidth() const {
    // Both rate rows share one label column and one unit column, so each takes the wider of its
    // two texts.
    int rateLabel = std::max(TextWidth(VRateLabel.GetText()), TextWidth(HRateLabel.GetText()));
    int rateUnit = std::max(TextWidth(HzLabel.GetText()), TextWidth(kHzLabel.GetText()));
    // Each entry is the width of one row inside a group. The product ID row fits the widest ID
    // beside the Reset button. The rate row is a label, two edits, a dash counted as one digit, a
    // unit and four gaps.
    const int rows[] = {
        TextWidth(ProductIDLabel.GetText()) + M.LabelGap + EditWidth(ProductID, WidestProductID) +
            M.SmallGap + M.ButtonWidth,
        TextWidth(SerialIDLabel.GetText()) + M.LabelGap + EditWidth(SerialID),
        rateLabel + 2 * EditWidth(MinVRate) + M.DigitWidth + rateUnit + 4 * M.LabelGap,
        TextWidth(MaxPClockLabel.GetText()) + EditWidth(MaxPClock) + TextWidth(MHzLabel.GetText()) +
            2 * M.LabelGap,
        TextWidth(IncludeCaption) + M.CheckBoxExtra,
    };
    // The array always has five entries, so max_element never sees an empty range.
    int width = *std::max_element(std::begin(rows), std::end(rows)) + 2 * M.GroupInset;
    // Group captions keep clear of the frame's corners.
    for (const GroupBox *group :
         {&ProductIDGroupBox, &NameGroupBox, &SerialNumberGroupBox, &RangeLimitsGroupBox})
        width = std::max(width, TextWidth(group->GetText()) + 2 * M.GroupInset);
    // The result is never narrower than the common dialog width, so a narrow font still gives a
    // standard-size dialog.
    return std::max(M.FormWidth, width);
}

// The four groups stacked at one width, the common dialog width when the rows fit in it; OK and
// Cancel under them at the right.
void TPropertiesForm::Layout() {
    // GroupWidth must be set first, because every Layout helper below reads it.
    GroupWidth = GetGroupWidth();
    int top = M.Unit;
    top = LayoutProductIDGroup(top) + M.GroupCaptionGap;
    top = LayoutTextGroup(NameGroupBox, Name, IncludeName, top) + M.GroupCaptionGap;
    top = LayoutTextGroup(SerialNumberGroupBox, SerialNumber, IncludeSerialNumber, top) +
          M.GroupCaptionGap;
    // The last group is followed by one unit rather than a caption gap, because the buttons come
    // next, not another group.
    top = LayoutRangeLimitsGroup(top) + M.Unit;

    int bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + GroupWidth, top);
    SetClientSize(GroupWidth + 2 * M.Unit, bottom + M.Unit);
}

void TPropertiesForm::PlaceCheckBox(CheckBox &box, int left, int top) {
    // A check box is as wide as its text plus CheckBoxExtra, matching the include row
    // GetGroupWidth measured.
    box.SetBounds(left, top, TextWidth(box.GetText()) + M.CheckBoxExtra, M.CheckBoxHeight);
}

int TPropertiesForm::LayoutProductIDGroup(int top) {
    int left = M.Unit + M.GroupInset, right = M.Unit + GroupWidth - M.GroupInset;
    int row = top + M.GroupTop;
    // Reset is pinned to the right inset first; the product ID edit then fills from its label to a
    // small gap before the button.
    ProductIDResetButton.SetBounds(right - M.ButtonWidth, row, M.ButtonWidth, M.ButtonHeight);
    CenterCaption(ProductIDResetButton, TextWidth("Reset"));
    // PlaceLabel returns the x where the edit begins.
    int edit = PlaceLabel(ProductIDLabel, left, row);
    ProductID.SetBounds(edit, row, right - M.ButtonWidth - M.SmallGap - edit, M.EditHeight);

    row += M.EditHeight + M.RowGap;
    edit = PlaceLabel(SerialIDLabel, left, row);
    // The serial ID edit has no button beside it, so it runs all the way to the right inset.
    SerialID.SetBounds(edit, row, right - edit, M.EditHeight);

    int bottom = row + M.EditHeight + M.GroupBottom;
    ProductIDGroupBox.SetBounds(M.Unit, top, GroupWidth, bottom - top);
    return bottom;
}

// Used for both the name and the serial number groups: a full-width edit with its include box
// below it.
int TPropertiesForm::LayoutTextGroup(GroupBox &group, Edit &edit, CheckBox &include, int top) {
    int left = M.Unit + M.GroupInset, width = GroupWidth - 2 * M.GroupInset;
    int row = top + M.GroupTop;
    edit.SetBounds(left, row, width, M.EditHeight);
    row += M.EditHeight + M.RowGap;
    PlaceCheckBox(include, left, row);
    int bottom = row + M.CheckBoxHeight + M.GroupBottom;
    group.SetBounds(M.Unit, top, GroupWidth, bottom - top);
    return bottom;
}

int TPropertiesForm::LayoutRangeLimitsGroup(int top) {
    int left = M.Unit + M.GroupInset;
    int row = top + M.GroupTop;
    int rateWidth = EditWidth(MinVRate);
    int dashWidth = DashWidth();
    // Both rate rows share one edit column after the wider of their labels.
    int column = left + std::max(TextWidth(VRateLabel.GetText()), TextWidth(HRateLabel.GetText())) +
                 M.LabelGap;
    struct RateRow {
        Label &Caption;
        Edit &Min;
        Shape &Dash;
        Edit &Max;
        Label &Unit;
    };
    const RateRow rows[] = {{VRateLabel, MinVRate, VRateDash, MaxVRate, HzLabel},
                            {HRateLabel, MinHRate, HRateDash, MaxHRate, kHzLabel}};
    // For each row, x starts at the shared column. The dash sits at column + rateWidth + LabelGap,
    // and the max edit one dashWidth + LabelGap further. The unit follows one more LabelGap after
    // the max edit.
    for (const RateRow &r : rows) {
        PlaceLabel(r.Caption, left, row);
        int x = column;
        r.Min.SetBounds(x, row, rateWidth, M.EditHeight);
        x += rateWidth + M.LabelGap;
        PlaceDash(r.Dash, x, row);
        x += dashWidth + M.LabelGap;
        r.Max.SetBounds(x, row, rateWidth, M.EditHeight);
        PlaceLabel(r.Unit, x + rateWidth + M.LabelGap, row);
        row += M.EditHeight + M.RowGap;
    }
    // The pixel clock edit does not share the rate column; it starts right after its own longer
    // label.
    int edit = PlaceLabel(MaxPClockLabel, left, row);
    int clockWidth = EditWidth(MaxPClock);
    MaxPClock.SetBounds(edit, row, clockWidth, M.EditHeight);
    PlaceLabel(MHzLabel, edit + clockWidth + M.LabelGap, row);
    row += M.EditHeight + M.RowGap;
    PlaceCheckBox(IncludeRangeLimits, left, row);

    int bottom = row + M.CheckBoxHeight + M.GroupBottom;
    RangeLimitsGroupBox.SetBounds(M.Unit, top, GroupWidth, bottom - top);
    return bottom;
}

// A null element leaves Given as it was. Otherwise Given records the element as it stood when the
// form received it, before any edits.
void TPropertiesForm::SetElement(PropertiesClass *element) {
    Element = element;
    if (Element) Given = *Element;
}

void TPropertiesForm::ShowValue(Edit &edit, const std::string &text, bool valid) {
    // The edit being typed in keeps exactly what the user typed until it loses the focus.
    if (!KeepsTypedText(edit, text)) edit.SetText(text);
    edit.SetTextColor(GetValidColor(edit, valid));
}

// A text the window was given is kept as read; a text the user changed must be writable.
bool TPropertiesForm::IsShownValid(TextGetter get, bool writable, bool valid) const {
    char shown[TextLength + 1], given[TextLength + 1];
    (Element->*get)(shown, sizeof shown);
    (Given.*get)(given, sizeof given);
    // If the element says a name is not writable but is valid and still equal to Given's, it
    // counts as shown valid. Once it differs from Given, only a writable text passes.
    return writable || (valid && std::strcmp(shown, given) == 0);
}

bool TPropertiesForm::IsNameShownValid() const {
    return IsShownValid(&PropertiesClass::GetName, Element->IsNameTextValid(),
                        Element->IsNameValid());
}

bool TPropertiesForm::IsSerialNumberShownValid() const {
    return IsShownValid(&PropertiesClass::GetSerialNumber, Element->IsSerialNumberTextValid(),
                        Element->IsSerialNumberValid());
}

void TPropertiesForm::ShowInt(Edit &edit, int value, bool valid) {
    ShowValue(edit, FormatInt(value), valid);
}

// A null group refreshes all four groups. Any group ends with OK re-evaluated, since a change in
// one group can affect the whole element's validity.
void TPropertiesForm::Refresh(const GroupBox *group) {
    if (!Element) return;
    Updating = true;
    char text[TextLength + 1];
    if (!group || group == &ProductIDGroupBox) {
        Element->GetProductID(text, sizeof text);
        ShowValue(ProductID, text, Element->IsProductIDTextValid());
        ShowValue(SerialID, FormatFixed(Element->GetSerialID(), SerialIDLength, 0),
                  Element->IsSerialIDValid());
        // Reset is enabled only while the element reports a changed product ID.
        ProductIDResetButton.SetEnabled(Element->IsProductIDChanged());
    }
    if (!group || group == &NameGroupBox) {
        Element->GetName(text, sizeof text);
        ShowValue(Name, text, IsNameShownValid());
        IncludeName.SetChecked(Element->GetIncludeName());
    }
    if (!group || group == &SerialNumberGroupBox) {
        Element->GetSerialNumber(text, sizeof text);
        ShowValue(SerialNumber, text, IsSerialNumberShownValid());
        IncludeSerialNumber.SetChecked(Element->GetIncludeSerialNumber());
    }
    if (!group || group == &RangeLimitsGroupBox) {
        ShowInt(MinVRate, Element->GetMinVRate(), Element->IsMinVRateValid());
        ShowInt(MaxVRate, Element->GetMaxVRate(), Element->IsMaxVRateValid());
        ShowInt(MinHRate, Element->GetMinHRate(), Element->IsMinHRateValid());
        ShowInt(MaxHRate, Element->GetMaxHRate(), Element->IsMaxHRateValid());
        ShowInt(MaxPClock, Element->GetMaxPClock(), Element->IsMaxPClockValid());
        IncludeRangeLimits.SetChecked(Element->GetIncludeRangeLimits());
    }
    // OK needs both texts' shown validity, not only Element->IsValid, so the Given comparison also
    // blocks OK.
    FormOKButton.SetEnabled(Element->IsValid() && IsNameShownValid() &&
                            IsSerialNumberShownValid() && AreNumbersValid());
    Updating = false;
}

void TPropertiesForm::ProductIDChange() {
    if (Updating) return;
    // The raw text goes to the element; its validity shows in the refresh's text color, while the
    // typed text stays as typed.
    Element->SetProductID(ProductID.GetText().c_str());
    Refresh(&ProductIDGroupBox);
}

// Leaving the edit writes nothing. The refresh replaces the typed text with the element's own form
// of it.
void TPropertiesForm::ProductIDExit() {
    if (Updating) return;
    Refresh(&ProductIDGroupBox);
}

void TPropertiesForm::ProductIDResetButtonClick() {
    if (Updating) return;
    // The element restores its product ID. The refresh shows the result and disables Reset again
    // if the element no longer reports a change.
    Element->ResetProductID();
    Refresh(&ProductIDGroupBox);
}

void TPropertiesForm::SerialIDChange() {
    if (Updating) return;
    // Zero decimals, matching FormatFixed(..., 0) in Refresh, so the value reads back the way it
    // is shown.
    Element->SetSerialID(ReadFixed(SerialID, 0));
    // The serial ID sits in the product ID group, so that group is the one refreshed.
    Refresh(&ProductIDGroupBox);
}

void TPropertiesForm::SerialIDExit() {
    if (Updating) return;
    Refresh(&ProductIDGroupBox);
}

void TPropertiesForm::NameChange() {
    if (Updating) return;
    Element->SetName(Name.GetText().c_str());
    Refresh(&NameGroupBox);
}

void TPropertiesForm::NameExit() {
    if (Updating) return;
    Refresh(&NameGroupBox);
}

void TPropertiesForm::IncludeNameClick() {
    if (Updating) return;
    // Refreshing after a click keeps the box matched to the element's flag, whatever the setter
    // did with it.
    Element->SetIncludeName(IncludeName.IsChecked());
    Refresh(&NameGroupBox);
}

void TPropertiesForm::SerialNumberChange() {
    if (Updating) return;
    Element->SetSerialNumber(SerialNumber.GetText().c_str());
    Refresh(&SerialNumberGroupBox);
}

void TPropertiesForm::SerialNumberExit() {
    if (Updating) return;
    Refresh(&SerialNumberGroupBox);
}

void TPropertiesForm::IncludeSerialNumberClick() {
    if (Updating) return;
    Element->SetIncludeSerialNumber(IncludeSerialNumber.IsChecked());
    Refresh(&SerialNumberGroupBox);
}

void TPropertiesForm::MinVRateChange() {
    if (Updating) return;
    // Each range value is written on every keystroke; the refresh recolors all five range edits
    // and re-evaluates OK.
    Element->SetMinVRate(ReadInt(MinVRate));
    Refresh(&RangeLimitsGroupBox);
}

// As with the text edits, leaving a range edit only refreshes, so the typed digits give way to the
// element's formatted value.
void TPropertiesForm::MinVRateExit() {
    if (Updating) return;
    Refresh(&RangeLimitsGroupBox);
}

void TPropertiesForm::MaxVRateChange() {
    if (Updating) return;
    Element->SetMaxVRate(ReadInt(MaxVRate));
    Refresh(&RangeLimitsGroupBox);
}

void TPropertiesForm::MaxVRateExit() {
    if (Updating) return;
    Refresh(&RangeLimitsGroupBox);
}

void TPropertiesForm::MinHRateChange() {
    if (Updating) return;
    Element->SetMinHRate(ReadInt(MinHRate));
    Refresh(&RangeLimitsGroupBox);
}

void TPropertiesForm::MinHRateExit() {
    if (Updating) return;
    Refresh(&RangeLimitsGroupBox);
}

void TPropertiesForm::MaxHRateChange() {
    if (Updating) return;
    Element->SetMaxHRate(ReadInt(MaxHRate));
    Refresh(&RangeLimitsGroupBox);
}

void TPropertiesForm::MaxHRateExit() {
    if (Updating) return;
    Refresh(&RangeLimitsGroupBox);
}

void TPropertiesForm::MaxPClockChange() {
    if (Updating) return;
    // The pixel clock follows the same pattern: write on each change, and on exit reformat through
    // the refresh.
    Element->SetMaxPClock(ReadInt(MaxPClock));
    Refresh(&RangeLimitsGroupBox);
}

void TPropertiesForm::MaxPClockExit() {
    if (Updating) return;
    Refresh(&RangeLimitsGroupBox);
}

void TPropertiesForm::IncludeRangeLimitsClick() {
    if (Updating) return;
    // Turning range limits off only clears the flag; the five values keep their contents and their
    // validity colors.
    Element->SetIncludeRangeLimits(IncludeRangeLimits.IsChecked());
    Refresh(&RangeLimitsGroupBox);
}
