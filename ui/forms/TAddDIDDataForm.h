#pragma once

#include "model/AddDIDDataClass.h"
#include "ui/forms/TAddDataForm.h"

// "Add Data Block" for a DisplayID extension block: detailed resolutions or a tiled display
// topology.
class TAddDIDDataForm : public TAddDataForm {
  public:
    explicit TAddDIDDataForm(Form *owner);

    bool SetElement(AddDIDDataClass *element) {
        SetChoices(element);
        return true;
    }

    RadioButton DetailedResolutionsRadioButton;
    RadioButton TiledDisplayTopologyRadioButton;
};
