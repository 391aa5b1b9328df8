/*
 * Seed writes the synthetic tree under Branch through SetValue, Unseed deletes only the ZTLBENCH
 * device trees, and ReadAll walks every device found under Branch, seeded or not. ReadAll
 * therefore measures whatever is present, and Seed must run first for the 1,000-instance case.
 * TestEDID derives each image from the instance index, so no two seeded instances share EDID
 * bytes.
 */
#pragma once

// The 1,000 display instances of the start-up benchmarks under Wine: 100 device keys of 10
// instances, each with a 256-byte "EDID" (a base block and a CEA-861 block), every other one
// with an override. Seeded into the registry and removed again by the benchmark. Also what a
// start-up must do with them at the least, the floor the program is measured against.

#include "store/DisplayKeys.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <windows.h>

#include <setupapi.h>

namespace BenchDisplays {

// Seeding and reading share this root.
const char *const Branch = DisplayKeys::Branch;
// 100 × 10 gives the 1,000 instances, with seeds 0 to 999.
const int Devices = 100, InstancesPerDevice = 10;

inline std::vector<unsigned char> TestEDID(int seed) {
    std::vector<unsigned char> edid(256, 0);
    const unsigned char header[8] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0};
    for (int i = 0; i < 8; i++)
        edid[i] = header[i];
    // The seed is split into low and high byte: seed 513 gives 0x01 then 0x02, and every seed up
    // to 999 fits in the two.
    edid[8] = 0x41, edid[9] = 0xD0, edid[10] = seed & 0xFF, edid[11] = (seed >> 8) & 0xFF;
    // Byte 126 counts the extension blocks, one here, matching the second block filled below.
    edid[18] = 1, edid[19] = 3, edid[126] = 1;
    edid[128] = 0x02, edid[129] = 0x03, edid[130] = 0x04;
    // Each block's last byte is the negated low byte of the sum of its other 127, so the block
    // sums to 0 modulo 256: a sum of 0x3A5 gives 0x5B, and 0x3A5 + 0x5B = 0x400.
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

// RegCreateKeyExA also creates missing parent keys; failures are ignored.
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
            // sizeof includes the terminating zero, which is stored with the text.
            SetValue(key, "DeviceDesc", REG_SZ, description, sizeof description);
            SetValue(key + "\\Device Parameters", "EDID", REG_BINARY, edid.data(), 256);
            // Even instances, 500 of them, get two override values that hold the image's two
            // 128-byte blocks.
            if (i % 2 == 0) {
                std::string override = key + "\\Device Parameters\\EDID_OVERRIDE";
                SetValue(override, "0", REG_BINARY, edid.data(), 128);
                SetValue(override, "1", REG_BINARY, edid.data() + 128, 128);
            }
        }
}

// Each call deletes a device key with all its instances and subkeys; other devices under Branch
// stay.
inline void Unseed() {
    for (int d = 0; d < Devices; d++)
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, (std::string(Branch) + "\\" + DeviceName(d)).c_str());
}

// What loading must do at the least: read every instance's description, EDID and override
// values, ask SetupAPI once for the present monitors and, with a log path, append an entry of
// each instance's first block to it. Returns the number of values read.
inline int ReadAll(const char *logPath = nullptr) {
    const GUID monitorInterface = {
        0xE6F07B5F, 0xEE97, 0x4A90, {0xB0, 0x76, 0x33, 0xF5, 0x7B, 0xF4, 0xEA, 0xA7}};
    // The instance ids are only fetched and discarded, so that the query's cost is counted.
    HDEVINFO present = SetupDiGetClassDevsA(&monitorInterface, nullptr, nullptr,
                                            DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (present != INVALID_HANDLE_VALUE) {
        SP_DEVINFO_DATA device = {};
        device.cbSize = sizeof device;
        char id[256];
        for (DWORD i = 0; SetupDiEnumDeviceInfo(present, i, &device); i++)
            SetupDiGetDeviceInstanceIdA(present, &device, id, sizeof id, nullptr);
        SetupDiDestroyDeviceInfoList(present);
    }
    // Append mode lets entries from several runs collect in one file.
    FILE *log = logPath ? std::fopen(logPath, "ab") : nullptr;
    int values = 0;
    HKEY branch;
    // Without the branch key nothing is read and 0 is returned.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, Branch, 0, KEY_ENUMERATE_SUB_KEYS, &branch) != 0)
        return 0;
    char device[256], instance[256];
    for (DWORD d = 0;; d++) {
        // RegEnumKeyExA overwrites the length with the name's length, so it is reset before each
        // call.
        DWORD length = sizeof device;
        if (RegEnumKeyExA(branch, d, device, &length, nullptr, nullptr, nullptr, nullptr) != 0)
            break;
        std::string devicePath = std::string(Branch) + "\\" + device;
        HKEY deviceKey;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, devicePath.c_str(), 0, KEY_ENUMERATE_SUB_KEYS,
                          &deviceKey) != 0)
            continue;
        for (DWORD i = 0;; i++) {
            length = sizeof instance;
            if (RegEnumKeyExA(deviceKey, i, instance, &length, nullptr, nullptr, nullptr,
                              nullptr) != 0)
                break;
            std::string path = devicePath + "\\" + instance;
            // Up to four override names are tried while only two are seeded; absent values fail
            // and are not counted, so a seeded even instance counts 4 values and an odd one 2.
            struct Read {
                std::string key;
                std::vector<const char *> names;
            } reads[] = {{path, {"DeviceDesc"}},
                         {path + "\\Device Parameters", {"EDID"}},
                         {path + "\\Device Parameters\\EDID_OVERRIDE", {"0", "1", "2", "3"}}};
            // Zeroed so an instance without an EDID logs zeros.
            BYTE edid[512] = {};
            for (const Read &read : reads) {
                HKEY key;
                if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, read.key.c_str(), 0, KEY_QUERY_VALUE, &key) !=
                    0)
                    continue;
                for (const char *name : read.names) {
                    BYTE buffer[512];
                    // A value longer than 512 bytes fails to fit and is skipped.
                    DWORD size = sizeof buffer;
                    if (RegQueryValueExA(key, name, nullptr, nullptr, buffer, &size) != 0)
                        continue;
                    values++;
                    // Only the EDID is kept for the log; its size never exceeds the 512-byte
                    // buffer it was read into.
                    if (std::strcmp(name, "EDID") == 0) std::memcpy(edid, buffer, size);
                }
                RegCloseKey(key);
            }
            if (!log) continue;
            std::fprintf(log, "%s\\%s\r\n", device, instance);
            const char digits[] = "0123456789ABCDEF";
            // Eight lines of 16 bytes log the first 128 bytes; each line is 47 characters plus CR
            // LF, 49 of the 50 reserved.
            for (int line = 0; line < 8; line++) {
                char text[16 * 3 + 2], *p = text;
                for (int i = 0; i < 16; i++) {
                    BYTE byte = edid[line * 16 + i];
                    if (i) *p++ = ' ';
                    *p++ = digits[byte >> 4], *p++ = digits[byte & 15];
                }
                *p++ = '\r', *p++ = '\n';
                // Writes the counted characters; no terminator is needed.
                std::fwrite(text, 1, p - text, log);
            }
        }
        RegCloseKey(deviceKey);
    }
    RegCloseKey(branch);
    if (log) std::fclose(log);
    return values;
}

} // namespace BenchDisplays
