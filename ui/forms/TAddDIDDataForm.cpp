#include "ui/forms/TAddDIDDataForm.h"

TAddDIDDataForm::TAddDIDDataForm(Form *owner) : TAddDataForm(owner) {
    // By choice number.
    RadioButton *const buttons[AddDIDDataClass::ChoiceCount] = {
        &DetailedResolutionsRadioButton,
        &TiledDisplayTopologyRadioButton,
    };
    CreateControls(AddDIDDataClass(), buttons);
}
