#pragma once

#include <string>
#include <vector>

class Arguments;
class Console;
class RegistryClass;

// What a command accepts, for parsing its command line and for its help text.
struct CommandSyntax {
    const char *Name;
    // Usage lines without the program name, one per form: "export DISPLAY FILE [--format FORMAT]".
    std::vector<const char *> Usage;
    const char *Summary;              // one line for the overview
    const char *Help;                 // what it does, in full
    std::vector<const char *> Flags;  // options without a value: "--json"
    std::vector<const char *> Valued; // options with a value: "--format"
    int MinArguments;
    int MaxArguments;
};

// One command of the command line. Each is a thin layer over the model and the store: it turns
// its arguments into their operations and prints what they give.
class Command {
  public:
    virtual ~Command() = default;
    virtual const CommandSyntax &GetSyntax() const = 0;
    // The command line has been parsed against the syntax. `registry` is null where the platform
    // has none.
    virtual int Run(const Arguments &arguments, Console &console, RegistryClass *registry) = 0;
};
