#pragma once

#include "model/AddDIDDataClass.h"
#include "ui/forms/TAddDataForm.h"

// "Add Data Block" for a DisplayID extension block: detailed resolutions or a tiled display
// topology.
class TAddDIDDataForm : public TAddDataForm {
  public:
    explicit TAddDIDDataForm(Form *owner);

    void SetElement(AddDIDDataClass *element) { SetChoices(element); }

    RadioButton DetailedResolutionsRadioButton;
    RadioButton TiledDisplayTopologyRadioButton;
};
