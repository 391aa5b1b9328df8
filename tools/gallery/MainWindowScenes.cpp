#include "Scenes.h"
#include "testbed/Fixtures.h"
#include "testbed/MemoryDisplays.h"
#include "ui/forms/TDisplayForm.h"
#include "ui/forms/TSaveReviewForm.h"
#include "ui/window/Application.h"

#include <memory>

namespace {

// A few displays in an in-memory registry, and the main window of the editor on them.
struct MainWindowScene {
    MemoryDisplays Machine;
    std::unique_ptr<TDisplayForm> Window;

    void Add(const char *device, const char *description, const char *corpus, bool active) {
        Machine.AddDisplay(device, "1&0", description,
                           corpus ? CorpusEDID(corpus) : MemoryDisplays::Bytes(), active);
    }
    TDisplayForm &Open() {
        Window = std::make_unique<TDisplayForm>(Machine.List, ProgramVariant::Editor);
        Window->FormCreate();
        Window->Show();
        return *Window;
    }
};

MainWindowScene &Displays() {
    static MainWindowScene scene;
    return scene;
}

} // namespace

// A display with resolutions in all three lists, a row selected in each.
void OpenMainWindow() {
    MainWindowScene &scene = Displays();
    scene.Add("GSM76E7", "x;LG", "GSM76E7_803D2928D0B5.bin", true);
    scene.Add("NEC79F6", "x;NEC", "NEC79F6_A034DE6BED5C.bin", false);
    TDisplayForm &window = scene.Open();
    window.StandardListBox.SetItemIndex(1);
    window.StandardListBox.OnClick();
    window.ExtensionListBox.SetItemIndex(1);
    window.ExtensionListBox.OnClick();
}

// A display Windows recorded without an EDID: every list holds its placeholder.
void OpenMainWindowEmpty() {
    Displays().Add("Default_Monitor", "x;Generic Non-PnP Monitor", nullptr, true);
    Displays().Open();
}

// An analog display with every established resolution, one of them just switched off, so that
// All and Reset are offered; the standard list holds an "Other resolution" row in grey.
void OpenMainWindowEstablished() {
    Displays().Add("NEC79F6", "x;NEC", "NEC79F6_A034DE6BED5C.bin", false);
    TDisplayForm &window = Displays().Open();
    window.EstablishedCheckBox8.SetChecked(false);
    window.EstablishedCheckBoxClick(window.EstablishedCheckBox8);
}

// A display marked for deletion: everything but Keep, the display list, OK and Cancel is off.
void OpenMainWindowDeleted() {
    Displays().Add("ACR00A0", "x;Acer", "ACR00A0_0C4C080FE78C.bin", false);
    TDisplayForm &window = Displays().Open();
    window.DisplayDeleteButtonClick();
}

// OK after edits on two displays whose recorded EDIDs the program's rules change: the window
// that lists those changes before the save, over the main window.
void OpenSaveReview() {
    MainWindowScene &scene = Displays();
    scene.Add("ACR00A0", "x;Acer", "ACR00A0_0C4C080FE78C.bin", false);
    scene.Add("NEC79F6", "x;NEC", "NEC79F6_A034DE6BED5C.bin", false);
    TDisplayForm &window = scene.Open();
    for (int i = 0; i < scene.Machine.List.GetCount(); i++)
        scene.Machine.List.Get(i)->GetEstablishedResolutions().SelectNone();
    static std::unique_ptr<TSaveReviewForm> review;
    review = std::make_unique<TSaveReviewForm>(
        &window, scene.Machine.List.GetSaveReviews(),
        "C:\\users\\user\\AppData\\Local\\Zentrel\\Backups\\zentrel-2026-12-16-093012.reg");
    review->OnClose = [] { Application::Terminate(); };
    review->Show();
}
