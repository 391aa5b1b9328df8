#include "ui/window/Shape.h"

bool Shape::Create(Form &owner) { return CreateHandle(owner, "STATIC", "", SS_BLACKRECT); }

bool Shape::CreateDottedFrame(Form &owner) {
    // Behind what it surrounds and drawn without a background, like a group frame, so that a
    // label inside it stays whole whichever is painted last.
    if (!CreateHandle(owner, "STATIC", "", SS_OWNERDRAW, WS_EX_TRANSPARENT)) return false;
    SetWindowPos(GetHandle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

bool Shape::OnDrawItem(const DRAWITEMSTRUCT &item) {
    HDC dc = item.hDC;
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
