#include "FormDriver.h"
#include "MainWindowTest.h"

#include "model/CEADataListClass.h"
#include "model/DIDDataListClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DataBlockKinds.h"
#include "model/ExtensionBlockClass.h"
#include "model/TiledDisplayTopologyClass.h"
#include "testbed/Fixtures.h"
#include "ui/forms/TAddCEADataForm.h"
#include "ui/forms/TAudioFormatForm.h"
#include "ui/forms/TAudioFormatListForm.h"
#include "ui/forms/TDIDDetailedResolutionListForm.h"
#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/forms/TExtensionBlockForm.h"
#include "ui/forms/THDMISupportForm.h"
#include "ui/forms/TTVResolutionForm.h"
#include "ui/forms/TTVResolutionListForm.h"
#include "ui/forms/TTiledDisplayTopologyForm.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

using namespace MainWindowDriver;
using ModalDriver::CloseWithOK;
using ModalDriver::InWindow;
using Bytes = std::vector<unsigned char>;

using Bytes = std::vector<unsigned char>;

namespace {

// Plays the add data block window: picks a kind and closes with OK.
ModalDriver::Expectation ChooseKind(RadioButton TAddCEADataForm::*kind) {
    return InWindow<TAddCEADataForm>("Add Data Block", [kind](TAddCEADataForm &w) {
        FormDriver::Click(w.*kind);
        CloseWithOK(w);
    });
}

// Gives a new timing a size that every encoding can hold, then OK: the reference of a 5K
// display is too fast for an 18-byte descriptor.
ModalDriver::Expectation NewTiming() {
    return InWindow<TDetailedResolutionForm>("Detailed Resolution", [](TDetailedResolutionForm &w) {
        FormDriver::Choose(w.TimingComboBox, 3); // Automatic - LCD reduced
        FormDriver::Type(w.HActive, "1920");
        FormDriver::Type(w.VActive, "1080");
        FormDriver::Type(w.VRate, "60");
        CloseWithOK(w);
    });
}

// Plays a window that only needs OK.
template <class W> ModalDriver::Expectation Accept(const char *caption) {
    return InWindow<W>(caption, [](W &w) { CloseWithOK(w); });
}

bool ChecksumValid(const Bytes &block) {
    unsigned sum = 0;
    for (unsigned char b : block)
        sum += b;
    return block.size() == 128 && sum % 256 == 0;
}

} // namespace

