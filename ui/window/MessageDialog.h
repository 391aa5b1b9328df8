#pragma once

#include <string>

class Form;

// Message boxes of the program.
class MessageDialog {
  public:
    // An OK box with the error icon, owned by the form when one is given.
    static void ShowError(Form *owner, const std::string &text, const std::string &title);
    // A Yes/No box with the warning icon and No as the default button; true only for Yes
    // (a box closed any other way answers No).
    static bool AskWarning(Form *owner, const std::string &text, const std::string &title);
};
