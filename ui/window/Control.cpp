#include "ui/window/Control.h"

#include "ui/window/CallbackGuard.h"
#include "ui/window/Form.h"

#include <vector>

Control::~Control() {
    if (Handle) {
        if (Owner) Owner->RemoveControl(*this);
        DestroyWindow(Handle);
    }
}

bool Control::CreateHandle(Form &owner, const char *windowClass, const std::string &text,
                           DWORD style, DWORD exStyle) {
    Owner = &owner;
    ID = owner.AddControl(*this);
    // Every control closes the group of radio buttons before it, so the arrow keys never wander
    // from a radio button into the controls that follow its group.
    Handle = CreateWindowExA(exStyle, windowClass, text.c_str(),
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP | style, 0, 0, 0, 0,
                             owner.GetHandle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(ID)),
                             GetModuleHandleA(nullptr), nullptr);
    if (!Handle) return false;
    owner.RegisterHandle(*this);
    // Nothing of the new control is drawn yet: its font needs no redraw.
    SendMessageA(Handle, WM_SETFONT, reinterpret_cast<WPARAM>(owner.GetFont()), FALSE);
    return true;
}

void Control::SetBounds(int left, int top, int width, int height) {
    MoveWindow(Handle, left, top, width, height, TRUE);
}

void Control::SetPosition(int left, int top) {
    SetWindowPos(Handle, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::SetSize(int width, int height) {
    SetWindowPos(Handle, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT Control::GetBounds() const {
    RECT rect = {};
    GetWindowRect(Handle, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(Handle), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

int Control::GetWidth() const {
    RECT rect = GetBounds();
    return rect.right - rect.left;
}

int Control::GetHeight() const {
    RECT rect = GetBounds();
    return rect.bottom - rect.top;
}

void Control::SetText(const std::string &text) {
    if (GetText() != text) SetWindowTextA(Handle, text.c_str());
}

std::string Control::GetText() const {
    int length = GetWindowTextLengthA(Handle);
    std::vector<char> buffer(length + 1);
    GetWindowTextA(Handle, buffer.data(), length + 1);
    return buffer.data();
}

void Control::SetVisible(bool visible) {
    if (IsVisible() == visible) return;
    if (!visible) HandFocusOn();
    ShowWindow(Handle, visible ? SW_SHOWNA : SW_HIDE);
    StateChanged();
}

bool Control::IsVisible() const { return (GetWindowLongA(Handle, GWL_STYLE) & WS_VISIBLE) != 0; }

void Control::SetEnabled(bool enabled) {
    if (IsEnabled() == enabled) return;
    if (!enabled) HandFocusOn();
    EnableWindow(Handle, enabled);
    StateChanged();
}

void Control::HandFocusOn() {
    HWND focus = GetFocus();
    if (!focus || (focus != Handle && !IsChild(Handle, focus))) return;
    HWND form = GetParent(Handle);
    HWND next = GetNextDlgTabItem(form, Handle, FALSE);
    // With no other control to go to, the form keeps the keys: Escape still closes it.
    ::SetFocus(next && next != Handle ? next : form);
}

bool Control::IsEnabled() const { return IsWindowEnabled(Handle) != FALSE; }

void Control::SetFont(HFONT font) { SendMessageA(Handle, WM_SETFONT, (WPARAM)font, TRUE); }

HFONT Control::GetFont() const {
    return reinterpret_cast<HFONT>(SendMessageA(Handle, WM_GETFONT, 0, 0));
}

bool Control::HasFocus() const { return Handle && GetFocus() == Handle; }

void Control::SetFocus() { ::SetFocus(Handle); }

void Control::SetTabStop(bool tabStop) {
    LONG style = GetWindowLongA(Handle, GWL_STYLE);
    SetWindowLongA(Handle, GWL_STYLE, tabStop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
}

int Control::MeasureText(const std::string &text) const {
    HDC dc = GetDC(Handle);
    HGDIOBJ old = SelectObject(dc, GetFont());
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(Handle, dc);
    return size.cx;
}

void Control::ChangeAtOnce(const std::function<void()> &change) {
    SendMessageA(Handle, WM_SETREDRAW, FALSE, 0);
    change();
    SendMessageA(Handle, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(Handle, nullptr, TRUE);
}

// Subclassed the classic way: the class's procedure is kept here and the object is found through
// the window's user data. Both are read in the process itself; SetWindowSubclass keeps them in a
// window property instead, and under Wine every property lookup, one per message, is a request
// to the window server.
void Control::Subclass() {
    SetWindowLongPtrW(Handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ClassProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
}

LRESULT Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultMessage(message, wParam, lParam);
}

LRESULT Control::DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(ClassProc, Handle, message, wParam, lParam);
}

LRESULT CALLBACK Control::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto control = reinterpret_cast<Control *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    WNDPROC classProc = control->ClassProc;
    if (message == WM_NCDESTROY) {
        // The window's last message: it goes back to the class alone.
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc));
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return CallWindowProcW(classProc, window, message, wParam, lParam);
    }
    return CallbackGuard::Run(
        [=] { return control->HandleMessage(message, wParam, lParam); },
        [=] { return CallWindowProcW(classProc, window, message, wParam, lParam); });
}
