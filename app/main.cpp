#include "platform/win32/Win32RegistryClass.h"
#include "store/DisplayListClass.h"
#include "store/LibraryLoaderClass.h"
#include "store/MonitorInterfaceClass.h"

#include <string>
#include <windows.h>

// Start-up until the editor windows exist: the display list loads (which appends to the
// diagnostic log "test.log") and, as in the test build, the main window then asks the
// application to end as soon as it is shown.
namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: PostMessageA(window, WM_CLOSE, 0, 0); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int Fail(const char *text) {
    MessageBoxA(nullptr, text, "Zentrel", MB_OK | MB_ICONERROR);
    return 1;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    static Win32RegistryClass registry;
    static DisplayListClass displays(registry, MonitorInterfaceClass::GetSystem(),
                                     LibraryLoaderClass::GetSystem());
    if (!displays.Load()) return Fail("Failed to load displays from the registry.");
    if (displays.GetCount() == 0) return Fail("No displays found in the registry.");

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "ZentrelMainWindow";
    if (!RegisterClassA(&windowClass)) return 1;
    char caption[256];
    displays.GetText(0, caption, sizeof caption);
    HWND window =
        CreateWindowExA(0, windowClass.lpszClassName, "Zentrel", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 640, 480, nullptr, nullptr, instance, nullptr);
    if (!window) return Fail("The main window could not be created.");
    SetWindowTextA(window, (std::string("Zentrel - ") + caption).c_str());
    ShowWindow(window, show);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
