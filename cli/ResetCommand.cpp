/*
 * Deletes overrides for one named display or for every display that has one. Run collects the
 * targets, marks each for deletion with MarkDelete and records a line for it. Only without
 * --dry-run does it save through SystemDisplays. The recorded lines are printed after a successful
 * save, or at once for a dry run, so "Deleted" is never printed for a save that failed.
 */
#include "cli/ResetCommand.h"

#include "cli/Arguments.h"
#include "cli/BackupHelp.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "cli/SystemDisplays.h"

#include <vector>

namespace {

const CommandSyntax Syntax = {
    "reset",
    {"reset DISPLAY [--dry-run] [--no-backup]", "reset --all [--dry-run] [--no-backup]"},
    "Delete a display's override, or every override, as the editor's Delete and OK do.",
    "The display's EDID_OVERRIDE key goes, with the program's own values in it, and so does the\n"
    "EDID value Windows recorded for the display, which Windows records again when it next\n"
    "detects the monitor. The change takes effect when the display is restarted. With --all,\n"
    "every display that has an override is reset.\n"
    "\n"
    "  --dry-run   only print what would be deleted\n"
    "  --no-backup delete without first writing the registry backup that restores every value\n"
    "              the reset deletes (see below)\n"
    "\n" BACKUP_HELP,
    {"--all", "--dry-run", "--no-backup"},
    {},
    0,
    1,
};

// What deleting a display's override removes from under its Device Parameters key.
std::string Removed(const DisplayClass &display) {
    // A display without an override can still be named directly, and then only its recorded EDID
    // value is removed.
    return display.HasOverride() ? "EDID_OVERRIDE and the recorded EDID value"
                                 : "the recorded EDID value (it has no override)";
}

} // namespace

const CommandSyntax &ResetCommand::GetSyntax() const {
    return Syntax;
}

int ResetCommand::Run(const Arguments &arguments, Console &console, RegistryClass *registry) {
    bool all = arguments.Has("--all");
    // Either --all with no display, or a display without --all. Both together, or neither, is a
    // usage error.
    if (all == (arguments.GetCount() == 1))
        return console.UsageError(all ? "reset --all takes no display"
                                      : "reset needs a display or --all");
    SystemDisplays displays(console, registry);
    if (int result = displays.Load(Syntax.Name)) return result;
    DisplayListClass &list = displays.GetList();
    std::vector<DisplayClass *> targets;
    if (all) {
        // With --all only displays that have an override are targets, so the list can end up
        // empty.
        for (int i = 0; i < list.GetCount(); i++)
            if (list.Get(i)->HasOverride()) targets.push_back(list.Get(i));
    } else {
        DisplayClass *display = displays.Find(arguments.Get(0));
        if (!display) return ExitCode::Failure;
        targets.push_back(display);
    }
    // Only --all can reach this with no targets, because a named display is always added.
    if (targets.empty()) {
        console.PrintLine("No display has an override.");
        return ExitCode::Success;
    }
    bool dryRun = arguments.Has("--dry-run");
    std::vector<std::string> lines;
    for (DisplayClass *display : targets) {
        char caption[256];
        // The caption is read before MarkDelete, so it reflects the display as loaded.
        display->GetText(caption, sizeof caption, true);
        lines.push_back(SystemDisplays::GetID(*display) + " (" + caption +
                        "): " + Removed(*display));
        // Displays are marked even in a dry run. Nothing is saved in that case, and the list is
        // discarded when Run returns.
        display->MarkDelete();
    }
    if (!dryRun)
        if (int result = displays.Save(!arguments.Has("--no-backup"))) return result;
    for (const std::string &line : lines)
        console.PrintLine((dryRun ? "Would delete " : "Deleted ") + line);
    return ExitCode::Success;
}
