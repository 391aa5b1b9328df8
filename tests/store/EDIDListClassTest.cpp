/*
 * Tests EDIDListClass, which collects 512-byte EDID images from the ADL and NVAPI driver
 * libraries. Display records can then claim images through searches that remove the claimed entry.
 * FakeLoader stands between the list and those libraries: it loads only the names in available,
 * and it resolves functions through FakeNVAPI or FakeADL unless the name is listed as missing.
 * Each test resets FakeADL::Current and FakeNVAPI::Current, whose counters and query lists show
 * which calls were made, and uses a log named after the test. Only the ADL path writes display
 * dumps to that log. DiagnosticLogClass::AppendRecord adds record entries to it.
 */
#include "store/EDIDListClass.h"

#include "drivers/FakeADL.h"
#include "drivers/FakeNVAPI.h"
#include "drivers/TestEDID.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

typedef std::vector<unsigned char> Bytes;

// Loads the fake driver libraries under the names given to it, and records what was loaded
// and released.
struct FakeLoader : LibraryLoaderClass {
    // Library names that Load can open. The position of a name in this list fixes its handle.
    std::vector<std::string> available;
    // Function names that GetFunction refuses for every library.
    std::vector<std::string> missingFunctions;
    // Every name Load was asked for, in order, whether or not it was found.
    std::vector<std::string> loaded;
    // Counts Release calls. The tests expect one per library that was loaded.
    int released = 0;

    void *Load(const char *name) override {
        loaded.push_back(name);
        for (size_t i = 0; i < available.size(); i++)
            if (available[i] == name) return (void *)(i + 1);
        return nullptr;
    }
    void *GetFunction(void *library, const char *name) override {
        for (const std::string &missing : missingFunctions)
            if (missing == name) return nullptr;
        // at() throws for a handle that Load never gave out.
        const std::string &library_name = available.at((size_t)library - 1);
        if (library_name == NVAPI::LibraryName)
            return std::string(name) == NVAPI::QueryInterfaceName
                       ? (void *)&FakeNVAPI::QueryInterface
                       : nullptr;
        // Any library other than NVAPI resolves its functions through FakeADL's table.
        return FakeADL::Lookup(name);
    }
    void Release(void *) override { released++; }
};

std::string ReadText(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool Exists(const std::string &path) {
    return std::ifstream(path).good();
}

Bytes Image(const EDIDListClass &list, int index) {
    const unsigned char *image = list.Get(index);
    // Get returns nullptr past the end, which gives an empty vector here.
    return image ? Bytes(image, image + 512) : Bytes();
}

class EDIDListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeADL::Current = FakeADL::Scenario();
        FakeNVAPI::Current = FakeNVAPI::Scenario();
        // A per-test name keeps tests from reading each other's logs.
        logPath = ::testing::TempDir() + "edidlist-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log";
        std::remove(logPath.c_str());
    }
    void TearDown() override { std::remove(logPath.c_str()); }

    FakeLoader loader;
    std::string logPath;
};

// --- ADL ---

TEST_F(EDIDListTest, ADLMissingLibraryTriesBothNames) {
    EDIDListClass list(loader, logPath.c_str());
    EXPECT_FALSE(list.LoadADL());
    // With no library available, both ADL names are tried in this order. No log is created.
    EXPECT_EQ(loader.loaded, (std::vector<std::string>{"atiadlxx.dll", "atiadlxy.dll"}));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(Exists(logPath));
}

TEST_F(EDIDListTest, ADLFallsBackToSecondName) {
    Bytes edid = MakeTestEDID(1, 1);
    FakeADL::Current.adapters = {{0, "A", {{0, 1, edid}}}};
    loader.available = {"atiadlxy.dll"};
    EDIDListClass list(loader, logPath.c_str());
    EXPECT_TRUE(list.LoadADL());
    EXPECT_EQ(list.GetCount(), 1);
    // After a successful load, the library is released exactly once.
    EXPECT_EQ(loader.released, 1);
}

