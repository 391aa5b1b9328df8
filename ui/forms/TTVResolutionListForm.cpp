#include "ui/forms/TTVResolutionListForm.h"

#include "model/ListRows.h"
#include "model/TVResolutionClass.h"
#include "ui/forms/TTVResolutionForm.h"

#include <algorithm>

namespace {

const int TextSize = 256;
const char Title[] = " TV resolutions ";
// Two columns of 16 rows show the 31 slots of a block without scrolling.
const int RowsShown = 16;
const int ListColumns = 2;

} // namespace

TTVResolutionListForm::TTVResolutionListForm(Form *owner)
    : TCommonForm(owner, "TV Resolutions"),
      TV(TVGroupBox, TVListBox, TVAddButton, TVEditButton, TVDeleteButton, TVDeleteAllButton,
         TVResetButton, TVUpButton, TVDownButton, Title, ListColumns) {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] { Refresh(nullptr, -1); };
}

void TTVResolutionListForm::CreateControls() {
    // Creation order is the tab order.
    TV.Create(*this);
    YCbCr420.Create(*this, "4:2:0 resolutions");
    CreateFormButtons(FormOKButton, FormCancelButton);
    // The box stands on the frame: the frame goes below every control created after it, so
    // that it never paints over the box.
    SetWindowPos(TVGroupBox.GetHandle(), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    YCbCr420.OnClick = [this] { YCbCr420Click(); };
    TVListBox.OnDrawRow = [this](ListRow &row) { TVListBoxDrawItem(row); };
    TVAddButton.OnClick = [this] { TVAddButtonClick(); };
    TVEditButton.OnClick = [this] { TVEditButtonClick(); };
    TV.Attach([this] { return List; }, [this](int index) { Refresh(&TVGroupBox, index); });
}

// The group fits the list of bold rows, the row of five buttons with the two arrows, and its
// longest caption beside the 4:2:0 box that stands on its top edge.
void TTVResolutionListForm::Layout() {
    int buttonRow = ListGroup::GetButtonRowWidth(*this);
    int boxWidth = CheckBoxWidth(YCbCr420.GetText());
    int caption = 0;
    for (const char *left : {"(no space left) ", "(88 slots left) "})
        caption = std::max(caption, TextWidth(std::string(Title) + left));
    int inner = std::max({M.BoldListWidth, buttonRow, caption + M.Unit + boxWidth});
    int groupWidth = inner + 2 * M.GroupInset;

    int top = M.Unit;
    int left = M.Unit + M.GroupInset;
    // Centred on the frame line, which runs through the middle of the caption.
    YCbCr420.SetBounds(left + inner - boxWidth, top + (M.TextHeight - M.CheckBoxHeight) / 2,
                       boxWidth, M.CheckBoxHeight);
    int bottom = TV.Layout(*this, M.Unit, top, groupWidth, ListHeight(RowsShown));
    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + groupWidth, bottom + M.Unit);
    SetClientSize(groupWidth + 2 * M.Unit, bottom + M.Unit);
}

void TTVResolutionListForm::Refresh(const Control *group, int index) {
    if (!List) return;
    Updating = true;
    if (!group || group == &TVGroupBox) {
        YCbCr420.SetEnabled(List->CanSetYCbCr420());
        YCbCr420.SetChecked(List->GetYCbCr420());
        char text[TextSize];
        if (List->GetSlotsLeftText(Title, text, sizeof text)) TVGroupBox.SetText(text);
        FillList(index);
        TV.RefreshButtons(*List);
    }
    Updating = false;
}

void TTVResolutionListForm::FillList(int index) {
    bool usable = List->GetCapacity() >= 1;
    TV.SetListEnabled(usable);
    if (!usable) index = -1;
    TV.Fill(ListRows::TVResolutions(*List), index);
}

// Codes without the display flag are grey (the empty row too: it holds no code); native codes
// are bold.
void TTVResolutionListForm::TVListBoxDrawItem(ListRow &row) {
    TVResolutionClass resolution;
    bool fetched = List && List->Get(row.Index, resolution);
    DrawItem(TVListBox, row, TVListBox.GetRow(row.Index).c_str(), fetched && resolution.IsKnown(),
             fetched && resolution.GetNative());
}

void TTVResolutionListForm::YCbCr420Click() {
    if (Updating) return;
    List->SetYCbCr420(YCbCr420.IsChecked());
    Refresh(&TVGroupBox, TVListBox.GetItemIndex());
}

void TTVResolutionListForm::TVAddButtonClick() {
    TV.AddIn<TTVResolutionForm>(this, TVResolutionClass());
}

void TTVResolutionListForm::TVEditButtonClick() {
    TV.EditIn<TTVResolutionForm>(this, TVResolutionClass());
}
