#include "ui/forms/TDIDDetailedResolutionListForm.h"

#include "model/DIDDetailedResolutionListClass.h"
#include "model/TimingGeometry.h"
#include "ui/forms/TDetailedResolutionForm.h"

namespace {

const int TextSize = 256;
const char DetailedCaption[] = " Detailed resolutions ";
// A data block holds at most five timings: all of them in view.
const int DetailedRows = 5;

} // namespace

TDIDDetailedResolutionListForm::TDIDDetailedResolutionListForm(Form *owner)
    : TCommonForm(owner, "Detailed Resolutions"), ReferenceResolution(TimingGeometry::Descriptor),
      Detailed(DetailedGroupBox, DetailedListBox, DetailedAddButton, DetailedEditButton,
               DetailedDeleteButton, DetailedDeleteAllButton, DetailedResetButton, DetailedUpButton,
               DetailedDownButton, DetailedCaption) {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] { Refresh(nullptr, -1); };
}

bool TDIDDetailedResolutionListForm::SetElement(DIDDetailedResolutionListClass *list,
                                                const DetailedResolutionClass &reference) {
    List = list;
    ReferenceResolution = reference;
    ReferenceResolution.SetType(TimingGeometry::DisplayID);
    return true;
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
        char text[TextSize];
        if (List->GetSlotsLeftText(DetailedCaption, text, sizeof text))
            DetailedGroupBox.SetText(text);
        FillList(index);
        Detailed.RefreshButtons(*List);
    }
    Updating = false;
}

void TDIDDetailedResolutionListForm::FillList(int index) {
    ListBox &box = DetailedListBox;
    box.Clear();
    bool usable = List->GetCapacity() > 0;
    Detailed.SetListEnabled(usable);
    if (!usable) index = -1;
    char text[TextSize];
    DetailedResolutionClass timing(TimingGeometry::DisplayID);
    int count = 0;
    for (; List->Get(count, timing); count++)
        if (timing.GetText(text, sizeof text, GetDash())) box.Add(text);
    if (count == 0) box.Add("No detailed resolutions");
    box.SetItemIndex(index);
}

// Rows that cannot be edited, the placeholder among them, are grey.
void TDIDDetailedResolutionListForm::DetailedListBoxDrawItem(ListRow &row) {
    bool normal = List && List->CanEdit(row.Index);
    DrawItem(DetailedListBox, row, DetailedListBox.GetRow(row.Index).c_str(), normal, false);
}

// ---- List actions ----

bool TDIDDetailedResolutionListForm::EditTiming(DetailedResolutionClass &timing) {
    TDetailedResolutionForm form(this);
    form.SetElement(&timing);
    return form.ShowModal() == ModalResult::OK;
}

void TDIDDetailedResolutionListForm::DetailedAddButtonClick() {
    DetailedResolutionClass timing = ReferenceResolution;
    if (!EditTiming(timing)) return;
    List->Add(timing);
    Refresh(&DetailedGroupBox, List->GetCount() - 1);
}

void TDIDDetailedResolutionListForm::DetailedEditButtonClick() {
    int s = DetailedListBox.GetItemIndex();
    DetailedResolutionClass timing(TimingGeometry::DisplayID);
    if (!List->Get(s, timing) || !EditTiming(timing)) return;
    List->Set(s, timing);
    Refresh(&DetailedGroupBox, s);
}
