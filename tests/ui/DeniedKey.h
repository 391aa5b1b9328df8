#pragma once

#include <string>
#include <vector>
#include <windows.h>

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
