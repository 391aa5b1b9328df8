#include "ui/forms/THDMIResolutionForm.h"

namespace {

// Any byte may be typed as a code.
const int LowestHDMICode = 0;
// Lines of the opened lists: the modes, and the formats of the fullest mode.
const int ModeLines = 3;
const int FormatLines = 3;
// The widest format name, for the width of its list.
const char WidestFormat[] = "99 Hz (99:9)";

} // namespace

THDMIResolutionForm::THDMIResolutionForm(Form *owner)
    : TVideoCodeForm(owner, "HDMI Resolution", LowestHDMICode) {
    CreateControls();
    CreateFormButtons(FormOKButton, FormCancelButton);
    // The format row across the group.
    Layout({ModeLines, FormatLines, TextWidth(WidestFormat), true}, nullptr, 0, 0);
    CenterOnOwner();
}

bool THDMIResolutionForm::GetModeText(int mode, char *buffer, int size) {
    return Resolution && Resolution->GetModeName(mode, buffer, size);
}

bool THDMIResolutionForm::GetFormatText(int format, char *buffer, int size) {
    return Resolution && Resolution->GetFormatName(format, buffer, size);
}
