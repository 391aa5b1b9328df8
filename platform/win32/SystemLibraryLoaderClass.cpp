#include "platform/win32/SystemLibraryLoaderClass.h"

#include <string>
#include <windows.h>

namespace {

std::string ProgramFolder() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return "";
    std::string folder(path, length);
    size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? "" : folder.substr(0, slash);
}

std::string SystemFolder() {
    char path[MAX_PATH];
    UINT length = GetSystemDirectoryA(path, MAX_PATH);
    return length == 0 || length >= MAX_PATH ? "" : std::string(path, length);
}

} // namespace

void *SystemLibraryLoaderClass::Load(const char *name) {
    if (name == nullptr) return nullptr;
    // By full path, never by the loader's search: that would look in the current folder and along
    // PATH too, and the program runs with administrator rights, so a library of a driver's name
    // left in the folder it is started from would run with them.
    for (const std::string &folder : {ProgramFolder(), SystemFolder()}) {
        if (folder.empty()) continue;
        std::string path = folder + "\\" + name;
        if (HMODULE library = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH))
            return library;
    }
    return nullptr;
}

void *SystemLibraryLoaderClass::GetFunction(void *library, const char *name) {
    if (library == nullptr || name == nullptr) return nullptr;
    return (void *)GetProcAddress((HMODULE)library, name);
}

void SystemLibraryLoaderClass::Release(void *library) {
    if (library != nullptr) FreeLibrary((HMODULE)library);
}

LibraryLoaderClass &LibraryLoaderClass::GetSystem() {
    static SystemLibraryLoaderClass loader;
    return loader;
}
