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
