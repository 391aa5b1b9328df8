/*
 * Builds the Colorimetry dialog, with one check box per entry of the Colorimetry and Metadata
 * caption tables; each box is tied by its position to that entry's bit. The constructor creates
 * the controls, sizes them from their measured captions and refreshes all of them when the window
 * is shown. A click writes the box's state into the element and then re-reads the group. While
 * Refresh sets the boxes, the Updating flag keeps the click handlers from writing.
 */
#include "ui/forms/TColorimetryForm.h"

#include "model/ElementCaptions.h"

#include <algorithm>

using namespace ColorimetryCaptions;

TColorimetryForm::TColorimetryForm(Form *owner) : TCommonForm(owner, "Colorimetry") {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] { Refresh(nullptr); };
}

void TColorimetryForm::CreateControls() {
    // Creation order is the tab order.
    ColorimetryGroupBox.Create(*this, ColorimetryGroup);
    // The vector order must match the caption table: box i takes Colorimetry[i]'s caption here,
    // and TagOf later maps that box back to the same entry's bit.
    ColorimetryBoxes = {&ColorimetryCheckBox0, &ColorimetryCheckBox1, &ColorimetryCheckBox2,
                        &ColorimetryCheckBox3, &ColorimetryCheckBox4, &ColorimetryCheckBox5,
                        &ColorimetryCheckBox6, &ColorimetryCheckBox7, &ColorimetryCheckBox8};
    for (size_t i = 0; i < ColorimetryBoxes.size(); i++) {
        CheckBox &box = *ColorimetryBoxes[i];
        box.Create(*this, Colorimetry[i].Caption);
        // The box is a member of the form, so the captured reference stays valid for as long as
        // the window exists.
        box.OnClick = [this, &box] { ColorimetryCheckBoxClick(box); };
    }

    MetadataGroupBox.Create(*this, MetadataGroup);
    MetadataBoxes = {&MetadataCheckBox0, &MetadataCheckBox1, &MetadataCheckBox2,
                     &MetadataCheckBox3};
    for (size_t i = 0; i < MetadataBoxes.size(); i++) {
        CheckBox &box = *MetadataBoxes[i];
        box.Create(*this, Metadata[i].Caption);
        box.OnClick = [this, &box] { MetadataCheckBoxClick(box); };
    }

    CreateFormButtons(FormOKButton, FormCancelButton);
}

// Both groups stacked at the common dialog width unless a caption needs more.
void TColorimetryForm::Layout() {
    // The width starts at the common dialog width and grows to the widest check box or group
    // caption plus an inset on each side, so no caption is cut.
    int width = M.FormWidth;
    for (const std::vector<CheckBox *> *boxes : {&ColorimetryBoxes, &MetadataBoxes})
        for (const CheckBox *box : *boxes)
            width = std::max(width, CheckBoxWidth(box->GetText()) + 2 * M.GroupInset);
    for (const GroupBox *group : {&ColorimetryGroupBox, &MetadataGroupBox})
        width = std::max(width, TextWidth(group->GetText()) + 2 * M.GroupInset);

    // The metadata group starts a caption gap below the bottom of the colorimetry group; OK and
    // Cancel go one unit under it, ending at the groups' right edge.
    int top = LayoutBoxes(ColorimetryGroupBox, ColorimetryBoxes, width, M.Unit);
    top = LayoutBoxes(MetadataGroupBox, MetadataBoxes, width, top + M.GroupCaptionGap);
    int bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + width, top + M.Unit);
    SetClientSize(width + 2 * M.Unit, bottom + M.Unit);
}

int TColorimetryForm::LayoutBoxes(GroupBox &group, const std::vector<CheckBox *> &boxes, int width,
                                  int top) {
    int left = M.Unit + M.GroupInset;
    // The group is GroupTop, then one CheckBoxHeight per box, then GroupBottom tall; nine boxes
    // give GroupTop + 9 × CheckBoxHeight + GroupBottom.
    int row = top + M.GroupTop;
    for (CheckBox *box : boxes) {
        box->SetBounds(left, row, CheckBoxWidth(box->GetText()), M.CheckBoxHeight);
        row += M.CheckBoxHeight;
    }
    int bottom = row + M.GroupBottom;
    group.SetBounds(M.Unit, top, width, bottom - top);
    return bottom;
}

void TColorimetryForm::Refresh(const Control *group) {
    if (!Element) return;
    // While this is set, both click handlers return at once, so setting the boxes here never
    // writes back into the element.
    Updating = true;
    if (!group || group == &ColorimetryGroupBox)
        for (CheckBox *box : ColorimetryBoxes)
            box->SetChecked(
                Element->GetColorimetry(Colorimetry[TagOf(ColorimetryBoxes, *box)].Bit));
    if (!group || group == &MetadataGroupBox)
        for (CheckBox *box : MetadataBoxes)
            box->SetChecked(Element->GetMetadata(Metadata[TagOf(MetadataBoxes, *box)].Bit));
    Updating = false;
}

void TColorimetryForm::ColorimetryCheckBoxClick(CheckBox &box) {
    if (Updating) return;
    Element->SetColorimetry(Colorimetry[TagOf(ColorimetryBoxes, box)].Bit, box.IsChecked());
    // Re-reads the group so that every box shows what the element holds after the change.
    Refresh(&ColorimetryGroupBox);
}

void TColorimetryForm::MetadataCheckBoxClick(CheckBox &box) {
    if (Updating) return;
    Element->SetMetadata(Metadata[TagOf(MetadataBoxes, box)].Bit, box.IsChecked());
    Refresh(&MetadataGroupBox);
}
