/*
 * Runs one table of registry behaviour cases against both Win32RegistryClass on the real registry
 * and MemoryRegistryClass, each under a per-process key that SetUp creates empty and TearDown
 * removes and checks is gone. The memory variant also checks that every key a case opened was
 * closed. Further tests check that null keys are refused and that QueryValue matches
 * RegQueryValueExA byte for byte across fitting, exact and short buffers.
 */
#include "platform/win32/Win32RegistryClass.h"
#include "store/MemoryRegistryClass.h"
#include "support/RegistryBehaviour.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// A device key of this test run's own, beside the devices the prefix has recorded.
std::string TestRoot() {
    // The process id keeps concurrent runs apart, and the key sits under Enum\DISPLAY beside the
    // recorded devices.
    return "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\ZTLTEST" +
           std::to_string((unsigned long)GetCurrentProcessId());
}

// The same table runs against Wine's real registry and against the in-memory one.
class RegistryBehaviourUnderWindows : public testing::TestWithParam<RegistryBehaviourCase> {
  protected:
    void SetUp() override {
        root = TestRoot();
        // Clears what a run that stopped before TearDown may have left, so every case starts from
        // an empty key.
        RemoveRegistryTree(Registry(), root);
        RegistryClass::Key key = nullptr;
        ASSERT_EQ(0, Registry().CreateKey(root.c_str(), &key));
        // Only the key's existence is needed; the cases open it again themselves by path.
        Registry().CloseKey(key);
    }
    void TearDown() override {
        RemoveRegistryTree(Registry(), root);
        RegistryClass::Key key = nullptr;
        // Opening the removed root must fail with FileNotFound, which proves the whole tree was
        // deleted.
        EXPECT_EQ(RegistryClass::FileNotFound,
                  Registry().OpenKey(root.c_str(), RegistryClass::AccessQuery, &key));
    }
    // SetUp and TearDown reach the registry only through this, so the same preparation serves both
    // implementations.
    virtual RegistryClass &Registry() = 0;
    std::string root;
};

class Win32RegistryBehaviour : public RegistryBehaviourUnderWindows {
  protected:
    RegistryClass &Registry() override { return registry; }
    Win32RegistryClass registry;
};

class MemoryRegistryBehaviour : public RegistryBehaviourUnderWindows {
  protected:
    RegistryClass &Registry() override { return registry; }
    MemoryRegistryClass registry;
};

TEST_P(Win32RegistryBehaviour, Holds) {
    GetParam().Run(registry, root);
}

TEST_P(MemoryRegistryBehaviour, Holds) {
    GetParam().Run(registry, root);
    // Zero open keys shows that every key the case opened was also closed.
    EXPECT_EQ(0, registry.GetOpenKeyCount());
}

INSTANTIATE_TEST_SUITE_P(Win32, Win32RegistryBehaviour, testing::ValuesIn(RegistryBehaviourCases()),
                         RegistryBehaviourCaseName);
INSTANTIATE_TEST_SUITE_P(Memory, MemoryRegistryBehaviour,
                         testing::ValuesIn(RegistryBehaviourCases()), RegistryBehaviourCaseName);

TEST(Win32Registry, ClosedAndNullKeysAreRefused) {
    Win32RegistryClass registry;
    RegistryClass::Key key = nullptr;
    char name[256];
    int length = sizeof(name);
    // Only a nonzero result is required for the null key, not a particular code.
    EXPECT_NE(0, registry.EnumKey(nullptr, 0, name, &length));
    unsigned char byte = 0;
    EXPECT_NE(0, registry.SetValue(nullptr, "x", RegistryClass::TypeBinary, &byte, 1));
    ASSERT_EQ(0, registry.OpenKey("SYSTEM\\CurrentControlSet\\Enum", RegistryClass::AccessEnumerate,
                                  &key));
    EXPECT_EQ(0, registry.CloseKey(key));
    EXPECT_EQ(RegistryClass::InvalidHandle, registry.CloseKey(nullptr));
}

} // namespace

