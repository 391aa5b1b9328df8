#pragma once

// The 1,000 display instances of the start-up benchmarks under Wine: 100 device keys of 10
// instances, each with a 256-byte "EDID" (a base block and a CEA-861 block), every other one
// with an override. Seeded into the registry and removed again by the benchmark.

#include "store/DisplayKeys.h"

#include <string>
#include <vector>
#include <windows.h>

namespace BenchDisplays {

const char *const Branch = DisplayKeys::Branch;
const int Devices = 100, InstancesPerDevice = 10;

inline std::vector<unsigned char> TestEDID(int seed) {
    std::vector<unsigned char> edid(256, 0);
    const unsigned char header[8] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0};
    for (int i = 0; i < 8; i++)
        edid[i] = header[i];
    edid[8] = 0x41, edid[9] = 0xD0, edid[10] = seed & 0xFF, edid[11] = (seed >> 8) & 0xFF;
    edid[18] = 1, edid[19] = 3, edid[126] = 1;
    edid[128] = 0x02, edid[129] = 0x03, edid[130] = 0x04;
    for (int block = 0; block < 2; block++) {
        unsigned sum = 0;
        for (int i = 0; i < 127; i++)
            sum += edid[block * 128 + i];
        edid[block * 128 + 127] = static_cast<unsigned char>(-sum);
    }
    return edid;
}

inline std::string DeviceName(int d) {
    return "ZTLBENCH" + std::to_string(d);
}

inline void SetValue(const std::string &key, const char *name, DWORD type, const void *data,
                     DWORD size) {
    HKEY handle;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &handle, nullptr) == 0) {
        RegSetValueExA(handle, name, 0, type, static_cast<const BYTE *>(data), size);
        RegCloseKey(handle);
    }
}

inline void Seed() {
    const char description[] = "%monitor%;Benchmark Monitor";
    for (int d = 0; d < Devices; d++)
        for (int i = 0; i < InstancesPerDevice; i++) {
            std::string key = std::string(Branch) + "\\" + DeviceName(d) + "\\" + std::to_string(i);
            std::vector<unsigned char> edid = TestEDID(d * InstancesPerDevice + i);
            SetValue(key, "DeviceDesc", REG_SZ, description, sizeof description);
            SetValue(key + "\\Device Parameters", "EDID", REG_BINARY, edid.data(), 256);
            if (i % 2 == 0) {
                std::string override = key + "\\Device Parameters\\EDID_OVERRIDE";
                SetValue(override, "0", REG_BINARY, edid.data(), 128);
                SetValue(override, "1", REG_BINARY, edid.data() + 128, 128);
            }
        }
}

inline void Unseed() {
    for (int d = 0; d < Devices; d++)
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, (std::string(Branch) + "\\" + DeviceName(d)).c_str());
}

} // namespace BenchDisplays
