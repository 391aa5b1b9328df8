#pragma once

#include "model/DynamicRangeLimitsClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"
#include "ui/window/Shape.h"

// "Dynamic Range Limits": edits the pixel clocks and refresh rates between which a display
// changes its timing on the fly, in place. OK waits until all four are valid; the caller
// discards the element on Cancel.
class TDynamicRangeLimitsForm : public TCommonForm {
  public:
    explicit TDynamicRangeLimitsForm(Form *owner);

    void SetElement(DynamicRangeLimitsClass *element) { Element = element; }
    // Shows the element in one group's controls, or in all of them for null.
    void Refresh(const Control *group);

    void MinPixelClockChange();
    void MaxPixelClockChange();
    void MinVRateChange();
    void MaxVRateChange();
    void RangeExit();
    void SeamlessCheckBoxClick();

    GroupBox RangeLimitsGroupBox;
    Label PixelClockLabel;
    Edit MinPixelClock;
    Shape PixelClockDash;
    Edit MaxPixelClock;
    Label MHzLabel;
    Label VRateLabel;
    Edit MinVRate;
    Shape VRateDash;
    Edit MaxVRate;
    Label HzLabel;
    CheckBox SeamlessCheckBox;

    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    void CreateControls();
    void Layout();
    // A "label min - max unit" row with its edits from `column`; returns the row's right edge.
    int LayoutPair(Label &label, Edit &min, Shape &dash, Edit &max, Label &unit, int left,
                   int column, int row);
    // Shows a value unless the user is typing in its edit; the colour always follows it.
    void ShowValue(Edit &edit, const std::string &text, bool valid);
    // A clock typed in MHz, in the kHz the element holds.
    int ReadClock(const Edit &edit);

    DynamicRangeLimitsClass *Element = nullptr;
    bool Updating = false;
};
