#pragma once

#include <functional>
#include <string>

// The program's message loop and its end request. Terminate only queues the request: it takes
// effect when the loop next finds the queue empty of other posted messages, so a window that
// asks to end while it is being created is still shown and filled first.
class Application {
  public:
    static void SetTitle(const std::string &title);
    static const std::string &GetTitle();
    // Runs the message loop until the end request; returns its exit code.
    static int Run();
    static void Terminate(int exitCode = 0);
    static bool IsTerminating();
    // Handles messages while the condition holds (modal windows); stops early on an end request,
    // which is then passed on to the outer loop.
    static void ProcessMessagesWhile(const std::function<bool()> &condition);
    // Handles the messages already queued, without waiting (tests).
    static void ProcessPendingMessages();
};
