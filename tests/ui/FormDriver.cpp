/*
 * Drives the program's controls from tests by sending the Windows messages that user input or the
 * controls themselves would send, then lets Application process what follows. Notifications,
 * colour queries and draw requests go to the control's parent window. QueryColor and DrawRow read
 * the answers back from memory device contexts.
 */
#include "FormDriver.h"

#include "ui/window/Application.h"
#include "ui/window/Form.h"

namespace FormDriver {

namespace {

HWND Parent(Control &control) { return GetParent(control.GetHandle()); }

void Notify(Control &control, int code) {
    // Packs the control ID into the low word and the notification code into the high word, as a
    // control's own notification does.
    SendMessageA(Parent(control), WM_COMMAND, MAKEWPARAM(control.GetID(), code),
                 reinterpret_cast<LPARAM>(control.GetHandle()));
}

COLORREF QueryColor(Control &control, bool text) {
    char name[32] = "";
    GetClassNameA(control.GetHandle(), name, sizeof name);
    UINT message = WM_CTLCOLORSTATIC;
    // Disabled edits ask for colours the way statics do, so only an enabled edit gets
    // WM_CTLCOLOREDIT.
    if (lstrcmpiA(name, "EDIT") == 0 && control.IsEnabled()) message = WM_CTLCOLOREDIT;
    else if (lstrcmpiA(name, "LISTBOX") == 0) message = WM_CTLCOLORLISTBOX;
    HDC dc = CreateCompatibleDC(nullptr);
    // RGB(1, 2, 3) comes back unchanged when the handler sets no text colour.
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(1, 2, 3));
    LRESULT brush = SendMessageA(Parent(control), message, reinterpret_cast<WPARAM>(dc),
                                 reinterpret_cast<LPARAM>(control.GetHandle()));
    COLORREF color;
    if (text) {
        color = GetTextColor(dc);
    } else {
        LOGBRUSH info = {};
        // If the handler returns no brush, GetObjectA fails and leaves info zeroed, so the colour
        // is 0.
        GetObjectA(reinterpret_cast<HBRUSH>(brush), sizeof info, &info);
        color = info.lbColor;
    }
    DeleteDC(dc);
    return color;
}

} // namespace

void Type(Edit &edit, const std::string &text) {
    edit.SetFocus();
    // Selecting everything first makes the typed characters replace the old text.
    SendMessageA(edit.GetHandle(), EM_SETSEL, 0, -1);
    for (char c : text) SendMessageA(edit.GetHandle(), WM_CHAR, static_cast<unsigned char>(c), 1);
    // Empty text deletes the selection with a backspace, so the edit still receives one keystroke.
    if (text.empty()) SendMessageA(edit.GetHandle(), WM_CHAR, VK_BACK, 1);
}

