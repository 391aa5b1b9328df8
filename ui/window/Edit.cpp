/*
 * Wraps the system EDIT control for the Form class. Create makes the window, caps the typed length
 * and subclasses it, so that HandleMessage sees each WM_CHAR before the default procedure does.
 * The owning form routes EN_CHANGE and EN_KILLFOCUS to OnCommand and the colour messages to
 * OnColor.
 */
#include "ui/window/Edit.h"

bool Edit::Create(Form &owner, int maxLength, bool upperCase) {
    DWORD style = WS_TABSTOP | ES_AUTOHSCROLL | (upperCase ? ES_UPPERCASE : 0);
    if (!CreateHandle(owner, "EDIT", "", style, WS_EX_CLIENTEDGE)) return false;
    SendMessageA(GetHandle(), EM_LIMITTEXT, maxLength, 0);
    // Without subclassing, HandleMessage never runs and OnKeyPress is never called.
    Subclass();
    return true;
}

void Edit::SetTextColor(COLORREF color) {
    // An unchanged colour skips the repaint.
    if (color == TextColor) return;
    TextColor = color;
    InvalidateRect(GetHandle(), nullptr, TRUE);
}

void Edit::SetMaxLength(int maxLength) {
    SendMessageA(GetHandle(), EM_LIMITTEXT, maxLength, 0);
}

int Edit::GetMaxLength() const {
    return static_cast<int>(SendMessageA(GetHandle(), EM_GETLIMITTEXT, 0, 0));
}

void Edit::OnCommand(int code) {
    if (code == EN_CHANGE && OnChange) OnChange();
    else if (code == EN_KILLFOCUS && OnExit) OnExit();
}

HBRUSH Edit::OnColor(HDC dc) {
    bool enabled = IsEnabled();
    ::SetTextColor(dc, TextColor);
    SetBkColor(dc, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    return GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE);
}

LRESULT Edit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Control characters (Backspace, Ctrl+V) are commands, not text.
    if (message == WM_CHAR && OnKeyPress && wParam >= ' ' && wParam <= 0xFF) {
        char key = static_cast<char>(wParam);
        OnKeyPress(key);
        // The cast back through unsigned char keeps a key above 127 from sign-extending: 0xE9 goes
        // on as 0xE9.
        wParam = static_cast<unsigned char>(key);
    }
    return DefaultMessage(message, wParam, lParam);
}
