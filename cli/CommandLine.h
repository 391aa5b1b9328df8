#pragma once

#include "cli/Command.h"

#include <memory>
#include <string>
#include <vector>

class Console;
class RegistryClass;

// The program's command line: the overview help, the choice of command, its arguments, and the
// exit code. Nothing it runs can end the process with more than one line on the error stream.
class CommandLine {
  public:
    // `registry`: the machine's registry, or null where there is none (the commands on files still
    // work).
    CommandLine(Console &console, RegistryClass *registry);
    ~CommandLine();

    // The words after the program name.
    int Run(const std::vector<std::string> &words);

  private:
    int RunCommand(Command &command, const std::vector<std::string> &words);
    void PrintOverview();
    void PrintHelp(const CommandSyntax &syntax);
    Command *Find(const std::string &name);

    Console &Out;
    RegistryClass *Registry;
    std::vector<std::unique_ptr<Command>> Commands;
};
