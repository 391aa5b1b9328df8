/*
 * Tests how DisplayListClass pairs the display records kept under the registry branch with the
 * EDIDs the fake NVIDIA driver reports, and how it saves and deletes overrides. Each test fills an
 * in-memory registry through AddDisplay, sets the driver's report through Report, and then builds
 * a DisplayListClass over the registry, a monitor check that answers yes to everything and a
 * loader that offers only NVAPI. Its log goes to a temporary file. SetUp resets FakeNVAPI::Current
 * to a scenario with no GPUs, removes the log and creates the branch key, so no test sees
 * another's state.
 */
#include "store/DisplayKeys.h"
#include "store/DisplayListClass.h"
#include "store/LibraryLoaderClass.h"
#include "store/MemoryRegistryClass.h"
#include "store/MonitorInterfaceClass.h"

#include "drivers/FakeNVAPI.h"
#include "drivers/TestEDID.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
// Every record key in these tests is built under this branch, as Branch\TST0000\<instance>.
const std::string Branch = DisplayKeys::Branch;

// Answers true for every name it is asked about.
struct AllPresent : MonitorInterfaceClass {
    bool IsPresent(const char *) override { return true; }
};

// Only the NVIDIA interface is installed, and it reports what FakeNVAPI::Current holds.
struct NVAPIOnly : LibraryLoaderClass {
    // The loader object itself serves as the library handle, and only for NVAPI::LibraryName. Any
    // other library name gets nullptr, so only the NVIDIA path can collect EDIDs.
    void *Load(const char *name) override {
        return std::string(name) == NVAPI::LibraryName ? this : nullptr;
    }
    // The handle is ignored. Only the query-interface entry point resolves, and it resolves to the
    // fake's function.
    void *GetFunction(void *, const char *name) override {
        return std::string(name) == NVAPI::QueryInterfaceName ? (void *)&FakeNVAPI::QueryInterface
                                                              : nullptr;
    }
    void Release(void *) override {}
};

// Block 1 of a test EDID with one byte changed and its checksum kept valid.
Bytes OtherBlock1(const Bytes &edid) {
    // Requires an EDID of at least two blocks, because bytes 128 to 255 are copied.
    Bytes block(edid.begin() + 128, edid.begin() + 256);
    // Flipping bits in one byte makes this block differ from the block 1 the driver reports.
    block[10] ^= 0x55;
    unsigned sum = 0;
    // Byte 127 is chosen so that all 128 bytes sum to 0 modulo 256. For example, a sum of 0x1234
    // gives 0xCC, because 0x34 + 0xCC = 0x100.
    for (int i = 0; i < 127; i++)
        sum += block[i];
    block[127] = static_cast<unsigned char>(-sum);
    return block;
}

class DisplayMatching : public ::testing::Test {
  protected:
    MemoryRegistryClass Registry;
    AllPresent Monitors;
    NVAPIOnly Libraries;
    // The file name is fixed, so SetUp and TearDown both remove it to keep one test's log out of
    // the next.
    std::string Log = ::testing::TempDir() + "display-matching.log";

    void SetUp() override {
        FakeNVAPI::Current = FakeNVAPI::Scenario();
        std::remove(Log.c_str());
        Registry.PutKey(Branch);
    }
    void TearDown() override { std::remove(Log.c_str()); }

