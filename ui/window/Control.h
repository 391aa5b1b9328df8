#pragma once

#include <functional>
#include <string>
#include <windows.h>

class Form;

// A child window of a form. The object owns its HWND: it is created by Create and destroyed with
// the object. Notifications that Windows sends to the parent come back here through the form.
class Control {
  public:
    Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;
    virtual ~Control();

    HWND GetHandle() const { return Handle; }
    int GetID() const { return ID; }
    Form *GetForm() const { return Owner; }

    void SetBounds(int left, int top, int width, int height);
    void SetPosition(int left, int top);
    void SetSize(int width, int height);
    RECT GetBounds() const;
    int GetLeft() const { return GetBounds().left; }
    int GetTop() const { return GetBounds().top; }
    int GetWidth() const;
    int GetHeight() const;

    void SetText(const std::string &text);
    std::string GetText() const;
    // A control that is hidden or disabled while it holds the keyboard focus first hands the focus
    // on to the next control in tab order, as the dialog manager does: otherwise no control would
    // have it, and Tab, Enter and Escape would do nothing until a mouse click.
    void SetVisible(bool visible);
    bool IsVisible() const;
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    void SetFont(HFONT font);
    HFONT GetFont() const;
    bool HasFocus() const;
    void SetFocus();
    void SetTabStop(bool tabStop);
    // The pixel width of a text in this control's font.
    int MeasureText(const std::string &text) const;

    // The form's window was destroyed, and this control's with it.
    void ForgetWindow() { Handle = nullptr, Owner = nullptr; }

    // Windows' notifications that reach the parent: WM_COMMAND with its code, the owner-drawn
    // messages and the colour queries. The defaults do nothing.
    virtual void OnCommand(int code) { (void)code; }
    virtual bool OnDrawItem(const DRAWITEMSTRUCT &item) { (void)item; return false; }
    virtual bool OnMeasureItem(MEASUREITEMSTRUCT &item) { (void)item; return false; }
    // Returns the brush to paint the background with, or null for the default colours.
    virtual HBRUSH OnColor(HDC dc) { (void)dc; return nullptr; }

  protected:
    // Runs after SetEnabled or SetVisible changed the control's state.
    virtual void StateChanged() {}
    bool CreateHandle(Form &owner, const char *windowClass, const std::string &text, DWORD style,
                      DWORD exStyle = 0);
    // Runs a change of many steps with the control's redrawing off, then has it drawn once.
    void ChangeAtOnce(const std::function<void()> &change);
    // Per-control messages, for controls that subclass their window (mouse-down in list boxes).
    void Subclass();
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    void HandFocusOn();
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND Handle = nullptr;
    // The control class's own procedure, once the control is subclassed.
    WNDPROC ClassProc = nullptr;
    Form *Owner = nullptr;
    int ID = 0;
};
