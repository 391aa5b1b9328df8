#pragma once

#include "support/WineRegistry.h"
#include "testbed/Fixtures.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

// Display devices of our own under Wine's real registry, removed again afterwards. The prefix's
// own Default_Monitor stays untouched.
class SeededDisplays : public ::testing::Test {
  protected:
    using Bytes = std::vector<unsigned char>;
    // Every value of a key: its type and bytes by name.
    using Values = std::map<std::string, std::pair<DWORD, Bytes>>;

    static const std::string Branch;
    std::string DeviceA = "ZTLA" + std::to_string(GetCurrentProcessId());
    std::string Log = "display-list-" + std::to_string(GetCurrentProcessId()) + ".log";

    void TearDown() override;

    static void SetValue(const std::string &key, const char *name, DWORD type, const void *data,
                         DWORD size);
    void AddDisplay(const std::string &device, const std::string &instance, const char *text,
                    const Bytes &edid);
    void AddOverride(const std::string &device, const std::string &instance, const Bytes &block);
    static bool Query(const std::string &key, const char *name, Bytes *data) {
        return WineRegistry::Query(key, name, data);
    }
    static Values ReadValues(const std::string &key);
    static bool KeyExists(const std::string &key) { return WineRegistry::HasKey(key); }
    std::string LogText();
    // "SYSTEM\...\DISPLAY\<device>\<instance>\Device Parameters".
    static std::string Parameters(const std::string &device, const std::string &instance);
};
