#pragma once

#include "model/AddCEADataClass.h"
#include "ui/forms/TAddDataForm.h"

// "Add Data Block" for a CEA-861 extension block: the kinds of data block its windows edit.
class TAddCEADataForm : public TAddDataForm {
  public:
    explicit TAddCEADataForm(Form *owner);

    void SetElement(AddCEADataClass *element) { SetChoices(element); }

    RadioButton TVRadioButton;
    RadioButton AudioRadioButton;
    RadioButton SpeakerRadioButton;
    RadioButton HDMIRadioButton;
    RadioButton HDMI2RadioButton;
    RadioButton FreeSyncRadioButton;
    RadioButton ColorimetryRadioButton;
    RadioButton VideoCapabilityRadioButton;
    RadioButton HDRStaticRadioButton;
    RadioButton TypeVIIRadioButton;
};
