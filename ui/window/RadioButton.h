#pragma once

#include "ui/window/Control.h"

#include <functional>
#include <vector>

// A radio button of a group: the buttons created one right after another form a group, which
// the arrow keys move through, checking the button they reach and raising its click event as a
// mouse click does. The checked button of a group (or its first enabled one while none is
// checked) is the group's tab stop, so Tab reaches every group. The window still decides the
// choice: its click handler sets the states it wants with SetChecked.
class RadioButton : public Control {
  public:
    bool Create(Form &owner, const std::string &caption);
    bool IsChecked() const;
    void SetChecked(bool checked);

    std::function<void()> OnClick;

    void OnCommand(int code) override;
    HBRUSH OnColor(HDC dc) override;

  protected:
    void StateChanged() override;

  private:
    // The windows of this button's group, in tab order.
    std::vector<HWND> Group() const;
    void UpdateTabStop();
};
