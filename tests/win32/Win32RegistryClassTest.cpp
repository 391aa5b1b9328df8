#include "platform/win32/Win32RegistryClass.h"
#include "store/MemoryRegistryClass.h"
#include "support/RegistryBehaviour.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// A device key of this test run's own, beside the devices the prefix has recorded.
std::string TestRoot() {
    return "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\ZTLTEST" +
           std::to_string((unsigned long)GetCurrentProcessId());
}

// The same table runs against Wine's real registry and against the in-memory one.
class RegistryBehaviourUnderWindows : public testing::TestWithParam<RegistryBehaviourCase> {
  protected:
    void SetUp() override {
        root = TestRoot();
        RemoveRegistryTree(Registry(), root);
        RegistryClass::Key key = nullptr;
        ASSERT_EQ(0, Registry().CreateKey(root.c_str(), &key));
        Registry().CloseKey(key);
    }
    void TearDown() override {
        RemoveRegistryTree(Registry(), root);
        RegistryClass::Key key = nullptr;
        EXPECT_EQ(RegistryClass::FileNotFound,
                  Registry().OpenKey(root.c_str(), RegistryClass::AccessQuery, &key));
    }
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
    EXPECT_NE(0, registry.EnumKey(nullptr, 0, name, &length));
    unsigned char byte = 0;
    EXPECT_NE(0, registry.SetValue(nullptr, "x", RegistryClass::TypeBinary, &byte, 1));
    ASSERT_EQ(0, registry.OpenKey("SYSTEM\\CurrentControlSet\\Enum", RegistryClass::AccessEnumerate,
                                  &key));
    EXPECT_EQ(0, registry.CloseKey(key));
    EXPECT_EQ(RegistryClass::InvalidHandle, registry.CloseKey(nullptr));
}

} // namespace
