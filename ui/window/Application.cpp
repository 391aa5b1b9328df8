/*
 * Runs the Win32 message loop for the main loop, modal loops and tests, and gives each message to
 * its form's dialog manager first. A quit message that a nested loop takes is posted again so that
 * the outer loop ends too.
 */
#include "ui/window/Application.h"

#include "ui/window/Form.h"

#include <windows.h>

namespace {

std::string Title = "Zentrel";
bool Terminating = false;
int ExitCode = 0;

// Tab, Enter and Escape move and press as in a dialog in every form.
void Dispatch(MSG &message) {
    if (Form *form = Form::FromWindow(message.hwnd))
        if (IsDialogMessageA(form->GetHandle(), &message)) return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

} // namespace

void Application::SetTitle(const std::string &title) { Title = title; }

const std::string &Application::GetTitle() { return Title; }

int Application::Run() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) Dispatch(message);
    // GetMessage returns 0 for WM_QUIT and -1 on failure; only the quit message carries an exit
    // code, otherwise the code from Terminate stands.
    if (message.message == WM_QUIT) ExitCode = static_cast<int>(message.wParam);
    return ExitCode;
}

void Application::Terminate(int exitCode) {
    Terminating = true;
    ExitCode = exitCode;
    PostQuitMessage(exitCode);
}

bool Application::IsTerminating() { return Terminating; }

void Application::ProcessMessagesWhile(const std::function<bool()> &condition) {
    MSG message;
    while (condition()) {
        int got = GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            // Posting the quit message again lets the outer loop see the end request; on failure
            // (-1) only this loop stops.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}

void Application::ProcessPendingMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}
