/*
 * Tests how the program's kept values are written to an EDID override key and read back: the
 * default name and the ZTL_ values for name, serial number, range limits and extension count.
 * Registry wraps an in-memory registry holding that key. Write calls
 * PropertiesRegistryClass::Write on a created handle, and Values enumerates the key as a load
 * does. Read feeds each value to PropertiesRegistryClass::Take, then calls Apply on the
 * properties. The cases check the stored bytes, the round trip, reading in either order,
 * case-insensitive names, values too long or missing, and that failing writes are not reported.
 */
#include "model/PropertiesClass.h"
#include "model/Unset.h"
#include "store/MemoryRegistryClass.h"
#include "store/PropertiesRegistryClass.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const char *const OverridePath =
    "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY\\TST0001\\1&2\\Device Parameters\\EDID_OVERRIDE";

using Bytes = std::vector<unsigned char>;

Bytes Text(const std::string &text) {
    return Bytes(text.begin(), text.end());
}
// a is taken by value, so the joined bytes are returned without changing the caller's.
Bytes Join(Bytes a, const Bytes &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string Name(const PropertiesClass &p) {
    char buffer[16];
    // The 16-byte buffers fit the 13-character names these tests use, with their terminator.
    EXPECT_TRUE(p.GetName(buffer, sizeof buffer));
    return buffer;
}

std::string SerialNumber(const PropertiesClass &p) {
    char buffer[16];
    EXPECT_TRUE(p.GetSerialNumber(buffer, sizeof buffer));
    return buffer;
}

// Properties as read from a base block of the given revision (which sets the rate offset) that
// announces `extensions` extension blocks.
PropertiesClass OfRevision(int revision, int extensions = 1) {
    // The first eight bytes are the base-block header, which Read needs.
    unsigned char block[128] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    // Bytes 18, 19 and 126 carry version 1, the given revision and the announced extension count;
    // every other byte stays zero.
    block[18] = 1;
    block[19] = (unsigned char)revision;
    block[126] = (unsigned char)extensions;
    PropertiesClass p;
    EXPECT_TRUE(p.Read(block, false));
    return p;
}

// Sets the vertical and horizontal rate limits and the maximum pixel clock in one call.
void SetRanges(PropertiesClass &p, int minV, int maxV, int minH, int maxH, int clock) {
    p.SetMinVRate(minV), p.SetMaxVRate(maxV), p.SetMinHRate(minH), p.SetMaxHRate(maxH);
    p.SetMaxPClock(clock);
}

struct Registry {
    MemoryRegistryClass registry;
    Registry() { registry.PutKey(OverridePath); }

    // slotsLeft is the number of free slots Write may fill; the cases show the range limits and
    // the name competing for them.
    bool Write(PropertiesClass &p, int slotsLeft) {
        RegistryClass::Key key = nullptr;
        // CreateKey on the existing override key opens it for writing; the handle is closed after
        // Write, whatever Write returns.
        EXPECT_EQ(registry.CreateKey(OverridePath, &key), 0);
        bool result = PropertiesRegistryClass::Write(p, registry, key, slotsLeft);
        registry.CloseKey(key);
        return result;
    }
    // The key's values as a load's one pass over them finds them, in the registry's order; a
    // name or value too long for its buffer is not read.
    std::vector<std::pair<std::string, Bytes>> Values() {
        std::vector<std::pair<std::string, Bytes>> values;
        RegistryClass::Key key = nullptr;
        EXPECT_EQ(registry.OpenKey(OverridePath, RegistryClass::AccessQuery, &key), 0);
        for (int index = 0;; index++) {
            char name[256];
            // KeptValueSize bounds the data buffer, so a longer value is skipped as a load would
            // skip it.
            unsigned char data[PropertiesClass::KeptValueSize];
            int length = sizeof name, type = 0, size = sizeof data;
            int result = registry.EnumValue(key, index, name, &length, &type, data, &size);
            // A name or data too long for its buffer gives MoreData; that value is skipped and the
            // pass goes on with the next index.
            if (result == RegistryClass::MoreData) continue;
            // Any other failure, including the call past the last value, ends the pass.
            if (result != 0) break;
            // EnumValue set size to the data's length, so only the bytes read are kept.
            values.push_back({name, Bytes(data, data + size)});
        }
        registry.CloseKey(key);
        return values;
    }
    // Reads the kept values among them, offered in the registry's order or the reverse.
    void Read(PropertiesClass &p, bool reversed = false) {
        std::vector<std::pair<std::string, Bytes>> values = Values();
        if (reversed) std::reverse(values.begin(), values.end());
        // Every value is offered to Take and Apply runs once after all of them, so the order of
        // values cannot decide which one wins.
        PropertiesRegistryClass kept;
        for (const auto &value : values)
            kept.Take(value.first.c_str(), value.second.data(), (int)value.second.size());
        kept.Apply(p);
    }
    // The value's bytes, or "absent".
    std::string Value(const std::string &name, RegistryClass::ValueType expectedType) {
        Bytes data;
        RegistryClass::ValueType type;
        // "absent" marks a missing value, so cases can expect it next to real byte lists.
        if (!registry.GetValue(OverridePath, name, &data, &type)) return "absent";
        EXPECT_EQ(type, expectedType) << name;
        std::string hex;
        for (unsigned char b : data) {
            char digits[4];
            // Each byte becomes two capital hex digits and a space, and the trailing space is cut
            // below, so {0x41, 0x42} gives "41 42".
            std::snprintf(digits, sizeof digits, "%02X ", b);
            hex += digits;
        }
        return hex.empty() ? hex : hex.substr(0, hex.size() - 1);
    }
    void Put(const std::string &name, const Bytes &data) {
        registry.PutValue(OverridePath, name, RegistryClass::TypeBinary, data);
    }
};

const RegistryClass::ValueType Sz = RegistryClass::TypeString;
const RegistryClass::ValueType Bin = RegistryClass::TypeBinary;

TEST(PropertiesRegistry, WritesTheProgramsOwnValues) {
    struct Case {
        const char *title;
        int revision;
        const char *name;
        bool includeName;
        const char *serial;
        bool includeSerial;
        bool ranges, includeRanges;
        int slotsLeft;
        std::string defaultValue, zName, zSerial, zRanges;
    };
    // ZTL_Name and ZTL_Serial_Number hold an include flag byte and then the text without a zero.
    // ZTL_Range_Limits holds the flag and then five limits of two bytes each, high byte first, so
    // 56, 76, 30, 83 and 170 become 00 38, 00 4C, 00 1E, 00 53 and 00 AA. The default value holds
    // the name with a zero only when the name is not included or gets no slot; an empty name needs
    // none.
    const Case cases[] = {
        {"name fits", 3, "DELL U2410", true, "", false, false, false, 2, "absent",
         "01 44 45 4C 4C 20 55 32 34 31 30", "00", "00"},
        {"name not included", 3, "AB", false, "", false, false, false, 2, "41 42 00", "00 41 42",
         "00", "00"},
        {"no slot at all", 3, "AB", true, "", false, false, false, 0, "41 42 00", "01 41 42", "00",
         "00"},
        // The range limits take the one free slot; the name survives in the default value.
        {"range limits win the last slot", 3, "AB", true, "", false, true, true, 1, "41 42 00",
         "01 41 42", "00", "01 00 38 00 4C 00 1E 00 53 00 AA"},
        {"range limits not included leave the slot", 3, "AB", true, "", false, true, false, 1,
         "absent", "01 41 42", "00", "00 00 38 00 4C 00 1E 00 53 00 AA"},
        {"empty name", 3, "", true, "S1", true, false, false, 0, "absent", "01", "01 53 31", "00"},
        {"13 characters", 3, "ABCDEFGHIJKLM", true, "", false, false, false, 1, "absent",
         "01 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D", "00", "00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        PropertiesClass p = OfRevision(c.revision, 1);
        p.SetName(c.name);
        p.SetIncludeName(c.includeName);
        p.SetSerialNumber(c.serial);
        p.SetIncludeSerialNumber(c.includeSerial);
        if (c.ranges) SetRanges(p, 56, 76, 30, 83, 170);
        p.SetIncludeRangeLimits(c.includeRanges);

        Registry r;
        // A stale default value is stored first, so an "absent" expectation proves Write deletes
        // it.
        r.registry.PutValue(OverridePath, "", "stale");
        // Write reports success in every case, even with no slot left.
        EXPECT_TRUE(r.Write(p, c.slotsLeft));
        EXPECT_EQ(r.Value("", Sz), c.defaultValue);
        EXPECT_EQ(r.Value("ZTL_Name", Bin), c.zName);
        EXPECT_EQ(r.Value("ZTL_Serial_Number", Bin), c.zSerial);
        EXPECT_EQ(r.Value("ZTL_Range_Limits", Bin), c.zRanges);
        // The extension count is written from the base block, which announced 1.
        EXPECT_EQ(r.Value("ZTL_Extensions", Bin), "01");

        // Read back into fresh properties, everything returns.
        PropertiesClass back = OfRevision(c.revision, 3);
        r.Read(back);
        EXPECT_EQ(Name(back), c.name);
        EXPECT_EQ(back.GetIncludeName(), c.includeName);
        EXPECT_EQ(SerialNumber(back), c.serial);
        EXPECT_EQ(back.GetIncludeSerialNumber(), c.includeSerial);
        EXPECT_EQ(back.GetIncludeRangeLimits(), c.includeRanges);
        // The clock returns wherever ranges were set, included or not, since ZTL_Range_Limits is
        // written either way.
        EXPECT_EQ(back.GetMaxPClock(), c.ranges ? 170 : Unset);
        EXPECT_EQ(back.GetExtensions(), 1);
    }
}

TEST(PropertiesRegistry, RatesAbove255AreKeptInSixteenBits) {
    PropertiesClass p = OfRevision(4);
    SetRanges(p, 1, 300, 255, 510, 2550);
    p.SetIncludeRangeLimits(true);
    Registry r;
    EXPECT_TRUE(r.Write(p, 3));
    // After the include flag, 1 is 00 01, 300 is 01 2C, 255 is 00 FF, 510 is 01 FE and 2550 is 09
    // F6, each high byte first.
    EXPECT_EQ(r.Value("ZTL_Range_Limits", Bin), "01 00 01 01 2C 00 FF 01 FE 09 F6");

    PropertiesClass v14 = OfRevision(4);
    r.Read(v14);
    EXPECT_EQ(v14.GetMaxVRate(), 300);
    EXPECT_EQ(v14.GetMaxHRate(), 510);
    // The values are read before the block that tells the offset, so they are judged with the
    // widest one; a fresh record (offset 0 still) keeps them until its block is read.
    PropertiesClass fresh;
    r.Read(fresh);
    EXPECT_EQ(fresh.GetMaxVRate(), 300);
    EXPECT_EQ(fresh.GetMaxHRate(), 510);
    // A 1.3 block cannot hold them: reading it drops them.
    unsigned char block[128] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    block[18] = 1;
    block[19] = 3;
    // Reading a revision 3 block after the values judges the limits by its offset, which cannot
    // hold 300 or 510. The limits are cleared while the include flag stays.
    EXPECT_TRUE(fresh.Read(block, true));
    EXPECT_TRUE(fresh.IsRangeLimitsUnset());
    EXPECT_TRUE(fresh.GetIncludeRangeLimits());
    // Rates beyond what even the widest offset reaches are dropped at once.
    r.Put("ZTL_Range_Limits", {1, 0x00, 0x01, 0x01, 0x2C, 0x00, 0xFF, 0x01, 0xFF, 0x09, 0xF6});
    PropertiesClass beyond;
    r.Read(beyond);
    EXPECT_TRUE(beyond.IsRangeLimitsUnset());
}

TEST(PropertiesRegistry, ReadsStoredValues) {
    struct Case {
        const char *title;
        // The cases show that the default value gives the name up to a line break or 13
        // characters. ZTL_Name's first byte is the include flag, any non-zero byte meaning
        // included, and it wins over the default value in either order. An empty value changes
        // nothing. A range value of one to ten bytes takes its flag and clears the old limits. Its
        // numbers are applied only when all eleven bytes are there and the clock is accepted: 180
        // is kept, while 175 leaves the clock Unset.
        std::vector<std::pair<std::string, Bytes>> values;
        std::string name;
        bool includeName;
        bool includeRanges;
        int maxPClock;
        int extensions;
    };
    // Before reading: name "Old", IncludeName true, range limits 56-76/30-83/170 not included,
    // Extensions 1.
    const Case cases[] = {
        {"nothing stored", {}, "Old", true, false, 170, 1},
        {"default value only", {{"", Text("Shown\nxx")}}, "Shown", true, false, 170, 1},
        {"default value cut at 13",
         {{"", Text("ABCDEFGHIJKLMNOP")}},
         "ABCDEFGHIJKLM",
         true,
         false,
         170,
         1},
        {"empty default value", {{"", {}}}, "", true, false, 170, 1},
        {"the program's name wins",
         {{"", Text("Shown")}, {"ZTL_Name", Text("\x01Kept")}},
         "Kept",
         true,
         false,
         170,
         1},
        {"include flag without a name", {{"ZTL_Name", {0}}}, "", false, false, 170, 1},
        {"empty name value is ignored", {{"ZTL_Name", {}}}, "Old", true, false, 170, 1},
        {"name stops at a zero",
         {{"ZTL_Name", Join({2}, Text("AB\0CD"))}},
         "AB",
         true,
         false,
         170,
         1},
        {"range limits of one byte", {{"ZTL_Range_Limits", {1}}}, "Old", true, true, Unset, 1},
        {"range limits too short",
         {{"ZTL_Range_Limits", {0, 0, 50, 0, 75, 0, 30, 0, 80, 0}}},
         "Old",
         true,
         false,
         Unset,
         1},
        {"range limits",
         {{"ZTL_Range_Limits", {1, 0, 50, 0, 75, 0, 30, 0, 80, 0, 180}}},
         "Old",
         true,
         true,
         180,
         1},
        {"invalid range limits",
         {{"ZTL_Range_Limits", {1, 0, 50, 0, 75, 0, 30, 0, 80, 0, 175}}},
         "Old",
         true,
         true,
         Unset,
         1},
        {"extensions", {{"ZTL_Extensions", {3}}}, "Old", true, false, 170, 3},
        {"names in any case",
         {{"zTL_name", Text("\x01Lower")}, {"ZTL_EXTENSIONS", {2}}},
         "Lower",
         true,
         false,
         170,
         2},
        {"empty extensions value is ignored", {{"ZTL_Extensions", {}}}, "Old", true, false, 170, 1},
        // A value larger than the buffer cannot be read and changes nothing.
        {"oversized name value", {{"ZTL_Name", Bytes(257, 'x')}}, "Old", true, false, 170, 1},
    };
    // The registry's order of the values does not change what is read.
    for (bool reversed : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.title << (reversed ? ", reversed" : ""));
            Registry r;
            for (const auto &value : c.values)
                r.Put(value.first, value.second);
            PropertiesClass p = OfRevision(3, 1);
            p.SetName("Old");
            // The ranges are set but not included, so a case that reads no range value must still
            // find 170 and IncludeRangeLimits false.
            SetRanges(p, 56, 76, 30, 83, 170);
            // Each case runs twice, with the values offered in the registry's order and then
            // reversed.
            r.Read(p, reversed);
            EXPECT_EQ(Name(p), c.name);
            EXPECT_EQ(p.GetIncludeName(), c.includeName);
            EXPECT_EQ(p.GetIncludeRangeLimits(), c.includeRanges);
            EXPECT_EQ(p.GetMaxPClock(), c.maxPClock);
            EXPECT_EQ(p.GetExtensions(), c.extensions);
        }
    }
}

