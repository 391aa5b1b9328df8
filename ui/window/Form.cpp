/*
 * Registers the window class and runs the top-level windows of the Form class. WindowProc stores
 * the Form pointer in the window's user data on WM_NCCREATE and passes later messages to
 * HandleMessage. HandleMessage routes child notifications to Control objects, looked up by HWND in
 * Controls or by ID in ControlIDs. Because a form is no dialog box, it keeps its focused control
 * itself: RememberFocus and RestoreFocus run on deactivation and around modal windows. ShowModal
 * pumps the application's messages until Result is set or the window is gone.
 */
#include "ui/window/Form.h"

#include "ui/window/Application.h"
#include "ui/window/CallbackGuard.h"
#include "ui/window/PushButton.h"

namespace {

const char FormClassName[] = "ZentrelForm";

bool RegisterFormClass(WNDPROC procedure) {
    // The flag is static, so the class is registered at most once per process, with the procedure
    // passed on that call. A failed registration leaves the flag false, and the next call tries
    // again.
    static bool registered = false;
    if (registered) return true;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    // A system colour index plus one is the Win32 form for a class background brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = FormClassName;
    registered = RegisterClassA(&windowClass) != 0;
    return registered;
}

} // namespace

Form::~Form() {
    // Controls are members of the derived form and are gone by now; only the window is left.
    if (Handle) {
        // Clearing the user data first means that messages sent during DestroyWindow find no form
        // in WindowProc. They go to DefWindowProcA instead of reaching a form whose derived part
        // is already destroyed.
        SetWindowLongPtrA(Handle, GWLP_USERDATA, 0);
        DestroyWindow(Handle);
    }
}

bool Form::Create(Form *owner, const std::string &caption, bool dialog) {
    if (!RegisterFormClass(WindowProc)) return false;
    Owner = owner;
    DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | (dialog ? 0 : WS_MINIMIZEBOX);
    DWORD exStyle = dialog ? WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT : WS_EX_CONTROLPARENT;
    // Passing this as the creation parameter lets WindowProc set Handle on WM_NCCREATE, before
    // CreateWindowExA returns. The 100 by 100 size holds until SetClientSize.
    Handle = CreateWindowExA(exStyle, FormClassName, caption.c_str(), style, CW_USEDEFAULT,
                             CW_USEDEFAULT, 100, 100, owner ? owner->GetHandle() : nullptr,
                             nullptr, GetModuleHandleA(nullptr), this);
    return Handle != nullptr;
}

void Form::Destroy() {
    if (!Handle) return;
    DestroyWindow(Handle);
    // The window and its children are already destroyed here, so each control is told to forget
    // its handle rather than destroy it again.
    for (const auto &entry : Controls)
        entry.second->ForgetWindow();
    Controls.clear();
    ControlIDs.clear();
}

void Form::SetCaption(const std::string &caption) { SetWindowTextA(Handle, caption.c_str()); }

std::string Form::GetCaption() const {
    // A caption longer than 255 characters comes back cut.
    char buffer[256] = "";
    GetWindowTextA(Handle, buffer, sizeof buffer);
    return buffer;
}

