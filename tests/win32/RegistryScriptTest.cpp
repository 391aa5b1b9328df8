/*
 * Writes an EDID with EDIDFileWriterClass as a registry script, then imports it through Wine's
 * regedit. For adapters 0 to 9 under the adapter class key, it checks ten ports of two binary
 * blocks each plus the ReadEDIDFromRegistry DWORD. Before the import it records which adapter keys
 * existed, so the cleanup can leave the prefix as it found it.
 */
#include "SeededDisplays.h"
#include "store/EDIDFileWriterClass.h"
#include "support/WineRegistry.h"
#include "testbed/Fixtures.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using Bytes = std::vector<unsigned char>;
const char AdapterClass[] =
    "SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e968-e325-11ce-bfc1-08002be10318}";

// Appends the adapter number padded to four digits: adapter 3 gives the class key plus "\0003".
std::string AdapterKey(int adapter) {
    char name[16];
    std::snprintf(name, sizeof name, "\\%04d", adapter);
    return AdapterClass + std::string(name);
}

// The exported Intel registry script is what Windows' own registry editor imports: run through
// Wine's regedit, it creates the FakeEDID values of every adapter and port, and the switch.
TEST(RegistryScript, RegeditImportsTheExport) {
    // The fixture holds two 128-byte blocks. It is padded with zeros to 512 bytes, and only the
    // first two blocks are compared below.
    Bytes edid = ReadFixture("corpus/ACR02FF_731407815439.bin");
    ASSERT_EQ(edid.size(), 256u);
    edid.resize(512, 0);
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    std::string path =
        std::string(folder) + "zentrel-" + std::to_string(GetCurrentProcessId()) + ".reg";
    std::FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EDIDFileWriterClass writer(edid.data(), "ACR02FF", "Model");
    ASSERT_TRUE(writer.Write(file, 5));
    ASSERT_EQ(std::fclose(file), 0);

    // Records which adapter keys were there before, so the cleanup deletes only the keys the
    // import created.
    bool existed[10];
    for (int adapter = 0; adapter < 10; adapter++)
        existed[adapter] = WineRegistry::HasKey(AdapterKey(adapter));

    EXPECT_EQ(0, RunProgram("regedit.exe /s \"" + path + "\""));
    std::remove(path.c_str());

    char name[64];
    for (int adapter = 0; adapter < 10; adapter++) {
        std::string key = AdapterKey(adapter);
        for (int port = 0; port < 10; port++)
            for (int block = 0; block < 2; block++) {
                // The value name takes the port, the block, and then bytes 9 and 8 and bytes 11
                // and 10 in hex, the first byte of each pair without zero padding. For example,
                // 0x12 at byte 9 and 0x05 at byte 8 give "1205".
                std::snprintf(name, sizeof name, "FakeEDID_%d_%d_%x%02x_%x%02x", port, block,
                              edid[9], edid[8], edid[11], edid[10]);
                Bytes value;
                DWORD type = 0;
                EXPECT_TRUE(WineRegistry::Query(key, name, &value, &type)) << key << " " << name;
                EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
                // Block 1 must equal EDID bytes 128 to 255.
                EXPECT_EQ(value,
                          Bytes(edid.begin() + block * 128, edid.begin() + block * 128 + 128))
                    << name;
            }
        Bytes flag;
        DWORD type = 0;
        ASSERT_TRUE(WineRegistry::Query(key, "ReadEDIDFromRegistry", &flag, &type)) << key;
        EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
        // A DWORD of 1, stored as little-endian bytes.
        EXPECT_EQ(flag, (Bytes{1, 0, 0, 0}));

        // Leave the prefix as it was.
        if (!existed[adapter]) {
            // A key the import created is removed whole.
            RegDeleteTreeA(HKEY_LOCAL_MACHINE, key.c_str());
            continue;
        }
        HKEY handle;
        // In a key that already existed, only the values this test checked are deleted.
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_SET_VALUE, &handle) == 0) {
            for (int port = 0; port < 10; port++)
                for (int block = 0; block < 2; block++) {
                    std::snprintf(name, sizeof name, "FakeEDID_%d_%d_%x%02x_%x%02x", port, block,
                                  edid[9], edid[8], edid[11], edid[10]);
                    RegDeleteValueA(handle, name);
                }
            RegDeleteValueA(handle, "ReadEDIDFromRegistry");
            RegCloseKey(handle);
        }
    }
}

} // namespace
