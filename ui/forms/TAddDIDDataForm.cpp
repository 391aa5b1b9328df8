/*
 * Builds the DisplayID "Add Data Block" window from its kind table.
 */
#include "ui/forms/TAddDIDDataForm.h"

TAddDIDDataForm::TAddDIDDataForm(Form *owner) : TAddDataForm(owner) {
    // The kind table orders them.
    const KindButton buttons[] = {
        {DIDKind::DetailedResolutions, &DetailedResolutionsRadioButton},
        {DIDKind::TiledTopology, &TiledDisplayTopologyRadioButton},
    };
    // The default record only supplies the kinds.
    CreateControls(AddDIDDataClass(), buttons);
}
