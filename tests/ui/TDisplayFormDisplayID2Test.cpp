#include "DecoderRun.h"
#include "FormDriver.h"
#include "MainWindowTest.h"

#include "model/DIDDataListClass.h"
#include "model/ExtensionBlockClass.h"
#include "testbed/Fixtures.h"
#include "ui/forms/TAdaptiveSyncForm.h"
#include "ui/forms/TDIDDetailedResolutionListForm.h"
#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/forms/TExtensionBlockForm.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace MainWindowDriver;
using ModalDriver::CloseWithOK;
using ModalDriver::InWindow;
using Bytes = std::vector<unsigned char>;

namespace {

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// The decoder's lines about block `number`, its checksum lines left out.
std::vector<std::string> BlockLines(const std::string &text, int number) {
    std::vector<std::string> lines;
    bool in = false;
    std::string title = "Block " + std::to_string(number) + ",";
    for (const std::string &line : Lines(text)) {
        if (line.compare(0, title.size(), title) == 0)
            in = true;
        else if (line.compare(0, 6, "------") == 0)
            in = false;
        if (in && line.find("Checksum:") == std::string::npos) lines.push_back(line);
    }
    return lines;
}

// The failure lines of a --check run, without the headings of the blocks they are under.
std::set<std::string> Failures(const std::string &text) {
    std::set<std::string> failures;
    bool in = false;
    for (const std::string &line : Lines(text)) {
        if (line == "Failures:")
            in = true;
        else if (line.compare(0, 15, "EDID conformity") == 0)
            in = false;
        else if (in && line.compare(0, 4, "    ") == 0 && line[4] != ' ')
            failures.insert(line);
        else if (in && line.compare(0, 2, "  ") == 0 && line[2] != ' ')
            failures.insert(line);
    }
    return failures;
}

// The override the editor saved for a test display: its first `blocks` values, 128 bytes each.
Bytes SavedOverride(MemoryDisplays &machine, const char *device, int blocks) {
    std::string key = machine.Override(device, "1&1");
    Bytes saved;
    for (int block = 0; block < blocks; block++) {
        Bytes part = machine.Value(key, std::to_string(block));
        if (part.size() != 128u) return {};
        saved.insert(saved.end(), part.begin(), part.end());
    }
    return saved;
}

// Edits the display's first extension block in its window with `edit`, closes the window with OK,
// saves through the review of what the save changes besides, and returns the saved override.
Bytes EditFirstBlockAndSave(TDisplayForm &main, MemoryDisplays &machine, const char *device,
                            int blocks, const std::function<void(TExtensionBlockForm &)> &edit) {
    FormDriver::ClickRow(main.ExtensionListBox, 0);
    ModalDriver::Expectation window =
        InWindow<TExtensionBlockForm>("Extension Block", [&edit](TExtensionBlockForm &w) {
            edit(w);
            CloseWithOK(w);
        });
    FormDriver::Click(main.ExtensionEditButton);
    EXPECT_TRUE(window.Ran());
    ModalDriver::Expectation review = SaveAfterReview();
    FormDriver::Click(main.FormOKButton);
    EXPECT_TRUE(review.Ran()) << "the base block's descriptors are rewritten";
    return SavedOverride(machine, device, blocks);
}

// The decoder's conformity check finds no failure in the saved EDID that the original lacks.
void ExpectNoNewFailures(const Bytes &original, const Bytes &saved) {
    std::set<std::string> was = Failures(DecoderRun::Decode(original, true));
    for (const std::string &failure : Failures(DecoderRun::Decode(saved, true)))
        EXPECT_TRUE(was.count(failure)) << "new failure: " << failure;
}

} // namespace

