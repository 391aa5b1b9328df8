#pragma once

#include "ui/window/Control.h"

#include <functional>

// A check box; its click event sees the new state. Setting the state in code raises no event.
class CheckBox : public Control {
  public:
    bool Create(Form &owner, const std::string &caption);
    bool IsChecked() const;
    void SetChecked(bool checked);

    std::function<void()> OnClick;

    void OnCommand(int code) override;
    HBRUSH OnColor(HDC dc) override;
};
