/*
 * Thin wrappers over the Windows registry API on HKEY_LOCAL_MACHINE, plus a process runner. Each
 * function opens its own key handle and closes it before returning, so calls share no state and
 * may come in any order.
 */
#include "WineRegistry.h"

#ifdef _WIN32

namespace WineRegistry {

bool SetValue(const std::string &key, const char *name, DWORD type, const void *data, DWORD size) {
    HKEY handle;
    // Opens the key, or creates it if it is missing, with full access because a value is written
    // next.
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
        return false;
    LONG result = RegSetValueExA(handle, name, 0, type, static_cast<const BYTE *>(data), size);
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

bool Query(const std::string &key, const char *name, std::vector<unsigned char> *data,
           DWORD *type) {
    HKEY handle;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != 0)
        return false;
    // A value larger than this buffer makes RegQueryValueExA fail with ERROR_MORE_DATA, so Query
    // returns false for it.
    BYTE buffer[1024];
    DWORD size = sizeof buffer;
    LONG result = RegQueryValueExA(handle, name, nullptr, type, buffer, &size);
    RegCloseKey(handle);
    if (result != ERROR_SUCCESS) return false;
    // After the call, size holds the number of bytes actually read, so only those are copied.
    if (data) data->assign(buffer, buffer + size);
    return true;
}

bool HasKey(const std::string &key) {
    HKEY handle;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != 0)
        return false;
    RegCloseKey(handle);
    return true;
}

} // namespace WineRegistry

int RunProgram(const std::string &commandLine) {
    // CreateProcessA may write into its command line, so it gets this writable copy.
    std::string command = commandLine;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return -1;
    // Stays -1 when the 60,000 ms wait ends without the process exiting.
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

#endif
