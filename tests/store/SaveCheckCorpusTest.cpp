#include "model/ExtensionBlockListClass.h"
#include "store/FileDisplayClass.h"
#include "store/SaveCheckClass.h"
#include "testbed/Fixtures.h"
#include "testbed/TempFolder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <set>

namespace {

using Bytes = std::vector<unsigned char>;

std::string Corpus(const std::string &name) {
    return std::string(ZENTREL_FIXTURES) + "/corpus/" + name;
}

Bytes SaveImage(FileDisplayClass &file) {
    Bytes saved(DisplayClass::ImageSize);
    file.GetDisplay().GetSaveImage(saved.data());
    return saved;
}

// Over every real EDID the findings account for every byte a save changes, each with a rule;
// none claims a byte the save leaves alone, and none is left without a byte.
TEST(SaveCheckCorpus, EveryChangedByteHasItsRule) {
    int changedFiles = 0;
    for (const std::string &name : ListFixtures("corpus", ".bin")) {
        SCOPED_TRACE(name);
        FileDisplayClass file;
        ASSERT_EQ(file.Load(Corpus(name).c_str()), ImportResult::Imported);
        Bytes saved = SaveImage(file);
        SaveCheckClass check(file.GetFile().GetImage(), saved.data());
        ByteSet changed, explained;
        for (int at = 0; at < DisplayClass::ImageSize; at++)
            changed[at] = file.GetFile().GetImage()[at] != saved[at];
        EXPECT_EQ(changed, check.GetChanged());
        std::set<std::string> texts;
        for (const SaveFinding &finding : check.GetFindings()) {
            EXPECT_FALSE(finding.Unexplained) << SaveCheckClass::GetLine(finding);
            EXPECT_TRUE(finding.Bytes.any()) << finding.Text;
            EXPECT_TRUE((finding.Bytes & ~changed).none()) << SaveCheckClass::GetLine(finding);
            EXPECT_TRUE(texts.insert(finding.Text).second) << "twice: " << finding.Text;
            explained |= finding.Bytes;
        }
        EXPECT_EQ(changed, explained);
        EXPECT_EQ(changed.any(), check.HasChanges());
        changedFiles += check.HasChanges() ? 1 : 0;
    }
    // Real EDIDs nearly always change: the corpus exercises the rules, not only the clean path.
    EXPECT_GT(changedFiles, 200);
}

// What a save writes is what a save of it writes again, so checking it prints nothing: no line
// stands for a change that does not happen. The one exception is the empty CEA-861 block put in
// place of an erased one: read back as a recorded EDID, it is a CEA-861 block like any other.
TEST(SaveCheckCorpus, ASavedImageChecksClean) {
    unsigned char placeholder[128];
    ExtensionBlockListClass().WriteEmptyCEABlock(placeholder, sizeof placeholder);
    TempFolder folder;
    for (const std::string &name : ListFixtures("corpus", ".bin")) {
        SCOPED_TRACE(name);
        FileDisplayClass file;
        ASSERT_EQ(file.Load(Corpus(name).c_str()), ImportResult::Imported);
        Bytes saved = SaveImage(file);
        saved.resize(DisplayClass::GetBlockCount(saved.data()) * 128);
        ASSERT_TRUE(WriteBytes(folder.File("saved.bin"), saved));
        FileDisplayClass again;
        ASSERT_EQ(again.Load(folder.File("saved.bin").c_str()), ImportResult::Imported);
        Bytes savedAgain = SaveImage(again);
        SaveCheckClass check(again.GetFile().GetImage(), savedAgain.data());
        if (saved.size() >= 256 && std::memcmp(saved.data() + 128, placeholder, 128) == 0) {
            EXPECT_TRUE(check.HasChanges());
            continue;
        }
        EXPECT_FALSE(check.HasChanges());
        for (const SaveFinding &finding : check.GetFindings())
            ADD_FAILURE() << SaveCheckClass::GetLine(finding);
    }
}

} // namespace
