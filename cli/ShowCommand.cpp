/*
 * Prints the decoded view of either an EDID file or a loaded display, as text or JSON, through
 * DisplayPrinter. When the argument names an existing path, or there is no registry at all, it is
 * read as a file through FileDisplayClass. Otherwise it is looked up among the system's displays
 * by position or ID. Either way the result is a DisplayClass that DisplayPrinter walks.
 */
#include "cli/ShowCommand.h"

#include "cli/Arguments.h"
#include "cli/Console.h"
#include "cli/DisplayPrinter.h"
#include "cli/ExitCode.h"
#include "cli/InputFile.h"
#include "cli/SystemDisplays.h"
#include "store/FileDisplayClass.h"
#include "store/ProgramTexts.h"

namespace {

const CommandSyntax Syntax = {
    "show",
    {"show DISPLAY [--json]", "show FILE [--json]"},
    "Show a display's EDID, or an EDID file's, decoded as the editor shows it.",
    "The display's caption with status, its properties as the Edit... window shows them (IDs,\n"
    "name, serial number and range limits, each with whether it is included), then every row\n"
    "of the editor's lists: established, detailed and standard resolutions with the property\n"
    "rows (range limits, name, serial number), and each extension block with its resolutions\n"
    "and data blocks, the rows of the lists inside them included. A FILE that exists is read\n"
    "as an EDID file and shown as the editor would show a display whose recorded EDID it is.\n"
    "\n"
    "  --json   the same as one JSON object: the caption, then the groups, each line with the\n"
    "           lines under it as its \"rows\" (and a row of columns with its \"columns\")\n",
    {"--json"},
    {},
    1,
    1,
};

} // namespace

const CommandSyntax &ShowCommand::GetSyntax() const {
    return Syntax;
}

int ShowCommand::Run(const Arguments &arguments, Console &console, RegistryClass *registry) {
    const std::string &name = arguments.Get(0);
    // An existing file wins over a display name, so a file named "2" in the working folder is
    // shown instead of display 2. Without a registry every argument is taken as a file, which
    // makes a missing one report "no such file".
    if (InputFile::Exists(name) || !registry) {
        std::string problem = InputFile::GetProblem(name);
        if (!problem.empty()) return console.Fail(name + ": " + problem);
        // Loads the file as the recorded EDID of a display that stands alone, not tied to any
        // registry entry.
        FileDisplayClass file;
        ImportResult read = file.Load(name.c_str());
        if (read != ImportResult::Imported)
            return console.Fail(name + ": " + ImportFile::GetFailureText(read, " "));
        // The printer is a temporary object, built and used once for this display.
        DisplayPrinter(console).Print(file.GetDisplay(), arguments.Has("--json"));
        return ExitCode::Success;
    }
    SystemDisplays displays(console, registry);
    if (int result = displays.Load(Syntax.Name)) return result;
    DisplayClass *display = displays.Find(name);
    if (!display) return ExitCode::Failure;
    DisplayPrinter(console).Print(*display, arguments.Has("--json"));
    return ExitCode::Success;
}
