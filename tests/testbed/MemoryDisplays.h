#pragma once

#include "store/DisplayListClass.h"
#include "store/MemoryRegistryClass.h"
#include "testbed/NoDriverLibraries.h"
#include "testbed/PresentMonitors.h"
#include "testbed/TempFolder.h"

#include <string>
#include <vector>

// Display devices in an in-memory registry, with the monitors present and no driver libraries:
// what the tests load when they need no real registry or make it fail, and what the gallery's
// main window shows. The diagnostic log goes to a temporary folder of its own.
class MemoryDisplays {
  public:
    using Bytes = std::vector<unsigned char>;
    static const char *const Branch;

    MemoryDisplays();

    std::string Key(const std::string &device, const std::string &instance) const;
    std::string Parameters(const std::string &device, const std::string &instance) const;
    std::string Override(const std::string &device, const std::string &instance) const;
    void AddDisplay(const std::string &device, const std::string &instance,
                    const std::string &description, const Bytes &edid, bool active = false);
    void AddOverride(const std::string &device, const std::string &instance,
                     const std::vector<Bytes> &blocks);
    Bytes Value(const std::string &key, const std::string &name) const;

    MemoryRegistryClass Registry;

  private:
    TempFolder Temp;
    PresentMonitors Monitors;
    NoDriverLibraries Libraries;

  public:
    std::string Log;
    DisplayListClass List;
};
