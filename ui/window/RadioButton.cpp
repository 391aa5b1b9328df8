#include "ui/window/RadioButton.h"

bool RadioButton::Create(Form &owner, const std::string &caption) {
    return CreateHandle(owner, "BUTTON", caption, BS_RADIOBUTTON);
}

bool RadioButton::IsChecked() const {
    return SendMessageA(GetHandle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void RadioButton::SetChecked(bool checked) {
    if (IsChecked() != checked)
        SendMessageA(GetHandle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void RadioButton::OnCommand(int code) {
    if (code == BN_CLICKED && OnClick) OnClick();
}

HBRUSH RadioButton::OnColor(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    return GetSysColorBrush(COLOR_BTNFACE);
}
