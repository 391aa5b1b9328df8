#include "ui/forms/TDIDDetailedResolutionListForm.h"

#include "model/DIDDetailedResolutionListClass.h"
#include "model/TimingGeometry.h"
#include "ui/ResourceIds.h"
#include "ui/forms/TDetailedResolutionForm.h"

#include <algorithm>

namespace {

const int TextSize = 256;
const char DetailedCaption[] = " Detailed resolutions ";
// A data block holds at most five timings: all of them in view.
const int DetailedRows = 5;

} // namespace

TDIDDetailedResolutionListForm::TDIDDetailedResolutionListForm(Form *owner)
    : TCommonForm(owner, "Detailed Resolutions"), ReferenceResolution(TimingGeometry::Descriptor) {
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
    DetailedGroupBox.Create(*this, DetailedCaption);
    DetailedListBox.Create(*this, M.TextHeight);
    DetailedAddButton.Create(*this, "Add...");
    DetailedEditButton.Create(*this, "Edit...");
    DetailedDeleteButton.Create(*this, "Delete");
    DetailedDeleteAllButton.Create(*this, "Delete all");
    DetailedResetButton.Create(*this, "Reset");
    DetailedUpButton.Create(*this);
    DetailedDownButton.Create(*this);
    SetArrowGlyph(DetailedUpButton, UpArrowGlyph);
    SetArrowGlyph(DetailedDownButton, DownArrowGlyph);
    CreateFormButtons(FormOKButton, FormCancelButton);

    DetailedListBox.OnDrawRow = [this](ListRow &row) { DetailedListBoxDrawItem(row); };
    DetailedListBox.OnMouseDown = [this] { DetailedListBoxClick(); };
    DetailedListBox.OnClick = [this] { DetailedListBoxSelect(); };
    DetailedListBox.OnDoubleClick = [this] { DetailedListBoxDoubleClick(); };
    DetailedAddButton.OnClick = [this] { DetailedAddButtonClick(); };
    DetailedEditButton.OnClick = [this] { DetailedEditButtonClick(); };
    DetailedDeleteButton.OnClick = [this] { DetailedDeleteButtonClick(); };
    DetailedDeleteAllButton.OnClick = [this] { DetailedDeleteAllButtonClick(); };
    DetailedResetButton.OnClick = [this] { DetailedResetButtonClick(); };
    DetailedUpButton.OnClick = [this] { DetailedUpButtonClick(); };
    DetailedDownButton.OnClick = [this] { DetailedDownButtonClick(); };
}

// The group as wide as the resolution lists of the other windows, or as the row of five buttons
// and two arrows under the list; OK and Cancel under it at the right.
void TDIDDetailedResolutionListForm::Layout() {
    int buttonRow = 4 * M.ButtonWidth + M.WideButtonWidth + 4 * M.SmallGap + M.Unit +
                    2 * M.ArrowButtonSize + M.SmallGap;
    int innerWidth = std::max(M.ListWidth, buttonRow);
    int width = innerWidth + 2 * M.GroupInset;

    int top = M.Unit;
    int inner = M.Unit + M.GroupInset;
    int listTop = top + M.GroupTop;
    int listHeight = DetailedRows * M.TextHeight + 4;
    DetailedListBox.SetBounds(inner, listTop, innerWidth, listHeight);
    int buttonTop = listTop + listHeight + M.SmallGap;
    int x = inner;
    for (PushButton *button : {&DetailedAddButton, &DetailedEditButton, &DetailedDeleteButton,
                               &DetailedDeleteAllButton, &DetailedResetButton}) {
        int buttonWidth = button == &DetailedDeleteAllButton ? M.WideButtonWidth : M.ButtonWidth;
        button->SetBounds(x, buttonTop, buttonWidth, M.ButtonHeight);
        CenterCaption(*button, TextWidth(button->GetText()));
        x += buttonWidth + M.SmallGap;
    }
    int right = inner + innerWidth;
    DetailedDownButton.SetBounds(right - M.ArrowButtonSize, buttonTop, M.ArrowButtonSize,
                                 M.ArrowButtonSize);
    DetailedUpButton.SetBounds(right - 2 * M.ArrowButtonSize - M.SmallGap, buttonTop,
                               M.ArrowButtonSize, M.ArrowButtonSize);
    int bottom = buttonTop + M.ButtonHeight + M.GroupBottom;
    DetailedGroupBox.SetBounds(M.Unit, top, width, bottom - top);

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
        RefreshButtons();
    }
    Updating = false;
}

