#include "ui/window/MessageDialog.h"

#include "ui/window/Application.h"
#include "ui/window/Form.h"

namespace {

// A box owned by the form gives the focus back to the control that had it when it closes.
int Show(Form *owner, const std::string &text, const std::string &title, UINT style) {
    int answer = 0;
    auto show = [&] {
        answer =
            MessageBoxA(owner ? owner->GetHandle() : nullptr, text.c_str(), title.c_str(), style);
    };
    if (owner)
        owner->RunModal(show);
    else
        show();
    return answer;
}

} // namespace

void MessageDialog::ShowProgramError(const std::string &text) {
    Show(nullptr, text, Application::GetTitle(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void MessageDialog::ShowError(Form *owner, const std::string &text, const std::string &title) {
    Show(owner, text, title, MB_OK | MB_ICONERROR);
}

bool MessageDialog::AskWarning(Form *owner, const std::string &text, const std::string &title) {
    return Show(owner, text, title, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}
