/*
 * Edits the capability bits of an element: three radio groups each show a two-bit value as one of
 * four buttons, and two checkboxes each show one bit. Each PairGroup binds a group box and its
 * four buttons to an entry of Pairs, which supplies the captions and the lower of the two bits.
 * Click handlers write the bits into Element and then call Refresh for their own group. Refresh
 * raises Updating while it sets the controls, so the clicks this causes are ignored.
 */
#include "ui/forms/TVideoCapabilityForm.h"

#include <algorithm>
#include <string>

using namespace VideoCapabilityCaptions;

// TV, PC and Native take Pairs[0], Pairs[1] and Pairs[2], and list their buttons by value 0 to 3.
TVideoCapabilityForm::TVideoCapabilityForm(Form *owner)
    : TCommonForm(owner, "Video Capability"), TV{&TVGroupBox,
                                                 {&TVRadioButton0, &TVRadioButton1, &TVRadioButton2,
                                                  &TVRadioButton3},
                                                 &Pairs[0]},
      PC{&PCGroupBox,
         {&PCRadioButton0, &PCRadioButton1, &PCRadioButton2, &PCRadioButton3},
         &Pairs[1]},
      Native{&NativeGroupBox,
             {&NativeRadioButton0, &NativeRadioButton1, &NativeRadioButton2, &NativeRadioButton3},
             &Pairs[2]} {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] { Refresh(nullptr); };
}

void TVideoCapabilityForm::CreateControls() {
    // Creation order is the tab order.
    struct GroupClick {
        const PairGroup &Pair;
        void (TVideoCapabilityForm::*Click)(int);
    };
    const GroupClick groups[] = {
        {TV, &TVideoCapabilityForm::TVRadioButtonClick},
        {PC, &TVideoCapabilityForm::PCRadioButtonClick},
        {Native, &TVideoCapabilityForm::NativeRadioButtonClick},
    };
    for (const GroupClick &g : groups) {
        g.Pair.Group->Create(*this, g.Pair.Pair->Group);
        // The button's index is the value it stands for, captured by value and passed to the
        // group's handler.
        for (int value = 0; value < PairValues; value++) {
            g.Pair.Buttons[value]->Create(*this, g.Pair.Pair->Values[value]);
            auto click = g.Click;
            g.Pair.Buttons[value]->OnClick = [this, click, value] { (this->*click)(value); };
        }
    }
    QuantizationGroupBox.Create(*this, QuantizationGroup);
    RGBCheckBox.Create(*this, RGBRange.Caption);
    YCCCheckBox.Create(*this, YCCRange.Caption);
    RGBCheckBox.OnClick = [this] { RGBCheckBoxClick(); };
    YCCCheckBox.OnClick = [this] { YCCCheckBoxClick(); };

    CreateFormButtons(FormOKButton, FormCancelButton);
}

// The four groups stacked at the common dialog width unless a caption needs more.
void TVideoCapabilityForm::Layout() {
    // The width starts at M.FormWidth and grows only for a caption or button wider than that, with
    // the group insets.
    int width = M.FormWidth;
    for (const PairGroup *pair : {&TV, &PC, &Native}) {
        width = std::max(width, TextWidth(pair->Group->GetText()) + 2 * M.GroupInset);
        for (const RadioButton *button : pair->Buttons)
            width = std::max(width, RadioButtonWidth(button->GetText()) + 2 * M.GroupInset);
    }
    width = std::max(width, TextWidth(QuantizationGroupBox.GetText()) + 2 * M.GroupInset);
    for (const CheckBox *box : {&RGBCheckBox, &YCCCheckBox})
        width = std::max(width, CheckBoxWidth(box->GetText()) + 2 * M.GroupInset);

    int top = M.Unit;
    for (const PairGroup *pair : {&TV, &PC, &Native}) {
        Control *const members[] = {pair->Buttons[0], pair->Buttons[1], pair->Buttons[2],
                                    pair->Buttons[3]};
        // GroupCaptionGap follows each pair group; the quantization group comes last and gets
        // none.
        top = LayoutGroup(*pair->Group, members, PairValues, true, width, top) + M.GroupCaptionGap;
    }
    Control *const boxes[] = {&RGBCheckBox, &YCCCheckBox};
    top = LayoutGroup(QuantizationGroupBox, boxes, 2, false, width, top);

    // The buttons' right edge is the groups' right edge, M.Unit + width.
    int bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + width, top + M.Unit);
    SetClientSize(width + 2 * M.Unit, bottom + M.Unit);
}

