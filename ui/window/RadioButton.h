#pragma once

#include "ui/window/Control.h"

#include <functional>

// A radio button whose state the window sets: a click only raises the event, so the window
// decides whether the choice is taken.
class RadioButton : public Control {
  public:
    bool Create(Form &owner, const std::string &caption);
    bool IsChecked() const;
    void SetChecked(bool checked);

    std::function<void()> OnClick;

    void OnCommand(int code) override;
    HBRUSH OnColor(HDC dc) override;
};
