/*
 * Connects a frame holding a list, its five buttons and two arrows to a list that the owning
 * window supplies on demand. Create makes the controls. Attach stores the list source, the refresh
 * callback and the hooks, then hooks the events so that each action changes the list through
 * Source and redraws through Show with the row to select. Layout places everything and returns the
 * frame's bottom. LastIndex, written by RefreshButtons, and DownIndex, written by MouseDown, carry
 * the selection between mouse events.
 */
#include "ui/forms/ListGroup.h"

#include "model/ListClass.h"
#include "ui/ResourceIds.h"
#include "ui/forms/TCommonForm.h"

#include <algorithm>

namespace {

// Sent to the list box in place of each row of several columns; the drawing uses the columns kept
// in Shown.
const char ColumnsRowText[] = "Text";

} // namespace

void ListGroup::Create(TCommonForm &form) {
    Group.Create(form, Caption);
    List.Create(form, form.GetMetrics().TextHeight, Columns);
    Add.Create(form, "Add...");
    Edit.Create(form, "Edit...");
    Delete.Create(form, "Delete");
    DeleteAll.Create(form, "Delete all");
    Reset.Create(form, "Reset");
    Up.Create(form);
    Down.Create(form);
    form.SetArrowGlyph(Up, UpArrowGlyph);
    form.SetArrowGlyph(Down, DownArrowGlyph);
}

void ListGroup::Attach(std::function<ListClass *()> list, std::function<void(int)> refresh,
                       Hooks hooks) {
    Source = std::move(list);
    Show = std::move(refresh);
    Extra = std::move(hooks);
    // MouseDown may clear the selection, so the buttons are refreshed after it and follow the new
    // selection.
    List.OnMouseDown = [this] {
        if (Source()) {
            MouseDown();
            RefreshButtons();
        }
    };
    List.OnClick = [this] {
        if (Source()) RefreshButtons();
    };
    // The first click of a double click on the selected row clears it. DoubleClick restores the
    // row pressed, and RefreshButtons records it in LastIndex. EndDoubleClick then resets
    // LastIndex to -1, so the next single click on that row does not clear it.
    List.OnDoubleClick = [this] {
        ListClass *list = Source();
        if (!list) return;
        int row = DoubleClick();
        RefreshButtons();
        if (list->CanEdit(row)) Edit.Click();
        EndDoubleClick();
    };
    // Keeps the row that moves into the deleted one's place selected, or none when the last row
    // went. Deleting row 2 of 5 leaves 4 rows and selects 2; deleting row 4 of 5 leaves 4 rows, 4
    // < 4 fails, and nothing is selected.
    Delete.OnClick = [this] {
        ListClass &list = *Source();
        int s = List.GetItemIndex();
        list.Delete(s);
        Changed(Change::Delete);
        Show(s < list.GetCount() ? s : -1);
    };
    DeleteAll.OnClick = [this] {
        Source()->DeleteAll();
        Changed(Change::DeleteAll);
        Show(-1);
    };
    Reset.OnClick = [this] {
        Source()->Reset();
        Changed(Change::Reset);
        Show(-1);
    };
    // Step -1 belongs to Up and +1 to Down. The moved row stays selected at its new place: Up on
    // row 3 exchanges rows 3 and 2 and selects 2.
    for (int step : {-1, 1}) {
        BitmapButton &arrow = step < 0 ? Up : Down;
        arrow.OnClick = [this, step] {
            int s = List.GetItemIndex();
            Source()->Exchange(s, s + step);
            Show(s + step);
        };
    }
}

// The hook is optional; an empty function is skipped.
void ListGroup::Changed(Change change) {
    if (Extra.Changed) Extra.Changed(change);
}

void ListGroup::RefreshButtons() {
    // Without a CanResetOther hook, only the list's own CanReset enables Reset.
    if (ListClass *list = Source())
        RefreshButtons(*list, Extra.CanResetOther && Extra.CanResetOther());
    else
        DisableButtons();
}

void ListGroup::AddElement(ItemClass &element, const std::function<bool()> &open) {
    // A window closed other than with OK leaves the list untouched.
    if (!open()) return;
    ListClass &list = *Source();
    list.Add(element);
    Show(list.GetCount() - 1);
}

void ListGroup::EditElement(ItemClass &element, const std::function<bool()> &open) {
    int s = List.GetItemIndex();
    // Short-circuit order: if the selected row cannot be read into the element, the window never
    // opens. Set runs only after OK.
    if (!Source()->Get(s, element) || !open()) return;
    Source()->Set(s, element);
    Show(s);
}

