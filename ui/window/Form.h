#pragma once

#include "ui/window/Control.h"

#include <functional>
#include <map>
#include <string>
#include <windows.h>

class PushButton;

// How a modal form was closed.
enum class ModalResult { None = 0, OK = IDOK, Cancel = IDCANCEL };

// A top-level window that holds controls: the main window or a modal dialog. It owns its HWND
// and routes the notifications of its child windows back to their Control objects. Windows lay
// out their controls in code; there are no dialog templates.
class Form {
  public:
    Form() = default;
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;
    virtual ~Form();

    // Creates the (hidden) window. A dialog has an owner and a fixed dialog frame; the main window
    // has none and a minimise box.
    bool Create(Form *owner, const std::string &caption, bool dialog);
    HWND GetHandle() const { return Handle; }
    Form *GetOwner() const { return Owner; }

    void SetCaption(const std::string &caption);
    std::string GetCaption() const;
    void SetClientSize(int width, int height);
    int GetClientWidth() const;
    int GetClientHeight() const;
    void CenterOnOwner();
    void CenterOnScreen();

    HFONT GetFont() const { return Font; }

    // Shows the window without waiting (the main window, and tests that drive a dialog).
    void Show();
    bool IsShowing() const;
    // Shows the window modally: its owner is disabled until the modal result is set.
    ModalResult ShowModal();
    ModalResult GetModalResult() const { return Result; }
    void SetModalResult(ModalResult result) { Result = result; }
    // The close box, Alt+F4 and Escape without a cancel button.
    void Close();
    // Runs a modal window that is not a form (a message box, a file dialog) over this form, and
    // gives the keyboard focus back to the control that had it when the window closes.
    void RunModal(const std::function<void()> &show);

    // Enter presses the default button, Escape the cancel button (when they are enabled).
    void SetDefaultButton(PushButton *button) { DefaultButton = button; }
    void SetCancelButton(PushButton *button) { CancelButton = button; }

    // Runs before the window is first shown.
    std::function<void()> OnShow;
    // Runs when the user closes the window; the default for a modal form is the Cancel result.
    std::function<void()> OnClose;

    // Control bookkeeping, used by Control.
    int AddControl(Control &control);
    void RegisterHandle(Control &control);
    void RemoveControl(Control &control);

    // Destroys the window with all its controls in one go, while their objects still exist: the
    // objects then have no window left to destroy. Controls destroyed one by one as their objects
    // go are each hidden and redrawn around first, which for the main window's fifty-odd controls
    // takes longer than the window's whole creation.
    void Destroy();

    // The form that owns a window (itself or one of its controls), for the message loop.
    static Form *FromWindow(HWND window);

  protected:
    void SetFont(HFONT font);
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    Control *Find(HWND window) const;
    void PressButton(PushButton *button);
    // The control that holds the keyboard focus, when it is one of this form's.
    HWND FocusedControl() const;
    // Keeps the focused control, so that it gets the focus back when the form is activated again.
    void RememberFocus();
    void RestoreFocus();
    void MoveFocus(WPARAM target, bool byHandle);

    HWND Handle = nullptr;
    Form *Owner = nullptr;
    HFONT Font = nullptr;
    bool Shown = false;
    HWND LastFocus = nullptr;
    ModalResult Result = ModalResult::None;
    PushButton *DefaultButton = nullptr;
    PushButton *CancelButton = nullptr;
    int NextID = 1000;
    std::map<HWND, Control *> Controls;
    std::map<int, Control *> ControlIDs;
};
