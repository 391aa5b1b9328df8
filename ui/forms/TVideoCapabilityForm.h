#pragma once

#include "model/ElementCaptions.h"
#include "model/VideoCapabilityClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"
#include "ui/window/GroupBox.h"
#include "ui/window/PushButton.h"
#include "ui/window/RadioButton.h"

// "Video Capability": edits the overscan pairs and selectable quantization ranges of a video
// capability data block in place. Every combination is valid; the caller discards the element
// on Cancel.
class TVideoCapabilityForm : public TCommonForm {
  public:
    explicit TVideoCapabilityForm(Form *owner);

    void SetElement(VideoCapabilityClass *element) { Element = element; }
    // Shows the element in one group's controls, or in all of them for null.
    void Refresh(const Control *group);

    void TVRadioButtonClick(int value);
    void PCRadioButtonClick(int value);
    void NativeRadioButtonClick(int value);
    void RGBCheckBoxClick();
    void YCCCheckBoxClick();

    GroupBox TVGroupBox;
    RadioButton TVRadioButton0, TVRadioButton1, TVRadioButton2, TVRadioButton3;
    GroupBox PCGroupBox;
    RadioButton PCRadioButton0, PCRadioButton1, PCRadioButton2, PCRadioButton3;
    GroupBox NativeGroupBox;
    RadioButton NativeRadioButton0, NativeRadioButton1, NativeRadioButton2, NativeRadioButton3;
    GroupBox QuantizationGroupBox;
    CheckBox RGBCheckBox;
    CheckBox YCCCheckBox;

    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    static const int PairValues = VideoCapabilityCaptions::PairValues;
    // An overscan group: its frame, its buttons by pair value and the pair's bit and captions.
    struct PairGroup {
        GroupBox *Group;
        RadioButton *Buttons[PairValues];
        const VideoCapabilityCaptions::Pair *Pair;
    };

    void CreateControls();
    void Layout();
    // Radio buttons, or check boxes, one under another; returns the group's bottom.
    int LayoutGroup(GroupBox &group, Control *const *members, int count, bool radio, int width,
                    int top);
    void SetPair(const PairGroup &pair, int value);
    void ShowPair(const PairGroup &pair);

    PairGroup TV, PC, Native;
    VideoCapabilityClass *Element = nullptr;
    bool Updating = false;
};
