#include "FormDriver.h"
#include "MainWindowTest.h"

#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/forms/TPropertiesForm.h"
#include "ui/forms/TStandardResolutionForm.h"

#include <functional>
#include <gtest/gtest.h>

using namespace MainWindowDriver;
using Bytes = std::vector<unsigned char>;

namespace {

using ModalDriver::InWindow;

int LineOf(ComboBox &box, const std::string &line) {
    for (int i = 0; i < box.GetCount(); i++)
        if (box.GetLine(i) == line) return i;
    return -1;
}

// Edits through the element windows, as a table: the row, the action that opens the window,
// what the user does there, and the rows afterwards. The record changes only on OK.
TEST_F(MainWindow, EditingThroughTheElementWindows) {
    SeedThree();
    Open();
    Choose("NEC79F6");
    using Action = std::function<void(TDisplayForm &)>;
    auto click = [](PushButton TDisplayForm::*button) {
        return Action([button](TDisplayForm &f) { FormDriver::Click(f.*button); });
    };
    auto doubleClick = [](ListBox TDisplayForm::*list, int row) {
        return Action([list, row](TDisplayForm &f) { FormDriver::DoubleClickRow(f.*list, row); });
    };
    auto standard = [](const char *mode, const char *rate, bool ok) {
        return InWindow<TStandardResolutionForm>(
            "Standard Resolution", [mode, rate, ok](TStandardResolutionForm &w) {
                FormDriver::Choose(w.ModeComboBox, LineOf(w.ModeComboBox, mode));
                FormDriver::Type(w.Rate, rate);
                FormDriver::Click(ok ? w.FormOKButton : w.FormCancelButton);
            });
    };
    Rows_ edited = NECStandard;
    edited[0] = "1920x1080 (16:9) @ 60 Hz";
    Rows_ added = edited;
    added.push_back("1280x800 (16:10) @ 75 Hz");

    struct Case {
        const char *Name;
        int Select;
        Action Open;
        std::function<ModalDriver::Expectation()> Play;
        Rows_ After;
    } cases[] = {
        {"edit, Cancel", 0, click(&TDisplayForm::StandardEditButton),
         [&] { return standard("1920x1080 (16:9)", "60", false); }, NECStandard},
        {"edit, OK", 0, click(&TDisplayForm::StandardEditButton),
         [&] { return standard("1920x1080 (16:9)", "60", true); }, edited},
        {"double click opens the edit", 1, doubleClick(&TDisplayForm::StandardListBox, 1),
         [&] { return standard("1600x900 (16:9)", "60", false); }, edited},
        {"add", -1, click(&TDisplayForm::StandardAddButton),
         [&] { return standard("1280x800 (16:10)", "75", true); }, added},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        // A click on the selected row would take the selection away.
        if (c.Select >= 0 && Main->StandardListBox.GetItemIndex() != c.Select)
            FormDriver::ClickRow(Main->StandardListBox, c.Select);
        ModalDriver::Expectation shown = c.Play();
        c.Open(*Main);
        EXPECT_TRUE(shown.Ran());
        EXPECT_EQ(Rows(Main->StandardListBox), c.After);
        ModalDriver::Clear();
    }
    // A double click on a row that cannot be edited (the name's descriptor) opens nothing.
    ModalDriver::Expectation none =
        InWindow<TDetailedResolutionForm>("Detailed Resolution", [](TDetailedResolutionForm &w) {
            FormDriver::Click(w.FormOKButton);
        });
    FormDriver::DoubleClickRow(Main->DetailedListBox, Main->DetailedListBox.GetCount() - 1);
    EXPECT_FALSE(none.Ran());
    ModalDriver::Clear();

    // A detailed resolution edited: a wider active area.
    if (Main->DetailedListBox.GetItemIndex() != 0) FormDriver::ClickRow(Main->DetailedListBox, 0);
    ModalDriver::Expectation detailed =
        InWindow<TDetailedResolutionForm>("Detailed Resolution", [](TDetailedResolutionForm &w) {
            FormDriver::Type(w.HActive, "1280");
            FormDriver::Click(w.FormOKButton);
        });
    FormDriver::Click(Main->DetailedEditButton);
    EXPECT_TRUE(detailed.Ran());
    EXPECT_EQ(Main->DetailedListBox.GetRow(0).rfind("1280x768 @ ", 0), 0u)
        << Main->DetailedListBox.GetRow(0);
    EXPECT_EQ(Main->DetailedListBox.GetItemIndex(), 0);

    // The properties: a new name shows in the list of displays and in the detailed list.
    ModalDriver::Expectation properties =
        InWindow<TPropertiesForm>("Display Properties", [](TPropertiesForm &w) {
            FormDriver::Type(w.Name, "Studio");
            FormDriver::Click(w.FormOKButton);
        });
    FormDriver::Click(Main->DisplayEditButton);
    EXPECT_TRUE(properties.Ran());
    EXPECT_EQ(Main->DisplayComboBox.GetLine(Main->DisplayComboBox.GetItemIndex()),
              "NEC79F6 - Studio");
    EXPECT_EQ(Rows(Main->DetailedListBox).back(), "Name: Studio");

    // OK writes all of it.
    ModalDriver::Expectation review = SaveAfterReview();
    FormDriver::Click(Main->FormOKButton);
    EXPECT_TRUE(review.Ran()) << "the save's own changes are shown first";
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);
    Bytes block0 = Machine.Value(Machine.Override("NEC79F6", "1&2"), "0");
    ASSERT_EQ(block0.size(), 128u);
    EXPECT_EQ(Bytes(block0.begin() + 38, block0.begin() + 40), (Bytes{0xD1, 0xC0}))
        << "1920x1080 (16:9) @ 60 Hz";
    EXPECT_EQ((block0[56] | (block0[58] & 0xF0) << 4), 1280);
    // The ninth code in a standard timing descriptor, the name in its own descriptor.
    std::string descriptors(block0.begin() + 72, block0.begin() + 126);
    EXPECT_NE(descriptors.find("\x81\x0F"), std::string::npos) << "1280x800 (16:10) @ 75 Hz";
    EXPECT_NE(descriptors.find("Studio\n"), std::string::npos);
}

} // namespace
