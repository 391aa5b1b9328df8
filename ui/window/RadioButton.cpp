/*
 * Forms groups of auto radio buttons from their order among the form's children. A new button
 * joins the group of the control created just before it, when that control is a radio button.
 * Group walks the siblings to collect the members. UpdateTabStop then gives WS_TABSTOP to a single
 * member, so that Tab enters the group once.
 */
#include "ui/window/RadioButton.h"

#include "ui/window/Form.h"

namespace {

bool IsRadioButton(HWND window) {
    char name[16] = "";
    // Sixteen chars hold the class name, and the comparison ignores case.
    GetClassNameA(window, name, sizeof name);
    return lstrcmpiA(name, "BUTTON") == 0 &&
           (GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool StartsGroup(HWND window) {
    return (GetWindowLongA(window, GWL_STYLE) & WS_GROUP) != 0;
}

void SetStyleBit(HWND window, LONG bit, bool on) {
    LONG style = GetWindowLongA(window, GWL_STYLE);
    LONG wanted = on ? style | bit : style & ~bit;
    // The style is written only when the bit actually changes.
    if (wanted != style) SetWindowLongA(window, GWL_STYLE, wanted);
}

} // namespace

bool RadioButton::Create(Form &owner, const std::string &caption) {
    // The control created last, before this one: a radio button there means this one joins its
    // group.
    HWND parent = owner.GetHandle();
    HWND first = GetWindow(parent, GW_CHILD);
    // The handle is taken before this button is created, so it is the control made just before it.
    HWND previous = first ? GetWindow(first, GW_HWNDLAST) : nullptr;
    if (!CreateHandle(owner, "BUTTON", caption, BS_AUTORADIOBUTTON)) return false;
    // Clearing WS_GROUP keeps this button in the previous button's group instead of starting a new
    // one.
    if (previous && IsRadioButton(previous)) SetStyleBit(GetHandle(), WS_GROUP, false);
    UpdateTabStop();
    return true;
}

bool RadioButton::IsChecked() const {
    return SendMessageA(GetHandle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void RadioButton::SetChecked(bool checked) {
    if (IsChecked() != checked)
        SendMessageA(GetHandle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    UpdateTabStop();
}

void RadioButton::OnCommand(int code) {
    if (code != BN_CLICKED) return;
    if (OnClick) OnClick();
    UpdateTabStop();
}

HBRUSH RadioButton::OnColor(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    return GetSysColorBrush(COLOR_BTNFACE);
}

void RadioButton::StateChanged() {
    UpdateTabStop();
}

std::vector<HWND> RadioButton::Group() const {
    HWND first = GetHandle();
    // Walks back until a member carrying WS_GROUP or a control that is not a radio button.
    while (!StartsGroup(first)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous || !IsRadioButton(previous)) break;
        first = previous;
    }
    std::vector<HWND> group;
    for (HWND window = first; window && IsRadioButton(window);
         window = GetWindow(window, GW_HWNDNEXT)) {
        // The next WS_GROUP button begins another group and ends this one.
        if (window != first && StartsGroup(window)) break;
        group.push_back(window);
    }
    return group;
}

void RadioButton::UpdateTabStop() {
    std::vector<HWND> group = Group();
    HWND stop = nullptr;
    for (HWND window : group)
        if (SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED) stop = window;
    // Without a usable checked member, the first enabled, visible member takes the stop. With
    // none, no member keeps it.
    if (!stop || !IsWindowEnabled(stop) || !(GetWindowLongA(stop, GWL_STYLE) & WS_VISIBLE))
        for (HWND window : group)
            if (IsWindowEnabled(window) && (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE)) {
                stop = window;
                break;
            }
    for (HWND window : group)
        SetStyleBit(window, WS_TABSTOP, window == stop);
}
