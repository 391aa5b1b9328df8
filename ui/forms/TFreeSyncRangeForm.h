#pragma once

#include "model/FreeSyncRangeClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"
#include "ui/window/Shape.h"

// "FreeSync Range": edits the refresh range of a FreeSync data block in place. OK waits for both
// rates; the caller discards the element on Cancel.
class TFreeSyncRangeForm : public TCommonForm {
  public:
    explicit TFreeSyncRangeForm(Form *owner);

    void SetElement(FreeSyncRangeClass *element) { Element = element; }
    // Shows the element in one group's controls, or in all of them for null.
    void Refresh(const Control *group);

    void MinVRateChange();
    void MinVRateExit();
    void MaxVRateChange();
    void MaxVRateExit();

    GroupBox RangeLimitsGroupBox;
    Label VRateLabel;
    Edit MinVRate;
    Shape VRateDash;
    Edit MaxVRate;
    Label HzLabel;

    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    void CreateControls();
    void Layout();
    // Shows a rate unless the user is typing in its edit; the colour always follows it.
    void ShowRate(Edit &edit, int value, bool valid);

    FreeSyncRangeClass *Element = nullptr;
    bool Updating = false;
};
