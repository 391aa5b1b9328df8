#pragma once

#include "ui/window/Control.h"

#include <functional>

// A static text. Labels can be bold, use a font of their own and take a colour; a click on a
// label can stand for a click on the control it names.
class Label : public Control {
  public:
    ~Label() override;
    bool Create(Form &owner, const std::string &caption);
    // A font of the label's own: the face (null keeps the form's), the character height (0 keeps
    // the form's) and the weight.
    void SetOwnFont(const char *face, int height, bool bold);
    void SetBold(bool bold) { SetOwnFont(nullptr, 0, bold); }
    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return TextColor; }
    // The width of the caption in the label's font.
    int GetTextWidth() const { return MeasureText(GetText()); }
    // Sizes the label to its caption.
    void AutoSize();

    std::function<void()> OnClick;

    void OnCommand(int code) override;
    HBRUSH OnColor(HDC dc) override;

  private:
    HFONT OwnFont = nullptr;
    COLORREF TextColor = GetSysColor(COLOR_WINDOWTEXT);
};