void TDIDDetailedResolutionListForm::FillList(int index) {
    ListBox &box = DetailedListBox;
    box.Clear();
    bool usable = List->GetCapacity() > 0;
    box.SetEnabled(usable);
    if (usable)
        box.SetColors(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT));
    else
        box.SetColors(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_GRAYTEXT));
    if (!usable) index = -1;
    char text[TextSize];
    DetailedResolutionClass timing(TimingGeometry::DisplayID);
    int count = 0;
    for (; List->Get(count, timing); count++)
        if (timing.GetText(text, sizeof text, GetDash())) box.Add(text);
    if (count == 0) box.Add("No detailed resolutions");
    box.SetItemIndex(index);
}

void TDIDDetailedResolutionListForm::RefreshButtons() {
    int s = DetailedListBox.GetItemIndex();
    LastIndex = s;
    DetailedAddButton.SetEnabled(List->CanAdd());
    DetailedEditButton.SetEnabled(List->CanEdit(s));
    DetailedDeleteButton.SetEnabled(List->CanDelete(s));
    DetailedDeleteAllButton.SetEnabled(List->CanDeleteAll());
    DetailedResetButton.SetEnabled(List->CanReset());
    DetailedUpButton.SetEnabled(List->CanExchange(s, s - 1));
    DetailedDownButton.SetEnabled(List->CanExchange(s, s + 1));
}

// Rows that cannot be edited, the placeholder among them, are grey.
void TDIDDetailedResolutionListForm::DetailedListBoxDrawItem(ListRow &row) {
    bool normal = List && List->CanEdit(row.Index);
    DrawItem(DetailedListBox, row, DetailedListBox.GetRow(row.Index).c_str(), normal, false);
}

// ---- Selection by mouse: a click on the selected row deselects it ----

void TDIDDetailedResolutionListForm::DetailedListBoxClick() {
    if (!List) return;
    DownIndex = DetailedListBox.GetItemIndex();
    if (DownIndex == LastIndex) DetailedListBox.SetItemIndex(-1);
    RefreshButtons();
}

void TDIDDetailedResolutionListForm::DetailedListBoxSelect() {
    if (!List) return;
    RefreshButtons();
}

void TDIDDetailedResolutionListForm::DetailedListBoxDoubleClick() {
    if (!List) return;
    DetailedListBox.SetItemIndex(DownIndex);
    RefreshButtons();
    if (List->CanEdit(DownIndex)) DetailedEditButtonClick();
    LastIndex = -1;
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

void TDIDDetailedResolutionListForm::DetailedDeleteButtonClick() {
    int s = DetailedListBox.GetItemIndex();
    List->Delete(s);
    Refresh(&DetailedGroupBox, s < List->GetCount() ? s : -1);
}

void TDIDDetailedResolutionListForm::DetailedDeleteAllButtonClick() {
    List->DeleteAll();
    Refresh(&DetailedGroupBox, -1);
}

void TDIDDetailedResolutionListForm::DetailedResetButtonClick() {
    List->Reset();
    Refresh(&DetailedGroupBox, -1);
}

void TDIDDetailedResolutionListForm::DetailedUpButtonClick() {
    int s = DetailedListBox.GetItemIndex();
    List->Exchange(s, s - 1);
    Refresh(&DetailedGroupBox, s - 1);
}

void TDIDDetailedResolutionListForm::DetailedDownButtonClick() {
    int s = DetailedListBox.GetItemIndex();
    List->Exchange(s, s + 1);
    Refresh(&DetailedGroupBox, s + 1);
}
