#pragma once

#include "model/AddDID2DataClass.h"
#include "ui/forms/TAddDataForm.h"

// "Add Data Block" for a DisplayID 2.x extension block: type VII detailed resolutions, range
// limits, tiled display topology, adaptive sync.
class TAddDID2DataForm : public TAddDataForm {
  public:
    explicit TAddDID2DataForm(Form *owner);

    void SetElement(AddDID2DataClass *element) { SetChoices(element); }

    RadioButton DetailedResolutionsRadioButton;
    RadioButton RangeLimitsRadioButton;
    RadioButton TiledDisplayTopologyRadioButton;
    RadioButton AdaptiveSyncRadioButton;
};
