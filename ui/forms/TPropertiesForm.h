#pragma once

#include "model/PropertiesClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"
#include "ui/window/Shape.h"

#include <string>

// "Display Properties": edits a copy of a display's identification properties. Every keystroke
// is stored in the copy at once; invalid values show red and keep OK disabled. The caller takes
// the copy back only on OK.
class TPropertiesForm : public TCommonForm {
  public:
    explicit TPropertiesForm(Form *owner);

    void SetElement(PropertiesClass *element);
    // Shows the element's values in one group's controls, or in all of them for null.
    void Refresh(const GroupBox *group);

    void ProductIDChange();
    void ProductIDExit();
    void ProductIDResetButtonClick();
    void SerialIDChange();
    void SerialIDExit();
    void NameChange();
    void NameExit();
    void IncludeNameClick();
    void SerialNumberChange();
    void SerialNumberExit();
    void IncludeSerialNumberClick();
    void MinVRateChange();
    void MinVRateExit();
    void MaxVRateChange();
    void MaxVRateExit();
    void MinHRateChange();
    void MinHRateExit();
    void MaxHRateChange();
    void MaxHRateExit();
    void MaxPClockChange();
    void MaxPClockExit();
    void IncludeRangeLimitsClick();

    GroupBox ProductIDGroupBox;
    Label ProductIDLabel;
    Edit ProductID;
    PushButton ProductIDResetButton;
    Label SerialIDLabel;
    Edit SerialID;

    GroupBox NameGroupBox;
    Edit Name;
    CheckBox IncludeName;

    GroupBox SerialNumberGroupBox;
    Edit SerialNumber;
    CheckBox IncludeSerialNumber;

    GroupBox RangeLimitsGroupBox;
    Label VRateLabel;
    Edit MinVRate;
    Shape VRateDash;
    Edit MaxVRate;
    Label HzLabel;
    Label HRateLabel;
    Edit MinHRate;
    Shape HRateDash;
    Edit MaxHRate;
    Label kHzLabel;
    Label MaxPClockLabel;
    Edit MaxPClock;
    Label MHzLabel;
    CheckBox IncludeRangeLimits;

    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    void CreateControls();
    int GetGroupWidth() const;
    void Layout();
    // Lays out one group of edit rows and an include box at `top`; returns the group's bottom.
    int LayoutProductIDGroup(int top);
    int LayoutTextGroup(GroupBox &group, Edit &edit, CheckBox &include, int top);
    int LayoutRangeLimitsGroup(int top);
    void PlaceCheckBox(CheckBox &box, int left, int top);
    // Shows a value in an edit unless the user is typing in it; the colour always follows it.
    void ShowValue(Edit &edit, const std::string &text, bool valid);
    void ShowInt(Edit &edit, int value, bool valid);
    // The name and serial number texts: typed ones must be writable; the ones the element came
    // with are kept as they were read.
    using TextGetter = bool (PropertiesClass::*)(char *, int) const;
    bool IsShownValid(TextGetter get, bool writable, bool valid) const;
    bool IsNameShownValid() const;
    bool IsSerialNumberShownValid() const;

    PropertiesClass *Element = nullptr;
    PropertiesClass Given; // the element as it came, for the texts read from the EDID
    bool Updating = false;
    int GroupWidth = 0;
};
