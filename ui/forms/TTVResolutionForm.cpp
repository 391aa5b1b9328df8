/*
 * Specialises TVideoCodeForm for TVResolutionClass records: the overrides pass mode, format, code
 * and validity straight to the record. The form adds one Native check box, which RefreshOwn keeps
 * in step with the record. The base Layout receives the mode and format counts and the widest
 * format text found across all modes.
 */
#include "ui/forms/TTVResolutionForm.h"

#include "model/TVCodeTable.h"

#include <algorithm>

namespace {

// Code 0 is reserved.
const int LowestTVCode = 1;
const int TextSize = 64;

} // namespace

TTVResolutionForm::TTVResolutionForm(Form *owner)
    : TVideoCodeForm(owner, "TV Resolution", LowestTVCode) {
    CreateControls();
    Native.Create(*this, "Native format");
    CreateFormButtons(FormOKButton, FormCancelButton);
    Native.OnClick = [this] { NativeClick(); };

    // The format row centred, the native box under it.
    Layout({TVModeCount, TVModeFormatCount, GetWidestFormat(), false}, &Native,
           CheckBoxWidth(Native.GetText()), M.CheckBoxHeight);
    CenterOnOwner();
}

// The widest rate of any resolution.
int TTVResolutionForm::GetWidestFormat() const {
    // A separate probe record is measured, so the edited record is untouched and need not be set
    // yet during construction.
    TVResolutionClass probe;
    char text[TextSize];
    int widest = 0;
    for (int mode = 0; mode < TVModeCount; mode++) {
        probe.SetMode(mode);
        // Formats are read until GetFormatText fails, so each mode uses its own number of formats.
        for (int format = 0; probe.GetFormatText(format, text, sizeof text); format++)
            widest = std::max(widest, TextWidth(text));
    }
    return widest;
}

bool TTVResolutionForm::GetFormatText(int format, char *buffer, int size) {
    // With no record, there are no format texts.
    return Resolution && Resolution->GetFormatText(format, buffer, size);
}

void TTVResolutionForm::RefreshOwn(const Control *sender) {
    // The box is not re-set when it caused the change.
    if (sender == &Native) return;
    Native.SetEnabled(Resolution->CanNative());
    Native.SetChecked(Resolution->GetNative());
}

void TTVResolutionForm::NativeClick() {
    if (Updating) return;
    Resolution->SetNative(Native.IsChecked());
    Refresh(&Native);
}