int ListGroup::GetButtonRowWidth(const TCommonForm &form) {
    const CommonMetrics &m = form.GetMetrics();
    // Four gaps between the five buttons, a Unit before the arrows, and a SmallGap between the two
    // arrows.
    return 4 * m.ButtonWidth + m.WideButtonWidth + 4 * m.SmallGap + m.Unit + 2 * m.ArrowButtonSize +
           m.SmallGap;
}

int ListGroup::GetListWidth(const TCommonForm &form) {
    return std::max(form.GetMetrics().ListWidth, GetButtonRowWidth(form));
}

int ListGroup::Layout(TCommonForm &form, int left, int top, int width, int listHeight) {
    const CommonMetrics &m = form.GetMetrics();
    int inner = left + m.GroupInset;
    int innerWidth = width - 2 * m.GroupInset;
    int listTop = top + m.GroupTop;
    List.SetBounds(inner, listTop, innerWidth, listHeight);
    // Four pixels are left out before dividing: an inner width of 404 with 2 columns gives columns
    // of 200.
    if (Columns > 1) List.SetColumnWidth((innerWidth - 4) / Columns);
    int buttonTop = listTop + listHeight + m.SmallGap;
    int x = inner;
    for (PushButton *button : {&Add, &Edit, &Delete, &DeleteAll, &Reset}) {
        int buttonWidth = button == &DeleteAll ? m.WideButtonWidth : m.ButtonWidth;
        button->SetBounds(x, buttonTop, buttonWidth, m.ButtonHeight);
        form.CenterCaption(*button, button->MeasureText(button->GetText()));
        x += buttonWidth + m.SmallGap;
    }
    int right = inner + innerWidth;
    // The arrows sit at the right edge of the button row, with Down last and Up a SmallGap to its
    // left.
    Down.SetBounds(right - m.ArrowButtonSize, buttonTop, m.ArrowButtonSize, m.ArrowButtonSize);
    Up.SetBounds(right - 2 * m.ArrowButtonSize - m.SmallGap, buttonTop, m.ArrowButtonSize,
                 m.ArrowButtonSize);
    int bottom = buttonTop + m.ButtonHeight + m.GroupBottom;
    // The frame's height follows its content: the caption area, the list, the button row and
    // GroupBottom.
    Group.SetBounds(left, top, width, bottom - top);
    return bottom;
}

void ListGroup::SetVisible(bool visible) {
    Control *controls[] = {&Group, &List, &Add, &Edit, &Delete, &DeleteAll, &Reset, &Up, &Down};
    for (Control *control : controls)
        control->SetVisible(visible);
}

void ListGroup::Fill(ListRows::Rows rows, int selected) {
    Shown = std::move(rows);
    // A row of several columns is drawn from the rows kept here; the list box holds a stand-in.
    std::vector<std::string> texts;
    for (const ListRows::Row &row : Shown)
        texts.push_back(row.Columns.size() > 1 ? ColumnsRowText : row.GetText());
    List.SetRows(texts);
    List.SetItemIndex(selected);
}

void ListGroup::SetListEnabled(bool enabled) {
    List.SetEnabled(enabled);
    if (enabled)
        List.SetColors(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT));
    else
        List.SetColors(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_GRAYTEXT));
}

void ListGroup::RefreshButtons(ListClass &list, bool otherReset) {
    int s = List.GetItemIndex();
    // Kept for MouseDown, which compares the selection against it.
    LastIndex = s;
    Add.SetEnabled(list.CanAdd());
    Edit.SetEnabled(list.CanEdit(s));
    Delete.SetEnabled(list.CanDelete(s));
    DeleteAll.SetEnabled(list.CanDeleteAll());
    Reset.SetEnabled(list.CanReset() || otherReset);
    // Whether row 0 can move up, or the last row down, is left to the list's CanExchange.
    Up.SetEnabled(list.CanExchange(s, s - 1));
    Down.SetEnabled(list.CanExchange(s, s + 1));
}

void ListGroup::DisableButtons() {
    Control *buttons[] = {&Add, &Edit, &Delete, &DeleteAll, &Reset, &Up, &Down};
    for (Control *button : buttons)
        button->SetEnabled(false);
}

void ListGroup::MouseDown() {
    DownIndex = List.GetItemIndex();
    // When the selection has not changed since the last button update, the click clears it.
    // DownIndex keeps the row for a following double click.
    if (DownIndex == LastIndex) List.SetItemIndex(-1);
}

int ListGroup::DoubleClick() {
    // Undoes the clearing done by the double click's first click.
    List.SetItemIndex(DownIndex);
    return DownIndex;
}
