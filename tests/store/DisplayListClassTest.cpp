/*
 * Tests DisplayListClass, which loads display device instances from a registry branch, checks
 * which are present, captions them and saves EDID overrides back. Machine builds an in-memory
 * registry under that branch, a fake monitor service and a temporary log path. Each test builds a
 * list over those parts, calls Load, and then reads captions, records and the log, or edits
 * records and calls Save. The fault sweeps fail each registry call in turn through
 * MemoryRegistryClass and check results, open keys and block checksums. The other tests cover
 * description shortening, log format, override round trips and the numbering of equal captions.
 */
#include "store/DisplayListClass.h"
#include "model/Unset.h"
#include "store/DisplayKeys.h"
#include "store/LibraryLoaderClass.h"
#include "store/MemoryRegistryClass.h"
#include "store/MonitorInterfaceClass.h"
#include "testbed/Fixtures.h"
#include "testbed/NoDriverLibraries.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
// Copied once, so that key paths and the long-key length below can be computed from its size.
const std::string Branch = DisplayKeys::Branch;

// Counts queries asked outside a batch: a load asks all of them inside one.
struct FakeMonitors : MonitorInterfaceClass {
    // Holds enumerator names of the form "DISPLAY\device\instance", which AddDisplay inserts for
    // active displays; IsPresent matches them exactly.
    std::set<std::string> Present;
    bool InBatch = false;
    int Batches = 0, QueriesOutsideBatch = 0;
    // Counts a query as outside a batch whenever no BeginQueries is pending, so the tests can
    // require that all presence checks of a load share one batch.
    bool IsPresent(const char *enumerator) override {
        if (!InBatch) QueriesOutsideBatch++;
        return Present.count(enumerator) != 0;
    }
    // Uses the comma operator to set the flag and count the batch in one statement; EndQueries
    // clears the flag however many batches were begun.
    void BeginQueries() override { InBatch = true, Batches++; }
    void EndQueries() override { InBatch = false; }
};

// Sums every byte of one block modulo 256, which for an EDID block must be 0; for example bytes
// summing to 512 pass and 513 fail. An empty vector also sums to 0, so callers skip empty blocks
// before checking.
bool ChecksumsValid(const Bytes &block) {
    unsigned sum = 0;
    for (unsigned char b : block)
        sum += b;
    return sum % 256 == 0;
}

// A registry of display device instances and the surroundings a display list loads with.
struct Machine {
    MemoryRegistryClass Registry;
    FakeMonitors Monitors;
    NoDriverLibraries Libraries;
    std::string Log;

    // Creating the branch key is what lets Load succeed on a machine with no displays. If
    // std::tmpnam returns null, the log falls back to a fixed name.
    Machine() {
        char name[L_tmpnam];
        Log = std::tmpnam(name) ? name : "display-test.log";
        Registry.PutKey(Branch);
    }
    // Removes the log when the machine goes out of scope, so a loop that builds a new Machine on
    // each pass does not append to an older log.
    ~Machine() { std::remove(Log.c_str()); }