// The kept values are known by their names in any letter case, as the registry knows them; any
// other value is left to the caller.
TEST(PropertiesRegistry, TakesKeptValuesByNameInAnyCase) {
    // Only the five kept names match, in any letter case. A name one character short or long, one
    // with a trailing space, a lone space and a block's name "0" are all refused.
    const std::pair<const char *, bool> names[] = {
        {"", true},
        {"ZTL_Name", true},
        {"zTL_name", true},
        {"ZTL_NAME", true},
        {"ztl_serial_NUMBER", true},
        {"ZTL_Range_limits", true},
        {"Ztl_Extensions", true},
        {"0", false},
        {"ZTL_Nam", false},
        {"ZTL_Names", false},
        {"ZTL_Name ", false},
        {" ", false},
    };
    for (const auto &name : names) {
        PropertiesRegistryClass kept;
        const unsigned char byte = 1;
        // Take's result tells whether the name was a kept one; the data is the same single byte
        // for every name.
        EXPECT_EQ(kept.Take(name.first, &byte, 1), name.second) << '"' << name.first << '"';
    }
}

TEST(PropertiesRegistry, IncludedRangeLimitsWithoutValuesAreNotWritten) {
    Registry r;
    r.Put("ZTL_Range_Limits", {1});
    PropertiesClass p = OfRevision(3);
    r.Read(p);
    // A range value holding only the include flag leaves the limits unset but included.
    EXPECT_TRUE(p.GetIncludeRangeLimits());
    EXPECT_TRUE(p.IsRangeLimitsUnset());
    char text[80];
    // Neither GetText nor GetSlotsNeeded finds anything, so included limits without values take no
    // slot.
    EXPECT_FALSE(p.GetText(0, text, sizeof text));
    EXPECT_EQ(p.GetSlotsNeeded(), 0);
}