int TVideoCapabilityForm::LayoutGroup(GroupBox &group, Control *const *members, int count,
                                      bool radio, int width, int top) {
    // Every group sits in one column at M.Unit, so members all start at the same inset.
    int left = M.Unit + M.GroupInset;
    int height = radio ? M.RadioHeight : M.CheckBoxHeight;
    int row = top + M.GroupTop;
    for (int i = 0; i < count; i++) {
        std::string caption = members[i]->GetText();
        members[i]->SetBounds(left, row, radio ? RadioButtonWidth(caption) : CheckBoxWidth(caption),
                              height);
        row += height;
    }
    int bottom = row + M.GroupBottom;
    group.SetBounds(M.Unit, top, width, bottom - top);
    return bottom;
}

// Pair value n is (high, low) = (n / 2, n % 2); the low bit is set first.
void TVideoCapabilityForm::SetPair(const PairGroup &pair, int value) {
    // Value 2 clears LowBit and sets LowBit + 1; value 3 sets both.
    Element->SetCapability(pair.Pair->LowBit, (value & 1) != 0);
    Element->SetCapability(pair.Pair->LowBit + 1, (value & 2) != 0);
}

void TVideoCapabilityForm::ShowPair(const PairGroup &pair) {
    // LowBit + 1 set and LowBit clear gives 2, so only button 2 is checked.
    int value = (Element->GetCapability(pair.Pair->LowBit + 1) ? 2 : 0) +
                (Element->GetCapability(pair.Pair->LowBit) ? 1 : 0);
    for (int n = 0; n < PairValues; n++)
        pair.Buttons[n]->SetChecked(n == value);
}

void TVideoCapabilityForm::Refresh(const Control *group) {
    if (!Element) return;
    // Keeps the clicks caused by SetChecked from writing back into Element.
    Updating = true;
    for (const PairGroup *pair : {&TV, &PC, &Native})
        if (!group || group == pair->Group) ShowPair(*pair);
    if (!group || group == &QuantizationGroupBox) {
        RGBCheckBox.SetChecked(Element->GetCapability(RGBRange.Bit));
        YCCCheckBox.SetChecked(Element->GetCapability(YCCRange.Bit));
    }
    Updating = false;
}

void TVideoCapabilityForm::TVRadioButtonClick(int value) {
    if (Updating) return;
    SetPair(TV, value);
    Refresh(&TVGroupBox);
}

void TVideoCapabilityForm::PCRadioButtonClick(int value) {
    if (Updating) return;
    SetPair(PC, value);
    Refresh(&PCGroupBox);
}

void TVideoCapabilityForm::NativeRadioButtonClick(int value) {
    if (Updating) return;
    SetPair(Native, value);
    Refresh(&NativeGroupBox);
}

void TVideoCapabilityForm::RGBCheckBoxClick() {
    if (Updating) return;
    // The checkbox's new state goes straight to its bit; the refresh then shows what Element
    // holds.
    Element->SetCapability(RGBRange.Bit, RGBCheckBox.IsChecked());
    Refresh(&QuantizationGroupBox);
}

void TVideoCapabilityForm::YCCCheckBoxClick() {
    if (Updating) return;
    Element->SetCapability(YCCRange.Bit, YCCCheckBox.IsChecked());
    Refresh(&QuantizationGroupBox);
}
