#pragma once

#include "model/AudioCodeTable.h"
#include "model/SpeakerSetupClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"
#include "ui/window/GroupBox.h"
#include "ui/window/PushButton.h"

// "Speaker Setup": edits a speaker allocation data block in place, one check box per speaker
// position, with the stereo, 5.1 and 7.1 presets and Reset. Every setting is valid; the caller
// discards the element on Cancel.
class TSpeakerSetupForm : public TCommonForm {
  public:
    static const int SpeakerCount = SpeakerPositionCount;

    explicit TSpeakerSetupForm(Form *owner);

    void SetElement(SpeakerSetupClass *element) { Element = element; }
    // Shows the element in the group's controls (null: all of them).
    void Refresh(const Control *group);

    void SpeakerCheckBoxClick(int tag);
    void Speaker20ButtonClick();
    void Speaker51ButtonClick();
    void Speaker71ButtonClick();
    void SpeakerResetButtonClick();

    GroupBox SpeakerGroupBox;
    CheckBox SpeakerCheckBox0, SpeakerCheckBox1, SpeakerCheckBox2, SpeakerCheckBox3,
        SpeakerCheckBox4, SpeakerCheckBox5, SpeakerCheckBox6, SpeakerCheckBox7, SpeakerCheckBox8,
        SpeakerCheckBox9, SpeakerCheckBox10, SpeakerCheckBox11, SpeakerCheckBox12,
        SpeakerCheckBox13, SpeakerCheckBox14, SpeakerCheckBox15, SpeakerCheckBox16,
        SpeakerCheckBox17, SpeakerCheckBox18, SpeakerCheckBox19;
    PushButton Speaker20Button;
    PushButton Speaker51Button;
    PushButton Speaker71Button;
    PushButton SpeakerResetButton;

    PushButton FormOKButton;
    PushButton FormCancelButton;

    CheckBox *const SpeakerCheckBoxes[SpeakerCount] = {
        &SpeakerCheckBox0,  &SpeakerCheckBox1,  &SpeakerCheckBox2,  &SpeakerCheckBox3,
        &SpeakerCheckBox4,  &SpeakerCheckBox5,  &SpeakerCheckBox6,  &SpeakerCheckBox7,
        &SpeakerCheckBox8,  &SpeakerCheckBox9,  &SpeakerCheckBox10, &SpeakerCheckBox11,
        &SpeakerCheckBox12, &SpeakerCheckBox13, &SpeakerCheckBox14, &SpeakerCheckBox15,
        &SpeakerCheckBox16, &SpeakerCheckBox17, &SpeakerCheckBox18, &SpeakerCheckBox19};

  private:
    void CreateControls();
    void Layout();
    void Run(bool (SpeakerSetupClass::*action)());

    PushButton *const GroupButtons[4] = {&Speaker20Button, &Speaker51Button, &Speaker71Button,
                                         &SpeakerResetButton};
    SpeakerSetupClass *Element = nullptr;
    bool Updating = false;
};
