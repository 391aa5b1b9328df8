#pragma once

#include "model/AudioFormatClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"
#include "ui/window/ComboBox.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"

#include <vector>

// "Audio Format": edits one short audio descriptor in place: its format, channel count and
// sample rates, and the third byte the format gives meaning to (bit depths for LPCM, a maximum
// bit rate, or flags). The caller discards the descriptor on Cancel.
class TAudioFormatForm : public TCommonForm {
  public:
    explicit TAudioFormatForm(Form *owner);

    void SetElement(AudioFormatClass *element) { Element = element; }
    // Shows the descriptor; sender is the control (or group) whose change caused the refresh,
    // or null. The sender keeps what the user put there.
    void Refresh(const Control *sender);

    void FormatComboBoxChange();
    void ChannelsComboBoxChange();
    void SampleRateCheckBoxClick(CheckBox &box);
    void BitDepthCheckBoxClick(CheckBox &box);
    void BitRateChange();
    void BitRateExit();
    void FlagsChange();
    void FlagsExit();

    GroupBox FormatGroupBox;
    ComboBox FormatComboBox;
    Label ChannelsLabel;
    ComboBox ChannelsComboBox;

    GroupBox SampleRatesGroupBox;
    CheckBox SampleRateCheckBox0, SampleRateCheckBox1, SampleRateCheckBox2, SampleRateCheckBox3,
        SampleRateCheckBox4, SampleRateCheckBox5, SampleRateCheckBox6;

    GroupBox BitDepthsGroupBox;
    CheckBox BitDepthCheckBox0, BitDepthCheckBox1, BitDepthCheckBox2;

    GroupBox BitRateGroupBox;
    Edit BitRate;
    Label BitRateLabel;

    GroupBox FlagsGroupBox;
    Edit Flags;
    Label FlagsRangeLabel;

    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    void CreateControls();
    void Layout();
    int LayoutBoxes(GroupBox &group, const std::vector<CheckBox *> &boxes, int top);
    int LayoutEditRow(GroupBox &group, Edit &edit, Label &label, int top);
    void FillComboBoxes();
    // The group that carries the descriptor's third byte, shown alone under the sample rates,
    // with OK and Cancel just below it.
    void ShowThirdByteGroup();
    void ShowNumber(Edit &edit, int value, bool valid, const Control *sender);

    std::vector<CheckBox *> SampleRateBoxes, BitDepthBoxes;
    AudioFormatClass *Element = nullptr;
    bool Updating = false;
    int GroupWidth = 0;
    // Where the alternative groups end: OK and Cancel follow the visible one.
    int BitDepthsBottom = 0, BitRateBottom = 0, FlagsBottom = 0;
};
