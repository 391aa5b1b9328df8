#include "cli/Console.h"

#include "cli/ExitCode.h"

#include <cstdarg>

namespace {
const char ProgramName[] = "zentrel-cli";
} // namespace

// The results are written out when the error stream is written to and at the end, not line by
// line: under Wine each write to a console or a device is a round trip to the server, and a
// list of a thousand displays took seconds. What the error stream says still follows the
// results printed before it.
void Console::Emit(bool error, const std::string &text) {
    if (error) std::fflush(Out);
    std::FILE *stream = error ? Err : Out;
    std::fwrite(text.data(), 1, text.size(), stream);
    if (error) std::fflush(stream);
}

void Console::Print(const char *format, ...) {
    char text[1024];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Emit(false, text);
}

int Console::Fail(const std::string &text) {
    EndProgress();
    Emit(true, std::string(ProgramName) + ": " + text + "\n");
    return ExitCode::Failure;
}

int Console::UsageError(const std::string &text) {
    Emit(true, std::string(ProgramName) + ": " + text + "\n");
    return ExitCode::Usage;
}

void Console::Progress(const std::string &text) {
    Emit(true, "\r" + text);
    InProgress = true;
}

void Console::EndProgress() {
    if (InProgress) Emit(true, "\n");
    InProgress = false;
}
