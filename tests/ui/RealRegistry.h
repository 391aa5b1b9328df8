#pragma once

#include "MainWindowTest.h"
#include "support/RealDisplays.h"

#include "platform/win32/SystemLibraryLoaderClass.h"
#include "platform/win32/SystemMonitorInterfaceClass.h"
#include "platform/win32/Win32RegistryClass.h"
#include "testbed/TempFolder.h"

#include <cstdio>
#include <string>

// The editor on Wine's registry, driven through its controls, with the LG, the NEC and the Acer
// (with an override of its own EDID) as displays of our own; what OK writes is read back with the
// registry functions. A derived fixture seeds more in SeedMore, before the window opens.
class RealRegistry : public MainWindow {
  protected:
    RealDisplays Displays;
    Win32RegistryClass Registry;
    SystemMonitorInterfaceClass Monitors;
    SystemLibraryLoaderClass Libraries;
    TempFolder Local;
    std::string Log = Local.File("real.log");
    DisplayListClass List{Registry, Monitors, Libraries, Log.c_str()};

    void SetUp() override {
        Displays.AddDisplay("L", "1&1", "x;LG", CorpusEDID(LG));
        Displays.AddDisplay("N", "1&1", "x;NEC", CorpusEDID(NEC));
        Displays.AddDisplay("A", "1&1", "x;Acer", CorpusEDID(Acer));
        Displays.AddOverride("A", "1&1", {CorpusEDID(Acer)});
        SeedMore();
        Main = std::make_unique<TDisplayForm>(List, ProgramVariant::Editor);
        ASSERT_TRUE(Main->FormCreate());
        Main->Show();
    }
    virtual void SeedMore() {}
    void TearDown() override {
        Main.reset();
        MainWindow::TearDown();
        std::remove(Log.c_str());
    }
};
