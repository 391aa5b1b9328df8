#pragma once

#ifdef _WIN32

#include <string>
#include <vector>
#include <windows.h>

// Plain reads and writes of HKEY_LOCAL_MACHINE for the tests that seed displays into Wine's
// real registry and read back what the programs wrote.
namespace WineRegistry {

// Creates the key when needed and sets the value; false when either fails.
bool SetValue(const std::string &key, const char *name, DWORD type, const void *data, DWORD size);
// Reads a value of at most 1,024 bytes and its type; false when the key or the value is missing.
bool Query(const std::string &key, const char *name, std::vector<unsigned char> *data = nullptr,
           DWORD *type = nullptr);
bool HasKey(const std::string &key);

} // namespace WineRegistry

// Runs a program of the Wine prefix ("regedit.exe /s file") and waits for it: its exit code, or
// -1 when it cannot be started or does not end within a minute.
int RunProgram(const std::string &commandLine);

#endif