void Replace(Edit &edit, const std::string &text) {
    edit.SetFocus();
    SendMessageA(edit.GetHandle(), EM_SETSEL, 0, -1);
    // One message puts in the whole text, and TRUE lets the change be undone.
    SendMessageA(edit.GetHandle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void Leave(Control &control) {
    // Moving focus to the form lets the control's own losing-focus handling run.
    if (control.HasFocus()) SetFocus(control.GetForm()->GetHandle());
}

void Click(Control &control) {
    char name[32] = "";
    GetClassNameA(control.GetHandle(), name, sizeof name);
    if (lstrcmpiA(name, "STATIC") == 0) {
        // The parent receives STN_CLICKED directly, as it would when the static notifies it of a
        // click.
        if (control.IsEnabled() && control.IsVisible()) Notify(control, STN_CLICKED);
        return;
    }
    // BM_CLICK presses the button as the mouse does, but Wine's buttons take it even when
    // disabled, where no mouse click could reach them.
    if (!IsWindowEnabled(control.GetHandle()) || !control.IsVisible()) return;
    SendMessageA(control.GetHandle(), BM_CLICK, 0, 0);
    Application::ProcessPendingMessages();
}

void Choose(ComboBox &box, int index) {
    if (!box.IsEnabled()) return;
    SendMessageA(box.GetHandle(), CB_SETCURSEL, index, 0);
    // CB_SETCURSEL raises no notification, so the one a user's choice would raise is sent here.
    Notify(box, CBN_SELCHANGE);
}

void PressKey(Control &focus, int key) {
    focus.SetFocus();
    MSG message = {focus.GetHandle(), WM_KEYDOWN, static_cast<WPARAM>(key), 1, 0, {}};
    // Dialog handling goes first, so Tab, Enter and Escape act as they do in the form; only a
    // key-down is sent.
    if (!IsDialogMessageA(focus.GetForm()->GetHandle(), &message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    Application::ProcessPendingMessages();
}

void PressKeyAtFocus(Form &form, int key) {
    HWND focus = GetFocus();
    for (UINT kind : {WM_KEYDOWN, WM_KEYUP}) {
        // With no focused window the form gets the keys. For key-up, lParam 0xC0000001 means one
        // repeat, the key was down before, and it is being released.
        MSG message = {focus ? focus : form.GetHandle(),  kind, static_cast<WPARAM>(key),
                       kind == WM_KEYUP ? 0xC0000001 : 1, 0,    {}};
        if (!IsDialogMessageA(form.GetHandle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    Application::ProcessPendingMessages();
}

void PressSpace(Control &button) {
    button.SetFocus();
    PressKeyAtFocus(*button.GetForm(), VK_SPACE);
}

void HoldShift(bool down) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = VK_SHIFT;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    // SendInput changes the real keyboard state, so code that asks whether Shift is held sees it;
    // a later call with false releases it.
    SendInput(1, &input, sizeof input);
    Application::ProcessPendingMessages();
}

COLORREF TextColorOf(Control &control) { return QueryColor(control, true); }

COLORREF BackgroundColorOf(Control &control) { return QueryColor(control, false); }

DrawnRow DrawRow(ListBox &list, int index) {
    DrawnRow drawn;
    drawn.Text = list.GetRow(index);
    HDC dc = CreateCompatibleDC(nullptr);
    // The bitmap is made compatible with the screen so it has colour; one made compatible with the
    // new memory DC would be one-bit monochrome.
    HBITMAP bitmap = CreateCompatibleBitmap(GetDC(nullptr), 400, 40);
    HGDIOBJ old = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_LISTBOX;
    item.CtlID = list.GetID();
    item.itemID = index;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = list.GetItemIndex() == index ? ODS_SELECTED : 0;
    item.hwndItem = list.GetHandle();
    item.hDC = dc;
    item.rcItem = {0, 0, 400, list.GetRowHeight()};
    SendMessageA(Parent(list), WM_DRAWITEM, list.GetID(), reinterpret_cast<LPARAM>(&item));
    drawn.TextColor = GetTextColor(dc);
    drawn.BackgroundColor = GetBkColor(dc);
    // Counts the pixels that the draw handler painted in any colour other than the background
    // colour it set.
    drawn.Ink = 0;
    for (int y = 0; y < list.GetRowHeight(); y++)
        for (int x = 0; x < 400; x++)
            if (GetPixel(dc, x, y) != drawn.BackgroundColor) drawn.Ink++;
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return drawn;
}

namespace {

LPARAM RowPoint(ListBox &list, int index) {
    RECT rect = {};
    SendMessageA(list.GetHandle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    // A point just inside the row's top-left corner, in the list's client coordinates.
    return MAKELPARAM(rect.left + 4, rect.top + 2);
}

} // namespace

void ClickRow(ListBox &list, int index) {
    LPARAM point = RowPoint(list, index);
    // The list box selects a row on button down.
    SendMessageA(list.GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(list.GetHandle(), WM_LBUTTONUP, 0, point);
    Application::ProcessPendingMessages();
}

void DoubleClickRow(ListBox &list, int index) {
    // A real double-click arrives as down, up, double-click, up, and ClickRow supplies the first
    // pair.
    ClickRow(list, index);
    LPARAM point = RowPoint(list, index);
    SendMessageA(list.GetHandle(), WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    SendMessageA(list.GetHandle(), WM_LBUTTONUP, 0, point);
    Application::ProcessPendingMessages();
}

} // namespace FormDriver
