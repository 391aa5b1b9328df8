#include "platform/win32/Win32RegistryClass.h"

#include <windows.h>

namespace {

HKEY Handle(RegistryClass::Key key) {
    return reinterpret_cast<HKEY>(key);
}

REGSAM Rights(RegistryClass::Access access) {
    switch (access) {
    case RegistryClass::AccessQuery: return KEY_QUERY_VALUE;
    case RegistryClass::AccessSetValue: return KEY_SET_VALUE;
    case RegistryClass::AccessEnumerate: return KEY_ENUMERATE_SUB_KEYS;
    }
    return 0;
}

} // namespace

int Win32RegistryClass::OpenKey(const char *path, Access access, Key *key) {
    if (!key) return InvalidParameter;
    *key = nullptr;
    HKEY opened = nullptr;
    LONG result = RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, Rights(access), &opened);
    if (result == ERROR_SUCCESS) *key = reinterpret_cast<Key>(opened);
    return (int)result;
}

int Win32RegistryClass::CreateKey(const char *path, Key *key) {
    if (!key) return InvalidParameter;
    *key = nullptr;
    HKEY created = nullptr;
    LONG result = RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_SET_VALUE, nullptr, &created, nullptr);
    if (result == ERROR_SUCCESS) *key = reinterpret_cast<Key>(created);
    return (int)result;
}

int Win32RegistryClass::EnumKey(Key key, int index, char *name, int *length) {
    if (!name || !length || index < 0 || *length < 0) return InvalidParameter;
    DWORD n = (DWORD)*length;
    LONG result =
        RegEnumKeyExA(Handle(key), (DWORD)index, name, &n, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_SUCCESS) *length = (int)n;
    return (int)result;
}

int Win32RegistryClass::EnumValue(Key key, int index, char *name, int *nameLength, int *type,
                                  unsigned char *data, int *size) {
    if (!name || !nameLength || !type || !size || index < 0 || *nameLength < 0 || *size < 0)
        return InvalidParameter;
    DWORD n = (DWORD)*nameLength, valueType = 0, bytes = (DWORD)*size;
    LONG result =
        RegEnumValueA(Handle(key), (DWORD)index, name, &n, nullptr, &valueType, data, &bytes);
    if (result == ERROR_SUCCESS) {
        *nameLength = (int)n;
        *type = (int)valueType;
        *size = (int)bytes;
    }
    return (int)result;
}

RegistryClass *RegistryClass::GetSystem() {
    static Win32RegistryClass registry;
    return &registry;
}

int Win32RegistryClass::QueryValue(Key key, const char *name, unsigned char *data, int *size) {
    if (!size) return data ? InvalidParameter : Success;
    if (*size < 0) return InvalidParameter;
    DWORD n = (DWORD)*size;
    LONG result = RegQueryValueExA(Handle(key), name, nullptr, nullptr, data, &n);
    if (result == ERROR_SUCCESS || result == ERROR_MORE_DATA) *size = (int)n;
    return (int)result;
}

int Win32RegistryClass::SetValue(Key key, const char *name, ValueType type,
                                 const unsigned char *data, int size) {
    if (size < 0 || (size > 0 && !data)) return InvalidParameter;
    return (int)RegSetValueExA(Handle(key), name, 0, (DWORD)type, data, (DWORD)size);
}

int Win32RegistryClass::DeleteValue(Key key, const char *name) {
    return (int)RegDeleteValueA(Handle(key), name);
}

int Win32RegistryClass::DeleteKey(Key key, const char *subkey) {
    return (int)RegDeleteKeyA(Handle(key), subkey);
}

int Win32RegistryClass::CloseKey(Key key) {
    return (int)RegCloseKey(Handle(key));
}
