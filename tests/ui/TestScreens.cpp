/*
 * Lays windows out as if on a chosen screen. LaidOutFor installs ScreenSettings for the screen and
 * a thread hook that subclasses each new top-level window, so that its size limit can exceed the
 * real screen; the destructor removes both. FitsWorkArea checks a shown form against the screen's
 * work area, below a taskbar scaled for the screen.
 */
#include "TestScreens.h"

#include "ui/forms/ScreenSettings.h"

#include <algorithm>
#include <commctrl.h>

const TestScreen TestScreens[3] = {{96, 1366, 768}, {120, 1366, 768}, {144, 1920, 1080}};

namespace {

const int TaskbarHeight = 40;

// Windows keeps a window within the size of its screen: the test prefix's screen may be smaller
// than the one a window is laid out for. Windows created under the hook take the larger screen's
// limit.
TestScreen HookedScreen;
HHOOK Hook = nullptr;

LRESULT CALLBACK ScreenLimit(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
    LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_GETMINMAXINFO) {
        auto *info = reinterpret_cast<MINMAXINFO *>(lParam);
        // max(0, …) only ever enlarges the limit. With a real screen of 1280x1024 and the
        // 1920x1080 screen hooked, the limit grows by 640 and 56.
        info->ptMaxTrackSize.x += std::max(0, HookedScreen.Width - GetSystemMetrics(SM_CXSCREEN));
        info->ptMaxTrackSize.y += std::max(0, HookedScreen.Height - GetSystemMetrics(SM_CYSCREEN));
    }
    return result;
}

LRESULT CALLBACK OnCreate(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        HWND window = reinterpret_cast<HWND>(wParam);
        if (!(GetWindowLongA(window, GWL_STYLE) & WS_CHILD))
            SetWindowSubclass(window, ScreenLimit, 1, 0);
    }
    return CallNextHookEx(Hook, code, wParam, lParam);
}

} // namespace

int TestScreen::WorkAreaHeight() const {
    // At 120 pixels per inch the taskbar is 40 * 120 / 96 = 50 pixels, leaving 718 of 768.
    return Height - TaskbarHeight * PixelsPerInch / 96;
}

std::string TestScreen::Describe() const {
    return std::to_string(Width) + "x" + std::to_string(Height) + " at " +
           std::to_string(PixelsPerInch) + " pixels per inch";
}

LaidOutFor::LaidOutFor(const TestScreen &screen) {
    ScreenSettings settings;
    settings.PixelsPerInch = screen.PixelsPerInch;
    settings.Width = screen.Width;
    settings.Height = screen.Height;
    settings.WorkArea = {0, 0, screen.Width, screen.WorkAreaHeight()};
    ScreenSettings::Replace(&settings);
    // Set before the hook goes in, so the first window created under it already sees this screen.
    HookedScreen = screen;
    Hook = SetWindowsHookExA(WH_CBT, OnCreate, nullptr, GetCurrentThreadId());
}

LaidOutFor::~LaidOutFor() {
    if (Hook) UnhookWindowsHookEx(Hook);
    Hook = nullptr;
    ScreenSettings::Replace(nullptr);
}

testing::AssertionResult FitsWorkArea(const Form &form, const TestScreen &screen) {
    RECT window = {}, client = {};
    GetWindowRect(form.GetHandle(), &window);
    GetClientRect(form.GetHandle(), &client);
    int system = ScreenSettings::System().PixelsPerInch;
    // Only the frame, the window size minus the client size, is scaled from the system's pixels
    // per inch to the screen's. A window 816 wide with an 800-wide client, at 96 system and 144
    // screen, counts as 800 + 16 * 144 / 96 = 824.
    auto scaled = [&](int outer, int inner) {
        return inner + (outer - inner) * screen.PixelsPerInch / system;
    };
    int width = scaled(window.right - window.left, client.right);
    int height = scaled(window.bottom - window.top, client.bottom);
    if (width <= screen.Width && height <= screen.WorkAreaHeight())
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << form.GetCaption() << " is " << width << "x" << height << ", the work area "
           << screen.Width << "x" << screen.WorkAreaHeight();
}
