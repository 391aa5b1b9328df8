#pragma once

#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"
#include "ui/window/ComboBox.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"
#include "ui/window/RadioButton.h"

class DetailedResolutionClass;

// Edits one detailed timing in place: the timing mode, the geometry and polarities of both
// directions, the three rates, interlace and the native flag. Every keystroke goes to the
// record, which recalculates what depends on it; the window only mirrors the record.
class TDetailedResolutionForm : public TCommonForm {
  public:
    // What a refresh brings up to date.
    enum RefreshGroup {
        TimingGroup = 1,     // the timing list and the Copy, Paste and Reset buttons
        ParametersGroup = 2, // the geometry, the polarities and OK
        FrequencyGroup = 4,  // the rates, interlace, native and OK
        AllGroups = TimingGroup | ParametersGroup | FrequencyGroup,
    };

    explicit TDetailedResolutionForm(Form *owner);

    // The record is not owned; the caller keeps it and decides on the modal result.
    void SetElement(DetailedResolutionClass *resolution);
    void Refresh(int groups);

    void FormShow();
    void TimingComboBoxChange();
    void TimingCopyButtonClick();
    void TimingPasteButtonClick();
    void TimingResetButtonClick();
    void Last0Click();
    void Last1Click();
    void Last2Click();
    void HActiveChange();
    void HFrontChange();
    void HSyncChange();
    void HBackChange();
    void HBlankChange();
    void HTotalChange();
    void HPolarityChange();
    void VActiveChange();
    void VFrontChange();
    void VSyncChange();
    void VBackChange();
    void VBlankChange();
    void VTotalChange();
    void VPolarityChange();
    void LastRate0Click();
    void LastRate1Click();
    void LastRate2Click();
    void VRateChange();
    void HRateChange();
    void PClockChange();
    void HActiveExit();
    void HFrontExit();
    void HSyncExit();
    void HBackExit();
    void HBlankExit();
    void HTotalExit();
    void VActiveExit();
    void VFrontExit();
    void VSyncExit();
    void VBackExit();
    void VBlankExit();
    void VTotalExit();
    void VRateExit();
    void HRateExit();
    void PClockExit();
    void InterlacedClick();
    void NativeClick();

    Label Timing;
    ComboBox TimingComboBox;
    PushButton TimingCopyButton, TimingPasteButton, TimingResetButton;

    GroupBox ParametersGroupBox;
    Label Horizontal, Vertical;
    Label Active, Front, Sync, Back, Blank, Total, Polarity;
    RadioButton Last0, Last1, Last2;
    Edit HActive, HFront, HSync, HBack, HBlank, HTotal;
    ComboBox HPolarity;
    Edit VActive, VFront, VSync, VBack, VBlank, VTotal;
    ComboBox VPolarity;
    Label ActivePixels, FrontPixels, SyncPixels, BackPixels, BlankPixels, TotalPixels;
    Label ActiveLines, FrontLines, SyncLines, BackLines, BlankLines, TotalLines;

    GroupBox FrequencyGroupBox;
    Label Rate0, Rate1, Rate2;
    RadioButton LastRate0, LastRate1, LastRate2;
    Edit VRate, HRate, PClock;
    Label Hz, kHz, MHz;
    Label ActualVRate, ActualHRate;
    CheckBox Interlaced, Native;

    PushButton FormOKButton, FormCancelButton;

  private:
    void CreateControls();
    void Layout();
    void RefreshTiming();
    void RefreshParameters();
    void RefreshFrequency();
    // An edit's text, unless the user is typing into it, and its colour: input or derived state.
    void ShowNumber(Edit &edit, const std::string &text, bool input, bool valid);
    // A geometry edit's text went to its setter.
    void SetGeometry(Edit &edit, bool (DetailedResolutionClass::*setter)(int));
    void SetRate(Edit &edit, int decimals, bool (DetailedResolutionClass::*setter)(long long));
    void ChooseLast(int last);
    void ChooseLastRate(int lastRate);
    void ExitEdit();

    DetailedResolutionClass *Resolution = nullptr;
    bool Updating = false;
};
