// The tiled display topology window on a DisplayID 2.x block: the topology ID in the OUI form.

#include "FormDriver.h"
#include "LayoutChecks.h"
#include "model/TiledDisplayTopologyClass.h"
#include "support/BlockBytes.h"
#include "ui/forms/TTiledDisplayTopologyForm.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace FormDriver;

namespace {

using Tiled = TiledDisplayTopologyClass;

const COLORREF Red = RGB(255, 0, 0);

// The right half of a 5K panel, OUI 00-10-FA, product AE12; revision 3 and the bezel flag set
// without a multiplier, which an unedited block keeps.
const char RightHalf[] =
    "28 03 16 C9 10 10 00 FF 09 3F 0B 00 00 00 00 00 00 10 FA 12 AE 87 D6 12 00";

struct Version2Window {
    Version2Window() {
        std::vector<unsigned char> bytes = HexBytes(RightHalf);
        EXPECT_TRUE(Topology.Read(bytes.data(), static_cast<int>(bytes.size())));
        Topology.SetDefaultProductID("00-10-FA AE12");
        Window.SetElement(&Topology);
        Window.Show();
    }
    std::string Encoded() {
        std::vector<unsigned char> bytes(Tiled::BlockSize);
        EXPECT_TRUE(Topology.Write(bytes.data(), Tiled::BlockSize));
        return HexText(bytes);
    }
    bool IsRed(Edit &edit) { return TextColorOf(edit) == Red; }
    bool CanOK() { return Window.FormOKButton.IsEnabled(); }

    Tiled Topology{Tiled::Version2};
    TTiledDisplayTopologyForm Window{nullptr};
};

TEST(TTiledDisplayTopologyVersion2Form, ShowsTheOUIForm) {
    Version2Window w;
    TTiledDisplayTopologyForm &f = w.Window;
    EXPECT_EQ(f.ProductID.GetText(), "00-10-FA AE12");
    EXPECT_EQ(f.ProductID.GetMaxLength(), 13);
    EXPECT_FALSE(w.IsRed(f.ProductID));
    EXPECT_FALSE(f.ProductIDResetButton.IsEnabled());
    EXPECT_TRUE(w.CanOK());
    Click(f.FormOKButton);
    EXPECT_EQ(f.GetModalResult(), ModalResult::OK);
    EXPECT_EQ(w.Encoded(), RightHalf);
}

// Letters typed without Shift become upper case, as in a version 1 ID; an ID that is not whole
// is red and holds OK back; Reset returns to the default.
TEST(TTiledDisplayTopologyVersion2Form, TypingAnID) {
    struct Case {
        const char *typed;
        const char *shown;
        bool valid;
    } cases[] = {
        {"3a-02-92 0a1b", "3A-02-92 0A1B", true},
        {"00-10-FA 123", "00-10-FA 123", false},
        {"0010FA1234", "0010FA1234", false},
        {"00-10-FA 12345", "00-10-FA 1234", true}, // 13 characters at most
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Version2Window w;
        TTiledDisplayTopologyForm &f = w.Window;
        Type(f.ProductID, c.typed);
        EXPECT_EQ(f.ProductID.GetText(), c.shown);
        EXPECT_EQ(w.IsRed(f.ProductID), !c.valid);
        EXPECT_EQ(w.CanOK(), c.valid);
        EXPECT_TRUE(f.ProductIDResetButton.IsEnabled());
        if (c.valid && std::string(c.shown) == "3A-02-92 0A1B")
            EXPECT_EQ(w.Encoded().substr(48, 14), "3A 02 92 1B 0A");
        Click(f.ProductIDResetButton);
        EXPECT_EQ(f.ProductID.GetText(), "00-10-FA AE12");
        EXPECT_EQ(w.Encoded(), RightHalf);
    }
}

TEST(TTiledDisplayTopologyVersion2Form, IDFitsItsEdit) {
    Version2Window w;
    TTiledDisplayTopologyForm &f = w.Window;
    EXPECT_TRUE(LayoutChecks::Shows(f.ProductID, "DD-DD-DD DDDD"));
    EXPECT_TRUE(LayoutChecks::GroupHolds(
        f.TopologyIDGroupBox, f.GetMetrics().TextHeight,
        {&f.ProductIDLabel, &f.ProductID, &f.ProductIDResetButton, &f.SerialIDLabel, &f.SerialID}));
    EXPECT_TRUE(LayoutChecks::ApartInside(f, {&f.PhysicalEnclosuresGroupBox, &f.TopologyIDGroupBox,
                                              &f.FormOKButton, &f.FormCancelButton}));
}

} // namespace
