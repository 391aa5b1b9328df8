#pragma once

#include "ui/window/Form.h"

#include <functional>

// A push button. A button with a modal result closes its modal form with that result after its
// click event; the form's default and cancel buttons answer Enter and Escape.
class PushButton : public Control {
  public:
    bool Create(Form &owner, const std::string &caption);
    void SetModalResult(ModalResult result) { Result = result; }
    void SetDefault();
    void SetCancel();
    // What a click does: the event, then the modal result.
    void Click();

    std::function<void()> OnClick;

    void OnCommand(int code) override;

  protected:
    bool CreateHandleWithStyle(Form &owner, const std::string &caption, DWORD style);

  private:
    ModalResult Result = ModalResult::None;
};
