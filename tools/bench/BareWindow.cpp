// The floors of the start-up benchmark: window programs that do only what any start must. Built
// three times:
//   bare_window      one plain window (CreateWindowEx), nothing else;
//   bare_controls    the same with the common controls 6 of the program's manifest initialised;
//   startup_floor    first what a start-up must do to list the displays (every instance's
//                    description, EDID and override values read, SetupAPI asked once for the
//                    present monitors, a log entry appended per instance), then the plain window.
// The window has the editor's caption, so the benchmark finds it as it finds the editor's.
//   PROGRAM [--close]    --close: the window closes itself once shown, as the diagnostic
//                        program does; otherwise it stays until it is closed
#include "BenchDisplays.h"

#include <cstring>
#include <windows.h>
#ifdef BARE_CONTROLS
#include <commctrl.h>
#endif

namespace {

const char ClassName[] = "ZentrelBareWindow";
const char Caption[] = "Zentrel";
const char Close[] = "--close";

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
#ifdef BARE_CONTROLS
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
#endif
#ifdef BARE_LOAD
    BenchDisplays::ReadAll("test.log");
#endif
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ClassName;
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, ClassName, Caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 640, 480, nullptr, nullptr,
                                  instance, nullptr);
    if (!window) return 1;
    if (std::strstr(commandLine, Close)) PostMessageA(window, WM_CLOSE, 0, 0);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
