#include "platform/win32/Win32RegistryClass.h"

#include <cstring>
#include <string>
#include <vector>
#include <windows.h>
#include <winternl.h>

// The native query under the registry functions (ntdll), for reading a value in one request.
extern "C" NTSTATUS NTAPI NtQueryValueKey(HANDLE key, PUNICODE_STRING name, int informationClass,
                                          PVOID information, ULONG length, PULONG resultLength);

namespace {

constexpr int KeyValuePartialInformationClass = 2;
constexpr NTSTATUS StatusSuccess = 0;
constexpr NTSTATUS StatusBufferOverflow = static_cast<NTSTATUS>(0x80000005);
// What the native query returns before the value's bytes.
struct PartialInformation {
    ULONG TitleIndex, Type, DataLength;
};
constexpr int PartialHeader = sizeof(PartialInformation);
// Larger buffers are left to the registry functions rather than doubled here.
constexpr int MaxOneRequestSize = 0x10000;
// The most characters a counted name holds, its zero included.
constexpr int MaxNameCharacters = 0xFFFF / sizeof(WCHAR);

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

bool IsPredefined(HKEY key) {
    auto value = reinterpret_cast<ULONG_PTR>(key);
    return value >= reinterpret_cast<ULONG_PTR>(HKEY_CLASSES_ROOT) &&
           value <= reinterpret_cast<ULONG_PTR>(HKEY_CURRENT_USER_LOCAL_SETTINGS);
}

bool IsText(ULONG type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// RegQueryValueExA's answer from the value's type and bytes as stored: a text converted to the
// ANSI code page, with a zero added after one stored without it when there is room.
LONG AnswerAsQuery(ULONG type, const unsigned char *stored, ULONG storedSize, unsigned char *data,
                   int *size) {
    if (!IsText(type)) {
        if (storedSize > static_cast<ULONG>(*size)) {
            *size = static_cast<int>(storedSize);
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, stored, storedSize);
        *size = static_cast<int>(storedSize);
        return ERROR_SUCCESS;
    }
    // The bytes follow a header of whole ULONGs, so they are aligned for two-byte characters.
    const auto *text = reinterpret_cast<const WCHAR *>(stored);
    int characters = static_cast<int>(storedSize / sizeof(WCHAR));
    int length =
        characters ? WideCharToMultiByte(CP_ACP, 0, text, characters, nullptr, 0, nullptr, nullptr)
                   : 0;
    if (length > *size) {
        *size = length;
        return ERROR_MORE_DATA;
    }
    if (length) {
        WideCharToMultiByte(CP_ACP, 0, text, characters, reinterpret_cast<char *>(data), length,
                            nullptr, nullptr);
        if (length < *size && data[length - 1]) data[length] = 0;
    }
    *size = length;
    return ERROR_SUCCESS;
}

// A query answered from one native request, or false where RegQueryValueExA must answer. Under
// Wine, RegQueryValueExA asks for any value of more than 244 bytes twice, first into a buffer
// of its own: a 256-byte EDID is one, for every display at start-up. The buffer here holds any
// value whose answer fits the caller's, a text in its two-byte form included.
bool QueryOnce(HKEY key, const char *name, unsigned char *data, int *size, LONG *result) {
    if (IsPredefined(key) || *size > MaxOneRequestSize) return false;
    int nameLength = MultiByteToWideChar(CP_ACP, 0, name, -1, nullptr, 0);
    if (nameLength <= 0 || nameLength > MaxNameCharacters) return false;
    std::wstring wideName(nameLength, L'\0');
    MultiByteToWideChar(CP_ACP, 0, name, -1, &wideName[0], nameLength);
    UNICODE_STRING valueName;
    valueName.Buffer = &wideName[0];
    valueName.Length = static_cast<USHORT>((nameLength - 1) * sizeof(WCHAR));
    valueName.MaximumLength = static_cast<USHORT>(nameLength * sizeof(WCHAR));

    std::vector<ULONG> buffer((PartialHeader + 2 * static_cast<size_t>(*size)) / sizeof(ULONG) + 1);
    ULONG returned = 0;
    NTSTATUS status =
        NtQueryValueKey(key, &valueName, KeyValuePartialInformationClass, buffer.data(),
                        static_cast<ULONG>(buffer.size() * sizeof(ULONG)), &returned);
    const auto *information = reinterpret_cast<const PartialInformation *>(buffer.data());
    if (status == StatusBufferOverflow && !IsText(information->Type)) {
        *size = static_cast<int>(information->DataLength);
        *result = ERROR_MORE_DATA;
        return true;
    }
    // A text too long for the buffer may still fit once converted: the registry functions
    // answer that. Any other failure is theirs as they report it.
    if (status == StatusBufferOverflow) return false;
    if (status != StatusSuccess) {
        *result = static_cast<LONG>(RtlNtStatusToDosError(status));
        return true;
    }
    *result = AnswerAsQuery(information->Type,
                            reinterpret_cast<const unsigned char *>(buffer.data()) + PartialHeader,
                            information->DataLength, data, size);
    return true;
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
    LONG answer;
    if (data && name && QueryOnce(Handle(key), name, data, size, &answer)) return (int)answer;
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
