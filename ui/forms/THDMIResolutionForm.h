#pragma once

#include "model/HDMIResolutionClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/ComboBox.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"

// "HDMI Resolution": edits one HDMI video code in place, either a format of a 4K mode or a code
// typed in under "Other resolution".
class THDMIResolutionForm : public TCommonForm {
  public:
    explicit THDMIResolutionForm(Form *owner);

    bool SetElement(HDMIResolutionClass *resolution) {
        Resolution = resolution;
        return true;
    }
    // Shows the code; sender is the control whose change caused the refresh, or null. The
    // sender keeps what the user put there.
    void Refresh(const Control *sender);

    void ModeComboBoxChange();
    void FormatComboBoxChange();
    void CodeChange();
    void CodeExit();

    GroupBox ResolutionGroupBox;
    ComboBox ModeComboBox;
    Label FormatLabel;
    ComboBox FormatComboBox;
    Label CodeLabel;
    Edit Code;
    Label CodeRangeLabel;
    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    void CreateControls();
    void Layout();
    void FillModes();
    void FillFormats();
    void PlaceLabel(Label &label, int left, int top);

    HDMIResolutionClass *Resolution = nullptr;
    bool Updating = false;
};
