/*
 * Tests the in-memory registry used by the other store tests. It must pass the shared behaviour
 * cases, count and log each handle call, fail a chosen call on request, and reject stale handles.
 * Faults are set with FailCall by operation and ordinal and removed with ClearFailures; ResetCalls
 * clears the counts and the log. Fixture methods such as PutValue, GetValue, HasKey and GetSubkeys
 * set up and inspect the tree without being counted. They match names in any letter case and keep
 * the spelling a key was first given.
 */
#include "store/MemoryRegistryClass.h"
#include "support/RegistryBehaviour.h"

#include <gtest/gtest.h>

namespace {

const char *const Root = "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\ZTLTEST";

class MemoryRegistryBehaviour : public testing::TestWithParam<RegistryBehaviourCase> {
  protected:
    // Each shared case starts from an existing root key in a fresh registry, so it can open the
    // root instead of creating it.
    void SetUp() override { registry.PutKey(Root); }
    MemoryRegistryClass registry;
};

TEST_P(MemoryRegistryBehaviour, Holds) {
    GetParam().Run(registry, Root);
    // Every handle a case opened must be closed by the time it returns.
    EXPECT_EQ(0, registry.GetOpenKeyCount());
    // Removing the tree takes the root and everything under it, while its parent keys stay, as the
    // next two checks show.
    RemoveRegistryTree(registry, Root);
    EXPECT_FALSE(registry.HasKey(Root));
    EXPECT_TRUE(registry.HasKey("SYSTEM\\CurrentControlSet\\Enum\\DISPLAY"));
}

INSTANTIATE_TEST_SUITE_P(Memory, MemoryRegistryBehaviour,
                         testing::ValuesIn(RegistryBehaviourCases()), RegistryBehaviourCaseName);

// Opens, sets one value and closes: three calls.
int WriteOne(RegistryClass &registry, const char *name) {
    // A failed create is returned at once, before any SetValue or CloseKey; the close result is
    // dropped, so only create and set errors reach the caller.
    RegistryClass::Key key = nullptr;
    int result = registry.CreateKey("A\\B", &key);
    if (result != 0) return result;
    unsigned char byte = 1;
    result = registry.SetValue(key, name, RegistryClass::TypeBinary, &byte, 1);
    registry.CloseKey(key);
    return result;
}

TEST(MemoryRegistryFaults, CountsAndLogsEveryCall) {
    MemoryRegistryClass registry;
    EXPECT_EQ(0, WriteOne(registry, "0"));
    EXPECT_EQ(0, WriteOne(registry, "1"));
    RegistryClass::Key key = nullptr;
    EXPECT_EQ(RegistryClass::FileNotFound,
              registry.OpenKey("A\\C", RegistryClass::AccessQuery, &key));
    // Two writes of three calls each, plus the failed open, make seven.
    EXPECT_EQ(7, registry.GetCallCount());
    EXPECT_EQ(2, registry.GetCallCount(MemoryRegistryClass::OpCreateKey));
    EXPECT_EQ(2, registry.GetCallCount(MemoryRegistryClass::OpSetValue));
    EXPECT_EQ(2, registry.GetCallCount(MemoryRegistryClass::OpCloseKey));
    EXPECT_EQ(1, registry.GetCallCount(MemoryRegistryClass::OpOpenKey));
    EXPECT_EQ(0, registry.GetCallCount(MemoryRegistryClass::OpDeleteValue));
    // A log entry carries the key path or value name, and CloseKey carries nothing; only a failing
    // call gets " -> " and its result, here FileNotFound as 2.
    EXPECT_EQ(
        (std::vector<std::string>{"CreateKey A\\B", "SetValue 0", "CloseKey", "CreateKey A\\B",
                                  "SetValue 1", "CloseKey", "OpenKey A\\C -> 2"}),
        registry.GetCallLog());
    // Resetting clears the counts and the log but keeps the tree, so the second value is still
    // found, even by a path in another letter case.
    registry.ResetCalls();
    EXPECT_EQ(0, registry.GetCallCount());
    EXPECT_TRUE(registry.GetCallLog().empty());
    EXPECT_TRUE(registry.HasValue("a\\b", "1"));
}

// One fault to inject and the expected outcome of four WriteOne calls, each making CreateKey,
// SetValue and CloseKey in that order. Ordinal counts the calls of Op from 1, with OpAny counting
// every call, and 0 fails every call of Op. For example, the fifth call overall is the SetValue of
// the second write, and ordinal 13 lies past the twelve calls made.
struct FaultCase {
    const char *Name;
    MemoryRegistryClass::Operation Op;
    int Ordinal;
    // The result the chosen call returns in place of its own.
    int Error;
    // Expected results of four WriteOne calls (values "0" to "3").
    int Results[4];
    // Whether each value is found after its write.
    bool Written[4];
    int Calls; // a failed create skips the set and the close
};

// clang-format off
const FaultCase FaultCases[] = {
    {"SecondCallOverall",    MemoryRegistryClass::OpAny,       2,  5,    {5, 0, 0, 0},    {false, true, true, true},     12},
    {"FifthCallOverall",     MemoryRegistryClass::OpAny,       5,  1018, {0, 1018, 0, 0}, {true, false, true, true},     12},
    {"FirstCreate",          MemoryRegistryClass::OpCreateKey, 1,  3,    {3, 0, 0, 0},    {false, true, true, true},     10},
    {"ThirdSetValue",        MemoryRegistryClass::OpSetValue,  3,  87,   {0, 0, 87, 0},   {true, true, false, true},     12},
    {"EverySetValue",        MemoryRegistryClass::OpSetValue,  0,  5,    {5, 5, 5, 5},    {false, false, false, false}, 12},
    {"ClosingDoesNotMatter", MemoryRegistryClass::OpCloseKey,  0,  6,    {0, 0, 0, 0},    {true, true, true, true},      12},
    {"OrdinalNeverReached",  MemoryRegistryClass::OpAny,       13, 5,    {0, 0, 0, 0},    {true, true, true, true},      12},
};
// clang-format on

class MemoryRegistryFault : public testing::TestWithParam<FaultCase> {};

TEST_P(MemoryRegistryFault, FailsTheChosenCallOnly) {
    const FaultCase &fault = GetParam();
    MemoryRegistryClass registry;
    registry.FailCall(fault.Op, fault.Ordinal, fault.Error);
    const char *const names[] = {"0", "1", "2", "3"};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fault.Results[i], WriteOne(registry, names[i]));
        EXPECT_EQ(fault.Written[i], registry.HasValue("A\\B", names[i]));
    }
    // A failing close still closes, so open keys are not left behind by the injection.
    EXPECT_EQ(0, registry.GetOpenKeyCount());
    // Failed calls are counted too: FirstCreate makes 10 calls because the first write's failing
    // create skips its set and close, twelve minus two.
    EXPECT_EQ(fault.Calls, registry.GetCallCount());
}

