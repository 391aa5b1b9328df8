#pragma once

#include "model/DisplayClass.h"

#include <memory>
#include <string>
#include <vector>

class LibraryLoaderClass;

// Every display device instance Windows has recorded that can be edited, one record each:
// enumerated from the registry, matched against the EDIDs the drivers report, finished, sorted
// (active displays first) and saved together.
class DisplayListClass {
  public:
    DisplayListClass(RegistryClass &registry, MonitorInterfaceClass &monitors,
                     LibraryLoaderClass &libraries, const char *logPath = "test.log");

    // False only when the display enumeration branch cannot be opened.
    bool Load();
    int GetCount() const { return static_cast<int>(Displays.size()); }
    DisplayClass *Get(int index);
    // The line of one record in the display combo box (GetTexts); false outside the list.
    bool GetText(int index, char *buffer, int size);
    // Every record's line, in order: its caption with status. Where records share a caption,
    // the later ones carry their number among them before the status ("DEL408E - DELL U2415
    // (2)*"), so that two monitors of one model can be told apart; a unique caption stays as it
    // is. Captions change while editing (properties, paste, import): ask again after a change.
    std::vector<std::string> GetTexts();
    // Every record is attempted; false when any registry write failed.
    bool Save();

  private:
    void LoadDevice(const char *deviceID);

    RegistryClass &Registry;
    MonitorInterfaceClass &Monitors;
    LibraryLoaderClass &Libraries;
    const char *LogPath;
    std::vector<std::unique_ptr<DisplayClass>> Displays;
};
