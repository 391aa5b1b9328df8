/*
 * Runs convert: it reads IN in any import format into an EDIDFileClass and writes those bytes to
 * OUT in the chosen export format, with no decoding in between. The format is checked first, then
 * IN, then OUT, so a bad format name is a usage error before any file is touched.
 */
#include "cli/ConvertCommand.h"

#include "cli/Arguments.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "cli/FileFormat.h"
#include "cli/InputFile.h"
#include "cli/OutputPath.h"
#include "store/EDIDFileClass.h"
#include "store/ProgramTexts.h"

namespace {

const CommandSyntax Syntax = {
    "convert",
    {"convert IN OUT [--format FORMAT]"},
    "Convert an EDID file between the import and export formats.",
    "IN is read as the editor's Import reads a file (binary, the hexadecimal dumps, a driver\n"
    "information file); OUT is written in FORMAT: bin, table, inf, text or reg. Without\n"
    "--format it follows OUT's extension (.bin, .dat, .inf, .txt, .reg), and is bin for any\n"
    "other. The bytes are converted as they are: nothing is decoded or corrected, so a file\n"
    "converted and converted back is the same. Registry scripts are written, not read.\n",
    {},
    {"--format"},
    2,
    2,
};

} // namespace

const CommandSyntax &ConvertCommand::GetSyntax() const {
    return Syntax;
}

int ConvertCommand::Run(const Arguments &arguments, Console &console, RegistryClass *) {
    const std::string &in = arguments.Get(0), &out = arguments.Get(1);
    // A result of 0 is taken as an unknown format name and reported with the list of valid names.
    int format = FileFormat::Choose(arguments.GetValue("--format"), out);
    if (format == 0)
        return console.UsageError("unknown format " + arguments.GetValue("--format") +
                                  "; the formats are " + FileFormat::GetNames());
    std::string problem = InputFile::GetProblem(in);
    if (!problem.empty()) return console.Fail(in + ": " + problem);
    EDIDFileClass file;
    ImportResult read = file.Read(in.c_str());
    if (read != ImportResult::Imported)
        return console.Fail(in + ": " + ImportFile::GetFailureText(read, " "));
    // A directory OUT is refused after IN has been read, so Write never gets a directory path.
    if (OutputPath::IsDirectory(out)) return console.Fail(out + ": is a directory");
    // The model name written with the file is derived from OUT's path.
    if (!file.Write(out.c_str(), format, FileFormat::GetModelName(out).c_str()))
        return console.Fail(out + ": " + ProgramText::ExportFailed);
    return ExitCode::Success;
}
