#pragma once

#include "store/DisplayListClass.h"

#include <memory>
#include <string>

class Console;

// The displays Windows has recorded, loaded as the editor loads them (without its diagnostic
// log), for the commands that work on the registry; and the display a command line names.
class SystemDisplays {
  public:
    SystemDisplays(Console &console, RegistryClass *registry);

    // ExitCode::Success, or the failure after its line was printed. `command` names what needs
    // the registry where there is none.
    int Load(const char *command);
    DisplayListClass &GetList() { return *List; }
    // The display named by its position in the list (from 1) or by its device and instance ID;
    // null after a line saying there is none.
    DisplayClass *Find(const std::string &name);
    // "DEL408E\5&1a2b3c4&0&UID4352".
    static std::string GetID(const DisplayClass &display);
    // Saves every display as the editor's OK does, after the same backup of what it will write
    // unless `backup` is false; ExitCode::Success or the failure, printed. A backup that cannot
    // be written is a failure that writes nothing.
    int Save(bool backup);

  private:
    Console &Out;
    RegistryClass *Registry;
    std::unique_ptr<DisplayListClass> List;
};
