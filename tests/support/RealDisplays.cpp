/*
 * Seeds display device keys under Branch in the registry and removes them again. It is built only
 * for Windows. Keys are named "ZTL", then a tag, then the process ID. The constructor deletes
 * leftover ZTL keys whose process is no longer running. AddDeviceDisplay writes values through
 * WineRegistry and records each device, while AddDeviceOverride writes per-block values without
 * recording one. The destructor and Snapshot act only on recorded devices. Snapshot turns their
 * keys and values into sorted lines, so registry state before and after a test can be compared.
 */
#include "RealDisplays.h"

#ifdef _WIN32

#include "store/DisplayKeys.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

const char *const RealDisplays::Branch = DisplayKeys::Branch;

// A run that was killed leaves its devices behind, and their captions would stand beside this
// run's: the devices of processes that are gone are removed first.
RealDisplays::RealDisplays() {
    HKEY branch;
    // Without the branch there is nothing left over to clean up, so construction simply ends.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, Branch, 0, KEY_READ, &branch) != 0) return;
    std::vector<std::string> stale;
    char name[256];
    for (DWORD i = 0;; i++) {
        DWORD size = sizeof name;
        if (RegEnumKeyExA(branch, i, name, &size, nullptr, nullptr, nullptr, nullptr) != 0) break;
        std::string device = name;
        // Finds where the trailing digits begin: "ZTLA1234" gives 4, so the process ID read is
        // 1234. A name without trailing digits gives its own length and is skipped on the next
        // line.
        size_t digits = device.find_last_not_of("0123456789") + 1;
        if (device.rfind("ZTL", 0) != 0 || digits >= device.size()) continue;
        DWORD process = std::stoul(device.substr(digits));
        // Keys of this process are skipped, since they belong to the object being built.
        if (process == GetCurrentProcessId()) continue;
        // A process that can be opened is taken as still running and its keys are kept. Only keys
        // whose process cannot be opened are removed.
        HANDLE running = OpenProcess(SYNCHRONIZE, FALSE, process);
        if (running)
            CloseHandle(running);
        else
            stale.push_back(device);
    }
    // Keys are deleted only after the enumeration ends, so removing them cannot shift the indices
    // still to be enumerated.
    RegCloseKey(branch);
    for (const std::string &device : stale)
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, (std::string(Branch) + "\\" + device).c_str());
}

RealDisplays::~RealDisplays() {
    // Removes the whole tree of each device recorded by AddDeviceDisplay; the result of each
    // deletion is not checked.
    for (const std::string &device : Devices)
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, (std::string(Branch) + "\\" + device).c_str());
}

std::string RealDisplays::Device(const std::string &tag) const {
    return "ZTL" + tag + std::to_string(GetCurrentProcessId());
}

std::string RealDisplays::DeviceParameters(const std::string &device, const std::string &instance) {
    return std::string(Branch) + "\\" + device + "\\" + instance + "\\Device Parameters";
}

std::string RealDisplays::DeviceOverride(const std::string &device, const std::string &instance) {
    return DeviceParameters(device, instance) + "\\EDID_OVERRIDE";
}

bool RealDisplays::AddDeviceDisplay(const std::string &device, const std::string &instance,
                                    const char *description, const Bytes &edid) {
    // Each device is recorded once, in the order first added, so the destructor deletes each tree
    // only once.
    if (std::find(Devices.begin(), Devices.end(), device) == Devices.end())
        Devices.push_back(device);
    // For an empty EDID, a non-null pointer with size 0 is written under the name BAD_EDID instead
    // of EDID.
    const void *bytes = edid.empty() ? static_cast<const void *>("") : edid.data();
    // The description's size includes its terminating zero. Because of &&, the EDID value is not
    // written when DeviceDesc fails.
    return WineRegistry::SetValue(std::string(Branch) + "\\" + device + "\\" + instance,
                                  "DeviceDesc", REG_SZ, description,
                                  static_cast<DWORD>(std::strlen(description) + 1)) &&
           WineRegistry::SetValue(DeviceParameters(device, instance),
                                  edid.empty() ? "BAD_EDID" : "EDID", REG_BINARY, bytes,
                                  static_cast<DWORD>(edid.size()));
}

bool RealDisplays::AddDeviceOverride(const std::string &device, const std::string &instance,
                                     const std::vector<Bytes> &blocks) {
    bool written = true;
    // Block i becomes the binary value named "0", "1" and so on. Every block is tried even after a
    // failure, and the result is false if any write failed.
    for (size_t i = 0; i < blocks.size(); i++)
        written &= WineRegistry::SetValue(DeviceOverride(device, instance),
                                          std::to_string(i).c_str(), REG_BINARY, blocks[i].data(),
                                          static_cast<DWORD>(blocks[i].size()));
    return written;
}

// A key that cannot be opened gives an empty map rather than an error.
RealDisplays::Values RealDisplays::ReadValues(const std::string &key) {
    Values values;
    HKEY handle;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != 0)
        return values;
    for (DWORD index = 0;; index++) {
        char name[256];
        BYTE data[1024];
        DWORD length = sizeof name, type = 0, size = sizeof data;
        // Any nonzero result ends the enumeration, a value too large for these 256- and 1024-byte
        // buffers included.
        if (RegEnumValueA(handle, index, name, &length, nullptr, &type, data, &size) != 0) break;
        values[name] = {type, Bytes(data, data + size)};
    }
    RegCloseKey(handle);
    return values;
}

namespace {

// Walks depth-first. Each value becomes "path\name=type:HEX", and each subkey becomes a line
// ending in a backslash, followed by everything under it.
void Collect(const std::string &path, std::vector<std::string> &lines) {
    for (const auto &value : RealDisplays::ReadValues(path)) {
        std::string line =
            path + "\\" + value.first + "=" + std::to_string(value.second.first) + ":";
        for (unsigned char byte : value.second.second) {
            char hex[4];
            // Each byte becomes two upper-case hex digits, so 0x0A becomes "0A".
            std::snprintf(hex, sizeof hex, "%02X", byte);
            line += hex;
        }
        lines.push_back(line);
    }
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != 0) return;
    char name[256];
    for (DWORD i = 0;; i++) {
        DWORD nameSize = sizeof name;
        if (RegEnumKeyExA(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != 0) break;
        lines.push_back(path + "\\" + name + "\\");
        Collect(path + "\\" + name, lines);
    }
    RegCloseKey(key);
}

} // namespace

std::vector<std::string> RealDisplays::Snapshot() const {
    std::vector<std::string> lines;
    for (const std::string &device : Devices)
        Collect(std::string(Branch) + "\\" + device, lines);
    // Sorting makes the comparison independent of the order in which the registry enumerates keys
    // and values.
    std::sort(lines.begin(), lines.end());
    return lines;
}

#endif
