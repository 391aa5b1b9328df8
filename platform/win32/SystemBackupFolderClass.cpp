/*
 * Finds the local application data folder, first from LOCALAPPDATA and then from the shell, and
 * appends the backup subfolder; an empty string means both ways failed.
 */
#include "platform/win32/SystemBackupFolderClass.h"

#include "platform/win32/SystemLibrary.h"

#include <shlobj.h>
#include <windows.h>

namespace {

const char Below[] = "\\Zentrel\\Backups";

} // namespace

std::string SystemBackupFolderClass::GetPath() {
    char local[MAX_PATH];
    DWORD length = GetEnvironmentVariableA("LOCALAPPDATA", local, sizeof local);
    // A length of 0 means the variable is unset, and one not below the buffer size means the value
    // did not fit.
    if (length > 0 && length < sizeof local) return local + std::string(Below);
    static auto getFolderPath = GetSystemFunction<HRESULT(WINAPI *)(HWND, int, HANDLE, DWORD, LPSTR)>(
        "shell32.dll", "SHGetFolderPathA");
    if (getFolderPath &&
        getFolderPath(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, local) == S_OK)
        return local + std::string(Below);
    return "";
}

BackupFolderClass &BackupFolderClass::GetSystem() {
    static SystemBackupFolderClass folder;
    return folder;
}
