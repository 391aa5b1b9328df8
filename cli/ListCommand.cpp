/*
 * Lists the loaded displays, either as aligned text or as a JSON array. Run first builds one Row
 * per display, pairing its position from 1 with its ID, its caption and the display itself, and
 * notes the widest ID. The chosen output form is then printed from those rows, so both forms show
 * the same order and numbering.
 */
#include "cli/ListCommand.h"

#include "cli/Arguments.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "cli/SystemDisplays.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const CommandSyntax Syntax = {
    "list",
    {"list [--json]"},
    "List the displays Windows has recorded, as the editor lists them.",
    "One line per display, active displays first: its position (which names it in the other\n"
    "commands), its device and instance ID, and its caption with status as the editor's display\n"
    "list shows it: \" (active)\", \"*\" for a display with an override, \" (restart required)\"\n"
    "when the override differs from the EDID in use. Where displays share a caption (two\n"
    "monitors of one model), the later ones carry their number among them: \" (2)\", \" (3)\".\n"
    "\n"
    "  --json   the same as a JSON array of objects, for scripts\n",
    {"--json"},
    {},
    0,
    0,
};

// Position is the number Find accepts for the display in other commands.
struct Row {
    int Position;
    std::string ID, Caption;
    DisplayClass *Display;
};

} // namespace

const CommandSyntax &ListCommand::GetSyntax() const {
    return Syntax;
}

int ListCommand::Run(const Arguments &arguments, Console &console, RegistryClass *registry) {
    SystemDisplays displays(console, registry);
    if (int result = displays.Load(Syntax.Name)) return result;
    DisplayListClass &list = displays.GetList();
    std::vector<Row> rows;
    size_t width = 0;
    // The captions come back in list order, one per display, so captions[i] belongs to Get(i).
    // They include the status marks and the " (2)" numbering of shared captions.
    std::vector<std::string> captions = list.GetTexts();
    for (int i = 0; i < list.GetCount(); i++) {
        DisplayClass *display = list.Get(i);
        rows.push_back({i + 1, SystemDisplays::GetID(*display), captions[i], display});
        // The widest ID sets the padding so the captions line up in one column.
        width = std::max(width, rows.back().ID.size());
    }
    if (arguments.Has("--json")) {
        console.PrintLine("[");
        for (size_t i = 0; i < rows.size(); i++) {
            const Row &row = rows[i];
            console.PrintLine(
                "  {\"position\": " + std::to_string(row.Position) +
                ", \"device\": " + JsonText::Quote(row.Display->GetDeviceID()) +
                ", \"instance\": " + JsonText::Quote(row.Display->GetInstanceID()) +
                ", \"caption\": " + JsonText::Quote(row.Caption) +
                ", \"active\": " + JsonText::Bool(row.Display->IsActive()) +
                ", \"override\": " + JsonText::Bool(row.Display->HasOverride()) +
                ", \"matched\": " + JsonText::Bool(row.Display->IsMatched()) +
                ", \"restartRequired\": " + JsonText::Bool(row.Display->IsRestartRequired()) + "}" +
                (i + 1 < rows.size() ? "," : ""));
        }
        console.PrintLine("]");
        return ExitCode::Success;
    }
    // The position column is as wide as the largest position: twelve displays give two digits, so
    // " 1" lines up with "12".
    int digits = static_cast<int>(std::to_string(rows.size()).size());
    for (const Row &row : rows)
        console.Print("%*d  %-*s  %s\n", digits, row.Position, static_cast<int>(width),
                      row.ID.c_str(), row.Caption.c_str());
    return ExitCode::Success;
}
