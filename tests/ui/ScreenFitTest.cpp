/*
 * Checks, for each test screen, that every dialog and the main window are laid out for that
 * screen. Each window is built while a LaidOutFor is in force; it must then report the screen's
 * pixels per inch and fit its work area. Each listed numeric edit of a dialog must also show the
 * widest number it can hold. Dialogs() gives a table of cases, each pairing a factory that makes
 * and optionally prepares one window with a function that lists its numeric edits through member
 * pointers.
 */
#include "FormDriver.h"
#include "LayoutChecks.h"
#include "MainWindowTest.h"
#include "TestScreens.h"

#include "model/StandardResolutionClass.h"
#include "model/TiledDisplayTopologyClass.h"
#include "ui/forms/TAdaptiveSyncForm.h"
#include "ui/forms/TAddCEADataForm.h"
#include "ui/forms/TAddDID2DataForm.h"
#include "ui/forms/TAddDIDDataForm.h"
#include "ui/forms/TAudioFormatForm.h"
#include "ui/forms/TAudioFormatListForm.h"
#include "ui/forms/TColorimetryForm.h"
#include "ui/forms/TDIDDetailedResolutionListForm.h"
#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/forms/TDynamicRangeLimitsForm.h"
#include "ui/forms/TExtensionBlockForm.h"
#include "ui/forms/TFreeSyncRangeForm.h"
#include "ui/forms/THDMI2SupportForm.h"
#include "ui/forms/THDMIResolutionForm.h"
#include "ui/forms/THDMISupportForm.h"
#include "ui/forms/THDRStaticMetadataForm.h"
#include "ui/forms/TPropertiesForm.h"
#include "ui/forms/TSpeakerSetupForm.h"
#include "ui/forms/TStandardResolutionForm.h"
#include "ui/forms/TTVResolutionForm.h"
#include "ui/forms/TTVResolutionListForm.h"
#include "ui/forms/TTiledDisplayTopologyForm.h"
#include "ui/forms/TVideoCapabilityForm.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A dialog as it is laid out when created, and its numeric edits.
struct DialogCase {
    const char *Name;
    std::function<std::unique_ptr<TCommonForm>()> Make;
    std::function<std::vector<const Edit *>(TCommonForm &)> Numbers;
};

// `prepare`, when given, brings the new window into the state that shows all its numeric edits.
template <class Window>
DialogCase Dialog(const char *name, std::vector<Edit Window::*> members = {},
                  void (*prepare)(Window &) = nullptr) {
    // The members and the preparing function are copied into the lambdas, so the case stays usable
    // after Dialog returns.
    return {name,
            [prepare] {
                auto window = std::make_unique<Window>(nullptr);
                // Preparation runs inside Make, so any new layout it causes also happens under the
                // caller's LaidOutFor.
                if (prepare) prepare(*window);
                return std::unique_ptr<TCommonForm>(std::move(window));
            },
            [members](TCommonForm &form) {
                std::vector<const Edit *> edits;
                for (Edit Window::*member : members)
                    edits.push_back(&(static_cast<Window &>(form).*member));
                return edits;
            }};
}

