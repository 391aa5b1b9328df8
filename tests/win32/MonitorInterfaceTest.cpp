// The presence query over SetupAPI against the Wine prefix's own monitor.

#include "platform/win32/SystemMonitorInterfaceClass.h"
#include "store/MonitorInterfaceClass.h"

#include <cctype>

#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The instance keys of a device key under the display enumeration branch.
std::vector<std::string> Instances(const char *device) {
    std::vector<std::string> names;
    std::string path = std::string("SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\") + device;
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_ENUMERATE_SUB_KEYS, &key) != 0)
        return names;
    char name[256];
    for (DWORD i = 0;; i++) {
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != 0) break;
        names.push_back(name);
    }
    RegCloseKey(key);
    return names;
}

TEST(MonitorInterface, DefaultMonitorIsPresent) {
    std::vector<std::string> instances = Instances("Default_Monitor");
    ASSERT_FALSE(instances.empty()) << "the prefix has no Default_Monitor";
    MonitorInterfaceClass &monitors = MonitorInterfaceClass::GetSystem();
    EXPECT_TRUE(monitors.IsActive("Default_Monitor", instances[0].c_str()));
    EXPECT_TRUE(monitors.IsPresent(("DISPLAY\\Default_Monitor\\" + instances[0]).c_str()));
}

TEST(MonitorInterface, UnknownInstancesAreNotPresent) {
    MonitorInterfaceClass &monitors = MonitorInterfaceClass::GetSystem();
    EXPECT_FALSE(monitors.IsActive("Default_Monitor", "9999&9999"));
    EXPECT_FALSE(monitors.IsActive("ZTL0000", "1&2345678&0&UID0"));
    EXPECT_FALSE(monitors.IsActive(std::string(300, 'D').c_str(), "0"));
}

// The instance keys of every device key under the display enumeration branch, as enumerators.
std::vector<std::string> AllEnumerators() {
    std::vector<std::string> enumerators;
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY", 0,
                      KEY_ENUMERATE_SUB_KEYS, &key) != 0)
        return enumerators;
    char name[256];
    for (DWORD i = 0;; i++) {
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != 0) break;
        for (const std::string &instance : Instances(name))
            enumerators.push_back(std::string("DISPLAY\\") + name + "\\" + instance);
    }
    RegCloseKey(key);
    return enumerators;
}

// A load answers from one listing of the present monitors; every answer is the one a query of
// its own gives, whatever the case of the key names.
TEST(MonitorInterface, ListedAnswersMatchSingleQueries) {
    std::vector<std::string> enumerators = AllEnumerators();
    ASSERT_FALSE(enumerators.empty());
    std::vector<std::string> variants;
    for (const std::string &e : enumerators) {
        std::string lower = e;
        for (char &c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        variants.insert(variants.end(), {e, lower, e + "X", e.substr(0, e.size() - 1)});
    }
    variants.insert(variants.end(), {"DISPLAY\\ZTL0000\\1&2", "DISPLAY", ""});

    SystemMonitorInterfaceClass monitors;
    std::vector<bool> single;
    for (const std::string &v : variants)
        single.push_back(monitors.IsPresent(v.c_str()));
    int present = 0;
    monitors.BeginQueries();
    for (size_t i = 0; i < variants.size(); i++) {
        EXPECT_EQ(monitors.IsPresent(variants[i].c_str()), single[i]) << variants[i];
        present += single[i];
    }
    monitors.EndQueries();
    EXPECT_GE(present, 2) << "the prefix's own monitor, in either case";
    // After the batch, queries are asked one by one again.
    for (size_t i = 0; i < variants.size(); i++)
        EXPECT_EQ(monitors.IsPresent(variants[i].c_str()), single[i]) << variants[i];
}

} // namespace
