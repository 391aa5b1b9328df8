#include "support/CommandLineRun.h"
#include "testbed/Fixtures.h"
#include "testbed/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<unsigned char>;

const char *const ReadableFormats[] = {"bin", "table", "inf", "text"};
const char *const AllFormats[] = {"bin", "table", "inf", "text", "reg"};

std::string Corpus(const std::string &name) {
    return std::string(ZENTREL_FIXTURES) + "/corpus/" + name;
}

int Convert(const std::string &in, const std::string &out, const char *format) {
    CommandLineRun run = RunCommandLine({"convert", in, out, "--format", format}, nullptr);
    EXPECT_EQ("", run.Err) << in << " to " << format;
    return run.ExitCode;
}

// The blocks a driver information file carries: it leaves out extension blocks whose first byte
// is 0 (absent blocks), whatever else they hold.
Bytes CarriedByDriverInformation(Bytes edid) {
    for (size_t block = 128; block + 128 <= edid.size(); block += 128)
        if (edid[block] == 0) std::fill(edid.begin() + block, edid.begin() + block + 128, 0);
    return edid;
}

// Every real EDID, converted into each format the import reads, reads back as its own bytes; and
// converted from there into every format, it gives the same file as converting it directly.
TEST(ConvertCommand, EveryFormatRoundTripsTheCorpus) {
    for (const std::string &name : ListFixtures("corpus", ".bin")) {
        SCOPED_TRACE(name);
        // The same file names in every folder: the driver information file carries its own name.
        TempFolder direct, carried, via;
        Bytes original = ReadFixture("corpus/" + name);
        ASSERT_TRUE(WriteBytes(carried.File("source.bin"), CarriedByDriverInformation(original)));
        for (const char *format : AllFormats) {
            std::string file = std::string("edid.") + format;
            ASSERT_EQ(0, Convert(Corpus(name), direct.File(file), format));
            ASSERT_EQ(0, Convert(carried.File("source.bin"), carried.File(file), format));
        }
        EXPECT_TRUE(original == ReadBytes(direct.File("edid.bin")));
        for (const char *middle : ReadableFormats) {
            SCOPED_TRACE(middle);
            const TempFolder &expected = std::string(middle) == "inf" ? carried : direct;
            std::string from = direct.File(std::string("edid.") + middle);
            for (const char *format : AllFormats) {
                std::string file = std::string("edid.") + format;
                ASSERT_EQ(0, Convert(from, via.File(file), format));
                EXPECT_TRUE(ReadBytes(expected.File(file)) == ReadBytes(via.File(file))) << format;
            }
        }
    }
}

// Without --format the output's extension chooses, as the export dialog's filters pair them;
// any other extension gets the binary file.
TEST(ConvertCommand, ExtensionChoosesTheFormat) {
    const std::string source = Corpus("ACR02FF_731407815439.bin");
    const std::pair<const char *, const char *> pairs[] = {
        {"a.dat", "table"}, {"a.INF", "inf"},  {"a.txt", "text"},     {"a.reg", "reg"},
        {"a.bin", "bin"},   {"a.edid", "bin"}, {"noextension", "bin"}};
    TempFolder chosen, named;
    for (const auto &pair : pairs) {
        SCOPED_TRACE(pair.first);
        ASSERT_EQ(0, Convert(source, chosen.File(pair.first), pair.second));
        CommandLineRun run = RunCommandLine({"convert", source, named.File(pair.first)}, nullptr);
        ASSERT_EQ(0, run.ExitCode) << run.Err;
        EXPECT_TRUE(ReadBytes(chosen.File(pair.first)) == ReadBytes(named.File(pair.first)));
    }
    // The driver information file's model name is the file name without its extension.
    std::vector<unsigned char> inf = ReadBytes(named.File("a.INF"));
    EXPECT_NE(std::string::npos, std::string(inf.begin(), inf.end()).find("MODEL=\"a\""));
}

// A registry script is written, never read; a file no reader knows and one without a base block
// are not EDID files.
TEST(ConvertCommand, UnreadableInputsFailWithOneLine) {
    TempFolder folder;
    ASSERT_EQ(0, Convert(Corpus("ACR02FF_731407815439.bin"), folder.File("x.reg"), "reg"));
    Bytes noHeader = ReadFixture("corpus/ACR02FF_731407815439.bin");
    noHeader[1] = 0;
    ASSERT_TRUE(WriteBytes(folder.File("noheader.bin"), noHeader));
    const struct {
        const char *input, *reason;
    } inputs[] = {
        {"x.reg", "Registry scripts (.reg) are written by the program but cannot be read back."},
        {"noheader.bin", "No EDID header or hexadecimal dump was found in the file."},
    };
    for (const auto &input : inputs) {
        SCOPED_TRACE(input.input);
        CommandLineRun run =
            RunCommandLine({"convert", folder.File(input.input), folder.File("out.bin")}, nullptr);
        EXPECT_EQ(1, run.ExitCode);
        EXPECT_EQ("zentrel-cli: " + folder.File(input.input) + ": Failed to import file. " +
                      input.reason + "\n",
                  run.Err);
    }
    CommandLineRun run =
        RunCommandLine({"convert", Corpus("ACR02FF_731407815439.bin"), folder.GetPath()}, nullptr);
    EXPECT_EQ(1, run.ExitCode);
    EXPECT_EQ("zentrel-cli: " + folder.GetPath() + ": is a directory\n", run.Err);
    EXPECT_EQ(2u, folder.List().size()) << "nothing but the two inputs";
}

} // namespace
