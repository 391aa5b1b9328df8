/*
 * Drives the shared video-code window: each time it is shown it refills both lists from the
 * record's numbered text functions and shows the record. Each control's change writes the user's
 * input into the record and then refreshes. Refresh sets Updating while it writes into the
 * controls, so the change events that this raises return at once instead of writing back into the
 * record. It passes over the sender, so the control the user just changed keeps what the user put
 * there.
 */
#include "ui/forms/TVideoCodeForm.h"

#include <algorithm>

namespace {

// Codes up to 255.
const int CodeLength = 3;
// Codes above this are shown in the invalid colour; LowestCode, given per window, sets the other
// end.
const int HighestCode = 255;

} // namespace

TVideoCodeForm::TVideoCodeForm(Form *owner, const char *caption, int lowestCode)
    : TCommonForm(owner, caption), LowestCode(lowestCode) {
    // Filled on every show, so each opening lists the texts the record gives at that moment; the
    // null sender then updates every control.
    OnShow = [this] {
        FillModes();
        FillFormats();
        Refresh(nullptr);
    };
}

void TVideoCodeForm::CreateControls() {
    ResolutionGroupBox.Create(*this, " Resolution ");
    ModeComboBox.Create(*this);
    FormatLabel.Create(*this, "Format:");
    FormatComboBox.Create(*this);
    CodeLabel.Create(*this, "Code:");
    Code.Create(*this, CodeLength);
    CodeRangeLabel.Create(*this, "(0-255)");

    ModeComboBox.OnChange = [this] { ModeComboBoxChange(); };
    FormatComboBox.OnChange = [this] { FormatComboBoxChange(); };
    Code.OnChange = [this] { CodeChange(); };
    // Leaving the edit refreshes with no sender, so the edit is measured against the record's code
    // again like every other control.
    Code.OnExit = [this] { CodeExit(); };
}

// The mode list spans the group; under it the format row or the code row, which share one
// place, then the window's own control, centred.
void TVideoCodeForm::Layout(const Arrangement &arrangement, Control *below, int belowWidth,
                            int belowHeight) {
    // Room for the drop-down button.
    int formatList = arrangement.WidestFormat + M.EditHeight + M.Unit;
    int formatLabel = TextWidth(FormatLabel.GetText());
    int formatRow = formatLabel + M.LabelGap + formatList;
    int codeLabel = TextWidth(CodeLabel.GetText());
    int codeEdit = EditWidth(Code);
    int codeRow =
        codeLabel + M.LabelGap + codeEdit + M.LabelGap + TextWidth(CodeRangeLabel.GetText());
    int content =
        std::max({formatRow, codeRow, belowWidth, TextWidth(ResolutionGroupBox.GetText())});
    // The group is never narrower than the form's standard width; otherwise it is the widest row
    // plus the inset on both sides.
    int groupWidth = std::max(M.FormWidth, content + 2 * M.GroupInset);

    int top = M.Unit;
    int left = M.Unit + M.GroupInset, width = groupWidth - 2 * M.GroupInset;
    int y = top + M.GroupTop;
    // Every line fits in the open lists.
    PlaceDropDown(ModeComboBox, left, y, width, arrangement.ModeLines);

    y += M.EditHeight + M.RowGap;
    // A centred row starts half the spare width in: for a width of 200 and a format row of 150 it
    // starts 25 past left.
    int x = arrangement.FormatRowSpans ? left : left + (width - formatRow) / 2;
    PlaceLabel(FormatLabel, x, y);
    x += formatLabel + M.LabelGap;
    PlaceDropDown(FormatComboBox, x, y, arrangement.FormatRowSpans ? left + width - x : formatList,
                  arrangement.FormatLines);

    // The code row takes the same y as the format row; Refresh keeps only one of the two visible.
    x = left + (width - codeRow) / 2;
    PlaceLabel(CodeLabel, x, y);
    x += codeLabel + M.LabelGap;
    Code.SetBounds(x, y, codeEdit, M.EditHeight);
    x += codeEdit + M.LabelGap;
    PlaceLabel(CodeRangeLabel, x, y);

    int bottom = y + M.EditHeight;
    if (below) {
        y = bottom + M.RowGap;
        below->SetBounds(left + (width - belowWidth) / 2, y, belowWidth, belowHeight);
        bottom = y + belowHeight;
    }
    bottom += M.GroupBottom;
    ResolutionGroupBox.SetBounds(M.Unit, top, groupWidth, bottom - top);

    // The buttons end at the group's right edge, one unit below it, and their bottom sets the
    // client height.
    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + groupWidth, bottom + M.Unit);
    SetClientSize(groupWidth + 2 * M.Unit, bottom + M.Unit);
}

void TVideoCodeForm::FillModes() {
    ModeComboBox.SetNumberedLines(
        [this](int mode, char *text, int size) { return GetModeText(mode, text, size); });
}

void TVideoCodeForm::FillFormats() {
    FormatComboBox.SetNumberedLines(
        [this](int format, char *text, int size) { return GetFormatText(format, text, size); });
}

void TVideoCodeForm::Refresh(const Control *sender) {
    // With no record, no control is touched and Updating stays false.
    if (!HasRecord()) return;
    Updating = true;
    bool other = IsOther();
    FormatLabel.SetVisible(!other);
    FormatComboBox.SetVisible(!other);
    CodeLabel.SetVisible(other);
    Code.SetVisible(other);
    CodeRangeLabel.SetVisible(other);
    if (sender != &ModeComboBox) ModeComboBox.SetItemIndex(GetMode());
    if (sender != &FormatComboBox) FormatComboBox.SetItemIndex(GetFormat());
    // The edit keeps its typed text whenever KeepsTypedText accepts it for the record's code.
    if (sender != &Code && !KeepsTypedText(Code, FormatInt(GetCode())))
        Code.SetText(FormatInt(GetCode()));
    // Runs while Updating is still true, which the windows' own handlers can test to ignore the
    // changes it makes.
    RefreshOwn(sender);
    int code = GetCode();
    // The colour follows the code even while the code row is hidden: with a LowestCode of 1, a
    // code of 0 is shown in the invalid colour.
    Code.SetTextColor(GetValidColor(Code, code >= LowestCode && code <= HighestCode));
    FormOKButton.SetEnabled(IsValid() && AreNumbersValid());
    Updating = false;
}

void TVideoCodeForm::ModeComboBoxChange() {
    // Selections set by Refresh raise this event too; they must not be written back into the
    // record.
    if (Updating) return;
    SetMode(ModeComboBox.GetItemIndex());
    // The formats depend on the mode; they are refilled before Refresh, so that the record's
    // format is selected among the new lines.
    FillFormats();
    Refresh(&ModeComboBox);
}

void TVideoCodeForm::FormatComboBoxChange() {
    if (Updating) return;
    SetFormat(FormatComboBox.GetItemIndex());
    Refresh(&FormatComboBox);
}

void TVideoCodeForm::CodeChange() {
    if (Updating) return;
    SetCode(ReadInt(Code));
    Refresh(&Code);
}

void TVideoCodeForm::CodeExit() {
    if (Updating) return;
    Refresh(nullptr);
}
