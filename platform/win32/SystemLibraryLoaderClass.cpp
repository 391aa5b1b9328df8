#include "platform/win32/SystemLibraryLoaderClass.h"

#include <windows.h>

void *SystemLibraryLoaderClass::Load(const char *name) {
    if (name == nullptr) return nullptr;
    return (void *)LoadLibraryA(name);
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
