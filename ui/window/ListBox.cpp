/*
 * Wraps an owner-drawn LISTBOX with rows of a fixed height. The form sends WM_MEASUREITEM and
 * WM_DRAWITEM here. OnDrawItem prepares the device context colours and leaves the painting of each
 * row to OnDrawRow. The list owns its background brush: SetColors replaces it, or OnColor creates
 * it on first use.
 */
#include "ui/window/ListBox.h"

#include <vector>

ListBox::~ListBox() {
    if (BackgroundBrush) DeleteObject(BackgroundBrush);
}

bool ListBox::Create(Form &owner, int rowHeight, int columns) {
    RowHeight = rowHeight;
    DWORD style = WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
                  LBS_NOINTEGRALHEIGHT;
    style |= columns > 1 ? WS_HSCROLL | LBS_MULTICOLUMN : WS_VSCROLL;
    if (!CreateHandle(owner, "LISTBOX", "", style, WS_EX_CLIENTEDGE)) return false;
    // In a fixed-height list, the height set for index 0 applies to every row.
    SendMessageA(GetHandle(), LB_SETITEMHEIGHT, 0, rowHeight);
    // Subclassing lets HandleMessage see the mouse buttons.
    Subclass();
    return true;
}

void ListBox::SetColumnWidth(int width) {
    SendMessageA(GetHandle(), LB_SETCOLUMNWIDTH, width, 0);
}

void ListBox::Clear() { SendMessageA(GetHandle(), LB_RESETCONTENT, 0, 0); }

void ListBox::Add(const std::string &row) {
    SendMessageA(GetHandle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
}

void ListBox::SetRows(const std::vector<std::string> &rows) {
    // Each row added with redrawing on invalidates the list again.
    ChangeAtOnce([&] {
        Clear();
        for (const std::string &row : rows)
            Add(row);
    });
}

int ListBox::GetCount() const {
    return static_cast<int>(SendMessageA(GetHandle(), LB_GETCOUNT, 0, 0));
}

std::string ListBox::GetRow(int index) const {
    LRESULT length = SendMessageA(GetHandle(), LB_GETTEXTLEN, index, 0);
    // An index out of range gives an empty string.
    if (length == LB_ERR) return "";
    // One more for the terminator: a text of length 3 takes 4 chars.
    std::vector<char> buffer(length + 1);
    SendMessageA(GetHandle(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer.data()));
    return buffer.data();
}

int ListBox::GetItemIndex() const {
    return static_cast<int>(SendMessageA(GetHandle(), LB_GETCURSEL, 0, 0));
}

void ListBox::SetItemIndex(int index) { SendMessageA(GetHandle(), LB_SETCURSEL, index, 0); }

void ListBox::SetColors(COLORREF background, COLORREF text) {
    // Nothing is recreated unless a colour changed or no brush exists yet.
    if (background == Background && text == TextColor && BackgroundBrush) return;
    Background = background;
    TextColor = text;
    if (BackgroundBrush) DeleteObject(BackgroundBrush);
    BackgroundBrush = CreateSolidBrush(background);
    InvalidateRect(GetHandle(), nullptr, TRUE);
}

void ListBox::OnCommand(int code) {
    if (code == LBN_SELCHANGE && OnClick) OnClick();
    else if (code == LBN_DBLCLK && OnDoubleClick) OnDoubleClick();
}

bool ListBox::OnDrawItem(const DRAWITEMSTRUCT &item) {
    // An empty list sends itemID as all ones, which is -1 as an int.
    if (static_cast<int>(item.itemID) < 0) {
        // An empty list draws only its focus.
        if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
        return true;
    }
    ListRow row = {item.hDC, item.rcItem, static_cast<int>(item.itemID),
                   (item.itemState & ODS_SELECTED) != 0, (item.itemState & ODS_FOCUS) != 0};
    // The colours are set here so that OnDrawRow only has to draw.
    SetTextColor(item.hDC, row.Selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : TextColor);
    SetBkColor(item.hDC, row.Selected ? GetSysColor(COLOR_HIGHLIGHT) : Background);
    if (OnDrawRow) OnDrawRow(row);
    return true;
}

bool ListBox::OnMeasureItem(MEASUREITEMSTRUCT &item) {
    item.itemHeight = RowHeight;
    return true;
}

HBRUSH ListBox::OnColor(HDC dc) {
    // Created on first use when SetColors has not been called.
    if (!BackgroundBrush) BackgroundBrush = CreateSolidBrush(Background);
    SetBkColor(dc, Background);
    SetTextColor(dc, TextColor);
    return BackgroundBrush;
}

LRESULT ListBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The default procedure runs first, so the selection has already moved when OnMouseDown runs.
    LRESULT result = DefaultMessage(message, wParam, lParam);
    if ((message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) && OnMouseDown) OnMouseDown();
    return result;
}
