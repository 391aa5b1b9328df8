#pragma once

#include "model/AddDataClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/GroupBox.h"
#include "ui/window/PushButton.h"
#include "ui/window/RadioButton.h"

#include <vector>

// "Add Data Block": picks the kind of a new data block among the kinds that fit the bytes the
// extension block has left, one radio button per kind. The choice record is the caller's; it
// reads the choice on OK. The CEA-861 and DisplayID windows differ only in their buttons.
class TAddDataForm : public TCommonForm {
  public:
    // Shows the record in the type group (or everything for null) and enables OK.
    void Refresh(const Control *group);

    // A radio button's click: the button's choice number.
    void TypeRadioButtonClick(int choice);

    GroupBox TypeGroupBox;
    PushButton FormOKButton;
    PushButton FormCancelButton;

  protected:
    // The radio button of one kind of data block.
    struct KindButton {
        int Kind;
        RadioButton *Button;
    };

    explicit TAddDataForm(Form *owner);
    // Creates the group with the button of each choice of `kinds`, in the order of the choices,
    // and lays them out. `buttons` has one button for every kind offered.
    template <int N>
    void CreateControls(const AddDataClass &kinds, const KindButton (&buttons)[N]) {
        CreateControls(kinds, buttons, N);
    }
    void SetChoices(AddDataClass *element) { Element = element; }

  private:
    void CreateControls(const AddDataClass &kinds, const KindButton *buttons, int count);
    void Layout();

    std::vector<RadioButton *> Buttons;
    AddDataClass *Element = nullptr;
    bool Updating = false;
};