INSTANTIATE_TEST_SUITE_P(Memory, MemoryRegistryFault, testing::ValuesIn(FaultCases),
                         [](const testing::TestParamInfo<FaultCase> &info) {
                             // Case titles become test names, so each must be unique and fit
                             // gtest's rules for names.
                             return std::string(info.param.Name);
                         });

TEST(MemoryRegistryFaults, FailingCallChangesNothing) {
    MemoryRegistryClass registry;
    registry.PutValue("A", "EDID", RegistryClass::TypeBinary, {1, 2, 3});
    registry.FailCall(MemoryRegistryClass::OpAny, 0, 1018);
    // The handle starts non-null so the checks below show that a failed open or create writes
    // nullptr to it.
    RegistryClass::Key key = reinterpret_cast<RegistryClass::Key>(&registry);
    EXPECT_EQ(1018, registry.OpenKey("A", RegistryClass::AccessSetValue, &key));
    EXPECT_EQ(nullptr, key);
    EXPECT_EQ(1018, registry.CreateKey("A\\New", &key));
    EXPECT_EQ(nullptr, key);
    EXPECT_FALSE(registry.HasKey("A\\New"));
    EXPECT_EQ(0, registry.GetOpenKeyCount());

    // With the failures cleared, a failing delete on an open key leaves the value.
    registry.ClearFailures();
    ASSERT_EQ(0, registry.OpenKey("A", RegistryClass::AccessSetValue, &key));
    // Failures on different operations stay set side by side; with ordinal 0 each of these fails
    // every time.
    registry.FailCall(MemoryRegistryClass::OpDeleteValue, 0, 5);
    registry.FailCall(MemoryRegistryClass::OpDeleteKey, 0, 5);
    EXPECT_EQ(5, registry.DeleteValue(key, "EDID"));
    EXPECT_TRUE(registry.HasValue("A", "EDID"));
    // The subkey is added through the fixture, so it is not counted as a call and does not meet
    // the DeleteKey failure.
    registry.PutKey("A\\Sub");
    EXPECT_EQ(5, registry.DeleteKey(key, "Sub"));
    EXPECT_TRUE(registry.HasKey("A\\Sub"));
    EXPECT_EQ(0, registry.CloseKey(key));
}

