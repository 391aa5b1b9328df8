#pragma once

#ifdef _WIN32

#include "support/WineRegistry.h"

#include <map>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

// Display devices of our own under Wine's real registry, removed again when the object goes.
// Device key names carry the process ID, so that runs never meet each other's keys; Wine's own
// Default_Monitor stays untouched.
class RealDisplays {
  public:
    using Bytes = std::vector<unsigned char>;
    // Every value of a key: its type and bytes by name.
    using Values = std::map<std::string, std::pair<DWORD, Bytes>>;
    static const char *const Branch;

    RealDisplays();
    ~RealDisplays();
    RealDisplays(const RealDisplays &) = delete;
    RealDisplays &operator=(const RealDisplays &) = delete;

    // The device key name for a short tag ("A" gives "ZTLA1234" in process 1234).
    std::string Device(const std::string &tag) const;
    // "SYSTEM\...\DISPLAY\<device>\<instance>\Device Parameters".
    static std::string DeviceParameters(const std::string &device, const std::string &instance);
    std::string Parameters(const std::string &tag, const std::string &instance) const {
        return DeviceParameters(Device(tag), instance);
    }
    // Its "...\Device Parameters\EDID_OVERRIDE".
    static std::string DeviceOverride(const std::string &device, const std::string &instance);
    std::string Override(const std::string &tag, const std::string &instance) const {
        return DeviceOverride(Device(tag), instance);
    }

    // A display of the device with its recorded EDID, or with the empty BAD_EDID value of a
    // monitor that gave none; false when a value cannot be written.
    bool AddDeviceDisplay(const std::string &device, const std::string &instance,
                          const char *description, const Bytes &edid);
    bool AddDisplay(const std::string &tag, const std::string &instance, const char *description,
                    const Bytes &edid) {
        return AddDeviceDisplay(Device(tag), instance, description, edid);
    }
    // An override of the device's display, a value per block.
    bool AddDeviceOverride(const std::string &device, const std::string &instance,
                           const std::vector<Bytes> &blocks);
    bool AddOverride(const std::string &tag, const std::string &instance,
                     const std::vector<Bytes> &blocks) {
        return AddDeviceOverride(Device(tag), instance, blocks);
    }

    static bool Query(const std::string &key, const char *name, Bytes *data = nullptr) {
        return WineRegistry::Query(key, name, data);
    }
    static bool HasKey(const std::string &key) { return WineRegistry::HasKey(key); }
    static Values ReadValues(const std::string &key);
    // Every key and value under the seeded devices, as "key\name=type:bytes" lines, to compare
    // before and after.
    std::vector<std::string> Snapshot() const;

  private:
    std::vector<std::string> Devices;
};

#endif
