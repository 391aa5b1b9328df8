#include "ui/forms/TAddCEADataForm.h"

TAddCEADataForm::TAddCEADataForm(Form *owner) : TAddDataForm(owner) {
    // By choice number.
    RadioButton *const buttons[AddCEADataClass::ChoiceCount] = {
        &TVRadioButton,          &AudioRadioButton,           &SpeakerRadioButton,
        &HDMIRadioButton,        &HDMI2RadioButton,           &FreeSyncRadioButton,
        &ColorimetryRadioButton, &VideoCapabilityRadioButton, &HDRStaticRadioButton,
    };
    CreateControls(AddCEADataClass(), buttons);
}
