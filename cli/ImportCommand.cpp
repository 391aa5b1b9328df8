/*
 * Imports an EDID file into one display and saves the result as its override. The steps go in
 * order: load the displays, find the named one, check that the file is readable, import it, then
 * save through SystemDisplays with or without a backup. A failure at any step prints one line and
 * returns before anything later runs, so the registry is written only after a successful import.
 */
#include "cli/ImportCommand.h"

#include "cli/Arguments.h"
#include "cli/BackupHelp.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "cli/InputFile.h"
#include "cli/SystemDisplays.h"
#include "store/ProgramTexts.h"

namespace {

const CommandSyntax Syntax = {
    "import",
    {"import DISPLAY FILE [--partial] [--no-backup]"},
    "Import an EDID file into a display and save it as the display's override.",
    "As the editor's Import followed by OK: the file (binary, a hexadecimal dump or a driver\n"
    "information file) replaces the display's EDID, and the override is written to the\n"
    "registry. The change takes effect when the display is restarted.\n"
    "\n"
    "  --partial   keep the display's own identification (product ID, serial ID, name,\n"
    "              serial number, manufacture date, version and basic parameters), as the\n"
    "              editor does when \"Import complete EDID\" is not ticked\n"
    "  --no-backup save without first writing the registry backup that restores every value\n"
    "              the save replaces or creates (see below)\n"
    "\n" BACKUP_HELP,
    {"--partial", "--no-backup"},
    {},
    2,
    2,
};

} // namespace

const CommandSyntax &ImportCommand::GetSyntax() const {
    return Syntax;
}

int ImportCommand::Run(const Arguments &arguments, Console &console, RegistryClass *registry) {
    // The syntax requires exactly two arguments: the display first, then the file.
    const std::string &path = arguments.Get(1);
    SystemDisplays displays(console, registry);
    // The registry is loaded before the file is examined, so a build without one fails here even
    // for a good file.
    if (int result = displays.Load(Syntax.Name)) return result;
    DisplayClass *display = displays.Find(arguments.Get(0));
    if (!display) return ExitCode::Failure;
    // Checking the file first gives a specific reason, such as "is a directory", rather than the
    // import's general failure text.
    std::string problem = InputFile::GetProblem(path);
    if (!problem.empty()) return console.Fail(path + ": " + problem);
    // A complete import is the default. With --partial the display keeps its own identification.
    ImportResult imported = display->Import(path.c_str(), !arguments.Has("--partial"));
    if (imported != ImportResult::Imported)
        return console.Fail(path + ": " + ImportFile::GetFailureText(imported, " "));
    // Saving writes every display as OK does. The backup is written first unless --no-backup is
    // given, and a failed backup saves nothing.
    if (int result = displays.Save(!arguments.Has("--no-backup"))) return result;
    char caption[256];
    display->GetText(caption, sizeof caption, false);
    // The confirmation names the display by its ID and its caption as read back after the import.
    console.Print("Saved the override of %s (%s).\n", SystemDisplays::GetID(*display).c_str(),
                  caption);
    return ExitCode::Success;
}
