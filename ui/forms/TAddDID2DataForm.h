#pragma once

#include "model/AddDID2DataClass.h"
#include "ui/forms/TAddDataForm.h"

// "Add Data Block" for a DisplayID 2.x extension block: type VII detailed resolutions.
class TAddDID2DataForm : public TAddDataForm {
  public:
    explicit TAddDID2DataForm(Form *owner);

    void SetElement(AddDID2DataClass *element) { SetChoices(element); }

    RadioButton DetailedResolutionsRadioButton;
};
