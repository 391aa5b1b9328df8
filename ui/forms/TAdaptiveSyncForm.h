#pragma once

#include "model/AdaptiveSyncClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"
#include "ui/window/ComboBox.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"
#include "ui/window/RadioButton.h"
#include "ui/window/Shape.h"

// "Adaptive Sync": edits the descriptors of an adaptive sync data block in place, one at a time:
// the drop-down at the top chooses which (a block has one or two, each needing every control
// below, so the window keeps the size of one whatever the count and the drop-down lists every
// descriptor's range). OK waits until every descriptor is valid; the caller discards the element
// on Cancel.
class TAdaptiveSyncForm : public TCommonForm {
  public:
    explicit TAdaptiveSyncForm(Form *owner);

    void SetElement(AdaptiveSyncClass *element) { Element = element; }
    // Shows the chosen descriptor in one group's controls, or in all of them for null.
    void Refresh(const Control *group);
    int GetDescriptor() const { return Current; }

    void DescriptorComboBoxChange();
    void MinVRateChange();
    void MaxVRateChange();
    void VRateExit();
    void NativeRangeCheckBoxClick();
    void SeamlessCheckBoxClick();
    void VTotalRadioButtonClick(int value);
    void DurationIncreaseChange();
    void DurationDecreaseChange();
    void DurationExit();
    void IncreaseJitterCheckBoxClick();
    void DecreaseJitterCheckBoxClick();

    GroupBox DescriptorGroupBox;
    ComboBox DescriptorComboBox;

    GroupBox RangeLimitsGroupBox;
    Label VRateLabel;
    Edit MinVRate;
    Shape VRateDash;
    Edit MaxVRate;
    Label HzLabel;
    CheckBox NativeRangeCheckBox;
    CheckBox SeamlessCheckBox;

    GroupBox VTotalGroupBox;
    RadioButton VTotalRadioButton0, VTotalRadioButton1;

    GroupBox DurationGroupBox;
    Label IncreaseLabel;
    Edit DurationIncrease;
    Label IncreaseMsLabel;
    CheckBox IncreaseJitterCheckBox;
    Label DecreaseLabel;
    Edit DurationDecrease;
    Label DecreaseMsLabel;
    CheckBox DecreaseJitterCheckBox;

    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    void CreateControls();
    void Layout();
    int LayoutDurationRow(Label &label, Edit &edit, Label &unit, CheckBox &box, int left,
                          int column, int row);
    void ShowDescriptors();
    // Shows a value unless the user is typing in its edit; the colour always follows it.
    void ShowValue(Edit &edit, const std::string &text, bool valid);
    // A duration typed in milliseconds, in the hundredths the element holds.
    int ReadDuration(const Edit &edit);

    AdaptiveSyncClass *Element = nullptr;
    int Current = 0;
    bool Updating = false;
};
