/*
 * Wraps an auto check box: Windows flips the state itself on a click, and the click event runs
 * after that.
 */
#include "ui/window/CheckBox.h"

bool CheckBox::Create(Form &owner, const std::string &caption) {
    return CreateHandle(owner, "BUTTON", caption, WS_TABSTOP | BS_AUTOCHECKBOX);
}

bool CheckBox::IsChecked() const {
    return SendMessageA(GetHandle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::SetChecked(bool checked) {
    // An unchanged state sends nothing.
    if (IsChecked() != checked)
        SendMessageA(GetHandle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBox::OnCommand(int code) {
    if (code == BN_CLICKED && OnClick) OnClick();
}

HBRUSH CheckBox::OnColor(HDC dc) {
    // The text is drawn on no background of its own, over the button-face brush.
    SetBkMode(dc, TRANSPARENT);
    return GetSysColorBrush(COLOR_BTNFACE);
}
