#pragma once

#include <exception>

// Windows calls the program back from its own frames: window and subclass procedures, the file
// dialogs' hooks, timer callbacks. No exception may leave such a callback: the 32-bit build
// unwinds with DWARF tables, which cannot pass the system's frames between a window procedure
// and DispatchMessage, so the program would end without a word. Every boundary runs its body
// through Run: an exception shows the program's error message and ends the process with exit
// code 1, as a start-up failure does; nothing else of the program runs from then on (no save).
class CallbackGuard {
  public:
    // `body` and `fallback` return the callback's result; `fallback` (the system's default
    // handling) answers instead of the program once a callback has failed, while the message
    // box is up.
    template <class Body, class Fallback> static auto Run(Body &&body, Fallback &&fallback) {
        if (HasFailed()) return fallback();
        try {
            return body();
        } catch (const std::exception &e) {
            Fail(e.what());
        } catch (...) {
            Fail("");
        }
    }
    static bool HasFailed();
    // The program's error message: the text under the application's title, with the error icon.
    static void ShowError(const char *text);
    // Shows the error message and ends the process with exit code 1.
    [[noreturn]] static void Fail(const char *text);
};
