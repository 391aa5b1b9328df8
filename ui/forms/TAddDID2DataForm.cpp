#include "ui/forms/TAddDID2DataForm.h"

TAddDID2DataForm::TAddDID2DataForm(Form *owner) : TAddDataForm(owner) {
    // The kind table orders them.
    const KindButton buttons[] = {
        {DID2Kind::DetailedResolutions, &DetailedResolutionsRadioButton},
    };
    CreateControls(AddDID2DataClass(), buttons);
}
