#pragma once

#include "store/DisplayListClass.h"
#include "store/LibraryLoaderClass.h"
#include "store/MemoryRegistryClass.h"
#include "store/MonitorInterfaceClass.h"

#include <set>
#include <string>
#include <vector>

// Display devices in an in-memory registry, with the monitors present and no driver libraries:
// what the main window loads in the tests that need no real registry or that make it fail.
class MemoryDisplays {
  public:
    using Bytes = std::vector<unsigned char>;
    static const char *const Branch;

    MemoryDisplays();
    ~MemoryDisplays();

    std::string Key(const std::string &device, const std::string &instance) const;
    std::string Parameters(const std::string &device, const std::string &instance) const;
    std::string Override(const std::string &device, const std::string &instance) const;
    void AddDisplay(const std::string &device, const std::string &instance,
                    const std::string &description, const Bytes &edid, bool active = false);
    void AddOverride(const std::string &device, const std::string &instance,
                     const std::vector<Bytes> &blocks);
    Bytes Value(const std::string &key, const std::string &name) const;

    MemoryRegistryClass Registry;
    std::string Log;
    DisplayListClass List;

  private:
    struct Monitors : MonitorInterfaceClass {
        std::set<std::string> Present;
        bool IsPresent(const char *enumerator) override { return Present.count(enumerator) != 0; }
    };
    struct NoLibraries : LibraryLoaderClass {
        void *Load(const char *) override { return nullptr; }
        void *GetFunction(void *, const char *) override { return nullptr; }
        void Release(void *) override {}
    };
    Monitors PresentMonitors;
    NoLibraries Libraries;
};

// A real EDID of the fixture corpus, cut to whole blocks of at most four.
std::vector<unsigned char> CorpusEDID(const std::string &name);