// Every dialog of the program, laid out as it is created, before it is given an element: in its
// tallest state (the audio format window shows LPCM, whose bit depths take the most room; in
// the others the element only changes captions, texts and what is enabled or visible).
std::vector<DialogCase> Dialogs() {
    using D = TDetailedResolutionForm;
    using P = TPropertiesForm;
    using S = TStandardResolutionForm;
    using T = TTiledDisplayTopologyForm;
    using H = THDMISupportForm;
    // Shared by both topology cases, which check the same edits.
    const std::vector<Edit T::*> tiledNumbers = {
        &T::HTiles,          &T::VTiles,         &T::HLocation,       &T::VLocation,
        &T::HSize,           &T::VSize,          &T::PixelMultiplier, &T::TopBezelSize,
        &T::BottomBezelSize, &T::RightBezelSize, &T::LeftBezelSize,   &T::SerialID};
    return {
        Dialog<D>("detailed resolution",
                  {&D::HActive, &D::HFront, &D::HSync, &D::HBack, &D::HBlank, &D::HTotal,
                   &D::VActive, &D::VFront, &D::VSync, &D::VBack, &D::VBlank, &D::VTotal, &D::VRate,
                   &D::HRate, &D::PClock}),
        Dialog<TExtensionBlockForm>("extension block"),
        Dialog<P>("properties", {&P::SerialID, &P::MinVRate, &P::MaxVRate, &P::MinHRate,
                                 &P::MaxHRate, &P::MaxPClock}),
        Dialog<S>("standard resolution", {&S::Width, &S::Height, &S::Rate},
                  [](S &f) {
                      // The free size shows the width and height edits.
                      static StandardResolutionClass record;
                      // The record is static, so it outlives the window that keeps a pointer to
                      // it. The element is set and the window shown before the last entry of the
                      // mode combo box is chosen.
                      f.SetElement(&record);
                      f.Show();
                      FormDriver::Choose(f.ModeComboBox, StandardResolutionClass::ModeCount - 1);
                  }),
        Dialog<TAddCEADataForm>("add CEA-861 data block"),
        Dialog<TAddDIDDataForm>("add DisplayID data block"),
        Dialog<TAddDID2DataForm>("add DisplayID 2.x data block"),
        Dialog<TDIDDetailedResolutionListForm>("DisplayID detailed resolutions"),
        Dialog<T>("tiled display topology", tiledNumbers),
        Dialog<T>("tiled display topology of DisplayID 2.x", tiledNumbers,
                  [](T &f) {
                      // The 2.x topology ID takes a wider edit, laid out again.
                      static TiledDisplayTopologyClass topology(
                          TiledDisplayTopologyClass::Version2);
                      // Static for the same reason: the window still points at the topology after
                      // the lambda returns.
                      f.SetElement(&topology);
                  }),
        Dialog<TTVResolutionListForm>("TV resolutions"),
        Dialog<TTVResolutionForm>("TV resolution", {&TTVResolutionForm::Code}),
        Dialog<TAudioFormatListForm>("audio formats"),
        Dialog<TAudioFormatForm>("audio format",
                                 {&TAudioFormatForm::BitRate, &TAudioFormatForm::Flags}),
        Dialog<TSpeakerSetupForm>("speaker setup"),
        Dialog<H>("HDMI support",
                  {&H::PhysicalAddress, &H::TMDSClock, &H::VideoLatency, &H::AudioLatency,
                   &H::InterlacedVideoLatency, &H::InterlacedAudioLatency}),
        Dialog<THDMIResolutionForm>("HDMI resolution", {&THDMIResolutionForm::Code}),
        Dialog<THDMI2SupportForm>("HDMI 2.0 support", {&THDMI2SupportForm::TMDSRate}),
        Dialog<TFreeSyncRangeForm>("FreeSync range",
                                   {&TFreeSyncRangeForm::MinVRate, &TFreeSyncRangeForm::MaxVRate}),
        Dialog<TAdaptiveSyncForm>("adaptive sync",
                                  {&TAdaptiveSyncForm::MinVRate, &TAdaptiveSyncForm::MaxVRate,
                                   &TAdaptiveSyncForm::DurationIncrease,
                                   &TAdaptiveSyncForm::DurationDecrease}),
        Dialog<TDynamicRangeLimitsForm>(
            "dynamic range limits",
            {&TDynamicRangeLimitsForm::MinPixelClock, &TDynamicRangeLimitsForm::MaxPixelClock,
             &TDynamicRangeLimitsForm::MinVRate, &TDynamicRangeLimitsForm::MaxVRate}),
        Dialog<TColorimetryForm>("colorimetry"),
        Dialog<TVideoCapabilityForm>("video capability"),
        Dialog<THDRStaticMetadataForm>("HDR static metadata",
                                       {&THDRStaticMetadataForm::Luminance0,
                                        &THDRStaticMetadataForm::Luminance1,
                                        &THDRStaticMetadataForm::Luminance2}),
    };
}

// Every dialog fits the work area of each screen, and each of its numeric edits shows the widest
// number it can hold.
TEST(ScreenFit, EveryDialogFitsTheScreensAndShowsItsNumbers) {
    // SCOPED_TRACE adds the screen, and below it the dialog, to every failure reported inside.
    for (const TestScreen &screen : TestScreens) {
        SCOPED_TRACE(screen.Describe());
        // Dialogs() is built again for each screen, but the static elements inside its preparing
        // functions are shared by all screens.
        for (const DialogCase &dialog : Dialogs()) {
            SCOPED_TRACE(dialog.Name);
            // The form is declared outside the block so that it outlives the LaidOutFor, whose
            // scope covers only the making of the dialog. The checks that follow see the layout
            // the dialog kept.
            std::unique_ptr<TCommonForm> form;
            {
                LaidOutFor laidOut(screen);
                form = dialog.Make();
            }
            // A matching pixels per inch shows that the dialog took its metrics from the screen in
            // force when it was made.
            EXPECT_EQ(form->GetMetrics().PixelsPerInch, screen.PixelsPerInch);
            EXPECT_TRUE(FitsWorkArea(*form, screen));
            // Cases listed without members give no edits here and are checked only for fit.
            for (const Edit *edit : dialog.Numbers(*form))
                EXPECT_TRUE(LayoutChecks::ShowsWidestNumber(*edit));
        }
    }
}

TEST_F(MainWindow, FitsTheScreens) {
    SeedThree();
    for (const TestScreen &screen : TestScreens) {
        SCOPED_TRACE(screen.Describe());
        {
            LaidOutFor laidOut(screen);
            // The main window is opened under the screen's LaidOutFor, as the dialogs are made.
            Open();
        }
        EXPECT_EQ(Main->GetMetrics().PixelsPerInch, screen.PixelsPerInch);
        EXPECT_TRUE(FitsWorkArea(*Main, screen));
        // Closing the window before the next screen makes each screen's checks run on a newly
        // opened one.
        Main.reset();
    }
}

} // namespace
