/*
 * Makes BUTTON controls and turns each click into OnClick followed by the button's modal result
 * for the owning form. Enter and Escape reach Click through the form's default and cancel buttons.
 */
#include "ui/window/PushButton.h"

bool PushButton::Create(Form &owner, const std::string &caption) {
    return CreateHandleWithStyle(owner, caption, BS_PUSHBUTTON);
}

bool PushButton::CreateHandleWithStyle(Form &owner, const std::string &caption, DWORD style) {
    return CreateHandle(owner, "BUTTON", caption, WS_TABSTOP | style);
}

void PushButton::SetDefault() {
    GetForm()->SetDefaultButton(this);
    // TRUE redraws the button at once with the default frame.
    SendMessageA(GetHandle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void PushButton::SetCancel() { GetForm()->SetCancelButton(this); }

void PushButton::Click() {
    if (OnClick) OnClick();
    // Set after the handler, so the handler finishes before ShowModal sees the result.
    if (Result != ModalResult::None) GetForm()->SetModalResult(Result);
}

void PushButton::OnCommand(int code) {
    if (code == BN_CLICKED) Click();
}
