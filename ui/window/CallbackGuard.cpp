/*
 * Holds the failed state that makes CallbackGuard::Run hand later callbacks to their fallback, and
 * ends the process after the error message.
 */
#include "ui/window/CallbackGuard.h"

#include "ui/window/MessageDialog.h"

#include <windows.h>

namespace {

const UINT FailureExitCode = 1;
bool Failed = false;

} // namespace

bool CallbackGuard::HasFailed() {
    return Failed;
}

void CallbackGuard::ShowError(const char *text) {
    MessageDialog::ShowProgramError(text);
}

void CallbackGuard::Fail(const char *text) {
    Failed = true;
    ShowError(text);
    ExitProcess(FailureExitCode);
}
