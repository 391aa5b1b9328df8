#pragma once

#include "support/WineRegistry.h"

#include <string>
#include <vector>
#include <windows.h>

// Display devices of our own under Wine's real registry, removed again when the object goes.
// Device key names carry the process ID, so that runs never meet each other's keys; Wine's own
// Default_Monitor stays untouched.
class RealDisplays {
  public:
    using Bytes = std::vector<unsigned char>;
    static const char *const Branch;

    RealDisplays();
    ~RealDisplays();
    RealDisplays(const RealDisplays &) = delete;
    RealDisplays &operator=(const RealDisplays &) = delete;

    // The device key name for a short tag ("A" gives "ZTLA1234" in process 1234).
    std::string Device(const std::string &tag) const;
    std::string Parameters(const std::string &tag, const std::string &instance) const;
    std::string Override(const std::string &tag, const std::string &instance) const;
    void AddDisplay(const std::string &tag, const std::string &instance, const char *description,
                    const Bytes &edid);
    void AddOverride(const std::string &tag, const std::string &instance,
                     const std::vector<Bytes> &blocks);

    static bool Query(const std::string &key, const char *name, Bytes *data = nullptr) {
        return WineRegistry::Query(key, name, data);
    }
    static bool HasKey(const std::string &key) { return WineRegistry::HasKey(key); }
    // Every key and value under the seeded devices, as "key\name=type:bytes" lines, to compare
    // before and after.
    std::vector<std::string> Snapshot() const;

  private:
    std::vector<std::string> Tags;
};

// Denies everyone some rights on a registry key while the object lives, as a key that the user
// may not change; the key's own permissions come back afterwards.
class DeniedKey {
  public:
    DeniedKey(const std::string &path, DWORD rights);
    ~DeniedKey();
    DeniedKey(const DeniedKey &) = delete;
    DeniedKey &operator=(const DeniedKey &) = delete;
    bool IsDenied() const { return Denied; }

  private:
    HKEY Key = nullptr;
    std::vector<BYTE> OldSecurity;
    bool Denied = false;
};