TEST(MemoryRegistry, HandlesOutliveNothing) {
    MemoryRegistryClass registry;
    registry.PutKey("A\\B");
    RegistryClass::Key outer = nullptr, inner = nullptr;
    ASSERT_EQ(0, registry.OpenKey("A", RegistryClass::AccessSetValue, &outer));
    ASSERT_EQ(0, registry.OpenKey("A\\B", RegistryClass::AccessSetValue, &inner));
    EXPECT_EQ(2, registry.GetOpenKeyCount());
    // A subkey can be deleted while a handle to it is still open; that handle then refuses writes
    // with KeyDeleted but can still be closed once.
    EXPECT_EQ(0, registry.DeleteKey(outer, "B"));
    unsigned char byte = 0;
    EXPECT_EQ(RegistryClass::KeyDeleted,
              registry.SetValue(inner, "x", RegistryClass::TypeBinary, &byte, 1));
    EXPECT_EQ(0, registry.CloseKey(inner));
    // A handle is invalid once closed, and a null handle is never valid.
    EXPECT_EQ(RegistryClass::InvalidHandle, registry.CloseKey(inner));
    EXPECT_EQ(RegistryClass::InvalidHandle,
              registry.SetValue(nullptr, "x", RegistryClass::TypeBinary, &byte, 1));
    EXPECT_EQ(0, registry.CloseKey(outer));
    EXPECT_EQ(0, registry.GetOpenKeyCount());
}

TEST(MemoryRegistry, FixtureAccessKeepsTypesAndSpelling) {
    MemoryRegistryClass registry;
    // A string value is stored as TypeString with a zero byte appended, and storing it creates the
    // missing parent keys.
    registry.PutValue("SYSTEM\\X", "", "Name");
    registry.PutValue("system\\x\\Device Parameters", "EDID", RegistryClass::TypeBinary, {0, 255});
    std::vector<unsigned char> data;
    RegistryClass::ValueType type = RegistryClass::TypeBinary;
    ASSERT_TRUE(registry.GetValue("SYSTEM\\X", "", &data, &type));
    EXPECT_EQ(RegistryClass::TypeString, type);
    EXPECT_EQ((std::vector<unsigned char>{'N', 'a', 'm', 'e', 0}), data);
    // Key paths and value names match in any letter case.
    ASSERT_TRUE(registry.GetValue("SYSTEM\\X\\DEVICE PARAMETERS", "edid", &data, &type));
    EXPECT_EQ(RegistryClass::TypeBinary, type);
    EXPECT_EQ((std::vector<unsigned char>{0, 255}), data);
    // Subkeys are listed in the spelling first used for them: "X" from the first PutValue, not "x"
    // from the second.
    EXPECT_EQ(std::vector<std::string>{"X"}, registry.GetSubkeys("SYSTEM"));
    EXPECT_EQ(std::vector<std::string>{"Device Parameters"}, registry.GetSubkeys("SYSTEM\\x"));
    EXPECT_FALSE(registry.GetValue("SYSTEM\\Y", "", &data));
    // None of the fixture calls above counts as a registry call.
    EXPECT_EQ(0, registry.GetCallCount());
}

} // namespace
