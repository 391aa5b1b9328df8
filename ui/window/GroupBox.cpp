#include "ui/window/GroupBox.h"

bool GroupBox::Create(Form &owner, const std::string &caption) {
    return CreateHandle(owner, "BUTTON", caption, BS_GROUPBOX);
}

HBRUSH GroupBox::OnColor(HDC dc) {
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}
