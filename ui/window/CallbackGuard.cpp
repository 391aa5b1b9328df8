#include "ui/window/CallbackGuard.h"

#include "ui/window/Application.h"

#include <windows.h>

namespace {

const UINT FailureExitCode = 1;
bool Failed = false;

} // namespace

bool CallbackGuard::HasFailed() {
    return Failed;
}

void CallbackGuard::ShowError(const char *text) {
    // Task-modal: every window of the program is disabled while the message is up, so no click
    // reaches a button behind it.
    MessageBoxA(nullptr, text, Application::GetTitle().c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

void CallbackGuard::Fail(const char *text) {
    Failed = true;
    ShowError(text);
    ExitProcess(FailureExitCode);
}
