#pragma once

#include <string>

class Form;

// Message boxes of the program.
class MessageDialog {
  public:
    // An OK box with the error icon, owned by the form when one is given.
    static void ShowError(Form *owner, const std::string &text, const std::string &title);
    // The program's error message for a failure no window handles: the text under the
    // application's title, with the error icon. Task-modal: every window of the program is
    // disabled while it is up, so no click reaches a button behind it.
    static void ShowProgramError(const std::string &text);
    // A Yes/No box with the warning icon and No as the default button; true only for Yes
    // (a box closed any other way answers No).
    static bool AskWarning(Form *owner, const std::string &text, const std::string &title);
};
