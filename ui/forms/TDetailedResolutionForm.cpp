/*
 * Builds, lays out and drives the dialog that edits one detailed timing record in place. The
 * constructor creates every control in tab order, wires each to a handler and lays the window out
 * once. Every handler returns early while Updating is set or no record is attached; otherwise it
 * passes the changed value to a record setter and calls Refresh, which rewrites the chosen control
 * groups from the record with Updating set, so the control changes it makes do not feed back into
 * the record. The GeometryRows table lets Layout and RefreshParameters treat the six geometry rows
 * alike. SetElement must attach a record before the window is shown; with none, showing and
 * refreshing do nothing.
 */
#include "ui/forms/TDetailedResolutionForm.h"

#include "model/DetailedResolutionClass.h"

#include <algorithm>
#include <array>

namespace {

using Record = DetailedResolutionClass;

// The longest text each kind of edit takes; totals get one more character than the other geometry
// values because they are the sum of the others.
const int GeometryMaxLength = 5;
const int TotalMaxLength = 6;
const int RateMaxLength = 7;
// Used both by FormatFixed in RefreshFrequency and by ReadFixed in SetRate, so a rate is read back
// with the same number of decimals it is shown with.
const int RateDecimals = 3;  // hertz and kilohertz
const int ClockDecimals = 2; // megahertz
// The widest texts that the vertical unit labels and the actual rates show in practice.
const char WidestLinesText[] = "lines = 9999.5";
const char WidestActualText[] = "Actual: 999.999 kHz";
// The widest mode name sizes the timing list.
const char WidestTimingText[] = "Automatic - CRT standard";
// How many rows the opened drop-down lists show.
const int TimingListRows = 6;
const int PolarityListRows = 2;
// Index 0 is negative and 1 positive: RefreshParameters selects 1 for a true polarity and the
// polarity handlers store true for any index other than 0, so this order must stay.
const char *const PolarityItems[] = {" -", " +"};

// One row of the parameters group: its label, the horizontal edit and unit, the vertical edit
// and unit, how the record shows the row, and which Last choice makes the back porch, blanking
// and total rows an input (-1: the row is always an input).
struct GeometryRow {
    // The row label, which in Manual is hidden under a radio button for the back porch, blanking
    // and total rows.
    Label &Caption;
    Edit &HEdit;
    Label &HUnit;
    Edit &VEdit;
    Label &VUnit;
    // Getter and validity test for the horizontal value; the validity result sets the edit's
    // colour.
    int (Record::*HGet)() const;
    bool (Record::*HValid)() const;
    int (Record::*VGet)() const;
    bool (Record::*VValid)() const;
    // Writes the vertical unit text into the buffer of the given size; it is not const, so
    // RefreshParameters calls it through Resolution rather than through the const reference.
    bool (Record::*LinesText)(char *, int);
    // Used as an index into the three radio buttons Last0, Last1 and Last2, and Last0Click to
    // Last2Click choose LastBack, LastBlank and LastTotal, so those values must be 0, 1 and 2 in
    // that order.
    int Last;
};

// Builds a fresh array of references into the form on each call; the row order is the order Layout
// stacks them on screen, from Active down to Total.
std::array<GeometryRow, 6> GeometryRows(TDetailedResolutionForm &f) {
    return {{
        {f.Active, f.HActive, f.ActivePixels, f.VActive, f.ActiveLines, &Record::GetHActive,
         &Record::IsValidHActive, &Record::GetVActive, &Record::IsValidVActive,
         &Record::GetVActiveLinesText, -1},
        {f.Front, f.HFront, f.FrontPixels, f.VFront, f.FrontLines, &Record::GetHFront,
         &Record::IsValidHFront, &Record::GetVFront, &Record::IsValidVFront,
         &Record::GetVFrontLinesText, -1},
        {f.Sync, f.HSync, f.SyncPixels, f.VSync, f.SyncLines, &Record::GetHSync,
         &Record::IsValidHSync, &Record::GetVSync, &Record::IsValidVSync,
         &Record::GetVSyncLinesText, -1},
        {f.Back, f.HBack, f.BackPixels, f.VBack, f.BackLines, &Record::GetHBack,
         &Record::IsValidHBack, &Record::GetVBack, &Record::IsValidVBack,
         &Record::GetVBackLinesText, Record::LastBack},
        {f.Blank, f.HBlank, f.BlankPixels, f.VBlank, f.BlankLines, &Record::GetHBlank,
         &Record::IsValidHBlank, &Record::GetVBlank, &Record::IsValidVBlank,
         &Record::GetVBlankLinesText, Record::LastBlank},
        {f.Total, f.HTotal, f.TotalPixels, f.VTotal, f.TotalLines, &Record::GetHTotal,
         &Record::IsValidHTotal, &Record::GetVTotal, &Record::IsValidVTotal,
         &Record::GetVTotalLinesText, Record::LastTotal},
    }};
}

// Windows gives a radio button a tab stop when it is checked; these are chosen by the window
// only, so they stay out of the tab order.
void Check(RadioButton &radio, bool checked) {
    radio.SetChecked(checked);
    radio.SetTabStop(false);
}

// Grey text marks a row the current mode does not let the user enter.
COLORREF LabelColor(bool normal) {
    return GetSysColor(normal ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
}

} // namespace

// Layout measures controls that CreateControls made, and CenterOnOwner needs the client size
// Layout sets, so the order of these calls matters.
TDetailedResolutionForm::TDetailedResolutionForm(Form *owner)
    : TCommonForm(owner, "Detailed Resolution") {
    CreateControls();
    Layout();
    CenterOnOwner();
    // The timing list is filled and the first refresh made only when the window is shown, after
    // SetElement has attached a record.
    OnShow = [this] { FormShow(); };
}

void TDetailedResolutionForm::CreateControls() {
    // Creation order is tab order.
    Timing.Create(*this, "Timing:");
    TimingComboBox.Create(*this);
    TimingCopyButton.Create(*this, "Copy");
    TimingPasteButton.Create(*this, "Paste");
    TimingResetButton.Create(*this, "Reset");

    ParametersGroupBox.Create(*this, " Parameters ");
    Horizontal.Create(*this, "Horizontal");
    Horizontal.SetBold(true);
    Vertical.Create(*this, "Vertical");
    Vertical.SetBold(true);
    Active.Create(*this, "Active:");
    Front.Create(*this, "Front porch:");
    Sync.Create(*this, "Sync width:");
    Back.Create(*this, "Back porch:");
    Blank.Create(*this, "Blanking:");
    Total.Create(*this, "Total:");
    Polarity.Create(*this, "Sync polarity:");
    // These radio buttons carry the same captions as the Back, Blank and Total labels because in
    // Manual they are shown in the labels' place.
    Last0.Create(*this, "Back porch:");
    Last1.Create(*this, "Blanking:");
    Last2.Create(*this, "Total:");
    for (Edit *edit : {&HActive, &HFront, &HSync, &HBack, &HBlank})
        edit->Create(*this, GeometryMaxLength);
    HTotal.Create(*this, TotalMaxLength);
    HPolarity.Create(*this);
    for (Edit *edit : {&VActive, &VFront, &VSync, &VBack, &VBlank})
        edit->Create(*this, GeometryMaxLength);
    VTotal.Create(*this, TotalMaxLength);
    VPolarity.Create(*this);
    // Both polarity lists get the same items, in the order PolarityItems gives.
    for (ComboBox *box : {&HPolarity, &VPolarity})
        for (const char *item : PolarityItems)
            box->Add(item);
    for (Label *unit :
         {&ActivePixels, &FrontPixels, &SyncPixels, &BackPixels, &BlankPixels, &TotalPixels})
        unit->Create(*this, "pixels");
    // The "lines" text is only a start; RefreshParameters replaces each with the record's own unit
    // text.
    for (Label *unit :
         {&ActiveLines, &FrontLines, &SyncLines, &BackLines, &BlankLines, &TotalLines})
        unit->Create(*this, "lines");

    FrequencyGroupBox.Create(*this, " Frequency ");
    Rate0.Create(*this, "Refresh rate:");
    Rate1.Create(*this, "Horizontal:");
    Rate2.Create(*this, "Pixel clock:");
    LastRate0.Create(*this, "Refresh rate:");
    LastRate1.Create(*this, "Horizontal:");
    LastRate2.Create(*this, "Pixel clock:");
    for (Edit *edit : {&VRate, &HRate, &PClock})
        edit->Create(*this, RateMaxLength);
    Hz.Create(*this, "Hz");
    kHz.Create(*this, "kHz");
    MHz.Create(*this, "MHz");
    // Both actual rates show a dash until the first refresh writes the record's values.
    std::string dash = GetDash();
    ActualVRate.Create(*this, "Actual: " + dash + " Hz");
    ActualHRate.Create(*this, "Actual: " + dash + " kHz");
    Interlaced.Create(*this, "Interlaced");
    Native.Create(*this, "Native");

    CreateFormButtons(FormOKButton, FormCancelButton);

    TimingComboBox.OnChange = [this] { TimingComboBoxChange(); };
    TimingCopyButton.OnClick = [this] { TimingCopyButtonClick(); };
    TimingPasteButton.OnClick = [this] { TimingPasteButtonClick(); };
    TimingResetButton.OnClick = [this] { TimingResetButtonClick(); };
    // A label and its radio button share one handler; a label click outside Manual reaches
    // ChooseLast, which ignores it.
    Last0.OnClick = Back.OnClick = [this] { Last0Click(); };
    Last1.OnClick = Blank.OnClick = [this] { Last1Click(); };
    Last2.OnClick = Total.OnClick = [this] { Last2Click(); };
    // Each keystroke is sent to the record at once through the change handlers below.
    HActive.OnChange = [this] { HActiveChange(); };
    HFront.OnChange = [this] { HFrontChange(); };
    HSync.OnChange = [this] { HSyncChange(); };
    HBack.OnChange = [this] { HBackChange(); };
    HBlank.OnChange = [this] { HBlankChange(); };
    HTotal.OnChange = [this] { HTotalChange(); };
    HPolarity.OnChange = [this] { HPolarityChange(); };
    VActive.OnChange = [this] { VActiveChange(); };
    VFront.OnChange = [this] { VFrontChange(); };
    VSync.OnChange = [this] { VSyncChange(); };
    VBack.OnChange = [this] { VBackChange(); };
    VBlank.OnChange = [this] { VBlankChange(); };
    VTotal.OnChange = [this] { VTotalChange(); };
    VPolarity.OnChange = [this] { VPolarityChange(); };
    LastRate0.OnClick = Rate0.OnClick = [this] { LastRate0Click(); };
    LastRate1.OnClick = Rate1.OnClick = [this] { LastRate1Click(); };
    LastRate2.OnClick = Rate2.OnClick = [this] { LastRate2Click(); };
    VRate.OnChange = [this] { VRateChange(); };
    HRate.OnChange = [this] { HRateChange(); };
    PClock.OnChange = [this] { PClockChange(); };
    // Leaving an edit triggers a refresh that rewrites its text from the record.
    HActive.OnExit = [this] { HActiveExit(); };
    HFront.OnExit = [this] { HFrontExit(); };
    HSync.OnExit = [this] { HSyncExit(); };
    HBack.OnExit = [this] { HBackExit(); };
    HBlank.OnExit = [this] { HBlankExit(); };
    HTotal.OnExit = [this] { HTotalExit(); };
    VActive.OnExit = [this] { VActiveExit(); };
    VFront.OnExit = [this] { VFrontExit(); };
    VSync.OnExit = [this] { VSyncExit(); };
    VBack.OnExit = [this] { VBackExit(); };
    VBlank.OnExit = [this] { VBlankExit(); };
    VTotal.OnExit = [this] { VTotalExit(); };
    VRate.OnExit = [this] { VRateExit(); };
    HRate.OnExit = [this] { HRateExit(); };
    PClock.OnExit = [this] { PClockExit(); };
    Interlaced.OnClick = [this] { InterlacedClick(); };
    Native.OnClick = [this] { NativeClick(); };
}

// Works out one column grid from measured text widths, then places the top row, the parameters
// group, the frequency group and the form buttons from top to bottom, and sizes the client area to
// fit.
void TDetailedResolutionForm::Layout() {
    const int unit = M.Unit;
    const int rowHeight = M.EditHeight2;
    const int rowPitch = rowHeight + M.RowGap;
    // Every edit is as wide as the widest number any of them holds, so that the columns line up.
    const int editWidth = EditWidth(HRate);
    auto textTop = [&](int rowTop) { return CenteredTop(rowTop, M.TextHeight, rowHeight); };
    auto radioTop = [&](int rowTop) { return CenteredTop(rowTop, M.RadioHeight, rowHeight); };
    auto checkTop = [&](int rowTop) { return CenteredTop(rowTop, M.CheckBoxHeight, rowHeight); };
    // Labels fill the room up to the next control: a label cut to its measured width can lose
    // its last character to rounding when it is drawn.
    auto place = [&](Label &label, int left, int top, int width) {
        label.SetBounds(left, top, width, M.TextHeight);
    };

    // Columns, shared by both groups so that all edits line up: row labels (or the radio
    // buttons lying over them), then the horizontal column, then the vertical one. A column
    // is an edit and its unit label.
    int labelWidth = 0;
    // The radio buttons lie over the row labels, so the label column must fit both.
    for (Label *label :
         {&Active, &Front, &Sync, &Back, &Blank, &Total, &Polarity, &Rate0, &Rate1, &Rate2})
        labelWidth = std::max(labelWidth, label->GetTextWidth());
    for (RadioButton *radio : {&Last0, &Last1, &Last2, &LastRate0, &LastRate1, &LastRate2})
        labelWidth = std::max(labelWidth, M.RadioExtra + TextWidth(radio->GetText()));
    int unitWidth = TextWidth("pixels");
    for (const char *text : {"Hz", "kHz", "MHz"})
        unitWidth = std::max(unitWidth, TextWidth(text));
    // A column must hold an edit with its widest unit, and also the bold column head above it.
    const int columnWidth =
        std::max(editWidth + M.LabelGap + unitWidth,
                 std::max(TextWidth("Horizontal", true), TextWidth("Vertical", true)));

    const int groupLeft = unit;
    const int innerLeft = groupLeft + M.GroupInset;
    const int hEditLeft = innerLeft + labelWidth + M.LabelGap;
    const int vEditLeft = hEditLeft + columnWidth + unit;
    const int unitOffset = editWidth + M.LabelGap;
    const int interlacedWidth = M.CheckBoxExtra + TextWidth("Interlaced");
    const int nativeWidth = M.CheckBoxExtra + TextWidth("Native");
    // Native sits right of Interlaced, in the vertical column of the last rate row.
    const int nativeLeft = vEditLeft + interlacedWidth + unit;
    // The inner right edge must fit the vertical unit texts, the actual rate texts and the Native
    // box.
    int innerRight =
        std::max({vEditLeft + unitOffset + TextWidth(WidestLinesText),
                  vEditLeft + TextWidth(WidestActualText), nativeLeft + nativeWidth + M.LabelGap});
    // The top row must hold the label, the widest mode name and the three buttons.
    const int timingListWidth = TextWidth(WidestTimingText) + M.DigitWidth + M.EditHeight;
    // Subtracting FrameAdjust2 here balances the buttons ending FrameAdjust2 beyond groupRight
    // below: listRight minus listLeft then works out to groupRight - groupLeft + FrameAdjust2 - 3
    // buttons - unit - label width - gap, so once groupRight is at least groupLeft +
    // timingRowWidth the list is at least timingListWidth wide.
    const int timingRowWidth = TextWidth("Timing:") + M.LabelGap + timingListWidth + unit +
                               3 * M.ButtonWidth - M.FrameAdjust2;
    // timingRowWidth is measured from groupLeft; taking GroupInset off turns it into an inner
    // right edge.
    innerRight = std::max(innerRight, groupLeft + timingRowWidth - M.GroupInset);
    const int groupRight = innerRight + M.GroupInset;

    // Top row: the label, the list filling the space, the buttons right-aligned with the groups.
    int top = unit;
    const int listLeft = groupLeft + TextWidth("Timing:") + M.LabelGap;
    place(Timing, groupLeft, CenteredTop(top, M.TextHeight), listLeft - groupLeft);
    // Button frames end where the groups' etched frames do, one pixel inside their bounds.
    const int buttonsRight = groupRight + M.FrameAdjust2;
    int buttonLeft = buttonsRight - 3 * M.ButtonWidth;
    for (PushButton *button : {&TimingCopyButton, &TimingPasteButton, &TimingResetButton}) {
        button->SetBounds(buttonLeft, top, M.ButtonWidth, M.ButtonHeight);
        CenterCaption(*button, TextWidth(button->GetText()));
        buttonLeft += M.ButtonWidth;
    }
    // The list takes whatever room is left between the label and the buttons, less one unit of
    // spacing.
    int listRight = buttonsRight - 3 * M.ButtonWidth - unit;
    PlaceDropDown(TimingComboBox, listLeft, top, listRight - listLeft, TimingListRows);
    // The row is as tall as the taller of the list and the buttons.
    top += std::max(M.EditHeight, M.ButtonHeight) + unit;

    // Parameters: the column heads, then one row per value from Active to Sync polarity.
    const int parametersTop = top;
    int y = parametersTop + M.GroupTop;
    place(Horizontal, hEditLeft, y, columnWidth);
    place(Vertical, vEditLeft, y, innerRight - vEditLeft);
    y += M.TextHeight + M.LabelGap;
    // Indexed by a row's Last value, which the GeometryRow comment requires to be 0 to 2.
    RadioButton *lasts[] = {&Last0, &Last1, &Last2};
    for (const GeometryRow &row : GeometryRows(*this)) {
        place(row.Caption, innerLeft, textTop(y), labelWidth);
        // Only the back porch, blanking and total rows get a radio button, placed at the same left
        // as the label it covers.
        if (row.Last >= 0) {
            RadioButton &radio = *lasts[row.Last];
            radio.SetBounds(innerLeft, radioTop(y), M.RadioExtra + TextWidth(radio.GetText()),
                            M.RadioHeight);
        }
        row.HEdit.SetBounds(hEditLeft, y, editWidth, rowHeight);
        // Each unit label reaches to the next column, as the place helper's comment requires.
        place(row.HUnit, hEditLeft + unitOffset, textTop(y), vEditLeft - hEditLeft - unitOffset);
        row.VEdit.SetBounds(vEditLeft, y, editWidth, rowHeight);
        place(row.VUnit, vEditLeft + unitOffset, textTop(y), innerRight - vEditLeft - unitOffset);
        y += rowPitch;
    }
    place(Polarity, innerLeft, textTop(y), labelWidth);
    for (ComboBox *box : {&HPolarity, &VPolarity})
        PlaceDropDown(*box, box == &HPolarity ? hEditLeft : vEditLeft, y, editWidth,
                      PolarityListRows, rowHeight);
    y += rowHeight + M.GroupBottom;
    ParametersGroupBox.SetBounds(groupLeft, parametersTop, groupRight - groupLeft,
                                 y - parametersTop);

    // Frequency: three rate rows; the actual rates beside the first two, the check boxes beside
    // the third.
    const int frequencyTop = y + M.GroupCaptionGap;
    y = frequencyTop + M.GroupTop;
    struct RateRow {
        Label &Caption;
        RadioButton &Radio;
        Edit &RateEdit;
        Label &Unit;
    } rateRows[] = {{Rate0, LastRate0, VRate, Hz},
                    {Rate1, LastRate1, HRate, kHz},
                    {Rate2, LastRate2, PClock, MHz}};
    for (RateRow &row : rateRows) {
        place(row.Caption, innerLeft, textTop(y), labelWidth);
        row.Radio.SetBounds(innerLeft, radioTop(y), M.RadioExtra + TextWidth(row.Radio.GetText()),
                            M.RadioHeight);
        row.RateEdit.SetBounds(hEditLeft, y, editWidth, rowHeight);
        place(row.Unit, hEditLeft + unitOffset, textTop(y), vEditLeft - hEditLeft - unitOffset);
        // The first two rows show their actual rate in the vertical column; the pixel clock row
        // holds the check boxes there.
        if (&row.RateEdit == &VRate || &row.RateEdit == &HRate) {
            Label &actual = &row.RateEdit == &VRate ? ActualVRate : ActualHRate;
            actual.SetBounds(vEditLeft, textTop(y), innerRight - vEditLeft, M.TextHeight);
        } else {
            // Each box reaches to the next, so that no drawing of the caption clips it.
            Interlaced.SetBounds(vEditLeft, checkTop(y), nativeLeft - vEditLeft, M.CheckBoxHeight);
            Native.SetBounds(nativeLeft, checkTop(y), innerRight - nativeLeft, M.CheckBoxHeight);
        }
        y += rowPitch;
    }
    // After the loop y is a full pitch past the last row's top; taking off the pitch and adding
    // the row height leaves y at that row's bottom, e.g. a last row at 300 with height 21 and gap
    // 4 ends with y at 325, then 321.
    y += rowHeight - rowPitch + M.GroupBottom;
    FrequencyGroupBox.SetBounds(groupLeft, frequencyTop, groupRight - groupLeft, y - frequencyTop);

    // The position returned after the buttons sets the client height, with one unit of margin
    // under it.
    y = PlaceFormButtons(FormOKButton, FormCancelButton, groupRight, y + unit);
    SetClientSize(groupRight + unit, y + unit);
}

// Stores the pointer only; FormShow makes the first refresh.
void TDetailedResolutionForm::SetElement(DetailedResolutionClass *resolution) {
    Resolution = resolution;
}

// Updating stays set for the whole refresh so that the text and selection changes made here are
// ignored by the handlers; nothing is shown without a record.
void TDetailedResolutionForm::Refresh(int groups) {
    if (!Resolution) return;
    Updating = true;
    if (groups & TimingGroup) RefreshTiming();
    if (groups & ParametersGroup) RefreshParameters();
    if (groups & FrequencyGroup) RefreshFrequency();
    // OK needs both the record valid and every edit text readable; a timing-only refresh leaves it
    // as it was.
    if (groups & (ParametersGroup | FrequencyGroup))
        FormOKButton.SetEnabled(Resolution->IsValid() && AreNumbersValid());
    Updating = false;
}

void TDetailedResolutionForm::RefreshTiming() {
    // The timing value is used as the list index, matching the numbered lines FormShow filled the
    // list with.
    TimingComboBox.SetItemIndex(Resolution->GetTiming());
    TimingCopyButton.SetEnabled(Resolution->CanCopy());
    TimingPasteButton.SetEnabled(Resolution->CanPaste());
    TimingResetButton.SetEnabled(Resolution->CanReset());
}

// Input edits are coloured by their own validity; derived ones take the derived colour, showing
// valid only when the record value and the edit text both are.
void TDetailedResolutionForm::ShowNumber(Edit &edit, const std::string &text, bool input,
                                         bool valid) {
    // Rewriting the edit being typed into would move the caret and undo half-typed numbers.
    if (!KeepsTypedText(edit, text)) edit.SetText(text);
    edit.SetTextColor(input ? GetValidColor(edit, valid)
                            : GetDerivedColor(valid && IsTextValid(edit)));
}

void TDetailedResolutionForm::RefreshParameters() {
    const Record &r = *Resolution;
    // Manual is the only mode in which anything other than the active size and the refresh rate
    // can be entered.
    const bool manual = r.GetTiming() == Record::Manual;
    RadioButton *lasts[] = {&Last0, &Last1, &Last2};
    for (const GeometryRow &row : GeometryRows(*this)) {
        // The active sizes are always entered; the rest only in Manual, and of back porch,
        // blanking and total only the one entered last.
        const bool activeRow = &row.Caption == &Active;
        // For example, in Manual with blanking chosen last, the blanking row is an input while
        // back porch and total are derived from it.
        const bool input = activeRow || (manual && (row.Last < 0 || r.IsLast(row.Last)));
        // Outside Manual only the active row stays enabled.
        for (Edit *edit : {&row.HEdit, &row.VEdit})
            edit->SetEnabled(manual || activeRow);
        ShowNumber(row.HEdit, FormatInt((r.*row.HGet)()), input, (r.*row.HValid)());
        ShowNumber(row.VEdit, FormatInt((r.*row.VGet)()), input, (r.*row.VValid)());
        // The record writes its vertical unit text into this buffer, limited by its size.
        char lines[32];
        (Resolution->*row.LinesText)(lines, sizeof lines);
        row.VUnit.SetText(lines);
        const COLORREF color = LabelColor(manual || activeRow);
        for (Label *label : {&row.Caption, &row.HUnit, &row.VUnit})
            label->SetTextColor(color);
        if (row.Last >= 0) {
            // In Manual the radio buttons lie over the labels and name the row entered last.
            row.Caption.SetVisible(!manual);
            lasts[row.Last]->SetVisible(manual);
            // Checked even while hidden, so the right button shows as soon as Manual is chosen.
            Check(*lasts[row.Last], r.IsLast(row.Last));
        }
    }
    Polarity.SetTextColor(LabelColor(manual));
    for (ComboBox *box : {&HPolarity, &VPolarity})
        box->SetEnabled(manual);
    // A true polarity selects index 1, the " +" item.
    HPolarity.SetItemIndex(r.GetHPolarity() ? 1 : 0);
    VPolarity.SetItemIndex(r.GetVPolarity() ? 1 : 0);
}

void TDetailedResolutionForm::RefreshFrequency() {
    const Record &r = *Resolution;
    const bool manual = r.GetTiming() == Record::Manual;
    // One validity flag covers all three rates, so they are coloured together.
    const bool valid = r.IsRateValid();
    // The refresh rate is entered in every mode but Manual; in Manual only when it was chosen
    // last.
    ShowNumber(VRate, FormatFixed(r.GetVRate(), RateMaxLength, RateDecimals),
               !manual || r.IsLastRate(Record::LastVRate), valid);
    HRate.SetEnabled(manual);
    ShowNumber(HRate, FormatFixed(r.GetHRate(), RateMaxLength, RateDecimals),
               manual && r.IsLastRate(Record::LastHRate), valid);
    PClock.SetEnabled(manual);
    ShowNumber(PClock, FormatFixed(r.GetPClock(), RateMaxLength, ClockDecimals),
               manual && r.IsLastRate(Record::LastPClock), valid);

    RadioButton *radios[] = {&LastRate0, &LastRate1, &LastRate2};
    Label *captions[] = {&Rate0, &Rate1, &Rate2};
    // The loop index is passed to IsLastRate, so LastVRate, LastHRate and LastPClock must be 0, 1
    // and 2 in the order of the radios.
    for (int i = 0; i < 3; i++) {
        radios[i]->SetVisible(manual);
        Check(*radios[i], r.IsLastRate(i));
        captions[i]->SetVisible(!manual);
    }
    // Rate0 and Hz keep their normal colour because the refresh rate can be entered in every mode.
    for (Label *label : {&Rate1, &Rate2, &kHz, &MHz})
        label->SetTextColor(LabelColor(manual));

    // The actual rates are written into this buffer, with the dash for a value the record cannot
    // give.
    char text[64];
    Resolution->GetActualVRateText(text, sizeof text, GetDash());
    ActualVRate.SetText(text);
    Resolution->GetActualHRateText(text, sizeof text, GetDash());
    ActualHRate.SetText(text);
    // Interlace is disabled, and Native hidden, when the record does not allow them.
    Interlaced.SetEnabled(r.CanInterlace());
    Interlaced.SetChecked(r.IsInterlaced());
    Native.SetVisible(r.CanNative());
    Native.SetChecked(r.IsNative());
}

void TDetailedResolutionForm::FormShow() {
    if (!Resolution) return;
    // The list is filled from the record on each show, before Refresh selects the current timing
    // in it.
    TimingComboBox.SetNumberedLines([this](int timing, char *text, int size) {
        return Resolution->GetTimingText(timing, text, size);
    });
    Refresh(AllGroups);
}

// A new timing changes which values are inputs and may change all of them, so every group is
// refreshed.
void TDetailedResolutionForm::TimingComboBoxChange() {
    if (Updating || !Resolution) return;
    Resolution->SetTiming(TimingComboBox.GetItemIndex());
    Refresh(AllGroups);
}

// Copying changes only what the timing buttons allow, so only that group is refreshed.
void TDetailedResolutionForm::TimingCopyButtonClick() {
    if (Updating || !Resolution) return;
    Resolution->Copy();
    Refresh(TimingGroup);
}

// Pasting can replace every value of the record.
void TDetailedResolutionForm::TimingPasteButtonClick() {
    if (Updating || !Resolution) return;
    Resolution->Paste();
    Refresh(AllGroups);
}

void TDetailedResolutionForm::TimingResetButtonClick() {
    if (Updating || !Resolution) return;
    Resolution->Reset();
    Refresh(AllGroups);
}

void TDetailedResolutionForm::ChooseLast(int last) {
    // Outside Manual the labels stand where the radio buttons were and choose nothing.
    if (Updating || !Resolution || Resolution->GetTiming() != Record::Manual) return;
    // Choosing a different last row changes which edits are inputs, so every group is refreshed.
    Resolution->SetLast(last);
    Refresh(AllGroups);
}

// Each of these maps its radio button to the row kind the record uses.
void TDetailedResolutionForm::Last0Click() {
    ChooseLast(Record::LastBack);
}
void TDetailedResolutionForm::Last1Click() {
    ChooseLast(Record::LastBlank);
}
void TDetailedResolutionForm::Last2Click() {
    ChooseLast(Record::LastTotal);
}

// Shared by the twelve geometry edits; the setter's result is not used, and the colours set by the
// refresh show the value's validity instead.
void TDetailedResolutionForm::SetGeometry(Edit &edit,
                                          bool (DetailedResolutionClass::*setter)(int)) {
    if (Updating || !Resolution) return;
    (Resolution->*setter)(ReadInt(edit));
    Refresh(AllGroups);
}

void TDetailedResolutionForm::HActiveChange() {
    SetGeometry(HActive, &Record::SetHActive);
}
void TDetailedResolutionForm::HFrontChange() {
    SetGeometry(HFront, &Record::SetHFront);
}
void TDetailedResolutionForm::HSyncChange() {
    SetGeometry(HSync, &Record::SetHSync);
}
void TDetailedResolutionForm::HBackChange() {
    SetGeometry(HBack, &Record::SetHBack);
}
void TDetailedResolutionForm::HBlankChange() {
    SetGeometry(HBlank, &Record::SetHBlank);
}
void TDetailedResolutionForm::HTotalChange() {
    SetGeometry(HTotal, &Record::SetHTotal);
}
void TDetailedResolutionForm::VActiveChange() {
    SetGeometry(VActive, &Record::SetVActive);
}
void TDetailedResolutionForm::VFrontChange() {
    SetGeometry(VFront, &Record::SetVFront);
}
void TDetailedResolutionForm::VSyncChange() {
    SetGeometry(VSync, &Record::SetVSync);
}
void TDetailedResolutionForm::VBackChange() {
    SetGeometry(VBack, &Record::SetVBack);
}
void TDetailedResolutionForm::VBlankChange() {
    SetGeometry(VBlank, &Record::SetVBlank);
}
void TDetailedResolutionForm::VTotalChange() {
    SetGeometry(VTotal, &Record::SetVTotal);
}

void TDetailedResolutionForm::HPolarityChange() {
    if (Updating || !Resolution) return;
    // Any item other than the first stores a true polarity.
    Resolution->SetHPolarity(HPolarity.GetItemIndex() != 0);
    Refresh(AllGroups);
}

void TDetailedResolutionForm::VPolarityChange() {
    if (Updating || !Resolution) return;
    Resolution->SetVPolarity(VPolarity.GetItemIndex() != 0);
    Refresh(AllGroups);
}

void TDetailedResolutionForm::ChooseLastRate(int lastRate) {
    // Like ChooseLast, it does nothing outside Manual, where the labels stand in place of the
    // radio buttons.
    if (Updating || !Resolution || Resolution->GetTiming() != Record::Manual) return;
    Resolution->SetLastRate(lastRate);
    Refresh(AllGroups);
}

void TDetailedResolutionForm::LastRate0Click() {
    ChooseLastRate(Record::LastVRate);
}
void TDetailedResolutionForm::LastRate1Click() {
    ChooseLastRate(Record::LastHRate);
}
void TDetailedResolutionForm::LastRate2Click() {
    ChooseLastRate(Record::LastPClock);
}

// Reads the edit with the same decimals the refresh shows it with, so a value survives a round
// trip through the edit.
void TDetailedResolutionForm::SetRate(Edit &edit, int decimals,
                                      bool (DetailedResolutionClass::*setter)(long long)) {
    if (Updating || !Resolution) return;
    (Resolution->*setter)(ReadFixed(edit, decimals));
    Refresh(AllGroups);
}

void TDetailedResolutionForm::VRateChange() {
    // Refresh rate and horizontal rate use three decimals, the pixel clock two.
    SetRate(VRate, RateDecimals, &Record::SetVRate);
}
void TDetailedResolutionForm::HRateChange() {
    SetRate(HRate, RateDecimals, &Record::SetHRate);
}
void TDetailedResolutionForm::PClockChange() {
    SetRate(PClock, ClockDecimals, &Record::SetPClock);
}

void TDetailedResolutionForm::ExitEdit() {
    // The edit has lost the focus, so the refresh puts its text into normal form.
    if (Updating || !Resolution) return;
    Refresh(AllGroups);
}

// Every exit handler only calls ExitEdit; which edit was left does not matter, since all groups
// are refreshed.
void TDetailedResolutionForm::HActiveExit() {
    ExitEdit();
}
void TDetailedResolutionForm::HFrontExit() {
    ExitEdit();
}
void TDetailedResolutionForm::HSyncExit() {
    ExitEdit();
}
void TDetailedResolutionForm::HBackExit() {
    ExitEdit();
}
void TDetailedResolutionForm::HBlankExit() {
    ExitEdit();
}
void TDetailedResolutionForm::HTotalExit() {
    ExitEdit();
}
void TDetailedResolutionForm::VActiveExit() {
    ExitEdit();
}
void TDetailedResolutionForm::VFrontExit() {
    ExitEdit();
}
void TDetailedResolutionForm::VSyncExit() {
    ExitEdit();
}
void TDetailedResolutionForm::VBackExit() {
    ExitEdit();
}
void TDetailedResolutionForm::VBlankExit() {
    ExitEdit();
}
void TDetailedResolutionForm::VTotalExit() {
    ExitEdit();
}
void TDetailedResolutionForm::VRateExit() {
    ExitEdit();
}
void TDetailedResolutionForm::HRateExit() {
    ExitEdit();
}
void TDetailedResolutionForm::PClockExit() {
    ExitEdit();
}

// The check state goes to the record and every group is refreshed, as every other handler does, so
// any value the record recomputes is shown.
void TDetailedResolutionForm::InterlacedClick() {
    if (Updating || !Resolution) return;
    Resolution->SetInterlaced(Interlaced.IsChecked());
    Refresh(AllGroups);
}

// Native is only visible when the record allows it, so this click comes only then.
void TDetailedResolutionForm::NativeClick() {
    if (Updating || !Resolution) return;
    Resolution->SetNative(Native.IsChecked());
    Refresh(AllGroups);
}
