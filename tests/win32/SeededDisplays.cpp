#include "SeededDisplays.h"
#include "store/DisplayKeys.h"
#include "support/WineRegistry.h"

#include "testbed/Fixtures.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

const std::string SeededDisplays::Branch = DisplayKeys::Branch;

void SeededDisplays::TearDown() {
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, (Branch + "\\" + DeviceA).c_str());
    std::remove(Log.c_str());
}

void SeededDisplays::SetValue(const std::string &key, const char *name, DWORD type,
                              const void *data, DWORD size) {
    ASSERT_TRUE(WineRegistry::SetValue(key, name, type, data, size)) << key << "\\" << name;
}

void SeededDisplays::AddDisplay(const std::string &device, const std::string &instance,
                                const char *text, const Bytes &edid) {
    std::string key = Branch + "\\" + device + "\\" + instance;
    SetValue(key, "DeviceDesc", REG_SZ, text, static_cast<DWORD>(strlen(text) + 1));
    if (!edid.empty())
        SetValue(key + "\\Device Parameters", "EDID", REG_BINARY, edid.data(),
                 static_cast<DWORD>(edid.size()));
    else
        SetValue(key + "\\Device Parameters", "BAD_EDID", REG_BINARY, "", 0);
}

void SeededDisplays::AddOverride(const std::string &device, const std::string &instance,
                                 const Bytes &block) {
    SetValue(Parameters(device, instance) + "\\EDID_OVERRIDE", "0", REG_BINARY, block.data(), 128);
}

std::string SeededDisplays::Parameters(const std::string &device, const std::string &instance) {
    return Branch + "\\" + device + "\\" + instance + "\\Device Parameters";
}

SeededDisplays::Values SeededDisplays::ReadValues(const std::string &key) {
    Values values;
    HKEY handle;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != 0)
        return values;
    for (DWORD index = 0;; index++) {
        char name[256];
        BYTE data[1024];
        DWORD length = sizeof name, type = 0, size = sizeof data;
        if (RegEnumValueA(handle, index, name, &length, nullptr, &type, data, &size) != 0) break;
        values[name] = {type, Bytes(data, data + size)};
    }
    RegCloseKey(handle);
    return values;
}

std::string SeededDisplays::LogText() {
    std::ifstream file(Log, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}
