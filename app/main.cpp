#include <windows.h>

// Start-up placeholder until the main window exists: proves the toolchain and the platform.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    MessageBoxA(nullptr, "Zentrel", "Zentrel", MB_OK | MB_ICONINFORMATION);
    return 0;
}
