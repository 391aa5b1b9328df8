#include "ui/forms/TTVResolutionForm.h"

#include "model/TVCodeTable.h"

#include <algorithm>

namespace {

// Codes up to 255.
const int CodeLength = 3;
const int TextSize = 64;

bool IsCodeInRange(int code) {
    return code >= 1 && code <= 255;
}

} // namespace

TTVResolutionForm::TTVResolutionForm(Form *owner) : TCommonForm(owner, "TV Resolution") {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] {
        FillModes();
        FillFormats();
        Refresh(nullptr);
    };
}

void TTVResolutionForm::CreateControls() {
    // Creation order is the tab order.
    ResolutionGroupBox.Create(*this, " Resolution ");
    ModeComboBox.Create(*this);
    FormatLabel.Create(*this, "Format:");
    FormatComboBox.Create(*this);
    CodeLabel.Create(*this, "Code:");
    Code.Create(*this, CodeLength);
    CodeRangeLabel.Create(*this, "(0-255)");
    Native.Create(*this, "Native format");
    CreateFormButtons(FormOKButton, FormCancelButton);

    ModeComboBox.OnChange = [this] { ModeComboBoxChange(); };
    FormatComboBox.OnChange = [this] { FormatComboBoxChange(); };
    Code.OnChange = [this] { CodeChange(); };
    Code.OnExit = [this] { CodeExit(); };
    Native.OnClick = [this] { NativeClick(); };
}

// As wide as the widest rate of any resolution, with room for the drop-down button.
int TTVResolutionForm::GetFormatListWidth() const {
    TVResolutionClass probe;
    char text[TextSize];
    int widest = 0;
    for (int mode = 0; mode < TVModeCount; mode++) {
        probe.SetMode(mode);
        for (int format = 0; probe.GetFormatText(format, text, sizeof text); format++)
            widest = std::max(widest, TextWidth(text));
    }
    return widest + M.EditHeight + M.Unit;
}

void TTVResolutionForm::PlaceLabel(Label &label, int left, int top) {
    // The label reaches over the gap after it: drawn glyph by glyph, its text can come out a
    // pixel wider than measured as a whole, and a label too narrow wraps its last word out of
    // sight.
    label.SetBounds(left, top + (M.EditHeight - M.TextHeight) / 2,
                    TextWidth(label.GetText()) + M.LabelGap, M.TextHeight);
}

// The mode list spans the group; under it the format row or the code row, which share one
// place, and the native box, each centred.
void TTVResolutionForm::Layout() {
    int formatListWidth = GetFormatListWidth();
    int formatRow = TextWidth(FormatLabel.GetText()) + M.LabelGap + formatListWidth;
    int codeRow = TextWidth(CodeLabel.GetText()) + M.LabelGap + EditWidth(CodeLength) + M.LabelGap +
                  TextWidth(CodeRangeLabel.GetText());
    int nativeWidth = CheckBoxWidth(Native.GetText());
    int inner =
        std::max({formatRow, codeRow, nativeWidth, TextWidth(ResolutionGroupBox.GetText())});
    int groupWidth = std::max(M.FormWidth, inner + 2 * M.GroupInset);

    int top = M.Unit;
    int left = M.Unit + M.GroupInset, width = groupWidth - 2 * M.GroupInset;
    int y = top + M.GroupTop;
    // The height of a drop-down list's window includes its opened list: every line fits.
    ModeComboBox.SetBounds(left, y, width, M.EditHeight + TVModeCount * M.TextHeight + 2);
    ModeComboBox.SetFieldHeight(M.EditHeight);

    y += M.EditHeight + M.RowGap;
    int x = left + (width - formatRow) / 2;
    PlaceLabel(FormatLabel, x, y);
    x += TextWidth(FormatLabel.GetText()) + M.LabelGap;
    FormatComboBox.SetBounds(x, y, formatListWidth,
                             M.EditHeight + TVModeFormatCount * M.TextHeight + 2);
    FormatComboBox.SetFieldHeight(M.EditHeight);

    x = left + (width - codeRow) / 2;
    PlaceLabel(CodeLabel, x, y);
    x += TextWidth(CodeLabel.GetText()) + M.LabelGap;
    Code.SetBounds(x, y, EditWidth(CodeLength), M.EditHeight);
    x += EditWidth(CodeLength) + M.LabelGap;
    PlaceLabel(CodeRangeLabel, x, y);

    y += M.EditHeight + M.RowGap;
    Native.SetBounds(left + (width - nativeWidth) / 2, y, nativeWidth, M.CheckBoxHeight);
    int bottom = y + M.CheckBoxHeight + M.GroupBottom;
    ResolutionGroupBox.SetBounds(M.Unit, top, groupWidth, bottom - top);

    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + groupWidth, bottom + M.Unit);
    SetClientSize(groupWidth + 2 * M.Unit, bottom + M.Unit);
}

void TTVResolutionForm::FillModes() {
    int selected = ModeComboBox.GetItemIndex();
    ModeComboBox.Clear();
    char text[TextSize];
    for (int row = 0; TVResolutionClass::GetModeText(row, text, sizeof text); row++)
        ModeComboBox.Add(text);
    ModeComboBox.SetItemIndex(selected);
}

void TTVResolutionForm::FillFormats() {
    int selected = FormatComboBox.GetItemIndex();
    FormatComboBox.Clear();
    char text[TextSize];
    if (Resolution)
        for (int format = 0; Resolution->GetFormatText(format, text, sizeof text); format++)
            FormatComboBox.Add(text);
    FormatComboBox.SetItemIndex(selected);
}

void TTVResolutionForm::Refresh(const Control *sender) {
    if (!Resolution) return;
    Updating = true;
    bool other = Resolution->IsOther();
    FormatLabel.SetVisible(!other);
    FormatComboBox.SetVisible(!other);
    CodeLabel.SetVisible(other);
    Code.SetVisible(other);
    CodeRangeLabel.SetVisible(other);
    if (sender != &ModeComboBox) ModeComboBox.SetItemIndex(Resolution->GetMode());
    if (sender != &FormatComboBox) FormatComboBox.SetItemIndex(Resolution->GetFormat());
    if (sender != &Code && !Code.HasFocus()) Code.SetText(FormatInt(Resolution->GetCode()));
    if (sender != &Native) {
        Native.SetEnabled(Resolution->CanNative());
        Native.SetChecked(Resolution->GetNative());
    }
    Code.SetTextColor(GetValidColor(IsCodeInRange(Resolution->GetCode())));
    FormOKButton.SetEnabled(Resolution->IsValid());
    Updating = false;
}

void TTVResolutionForm::ModeComboBoxChange() {
    if (Updating) return;
    Resolution->SetMode(ModeComboBox.GetItemIndex());
    FillFormats();
    Refresh(&ModeComboBox);
}

void TTVResolutionForm::FormatComboBoxChange() {
    if (Updating) return;
    Resolution->SetFormat(FormatComboBox.GetItemIndex());
    Refresh(&FormatComboBox);
}

void TTVResolutionForm::CodeChange() {
    if (Updating) return;
    Resolution->SetCode(ParseInt(Code.GetText()));
    Refresh(&Code);
}

void TTVResolutionForm::CodeExit() {
    if (Updating) return;
    Refresh(nullptr);
}

void TTVResolutionForm::NativeClick() {
    if (Updating) return;
    Resolution->SetNative(Native.IsChecked());
    Refresh(&Native);
}
