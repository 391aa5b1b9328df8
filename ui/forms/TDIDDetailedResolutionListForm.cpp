#include "ui/forms/TDIDDetailedResolutionListForm.h"

#include "model/DIDDetailedResolutionListClass.h"
#include "model/ListRows.h"
#include "model/TimingGeometry.h"
#include "ui/forms/TDetailedResolutionForm.h"

namespace {

// A data block holds at most five timings: all of them in view.
const int DetailedRows = 5;

} // namespace

TDIDDetailedResolutionListForm::TDIDDetailedResolutionListForm(Form *owner)
    : TCommonForm(owner, "Detailed Resolutions"), ReferenceResolution(TimingGeometry::Descriptor),
      Detailed(DetailedGroupBox, DetailedListBox, DetailedAddButton, DetailedEditButton,
               DetailedDeleteButton, DetailedDeleteAllButton, DetailedResetButton, DetailedUpButton,
               DetailedDownButton, ListRows::DetailedCaption) {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] { Refresh(nullptr, -1); };
}

void TDIDDetailedResolutionListForm::SetElement(DIDDetailedResolutionListClass *list,
                                                const DetailedResolutionClass &reference) {
    List = list;
    ReferenceResolution = reference;
    // Type I or type VII, as the block holds them.
    if (List) ReferenceResolution.SetType(List->GetTimingType());
}

void TDIDDetailedResolutionListForm::CreateControls() {
    // Creation order is the tab order.
    Detailed.Create(*this);
    CreateFormButtons(FormOKButton, FormCancelButton);

    DetailedListBox.OnDrawRow = [this](ListRow &row) { DetailedListBoxDrawItem(row); };
    DetailedAddButton.OnClick = [this] { DetailedAddButtonClick(); };
    DetailedEditButton.OnClick = [this] { DetailedEditButtonClick(); };
    Detailed.Attach([this] { return List; },
                    [this](int index) { Refresh(&DetailedGroupBox, index); });
}

// The group as wide as the resolution lists of the other windows, or as the row of five buttons
// and two arrows under the list; OK and Cancel under it at the right.
void TDIDDetailedResolutionListForm::Layout() {
    int width = ListGroup::GetListWidth(*this) + 2 * M.GroupInset;
    int bottom = Detailed.Layout(*this, M.Unit, M.Unit, width, ListHeight(DetailedRows));
    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + width, bottom + M.Unit);
    SetClientSize(width + 2 * M.Unit, bottom + M.Unit);
}

// ---- Refreshing ----

void TDIDDetailedResolutionListForm::Refresh(const Control *group, int index) {
    if (!List) return;
    Updating = true;
    if (!group || group == &DetailedGroupBox) {
        DetailedGroupBox.SetText(ListRows::SlotsCaption(*List, ListRows::DetailedCaption));
        FillList(index);
        Detailed.RefreshButtons(*List);
    }
    Updating = false;
}

void TDIDDetailedResolutionListForm::FillList(int index) {
    bool usable = List->GetCapacity() > 0;
    Detailed.SetListEnabled(usable);
    Detailed.Fill(ListRows::DIDDetailed(*List, GetDash()), usable ? index : -1);
}

// Rows that cannot be edited, the placeholder among them, are grey.
void TDIDDetailedResolutionListForm::DetailedListBoxDrawItem(ListRow &row) {
    bool normal = List && List->CanEdit(row.Index);
    DrawItem(DetailedListBox, row, DetailedListBox.GetRow(row.Index).c_str(), normal, false);
}

// ---- List actions ----

void TDIDDetailedResolutionListForm::DetailedAddButtonClick() {
    Detailed.AddIn<TDetailedResolutionForm>(this, ReferenceResolution);
}

void TDIDDetailedResolutionListForm::DetailedEditButtonClick() {
    Detailed.EditIn<TDetailedResolutionForm>(this, DetailedResolutionClass(List->GetTimingType()));
}
