#include "ui/window/GroupBox.h"

bool GroupBox::Create(Form &owner, const std::string &caption) {
    // The frame lies behind its members, which are its siblings: it stays at the bottom of the
    // order and paints only where they leave room.
    if (!CreateHandle(owner, "BUTTON", caption, BS_GROUPBOX, WS_EX_TRANSPARENT)) return false;
    SetWindowPos(GetHandle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

HBRUSH GroupBox::OnColor(HDC dc) {
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}
