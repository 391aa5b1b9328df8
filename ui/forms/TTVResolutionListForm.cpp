#include "ui/forms/TTVResolutionListForm.h"

#include "model/TVResolutionClass.h"
#include "ui/ResourceIds.h"
#include "ui/forms/TTVResolutionForm.h"

#include <algorithm>

namespace {

const int TextSize = 256;
const char Title[] = " TV resolutions ";
const char EmptyRow[] = "No TV resolutions";
// Two columns of 16 rows show the 31 slots of a block without scrolling.
const int ListRows = 16;
const int ListColumns = 2;

} // namespace

TTVResolutionListForm::TTVResolutionListForm(Form *owner) : TCommonForm(owner, "TV Resolutions") {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] { Refresh(nullptr, -1); };
}

void TTVResolutionListForm::CreateControls() {
    // Creation order is the tab order.
    TVGroupBox.Create(*this, Title);
    TVListBox.Create(*this, M.TextHeight, ListColumns);
    TVAddButton.Create(*this, "Add...");
    TVEditButton.Create(*this, "Edit...");
    TVDeleteButton.Create(*this, "Delete");
    TVDeleteAllButton.Create(*this, "Delete all");
    TVResetButton.Create(*this, "Reset");
    TVUpButton.Create(*this);
    TVDownButton.Create(*this);
    SetArrowGlyph(TVUpButton, UpArrowGlyph);
    SetArrowGlyph(TVDownButton, DownArrowGlyph);
    YCbCr420.Create(*this, "4:2:0 resolutions");
    CreateFormButtons(FormOKButton, FormCancelButton);
    // The box stands on the frame: the frame goes below every control created after it, so
    // that it never paints over the box.
    SetWindowPos(TVGroupBox.GetHandle(), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    YCbCr420.OnClick = [this] { YCbCr420Click(); };
    TVListBox.OnDrawRow = [this](ListRow &row) { TVListBoxDrawItem(row); };
    TVListBox.OnMouseDown = [this] { TVListBoxMouseDown(); };
    TVListBox.OnClick = [this] { TVListBoxClick(); };
    TVListBox.OnDoubleClick = [this] { TVListBoxDoubleClick(); };
    TVAddButton.OnClick = [this] { TVAddButtonClick(); };
    TVEditButton.OnClick = [this] { TVEditButtonClick(); };
    TVDeleteButton.OnClick = [this] { TVDeleteButtonClick(); };
    TVDeleteAllButton.OnClick = [this] { TVDeleteAllButtonClick(); };
    TVResetButton.OnClick = [this] { TVResetButtonClick(); };
    TVUpButton.OnClick = [this] { TVUpButtonClick(); };
    TVDownButton.OnClick = [this] { TVDownButtonClick(); };
}

// The group fits the list of bold rows, the row of five buttons with the two arrows, and its
// longest caption beside the 4:2:0 box that stands on its top edge.
void TTVResolutionListForm::Layout() {
    int buttonRow = 4 * M.ButtonWidth + M.WideButtonWidth + 4 * M.SmallGap + M.Unit +
                    2 * M.ArrowButtonSize + M.SmallGap;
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
    int listTop = top + M.GroupTop;
    int listHeight = ListRows * M.TextHeight + 4;
    TVListBox.SetBounds(left, listTop, inner, listHeight);
    TVListBox.SetColumnWidth((inner - 4) / ListColumns);

    int buttonTop = listTop + listHeight + M.SmallGap;
    int x = left;
    for (PushButton *button :
         {&TVAddButton, &TVEditButton, &TVDeleteButton, &TVDeleteAllButton, &TVResetButton}) {
        int width = button == &TVDeleteAllButton ? M.WideButtonWidth : M.ButtonWidth;
        button->SetBounds(x, buttonTop, width, M.ButtonHeight);
        CenterCaption(*button, TextWidth(button->GetText()));
        x += width + M.SmallGap;
    }
    int right = left + inner;
    TVDownButton.SetBounds(right - M.ArrowButtonSize, buttonTop, M.ArrowButtonSize,
                           M.ArrowButtonSize);
    TVUpButton.SetBounds(right - 2 * M.ArrowButtonSize - M.SmallGap, buttonTop, M.ArrowButtonSize,
                         M.ArrowButtonSize);
    int bottom = buttonTop + M.ButtonHeight + M.GroupBottom;
    TVGroupBox.SetBounds(M.Unit, top, groupWidth, bottom - top);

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
        RefreshButtons();
    }
    Updating = false;
}

