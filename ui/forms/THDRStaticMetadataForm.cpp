/*
 * Builds a dialog that edits an HDR static metadata element in place: one check box per transfer
 * function bit, one for the metadata type bit, and luminance edits that are enabled only while the
 * element has space for them. Each handler writes the control's state straight into the element
 * and then refreshes just that control's group. Refresh sets Updating, so the change events its
 * own SetChecked and SetText calls raise are ignored by the handlers. Layout picks one width for
 * all three groups, wide enough for every box, label row and caption.
 */
#include "ui/forms/THDRStaticMetadataForm.h"

#include <algorithm>

namespace {

// Luminance code values, up to 255.
const int LuminanceLength = 3;

// The group's caption by the number of luminance bytes the block has room for.
const char *const LuminanceGroupCaptions[] = {" Luminance (no space left) ",
                                              " Luminance (1 byte left) ",
                                              " Luminance (2 bytes left) ", " Luminance "};

} // namespace

using namespace HDRStaticMetadataCaptions;

// The controls must exist before Layout measures their texts. Refresh returns at once without an
// element, so SetElement has to be called before the form is shown.
THDRStaticMetadataForm::THDRStaticMetadataForm(Form *owner)
    : TCommonForm(owner, "HDR Static Metadata") {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] { Refresh(nullptr); };
}

void THDRStaticMetadataForm::CreateControls() {
    // Creation order is the tab order.
    EOTFGroupBox.Create(*this, EOTFGroup);
    for (int tag = 0; tag < EOTFCount; tag++) {
        EOTFBoxes[tag]->Create(*this, EOTFs[tag].Caption);
        EOTFBoxes[tag]->OnClick = [this, tag] { EOTFCheckBoxClick(tag); };
    }
    TypeGroupBox.Create(*this, TypeGroup);
    TypeCheckBox0.Create(*this, Type1.Caption);
    TypeCheckBox0.OnClick = [this] { TypeCheckBoxClick(); };

    // LuminanceGroupCaptions[LuminanceCount] is the last entry, the plain title; Refresh swaps in
    // the caption for the block's real room.
    LuminanceGroupBox.Create(*this, LuminanceGroupCaptions[LuminanceCount]);
    for (int tag = 0; tag < LuminanceCount; tag++) {
        LuminanceLabels[tag]->Create(*this, Luminance[tag]);
        LuminanceEdits[tag]->Create(*this, LuminanceLength);
        LuminanceEdits[tag]->OnChange = [this, tag] { LuminanceChange(tag); };
        LuminanceEdits[tag]->OnExit = [this, tag] { LuminanceExit(tag); };
    }

    CreateFormButtons(FormOKButton, FormCancelButton);
}

// The three groups stacked at the common dialog width unless a caption needs more; the
// luminance group is wide enough for the longest of its captions.
void THDRStaticMetadataForm::Layout() {
    int width = M.FormWidth;
    for (const CheckBox *box : EOTFBoxes)
        width = std::max(width, CheckBoxWidth(box->GetText()) + 2 * M.GroupInset);
    width = std::max(width, CheckBoxWidth(TypeCheckBox0.GetText()) + 2 * M.GroupInset);
    int labelWidth = 0;
    for (const Label *label : LuminanceLabels)
        labelWidth = std::max(labelWidth, TextWidth(label->GetText()));
    width = std::max(width, labelWidth + M.LabelGap + EditWidth(Luminance0) + 2 * M.GroupInset);
    // Every caption is measured, not just the one shown, so the group never needs to grow when
    // Refresh changes its caption.
    for (const char *caption : LuminanceGroupCaptions)
        width = std::max(width, TextWidth(caption) + 2 * M.GroupInset);
    for (const GroupBox *group : {&EOTFGroupBox, &TypeGroupBox})
        width = std::max(width, TextWidth(group->GetText()) + 2 * M.GroupInset);

    // Each Layout step returns its group's bottom, and the next group starts one caption gap below
    // it.
    int top = LayoutBoxes(EOTFGroupBox, EOTFBoxes, EOTFCount, width, M.Unit);
    CheckBox *const type[] = {&TypeCheckBox0};
    top = LayoutBoxes(TypeGroupBox, type, 1, width, top + M.GroupCaptionGap);
    top = LayoutLuminanceGroup(width, top + M.GroupCaptionGap);
    // The buttons' right edge is M.Unit + width, the same right edge the groups have.
    int bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + width, top + M.Unit);
    SetClientSize(width + 2 * M.Unit, bottom + M.Unit);
}

