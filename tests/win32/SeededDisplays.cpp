/*
 * Adds display entries and overrides through the shared RealDisplays helper for each test,
 * asserting every addition and naming the device on failure, and reads back the per-process log
 * file, which is deleted after each test.
 */
#include "SeededDisplays.h"

#include <cstdio>
#include <fstream>
#include <iterator>

const std::string SeededDisplays::Branch = RealDisplays::Branch;

void SeededDisplays::TearDown() {
    std::remove(Log.c_str());
}

void SeededDisplays::AddDisplay(const std::string &device, const std::string &instance,
                                const char *text, const Bytes &edid) {
    ASSERT_TRUE(Displays.AddDeviceDisplay(device, instance, text, edid)) << device;
}

void SeededDisplays::AddOverride(const std::string &device, const std::string &instance,
                                 const Bytes &block) {
    // Only the first 128 bytes are passed on, so `block` must hold at least 128 bytes.
    ASSERT_TRUE(
        Displays.AddDeviceOverride(device, instance, {Bytes(block.begin(), block.begin() + 128)}))
        << device;
}

std::string SeededDisplays::LogText() {
    std::ifstream file(Log, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}
