// The floors of the start-up benchmark: window programs that do only what any start must. Built
// five times:
//   bare_window      one plain window (CreateWindowEx), nothing else;
//   bare_controls    the same with the common controls 6 of the program's manifest initialised;
//   startup_floor    first what a start-up must do to list the displays (every instance's
//                    description, EDID and override values read, SetupAPI asked once for the
//                    present monitors, a log entry appended per instance), then the plain window;
//   bare_main_controls    bare_controls with as many controls of each class as the editor's main
//                    window has, each made by one CreateWindowEx at its place and given the font:
//                    what Windows itself charges for such a window, with nothing of ours;
//   startup_floor_controls    the registry load, then bare_main_controls' window.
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

#ifdef BARE_MAIN_CONTROLS
// The controls of the editor's main window by class and style: the display drop-down, the four
// group frames, the established labels and check boxes, the three owner-drawn lists, the push
// buttons and the six owner-drawn arrow buttons.
struct ControlKind {
    const char *Class;
    DWORD Style, ExStyle;
    int Count;
};
const ControlKind MainControls[] = {
    {"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 1},
    {"BUTTON", BS_GROUPBOX, WS_EX_TRANSPARENT, 4},
    {"STATIC", SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0, 4},
    {"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0, 11},
    {"LISTBOX",
     WS_TABSTOP | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
         LBS_NOINTEGRALHEIGHT,
     WS_EX_CLIENTEDGE, 3},
    {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, 26},
    {"BUTTON", WS_TABSTOP | BS_OWNERDRAW, 0, 6},
};

void CreateMainControls(HWND window, HINSTANCE instance) {
    HFONT font = CreateFontA(13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, "Tahoma");
    const int columns = 8, width = 75, height = 23;
    int n = 0;
    for (const ControlKind &kind : MainControls)
        for (int i = 0; i < kind.Count; i++, n++) {
            HWND control = CreateWindowExA(
                kind.ExStyle, kind.Class, kind.Class[0] == 'B' ? "Button" : "",
                WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP | kind.Style,
                8 + n % columns * (width + 4), 8 + n / columns * (height + 4), width, height,
                window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(1000 + n)), instance, nullptr);
            SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
}
#endif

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
#ifdef BARE_MAIN_CONTROLS
    // The controls are made in the hidden window, as the editor makes them.
    const DWORD visible = 0;
#else
    const DWORD visible = WS_VISIBLE;
#endif
    HWND window =
        CreateWindowExA(0, ClassName, Caption, WS_OVERLAPPEDWINDOW | visible, CW_USEDEFAULT,
                        CW_USEDEFAULT, 640, 480, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
#ifdef BARE_MAIN_CONTROLS
    CreateMainControls(window, instance);
    ShowWindow(window, SW_SHOW);
#endif
    if (std::strstr(commandLine, Close)) PostMessageA(window, WM_CLOSE, 0, 0);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
