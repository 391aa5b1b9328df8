#pragma once

#include "model/StandardResolutionClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/ComboBox.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"

// "Standard Resolution": edits one standard timing code in place, either a row of the mode list
// or a free width and height under "Other resolution", and its refresh rate.
class TStandardResolutionForm : public TCommonForm {
  public:
    explicit TStandardResolutionForm(Form *owner);

    void SetElement(StandardResolutionClass *resolution) { Resolution = resolution; }
    // Shows the record; sender is the control whose change caused the refresh, or null. The
    // sender keeps what the user put there.
    void Refresh(const Control *sender);

    void ModeComboBoxChange();
    void WidthChange();
    void WidthExit();
    void HeightChange();
    void HeightExit();
    void RateChange();
    void RateExit();

    GroupBox ResolutionGroupBox;
    ComboBox ModeComboBox;
    Edit Width;
    Label ByLabel;
    Edit Height;
    Label AtLabel;
    Label RateLabel;
    Edit Rate;
    Label HzLabel;
    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    void CreateControls();
    int GetGroupWidth() const;
    void Layout();
    void FillModes();
    // The row under the mode list: width, "x", height, "@", rate and "Hz" spread across the
    // list's width for a free resolution, else "Refresh rate:", rate and "Hz" centred under it.
    void LayoutRateRow(bool other);
    void ShowNumber(Edit &edit, int value, const Control *sender);

    StandardResolutionClass *Resolution = nullptr;
    bool Updating = false;
    int GroupWidth = 0;
    int RowTop = 0;
};
