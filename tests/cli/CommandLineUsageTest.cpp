/*
 * Runs the command line without a registry and checks how it handles wrong arguments, missing
 * inputs, help requests and commands that need the registry. A wrong command line leaves exactly
 * one error line, which starts with the program's name prefix. Each failure case also runs inside
 * one temporary folder, which must still be empty at the end, so no failing command may leave a
 * file behind.
 */
#include "support/CommandLineRun.h"
#include "testbed/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A wrong command line ends with one line on the error stream, nothing on the output, and the
// exit code for a wrong command line (2) or for a failure (1) when it is the file that is wrong.
struct UsageCase {
    std::vector<std::string> Words;
    // Exit code 2 means the words themselves are wrong; 1 means the words are right but the named
    // file or directory is not usable.
    int ExitCode;
    // Null when only the prefix of the error line is checked; MissingFilesAndFoldersAreNamed
    // checks those texts separately.
    const char *Line;
};

TEST(CommandLineUsage, WrongCommandLinesGetOneLine) {
    TempFolder folder;
    // `dir` exists but is a directory and `missing` does not exist; both are used as input files
    // that check, show and convert must refuse.
    const std::string dir = folder.GetPath();
    const std::string missing = folder.File("missing.bin");
    const UsageCase cases[] = {
        {{}, 2, "zentrel-cli: no command given; see zentrel-cli --help"},
        {{"frob"}, 2, "zentrel-cli: unknown command frob; see zentrel-cli --help"},
        {{"--frob"}, 2, "zentrel-cli: unknown option --frob; see zentrel-cli --help"},
        {{"help", "frob"}, 2, "zentrel-cli: unknown command frob; see zentrel-cli --help"},
        {{"check"}, 2, "zentrel-cli: missing arguments for check; see zentrel-cli check --help"},
        {{"check", "a", "b"},
         2,
         "zentrel-cli: too many arguments for check: b; see zentrel-cli check --help"},
        {{"check", "--all", "a"},
         2,
         "zentrel-cli: unknown option --all for check; see zentrel-cli check --help"},
        {{"convert", "a", "b", "--format"},
         2,
         "zentrel-cli: option --format needs a value; see zentrel-cli convert --help"},
        {{"convert", "a", "b", "--format=hex"},
         2,
         "zentrel-cli: unknown format hex; the formats are bin, table, inf, text, reg"},
        {{"list", "--json=yes"},
         2,
         "zentrel-cli: option --json takes no value; see zentrel-cli list --help"},
        {{"export", "1"}, 2, "zentrel-cli: export needs a display and a file"},
        {{"export", "--all", "1", "x"}, 2, "zentrel-cli: export --all takes one directory"},
        {{"reset"}, 2, "zentrel-cli: reset needs a display or --all"},
        {{"reset", "1", "--all"}, 2, "zentrel-cli: reset --all takes no display"},
        {{"import", "1"},
         2,
         "zentrel-cli: missing arguments for import; see zentrel-cli import --help"},
        {{"check", missing}, 1, nullptr},
        {{"check", dir}, 1, nullptr},
        {{"show", missing}, 1, nullptr},
        {{"convert", missing, folder.File("out.bin")}, 1, nullptr},
        {{"convert", dir, folder.File("out.bin")}, 1, nullptr},
    };
    for (const UsageCase &c : cases) {
        // Joins the words into one string so that a failing case can be told apart in the trace.
        std::string command;
        for (const std::string &word : c.Words)
            command += " " + word;
        SCOPED_TRACE(command);
        CommandLineRun run = RunCommandLine(c.Words, nullptr);
        EXPECT_EQ(c.ExitCode, run.ExitCode);
        EXPECT_EQ("", run.Out);
        // ASSERT rather than EXPECT: the lines below index the first error line, which must exist.
        ASSERT_EQ(1u, run.ErrLines().size()) << run.Err;
        if (c.Line) EXPECT_EQ(c.Line, run.ErrLines()[0]);
        EXPECT_EQ(0u, run.ErrLines()[0].find("zentrel-cli: ")) << run.Err;
    }
    // The convert cases name out.bin inside this folder, so an empty folder shows that no failing
    // command created its output.
    EXPECT_TRUE(folder.List().empty()) << "a failed command wrote a file";
}

TEST(CommandLineUsage, MissingFilesAndFoldersAreNamed) {
    TempFolder folder;
    CommandLineRun run = RunCommandLine({"check", folder.File("none.bin")}, nullptr);
    // The path is printed as given, after the prefix.
    EXPECT_EQ("zentrel-cli: " + folder.File("none.bin") + ": no such file", run.ErrLines()[0]);
    run = RunCommandLine({"check", folder.GetPath()}, nullptr);
    EXPECT_EQ("zentrel-cli: " + folder.GetPath() + ": is a directory", run.ErrLines()[0]);
}

// Every command explains itself, and the overview names every command.
TEST(CommandLineUsage, HelpForEveryCommand) {
    // The overview exits 0 and writes only to the output stream.
    CommandLineRun overview = RunCommandLine({"--help"}, nullptr);
    EXPECT_EQ(0, overview.ExitCode);
    EXPECT_EQ("", overview.Err);
    const char *commands[] = {"list", "show", "export", "import", "reset", "convert", "check"};
    for (const char *command : commands) {
        SCOPED_TRACE(command);
        // Each command must appear at the start of an indented line of the overview: a newline,
        // two spaces, the name, then a space.
        EXPECT_NE(std::string::npos, overview.Out.find(std::string("\n  ") + command + " "));
        // Three spellings of a help request. The trailing "x" after -h shows that a help request
        // wins over other arguments.
        for (const std::vector<std::string> &words : {std::vector<std::string>{command, "--help"},
                                                      {"help", command},
                                                      {command, "-h", "x"}}) {
            CommandLineRun help = RunCommandLine(words, nullptr);
            EXPECT_EQ(0, help.ExitCode);
            EXPECT_EQ("", help.Err);
            // Each help text must begin with the usage line of its own command.
            EXPECT_EQ(0u, help.Out.find(std::string("Usage: zentrel-cli ") + command));
        }
    }
}

// Without a registry the commands on displays say so; those on files still work.
TEST(CommandLineUsage, RegistryCommandsWithoutARegistry) {
    // Only the commands on displays are listed; with a null registry each must refuse, while the
    // file commands tested above still work.
    for (const std::vector<std::string> &words : std::vector<std::vector<std::string>>{
             {"list"}, {"export", "--all", "."}, {"import", "1", "x.bin"}, {"reset", "--all"}}) {
        CommandLineRun run = RunCommandLine(words, nullptr);
        EXPECT_EQ(1, run.ExitCode) << words[0];
        // The error stream ends with one newline, which substr strips before the comparison.
        EXPECT_EQ("zentrel-cli: " + words[0] +
                      " needs the Windows registry; this build works on files only",
                  run.Err.substr(0, run.Err.size() - 1));
    }
}

} // namespace
