#include "model/ExtensionBlockListClass.h"
#include "store/FileDisplayClass.h"
#include "store/SaveCheckClass.h"
#include "testbed/Fixtures.h"
#include "testbed/TempFolder.h"

#include <cstring>
#include <functional>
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

std::vector<std::string> Lines(const std::vector<SaveFinding> &findings) {
    std::vector<std::string> lines;
    for (const SaveFinding &finding : findings)
        lines.push_back(SaveCheckClass::GetLine(finding));
    return lines;
}

// Over every real EDID the findings account for every byte a save changes, each with a rule;
// none claims a byte the save leaves alone, and none is left without a byte. Unedited, a record's
// rule findings are those lines, checksums left out; the checksum lines, and only those, are
// flagged as such.
TEST(SaveCheckCorpus, EveryChangedByteHasItsRule) {
    int changedFiles = 0;
    for (const std::string &name : ListFixtures("corpus", ".bin")) {
        SCOPED_TRACE(name);
        FileDisplayClass file;
        ASSERT_EQ(file.Load(Corpus(name).c_str()), ImportResult::Imported);
        Bytes saved = SaveImage(file);
        SaveCheckClass check(file.GetFile().GetImage(), saved.data());
        ByteSet changed, explained;
        std::vector<std::string> rules;
        for (int at = 0; at < DisplayClass::ImageSize; at++)
            changed[at] = file.GetFile().GetImage()[at] != saved[at];
        EXPECT_EQ(changed, check.GetChanged());
        std::set<std::string> texts;
        for (const SaveFinding &finding : check.GetFindings()) {
            EXPECT_FALSE(finding.Unexplained) << SaveCheckClass::GetLine(finding);
            EXPECT_TRUE(finding.Bytes.any()) << finding.Text;
            EXPECT_TRUE((finding.Bytes & ~changed).none()) << SaveCheckClass::GetLine(finding);
            EXPECT_TRUE(texts.insert(finding.Text).second) << "twice: " << finding.Text;
            EXPECT_EQ(finding.Checksum, finding.Text.find("checksum") != std::string::npos)
                << finding.Text;
            if (!finding.Checksum) rules.push_back(SaveCheckClass::GetLine(finding));
            explained |= finding.Bytes;
        }
        EXPECT_EQ(Lines(SaveCheckClass::GetRuleFindings(file.GetDisplay())), rules);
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

// The user's edits: a rule finding is shown while the edited save still makes it, with the
// control that keeps it.
TEST(SaveCheckCorpus, EditsLeaveOutTheRuleFindingsTheyMakeMoot) {
    const std::string range = "range limits descriptor not written: a recorded EDID's range "
                              "limits are not included";
    const std::string serial = "serial number descriptor not written: a recorded EDID's serial "
                               "number is not included";
    const std::string moved = "name descriptor moved from bytes 90-107 to bytes 72-89: "
                              "descriptors are written in the order detailed timings, standard "
                              "timings, range limits, name, serial number";
    const std::string established = "established timings the model has no item for dropped: "
                                    "720x400 @ 70 Hz, 640x480 @ 67 Hz";
    struct Case {
        const char *what;
        std::function<void(DisplayClass &)> edit;
        std::vector<std::string> texts;
    } cases[] = {
        {"no edit", [](DisplayClass &) {}, {established, range, moved, serial}},
        {"range limits included",
         [](DisplayClass &d) { d.GetProperties().SetIncludeRangeLimits(true); },
         {established, serial}},
        {"serial number included",
         [](DisplayClass &d) { d.GetProperties().SetIncludeSerialNumber(true); },
         {established, range, moved}},
        // A new timing takes the slot the name would have moved into.
        {"a 75 Hz timing added",
         [](DisplayClass &d) {
             DetailedResolutionClass added(0);
             ASSERT_TRUE(d.GetNewDetailedResolution(added));
             added.SetVRate(75000);
             added.SetTiming(DetailedResolutionClass::LCDReduced);
             ASSERT_TRUE(d.GetDetailedResolutions().Add(added));
         },
         {established, range, serial}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FileDisplayClass file;
        ASSERT_EQ(file.Load(Corpus("ACR00A0_0C4C080FE78C.bin").c_str()), ImportResult::Imported);
        c.edit(file.GetDisplay());
        std::vector<std::string> texts;
        for (const SaveFinding &finding : SaveCheckClass::GetRuleFindings(file.GetDisplay())) {
            texts.push_back(finding.Text);
            std::string keep = finding.Text == range    ? "Properties: Include range limits"
                               : finding.Text == serial ? "Properties: Include serial number"
                                                        : "";
            EXPECT_EQ(finding.Keep, keep) << finding.Text;
        }
        EXPECT_EQ(texts, c.texts);
    }
}

} // namespace
