/*
 * Builds the DisplayID 2.x "Add Data Block" window from a table of kinds and their buttons.
 */
#include "ui/forms/TAddDID2DataForm.h"

TAddDID2DataForm::TAddDID2DataForm(Form *owner) : TAddDataForm(owner) {
    // The kind table orders them.
    const KindButton buttons[] = {
        {DID2Kind::DetailedResolutions, &DetailedResolutionsRadioButton},
        {DID2Kind::RangeLimits, &RangeLimitsRadioButton},
        {DID2Kind::TiledTopology, &TiledDisplayTopologyRadioButton},
        {DID2Kind::AdaptiveSync, &AdaptiveSyncRadioButton},
    };
    // The default AddDID2DataClass only lists the kinds, in choice order.
    CreateControls(AddDID2DataClass(), buttons);
}
