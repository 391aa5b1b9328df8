#include "platform/win32/SystemLibraryLoaderClass.h"
#include "platform/win32/SystemMonitorInterfaceClass.h"
#include "platform/win32/Win32RegistryClass.h"
#include "store/DisplayListClass.h"
#include "support/Fixtures.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using Bytes = std::vector<unsigned char>;
const std::string Branch = "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY";

// Display devices of our own under Wine's real registry, removed again afterwards. The prefix's
// own Default_Monitor stays untouched.
class SeededDisplays : public ::testing::Test {
  protected:
    std::string DeviceA = "ZTLA" + std::to_string(GetCurrentProcessId());
    std::string Log = "display-list-" + std::to_string(GetCurrentProcessId()) + ".log";

    void TearDown() override {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, (Branch + "\\" + DeviceA).c_str());
        std::remove(Log.c_str());
    }

    static void SetValue(const std::string &key, const char *name, DWORD type, const void *data,
                         DWORD size) {
        HKEY handle;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &handle, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(handle, name, 0, type, static_cast<const BYTE *>(data), size),
                  ERROR_SUCCESS);
        RegCloseKey(handle);
    }
    void AddDisplay(const std::string &device, const std::string &instance, const char *text,
                    const Bytes &edid) {
        std::string key = Branch + "\\" + device + "\\" + instance;
        SetValue(key, "DeviceDesc", REG_SZ, text, static_cast<DWORD>(strlen(text) + 1));
        if (!edid.empty())
            SetValue(key + "\\Device Parameters", "EDID", REG_BINARY, edid.data(),
                     static_cast<DWORD>(edid.size()));
        else
            SetValue(key + "\\Device Parameters", "BAD_EDID", REG_BINARY, "", 0);
    }
    void AddOverride(const std::string &device, const std::string &instance, const Bytes &block) {
        SetValue(Branch + "\\" + device + "\\" + instance + "\\Device Parameters\\EDID_OVERRIDE",
                 "0", REG_BINARY, block.data(), 128);
    }
    static bool Query(const std::string &key, const char *name, Bytes *data) {
        HKEY handle;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != 0)
            return false;
        BYTE buffer[1024];
        DWORD size = sizeof buffer;
        LONG result = RegQueryValueExA(handle, name, nullptr, nullptr, buffer, &size);
        RegCloseKey(handle);
        if (result != ERROR_SUCCESS) return false;
        if (data) data->assign(buffer, buffer + size);
        return true;
    }
    std::string LogText() {
        std::ifstream file(Log, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    DisplayClass *Find(DisplayListClass &list, const char *name) {
        char caption[256];
        for (int i = 0; list.GetText(i, caption, sizeof caption); i++)
            if (std::string(caption).find(name) != std::string::npos) return list.Get(i);
        return nullptr;
    }
};

Bytes Corpus(const char *name) {
    Bytes edid = ReadFixture(std::string("corpus/") + name);
    edid.resize(edid.size() / 128 * 128);
    return edid;
}

TEST_F(SeededDisplays, LoadEditSaveAgainstTheRealRegistry) {
    Bytes acer = Corpus("ACR00A0_0C4C080FE78C.bin");
    Bytes dell = Corpus("DEL408E_B23CB4E2ADAC.bin");
    ASSERT_FALSE(acer.empty());
    ASSERT_FALSE(dell.empty());
    AddDisplay(DeviceA, "1&1", "x;Zentrel Test Acer", acer);
    AddDisplay(DeviceA, "1&2", "x;Zentrel Test Dell", dell);
    AddOverride(DeviceA, "1&2", dell);
    AddDisplay(DeviceA, "1&3", "x;Zentrel Test Nothing", {});

    Win32RegistryClass registry;
    SystemMonitorInterfaceClass monitors;
    SystemLibraryLoaderClass libraries;
    DisplayListClass list(registry, monitors, libraries, Log.c_str());
    ASSERT_TRUE(list.Load());

    // Captions show the EDID's own name; the product IDs tell the records apart.
    DisplayClass *acerRecord = Find(list, "ACR00A0 - ");
    DisplayClass *dellRecord = Find(list, "DEL408E - ");
    ASSERT_NE(acerRecord, nullptr);
    ASSERT_NE(dellRecord, nullptr);
    EXPECT_EQ(Find(list, "Zentrel Test Nothing"), nullptr);
    EXPECT_FALSE(acerRecord->IsActive());
    EXPECT_FALSE(acerRecord->HasOverride());
    EXPECT_TRUE(dellRecord->HasOverride());
    // The prefix's own monitor is present and listed first with the default identity.
    ASSERT_GE(list.GetCount(), 3);
    char first[256];
    list.GetText(0, first, sizeof first);
    EXPECT_EQ(std::string(first).find("PNP09FF - "), 0u) << first;
    EXPECT_TRUE(list.Get(0)->IsActive());

    // Each record's entry is in the log: its caption, then its recorded base block.
    std::string log = LogText();
    for (DisplayClass *record : {acerRecord, dellRecord}) {
        char caption[256], line[64];
        record->GetText(caption, sizeof caption, true);
        std::string entry = std::string(caption) + "\r\n";
        const unsigned char *block = record->GetRegistryEDID();
        for (int row = 0; row < 8; row++) {
            int at = std::snprintf(line, sizeof line, "%02X", block[row * 16]);
            for (int i = 1; i < 16; i++)
                at += std::snprintf(line + at, sizeof line - at, " %02X", block[row * 16 + i]);
            entry += std::string(line) + "\r\n";
        }
        EXPECT_NE(log.find(entry), std::string::npos) << caption;
    }

    EstablishedResolutionListClass &established = acerRecord->GetEstablishedResolutions();
    if (established.CanSelectAll())
        established.SelectAll();
    else
        established.SelectNone();
    dellRecord->MarkDelete();
    ASSERT_TRUE(list.Save());

    std::string acerKey = Branch + "\\" + DeviceA + "\\1&1\\Device Parameters";
    Bytes block0;
    ASSERT_TRUE(Query(acerKey + "\\EDID_OVERRIDE", "0", &block0));
    ASSERT_EQ(block0.size(), 128u);
    unsigned sum = 0;
    for (unsigned char b : block0)
        sum += b;
    EXPECT_EQ(sum % 256, 0u);
    EXPECT_EQ(Bytes(acerRecord->GetEDID(), acerRecord->GetEDID() + 128), block0);
    EXPECT_FALSE(Query(acerKey + "\\EDID_OVERRIDE", "1", nullptr));

    std::string dellKey = Branch + "\\" + DeviceA + "\\1&2\\Device Parameters";
    EXPECT_FALSE(Query(dellKey + "\\EDID_OVERRIDE", "0", nullptr));
    EXPECT_FALSE(Query(dellKey, "EDID", nullptr));
}

} // namespace
