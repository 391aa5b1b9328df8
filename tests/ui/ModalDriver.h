#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <windows.h>

#include "ui/window/Form.h"

#include <gtest/gtest.h>

// Plays the user in a window that opens modally while a test's call waits for it: an element
// window, a message box or a file dialog. The action runs on the test's own thread, from inside
// the modal loop that shows the window, once a visible window with that caption exists.
// Expected windows are met in the order they were expected.
namespace ModalDriver {

class Expectation {
  public:
    bool Ran() const { return *RanFlag; }

  private:
    friend Expectation Expect(const std::string &, std::function<void(HWND)>,
                              std::function<bool(HWND)>);
    std::shared_ptr<bool> RanFlag = std::make_shared<bool>(false);
};

// `accept`, when given, tells the expected window from others with the same caption.
Expectation Expect(const std::string &caption, std::function<void(HWND)> act,
                   std::function<bool(HWND)> accept = nullptr);
// Plays the user in the window of class W titled `caption` once it opens.
template <class W> Expectation InWindow(const std::string &caption, std::function<void(W &)> act) {
    return Expect(caption, [act](HWND window) {
        if (W *form = dynamic_cast<W *>(Form::FromWindow(window))) act(*form);
    });
}

// Closes a window with OK when OK is enabled; otherwise with Cancel, failing the test (a click
// on a disabled OK would leave the window open and the test waiting for ever).
template <class W> void CloseWithOK(W &w) {
    bool enabled = IsWindowEnabled(w.FormOKButton.GetHandle()) != FALSE;
    EXPECT_TRUE(enabled) << "OK is disabled in " << w.GetCaption();
    SendMessageA((enabled ? w.FormOKButton : w.FormCancelButton).GetHandle(), BM_CLICK, 0, 0);
}

// Forgets expectations that were never met.
void Clear();

// What a message box shows: its caption, its text, whether it has the error or the warning
// icon, and its buttons with the default one (the button Enter presses).
struct MessageBoxInfo {
    std::string Caption, Text;
    bool ErrorIcon = false, WarningIcon = false;
    std::vector<int> Buttons;
    int DefaultButton = 0;
};
bool IsMessageBox(HWND window);
MessageBoxInfo ReadMessageBox(HWND box);
// Reads the message box titled `caption` and presses its OK button (or another).
Expectation AnswerMessageBox(const std::string &caption, MessageBoxInfo &seen, int button = IDOK);

// Chooses a file in the open or save dialog titled `caption`: the file name, the filter (from
// 1; 0 keeps it) and the state of the template's check box 100 when there is one; then Open or
// Save.
Expectation ChooseFile(const std::string &caption, const std::string &path, int filter = 0,
                       bool checkBox = false);

// The end request the program's message loop would act on: its exit code, or -1 when none was
// made. Taking it withdraws it.
int TakeEndRequest();

} // namespace ModalDriver