// Every value that is not read leaves exactly its own fields as they were: one that is missing,
// and one longer than a kept value can be, which a query into a buffer of that size could not
// have read.
TEST(PropertiesRegistry, ValuesNotReadLeaveTheirFields) {
    struct Case {
        int missing; // the kept value not read
        std::string name, serial;
        bool includeName, includeSerial, includeRanges;
        int maxPClock, extensions;
    };
    // With ZTL_Name present, the name is "Kept" and not included, from its flag 0. Without it, the
    // name comes from the default value and IncludeName keeps its earlier true. A missing serial
    // number, range limits or extension count keeps "Old", 170 or the block's 1, and its include
    // flag stays false.
    const Case cases[] = {
        // The default value: ZTL_Name gives the name anyway.
        {PropertiesClass::KeptDefaultName, "Kept", "SN", false, true, true, 180, 3},
        // ZTL_Name: the default value's name.
        {PropertiesClass::KeptName, "Shown", "SN", true, true, true, 180, 3},
        {PropertiesClass::KeptSerialNumber, "Kept", "Old", false, false, true, 180, 3},
        {PropertiesClass::KeptRangeLimits, "Kept", "SN", false, true, false, 170, 3},
        {PropertiesClass::KeptExtensions, "Kept", "SN", false, true, true, 180, 1},
    };
    // In KeptValue order.
    const Bytes stored[PropertiesClass::KeptValueCount] = {Join(Text("Shown"), {0}),
                                                           Join({0}, Text("Kept")),
                                                           Join({1}, Text("SN")),
                                                           {1, 0, 50, 0, 75, 0, 30, 0, 80, 0, 180},
                                                           {3}};
    // One byte longer than a kept value may be; Take still accepts its name, but Apply uses none
    // of its data.
    const Bytes tooLong(PropertiesClass::KeptValueSize + 1, 'x');
    for (bool offered : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "value " << c.missing << (offered ? " too long" : " missing"));
            PropertiesRegistryClass kept;
            for (int value = 0; value < PropertiesClass::KeptValueCount; value++) {
                const char *name = PropertiesClass::GetKeptValueName(value);
                // Depending on the outer loop, the chosen value is either skipped or offered with
                // the too-long data.
                if (value != c.missing)
                    EXPECT_TRUE(kept.Take(name, stored[value].data(), (int)stored[value].size()));
                else if (offered)
                    EXPECT_TRUE(kept.Take(name, tooLong.data(), (int)tooLong.size()));
            }
            PropertiesClass p = OfRevision(3, 1);
            p.SetName("Old");
            p.SetSerialNumber("Old");
            SetRanges(p, 56, 76, 30, 83, 170);
            kept.Apply(p);
            EXPECT_EQ(Name(p), c.name);
            EXPECT_EQ(SerialNumber(p), c.serial);
            EXPECT_EQ(p.GetIncludeName(), c.includeName);
            EXPECT_EQ(p.GetIncludeSerialNumber(), c.includeSerial);
            EXPECT_EQ(p.GetIncludeRangeLimits(), c.includeRanges);
            EXPECT_EQ(p.GetMaxPClock(), c.maxPClock);
            EXPECT_EQ(p.GetExtensions(), c.extensions);
        }
    }
}