// One check box per row, each as wide as its own text. The frame is `width` wide from M.Unit and
// reaches GroupBottom below the last row.
int THDRStaticMetadataForm::LayoutBoxes(GroupBox &group, CheckBox *const *boxes, int count,
                                        int width, int top) {
    int left = M.Unit + M.GroupInset;
    int row = top + M.GroupTop;
    for (int i = 0; i < count; i++) {
        boxes[i]->SetBounds(left, row, CheckBoxWidth(boxes[i]->GetText()), M.CheckBoxHeight);
        row += M.CheckBoxHeight;
    }
    int bottom = row + M.GroupBottom;
    group.SetBounds(M.Unit, top, width, bottom - top);
    return bottom;
}

// Three rows, the edits in one column after the widest label.
int THDRStaticMetadataForm::LayoutLuminanceGroup(int width, int top) {
    int left = M.Unit + M.GroupInset;
    int labelWidth = 0;
    for (const Label *label : LuminanceLabels)
        labelWidth = std::max(labelWidth, TextWidth(label->GetText()));
    int column = left + labelWidth + M.LabelGap;
    int row = top + M.GroupTop;
    for (int tag = 0; tag < LuminanceCount; tag++) {
        // Rows after the first step down by one edit height plus a gap, so row n sits at top +
        // GroupTop + n * (EditHeight + RowGap).
        if (tag > 0) row += M.EditHeight + M.RowGap;
        PlaceLabel(*LuminanceLabels[tag], left, row, labelWidth);
        LuminanceEdits[tag]->SetBounds(column, row, EditWidth(*LuminanceEdits[tag]), M.EditHeight);
    }
    int bottom = row + M.EditHeight + M.GroupBottom;
    LuminanceGroupBox.SetBounds(M.Unit, top, width, bottom - top);
    return bottom;
}

// Counts codes with room up to the first one that has none. If codes 0 and 1 have room but code 2
// has none, room is 2, which selects the caption saying two bytes are left.
const char *THDRStaticMetadataForm::GetLuminanceCaption() {
    int room = 0;
    while (room < LuminanceCount && Element->HasSpaceForLuminance(room))
        room++;
    return LuminanceGroupCaptions[room];
}

void THDRStaticMetadataForm::ShowLuminance(int tag) {
    Edit &edit = *LuminanceEdits[tag];
    // An edit without room is disabled and its label grayed, but it still shows the element's
    // value.
    bool room = Element->HasSpaceForLuminance(tag);
    LuminanceLabels[tag]->SetTextColor(GetSysColor(room ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    edit.SetEnabled(room);
    // The edit being typed in keeps exactly what the user typed until it loses the focus.
    std::string text = FormatInt(Element->GetLuminance(tag));
    if (!KeepsTypedText(edit, text)) edit.SetText(text);
    // Without room the text is gray whatever its validity; with room GetValidColor marks invalid
    // values.
    edit.SetTextColor(room ? GetValidColor(edit, Element->IsLuminanceValid(tag))
                           : GetSysColor(COLOR_GRAYTEXT));
}

void THDRStaticMetadataForm::Refresh(const Control *group) {
    if (!Element) return;
    Updating = true;
    if (!group || group == &EOTFGroupBox)
        for (int tag = 0; tag < EOTFCount; tag++)
            EOTFBoxes[tag]->SetChecked(Element->GetEOTF(EOTFs[tag].Bit));
    if (!group || group == &TypeGroupBox)
        TypeCheckBox0.SetChecked(Element->GetMetadataType(Type1.Bit));
    if (!group || group == &LuminanceGroupBox) {
        LuminanceGroupBox.SetText(GetLuminanceCaption());
        for (int tag = 0; tag < LuminanceCount; tag++)
            ShowLuminance(tag);
    }
    // Every refresh except one aimed at the OK button itself re-evaluates OK from the element and
    // the typed numbers.
    if (group != &FormOKButton) FormOKButton.SetEnabled(Element->IsValid() && AreNumbersValid());
    Updating = false;
}

void THDRStaticMetadataForm::EOTFCheckBoxClick(int tag) {
    // Refresh's SetChecked calls raise OnClick; this guard stops them writing back into the
    // element.
    if (Updating) return;
    Element->SetEOTF(EOTFs[tag].Bit, EOTFBoxes[tag]->IsChecked());
    Refresh(&EOTFGroupBox);
}

void THDRStaticMetadataForm::TypeCheckBoxClick() {
    if (Updating) return;
    Element->SetMetadataType(Type1.Bit, TypeCheckBox0.IsChecked());
    Refresh(&TypeGroupBox);
}

void THDRStaticMetadataForm::LuminanceChange(int tag) {
    if (Updating) return;
    // The value is written on every keystroke, so the element and the OK button follow the typing
    // at once.
    Element->SetLuminance(tag, ReadInt(*LuminanceEdits[tag]));
    Refresh(&LuminanceGroupBox);
}

// Leaving the edit writes nothing. The refresh lets ShowLuminance replace the typed text with the
// element's formatted value now that the edit has lost the focus.
void THDRStaticMetadataForm::LuminanceExit(int tag) {
    (void)tag;
    if (Updating) return;
    Refresh(&LuminanceGroupBox);
}
