#pragma once

#include "model/TVResolutionListClass.h"
#include "ui/forms/ListGroup.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"

// "TV Resolutions": edits a video data block's short video descriptors in place, and switches
// the block between the plain and the YCbCr 4:2:0 kind. Add... and Edit... open the descriptor
// window; the caller acts on OK only.
class TTVResolutionListForm : public TCommonForm {
  public:
    explicit TTVResolutionListForm(Form *owner);

    void SetElement(TVResolutionListClass *list) { List = list; }
    // Refreshes the group (null or TVGroupBox), selecting `index` in the list.
    void Refresh(const Control *group, int index);

    void YCbCr420Click();
    void TVListBoxDrawItem(ListRow &row);
    void TVAddButtonClick();
    void TVEditButtonClick();

    GroupBox TVGroupBox;
    CheckBox YCbCr420;
    ListBox TVListBox;
    PushButton TVAddButton, TVEditButton, TVDeleteButton, TVDeleteAllButton, TVResetButton;
    BitmapButton TVUpButton, TVDownButton;
    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    void CreateControls();
    void Layout();
    void FillList(int index);

    TVResolutionListClass *List = nullptr;
    bool Updating = false;
    ListGroup TV;
};
