/*
 * Starts the main window on a display list inside one try block, so an exception from start-up,
 * the prepare hook or the message loop ends as a program error dialog and exit code 1.
 */
#include "app/Program.h"

#include "ui/forms/TDisplayForm.h"
#include "ui/window/Application.h"
#include "ui/window/MessageDialog.h"

#include <commctrl.h>
#include <exception>
#include <windows.h>

int RunProgram(DisplayListClass &displays, const ProgramVariant &variant,
               const std::function<void(TDisplayForm &)> &prepare) {
    try {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        Application::SetTitle("Zentrel");
        TDisplayForm form(displays, variant);
        // When FormCreate fails, the prepare hook is never called and nothing is shown.
        if (!form.FormCreate()) return 1;
        if (prepare) prepare(form);
        form.Show();
        int exitCode = Application::Run();
        form.Destroy();
        return exitCode;
    } catch (const std::exception &e) {
        MessageDialog::ShowProgramError(e.what());
    } catch (...) {
        MessageDialog::ShowProgramError("");
    }
    return 1;
}
