/*
 * Builds the speaker setup dialog over a SpeakerSetupClass element that SetElement must supply
 * before the form is shown. A check box click writes one bit into the element at once, and a
 * preset button runs one element action. Either way the handler then calls Refresh for the group,
 * which re-reads every bit and enables each of the four buttons from the element's matching Can
 * query. Updating is raised while Refresh sets the boxes, so a click event raised then writes
 * nothing back into the element.
 */
#include "ui/forms/TSpeakerSetupForm.h"

#include "model/ElementCaptions.h"

#include <algorithm>

namespace {

// Kept in GroupButtons order, because CreateControls and Layout index both arrays with the same i;
// index 3 is Reset.
const char *const ButtonCaptions[] = {"Stereo", "5.1", "7.1", "Reset"};

} // namespace

TSpeakerSetupForm::TSpeakerSetupForm(Form *owner) : TCommonForm(owner, "Speaker Setup") {
    CreateControls();
    Layout();
    CenterOnOwner();
    // Each show re-reads the whole element. With no element set, Refresh returns and the controls
    // keep what they showed.
    OnShow = [this] { Refresh(nullptr); };
}

void TSpeakerSetupForm::CreateControls() {
    // Creation order is the tab order.
    SpeakerGroupBox.Create(*this, SpeakerSetupCaptions::Group);
    // tag is both the index into SpeakerCheckBoxes and the bit number that SpeakerCheckBoxClick
    // writes. The lambda captures it by value, so each box keeps its own tag.
    for (int tag = 0; tag < SpeakerCount; tag++) {
        SpeakerCheckBoxes[tag]->Create(*this, SpeakerPositionCaptions[tag]);
        SpeakerCheckBoxes[tag]->OnClick = [this, tag] { SpeakerCheckBoxClick(tag); };
    }
    for (int i = 0; i < 4; i++)
        GroupButtons[i]->Create(*this, ButtonCaptions[i]);
    Speaker20Button.OnClick = [this] { Speaker20ButtonClick(); };
    Speaker51Button.OnClick = [this] { Speaker51ButtonClick(); };
    Speaker71Button.OnClick = [this] { Speaker71ButtonClick(); };
    SpeakerResetButton.OnClick = [this] { SpeakerResetButtonClick(); };

    CreateFormButtons(FormOKButton, FormCancelButton);
}

// The check boxes in one column, the four buttons in a row under them inside the group; OK and
// Cancel under the group at the right.
void TSpeakerSetupForm::Layout() {
    // The group's inner width is the larger of the button row and the widest check box. For
    // example, with ButtonWidth 75 and SmallGap 6 the row needs 4*75 + 3*6 = 318.
    int buttons = 4 * M.ButtonWidth + 3 * M.SmallGap;
    int row = buttons;
    for (const CheckBox *box : SpeakerCheckBoxes)
        row = std::max(row, CheckBoxWidth(box->GetText()));
    // The group is never narrower than the common form width or its own caption.
    int width = std::max({M.FormWidth, row + 2 * M.GroupInset,
                          TextWidth(SpeakerGroupBox.GetText()) + 2 * M.GroupInset});

    int top = M.Unit;
    int left = M.Unit + M.GroupInset;
    int y = top + M.GroupTop;
    for (CheckBox *box : SpeakerCheckBoxes) {
        box->SetBounds(left, y, CheckBoxWidth(box->GetText()), M.CheckBoxHeight);
        y += M.CheckBoxHeight;
    }
    // y is now below the last box. The boxes are stacked with no gap between them.
    y += M.SmallGap;
    int x = left;
    for (int i = 0; i < 4; i++) {
        GroupButtons[i]->SetBounds(x, y, M.ButtonWidth, M.ButtonHeight);
        CenterCaption(*GroupButtons[i], TextWidth(ButtonCaptions[i]));
        x += M.ButtonWidth + M.SmallGap;
    }
    // The group ends GroupBottom below the buttons. OK and Cancel go one Unit under it.
    int bottom = y + M.ButtonHeight + M.GroupBottom;
    SpeakerGroupBox.SetBounds(M.Unit, top, width, bottom - top);

    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + width, bottom + M.Unit);
    SetClientSize(width + 2 * M.Unit, bottom + M.Unit);
}

void TSpeakerSetupForm::Refresh(const Control *group) {
    if (!Element) return;
    Updating = true;
    // A null group refreshes everything. The speaker group is currently the only group, so both
    // cases do the same work.
    if (!group || group == &SpeakerGroupBox) {
        for (int tag = 0; tag < SpeakerCount; tag++)
            SpeakerCheckBoxes[tag]->SetChecked(Element->GetBit(tag));
        // The presets are re-enabled after every change, so they follow whatever the latest bit or
        // action left in the element.
        Speaker20Button.SetEnabled(Element->CanSelectStereo());
        Speaker51Button.SetEnabled(Element->CanSelect51());
        Speaker71Button.SetEnabled(Element->CanSelect71());
        SpeakerResetButton.SetEnabled(Element->CanReset());
    }
    Updating = false;
}

void TSpeakerSetupForm::SpeakerCheckBoxClick(int tag) {
    // Skips clicks raised while Refresh sets the boxes.
    if (Updating) return;
    Element->SetBit(tag, SpeakerCheckBoxes[tag]->IsChecked());
    Refresh(&SpeakerGroupBox);
}

// Runs one preset action on the element, then refreshes the group so every box shows the bits the
// action set. Button clicks are not raised by Refresh, so no Updating check is needed here.
void TSpeakerSetupForm::Run(bool (SpeakerSetupClass::*action)()) {
    (Element->*action)();
    Refresh(&SpeakerGroupBox);
}

void TSpeakerSetupForm::Speaker20ButtonClick() {
    Run(&SpeakerSetupClass::SelectStereo);
}

void TSpeakerSetupForm::Speaker51ButtonClick() {
    Run(&SpeakerSetupClass::Select51);
}

void TSpeakerSetupForm::Speaker71ButtonClick() {
    Run(&SpeakerSetupClass::Select71);
}

void TSpeakerSetupForm::SpeakerResetButtonClick() {
    Run(&SpeakerSetupClass::Reset);
}
