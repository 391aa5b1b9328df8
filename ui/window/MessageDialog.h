#pragma once

#include <string>

class Form;

// Message boxes of the program.
class MessageDialog {
  public:
    // An OK box with the error icon, owned by the form when one is given.
    static void ShowError(Form *owner, const std::string &text, const std::string &title);
};