// A value that cannot be written is not reported, and the others are still written.
TEST(PropertiesRegistry, FailingWritesAreNotReported) {
    // The names are in the order Write sets them, which the ordinals below count.
    const char *const names[] = {"", "ZTL_Name", "ZTL_Serial_Number", "ZTL_Range_Limits",
                                 "ZTL_Extensions"};
    for (int failing = 0; failing < 5; failing++) {
        for (bool deleteDefault : {false, true}) {
            SCOPED_TRACE(testing::Message() << "value \"" << names[failing] << "\""
                                            << (deleteDefault ? ", default deleted" : ""));
            PropertiesClass p = OfRevision(3);
            p.SetName("AB");
            p.SetIncludeName(deleteDefault); // a name in the EDID needs no default value
            Registry r;
            r.registry.PutValue(OverridePath, "", "stale");
            MemoryRegistryClass::Operation op = MemoryRegistryClass::OpSetValue;
            // When the name is not included, Write sets the default value first, so SetValue calls
            // 1 to 5 are the five values and value i is call i+1. When the name is included, the
            // default value is deleted instead. The four ZTL_ values are then SetValue calls 1 to
            // 4, and the default's failure goes on the first DeleteValue.
            int ordinal = deleteDefault ? failing : failing + 1;
            if (failing == 0 && deleteDefault) op = MemoryRegistryClass::OpDeleteValue, ordinal = 1;
            r.registry.FailCall(op, ordinal, RegistryClass::AccessDenied);
            // Write still reports success though one call failed.
            EXPECT_TRUE(r.Write(p, 2));
            // The default value keeps its old contents when the call fails.
            std::string expected = failing == 0    ? "73 74 61 6C 65 00"
                                   : deleteDefault ? "absent"
                                                   : "41 42 00";
            // For value 0, the stale contents remain whether the failed call was a set or a
            // delete.
            EXPECT_EQ(r.Value("", Sz), expected);
            for (int i = 1; i < 5; i++)
                EXPECT_EQ(r.registry.HasValue(OverridePath, names[i]), i != failing) << names[i];
        }
    }
}

} // namespace
