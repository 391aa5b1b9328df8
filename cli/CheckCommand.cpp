/*
 * Runs check: it loads an EDID file as a display's recorded EDID, builds the image a save of that
 * display would write, and prints one line per finding from comparing the two. A file that cannot
 * be read fails with one message. Otherwise the exit code tells changes (ExitCode::Changes) from
 * none (ExitCode::Success).
 */
#include "cli/CheckCommand.h"

#include "cli/Arguments.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "cli/InputFile.h"
#include "model/DisplayClass.h"
#include "store/FileDisplayClass.h"
#include "store/ProgramTexts.h"
#include "store/SaveCheckClass.h"

namespace {

const CommandSyntax Syntax = {
    "check",
    {"check FILE"},
    "List what a save would change in an EDID file.",
    "FILE is loaded as a display's recorded EDID is loaded, and compared with the image a save\n"
    "of that display writes. Each difference gets one line: the bytes it changes (offsets from\n"
    "the start of the EDID, in decimal) and the rule that changes them, such as descriptors the\n"
    "model has no item for, a detailed timing it cannot hold, range limits or a serial number\n"
    "not included, CEA-861 flags derived again, a version normalised, DisplayID header fields\n"
    "rewritten, a block carried unchanged, checksums. Nothing is printed when a save would\n"
    "write the file's bytes as they are, but for the faults it carries as they are (a DisplayID\n"
    "2.x section's wrong checksum, a data block or section length past its end), one line each.\n"
    "\n"
    "Exit code 0 when a save would change nothing, 3 when it would, 1 when the file cannot be\n"
    "read.\n",
    {},
    {},
    1,
    1,
};

} // namespace

const CommandSyntax &CheckCommand::GetSyntax() const {
    return Syntax;
}

int CheckCommand::Run(const Arguments &arguments, Console &console, RegistryClass *) {
    // Parse's count check against this syntax's 1..1 leaves exactly one positional argument here.
    const std::string &path = arguments.Get(0);
    std::string problem = InputFile::GetProblem(path);
    if (!problem.empty()) return console.Fail(path + ": " + problem);
    FileDisplayClass file;
    ImportResult read = file.Load(path.c_str());
    if (read != ImportResult::Imported)
        return console.Fail(path + ": " + ImportFile::GetFailureText(read, " "));
    // One full image of DisplayClass::ImageSize bytes, which GetSaveImage fills.
    unsigned char saved[DisplayClass::ImageSize];
    file.GetDisplay().GetSaveImage(saved);
    // The file's own bytes are compared with the save image. Lines can be printed even when
    // nothing changes, for faults carried as they are, so the exit code follows HasChanges and not
    // whether anything was printed.
    SaveCheckClass check(file.GetFile().GetImage(), saved);
    for (const SaveFinding &finding : check.GetFindings())
        console.PrintLine(SaveCheckClass::GetLine(finding));
    return check.HasChanges() ? ExitCode::Changes : ExitCode::Success;
}
