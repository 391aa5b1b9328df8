/*
 * Carries out the export command, either for one display or, with --all, for every display into a
 * folder. Run checks the argument count and chooses the format from --format or the file name
 * before it loads the displays. ExportOne writes a single file. ExportAll writes one file per
 * display and fills a RestoreScriptClass with each display's registry values as it goes. The
 * restore script is written only after every display has been exported and added.
 */
#include "cli/ExportCommand.h"

#include "cli/Arguments.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "cli/FileFormat.h"
#include "cli/OutputPath.h"
#include "cli/SystemDisplays.h"
#include "store/ProgramTexts.h"
#include "store/RestoreScriptClass.h"

namespace {

const CommandSyntax Syntax = {
    "export",
    {"export DISPLAY FILE [--format FORMAT]", "export --all DIR [--format FORMAT]"},
    "Write a display's EDID to a file, or back up every display.",
    "The EDID is written as a save would write it, as the editor's Export does. FORMAT is one\n"
    "of bin, table (the .dat dump), inf (a driver information file installing the EDID as an\n"
    "override), text (the .txt dump) and reg (the Intel driver's registry script); without\n"
    "--format it follows the file name's extension (.bin, .dat, .inf, .txt, .reg), and is bin\n"
    "for any other.\n"
    "\n"
    "With --all, DIR (which must exist) receives one file per display, named after its device\n"
    "and instance ID, and restore.reg: imported with the registry editor (regedit /s\n"
    "restore.reg), it puts every display's override back as it is now, byte for byte, with the\n"
    "recorded EDID value, and removes overrides made later.\n",
    {"--all"},
    {"--format"},
    1,
    2,
};

const char RestoreScript[] = "restore.reg";
// From this many displays on, export --all shows how far it has come.
const int ManyDisplays = 10;

} // namespace

const CommandSyntax &ExportCommand::GetSyntax() const {
    return Syntax;
}

int ExportCommand::Run(const Arguments &arguments, Console &console, RegistryClass *registry) {
    bool all = arguments.Has("--all");
    // With --all there must be exactly one argument, the directory. Without it, a lone argument is
    // refused, because a display and a file are both needed.
    if (all != (arguments.GetCount() == 1))
        return console.UsageError(all ? "export --all takes one directory"
                                      : "export needs a display and a file");
    std::string path = arguments.Get(arguments.GetCount() - 1);
    // For --all the path is a directory, so its extension is not consulted, and without --format
    // the files are binary. For "export 1 out.DAT" the extension matches case-insensitively and
    // gives the table dump.
    int format = FileFormat::Choose(arguments.GetValue("--format"), all ? "" : path);
    // Choose returns 0 only when --format names no known format. An unknown extension falls back
    // to binary and is not an error.
    if (format == 0)
        return console.UsageError("unknown format " + arguments.GetValue("--format") +
                                  "; the formats are " + FileFormat::GetNames());
    SystemDisplays displays(console, registry);
    // Load prints its own failure. Once it succeeds the registry is known to be present, so
    // ExportAll can dereference it.
    if (int result = displays.Load(Syntax.Name)) return result;
    return all ? ExportAll(displays, path, format, *registry, console)
               : ExportOne(displays, arguments.Get(0), path, format, console);
}

int ExportCommand::ExportOne(SystemDisplays &displays, const std::string &name,
                             const std::string &path, int format, Console &console) {
    DisplayClass *display = displays.Find(name);
    if (!display) return ExitCode::Failure;
    // A directory given as the file is refused here, which gives a clearer message than a failed
    // write would.
    if (OutputPath::IsDirectory(path)) return console.Fail(path + ": is a directory");
    // The model name is the file name without its folders and extension: "C:\out\monitor.inf"
    // gives "monitor". It is used for the driver information format.
    if (!display->Export(path.c_str(), format, FileFormat::GetModelName(path).c_str()))
        return console.Fail(path + ": " + ProgramText::ExportFailed);
    return ExitCode::Success;
}

int ExportCommand::ExportAll(SystemDisplays &displays, const std::string &folder, int format,
                             RegistryClass &registry, Console &console) {
    // The folder must already exist, since nothing here creates it.
    if (!OutputPath::IsDirectory(folder)) return console.Fail(folder + ": no such directory");
    DisplayListClass &list = displays.GetList();
    RestoreScriptClass script(registry);
    int count = list.GetCount();
    for (int i = 0; i < count; i++) {
        DisplayClass &display = *list.Get(i);
        // Progress is shown only from ten displays on, so short runs print nothing but the final
        // summary.
        if (count >= ManyDisplays)
            console.Progress("Exporting display " + std::to_string(i + 1) + " of " +
                             std::to_string(count));
        // The name is the device and instance ID with separators and other unusable characters
        // replaced. "DEL408E\5&1a2b" becomes "DEL408E_5&1a2b.bin" for binary. The same text is
        // used as the model name.
        std::string name = OutputPath::SafeName(SystemDisplays::GetID(display));
        std::string path = OutputPath::Join(folder, name + "." + FileFormat::GetExtension(format));
        // A failure stops the loop at once. Files already written for earlier displays stay, but
        // no restore script is written.
        if (!display.Export(path.c_str(), format, name.c_str()))
            return console.Fail(path + ": " + ProgramText::ExportFailed);
        if (!script.AddDisplay(display))
            return console.Fail(SystemDisplays::GetID(display) +
                                ": the registry values cannot be read");
    }
    // This is called whether or not any progress was shown.
    console.EndProgress();
    std::string restore = OutputPath::Join(folder, RestoreScript);
    if (!script.Write(restore.c_str()))
        return console.Fail(restore + ": " + ProgramText::ExportFailed);
    // The count chooses the plural: one display gives "1 display", and any other count gets
    // "displays".
    console.Print("Exported %d display%s to %s; %s restores them.\n", count, count == 1 ? "" : "s",
                  folder.c_str(), restore.c_str());
    return ExitCode::Success;
}
