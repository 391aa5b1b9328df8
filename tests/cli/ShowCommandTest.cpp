#include "support/CommandLineRun.h"
#include "testbed/Fixtures.h"

#include <gtest/gtest.h>

namespace {

std::string Text(const std::vector<unsigned char> &bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The decoded view of a file: every row the windows show, in their order. The expected texts
// were checked against the independent decoder's reading of the same EDIDs (corpus/*.txt).
TEST(ShowCommand, FilesShowEveryRowOfTheWindows) {
    for (const char *name : {"ACR02FF_731407815439", "ACR06B0_F0AAF23D777E", "DLM0000_AA82527A3122",
                             "APPAE22_7A77CDD2C80F"}) {
        SCOPED_TRACE(name);
        std::string expected = Text(ReadFixture(std::string("cli/show-") + name + ".txt"));
        ASSERT_FALSE(expected.empty());
        CommandLineRun run = RunCommandLine(
            {"show", std::string(ZENTREL_FIXTURES) + "/corpus/" + name + ".bin"}, nullptr);
        EXPECT_EQ(0, run.ExitCode);
        EXPECT_EQ("", run.Err);
        EXPECT_EQ(expected, run.Out);
    }
}

// The caption of a file's display names the file when the EDID names no display.
TEST(ShowCommand, AFileWithoutANameIsCaptionedByItsFileName) {
    std::string path = std::string(ZENTREL_FIXTURES) + "/corpus/ABC0000_B4FE54090406.bin";
    CommandLineRun run = RunCommandLine({"show", path}, nullptr);
    ASSERT_EQ(0, run.ExitCode) << run.Err;
    EXPECT_EQ("ABC0000 - ABC0000_B4FE54090406.bin", run.OutLines()[0]);
}

} // namespace
