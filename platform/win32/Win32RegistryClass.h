/*
 * Opens and creates keys only below HKEY_LOCAL_MACHINE, and every method returns the Windows error
 * code as an int. QueryValue first tries to answer from a single native request and falls back to
 * RegQueryValueExA where that cannot answer.
 */
#pragma once

#include "store/RegistryClass.h"

// The Windows registry under HKEY_LOCAL_MACHINE, through the ANSI registry functions.
class Win32RegistryClass : public RegistryClass {
  public:
    int OpenKey(const char *path, Access access, Key *key) override;
    int CreateKey(const char *path, Key *key) override;
    int EnumKey(Key key, int index, char *name, int *length) override;
    int EnumValue(Key key, int index, char *name, int *nameLength, int *type, unsigned char *data,
                  int *size) override;
    int QueryValue(Key key, const char *name, unsigned char *data, int *size) override;
    int SetValue(Key key, const char *name, ValueType type, const unsigned char *data,
                 int size) override;
    int DeleteValue(Key key, const char *name) override;
    int DeleteKey(Key key, const char *subkey) override;
    int CloseKey(Key key) override;
};
