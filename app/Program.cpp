#include "app/Program.h"

#include "ui/forms/TDisplayForm.h"
#include "ui/window/Application.h"

#include <commctrl.h>
#include <exception>
#include <windows.h>

namespace {

// What reaches the entry unhandled is shown with the error icon under the program's title.
int ShowException(const char *text) {
    MessageBoxA(nullptr, text, Application::GetTitle().c_str(), MB_OK | MB_ICONERROR);
    return 1;
}

} // namespace

int RunProgram(DisplayListClass &displays, const ProgramVariant &variant) {
    try {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        Application::SetTitle("Zentrel");
        TDisplayForm form(displays, variant);
        if (!form.FormCreate()) return 1;
        form.Show();
        return Application::Run();
    } catch (const std::exception &e) {
        return ShowException(e.what());
    } catch (...) {
        return ShowException("");
    }
}
