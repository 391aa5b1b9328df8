#include "ui/forms/THDMIResolutionForm.h"

#include <algorithm>

namespace {

// Codes 0 to 255.
const int CodeLength = 3;
// Lines of the opened lists: the modes, and the formats of the fullest mode.
const int ModeLines = 3;
const int FormatLines = 3;
// The widest format name, for the width of its list.
const char WidestFormat[] = "99 Hz (99:9)";

} // namespace

THDMIResolutionForm::THDMIResolutionForm(Form *owner) : TCommonForm(owner, "HDMI Resolution") {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] {
        FillModes();
        FillFormats();
        Refresh(nullptr);
    };
}

void THDMIResolutionForm::CreateControls() {
    // Creation order is the tab order.
    ResolutionGroupBox.Create(*this, " Resolution ");
    ModeComboBox.Create(*this);
    FormatLabel.Create(*this, "Format:");
    FormatComboBox.Create(*this);
    CodeLabel.Create(*this, "Code:");
    Code.Create(*this, CodeLength);
    CodeRangeLabel.Create(*this, "(0-255)");
    CreateFormButtons(FormOKButton, FormCancelButton);

    ModeComboBox.OnChange = [this] { ModeComboBoxChange(); };
    FormatComboBox.OnChange = [this] { FormatComboBoxChange(); };
    Code.OnChange = [this] { CodeChange(); };
    Code.OnExit = [this] { CodeExit(); };
}

void THDMIResolutionForm::PlaceLabel(Label &label, int left, int top) {
    // The label reaches over the gap after it: drawn glyph by glyph, its text can come out a
    // pixel wider than measured as a whole.
    label.SetBounds(left, top + (M.EditHeight - M.TextHeight) / 2,
                    TextWidth(label.GetText()) + M.LabelGap, M.TextHeight);
}

// The mode list across the group; under it the format row across the group, or the code row
// centred, in the same place.
void THDMIResolutionForm::Layout() {
    int formatLabel = TextWidth(FormatLabel.GetText());
    int formatList = TextWidth(WidestFormat) + M.EditHeight + M.Unit;
    int codeLabel = TextWidth(CodeLabel.GetText());
    int codeEdit = EditWidth(CodeLength);
    int rangeLabel = TextWidth(CodeRangeLabel.GetText());
    int codeRow = codeLabel + codeEdit + rangeLabel + 2 * M.LabelGap;
    int content = std::max(
        {formatLabel + M.LabelGap + formatList, codeRow, TextWidth(ResolutionGroupBox.GetText())});
    int width = std::max(M.FormWidth, content + 2 * M.GroupInset);

    int left = M.Unit + M.GroupInset, inner = width - 2 * M.GroupInset;
    int top = M.Unit;
    int combo = top + M.GroupTop;
    // The height of a drop-down list's window includes its opened list: every line fits.
    ModeComboBox.SetBounds(left, combo, inner, M.EditHeight + ModeLines * M.TextHeight + 2);
    ModeComboBox.SetFieldHeight(M.EditHeight);
    int row = combo + M.EditHeight + M.RowGap;

    PlaceLabel(FormatLabel, left, row);
    int x = left + formatLabel + M.LabelGap;
    FormatComboBox.SetBounds(x, row, left + inner - x,
                             M.EditHeight + FormatLines * M.TextHeight + 2);
    FormatComboBox.SetFieldHeight(M.EditHeight);

    x = left + (inner - codeRow) / 2;
    PlaceLabel(CodeLabel, x, row);
    x += codeLabel + M.LabelGap;
    Code.SetBounds(x, row, codeEdit, M.EditHeight);
    PlaceLabel(CodeRangeLabel, x + codeEdit + M.LabelGap, row);

    int bottom = row + M.EditHeight + M.GroupBottom;
    ResolutionGroupBox.SetBounds(M.Unit, top, width, bottom - top);
    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + width, bottom + M.Unit);
    SetClientSize(width + 2 * M.Unit, bottom + M.Unit);
}

void THDMIResolutionForm::FillModes() {
    int selected = ModeComboBox.GetItemIndex();
    ModeComboBox.Clear();
    char text[40];
    for (int mode = 0; Resolution->GetModeName(mode, text, sizeof text); mode++)
        ModeComboBox.Add(text);
    ModeComboBox.SetItemIndex(selected);
}

void THDMIResolutionForm::FillFormats() {
    int selected = FormatComboBox.GetItemIndex();
    FormatComboBox.Clear();
    char text[40];
    for (int column = 0; Resolution->GetFormatName(column, text, sizeof text); column++)
        FormatComboBox.Add(text);
    FormatComboBox.SetItemIndex(selected);
}

void THDMIResolutionForm::Refresh(const Control *sender) {
    if (!Resolution) return;
    Updating = true;
    bool other = Resolution->IsOther();
    FormatLabel.SetVisible(!other);
    FormatComboBox.SetVisible(!other);
    CodeLabel.SetVisible(other);
    Code.SetVisible(other);
    CodeRangeLabel.SetVisible(other);
    if (sender != &ModeComboBox) ModeComboBox.SetItemIndex(Resolution->GetMode());
    if (sender != &FormatComboBox) FormatComboBox.SetItemIndex(Resolution->GetFormatIndex());
    if (sender != &Code) Code.SetText(FormatInt(Resolution->GetCode()));
    int code = Resolution->GetCode();
    Code.SetTextColor(GetValidColor(code >= 0 && code <= 255));
    if (sender != &FormOKButton) FormOKButton.SetEnabled(Resolution->IsValid());
    Updating = false;
}

void THDMIResolutionForm::ModeComboBoxChange() {
    if (Updating) return;
    Resolution->SetMode(ModeComboBox.GetItemIndex());
    FillFormats();
    Refresh(&ModeComboBox);
}

void THDMIResolutionForm::FormatComboBoxChange() {
    if (Updating) return;
    Resolution->SetFormatIndex(FormatComboBox.GetItemIndex());
    Refresh(&FormatComboBox);
}

void THDMIResolutionForm::CodeChange() {
    if (Updating) return;
    Resolution->SetCode(ParseInt(Code.GetText()));
    Refresh(&Code);
}

void THDMIResolutionForm::CodeExit() {
    if (Updating) return;
    Refresh(nullptr);
}