void Form::SetClientSize(int width, int height) {
    RECT rect = {0, 0, width, height};
    // Grows the client rectangle by the frame and caption of the current styles. For example, with
    // 3-pixel borders and a 22-pixel caption, a 300 by 200 client rectangle becomes
    // -3,-25,303,203, and the window is made 306 by 228.
    AdjustWindowRectEx(&rect, GetWindowLongA(Handle, GWL_STYLE), FALSE,
                       GetWindowLongA(Handle, GWL_EXSTYLE));
    SetWindowPos(Handle, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int Form::GetClientWidth() const {
    RECT rect = {};
    GetClientRect(Handle, &rect);
    // The client rectangle always starts at 0,0, so its right edge is the width.
    return rect.right;
}

int Form::GetClientHeight() const {
    RECT rect = {};
    GetClientRect(Handle, &rect);
    return rect.bottom;
}

namespace {

void CenterIn(HWND window, RECT area) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // For an area from 0 to 1000 and a window 400 wide, left is 300. A window wider than the area
    // gives a negative value, which the clamp below turns into 0.
    int left = area.left + (area.right - area.left - width) / 2;
    int top = area.top + (area.bottom - area.top - height) / 2;
    SetWindowPos(window, nullptr, left > 0 ? left : 0, top > 0 ? top : 0, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void Form::CenterOnOwner() {
    if (!Owner) return CenterOnScreen();
    RECT area = {};
    GetWindowRect(Owner->GetHandle(), &area);
    CenterIn(Handle, area);
}

void Form::CenterOnScreen() {
    RECT area = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    CenterIn(Handle, area);
}

void Form::SetFont(HFONT font) {
    Font = font;
    SendMessageA(Handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void Form::Show() {
    // OnShow runs only before the first showing, while the window is still hidden.
    if (!Shown) {
        Shown = true;
        if (OnShow) OnShow();
    }
    ShowWindow(Handle, SW_SHOW);
    // The first control in tab order takes the focus, as in a dialog.
    if (HWND first = GetNextDlgTabItem(Handle, nullptr, FALSE)) ::SetFocus(first);
}

bool Form::IsShowing() const { return IsWindowVisible(Handle) != FALSE; }

ModalResult Form::ShowModal() {
    // Clearing the result keeps a result from an earlier run from ending the loop at once.
    Result = ModalResult::None;
    // A disabled owner loses the focus; it gets it back on the control that opened this window.
    if (Owner) Owner->RememberFocus();
    HWND owner = Owner ? Owner->GetHandle() : nullptr;
    if (owner) EnableWindow(owner, FALSE);
    Show();
    // The loop ends when a button or Close sets Result, or when WM_NCDESTROY clears Handle.
    Application::ProcessMessagesWhile([this] { return Result == ModalResult::None && Handle; });
    // The owner is enabled again before this window is hidden, so that the owner can be activated
    // in its place.
    if (owner) EnableWindow(owner, TRUE);
    ShowWindow(Handle, SW_HIDE);
    if (owner) {
        SetActiveWindow(owner);
        Owner->RestoreFocus();
    }
    return Result;
}

void Form::RunModal(const std::function<void()> &show) {
    RememberFocus();
    show();
    RestoreFocus();
}

HWND Form::FocusedControl() const {
    HWND focus = GetFocus();
    // IsChild accepts any descendant of the form, and no focus held outside the form counts.
    return focus && Handle && IsChild(Handle, focus) ? focus : nullptr;
}

void Form::RememberFocus() {
    if (HWND focus = FocusedControl()) LastFocus = focus;
}

void Form::RestoreFocus() {
    HWND target = LastFocus;
    bool usable = target && IsWindow(target) && IsChild(Handle, target) &&
                  IsWindowEnabled(target) && IsWindowVisible(target);
    // A stale, hidden or disabled control gives way to the first tab stop, and with none the form
    // itself takes the focus.
    if (!usable) target = GetNextDlgTabItem(Handle, nullptr, FALSE);
    ::SetFocus(target ? target : Handle);
}

// What the dialog manager asks for with WM_NEXTDLGCTL: the next or previous tab stop, or a
// given control. An automatic radio button that the arrow keys reach is checked, as a click would.
void Form::MoveFocus(WPARAM target, bool byHandle) {
    HWND next = byHandle ? reinterpret_cast<HWND>(target)
                         : GetNextDlgTabItem(Handle, GetFocus(), target != 0);
    if (!next) return;
    ::SetFocus(next);
    // Controls that report DLGC_HASSETSEL, such as edits, get all their text selected, as a dialog
    // would do.
    if ((SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
        SendMessageA(next, EM_SETSEL, 0, -1);
    bool autoRadio = (GetWindowLongA(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
                     (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
    // BM_CLICK sends BN_CLICKED through the form, so the button's own click handling runs. A
    // button already checked gets no second click.
    if (byHandle && autoRadio && SendMessageA(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
        SendMessageA(next, BM_CLICK, 0, 0);
}

void Form::Close() {
    // A handler replaces the Cancel default, so it must set any result itself.
    if (OnClose) OnClose();
    else Result = ModalResult::Cancel;
}

int Form::AddControl(Control &control) {
    // IDs start at 1000, only grow and are never reused.
    int id = NextID++;
    ControlIDs[id] = &control;
    return id;
}

// The handle is registered apart from the ID, because the handle exists only once the window has
// been created.
void Form::RegisterHandle(Control &control) { Controls[control.GetHandle()] = &control; }

void Form::RemoveControl(Control &control) {
    Controls.erase(control.GetHandle());
    ControlIDs.erase(control.GetID());
}

Control *Form::Find(HWND window) const {
    auto found = Controls.find(window);
    return found == Controls.end() ? nullptr : found->second;
}

Form *Form::FromWindow(HWND window) {
    // Any child window leads to its top-level window. The class name check keeps the user data of
    // foreign top-level windows, such as a message box, from being read as a Form.
    HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    if (!root) return nullptr;
    char name[32] = "";
    GetClassNameA(root, name, sizeof name);
    if (lstrcmpA(name, FormClassName) != 0) return nullptr;
    return reinterpret_cast<Form *>(GetWindowLongPtrA(root, GWLP_USERDATA));
}

void Form::PressButton(PushButton *button) {
    // A disabled or hidden button ignores Enter and Escape.
    if (button && button->IsEnabled() && button->IsVisible()) button->Click();
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallbackGuard::Run(
        [=] {
            // No message before WM_NCCREATE finds a form, so those messages go to DefWindowProcA.
            if (message == WM_NCCREATE) {
                auto create = reinterpret_cast<CREATESTRUCTA *>(lParam);
                auto form = static_cast<Form *>(create->lpCreateParams);
                form->Handle = window;
                SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
            }
            auto form = reinterpret_cast<Form *>(GetWindowLongPtrA(window, GWLP_USERDATA));
            if (!form) return DefWindowProcA(window, message, wParam, lParam);
            return form->HandleMessage(message, wParam, lParam);
        },
        [=] { return DefWindowProcA(window, message, wParam, lParam); });
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // A nonzero lParam is a notification from a child control. IDOK and IDCANCEL with no
        // control come from the keyboard.
        if (lParam) {
            if (Control *control = Find(reinterpret_cast<HWND>(lParam)))
                control->OnCommand(HIWORD(wParam));
        } else if (LOWORD(wParam) == IDOK) {
            PressButton(DefaultButton); // Enter, from the dialog keyboard handling
        } else if (LOWORD(wParam) == IDCANCEL) {
            if (CancelButton) PressButton(CancelButton);
            else Close();
        }
        return 0;
    case DM_GETDEFID:
        // The dialog keyboard handling asks this to learn which button is the default.
        if (DefaultButton) return MAKELRESULT(DefaultButton->GetID(), DC_HASDEFID);
        break;
    case WM_DRAWITEM: {
        auto item = reinterpret_cast<DRAWITEMSTRUCT *>(lParam);
        if (Control *control = Find(item->hwndItem))
            if (control->OnDrawItem(*item)) return TRUE;
        break;
    }
    case WM_MEASUREITEM: {
        auto item = reinterpret_cast<MEASUREITEMSTRUCT *>(lParam);
        // Looked up by ID because a fixed owner-drawn list sends WM_MEASUREITEM while it is being
        // created, before its handle is registered.
        auto found = ControlIDs.find(static_cast<int>(item->CtlID));
        if (found != ControlIDs.end() && found->second->OnMeasureItem(*item)) return TRUE;
        break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        // A control that returns no brush gets the default colours.
        if (Control *control = Find(reinterpret_cast<HWND>(lParam)))
            if (HBRUSH brush = control->OnColor(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_CLOSE:
        Close();
        return 0;
    // A form is no dialog box, so it keeps its focused control across deactivation itself:
    // otherwise the focus would come back on the form, where Enter presses the default button.
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            RememberFocus();
        } else if (!HIWORD(wParam)) {
            RestoreFocus();
            return 0;
        }
        break;
    // Disabling the form under a modal window takes the focus away before it is deactivated.
    case WM_CANCELMODE: RememberFocus(); break;
    case WM_NEXTDLGCTL: MoveFocus(wParam, LOWORD(lParam) != 0); return 0;
    case WM_NCDESTROY:
        // A null Handle ends a running ShowModal loop and makes a later Destroy do nothing.
        Handle = nullptr;
        break;
    }
    return DefWindowProcA(Handle, message, wParam, lParam);
}