// The whole path through the windows: a new CEA-861 block with TV resolutions, audio formats,
// HDMI support and a detailed resolution, and a DisplayID block's timings and tiled topology
// edited; OK writes an override whose blocks decode to exactly that.
TEST_F(MainWindow, ExtensionBlocksEditedEndToEnd) {
    const char *const LG5K = "GSM7721_3049675937CB.bin"; // base block and a DisplayID block
    Bytes edid = CorpusEDID(LG5K);
    Machine.AddDisplay("GSM7721", "1&1", "x;LG 5K", edid, true);
    Open();
    Machine.Registry.ResetCalls();
    DisplayClass &display = *Main->GetCurrent();
    ExtensionBlockClass original;
    ASSERT_TRUE(display.GetExtensionBlocks().Get(0, original));
    ASSERT_EQ(original.GetType(), ExtensionBlockClass::DisplayID);
    int timings = -1, tiled = -1;
    DIDDataListClass &didList = original.GetDIDDataList();
    for (int i = 0; i < didList.GetCount(); i++) {
        if (didList.GetKind(i) == DIDKind::DetailedResolutions) timings = i;
        if (didList.GetKind(i) == DIDKind::TiledTopology) tiled = i;
    }
    ASSERT_GE(timings, 0);
    ASSERT_GE(tiled, 0);
    DIDDetailedResolutionListClass originalTimings(5);
    ASSERT_TRUE(didList.Get(timings, originalTimings));

    // The DisplayID block: one timing more (the reference, as a DisplayID timing) and a 5-pixel
    // top bezel.
    FormDriver::ClickRow(Main->ExtensionListBox, 0);
    ModalDriver::Expectation displayID =
        InWindow<TExtensionBlockForm>("Extension Block", [&](TExtensionBlockForm &w) {
            FormDriver::ClickRow(w.DIDDataListBox, timings);
            ModalDriver::Expectation list = InWindow<TDIDDetailedResolutionListForm>(
                "Detailed Resolutions", [](TDIDDetailedResolutionListForm &l) {
                    ModalDriver::Expectation timing = NewTiming();
                    FormDriver::Click(l.DetailedAddButton);
                    EXPECT_TRUE(timing.Ran());
                    CloseWithOK(l);
                });
            FormDriver::Click(w.DIDDataEditButton);
            EXPECT_TRUE(list.Ran());
            FormDriver::ClickRow(w.DIDDataListBox, tiled);
            ModalDriver::Expectation topology = InWindow<TTiledDisplayTopologyForm>(
                "Tiled Display Topology", [](TTiledDisplayTopologyForm &t) {
                    FormDriver::Type(t.TopBezelSize, "5");
                    CloseWithOK(t);
                });
            FormDriver::Click(w.DIDDataEditButton);
            EXPECT_TRUE(topology.Ran());
            CloseWithOK(w);
        });
    FormDriver::Click(Main->ExtensionEditButton);
    ASSERT_TRUE(displayID.Ran());

    // A new CEA-861 block.
    ModalDriver::Expectation cea =
        InWindow<TExtensionBlockForm>("Extension Block", [](TExtensionBlockForm &w) {
            ModalDriver::Expectation kind = ChooseKind(&TAddCEADataForm::TVRadioButton);
            ModalDriver::Expectation tv =
                InWindow<TTVResolutionListForm>("TV Resolutions", [](TTVResolutionListForm &l) {
                    ModalDriver::Expectation one = Accept<TTVResolutionForm>("TV Resolution");
                    FormDriver::Click(l.TVAddButton);
                    EXPECT_TRUE(one.Ran());
                    CloseWithOK(l);
                });
            FormDriver::Click(w.CEADataAddButton);
            EXPECT_TRUE(kind.Ran());
            EXPECT_TRUE(tv.Ran());

            kind = ChooseKind(&TAddCEADataForm::AudioRadioButton);
            ModalDriver::Expectation audio =
                InWindow<TAudioFormatListForm>("Audio Formats", [](TAudioFormatListForm &l) {
                    ModalDriver::Expectation one = Accept<TAudioFormatForm>("Audio Format");
                    FormDriver::Click(l.AudioAddButton);
                    EXPECT_TRUE(one.Ran());
                    CloseWithOK(l);
                });
            FormDriver::Click(w.CEADataAddButton);
            EXPECT_TRUE(kind.Ran());
            EXPECT_TRUE(audio.Ran());

            kind = ChooseKind(&TAddCEADataForm::HDMIRadioButton);
            ModalDriver::Expectation hdmi = Accept<THDMISupportForm>("HDMI Support");
            FormDriver::Click(w.CEADataAddButton);
            EXPECT_TRUE(kind.Ran());
            EXPECT_TRUE(hdmi.Ran());

            ModalDriver::Expectation timing = NewTiming();
            FormDriver::Click(w.DetailedAddButton);
            EXPECT_TRUE(timing.Ran());
            EXPECT_EQ(w.CEADataListBox.GetCount(), 3);
            CloseWithOK(w);
        });
    FormDriver::Click(Main->ExtensionAddButton);
    ASSERT_TRUE(cea.Ran());
    EXPECT_EQ(Main->ExtensionListBox.GetItemIndex(), 1);

    ModalDriver::Expectation review = SaveAfterReview();
    FormDriver::Click(Main->FormOKButton);
    EXPECT_TRUE(review.Ran()) << "the save's own changes are shown first";
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);

    std::string key = Machine.Override("GSM7721", "1&1");
    Bytes block0 = Machine.Value(key, "0"), block1 = Machine.Value(key, "1"),
          block2 = Machine.Value(key, "2");
    ASSERT_TRUE(ChecksumValid(block0));
    ASSERT_TRUE(ChecksumValid(block1));
    ASSERT_TRUE(ChecksumValid(block2));
    EXPECT_FALSE(Machine.Registry.HasValue(key, "3"));
    EXPECT_EQ(block0[126], 2) << "two extension blocks";
    // The program's own count keeps the recorded EDID's extension count.
    EXPECT_EQ(Machine.Value(key, "ZTL_Extensions"), Bytes{1});

    // The DisplayID block: the timing list has the new timing after the old ones, the topology
    // its bezel; everything else as it was.
    ExtensionBlockClass displayIDBlock;
    ASSERT_TRUE(displayIDBlock.Read(block1.data(), 128));
    DIDDataListClass &written = displayIDBlock.GetDIDDataList();
    ASSERT_EQ(written.GetCount(), didList.GetCount());
    DIDDetailedResolutionListClass writtenTimings(5);
    ASSERT_TRUE(written.Get(timings, writtenTimings));
    EXPECT_EQ(writtenTimings.GetCount(), originalTimings.GetCount() + 1);
    TiledDisplayTopologyClass topology, originalTopology;
    ASSERT_TRUE(written.Get(tiled, topology));
    ASSERT_TRUE(didList.Get(tiled, originalTopology));
    EXPECT_EQ(topology.GetTopBezelSize(), 5);
    EXPECT_EQ(topology.GetHSize(), originalTopology.GetHSize());
    for (int i = 0; i < written.GetCount(); i++)
        if (i != timings && i != tiled) {
            EXPECT_EQ(written.GetKind(i), didList.GetKind(i)) << i;
            EXPECT_EQ(written.GetItemSize(i), didList.GetItemSize(i)) << i;
        }

    // The CEA-861 block: video, audio and HDMI data blocks in that order, the YCbCr flags that
    // come with a new HDMI block, and one detailed resolution after them.
    EXPECT_EQ(block2[0], 0x02);
    EXPECT_EQ(block2[1], 0x03);
    EXPECT_EQ(block2[3] & 0x30, 0x30);
    ExtensionBlockClass ceaBlock;
    ASSERT_TRUE(ceaBlock.Read(block2.data(), 128));
    CEADataListClass &data = ceaBlock.GetCEADataList();
    ASSERT_EQ(data.GetCount(), 3);
    EXPECT_EQ(data.GetKind(0), CEAKind::TVResolutions);
    EXPECT_EQ(data.GetKind(1), CEAKind::AudioFormats);
    EXPECT_EQ(data.GetKind(2), CEAKind::HDMISupport);
    EXPECT_EQ(block2[4], 0x41) << "one video code";
    EXPECT_EQ(block2[6], 0x23) << "one audio descriptor";
    EXPECT_EQ(block2[10] >> 5, 3) << "the vendor block";
    EXPECT_EQ(Bytes(block2.begin() + 11, block2.begin() + 14), Bytes({0x03, 0x0C, 0x00}));
    EXPECT_EQ(ceaBlock.GetDetailedList().GetCount(), 1);
    EXPECT_EQ(block2[2], 10 + (block2[10] & 0x1F) + 1) << "descriptors follow the data blocks";

    // The active display's recorded EDID is rewritten from what Windows recorded.
    EXPECT_EQ(Machine.Value(Machine.Parameters("GSM7721", "1&1"), "EDID"), edid);
    const std::vector<std::string> &calls = Machine.Registry.GetCallLog();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetValue EDID"), 1);
}
