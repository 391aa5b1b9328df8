#pragma once

#include <string>
#include <vector>

class RegistryClass;

// One run of the command-line program's commands, in this process, with what it printed.
struct CommandLineRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;

    // The lines of the error stream.
    std::vector<std::string> ErrLines() const;
    std::vector<std::string> OutLines() const;
};

// Runs the command line `words` (after the program name) against `registry` (null: none).
CommandLineRun RunCommandLine(const std::vector<std::string> &words, RegistryClass *registry);
