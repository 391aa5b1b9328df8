// The editor with one handler that throws, for the tests of the callbacks' boundary: the
// command line names the handler ("click": the Copy button's click, reached through the
// window's procedure; "mousedown": the detailed list's mouse-down, reached through the list's
// subclass procedure). The process must end where Windows called the handler, with exit code
// 1. Test program only: never shipped.
#include "app/Program.h"
#include "platform/win32/Win32RegistryClass.h"
#include "store/DisplayListClass.h"
#include "store/LibraryLoaderClass.h"
#include "store/MonitorInterfaceClass.h"
#include "ui/forms/TDisplayForm.h"

#include <cstring>
#include <stdexcept>
#include <windows.h>

namespace {

const char *const FailureText = "A handler failed on purpose.";
// What an abort ends a Windows process with.
const int EscapedExitCode = 3;

void Throw() {
    throw std::runtime_error(FailureText);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    static Win32RegistryClass registry;
    static DisplayListClass displays(registry, MonitorInterfaceClass::GetSystem(),
                                     LibraryLoaderClass::GetSystem());
    bool mouseDown = std::strstr(commandLine, "mousedown") != nullptr;
    RunProgram(displays, ProgramVariant::Editor, [mouseDown](TDisplayForm &form) {
        if (mouseDown)
            form.DetailedListBox.OnMouseDown = Throw;
        else
            form.DisplayCopyButton.OnClick = Throw;
    });
    // Reached only when the exception left the callback for the entry, as the 64-bit build's
    // unwinding allows; the shipped 32-bit build aborts on the way there instead.
    return EscapedExitCode;
}
