/*
 * Tests how a display load reads its EDID override key from an in-memory registry. Each case
 * builds one display instance with a description, a recorded EDID and an override key holding
 * chosen values, then loads it. The checks cover which 128-byte blocks were taken, whether an
 * override was found, and which of the program's kept values were applied. The second test reads
 * the registry's call log to check that the override key is read by enumerating its values once,
 * with no query of single values.
 */
#include "model/DisplayClass.h"
#include "model/Unset.h"
#include "store/DisplayKeys.h"
#include "store/MemoryRegistryClass.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The instance key of the display that Load("TST0001", "1&2") reads; the parameters and override
// keys sit below it.
const std::string Instance = std::string(DisplayKeys::Branch) + "\\TST0001\\1&2";
const std::string Parameters = Instance + "\\" + DisplayKeys::Parameters;
const std::string OverrideKey = Parameters + "\\" + DisplayKeys::Override;

const RegistryClass::ValueType Bin = RegistryClass::TypeBinary;
const RegistryClass::ValueType Sz = RegistryClass::TypeString;

// A block of `size` bytes (128 unless told) whose bytes tell it from the others; a base block
// starts with the header.
Bytes Block(int number, int size = 128) {
    Bytes block(size);
    for (int i = 0; i < size; i++)
        block[i] = (unsigned char)(number * 31 + i * 7 + 1);
    // Only block 0 gets the eight header bytes over its first bytes; a base block made from any
    // other number lacks them and is rejected.
    if (number == 0) {
        const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
        std::copy(header, header + 8, block.begin());
    }
    return block;
}

Bytes Text(const std::string &text, bool terminated = false) {
    Bytes bytes(text.begin(), text.end());
    // A terminated text matches what a string value holds; unterminated text lets a case store a
    // name without its zero.
    if (terminated) bytes.push_back(0);
    return bytes;
}

struct Value {
    std::string Name;
    RegistryClass::ValueType Type;
    Bytes Data;
};

// One display with a recorded EDID and an override key holding the given values, loaded as the
// display list loads it.
struct OneDisplay {
    MemoryRegistryClass Registry;
    DisplayClass Display;

    explicit OneDisplay(const std::vector<Value> &values) {
        Registry.PutValue(Instance, DisplayKeys::Description, "x;Test");
        Registry.PutValue(Parameters, DisplayKeys::RecordedEDID, Bin, Block(0));
        Registry.PutKey(OverrideKey);
        for (const Value &value : values)
            Registry.PutValue(OverrideKey, value.Name, value.Type, value.Data);
        // The registry is handed to the display before Load, which reads all its keys through it.
        Display.SetStorage(&Registry, nullptr, nullptr);
    }
    bool Load() { return Display.Load("TST0001", "1&2"); }
    Bytes EDIDBlock(int block) {
        // Block n starts at byte n*128 of the display's EDID, so block 3 spans bytes 384 to 511.
        const unsigned char *bytes = Display.GetEDID() + block * 128;
        return Bytes(bytes, bytes + 128);
    }
    std::string Name() {
        // 16 bytes hold every name these cases load, with its terminator.
        char name[16];
        Display.GetProperties().GetName(name, sizeof name);
        return name;
    }
};

