#include "ui/window/Shape.h"

bool Shape::Create(Form &owner) { return CreateHandle(owner, "STATIC", "", SS_BLACKRECT); }

bool Shape::CreateDottedFrame(Form &owner) {
    // Behind what it surrounds, like a group frame.
    if (!CreateHandle(owner, "STATIC", "", SS_OWNERDRAW)) return false;
    SetWindowPos(GetHandle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

bool Shape::OnDrawItem(const DRAWITEMSTRUCT &item) {
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    HPEN pen = CreatePen(PS_DOT, 1, GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    Rectangle(dc, item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    return true;
}
