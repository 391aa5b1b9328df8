/*
 * Answers modal windows that the code under test opens and waits in. Expect queues a caption, an
 * action and an optional test, and a thread timer, ticking inside whatever message loop runs,
 * looks for a visible window matching the front of the queue and runs its action. Clear drops what
 * was never met.
 */
#include "ModalDriver.h"

#include <deque>

namespace ModalDriver {

namespace {

struct Pending {
    std::string Caption;
    std::function<void(HWND)> Act;
    std::function<bool(HWND)> Accept;
    // Shared with the Expectation returned to the caller, and set just before the action runs.
    std::shared_ptr<bool> RanFlag;
};

std::deque<Pending> Queue;
UINT_PTR Timer = 0;
const UINT Interval = 20;

HWND FindShown(const Pending &pending) {
    struct Search {
        const Pending *Expected;
        HWND Found;
    } search = {&pending, nullptr};
    // EnumThreadWindows visits this thread's top-level windows; the first visible one whose
    // caption matches exactly and that Accept allows, when given, ends the walk.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto search = reinterpret_cast<Search *>(data);
            char text[256] = "";
            GetWindowTextA(window, text, sizeof text);
            const Pending &expected = *search->Expected;
            if (IsWindowVisible(window) && expected.Caption == text &&
                (!expected.Accept || expected.Accept(window))) {
                search->Found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// An action may open a window of its own (a window opened from a window): the timer goes on
// ticking inside that window's modal loop and meets the next expectation there.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    // Only the front of the queue is sought, so expectations are met strictly in the order they
    // were queued.
    if (Queue.empty()) return;
    HWND window = FindShown(Queue.front());
    if (!window) return;
    // Copied before the pop; the timer is killed once the queue empties, before the action runs,
    // so an action that calls Expect starts a fresh timer.
    Pending next = Queue.front();
    Queue.pop_front();
    if (Queue.empty()) {
        KillTimer(nullptr, Timer);
        Timer = 0;
    }
    *next.RanFlag = true;
    next.Act(window);
}

} // namespace

Expectation Expect(const std::string &caption, std::function<void(HWND)> act,
                   std::function<bool(HWND)> accept) {
    Expectation expectation;
    Queue.push_back({caption, std::move(act), std::move(accept), expectation.RanFlag});
    if (!Timer) Timer = SetTimer(nullptr, 0, Interval, Tick);
    return expectation;
}

void Clear() {
    Queue.clear();
    if (Timer) KillTimer(nullptr, Timer);
    Timer = 0;
}

// The message box's text and icon are static controls with fixed identifiers.
const int TextID = 0xFFFF, IconID = 0x0014, WineIconID = 0x0440;
// The file name boxes and the filter list of the explorer-style file dialogs.
const int FileNameCombo = 0x47C, FileNameEdit = 0x480, FilterCombo = 0x470;

bool IsMessageBox(HWND window) {
    return GetDlgItem(window, TextID) != nullptr;
}

MessageBoxInfo ReadMessageBox(HWND box) {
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
    // LoadIcon with a null instance returns the shared system icon, so comparing handles tells the
    // stock error and warning icons apart.
    info.ErrorIcon = shown && shown == LoadIcon(nullptr, IDI_ERROR);
    info.WarningIcon = shown && shown == LoadIcon(nullptr, IDI_WARNING);
    for (int button : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO}) {
        HWND control = GetDlgItem(box, button);
        if (!control) continue;
        info.Buttons.push_back(button);
        if ((GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            info.DefaultButton = button;
    }
    return info;
}

// seen is captured by reference and written when the box appears, so it must still exist then.
Expectation AnswerMessageBox(const std::string &caption, MessageBoxInfo &seen, int button) {
    return Expect(
        caption,
        [&seen, button](HWND box) {
            seen = ReadMessageBox(box);
            // Posted, not sent, so the action returns to the timer before the box ends its modal
            // loop.
            PostMessageA(box, WM_COMMAND, button, 0);
        },
        IsMessageBox);
}

Expectation ChooseFile(const std::string &caption, const std::string &path, int filter,
                       bool checkBox) {
    return Expect(
        caption,
        [path, filter, checkBox](HWND dialog) {
            // The filter index counts from 1; 0 or less leaves the dialog's filter as it is.
            if (filter > 0) {
                HWND filters = GetDlgItem(dialog, FilterCombo);
                SendMessageA(filters, CB_SETCURSEL, filter - 1, 0);
                // What a user's choice sends: the selection ends, then it changed.
                for (int code : {CBN_SELENDOK, CBN_SELCHANGE})
                    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(FilterCombo, code),
                                 reinterpret_cast<LPARAM>(filters));
            }
            SetDlgItemTextA(dialog, FileNameCombo, path.c_str());
            // Whichever of the two name controls the dialog has takes the path.
            SetDlgItemTextA(dialog, FileNameEdit, path.c_str());
            HWND extra = FindWindowExA(dialog, nullptr, "#32770", nullptr);
            HWND box = extra ? GetDlgItem(extra, 100) : nullptr;
            // Clicked only when its state differs from the one asked for, so the dialog gets the
            // same notification as from a user's click.
            if (box && (SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED) != checkBox)
                SendMessageA(box, BM_CLICK, 0, 0);
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        },
        [](HWND window) {
            return GetDlgItem(window, FileNameCombo) || GetDlgItem(window, FileNameEdit);
        });
}

int TakeEndRequest() {
    MSG message;
    // Removes a pending quit message and returns its exit code, or -1 when there is none.
    if (!PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return -1;
    return static_cast<int>(message.wParam);
}

} // namespace ModalDriver