// A real 165 Hz laptop panel: a type VII timing at 120 Hz added to its DisplayID 2.0 block
// through the windows, OK, OK. The independent decoder reads the override as the panel's EDID
// with exactly that timing more, finds no new fault, and the block's other data blocks keep their
// bytes.
TEST_F(MainWindow, DisplayID2TimingAddedEndToEnd) {
    ASSERT_TRUE(DecoderRun::IsAvailable()) << "edid-decode runs from the tests under Wine";
    Bytes edid = CorpusEDID("AUO28B2_598484914457.bin");
    Machine.AddDisplay("AUO28B2", "1&1", "x;Laptop panel", edid, true);
    Open();
    ExtensionBlockClass original;
    ASSERT_TRUE(Main->GetCurrent()->GetExtensionBlocks().Get(0, original));
    ASSERT_EQ(original.GetType(), ExtensionBlockClass::DisplayID2);
    ASSERT_TRUE(original.GetDIDDataList().HoldsTimings(0));

    Bytes saved =
        EditFirstBlockAndSave(*Main, Machine, "AUO28B2", 3, [](TExtensionBlockForm &w) {
            EXPECT_EQ(w.ExtensionTypeComboBox.GetText(), "DisplayID 2.x");
            FormDriver::ClickRow(w.DIDDataListBox, 0);
            ModalDriver::Expectation list = InWindow<TDIDDetailedResolutionListForm>(
                "Detailed Resolutions", [](TDIDDetailedResolutionListForm &l) {
                    ModalDriver::Expectation timing = InWindow<TDetailedResolutionForm>(
                        "Detailed Resolution", [](TDetailedResolutionForm &d) {
                            // The display's 2560x1600 at 60 Hz, made 120 Hz.
                            FormDriver::Type(d.VRate, "120");
                            EXPECT_TRUE(d.FormOKButton.IsEnabled());
                            CloseWithOK(d);
                        });
                    FormDriver::Click(l.DetailedAddButton);
                    EXPECT_TRUE(timing.Ran());
                    EXPECT_EQ(l.DetailedListBox.GetCount(), 2);
                    CloseWithOK(l);
                });
            FormDriver::Click(w.DIDDataEditButton);
            EXPECT_TRUE(list.Ran());
        });
    ASSERT_EQ(saved.size(), 3u * 128);

    // The data blocks after the timings keep their bytes, moved up by the new timing's 20.
    const Bytes in(edid.begin() + 128, edid.begin() + 256),
        out(saved.begin() + 128, saved.begin() + 256);
    // Version, use case, extension count and section length kept: the new timing's 20 bytes
    // come out of the zero filler after the data blocks.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 5), Bytes(in.begin(), in.begin() + 5));
    const int blocks = 23 + 20 + 12 + 24;
    EXPECT_EQ(Bytes(out.begin() + 5 + blocks, out.begin() + 5 + in[2]), Bytes(in[2] - blocks, 0));
    EXPECT_EQ(out[7], 40) << "two timings";
    EXPECT_EQ(Bytes(out.begin() + 8, out.begin() + 28), Bytes(in.begin() + 8, in.begin() + 28))
        << "the first timing as it was";
    int restSize = 12 + 24; // range limits and CEA-861 data blocks
    EXPECT_EQ(Bytes(out.begin() + 48, out.begin() + 48 + restSize),
              Bytes(in.begin() + 28, in.begin() + 28 + restSize));

    // The decoder: block 1 reads as before with one timing more, at 120 Hz.
    std::vector<std::string> before = BlockLines(DecoderRun::Decode(edid), 1);
    std::vector<std::string> after = BlockLines(DecoderRun::Decode(saved), 1);
    ASSERT_EQ(after.size(), before.size() + 3);
    auto second = std::find_if(after.begin() + 1, after.end(), [&](const std::string &line) {
        return line.find("DTD:") != std::string::npos &&
               line != *std::find_if(after.begin(), after.end(), [](const std::string &l) {
                   return l.find("DTD:") != std::string::npos;
               });
    });
    ASSERT_NE(second, after.end());
    EXPECT_NE(second->find("2560x1600  120.0"), std::string::npos) << *second;
    std::vector<std::string> without = after;
    without.erase(without.begin() + (second - after.begin()),
                  without.begin() + (second - after.begin()) + 3);
    EXPECT_EQ(without, before);
    ExpectNoNewFailures(edid, saved);
}

// A real 144 Hz laptop panel: its adaptive sync maximum lowered from 144 to 120 Hz through the
// windows, OK, OK. The override differs from the panel's EDID in that field and the two checksums
// alone, and the independent decoder reads exactly that change, with no new fault.
TEST_F(MainWindow, AdaptiveSyncMaximumChangedEndToEnd) {
    ASSERT_TRUE(DecoderRun::IsAvailable()) << "edid-decode runs from the tests under Wine";
    Bytes edid = CorpusEDID("AUO9BB0_71C4C0D78A7C.bin");
    Machine.AddDisplay("AUO9BB0", "1&1", "x;Laptop panel", edid, true);
    Open();

    Bytes saved =
        EditFirstBlockAndSave(*Main, Machine, "AUO9BB0", 2, [](TExtensionBlockForm &w) {
            const int adaptiveSync = 2; // after the display parameters and the timings
            FormDriver::ClickRow(w.DIDDataListBox, adaptiveSync);
            ModalDriver::Expectation sync =
                InWindow<TAdaptiveSyncForm>("Adaptive Sync", [](TAdaptiveSyncForm &s) {
                    EXPECT_EQ(s.MaxVRate.GetText(), "144");
                    FormDriver::Type(s.MaxVRate, "120");
                    CloseWithOK(s);
                });
            FormDriver::Click(w.DIDDataEditButton);
            EXPECT_TRUE(sync.Ran());
        });
    ASSERT_EQ(saved.size(), 2u * 128);
    // The first descriptor's maximum (rate − 1) and the two checksums, nothing else.
    const int maxRateByte = 0x42, sectionChecksum = 126, blockChecksum = 127;
    Bytes expected(edid.begin() + 128, edid.begin() + 256);
    ASSERT_EQ(expected[maxRateByte], 143);
    expected[maxRateByte] = 119;
    const Bytes out(saved.begin() + 128, saved.end());
    for (int i = 0; i < 128; i++)
        if (i != sectionChecksum && i != blockChecksum) EXPECT_EQ(out[i], expected[i]) << i;
    int sum = 0;
    for (int i = 1; i <= sectionChecksum; i++)
        sum += out[i];
    EXPECT_EQ(sum % 256, 0) << "section checksum";

    std::vector<std::string> before = BlockLines(DecoderRun::Decode(edid), 1);
    std::vector<std::string> after = BlockLines(DecoderRun::Decode(saved), 1);
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::pair<std::string, std::string>> changed;
    for (size_t i = 0; i < before.size(); i++)
        if (before[i] != after[i]) changed.push_back({before[i], after[i]});
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].first, "      Max Refresh Rate: 144 Hz");
    EXPECT_EQ(changed[0].second, "      Max Refresh Rate: 120 Hz");
    ExpectNoNewFailures(edid, saved);
}
