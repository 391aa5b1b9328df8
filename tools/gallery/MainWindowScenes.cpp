#include "Scenes.h"
#include "store/DisplayListClass.h"
#include "store/LibraryLoaderClass.h"
#include "store/MemoryRegistryClass.h"
#include "store/MonitorInterfaceClass.h"
#include "ui/forms/TDisplayForm.h"
#include "ui/window/Application.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char Branch[] = "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY";

struct Monitors : MonitorInterfaceClass {
    std::set<std::string> Present;
    bool IsPresent(const char *enumerator) override { return Present.count(enumerator) != 0; }
};

struct NoLibraries : LibraryLoaderClass {
    void *Load(const char *) override { return nullptr; }
    void *GetFunction(void *, const char *) override { return nullptr; }
    void Release(void *) override {}
};

std::vector<unsigned char> Corpus(const char *name) {
    std::vector<unsigned char> edid(512);
    std::string path = std::string(ZENTREL_CORPUS) + "/" + name;
    std::FILE *file = std::fopen(path.c_str(), "rb");
    size_t size = file ? std::fread(edid.data(), 1, edid.size(), file) : 0;
    if (file) std::fclose(file);
    edid.resize(size / 128 * 128);
    return edid;
}

// The diagnostic log of the scenes' loads goes to the temporary folder, not the working folder.
std::string LogPath() {
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    return std::string(folder) + "zentrel-gallery.log";
}

// A few displays in an in-memory registry, and the main window of the editor on them.
struct MainWindowScene {
    MemoryRegistryClass Registry;
    Monitors Present;
    NoLibraries Libraries;
    std::string Log = LogPath();
    DisplayListClass Displays{Registry, Present, Libraries, Log.c_str()};
    std::unique_ptr<TDisplayForm> Window;

    void Add(const char *device, const char *description, const char *corpus, bool active) {
        std::string key = std::string(Branch) + "\\" + device + "\\1&0";
        Registry.PutValue(key, "DeviceDesc", description);
        Registry.PutKey(key + "\\Device Parameters");
        if (corpus)
            Registry.PutValue(key + "\\Device Parameters", "EDID", RegistryClass::TypeBinary,
                              Corpus(corpus));
        if (active) Present.Present.insert(std::string("DISPLAY\\") + device + "\\1&0");
    }
    TDisplayForm &Open() {
        Window = std::make_unique<TDisplayForm>(Displays, ProgramVariant::Editor);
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