void TTVResolutionListForm::FillList(int index) {
    bool usable = List->GetCapacity() >= 1;
    TVListBox.SetEnabled(usable);
    if (usable)
        TVListBox.SetColors(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT));
    else
        TVListBox.SetColors(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_GRAYTEXT));
    if (!usable) index = -1;
    TVListBox.Clear();
    char text[TextSize];
    TVResolutionClass resolution;
    for (int i = 0; i < List->GetCount(); i++) {
        // A row per slot, so that rows and slots keep the same numbers.
        bool shown = List->Get(i, resolution) && resolution.GetText(text, sizeof text);
        TVListBox.Add(shown ? text : "");
    }
    if (List->GetCount() == 0) TVListBox.Add(EmptyRow);
    TVListBox.SetItemIndex(index);
}

void TTVResolutionListForm::RefreshButtons() {
    int s = TVListBox.GetItemIndex();
    LastIndex = s;
    TVAddButton.SetEnabled(List->CanAdd());
    TVEditButton.SetEnabled(List->CanEdit(s));
    TVDeleteButton.SetEnabled(List->CanDelete(s));
    TVDeleteAllButton.SetEnabled(List->CanDeleteAll());
    TVResetButton.SetEnabled(List->CanReset());
    TVUpButton.SetEnabled(List->CanExchange(s, s - 1));
    TVDownButton.SetEnabled(List->CanExchange(s, s + 1));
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

// A click on the row that was already selected takes the selection away.
void TTVResolutionListForm::TVListBoxMouseDown() {
    ClickIndex = TVListBox.GetItemIndex();
    if (ClickIndex == LastIndex) TVListBox.SetItemIndex(-1);
    RefreshButtons();
}

void TTVResolutionListForm::TVListBoxClick() {
    RefreshButtons();
}

// The first click of a double click may have taken the selection away: the row clicked is
// selected again before it is edited.
void TTVResolutionListForm::TVListBoxDoubleClick() {
    TVListBox.SetItemIndex(ClickIndex);
    RefreshButtons();
    if (List->CanEdit(TVListBox.GetItemIndex())) TVEditButtonClick();
    LastIndex = -1;
}

void TTVResolutionListForm::TVAddButtonClick() {
    TVResolutionClass resolution;
    TTVResolutionForm form(this);
    form.SetElement(&resolution);
    if (form.ShowModal() != ModalResult::OK) return;
    List->Add(resolution);
    Refresh(&TVGroupBox, List->GetCount() - 1);
}

void TTVResolutionListForm::TVEditButtonClick() {
    int s = TVListBox.GetItemIndex();
    TVResolutionClass resolution;
    if (!List->Get(s, resolution)) return;
    TTVResolutionForm form(this);
    form.SetElement(&resolution);
    if (form.ShowModal() != ModalResult::OK) return;
    List->Set(s, resolution);
    Refresh(&TVGroupBox, s);
}

void TTVResolutionListForm::TVDeleteButtonClick() {
    int s = TVListBox.GetItemIndex();
    List->Delete(s);
    Refresh(&TVGroupBox, s < List->GetCount() ? s : -1);
}

void TTVResolutionListForm::TVDeleteAllButtonClick() {
    List->DeleteAll();
    Refresh(&TVGroupBox, -1);
}

void TTVResolutionListForm::TVResetButtonClick() {
    List->Reset();
    Refresh(&TVGroupBox, -1);
}

void TTVResolutionListForm::TVUpButtonClick() {
    int s = TVListBox.GetItemIndex();
    List->Exchange(s, s - 1);
    Refresh(&TVGroupBox, s - 1);
}

void TTVResolutionListForm::TVDownButtonClick() {
    int s = TVListBox.GetItemIndex();
    List->Exchange(s, s + 1);
    Refresh(&TVGroupBox, s + 1);
}
