/*
 * Shows the system open dialog with an extra check box taken from the IDD_IMPORT template. The
 * caller's flag travels by address in lCustData. The hook stores it in the dialog's user data on
 * WM_INITDIALOG and writes the box's state back on each WM_COMMAND. GetOpenFileNameA is loaded
 * from comdlg32.dll on the first call and kept in a static.
 */
#include "ui/ImportFileDialog.h"

#include "platform/win32/SystemLibrary.h"
#include "ui/ResourceIds.h"
#include "ui/window/CallbackGuard.h"

#include <commdlg.h>

namespace {

// Keeps the check box and the caller's flag in step; the flag lives in the dialog's custom data.
UINT_PTR CALLBACK Hook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    return CallbackGuard::Run(
        [=]() -> UINT_PTR {
            if (message == WM_INITDIALOG) {
                const OPENFILENAMEA *open = reinterpret_cast<const OPENFILENAMEA *>(lParam);
                // The pointer arrives only with this message's lParam, so it is kept in the
                // window's user data for every later message.
                SetWindowLongPtrA(dialog, GWLP_USERDATA, open->lCustData);
                bool *complete = reinterpret_cast<bool *>(open->lCustData);
                CheckDlgButton(dialog, ImportCompleteCheckBox,
                               *complete ? BST_CHECKED : BST_UNCHECKED);
            } else if (message == WM_COMMAND) {
                bool *complete = reinterpret_cast<bool *>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
                // Until WM_INITDIALOG stores it, the user data is still zero, so this check skips
                // earlier commands.
                if (complete)
                    *complete = IsDlgButtonChecked(dialog, ImportCompleteCheckBox) == BST_CHECKED;
            }
            return 0;
        },
        []() -> UINT_PTR { return 0; });
}

} // namespace

bool ImportFileDialog::Show(HWND owner, std::string &path, bool &complete) {
    char file[260] = "";
    // The box starts unchecked at every import, whatever the flag held before.
    complete = false;
    OPENFILENAMEA open = {};
    open.lStructSize = sizeof open;
    open.hwndOwner = owner;
    // OFN_ENABLETEMPLATE looks up IDD_IMPORT in this module.
    open.hInstance = GetModuleHandleA(nullptr);
    open.lpstrFilter = "EDID Files (*.bin, *.dat, *.inf)\0*.bin;*.dat;*.inf\0"
                       "TXT Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";
    open.lpstrFile = file;
    open.nMaxFile = sizeof file;
    open.lpstrTitle = "Import";
    open.lpstrDefExt = "bin";
    open.Flags =
        OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK;
    open.lpTemplateName = "IDD_IMPORT";
    open.lpfnHook = Hook;
    open.lCustData = reinterpret_cast<LPARAM>(&complete);
    static auto getOpenFileName =
        GetSystemFunction<BOOL(WINAPI *)(OPENFILENAMEA *)>("comdlg32.dll", "GetOpenFileNameA");
    // Fails when the function cannot be loaded, or when the user cancels.
    if (!getOpenFileName || !getOpenFileName(&open)) return false;
    path = file;
    return true;
}