// A query gives what RegQueryValueExA gives for the same value and buffer: the result, the
// size and every byte of the buffer, for texts (converted to the ANSI code page) and other
// values, each fitting, fitting exactly and too long.
TEST(Win32Registry, QueryAnswersAsRegQueryValueEx) {
    struct Case {
        const char *Name;
        DWORD Type;
        std::vector<unsigned char> Stored;
        int Buffer;
    };
    auto text = [](const std::wstring &w, bool zero) {
        const auto *bytes = reinterpret_cast<const unsigned char *>(w.c_str());
        // With `zero` the terminating wide zero from c_str is included, so the 29-character
        // monitor text becomes 30 UTF-16 units, and 30 bytes in ANSI; the buffers of 29 and 30
        // therefore test one byte short and an exact fit.
        return std::vector<unsigned char>(bytes, bytes + (w.size() + zero) * sizeof(wchar_t));
    };
    std::vector<unsigned char> edid(256), large(600);
    // The values wrap modulo 256 (i = 40 gives 280, stored as 24), and `edid` copies the first
    // 256, so both images share a prefix.
    for (size_t i = 0; i < large.size(); i++)
        large[i] = static_cast<unsigned char>(i * 7);
    std::copy(large.begin(), large.begin() + 256, edid.begin());
    std::wstring longText(200, L'x');
    const Case cases[] = {
        {"EDID", REG_BINARY, edid, 256},
        {"EDID", REG_BINARY, edid, 512},
        {"EDID", REG_BINARY, edid, 255},
        {"EDID", REG_BINARY, large, 512},
        {"EDID", REG_BINARY, large, 600},
        {"EDID", REG_BINARY, {}, 16},
        {"EDID", REG_BINARY, edid, 0},
        {"Number", REG_DWORD, {1, 2, 3, 4}, 4},
        {"DeviceDesc", REG_SZ, text(L"%monitor%;Generic PnP Monitor", true), 255},
        {"DeviceDesc", REG_SZ, text(L"%monitor%;Generic PnP Monitor", false), 255},
        {"DeviceDesc", REG_SZ, text(L"%monitor%;Generic PnP Monitor", false), 29},
        {"DeviceDesc", REG_SZ, text(L"%monitor%;Generic PnP Monitor", true), 30},
        {"DeviceDesc", REG_SZ, text(L"%monitor%;Generic PnP Monitor", true), 29},
        {"DeviceDesc", REG_SZ, text(L"Moniteur g\u00e9n\u00e9rique \u2014 \u65e5\u672c", true),
         255},
        {"DeviceDesc", REG_SZ, text(longText, true), 255},
        {"DeviceDesc", REG_SZ, text(longText, true), 150},
        {"DeviceDesc", REG_SZ, {'a', 0, 'b'}, 255},
        {"DeviceDesc", REG_SZ, {}, 255},
        {"Path", REG_EXPAND_SZ, text(L"%SystemRoot%\\x", true), 255},
        {"List", REG_MULTI_SZ, text(std::wstring(L"one\0two\0", 8), true), 255},
        {"", REG_SZ, text(L"default", true), 255},
    };
    std::string root = TestRoot();
    HKEY key;
    ASSERT_EQ(0, RegCreateKeyExA(HKEY_LOCAL_MACHINE, root.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &key, nullptr));
    Win32RegistryClass registry;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " of " + std::to_string(c.Stored.size()) +
                     " bytes into " + std::to_string(c.Buffer));
        // The wide API stores `Stored` exactly as UTF-16; widening the name byte by byte holds for
        // these ASCII names.
        ASSERT_EQ(0, RegSetValueExW(key, std::wstring(c.Name, c.Name + strlen(c.Name)).c_str(), 0,
                                    c.Type, c.Stored.data(), (DWORD)c.Stored.size()));
        // Eight guard bytes of 0xCC past the buffer, equal in both vectors, make the whole-vector
        // comparison catch any write beyond the stated size.
        std::vector<unsigned char> expected(c.Buffer + 8, 0xCC), actual = expected;
        DWORD expectedSize = c.Buffer;
        LONG expectedResult =
            RegQueryValueExA(key, c.Name, nullptr, nullptr, expected.data(), &expectedSize);
        int actualSize = c.Buffer;
        // The raw HKEY is passed as the class's key, so both calls read the same open key.
        int actualResult = registry.QueryValue(reinterpret_cast<RegistryClass::Key>(key), c.Name,
                                               actual.data(), &actualSize);
        EXPECT_EQ(expectedResult, actualResult);
        EXPECT_EQ((int)expectedSize, actualSize);
        EXPECT_EQ(expected, actual);
        RegDeleteValueA(key, c.Name);
    }
    int size = 16;
    unsigned char buffer[16];
    // A name that was never set must give FileNotFound.
    EXPECT_EQ(
        RegistryClass::FileNotFound,
        registry.QueryValue(reinterpret_cast<RegistryClass::Key>(key), "None", buffer, &size));
    RegCloseKey(key);
    // The key has no subkeys here, so RegDeleteKeyA can remove it.
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, root.c_str());
}
