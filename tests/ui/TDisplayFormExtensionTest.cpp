#include "FormDriver.h"
#include "MainWindowTest.h"

#include "model/ExtensionBlockClass.h"
#include "testbed/Fixtures.h"
#include "ui/forms/TExtensionBlockForm.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace MainWindowDriver;
using ModalDriver::InWindow;
using Bytes = std::vector<unsigned char>;

namespace {

// The extension list's bytes as the record would write them.
Bytes ListBytes(DisplayClass &display) {
    Bytes bytes;
    ExtensionBlockClass block;
    for (int i = 0; display.GetExtensionBlocks().Get(i, block); i++) {
        Bytes one(128);
        block.Write(one.data(), 128);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

ModalDriver::Expectation CloseExtensionWindow(bool ok) {
    return InWindow<TExtensionBlockForm>("Extension Block", [ok](TExtensionBlockForm &w) {
        if (ok)
            ModalDriver::CloseWithOK(w);
        else
            FormDriver::Click(w.FormCancelButton);
    });
}

// The first 128 bytes of an EDID as a base block without extensions.
Bytes BaseBlockOnly(Bytes edid) {
    edid.resize(128);
    edid[126] = 0;
    unsigned sum = 0;
    for (int i = 0; i < 127; i++)
        sum += edid[i];
    edid[127] = static_cast<unsigned char>(-sum);
    return edid;
}

} // namespace

// Add... then OK without a change appends a new block as it encodes (an empty CEA-861 block)
// and selects it; Cancel adds nothing.
TEST_F(MainWindow, AddingAnExtensionBlock) {
    Machine.AddDisplay("DEL408E", "1&1", "x;Dell", BaseBlockOnly(CorpusEDID(Dell)), true);
    Open();
    EXPECT_EQ(Rows(Main->ExtensionListBox), Rows_({"No extension blocks"}));
    ModalDriver::Expectation cancelled = CloseExtensionWindow(false);
    FormDriver::Click(Main->ExtensionAddButton);
    EXPECT_TRUE(cancelled.Ran());
    EXPECT_EQ(Main->GetCurrent()->GetExtensionBlocks().GetCount(), 0);

    ModalDriver::Expectation shown = CloseExtensionWindow(true);
    FormDriver::Click(Main->ExtensionAddButton);
    EXPECT_TRUE(shown.Ran());
    ASSERT_EQ(Main->GetCurrent()->GetExtensionBlocks().GetCount(), 1);
    EXPECT_EQ(Main->ExtensionListBox.GetItemIndex(), 0);
    ExtensionBlockClass fresh;
    Bytes expected(128);
    fresh.Write(expected.data(), 128);
    EXPECT_EQ(ListBytes(*Main->GetCurrent()), expected);
    EXPECT_EQ(expected[0], 0x02);
    EXPECT_EQ(expected[1], 0x03);
}

// Edit... then Cancel leaves the list bytes, the selection and the list's reset state alone; a
// double click opens the same window; a double click on the placeholder row opens nothing.
TEST_F(MainWindow, EditingAnExtensionBlockCanBeCancelled) {
    SeedThree();
    Open();
    DisplayClass &lg = *Main->GetCurrent();
    Bytes before = ListBytes(lg);
    FormDriver::ClickRow(Main->ExtensionListBox, 1);
    bool canReset = lg.GetExtensionBlocks().CanReset();
    ModalDriver::Expectation shown = CloseExtensionWindow(false);
    FormDriver::Click(Main->ExtensionEditButton);
    EXPECT_TRUE(shown.Ran());
    EXPECT_EQ(ListBytes(lg), before);
    EXPECT_EQ(Main->ExtensionListBox.GetItemIndex(), 1);
    EXPECT_EQ(lg.GetExtensionBlocks().CanReset(), canReset);

    ModalDriver::Expectation doubled = CloseExtensionWindow(true);
    FormDriver::DoubleClickRow(Main->ExtensionListBox, 1);
    EXPECT_TRUE(doubled.Ran());
    EXPECT_EQ(Main->ExtensionListBox.GetItemIndex(), 1);
    EXPECT_EQ(ListBytes(lg), before);
    ModalDriver::Clear();

    FormDriver::Click(Main->ExtensionDeleteAllButton);
    EXPECT_EQ(Rows(Main->ExtensionListBox), Rows_({"No extension blocks"}));
    // Were a window to open here, nothing would close it and the test would hang.
    FormDriver::DoubleClickRow(Main->ExtensionListBox, 0);
    EXPECT_EQ(Main->ExtensionListBox.GetItemIndex(), 0);
    EXPECT_FALSE(Main->ExtensionEditButton.IsEnabled());
}

// Every real EDID of the fixture corpus: each extension block opened and closed with OK
// unchanged, then the main window's OK: nothing is written for any display.
TEST_F(MainWindow, OpeningEveryCorpusBlockChangesNothing) {
    std::vector<std::string> names = ListFixtures("corpus", ".bin");
    ASSERT_FALSE(names.empty());
    for (size_t i = 0; i < names.size(); i++) {
        char device[16], instance[16];
        std::snprintf(device, sizeof device, "ZTL%04zu", i);
        std::snprintf(instance, sizeof instance, "1&%zu", i);
        Machine.AddDisplay(device, instance, "x;" + names[i], CorpusEDID(names[i]));
    }
    Open();
    Machine.Registry.ResetCalls();
    int opened = 0, editable = 0;
    for (int d = 0; d < Main->DisplayComboBox.GetCount(); d++) {
        FormDriver::Choose(Main->DisplayComboBox, d);
        int blocks = Main->GetCurrent()->GetExtensionBlocks().GetCount();
        for (int row = 0; row < blocks; row++) {
            if (Main->GetCurrent()->GetExtensionBlocks().CanEdit(row)) editable++;
            FormDriver::ClickRow(Main->ExtensionListBox, row);
            if (!Main->ExtensionEditButton.IsEnabled()) continue; // a block kept as it is
            ModalDriver::Expectation shown = CloseExtensionWindow(true);
            FormDriver::Click(Main->ExtensionEditButton);
            ASSERT_TRUE(shown.Ran()) << Main->DisplayComboBox.GetLine(d);
            opened++;
        }
    }
    EXPECT_EQ(opened, editable);
    EXPECT_GT(opened, 0);
    FormDriver::Click(Main->FormOKButton);
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);
    for (size_t i = 0; i < names.size(); i++) {
        char device[16], instance[16];
        std::snprintf(device, sizeof device, "ZTL%04zu", i);
        std::snprintf(instance, sizeof instance, "1&%zu", i);
        EXPECT_FALSE(Machine.Registry.HasKey(Machine.Override(device, instance))) << names[i];
    }
}