    // For example, Instance("ACR00A0", "1") gives Branch + "\ACR00A0\1".
    std::string Instance(const std::string &device, const std::string &instance) {
        return Branch + "\\" + device + "\\" + instance;
    }
    // Always creates Device Parameters and writes the EDID value only when bytes are given. An
    // active display is registered with the fake monitors so the list marks it "(active)".
    void AddDisplay(const std::string &device, const std::string &instance,
                    const std::string &description, const Bytes &edid, bool active = false) {
        std::string key = Instance(device, instance);
        Registry.PutValue(key, "DeviceDesc", description);
        Registry.PutKey(key + "\\Device Parameters");
        if (!edid.empty())
            Registry.PutValue(key + "\\Device Parameters", "EDID", RegistryClass::TypeBinary, edid);
        if (active) Monitors.Present.insert("DISPLAY\\" + device + "\\" + instance);
    }
    // Stores each block as a binary value named by its decimal index: "0", "1" and so on.
    void AddOverride(const std::string &device, const std::string &instance,
                     const std::vector<Bytes> &blocks) {
        std::string key = Instance(device, instance) + "\\Device Parameters\\EDID_OVERRIDE";
        Registry.PutKey(key);
        for (size_t i = 0; i < blocks.size(); i++)
            Registry.PutValue(key, std::to_string(i), RegistryClass::TypeBinary, blocks[i]);
    }
    // Ignores GetValue's result, so callers treat an empty vector as a value that is not there.
    Bytes Value(const std::string &key, const std::string &name) {
        Bytes data;
        Registry.GetValue(key, name, &data);
        return data;
    }
    // Reads the file in binary so that the "\r\n" line ends compare exactly.
    std::string LogText() {
        std::ifstream file(Log, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

// Asks for captions at rising indexes until GetText returns false. Each caption must fit in the
// 256-byte buffer.
std::vector<std::string> Captions(DisplayListClass &list) {
    std::vector<std::string> captions;
    char text[256];
    for (int i = 0; list.GetText(i, text, sizeof text); i++)
        captions.push_back(text);
    return captions;
}

const char *const Dell = "DEL408E_B23CB4E2ADAC.bin";
const char *const Acer = "ACR00A0_0C4C080FE78C.bin";

TEST(DisplayList, LoadsEditableInstancesActiveFirst) {
    Machine machine;
    // The description is the text after the semicolon; what comes before it plays no part in the
    // caption.
    machine.AddDisplay("ACR00A0", "1&1", "@monitor.inf,%generic%;Acer Monitor", CorpusEDID(Acer));
    machine.AddDisplay("ACR00A0", "1&2", "Nothing;Forgotten", {}); // no EDID, no override
    machine.AddDisplay("DEL408E", "5&9", "x;Dell", CorpusEDID(Dell), true);
    // This instance has no EDID of its own, only an override.
    machine.AddDisplay("DEL408E", "5&A", "x;No EDID but an override", {});
    machine.AddOverride("DEL408E", "5&A", {CorpusEDID(Dell)});
    // Unlike the two other instances without an EDID, this one still forms a record, captioned as
    // PNP09FF.
    machine.AddDisplay("Default_Monitor", "0", "x;Generic Non-PnP Monitor", {}, true);
    // A key path of 256 characters or more is not loaded.
    machine.AddDisplay("ACR00A0", std::string(256 - Branch.size() - 9, 'L'), "x;Long",
                       CorpusEDID(Acer), true);
    // The long instance's key is Branch.size() + 1 + 7 + 1 + (256 - Branch.size() - 9) = 256
    // characters, the shortest length that is skipped.
    DisplayListClass list(machine.Registry, machine.Monitors, machine.Libraries,
                          machine.Log.c_str());
    ASSERT_TRUE(list.Load());
    ASSERT_EQ(list.GetCount(), 3) << "the override alone does not make an editable record";
    std::vector<std::string> captions = Captions(list);
    // Active records come first: the active DEL408E record, then the default monitor, then the
    // inactive ACR00A0 record.
    EXPECT_EQ(captions[0].find("DEL408E - "), 0u) << captions[0];
    EXPECT_EQ(captions[1], "PNP09FF - Generic Non-PnP Monitor (active)");
    EXPECT_EQ(captions[2].find("ACR00A0 - "), 0u) << captions[2];
    EXPECT_NE(captions[0].find(" (active)"), std::string::npos);
    EXPECT_EQ(captions[2].find(" (active)"), std::string::npos);
    // An index past the last record returns nullptr.
    EXPECT_EQ(list.Get(3), nullptr);
    // Every key the load opened must be closed again.
    EXPECT_EQ(machine.Registry.GetOpenKeyCount(), 0);
    // The load made all of its presence checks inside a single batch and ended that batch.
    EXPECT_EQ(machine.Monitors.Batches, 1);
    EXPECT_FALSE(machine.Monitors.InBatch);
    EXPECT_EQ(machine.Monitors.QueriesOutsideBatch, 0);
}

TEST(DisplayList, FailsOnlyWithoutTheEnumerationBranch) {
    // A registry without the branch key makes Load fail.
    MemoryRegistryClass empty;
    FakeMonitors monitors;
    NoDriverLibraries libraries;
    DisplayListClass list(empty, monitors, libraries, "unused.log");
    EXPECT_FALSE(list.Load());
    // With the branch present but no instances, Load succeeds and the list is empty.
    Machine machine;
    DisplayListClass none(machine.Registry, machine.Monitors, machine.Libraries,
                          machine.Log.c_str());
    EXPECT_TRUE(none.Load());
    EXPECT_EQ(none.GetCount(), 0);
}

// Up to 28 characters after the semicolon stay whole. Longer text keeps 26 characters and adds
// "...": 29 digits give 26 digits plus "...", and the first case's 31 characters give
// "Twenty-eight characters ex...". Without a semicolon the description is empty.
TEST(DisplayList, DescriptionIsTheTextAfterTheSemicolonShortened) {
    struct Case {
        const char *value;
        const char *description;
    } cases[] = {
        {"%monitor%;Twenty-eight characters exactly", "Twenty-eight characters ex..."},
        {"a;1234567890123456789012345678", "1234567890123456789012345678"},
        {"a;12345678901234567890123456789", "12345678901234567890123456..."},
        {"No semicolon", ""},
    };
    // Each case gets a fresh machine, so one log and one registry belong to each case.
    for (const Case &c : cases) {
        Machine machine;
        machine.AddDisplay("ACR00A0", "1", c.value, CorpusEDID(Acer));
        DisplayListClass list(machine.Registry, machine.Monitors, machine.Libraries,
                              machine.Log.c_str());
        ASSERT_TRUE(list.Load());
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_STREQ(list.Get(0)->GetDescription(), c.description) << c.value;
    }
}

// The expected log entry is the caption line followed by the first 128 EDID bytes as 8 rows of 16
// hex bytes, each row ended by CRLF.
TEST(DisplayList, LogHasOneEntryPerRecord) {
    Machine machine;
    Bytes edid = CorpusEDID(Acer);
    machine.AddDisplay("ACR00A0", "1", "x;Acer", edid, true);
    DisplayListClass list(machine.Registry, machine.Monitors, machine.Libraries,
                          machine.Log.c_str());
    ASSERT_TRUE(list.Load());
    char caption[256];
    list.GetText(0, caption, sizeof caption);
    std::string expected = std::string(caption) + "\r\n";
    for (int row = 0; row < 8; row++) {
        char line[64];
        // Row 0 covers bytes 0 to 15. The first byte is written without a leading space, and each
        // later one adds " %02X" at the offset that snprintf returned.
        int at = std::snprintf(line, sizeof line, "%02X", edid[row * 16]);
        for (int i = 1; i < 16; i++)
            at += std::snprintf(line + at, sizeof line - at, " %02X", edid[row * 16 + i]);
        expected += std::string(line) + "\r\n";
    }
    EXPECT_EQ(machine.LogText(), expected);

    // A record finished on its own appends its entry to the log at its storage's path.
    DisplayClass record;
    // A standalone record gets the registry, the monitors and the log path directly. Load(device,
    // instance) followed by FinishLoad appends the same entry again, so the log ends up holding it
    // twice.
    record.SetStorage(&machine.Registry, &machine.Monitors, machine.Log.c_str());
    ASSERT_TRUE(record.Load("ACR00A0", "1"));
    EXPECT_TRUE(record.FinishLoad());
    EXPECT_EQ(machine.LogText(), expected + expected);
}

TEST(DisplayList, UnchangedSaveWritesNothing) {
    Machine machine;
    machine.AddDisplay("ACR00A0", "1", "x;Acer", CorpusEDID(Acer), true);
    machine.AddDisplay("DEL408E", "1", "x;Dell", CorpusEDID(Dell));
    machine.AddOverride("DEL408E", "1", {CorpusEDID(Dell)});
    DisplayListClass list(machine.Registry, machine.Monitors, machine.Libraries,
                          machine.Log.c_str());
    ASSERT_TRUE(list.Load());
    // Resetting after Load means only the save's calls are counted; zero means the save neither
    // read nor wrote.
    machine.Registry.ResetCalls();
    EXPECT_TRUE(list.Save());
    EXPECT_EQ(machine.Registry.GetCallCount(), 0);
}

TEST(DisplayList, SaveWritesTheOverrideAndRewritesActiveEDIDs) {
    Machine machine;
    Bytes acer = CorpusEDID(Acer), dell = CorpusEDID(Dell);
    machine.AddDisplay("ACR00A0", "1", "x;Acer", acer, true);
    machine.AddDisplay("DEL408E", "1", "x;Dell", dell, true);
    DisplayListClass list(machine.Registry, machine.Monitors, machine.Libraries,
                          machine.Log.c_str());
    ASSERT_TRUE(list.Load());
    DisplayClass *display = list.Get(0);
    // Edits the record's established resolutions so that Save has a change to write for it.
    if (display->GetEstablishedResolutions().CanSelectAll())
        display->GetEstablishedResolutions().SelectAll();
    else
        display->GetEstablishedResolutions().SelectNone();
    // Overwrites the DEL408E record's EDID behind the list's back with 128 bytes of 0x11; after
    // the save the original image must be back.
    machine.Registry.PutValue(machine.Instance("DEL408E", "1") + "\\Device Parameters", "EDID",
                              RegistryClass::TypeBinary, Bytes(128, 0x11));
    EXPECT_TRUE(list.Save());
    char caption[256];
    display->GetText(caption, sizeof caption, false);
    // Both records are active, so either may be first; the caption's prefix picks the device whose
    // override is checked.
    std::string device = std::string(caption).find("ACR") == 0 ? "ACR00A0" : "DEL408E";
    std::string key = machine.Instance(device, "1") + "\\Device Parameters\\EDID_OVERRIDE";
    Bytes block0 = machine.Value(key, "0");
    ASSERT_EQ(block0.size(), 128u);
    EXPECT_TRUE(ChecksumsValid(block0));
    // Blocks 1 to 3 are optional; a missing one reads back empty and is skipped.
    for (int i = 1; i <= 3; i++) {
        Bytes block = machine.Value(key, std::to_string(i));
        if (!block.empty()) EXPECT_TRUE(ChecksumsValid(block));
    }
    // Every active record's recorded EDID is rewritten from its registry image.
    EXPECT_EQ(machine.Value(machine.Instance("DEL408E", "1") + "\\Device Parameters", "EDID"),
              dell);
}

TEST(DisplayList, DeletePendingRemovesTheOverrideAndTheRecordedEDID) {
    Machine machine;
    Bytes dell = CorpusEDID(Dell);
    machine.AddDisplay("DEL408E", "1", "x;Dell", dell, true);
    machine.AddOverride("DEL408E", "1", {dell});
    DisplayListClass list(machine.Registry, machine.Monitors, machine.Libraries,
                          machine.Log.c_str());
    ASSERT_TRUE(list.Load());
    // After MarkDelete, Save removes both the override key and the EDID value under Device
    // Parameters.
    list.Get(0)->MarkDelete();
    EXPECT_TRUE(list.Save());
    std::string parameters = machine.Instance("DEL408E", "1") + "\\Device Parameters";
    EXPECT_FALSE(machine.Registry.HasKey(parameters + "\\EDID_OVERRIDE"));
    EXPECT_FALSE(machine.Registry.HasValue(parameters, "EDID"));
}

// A version 1.4 display whose range limits reach beyond 255 kHz (52-268 kHz) and are not in its
// EDID keeps them only in the program's own value; a save and a load must not lose them. The
// same values under an override block of version 1.3 cannot be written and are dropped.
TEST(DisplayList, WideRangeLimitsSurviveAReload) {
    struct Case {
        const char *title;
        int revision;
        bool kept;
    };
    // Each case saves a revision 4 override and then relabels it as the case's revision before
    // reloading.
    const Case cases[] = {{"version 1.4", 4, true}, {"version 1.3", 3, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        Machine machine;
        machine.AddDisplay("ACR06B0", "1", "x;Acer", CorpusEDID("ACR06B0_F0AAF23D777E.bin"));
        DisplayListClass list(machine.Registry, machine.Monitors, machine.Libraries,
                              machine.Log.c_str());
        ASSERT_TRUE(list.Load());
        PropertiesClass &first = list.Get(0)->GetProperties();
        // 268 kHz is above 255, so the image cannot carry this limit; the record does not include
        // range limits in its EDID.
        ASSERT_EQ(first.GetMaxHRate(), 268);
        ASSERT_FALSE(first.GetIncludeRangeLimits());
        first.SetSerialID(first.GetSerialID() - 1); // any change, so that the save writes
        ASSERT_TRUE(list.Save());
        std::string key = machine.Instance("ACR06B0", "1") + "\\Device Parameters\\EDID_OVERRIDE";
        Bytes block0 = machine.Value(key, "0");
        ASSERT_EQ(block0.size(), 128u);
        // Byte 19 of an EDID base block is its revision; the save wrote revision 4.
        ASSERT_EQ(block0[19], 4);
        block0[19] = static_cast<unsigned char>(c.revision);
        machine.Registry.PutValue(key, "0", RegistryClass::TypeBinary, block0);

        DisplayListClass reloaded(machine.Registry, machine.Monitors, machine.Libraries,
                                  machine.Log.c_str());
        ASSERT_TRUE(reloaded.Load());
        const PropertiesClass &again = reloaded.Get(0)->GetProperties();
        // The order is minimum and maximum vertical rate, minimum and maximum horizontal rate,
        // then maximum pixel clock. Under revision 3 all five read back as Unset.
        const int expected[5] = {24, 120, 52, 268, 1060};
        const int values[5] = {again.GetMinVRate(), again.GetMaxVRate(), again.GetMinHRate(),
                               again.GetMaxHRate(), again.GetMaxPClock()};
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(values[i], c.kept ? expected[i] : Unset) << "value " << i;
        EXPECT_FALSE(again.GetIncludeRangeLimits());
    }
}

// Every registry call of a save fails in turn: the save reports the failure, every record is
// still attempted and no block with a wrong checksum is ever written.
TEST(DisplayList, SaveFaultSweep) {
    // Pass N fails the Nth registry call of the save. The loop stops at the first pass whose
    // ordinal is beyond the number of calls the save made, where no failure was injected.
    for (int ordinal = 1;; ordinal++) {
        Machine machine;
        machine.AddDisplay("ACR00A0", "1", "x;Acer", CorpusEDID(Acer), true);
        machine.AddDisplay("DEL408E", "1", "x;Dell", CorpusEDID(Dell), true);
        machine.AddDisplay("DEL408E", "2", "x;Dell two", CorpusEDID(Dell));
        machine.AddOverride("DEL408E", "2", {CorpusEDID(Dell)});
        DisplayListClass list(machine.Registry, machine.Monitors, machine.Libraries,
                              machine.Log.c_str());
        ASSERT_TRUE(list.Load());
        // Records that have an override are marked for deletion; the others get an edited
        // selection, so the save both deletes and writes.
        for (int i = 0; i < list.GetCount(); i++) {
            DisplayClass *display = list.Get(i);
            EstablishedResolutionListClass &established = display->GetEstablishedResolutions();
            if (display->HasOverride())
                display->MarkDelete();
            else if (established.CanSelectAll())
                established.SelectAll();
            else
                established.SelectNone();
        }
        machine.Registry.ResetCalls();
        // Fails only the call with this ordinal, of any kind, with the given error code.
        machine.Registry.FailCall(MemoryRegistryClass::OpAny, ordinal, 1117);
        bool saved = list.Save();
        int calls = machine.Registry.GetCallCount();
        if (ordinal > calls) {
            EXPECT_TRUE(saved);
            break;
        }
        // Each logged call is the operation's name, a space, then its details; the failed call's
        // entry is at ordinal - 1.
        const std::string failed = machine.Registry.GetCallLog()[ordinal - 1];
        // Closing, and the program's own values, do not decide a save's result.
        std::string name = failed.substr(failed.find(' ') + 1);
        // A failed call decides the result unless it is a CloseKey, its details start with ZTL_,
        // or it is a Value call whose details start with "-> ".
        bool decides = failed.find("CloseKey") != 0 && name.find("ZTL_") != 0 &&
                       !(failed.find("Value ") != std::string::npos && name.find("-> ") == 0);
        if (decides) EXPECT_FALSE(saved) << "call " << ordinal << ": " << failed;
        // Every record was attempted: each of the three touched its own keys.
        for (const char *instance : {"ACR00A0\\1", "DEL408E\\1", "DEL408E\\2"}) {
            bool touched = false;
            for (const std::string &call : machine.Registry.GetCallLog())
                touched |= call.find(instance) != std::string::npos;
            EXPECT_TRUE(touched) << instance << " after failing call " << ordinal;
        }
        // Only the two records that were not marked for deletion can hold newly written blocks.
        for (const char *instance : {"ACR00A0\\1", "DEL408E\\1"}) {
            std::string key = Branch + "\\" + instance + "\\Device Parameters\\EDID_OVERRIDE";
            for (int i = 0; i <= 3; i++) {
                Bytes block = machine.Value(key, std::to_string(i));
                if (!block.empty()) EXPECT_TRUE(ChecksumsValid(block)) << key << " " << i;
            }
        }
        EXPECT_EQ(machine.Registry.GetOpenKeyCount(), 0);
    }
}

// Every registry call of a load fails in turn: the load still ends (false only when the
// enumeration branch cannot be opened), never leaves a key open, and keeps the records whose
// reads all worked.
TEST(DisplayList, LoadFaultSweep) {
    for (int ordinal = 1;; ordinal++) {
        Machine machine;
        machine.AddDisplay("ACR00A0", "1", "x;Acer", CorpusEDID(Acer), true);
        machine.AddDisplay("DEL408E", "1", "x;Dell", CorpusEDID(Dell));
        machine.AddOverride("DEL408E", "1", {CorpusEDID(Dell)});
        // The fault is set before the list exists, so ordinals count from the list's first
        // registry call.
        machine.Registry.FailCall(MemoryRegistryClass::OpAny, ordinal, 1117);
        DisplayListClass list(machine.Registry, machine.Monitors, machine.Libraries,
                              machine.Log.c_str());
        bool loaded = list.Load();
        int calls = machine.Registry.GetCallCount();
        EXPECT_EQ(machine.Registry.GetOpenKeyCount(), 0) << "failing call " << ordinal;
        if (ordinal > calls) {
            EXPECT_TRUE(loaded);
            // Two records: the active one with an EDID, and the one with both an EDID and an
            // override.
            EXPECT_EQ(list.GetCount(), 2);
            break;
        }
        // Only a failure of the first call, which opens the enumeration branch, makes Load return
        // false.
        EXPECT_EQ(loaded, ordinal != 1) << "failing call " << ordinal;
        EXPECT_LE(list.GetCount(), 2);
    }
}

// Every real EDID as a display's recorded EDID: an unchanged load writes nothing, and a forced
// save writes blocks with valid checksums that decode to the same model.
TEST(DisplayList, CorpusRoundTrip) {
    for (const std::string &name : ListFixtures("corpus", ".bin")) {
        Bytes edid = CorpusEDID(name);
        // Skips fixtures shorter than one block or without a valid EDID header.
        if (edid.size() < 128 || !DisplayClass::HasHeader(edid.data())) continue;
        Machine machine;
        machine.AddDisplay("TEST0000", "1", "x;Corpus", edid, true);
        DisplayListClass list(machine.Registry, machine.Monitors, machine.Libraries,
                              machine.Log.c_str());
        ASSERT_TRUE(list.Load());
        ASSERT_EQ(list.GetCount(), 1) << name;
        // An unchanged load must save without a single registry call.
        machine.Registry.ResetCalls();
        EXPECT_TRUE(list.Save());
        EXPECT_EQ(machine.Registry.GetCallCount(), 0) << name;

        DisplayClass *display = list.Get(0);
        EstablishedResolutionListClass &established = display->GetEstablishedResolutions();
        // Edits the record so that the second save must write an override.
        if (established.CanSelectAll())
            established.SelectAll();
        else
            established.SelectNone();
        EXPECT_TRUE(list.Save()) << name;
        std::string key = machine.Instance("TEST0000", "1") + "\\Device Parameters\\EDID_OVERRIDE";
        std::vector<Bytes> blocks;
        // An override holds at most four blocks, named "0" to "3".
        for (int i = 0; i <= 3; i++) {
            Bytes block = machine.Value(key, std::to_string(i));
            if (block.empty()) continue;
            EXPECT_TRUE(ChecksumsValid(block)) << name << " block " << i;
            blocks.push_back(block);
        }
        ASSERT_FALSE(blocks.empty()) << name;

        // Loading the override back gives the same working image.
        Machine again;
        again.AddDisplay("TEST0000", "1", "x;Corpus", edid, true);
        again.AddOverride("TEST0000", "1", blocks);
        DisplayListClass reloaded(again.Registry, again.Monitors, again.Libraries,
                                  again.Log.c_str());
        ASSERT_TRUE(reloaded.Load());
        // Compares the first 512 bytes of each working image, four 128-byte blocks, with checksums
        // cleared so that only the content counts.
        Bytes saved(display->GetEDID(), display->GetEDID() + 512);
        Bytes loaded(reloaded.Get(0)->GetEDID(), reloaded.Get(0)->GetEDID() + 512);
        DisplayClass::ClearChecksums(saved.data());
        DisplayClass::ClearChecksums(loaded.data());
        // An EDID that announced extensions which the model dropped is saved with an empty
        // CEA-861 block as block 1; loading the override counts that placeholder as no block.
        Bytes placeholder(128, 0);
        // An empty CEA-861 extension block: tag 0x02, revision 3, all other bytes zero.
        placeholder[0] = 0x02, placeholder[1] = 0x03;
        // Byte 126 of the base block is its extension count. If the save's only extension is the
        // placeholder, the saved image is reduced to no extensions, and the override must hold
        // exactly two blocks.
        if (saved[126] == 1 && Bytes(saved.begin() + 128, saved.begin() + 256) == placeholder) {
            saved[126] = 0;
            std::fill(saved.begin() + 128, saved.begin() + 256, 0);
            EXPECT_EQ(blocks.size(), 2u) << name;
        }
        EXPECT_EQ(loaded, saved) << name;
    }
}

} // namespace

// Records that share a caption are told apart by their number among the equal ones; a caption
// of its own stays as it is, and the status comes last.
TEST(DisplayList, EqualCaptionsAreNumbered) {
    struct Display {
        const char *device, *instance, *file;
        bool active, override;
    };
    struct Case {
        const char *name;
        std::vector<Display> displays;
        std::vector<std::string> texts;
    } cases[] = {
        {"unique",
         {{"ACR00A0", "1", Acer, false, false}, {"DEL408E", "1", Dell, false, true}},
         {"ACR00A0 - Acer H233H", "DEL408E - OptiPlex 3011*"}},
        {"two equal",
         {{"DEL408E", "1", Dell, false, false}, {"DEL408E", "2", Dell, false, false}},
         {"DEL408E - OptiPlex 3011", "DEL408E - OptiPlex 3011 (2)"}},
        {"two equal, the active one first and numbered by the caption without status",
         {{"DEL408E", "1", Dell, false, true}, {"DEL408E", "2", Dell, true, false}},
         {"DEL408E - OptiPlex 3011 (active)", "DEL408E - OptiPlex 3011 (2)*"}},
        {"three equal among others",
         {{"DEL408E", "1", Dell, false, false},
          {"ACR00A0", "1", Acer, false, false},
          {"DEL408E", "2", Dell, false, true},
          {"DEL408E", "3", Dell, false, false}},
         {"ACR00A0 - Acer H233H", "DEL408E - OptiPlex 3011", "DEL408E - OptiPlex 3011 (2)*",
          "DEL408E - OptiPlex 3011 (3)"}},
    };
    // Each case loads its displays in the given order; the expected texts are in list order,
    // active records first.
    for (const Case &c : cases) {
        Machine machine;
        for (const Display &d : c.displays) {
            machine.AddDisplay(d.device, d.instance, "x;Monitor", CorpusEDID(d.file), d.active);
            // A record that has an override gets "*" after its number and status.
            if (d.override) machine.AddOverride(d.device, d.instance, {CorpusEDID(d.file)});
        }
        DisplayListClass list(machine.Registry, machine.Monitors, machine.Libraries,
                              machine.Log.c_str());
        ASSERT_TRUE(list.Load()) << c.name;
        // The whole-list texts and the captions read one index at a time must agree.
        EXPECT_EQ(list.GetTexts(), c.texts) << c.name;
        EXPECT_EQ(Captions(list), c.texts) << c.name << ": one line at a time";
    }
}

// Captions change while editing: the numbers follow them.
TEST(DisplayList, NumbersFollowCaptionsThatChange) {
    Machine machine;
    machine.AddDisplay("ACR00A0", "1", "x;Monitor", CorpusEDID(Acer));
    machine.AddDisplay("DEL408E", "1", "x;Monitor", CorpusEDID(Dell));
    DisplayListClass list(machine.Registry, machine.Monitors, machine.Libraries,
                          machine.Log.c_str());
    ASSERT_TRUE(list.Load());
    ASSERT_EQ(list.GetTexts(),
              (std::vector<std::string>{"ACR00A0 - Acer H233H", "DEL408E - OptiPlex 3011"}));

    // A complete import gives the first record the second one's identification.
    char name[L_tmpnam];
    // If std::tmpnam returns null, the import file falls back to a fixed name.
    std::string path = std::tmpnam(name) ? name : "display-list-import.bin";
    Bytes dell = CorpusEDID(Dell);
    std::FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(dell.data(), 1, dell.size(), file);
    std::fclose(file);
    // The complete import gives record 0 the same caption as record 1. Record 0 keeps the plain
    // caption and record 1 becomes "(2)", so numbering follows list order.
    ASSERT_EQ(list.Get(0)->Import(path.c_str(), true), ImportResult::Imported);
    std::remove(path.c_str());
    EXPECT_EQ(list.GetTexts(),
              (std::vector<std::string>{"DEL408E - OptiPlex 3011", "DEL408E - OptiPlex 3011 (2)"}));

    // Marked for deletion, the numbered record keeps its number before the status.
    list.Get(1)->MarkDelete();
    // The status follows the number: "(2)" first, then "(delete)".
    EXPECT_EQ(list.GetTexts()[1], "DEL408E - OptiPlex 3011 (2) (delete)");

    // A name of its own makes both captions unique again.
    PropertiesClass properties;
    // Copies the record's properties, renames them and assigns them back. Once renamed, record 1's
    // caption is unique and loses its "(2)" but keeps "(delete)".
    list.Get(0)->CopyPropertiesTo(properties);
    ASSERT_TRUE(properties.SetName("Left"));
    ASSERT_TRUE(list.Get(0)->AssignProperties(properties));
    EXPECT_EQ(list.GetTexts(),
              (std::vector<std::string>{"DEL408E - Left", "DEL408E - OptiPlex 3011 (delete)"}));
}
