// The presence query over SetupAPI against the Wine prefix's own monitor.

#include "store/MonitorInterfaceClass.h"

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

} // namespace