TEST_F(EDIDListTest, ADLMissingEntryPointGivesUp) {
    for (const char *name : {"ADL_Main_Control_Create", "ADL_Adapter_NumberOfAdapters_Get",
                             "ADL_Adapter_AdapterInfo_Get", "ADL_Display_DisplayInfo_Get",
                             "ADL_Display_EdidData_Get", "ADL_Main_Control_Destroy"}) {
        // For each of the six entry points: if any is missing, the library is never started, yet
        // it is still released, and no log appears.
        SCOPED_TRACE(name);
        FakeADL::Current = FakeADL::Scenario();
        FakeADL::Current.adapters = {{0, "A", {{0, 1, MakeTestEDID(1, 1)}}}};
        FakeLoader missing;
        missing.available = {"atiadlxx.dll"};
        missing.missingFunctions = {name};
        EDIDListClass list(missing, logPath.c_str());
        EXPECT_FALSE(list.LoadADL());
        EXPECT_EQ(FakeADL::Current.created, 0);
        EXPECT_EQ(missing.released, 1);
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_FALSE(Exists(logPath));
    }
}

// If create fails, there is nothing to destroy. If the adapter count fails after create, destroy
// runs once. The library is released in both cases.
TEST_F(EDIDListTest, ADLStartFailures) {
    struct Case {
        const char *name;
        int createResult, countResult, destroyed;
    } cases[] = {
        {"create fails", -1, 0, 0},
        {"adapter count fails", 0, -1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeADL::Current = FakeADL::Scenario();
        FakeADL::Current.createResult = c.createResult;
        FakeADL::Current.countResult = c.countResult;
        FakeADL::Current.adapters = {{0, "A", {{0, 1, MakeTestEDID(1, 1)}}}};
        FakeLoader fresh;
        fresh.available = {"atiadlxx.dll"};
        EDIDListClass list(fresh, logPath.c_str());
        EXPECT_FALSE(list.LoadADL());
        EXPECT_EQ(FakeADL::Current.destroyed, c.destroyed);
        EXPECT_EQ(fresh.released, 1);
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_FALSE(Exists(logPath)) << "the log is opened only once the adapters are counted";
    }
}

// Two adapters, the second listed twice; a connected display with two blocks, a disconnected
// one with a single block, one whose EDID cannot be read, and one with four blocks.
TEST_F(EDIDListTest, ADLCollectsAndLogsEveryDisplay) {
    // The unreadable display fails from block 0 onwards. Adapter 8 has the same name as adapter 6
    // and is expected to be skipped.
    Bytes twoBlocks = MakeTestEDID(1, 2), oneBlock = MakeTestEDID(2, 1),
          fourBlocks = MakeTestEDID(3, 4);
    FakeADL::Display unreadable{7, 1, MakeTestEDID(4, 1)};
    unreadable.failFromBlock = 0;
    FakeADL::Current.adapters = {
        {5, "\\Driver\\0000", {{2, 0x1, twoBlocks}, {3, 0x0, oneBlock}, unreadable}},
        {6, "\\Driver\\0001", {{0, 0x83, fourBlocks}}},
        {8, "\\Driver\\0001", {{0, 0x1, MakeTestEDID(5, 1)}}},
    };
    loader.available = {"atiadlxx.dll"};
    EDIDListClass list(loader, logPath.c_str());
    ASSERT_TRUE(list.LoadADL());

    // Three images: two from adapter 5, since its unreadable display adds none, and one from
    // adapter 6.
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(Image(list, 0), TestImage(twoBlocks));
    EXPECT_EQ(Image(list, 1), TestImage(oneBlock)) << "a single-block EDID leaves blocks 1-3 zero";
    EXPECT_EQ(Image(list, 2), TestImage(fourBlocks));

    const FakeADL::Scenario &adl = FakeADL::Current;
    EXPECT_EQ(adl.enumConnected, 1);
    // Display information is asked only for adapters 5 and 6, because adapter 8 repeats adapter
    // 6's name.
    EXPECT_EQ(adl.displayInfoQueries, (std::vector<int>{5, 6})) << "adapter 8 repeats adapter 6";
    EXPECT_TRUE(adl.badRequests.empty());
    // Entries are {adapter, display, block}. A two-block display is also asked for block 2 and a
    // one-block display for block 1, while the four-block display stops at block 3, the last block
    // an image holds. The unreadable display gets only its block 0 request.
    EXPECT_EQ(adl.edidQueries, (std::vector<std::vector<int>>{{5, 2, 0},
                                                              {5, 2, 1},
                                                              {5, 2, 2},
                                                              {5, 3, 0},
                                                              {5, 3, 1},
                                                              {5, 7, 0},
                                                              {6, 0, 0},
                                                              {6, 0, 1},
                                                              {6, 0, 2},
                                                              {6, 0, 3}}));
    EXPECT_EQ(adl.destroyed, 1);
    EXPECT_EQ(loader.released, 1);

    std::string log = ReadText(logPath);
    // Each collected display writes a header with a number and its flags, followed by its 512
    // bytes as hex lines. The unreadable one contributes only " - SKIPPED". Numbering restarts at
    // 0 for adapter 6.
    std::string expected = "Display 0 (0x1):\r\n" + HexLines(TestImage(twoBlocks), 512) +
                           " - SKIPPED" + "Display 1 (0x0):\r\n" +
                           HexLines(TestImage(oneBlock), 512) + "Display 0 (0x83):\r\n" +
                           HexLines(TestImage(fourBlocks), 512);
    EXPECT_EQ(log, expected);
    // The dump's layout, spelled out once.
    std::string start = "Display 0 (0x1):\r\n"
                        "00 FF FF FF FF FF FF 00 27 28 29 2A 2B 2C 2D 2E\r\n";
    EXPECT_EQ(log.substr(0, start.size()), start);
    // Each of the three entries has a header line and 32 rows of sixteen bytes, so 33 line breaks
    // each.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3 * 33);
}

// A log left by an earlier run is kept, and the new entries follow it.
TEST_F(EDIDListTest, ADLLogIsAppended) {
    {
        std::ofstream file(logPath, std::ios::binary);
        file << "earlier run\r\n";
    }
    FakeADL::Current.adapters = {{0, "A", {{0, 1, MakeTestEDID(1, 1)}}}};
    loader.available = {"atiadlxx.dll"};
    EDIDListClass list(loader, logPath.c_str());
    ASSERT_TRUE(list.LoadADL());
    std::string log = ReadText(logPath);
    EXPECT_EQ(log.substr(0, 31), "earlier run\r\nDisplay 0 (0x1):\r\n");
}

// The log's folder does not exist, yet the EDID is still collected.
TEST_F(EDIDListTest, ADLUnwritableLogStillCollects) {
    FakeADL::Current.adapters = {{0, "A", {{0, 1, MakeTestEDID(1, 1)}}}};
    loader.available = {"atiadlxx.dll"};
    std::string badPath = ::testing::TempDir() + "no-such-folder/test.log";
    EDIDListClass list(loader, badPath.c_str());
    EXPECT_TRUE(list.LoadADL());
    EXPECT_EQ(list.GetCount(), 1);
}

TEST_F(EDIDListTest, ADLFailuresSkipOnlyTheirPart) {
    Bytes edid = MakeTestEDID(1, 2);
    struct Case {
        const char *name;
        int adapterInfoResult;
        // Applies only to adapter A, whose display would otherwise be collected first.
        int displayInfoResult; // of the first adapter
        int reportedSize;      // of the second adapter's display
        int reportedAdapters;
        int count;
        // The image expected as the last entry, from adapter B's display.
        Bytes second; // the second adapter's image
    } cases[] = {
        {"adapter information fails", -1, 0, -1, -1, 0, {}},
        {"display information fails", 0, -1, -1, -1, 1, TestImage(edid)},
        {"reported size beyond the data", 0, 0, 1000, -1, 2, TestImage(edid)},
        {"reported size negative", 0, 0, -5, -1, 2,
         [&] {
             Bytes image = TestImage(edid);
             std::fill(image.begin(), image.begin() + 128, 0);
             return image;
         }()},
        {"adapter count too large to allocate", 0, 0, -1, INT_MAX / 1000, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeADL::Current = FakeADL::Scenario();
        FakeADL::Current.adapterInfoResult = c.adapterInfoResult;
        FakeADL::Current.reportedAdapters = c.reportedAdapters;
        FakeADL::Display display{0, 1, edid};
        display.reportedSize = c.reportedSize;
        FakeADL::Current.adapters = {{0, "A", {{0, 1, MakeTestEDID(2, 1)}}}, {1, "B", {display}}};
        FakeADL::Current.adapters[0].displayInfoResult = c.displayInfoResult;
        FakeLoader fresh;
        fresh.available = {"atiadlxx.dll"};
        EDIDListClass list(fresh, logPath.c_str());
        // LoadADL reports success only when at least one image was collected. In every case
        // destroy runs once.
        EXPECT_EQ(list.LoadADL(), c.count > 0);
        ASSERT_EQ(list.GetCount(), c.count);
        if (c.count > 0) {
            EXPECT_EQ(Image(list, c.count - 1), c.second);
        }
        EXPECT_EQ(FakeADL::Current.destroyed, 1);
    }
}

// --- NVAPI ---

TEST_F(EDIDListTest, NVAPIMissingPieces) {
    struct Case {
        const char *name;
        bool library, queryInterface;
        uint32_t missingID;
    } cases[] = {
        {"no library", false, true, 0},
        {"no query function", true, false, 0},
        {"no initialise", true, true, NVAPI::InitializeID},
        {"no enumeration", true, true, NVAPI::EnumPhysicalGPUsID},
        {"no output mask", true, true, NVAPI::GetOutputMaskID},
        {"no EDID", true, true, NVAPI::GetEDIDID},
        {"no unload", true, true, NVAPI::UnloadID},
    };
    // Whatever piece is missing, only nvapi.dll is tried and Initialize is never called. The
    // library is released only if it was loaded.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeNVAPI::Current = FakeNVAPI::Scenario();
        FakeNVAPI::Current.gpus = {{{{0, MakeTestEDID(1, 1)}}}};
        if (c.missingID) FakeNVAPI::Current.missing = {c.missingID};
        FakeLoader fresh;
        if (c.library) fresh.available = {"nvapi.dll"};
        if (!c.queryInterface) fresh.missingFunctions = {"nvapi_QueryInterface"};
        EDIDListClass list(fresh, logPath.c_str());
        EXPECT_FALSE(list.LoadNVAPI());
        EXPECT_EQ(fresh.loaded, std::vector<std::string>{"nvapi.dll"});
        EXPECT_EQ(FakeNVAPI::Current.initialized, 0);
        EXPECT_EQ(fresh.released, c.library ? 1 : 0);
        EXPECT_EQ(list.GetCount(), 0);
    }
}

// If initialise fails, nothing is unloaded. If enumeration fails after a successful initialise,
// unload runs once.
TEST_F(EDIDListTest, NVAPIStartFailures) {
    struct Case {
        const char *name;
        int initializeResult, enumResult, unloaded;
    } cases[] = {
        {"initialise fails", -1, 0, 0},
        {"enumeration fails", 0, -1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeNVAPI::Current = FakeNVAPI::Scenario();
        FakeNVAPI::Current.initializeResult = c.initializeResult;
        FakeNVAPI::Current.enumResult = c.enumResult;
        FakeNVAPI::Current.gpus = {{{{0, MakeTestEDID(1, 1)}}}};
        FakeLoader fresh;
        fresh.available = {"nvapi.dll"};
        EDIDListClass list(fresh, logPath.c_str());
        EXPECT_FALSE(list.LoadNVAPI());
        EXPECT_EQ(FakeNVAPI::Current.unloaded, c.unloaded);
        EXPECT_EQ(fresh.released, 1);
        EXPECT_EQ(list.GetCount(), 0);
    }
}

// GPU 1: outputs 0 (one block) and 3 (three blocks, fetched in two requests); GPU 2: its mask
// cannot be read; GPU 3: output 31 with four blocks whose second request fails, and output 4
// whose EDID cannot be read at all.
TEST_F(EDIDListTest, NVAPICollectsEveryOutput) {
    Bytes oneBlock = MakeTestEDID(1, 1), threeBlocks = MakeTestEDID(2, 3),
          fourBlocks = MakeTestEDID(3, 4);
    FakeNVAPI::Output cutShort{31, fourBlocks};
    cutShort.failFromOffset = 256;
    FakeNVAPI::Output unreadable{4, MakeTestEDID(4, 1)};
    unreadable.failFromOffset = 0;
    FakeNVAPI::GPU noMask{{{0, MakeTestEDID(5, 1)}}};
    noMask.maskResult = -1;
    // Output 3 is listed before output 0, yet the images come out in bit order.
    FakeNVAPI::Current.gpus = {
        {{{3, threeBlocks}, {0, oneBlock}}}, noMask, {{cutShort, unreadable}}};
    loader.available = {"nvapi.dll"};
    EDIDListClass list(loader, logPath.c_str());
    ASSERT_TRUE(list.LoadNVAPI());

    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(Image(list, 0), TestImage(oneBlock)) << "outputs in bit order";
    EXPECT_EQ(Image(list, 1), TestImage(threeBlocks));
    Bytes firstTwo(fourBlocks.begin(), fourBlocks.begin() + 256);
    EXPECT_EQ(Image(list, 2), TestImage(firstTwo));

    const FakeNVAPI::Scenario &nv = FakeNVAPI::Current;
    EXPECT_TRUE(nv.badRequests.empty());
    // Entries are {GPU, output mask bit, offset}. The three-block output is fetched at offsets 0
    // and 256, the one-block output at 0 only. GPU 2 is absent because its mask failed. On GPU 3,
    // bit 4 is asked before bit 31, and bit 31's failed request at 256 still leaves its first 256
    // bytes.
    EXPECT_EQ(nv.edidQueries, (std::vector<std::vector<uint32_t>>{{1, 1u, 0},
                                                                  {1, 1u << 3, 0},
                                                                  {1, 1u << 3, 256},
                                                                  {3, 1u << 4, 0},
                                                                  {3, 1u << 31, 0},
                                                                  {3, 1u << 31, 256}}));
    EXPECT_EQ(nv.unloaded, 1);
    EXPECT_EQ(loader.released, 1);
    EXPECT_FALSE(Exists(logPath)) << "the NVIDIA results are not logged";
}

// An oversized EDID keeps only its first 512 bytes. A reported size of 100 keeps 100 bytes and
// zeroes the rest of the image.
TEST_F(EDIDListTest, NVAPIReportedSizes) {
    Bytes fiveBlocks = MakeTestEDID(1, 5);
    Bytes fourBlocks(fiveBlocks.begin(), fiveBlocks.begin() + 512);
    Bytes oneBlock = MakeTestEDID(2, 1);
    FakeNVAPI::Output oversized{0, fiveBlocks};
    FakeNVAPI::Output shortened{1, MakeTestEDID(3, 2)};
    shortened.reportedSize = 100;
    FakeNVAPI::Current.gpus = {{{oversized, shortened}}};
    loader.available = {"nvapi.dll"};
    EDIDListClass list(loader, logPath.c_str());
    ASSERT_TRUE(list.LoadNVAPI());
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(Image(list, 0), TestImage(fourBlocks)) << "at most 512 bytes are taken";
    Bytes first100(shortened.edid.begin(), shortened.edid.begin() + 100);
    EXPECT_EQ(Image(list, 1), TestImage(first100));
}

// The driver claims 1000 GPUs, but only 64 mask queries are made, one per handle slot.
TEST_F(EDIDListTest, NVAPIGPUCountIsBounded) {
    FakeNVAPI::Current.gpus = {{{{0, MakeTestEDID(1, 1)}}}};
    FakeNVAPI::Current.reportedGPUs = 1000;
    loader.available = {"nvapi.dll"};
    EDIDListClass list(loader, logPath.c_str());
    EXPECT_TRUE(list.LoadNVAPI());
    EXPECT_EQ(FakeNVAPI::Current.maskQueries, 64) << "no handle beyond the 64 of the array";
    EXPECT_EQ(list.GetCount(), 1);
}

// --- Collection and searches ---

Bytes WithBlocks(const Bytes &base, const std::vector<Bytes> &extensions) {
    Bytes image = TestImage(Bytes(base.begin(), base.begin() + 128));
    for (size_t i = 0; i < extensions.size(); i++)
        std::copy(extensions[i].begin(), extensions[i].end(), image.begin() + 128 * (i + 1));
    return image;
}

// The second block of a two-block test EDID. Different seeds give different blocks.
Bytes Block(int seed) {
    Bytes edid = MakeTestEDID(seed, 2);
    return Bytes(edid.begin() + 128, edid.end());
}

// An all-zero block, standing for an absent extension.
const Bytes Absent(128, 0);

TEST_F(EDIDListTest, AddCopiesAndRemoveShifts) {
    EDIDListClass list(loader, logPath.c_str());
    Bytes a = TestImage(MakeTestEDID(1, 1)), b = TestImage(MakeTestEDID(2, 1));
    list.Add(a.data());
    list.Add(b.data());
    // Changing the source after Add leaves the stored entry as it was, because Add copies the
    // image.
    a[5] = 0;
    EXPECT_EQ(Image(list, 0), TestImage(MakeTestEDID(1, 1)));
    // Indexes out of range return false. Removing entry 0 moves entry 1 down into its place.
    EXPECT_FALSE(list.Remove(2));
    EXPECT_FALSE(list.Remove(-1));
    EXPECT_TRUE(list.Remove(0));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(Image(list, 0), b);
    EXPECT_EQ(list.Get(1), nullptr);
}

TEST_F(EDIDListTest, FindExactTakesEachEntryOnce) {
    EDIDListClass list(loader, logPath.c_str());
    Bytes base = MakeTestEDID(1, 1);
    Bytes withBlock = WithBlocks(base, {Block(2)}), plain = TestImage(base);
    list.Add(withBlock.data());
    list.Add(plain.data());
    list.Add(plain.data());

    Bytes registry = plain;
    // A match removes one plain entry per call, so the two plain copies satisfy two calls and the
    // third call fails. The entry with an extra block never matches, and the searched buffer stays
    // unchanged.
    EXPECT_TRUE(list.FindExact(registry.data()));
    EXPECT_TRUE(list.FindExact(registry.data())) << "a second record with the same EDID";
    EXPECT_FALSE(list.FindExact(registry.data()));
    EXPECT_EQ(registry, plain);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(Image(list, 0), withBlock);
    EXPECT_FALSE(list.FindExact(nullptr));
}

// One table for the three searches that take over the driver's extension blocks: the entries,
// the record's RegistryEDID and working EDID, and which entry (if any) is found.
TEST_F(EDIDListTest, SearchesWithExtensions) {
    Bytes base = MakeTestEDID(1, 1), otherBase = MakeTestEDID(9, 1);
    Bytes b1 = Block(2), b2 = Block(3), b3 = Block(4), x = Block(5);
    // Extensions requires every extension block to match, with none extra on either side.
    // SomeExtensions compares only the blocks present on both sides and needs at least one.
    // BaseBlock compares block 0 alone.
    enum Search { Extensions, SomeExtensions, BaseBlock };
    struct Case {
        const char *name;
        Search search;
        std::vector<Bytes> entries;
        Bytes edid; // the record's working image
        int found;  // index of the entry found, -1 for none
    } cases[] = {
        {"all extension blocks equal",
         Extensions,
         {WithBlocks(base, {b1, x}), WithBlocks(base, {b1, b2})},
         WithBlocks(base, {b1, b2}),
         1},
        {"an extra block in the entry",
         Extensions,
         {WithBlocks(base, {b1, b2})},
         WithBlocks(base, {b1}),
         -1},
        {"other base block", Extensions, {WithBlocks(otherBase, {b1})}, WithBlocks(base, {b1}), -1},
        {"compared blocks equal, others absent on either side",
         SomeExtensions,
         {WithBlocks(base, {b1, Absent, b3})},
         WithBlocks(base, {b1, x, Absent}),
         0},
        {"one compared block differs",
         SomeExtensions,
         {WithBlocks(base, {b1, b2})},
         WithBlocks(base, {b1, x}),
         -1},
        {"first compared block differs",
         SomeExtensions,
         {WithBlocks(base, {x, b2})},
         WithBlocks(base, {b1, b2}),
         -1},
        {"no block present on both sides",
         SomeExtensions,
         {WithBlocks(base, {Absent, b2})},
         WithBlocks(base, {b1}),
         -1},
        {"no extension blocks at all", SomeExtensions, {TestImage(base)}, TestImage(base), -1},
        {"later entry found after a mismatch",
         SomeExtensions,
         {WithBlocks(base, {x}), WithBlocks(otherBase, {b1}), WithBlocks(base, {b1, b2})},
         WithBlocks(base, {b1}),
         2},
        {"base block only",
         BaseBlock,
         {WithBlocks(otherBase, {b1}), WithBlocks(base, {b2, b3})},
         WithBlocks(base, {b1}),
         1},
        {"base block differs",
         BaseBlock,
         {WithBlocks(otherBase, {b1})},
         WithBlocks(base, {b1}),
         -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EDIDListClass list(loader, logPath.c_str());
        for (const Bytes &entry : c.entries)
            list.Add(entry.data());
        // The registry's image: the same base block, with extension blocks of its own.
        Bytes registry = WithBlocks(base, {Block(7)});
        bool result = false;
        switch (c.search) {
        case Extensions: result = list.FindWithExtensions(registry.data(), c.edid.data()); break;
        case SomeExtensions:
            result = list.FindWithSomeExtensions(registry.data(), c.edid.data());
            break;
        case BaseBlock: result = list.FindBaseBlock(registry.data()); break;
        }
        EXPECT_EQ(result, c.found >= 0);
        if (c.found >= 0) {
            Bytes expected = c.entries[c.found];
            // On a find, the registry image becomes its own base block followed by the found
            // entry's extension blocks.
            std::copy(base.begin(), base.begin() + 128, expected.begin());
            EXPECT_EQ(registry, expected) << "the entry's extension blocks are taken over";
            ASSERT_EQ(list.GetCount(), (int)c.entries.size() - 1);
            // The found entry is removed, and the remaining entries keep their order.
            for (int i = 0, j = 0; i < (int)c.entries.size(); i++) {
                if (i != c.found) {
                    EXPECT_EQ(Image(list, j++), c.entries[i]);
                }
            }
        } else {
            EXPECT_EQ(registry, WithBlocks(base, {Block(7)})) << "nothing changes";
            EXPECT_EQ(list.GetCount(), (int)c.entries.size());
        }
    }
}

// A null pointer in any search returns false and removes nothing.
TEST_F(EDIDListTest, SearchesRefuseNull) {
    EDIDListClass list(loader, logPath.c_str());
    Bytes image = TestImage(MakeTestEDID(1, 1));
    list.Add(image.data());
    EXPECT_FALSE(list.FindWithExtensions(nullptr, image.data()));
    EXPECT_FALSE(list.FindWithExtensions(image.data(), nullptr));
    EXPECT_FALSE(list.FindWithSomeExtensions(nullptr, image.data()));
    EXPECT_FALSE(list.FindWithSomeExtensions(image.data(), nullptr));
    EXPECT_FALSE(list.FindBaseBlock(nullptr));
    EXPECT_EQ(list.GetCount(), 1);
}

// --- The log's record entries ---

TEST_F(EDIDListTest, RecordEntries) {
    Bytes block = MakeTestEDID(1, 1);
    // A true flag prefixes "MATCHED: " to the description line. Each record entry then adds its
    // 128 bytes as hex lines to the end of the log.
    DiagnosticLogClass::AppendRecord(logPath.c_str(), true, "DELL U2412M (Active)", block.data());
    DiagnosticLogClass::AppendRecord(logPath.c_str(), false, "Other", block.data());
    std::string log = ReadText(logPath);
    EXPECT_EQ(log, "MATCHED: DELL U2412M (Active)\r\n" + HexLines(block, 128) + "Other\r\n" +
                       HexLines(block, 128));
}

} // namespace
