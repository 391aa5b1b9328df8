#pragma once

#include "model/DetailedResolutionClass.h"
#include "ui/forms/ListGroup.h"
#include "ui/forms/TCommonForm.h"

class DIDDetailedResolutionListClass;

// "Detailed Resolutions": edits the timings of one DisplayID detailed resolutions data block in
// place, each timing in the detailed resolution window. The caller stores the list on OK and
// discards it on Cancel.
class TDIDDetailedResolutionListForm : public TCommonForm {
  public:
    explicit TDIDDetailedResolutionListForm(Form *owner);

    // `reference` gives the starting values of a new timing; it is taken in the 20-byte form.
    void SetElement(DIDDetailedResolutionListClass *list, const DetailedResolutionClass &reference);
    // Shows the list in the group (everything for null) and selects `index` in it.
    void Refresh(const Control *group, int index);

    void DetailedListBoxDrawItem(ListRow &row);
    void DetailedAddButtonClick();
    void DetailedEditButtonClick();

    GroupBox DetailedGroupBox;
    ListBox DetailedListBox;
    PushButton DetailedAddButton, DetailedEditButton, DetailedDeleteButton, DetailedDeleteAllButton,
        DetailedResetButton;
    BitmapButton DetailedUpButton, DetailedDownButton;

    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    void CreateControls();
    void Layout();
    void FillList(int index);

    DIDDetailedResolutionListClass *List = nullptr;
    DetailedResolutionClass ReferenceResolution;
    bool Updating = false;
    ListGroup Detailed;
};
