#include "ui/window/MessageDialog.h"

#include "ui/window/Form.h"

void MessageDialog::ShowError(Form *owner, const std::string &text, const std::string &title) {
    auto show = [&] {
        MessageBoxA(owner ? owner->GetHandle() : nullptr, text.c_str(), title.c_str(),
                    MB_OK | MB_ICONERROR);
    };
    if (owner) owner->RunModal(show);
    else show();
}

bool MessageDialog::AskWarning(Form *owner, const std::string &text, const std::string &title) {
    return MessageBoxA(owner ? owner->GetHandle() : nullptr, text.c_str(), title.c_str(),
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}