    // Puts every EDID on a single GPU, with output i carrying edids[i], and replaces whatever an
    // earlier call reported.
    void Report(const std::vector<Bytes> &edids) {
        FakeNVAPI::GPU gpu;
        for (size_t i = 0; i < edids.size(); i++)
            gpu.outputs.push_back({(int)i, edids[i]});
        FakeNVAPI::Current.gpus = {gpu};
    }
    // Writes DeviceDesc as "x;<instance>", which a later test reads back as "A" through
    // GetDescription(). The EDID goes under Device Parameters, and override block i goes under
    // EDID_OVERRIDE as the value named by the decimal i.
    void AddDisplay(const std::string &instance, const Bytes &edid,
                    const std::vector<Bytes> &override = {}) {
        std::string key = Branch + "\\TST0000\\" + instance;
        Registry.PutValue(key, "DeviceDesc", "x;" + instance);
        Registry.PutValue(key + "\\Device Parameters", "EDID", RegistryClass::TypeBinary, edid);
        for (size_t i = 0; i < override.size(); i++)
            Registry.PutValue(key + "\\Device Parameters\\EDID_OVERRIDE", std::to_string(i),
                              RegistryClass::TypeBinary, override[i]);
    }
    // If the log was never written, the stream fails to open and the result is an empty string.
    std::string LogText() {
        std::ifstream file(Log, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

TEST_F(DisplayMatching, OneReportedEDIDMatchesTheFirstRecordOnly) {
    Bytes edid = MakeTestEDID(21, 2);
    // Windows recorded only the base block; the driver uses it with an extension block.
    Bytes base(edid.begin(), edid.begin() + 128);
    // Both records carry the same base block, but the driver reports one EDID, so only one of them
    // can claim it.
    AddDisplay("A", base);
    AddDisplay("B", base);
    Report({edid});
    DisplayListClass list(Registry, Monitors, Libraries, Log.c_str());
    ASSERT_TRUE(list.Load());
    ASSERT_EQ(list.GetCount(), 2);
    int matched = 0;
    for (int i = 0; i < 2; i++)
        matched += list.Get(i)->IsMatched();
    EXPECT_EQ(matched, 1);
    // The matched record takes over the extension block the driver uses.
    DisplayClass *first = list.Get(0)->IsMatched() ? list.Get(0) : list.Get(1);
    EXPECT_EQ(Bytes(first->GetRegistryEDID() + 128, first->GetRegistryEDID() + 256),
              Bytes(edid.begin() + 128, edid.end()));
    // The log lists the records in registry order: A was matched, B not.
    std::string log = LogText();
    size_t a = log.find("MATCHED: ");
    ASSERT_NE(a, std::string::npos);
    EXPECT_EQ(log.find("MATCHED: ", a + 1), std::string::npos);
    // Offset 0 means the first logged entry, record A, carries the MATCHED prefix, and the failed
    // second search means B's entry does not.
    EXPECT_EQ(a, 0u);
}

TEST_F(DisplayMatching, OverrideAgainstTheBlocksInUse) {
    // sameBlock1 chooses whether override block 1 equals the block 1 the driver reports. status is
    // the suffix the caption must end with.
    struct Case {
        const char *instance;
        int seed;
        bool sameBlock1;
        const char *status;
    } cases[] = {
        {"A", 22, true, " (active)*"},
        {"B", 25, false, " (restart required)"},
    };
    std::vector<Bytes> reported;
    for (const Case &c : cases) {
        Bytes edid = MakeTestEDID(c.seed, 2);
        Bytes block0(edid.begin(), edid.begin() + 128);
        // A's override matches what the driver uses. B's block 1 is altered, so B is still matched
        // but needs a restart before its override takes effect.
        Bytes block1 = c.sameBlock1 ? Bytes(edid.begin() + 128, edid.end()) : OtherBlock1(edid);
        AddDisplay(c.instance, block0, {block0, block1});
        reported.push_back(edid);
    }
    Report(reported);
    DisplayListClass list(Registry, Monitors, Libraries, Log.c_str());
    ASSERT_TRUE(list.Load());
    ASSERT_EQ(list.GetCount(), 2);
    for (int i = 0; i < 2; i++) {
        DisplayClass *display = list.Get(i);
        // Registry order is not assumed. Each display is paired with its case through its
        // description.
        const Case &c = std::string(display->GetDescription()) == "A" ? cases[0] : cases[1];
        EXPECT_TRUE(display->IsMatched()) << c.instance;
        EXPECT_TRUE(display->HasOverride()) << c.instance;
        EXPECT_EQ(display->IsRestartRequired(), !c.sameBlock1) << c.instance;
        char caption[256];
        display->GetText(caption, sizeof caption, true);
        std::string text = caption;
        // Only the tail of the caption is compared: the status suffix the display appends to its
        // text.
        EXPECT_EQ(text.substr(text.size() - std::string(c.status).size()), c.status) << text;
    }
}

// When the display's EDID had extension blocks and the user deletes them all, the override gets
// an empty CEA-861 block as "1" and the values "2" and "3" go.
TEST_F(DisplayMatching, DeletingAllExtensionsSavesAnEmptyCEABlock) {
    // A three-block EDID gives the record two extension blocks to delete.
    Bytes edid = MakeTestEDID(23, 3);
    AddDisplay("A", edid);
    std::string key = Branch + "\\TST0000\\A\\Device Parameters\\EDID_OVERRIDE";
    // Values "2" and "3" exist before loading, so Save is seen to remove override values beyond
    // the saved blocks.
    Registry.PutValue(key, "2", RegistryClass::TypeBinary, Bytes(128, 2));
    Registry.PutValue(key, "3", RegistryClass::TypeBinary, Bytes(128, 3));
    DisplayListClass list(Registry, Monitors, Libraries, Log.c_str());
    ASSERT_TRUE(list.Load());
    DisplayClass *display = list.Get(0);
    ASSERT_EQ(display->GetExtensionBlocks().GetCount(), 2);
    display->GetExtensionBlocks().DeleteAll();
    ASSERT_TRUE(list.Save());
    Bytes block0, block1;
    ASSERT_TRUE(Registry.GetValue(key, "0", &block0));
    ASSERT_TRUE(Registry.GetValue(key, "1", &block1));
    // Byte 126 of the saved base block becomes 1 for the single empty block, and the whole block
    // must still sum to 0 modulo 256.
    EXPECT_EQ(block0[126], 1);
    unsigned sum = 0;
    for (unsigned char b : block0)
        sum += b;
    EXPECT_EQ(sum % 256, 0u);
    Bytes empty(128, 0);
    // 0x02 + 0x03 + 0xFB = 0x100, so this all-zero block with its two leading bytes has a valid
    // checksum.
    empty[0] = 0x02, empty[1] = 0x03, empty[127] = 0xFB;
    EXPECT_EQ(block1, empty);
    EXPECT_FALSE(Registry.HasValue(key, "2"));
    EXPECT_FALSE(Registry.HasValue(key, "3"));
}

TEST_F(DisplayMatching, DeletingAnOverrideWithoutDeviceParametersIsDone) {
    Bytes edid = MakeTestEDID(24, 1);
    AddDisplay("A", edid);
    DisplayListClass list(Registry, Monitors, Libraries, Log.c_str());
    ASSERT_TRUE(list.Load());
    list.Get(0)->MarkDelete();
    // Device Parameters is deleted behind the loaded list, between Load and Save.
    MemoryRegistryClass::Key key;
    ASSERT_EQ(
        Registry.OpenKey((Branch + "\\TST0000\\A").c_str(), RegistryClass::AccessSetValue, &key),
        0);
    ASSERT_EQ(Registry.DeleteKey(key, "Device Parameters"), 0);
    Registry.CloseKey(key);
    // Save of a record marked for deletion still returns 1 when the key that held the override is
    // already gone.
    EXPECT_EQ(list.Get(0)->Save(), 1);
}

} // namespace
