#include "ModalDriver.h"

#include <deque>

namespace ModalDriver {

namespace {

struct Pending {
    std::string Caption;
    std::function<void(HWND)> Act;
    std::shared_ptr<bool> RanFlag;
};

std::deque<Pending> Queue;
UINT_PTR Timer = 0;
bool Acting = false;
const UINT Interval = 20;

HWND FindShown(const std::string &caption) {
    struct Search {
        const std::string *Caption;
        HWND Found;
    } search = {&caption, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto search = reinterpret_cast<Search *>(data);
            char text[256] = "";
            GetWindowTextA(window, text, sizeof text);
            if (IsWindowVisible(window) && *search->Caption == text) {
                search->Found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (Acting || Queue.empty()) return;
    HWND window = FindShown(Queue.front().Caption);
    if (!window) return;
    Pending next = Queue.front();
    Queue.pop_front();
    if (Queue.empty()) {
        KillTimer(nullptr, Timer);
        Timer = 0;
    }
    Acting = true;
    *next.RanFlag = true;
    next.Act(window);
    Acting = false;
}

} // namespace

Expectation Expect(const std::string &caption, std::function<void(HWND)> act) {
    Expectation expectation;
    Queue.push_back({caption, std::move(act), expectation.RanFlag});
    if (!Timer) Timer = SetTimer(nullptr, 0, Interval, Tick);
    return expectation;
}

void Clear() {
    Queue.clear();
    if (Timer) KillTimer(nullptr, Timer);
    Timer = 0;
}

MessageBoxInfo ReadMessageBox(HWND box) {
    // The message box's text and icon are static controls with fixed identifiers.
    const int TextID = 0xFFFF, IconID = 0x0014, WineIconID = 0x0440;
    MessageBoxInfo info;
    char text[512] = "";
    GetWindowTextA(box, text, sizeof text);
    info.Caption = text;
    text[0] = 0;
    GetDlgItemTextA(box, TextID, text, sizeof text);
    info.Text = text;
    HWND icon = GetDlgItem(box, IconID);
    if (!icon) icon = GetDlgItem(box, WineIconID);
    HICON shown = icon ? reinterpret_cast<HICON>(SendMessageA(icon, STM_GETICON, 0, 0)) : nullptr;
    info.ErrorIcon = shown && shown == LoadIcon(nullptr, IDI_ERROR);
    return info;
}

Expectation AnswerMessageBox(const std::string &caption, MessageBoxInfo &seen) {
    return Expect(caption, [&seen](HWND box) {
        seen = ReadMessageBox(box);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
}

int TakeEndRequest() {
    MSG message;
    if (!PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return -1;
    return static_cast<int>(message.wParam);
}

} // namespace ModalDriver
