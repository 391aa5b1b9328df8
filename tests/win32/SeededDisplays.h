#pragma once

#include "support/RealDisplays.h"
#include "testbed/Fixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

// Display devices of our own under Wine's real registry, removed again afterwards. The prefix's
// own Default_Monitor stays untouched.
class SeededDisplays : public ::testing::Test {
  protected:
    using Bytes = std::vector<unsigned char>;
    using Values = RealDisplays::Values;

    static const std::string Branch;
    RealDisplays Displays;
    std::string DeviceA = Displays.Device("A");
    std::string Log = "display-list-" + std::to_string(GetCurrentProcessId()) + ".log";

    void TearDown() override;

    // A display of the device, with an empty BAD_EDID value when `edid` is empty.
    void AddDisplay(const std::string &device, const std::string &instance, const char *text,
                    const Bytes &edid);
    // An override of the block's first 128 bytes.
    void AddOverride(const std::string &device, const std::string &instance, const Bytes &block);
    static bool Query(const std::string &key, const char *name, Bytes *data) {
        return RealDisplays::Query(key, name, data);
    }
    static Values ReadValues(const std::string &key) { return RealDisplays::ReadValues(key); }
    static bool KeyExists(const std::string &key) { return RealDisplays::HasKey(key); }
    std::string LogText();
    // "SYSTEM\...\DISPLAY\<device>\<instance>\Device Parameters".
    static std::string Parameters(const std::string &device, const std::string &instance) {
        return RealDisplays::DeviceParameters(device, instance);
    }
};
