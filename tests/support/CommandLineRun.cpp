/*
 * Runs CommandLine inside the test process, with a Console whose output is appended to a
 * CommandLineRun instead of being written out. The run's captured streams can then be split into
 * lines.
 */
#include "support/CommandLineRun.h"

#include "cli/CommandLine.h"
#include "cli/Console.h"

namespace {

// Keeps what the commands print instead of writing it out.
class CapturedConsole : public Console {
  public:
    explicit CapturedConsole(CommandLineRun &run) : Console(nullptr, nullptr), Run(run) {}

  protected:
    // Each text goes to Err or Out by its error flag, appended in the order it was emitted.
    void Emit(bool error, const std::string &text) override { (error ? Run.Err : Run.Out) += text; }

  private:
    CommandLineRun &Run;
};

// Splits at '\n' and drops the newline itself. "a\n\nb" gives "a", "", "b", and a trailing newline
// adds no empty last line.
std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace

std::vector<std::string> CommandLineRun::ErrLines() const {
    return Lines(Err);
}

std::vector<std::string> CommandLineRun::OutLines() const {
    return Lines(Out);
}

CommandLineRun RunCommandLine(const std::vector<std::string> &words, RegistryClass *registry) {
    CommandLineRun run;
    CapturedConsole console(run);
    // ExitCode holds whatever Run returns; it stays -1 only if no value is assigned.
    run.ExitCode = CommandLine(console, registry).Run(words);
    return run;
}
