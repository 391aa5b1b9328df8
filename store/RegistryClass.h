#pragma once

// The machine-wide registry as the store sees it: keys under HKEY_LOCAL_MACHINE, reached by
// paths such as "SYSTEM\CurrentControlSet\Enum\DISPLAY". Every operation returns a Windows
// error code (0 = success) and changes nothing when it fails. Key and value names compare
// without regard to case; a key keeps the spelling it was created with.
//
// The program uses the Windows registry itself; tests use an in-memory registry that can be
// told to fail any call.
class RegistryClass {
  public:
    // An open key. Opaque: only the implementation that returned it knows what it points to.
    struct KeyHandle;
    using Key = KeyHandle *;

    // Windows error codes the callers tell apart.
    static constexpr int Success = 0;
    static constexpr int FileNotFound = 2;  // the key or value does not exist
    static constexpr int PathNotFound = 3;  // counts as "nothing there" like FileNotFound
    static constexpr int AccessDenied = 5;  // wrong access right, or a key with subkeys deleted
    static constexpr int InvalidHandle = 6; // a null or closed key
    static constexpr int InvalidParameter = 87;
    static constexpr int MoreData = 234;    // the value or name is larger than the buffer
    static constexpr int NoMoreItems = 259; // enumeration index past the last subkey
    static constexpr int KeyDeleted = 1018; // the open key was deleted meanwhile

    // The one access right a key is opened with.
    enum Access {
        AccessQuery,     // QueryValue
        AccessSetValue,  // SetValue, DeleteValue
        AccessEnumerate, // EnumKey
    };

    // Value types, numbered as in Windows.
    enum ValueType {
        TypeString = 1, // REG_SZ: the caller passes the text with its terminating zero
        TypeBinary = 3, // REG_BINARY
    };

    virtual ~RegistryClass() = default;

    // Opens an existing key. On failure *key is null. A missing key, or a path through a
    // missing key, gives FileNotFound.
    virtual int OpenKey(const char *path, Access access, Key *key) = 0;
    // Opens the key with set-value access, creating it and any missing keys above it.
    virtual int CreateKey(const char *path, Key *key) = 0;
    // The name of the subkey at `index` (from 0, in the registry's order). *length is the
    // buffer size in characters on entry and the name's length without its zero on return.
    // Any result other than Success ends an enumeration (NoMoreItems past the last one).
    virtual int EnumKey(Key key, int index, char *name, int *length) = 0;
    // The value at `index` of a key opened with query access (from 0, in the registry's order):
    // its name (*nameLength as for EnumKey), its type as Windows numbers it, and its bytes
    // (*size as for QueryValue). A name or value larger than its buffer gives MoreData; any
    // result other than Success ends an enumeration (NoMoreItems past the last value).
    virtual int EnumValue(Key key, int index, char *name, int *nameLength, int *type,
                          unsigned char *data, int *size) = 0;
    // Copies a value's bytes into data; *size is the buffer size on entry and the value's
    // size on return. "" names the key's default value. A value larger than the buffer gives
    // MoreData and copies nothing. The type is not reported.
    virtual int QueryValue(Key key, const char *name, unsigned char *data, int *size) = 0;
    // Creates or replaces a value with exactly `size` bytes.
    virtual int SetValue(Key key, const char *name, ValueType type, const unsigned char *data,
                         int size) = 0;
    virtual int DeleteValue(Key key, const char *name) = 0;
    // Deletes the subkey `subkey` of key. A subkey that has subkeys of its own is refused
    // (AccessDenied).
    virtual int DeleteKey(Key key, const char *subkey) = 0;
    virtual int CloseKey(Key key) = 0;

    // The platform's registry: the Windows registry, or null where there is none.
    static RegistryClass *GetSystem();
};
