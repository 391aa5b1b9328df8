#pragma once

#include "ui/window/Control.h"

#include <functional>

// A one-line text edit with a maximum length, change and exit events and a text colour. A
// disabled edit shows the button face behind its text.
class Edit : public Control {
  public:
    bool Create(Form &owner, int maxLength, bool upperCase = false);
    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return TextColor; }
    // The most characters the user can type; a text set in code is not cut.
    void SetMaxLength(int maxLength);
    int GetMaxLength() const;

    std::function<void()> OnChange;
    std::function<void()> OnExit;
    // A typed character before the edit takes it; the handler may replace it.
    std::function<void(char &key)> OnKeyPress;

    void OnCommand(int code) override;
    HBRUSH OnColor(HDC dc) override;

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    COLORREF TextColor = GetSysColor(COLOR_WINDOWTEXT);
};
