/*
 * Dispatches the command line. The first word picks a command from a fixed list, or asks for help.
 * The remaining words are parsed against that command's syntax, and the command then runs with the
 * shared console and registry. The overview and each command's help are built from the
 * CommandSyntax each command returns, so a new command needs only one more entry in the
 * constructor. Exceptions thrown by a command become one failure line and ExitCode::Failure.
 */
#include "cli/CommandLine.h"

#include "cli/Arguments.h"
#include "cli/CheckCommand.h"
#include "cli/Console.h"
#include "cli/ConvertCommand.h"
#include "cli/ExitCode.h"
#include "cli/ExportCommand.h"
#include "cli/ImportCommand.h"
#include "cli/ListCommand.h"
#include "cli/ResetCommand.h"
#include "cli/ShowCommand.h"

#include <exception>
#include <new>

namespace {

const char Program[] = "zentrel-cli";

const char Overview[] =
    "Reads, backs up, restores and resets the EDID overrides of the displays Windows has\n"
    "recorded, and decodes, checks and converts EDID files.\n";

const char Naming[] =
    "A display is named by its position in \"zentrel-cli list\" (1, 2, ...) or by its device and\n"
    "instance ID as listed (DEL408E\\5&1a2b3c4&0&UID4352; / works as the separator too).\n"
    "EDID files are read in every format the editor imports (binary, hexadecimal dumps, .inf)\n"
    "and written in the five formats it exports: bin, table (.dat), inf, text (.txt), reg.\n"
    "\n"
    "Exit codes: 0 success, 1 failure (one line on the error stream), 2 wrong command line,\n"
    "3 check found that a save would change the EDID.\n";

const char NoRegistry[] = "This build has no registry: only the commands on files (show FILE, "
                          "convert, check) work.\n";

} // namespace

CommandLine::CommandLine(Console &console, RegistryClass *registry)
    : Out(console), Registry(registry) {
    // This order is the order of the overview's command list; Find returns the first command whose
    // name matches.
    Commands.emplace_back(new ListCommand);
    Commands.emplace_back(new ShowCommand);
    Commands.emplace_back(new ExportCommand);
    Commands.emplace_back(new ImportCommand);
    Commands.emplace_back(new ResetCommand);
    Commands.emplace_back(new ConvertCommand);
    Commands.emplace_back(new CheckCommand);
}

CommandLine::~CommandLine() = default;

Command *CommandLine::Find(const std::string &name) {
    for (auto &command : Commands)
        if (name == command->GetSyntax().Name) return command.get();
    return nullptr;
}

void CommandLine::PrintOverview() {
    Out.Print("Usage: %s COMMAND [ARGUMENTS...]\n\n%s\nCommands:\n", Program, Overview);
    for (auto &command : Commands)
        Out.Print("  %-9s %s\n", command->GetSyntax().Name, command->GetSyntax().Summary);
    Out.Print("\nRun \"%s COMMAND --help\" for the arguments and options of a command.\n\n%s",
              Program, Naming);
    // Without a registry, the overview adds which commands still work.
    if (!Registry) Out.Print("\n%s", NoRegistry);
}

void CommandLine::PrintHelp(const CommandSyntax &syntax) {
    const char *lead = "Usage:";
    // The first usage form starts with "Usage:" and later ones with six spaces of the same width,
    // so the forms stack under each other.
    for (const char *usage : syntax.Usage) {
        Out.Print("%s %s %s\n", lead, Program, usage);
        lead = "      ";
    }
    Out.Print("\n%s\n\n%s", syntax.Summary, syntax.Help);
}

int CommandLine::Run(const std::vector<std::string> &words) {
    if (words.empty())
        return Out.UsageError(std::string("no command given; see ") + Program + " --help");
    const std::string &name = words[0];
    if (name == "--help" || name == "-h" || name == "help") {
        // "help export" prints export's help, and an unknown second word is a usage error rather
        // than the overview; any words after the second are ignored.
        Command *command = words.size() > 1 ? Find(words[1]) : nullptr;
        if (words.size() > 1 && !command)
            return Out.UsageError("unknown command " + words[1] + "; see " + Program + " --help");
        if (command)
            PrintHelp(command->GetSyntax());
        else
            PrintOverview();
        return ExitCode::Success;
    }
    Command *command = Find(name);
    if (!command) {
        // A leading word starting with '-' that is not a help form is reported as an option, for
        // example "--json" given before any command.
        std::string what = name[0] == '-' ? "unknown option " : "unknown command ";
        return Out.UsageError(what + name + "; see " + Program + " --help");
    }
    try {
        // The command gets only the words after its own name.
        return RunCommand(*command, std::vector<std::string>(words.begin() + 1, words.end()));
    } catch (const std::bad_alloc &) {
        return Out.Fail("out of memory");
    } catch (const std::exception &error) {
        return Out.Fail(error.what());
    }
}

int CommandLine::RunCommand(Command &command, const std::vector<std::string> &words) {
    const CommandSyntax &syntax = command.GetSyntax();
    Arguments arguments;
    std::string problem = arguments.Parse(syntax, words);
    if (!problem.empty())
        return Out.UsageError(problem + "; see " + Program + " " + syntax.Name + " --help");
    // Help is checked only after Parse succeeds, so a wrong option given together with --help is
    // still reported as a usage error.
    if (arguments.WantsHelp()) {
        PrintHelp(syntax);
        return ExitCode::Success;
    }
    return command.Run(arguments, Out, Registry);
}