// What a load takes from the override key: the blocks "0" to "3" and the program's own values,
// found by name in one pass over the key's values, each read as a query of it would read it.
TEST(OverrideLoad, ReadsEachValueByItsName) {
    const std::string longName(300, 'x');
    struct Case {
        const char *title;
        std::vector<Value> values;
        int failingEnumeration; // the EnumValue call that fails, from 1; 0 for none
        bool override;
        std::vector<int> blocks; // the override blocks loaded; the others stay zero
        std::string name;
        // The count applied from ZTL_Extensions, or Unset when none was applied.
        int extensions;
    };
    // The cases show the rules: a base block is taken when it starts with the header and has at
    // most 256 bytes, while an extension block of 127 or 257 bytes is left empty and one of 130 is
    // cut to its first 128. A value name of 301 characters matches nothing and does not stop the
    // pass. When the base block is rejected or missing, nothing from the key is applied, not even
    // the name or the extension count.
    const Case cases[] = {
        {"a key with only the base block", {{"0", Bin, Block(0)}}, 0, true, {0}, "", Unset},
        {"every block and value",
         {{"0", Bin, Block(0)},
          {"1", Bin, Block(1)},
          {"2", Bin, Block(2)},
          {"3", Bin, Block(3)},
          {"", Sz, Text("Desk", true)},
          {"ZTL_Name", Bin, Text("\x01Kept")},
          {"ZTL_Extensions", Bin, {3}}},
         0,
         true,
         {0, 1, 2, 3},
         "Kept",
         3},
        {"names in another case",
         {{"0", Bin, Block(0)}, {"zTL_name", Bin, Text("\x01Lower")}, {"ztl_EXTENSIONS", Bin, {2}}},
         0,
         true,
         {0},
         "Lower",
         2},
        {"the default value",
         {{"0", Bin, Block(0)}, {"", Sz, Text("Desk", true)}},
         0,
         true,
         {0},
         "Desk",
         Unset},
        // Sorted between "0" and "1", and after "", by the in-memory registry.
        {"unknown values with very long names before ours",
         {{"0", Bin, Block(0)},
          {"!" + longName, Bin, {1}},
          {"0" + longName, Bin, Block(0)},
          {"1", Bin, Block(1)},
          {"ZTL_Extensions", Bin, {3}}},
         0,
         true,
         {0, 1},
         "",
         3},
        {"an over-long base block is no override",
         {{"0", Bin, Block(0, 257)}, {"1", Bin, Block(1)}, {"ZTL_Name", Bin, Text("\x01Kept")}},
         0,
         false,
         {},
         "",
         Unset},
        {"a base block of 256 bytes", {{"0", Bin, Block(0, 256)}}, 0, true, {0}, "", Unset},
        {"an over-long extension block is left empty",
         {{"0", Bin, Block(0)}, {"1", Bin, Block(1, 257)}, {"2", Bin, Block(2)}},
         0,
         true,
         {0, 2},
         "",
         Unset},
        {"an over-long kept value is not read",
         {{"0", Bin, Block(0)}, {"ZTL_Extensions", Bin, Bytes(257, 3)}},
         0,
         true,
         {0},
         "",
         Unset},
        {"a base block without the header is no override",
         {{"0", Bin, Block(5)}, {"1", Bin, Block(1)}},
         0,
         false,
         {},
         "",
         Unset},
        {"a short extension block is left empty",
         {{"0", Bin, Block(0)}, {"1", Bin, Block(1, 127)}, {"2", Bin, Block(2, 130)}},
         0,
         true,
         {0, 2},
         "",
         Unset},
        {"types are not looked at",
         {{"0", Sz, Block(0)},
          {"1", Sz, Block(1)},
          {"", Bin, Text("Desk")},
          {"ZTL_Extensions", Sz, {2}}},
         0,
         true,
         {0, 1},
         "Desk",
         2},
        {"no base block",
         {{"1", Bin, Block(1)}, {"ZTL_Extensions", Bin, {2}}},
         0,
         false,
         {},
         "",
         Unset},
        {"the first enumeration fails",
         {{"0", Bin, Block(0)}, {"1", Bin, Block(1)}},
         1,
         false,
         {},
         "",
         Unset},
        // The values not reached are as missing ones: "2" and "ZTL_Extensions" are after it.
        {"an enumeration after the base block fails",
         {{"0", Bin, Block(0)},
          {"1", Bin, Block(1)},
          {"2", Bin, Block(2)},
          {"ZTL_Extensions", Bin, {2}}},
         3,
         true,
         {0, 1},
         "",
         Unset},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        OneDisplay display(c.values);
        // The ordinal counts EnumValue calls from 1, so 3 fails the third enumeration, that of
        // index 2. The values are ordered "0", "1", "2", "ZTL_Extensions", so only blocks 0 and 1
        // were read by then.
        if (c.failingEnumeration)
            display.Registry.FailCall(MemoryRegistryClass::OpEnumValue, c.failingEnumeration,
                                      RegistryClass::AccessDenied);
        // A load succeeds even when the override is rejected or its enumeration fails; only
        // HasOverride and the loaded data differ.
        ASSERT_TRUE(display.Load());
        EXPECT_EQ(display.Display.HasOverride(), c.override);
        for (int block = 0; block < 4; block++) {
            bool loaded = std::count(c.blocks.begin(), c.blocks.end(), block) != 0;
            // Blocks not loaded must stay all zero.
            EXPECT_EQ(display.EDIDBlock(block), loaded ? Block(block) : Bytes(128, 0))
                << "block " << block;
        }
        EXPECT_EQ(display.Name(), c.name);
        EXPECT_EQ(display.Display.GetProperties().GetExtensions(), c.extensions);
        // The load closes every key it opens, even when an enumeration fails.
        EXPECT_EQ(display.Registry.GetOpenKeyCount(), 0);
    }
}

// The override key is read in one pass: an enumeration of each value and one past the last,
// and no query of single values.
TEST(OverrideLoad, ReadsTheOverrideKeyInOnePass) {
    OneDisplay display({{"0", Bin, Block(0)},
                        {"1", Bin, Block(1)},
                        {"", Sz, Text("Desk", true)},
                        {"ZTL_Name", Bin, Text("\x01Kept")},
                        {"ZTL_Extensions", Bin, {1}}});
    ASSERT_TRUE(display.Load());
    ASSERT_TRUE(display.Display.HasOverride());
    const std::vector<std::string> &log = display.Registry.GetCallLog();
    // The first "CloseKey" after the override key's open ends its pass; everything logged between
    // the two is the pass.
    auto open = std::find(log.begin(), log.end(), "OpenKey " + OverrideKey);
    ASSERT_NE(open, log.end());
    auto close = std::find(open, log.end(), "CloseKey");
    ASSERT_NE(close, log.end());
    // Five values take enumerations 0 to 4. The sixth, at index 5, fails with 259 and ends the
    // pass, and no other call comes between the open and the close.
    EXPECT_EQ(std::vector<std::string>(open + 1, close),
              (std::vector<std::string>{"EnumValue 0", "EnumValue 1", "EnumValue 2", "EnumValue 3",
                                        "EnumValue 4", "EnumValue 5 -> 259"}));
    EXPECT_EQ(display.Registry.GetCallCount(MemoryRegistryClass::OpEnumValue), 6);
}

} // namespace
