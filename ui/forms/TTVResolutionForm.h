#pragma once

#include "model/TVResolutionClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"
#include "ui/window/ComboBox.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"

// "TV Resolution": edits one short video descriptor in place, chosen by resolution and rate or
// typed as a code under "Other resolution", with its native flag.
class TTVResolutionForm : public TCommonForm {
  public:
    explicit TTVResolutionForm(Form *owner);

    bool SetElement(TVResolutionClass *resolution) {
        Resolution = resolution;
        return true;
    }
    // Shows the record; sender is the control whose change caused the refresh, or null. The
    // sender keeps what the user put there.
    void Refresh(const Control *sender);

    void ModeComboBoxChange();
    void FormatComboBoxChange();
    void CodeChange();
    void CodeExit();
    void NativeClick();

    GroupBox ResolutionGroupBox;
    ComboBox ModeComboBox;
    Label FormatLabel;
    ComboBox FormatComboBox;
    Label CodeLabel;
    Edit Code;
    Label CodeRangeLabel;
    CheckBox Native;
    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    void CreateControls();
    void Layout();
    int GetFormatListWidth() const;
    void PlaceLabel(Label &label, int left, int top);
    void FillModes();
    void FillFormats();

    TVResolutionClass *Resolution = nullptr;
    bool Updating = false;
};
