/*
 * Tests PropertiesClass, which reads a 128-byte base block and writes it back: the product ID,
 * serial ID, extension count, range limits, name and serial number. It keeps include flags for the
 * three descriptors and judges range limits against a rate offset set by the block's revision. It
 * also compares properties and pastes them between displays. Block builds a block whose four
 * 18-byte slots hold detailed timings or dummy descriptors. Read with fromOverride true also sets
 * include flags from the descriptors found. Write puts included descriptors into dummy slots, and
 * most tests read back what they wrote.
 */
#include "model/PropertiesClass.h"
#include "model/Unset.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An 18-byte detailed timing used as filler; only its non-zero first byte matters here, since that
// is what tells a timing from a descriptor.
const unsigned char Dtd[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                               0x2C, 0x45, 0x00, 0xC4, 0x8E, 0x21, 0x00, 0x00, 0x1E};

// A base block with the given version whose four descriptor slots are detailed timings ('D') or
// dummy descriptors ('-'), as the display record leaves them before the properties are written.
struct Block {
    // The first eight bytes are the block header, and every other byte starts at zero.
    unsigned char bytes[128] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    explicit Block(int revision = 3, const char *slots = "D---") {
        // Bytes 18 and 19 get 1 and the revision, which the traces print as 1.3 or 1.4.
        bytes[18] = 1;
        bytes[19] = (unsigned char)revision;
        for (int j = 0; j < 4; j++) {
            // A dummy descriptor is all zero except for tag 0x10 in byte 3.
            if (slots[j] == 'D')
                std::memcpy(Slot(j), Dtd, 18);
            else
                Slot(j)[3] = 0x10;
        }
    }
    // Slot j starts at 54 + 18 × j, so the four slots cover bytes 54 to 125 and stop just before
    // byte 126, the extension count.
    unsigned char *Slot(int j) { return bytes + 54 + 18 * j; }
    // The slot is zeroed first, so a descriptor shorter than 18 bytes is padded with zeros.
    void Put(int j, std::vector<unsigned char> descriptor) {
        std::memset(Slot(j), 0, 18);
        std::memcpy(Slot(j), descriptor.data(), descriptor.size());
    }
    std::vector<unsigned char> SlotBytes(int j) { return {Slot(j), Slot(j) + 18}; }
    // The slot holding the descriptor with `tag`, or -1.
    int Find(unsigned char tag) {
        // A descriptor begins with three zero bytes; a timing's non-zero first byte keeps it from
        // matching.
        for (int j = 0; j < 4; j++)
            if (Slot(j)[0] == 0 && Slot(j)[1] == 0 && Slot(j)[2] == 0 && Slot(j)[3] == tag)
                return j;
        return -1;
    }
};

// Only the five header bytes and the text are built; Put pads the rest with zeros, so a text
// without a line feed is followed by a zero byte.
std::vector<unsigned char> TextDescriptor(unsigned char tag, const std::string &text) {
    std::vector<unsigned char> d = {0, 0, 0, tag, 0};
    for (char c : text) d.push_back((unsigned char)c);
    return d;
}

// Bytes 5 to 8 are the rate bounds, byte 9 is the clock in tens of MHz (17 for 170 MHz), and byte
// 10 is as given; a line feed and spaces follow.
std::vector<unsigned char> RangeDescriptor(unsigned char flags, int minV, int maxV, int minH,
                                           int maxH, int clock, unsigned char byte10 = 0) {
    return {0,
            0,
            0,
            0xFD,
            flags,
            (unsigned char)minV,
            (unsigned char)maxV,
            (unsigned char)minH,
            (unsigned char)maxH,
            (unsigned char)clock,
            byte10,
            0x0A,
            0x20,
            0x20,
            0x20,
            0x20,
            0x20,
            0x20};
}

// Sixteen bytes hold the 7-character ID or a 13-character text with its terminator.
std::string ProductID(const PropertiesClass &p) {
    char buffer[16];
    EXPECT_TRUE(p.GetProductID(buffer, sizeof buffer));
    return buffer;
}

std::string Name(const PropertiesClass &p) {
    char buffer[16];
    EXPECT_TRUE(p.GetName(buffer, sizeof buffer));
    return buffer;
}

std::string SerialNumber(const PropertiesClass &p) {
    char buffer[16];
    EXPECT_TRUE(p.GetSerialNumber(buffer, sizeof buffer));
    return buffer;
}

// GetText returns false for rows with nothing to show, and those read as "(none)".
std::string Text(const PropertiesClass &p, int row) {
    char buffer[80];
    return p.GetText(row, buffer, sizeof buffer) ? buffer : "(none)";
}

// Only the values are set; the include flag for range limits stays off.
PropertiesClass WithRanges(int minV, int maxV, int minH, int maxH, int clock) {
    PropertiesClass p;
    p.SetMinVRate(minV);
    p.SetMaxVRate(maxV);
    p.SetMinHRate(minH);
    p.SetMaxHRate(maxH);
    p.SetMaxPClock(clock);
    return p;
}

// Properties as read from a block of the given revision, which sets the rate offset.
PropertiesClass OfRevision(int revision) {
    Block block(revision);
    PropertiesClass p;
    EXPECT_TRUE(p.Read(block.bytes, false));
    return p;
}

TEST(PropertiesClass, InitialState) {
    PropertiesClass p;
    EXPECT_EQ(ProductID(p), "");
    EXPECT_EQ(p.GetSerialID(), Unset64);
    // The name is included from the start, while the serial number and range limits are not.
    EXPECT_TRUE(p.GetIncludeName());
    EXPECT_FALSE(p.GetIncludeSerialNumber());
    EXPECT_FALSE(p.GetIncludeRangeLimits());
    // Unset range limits count as valid.
    EXPECT_TRUE(p.IsRangeLimitsUnset());
    EXPECT_TRUE(p.IsRangeLimitsValid());
    EXPECT_EQ(p.GetExtensions(), Unset);
    EXPECT_EQ(p.GetSlotsNeeded(), 0);
    EXPECT_FALSE(p.IsValid()); // no product ID, no serial ID
}

// Bytes 8 and 9 hold three 5-bit letters, each '@' plus its field, and bytes 10 and 11 hold the
// product code low byte first. For example, 0x41D0 splits into 16, 14, 16, giving "PNP", and FF 09
// reads as "09FF".
TEST(PropertiesClass, ProductIDCodec) {
    struct Case {
        unsigned char b8, b9, b10, b11;
        const char *id;
        bool textValid;
        bool reencodes; // bit 7 of byte 8 is not kept
    };
    const Case cases[] = {
        {0x41, 0xD0, 0xFF, 0x09, "PNP09FF", true, true},
        {0x04, 0x69, 0xA1, 0x24, "ACI24A1", true, true},
        {0x10, 0xAC, 0xB7, 0xA0, "DELA0B7", true, true},
        {0xC1, 0xD0, 0xFF, 0x09, "PNP09FF", true, false},
        // A manufacturer field of 0 gives three '@'.
        {0x00, 0x00, 0x00, 0x00, "@@@0000", false, true},
        {0x7F, 0xFF, 0xCD, 0xAB, "___ABCD", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        Block block;
        block.bytes[8] = c.b8, block.bytes[9] = c.b9, block.bytes[10] = c.b10;
        block.bytes[11] = c.b11;
        PropertiesClass p;
        ASSERT_TRUE(p.Read(block.bytes, false));
        EXPECT_EQ(ProductID(p), c.id);
        EXPECT_TRUE(p.IsProductIDValid());
        // Fields of 0 or 31 give '@' or '_', which encode and decode but are not letters, so only
        // the text check fails.
        EXPECT_EQ(p.IsProductIDTextValid(), c.textValid);

        Block out;
        ASSERT_TRUE(p.Write(out.bytes));
        // Bit 7 of byte 8 lies outside the three fields, so 0xC1 comes back as 0x41.
        EXPECT_EQ(out.bytes[8], c.reencodes ? c.b8 : c.b8 & 0x7F);
        EXPECT_EQ(out.bytes[9], c.b9);
        EXPECT_EQ(out.bytes[10], c.b10);
        EXPECT_EQ(out.bytes[11], c.b11);
    }
}

TEST(PropertiesClass, ProductIDTexts) {
    struct Case {
        const char *typed, *stored;
        bool valid, textValid;
    };
    const Case cases[] = {
        {"PNP09FF", "PNP09FF", true, true},
        {"pnp09ff", "PNP09FF", true, true},
        {"DEL0A0B7x", "DEL0A0B", true, true}, // cut to 7 characters
        {"PNP09F", "PNP09F", false, false},
        {"PNP09FG", "PNP09FG", false, false},
        {"P?P09FF", "P?P09FF", false, false},
        {"[\\]0000", "[\\]0000", true, false},
        {"", "", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        PropertiesClass p;
        // Typed IDs are upper-cased and cut to 7 characters. An ID is valid with 7 characters:
        // three that fit the 5-bit letter fields ('[', '\' and ']' do, '?' does not) and four hex
        // digits.
        ASSERT_TRUE(p.SetProductID(c.typed));
        EXPECT_EQ(ProductID(p), c.stored);
        EXPECT_EQ(p.IsProductIDValid(), c.valid);
        EXPECT_EQ(p.IsProductIDTextValid(), c.textValid);
        // An invalid ID leaves the block's bytes as they were.
        Block out;
        // The ID bytes start at 0xEE, so the check below can tell whether Write touched them.
        std::memset(out.bytes + 8, 0xEE, 4);
        ASSERT_TRUE(p.Write(out.bytes));
        if (!c.valid)
            EXPECT_EQ(out.bytes[8] & out.bytes[9] & out.bytes[10] & out.bytes[11], 0xEE);
        else
            EXPECT_NE(out.bytes[8], 0xEE);
    }
    PropertiesClass p;
    EXPECT_FALSE(p.SetProductID(nullptr));
}

TEST(PropertiesClass, RegisteredIDAndReset) {
    struct Case {
        const char *deviceKey, *registered;
    };
    const Case cases[] = {
        {"Default_Monitor", "PNP09FF"},
        {"default_monitor", "DEFAULT"},
        {"dela0b7", "DELA0B7"},
        {"SAM0F99_extra", "SAM0F99"},
    };
    for (const Case &c : cases) {
        PropertiesClass p;
        // Most keys give their first 7 characters upper-cased, but "Default_Monitor" gives PNP09FF
        // while "default_monitor" gives DEFAULT, so that one key is matched with its case.
        ASSERT_TRUE(p.SetRegisteredID(c.deviceKey));
        p.SetProductID("ABC1234");
        EXPECT_TRUE(p.IsProductIDChanged());
        // ResetProductID returns to the registered ID, after which the ID no longer counts as
        // changed.
        ASSERT_TRUE(p.ResetProductID());
        EXPECT_EQ(ProductID(p), c.registered);
        EXPECT_FALSE(p.IsProductIDChanged());
    }
}

TEST(PropertiesClass, SerialID) {
    struct Case {
        long long value;
        bool valid;
    };
    const Case cases[] = {
        {0, true},   {16843009, true},      {4294967295LL, true},
        {-1, false}, {4294967296LL, false}, {Unset64, false},
    };
    for (const Case &c : cases) {
        PropertiesClass p;
        // Valid IDs run from 0 to 4294967295 and fill bytes 12 to 15; 16843009 is 0x01010101.
        p.SetSerialID(c.value);
        EXPECT_EQ(p.IsSerialIDValid(), c.valid) << c.value;
        Block out;
        std::memset(out.bytes + 12, 0xEE, 4);
        ASSERT_TRUE(p.Write(out.bytes));
        // The bytes are combined low byte first; byte 15 is widened before its shift, because
        // shifting an int by 24 overflows for bytes of 0x80 and up.
        long long written = out.bytes[12] | out.bytes[13] << 8 | out.bytes[14] << 16 |
                            (long long)out.bytes[15] << 24;
        EXPECT_EQ(written, c.valid ? c.value : 0xEEEEEEEELL) << c.value;
        if (!c.valid) continue;
        PropertiesClass back;
        ASSERT_TRUE(back.Read(out.bytes, false));
        EXPECT_EQ(back.GetSerialID(), c.value); // never negative
    }
}

TEST(PropertiesClass, TextDescriptorLayouts) {
    struct Case {
        std::string name;
        std::vector<unsigned char> tail; // bytes 5-17
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLM", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M'}},
        {"ABCDEFGHIJKL", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 0x0A}},
        {"ABCDEFGHIJK", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 0x0A, 0x20}},
        {"A", {'A', 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}},
    };
    // The text takes bytes 5 to 17, 13 in all. A full text has no terminator, and a shorter one
    // gets a line feed and then spaces.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PropertiesClass p;
        p.SetName(c.name.c_str());
        p.SetSerialNumber(c.name.c_str());
        p.SetIncludeSerialNumber(true);
        // The name takes the first dummy slot, 1, and the serial number, now included, takes slot
        // 2.
        Block block(3, "D---");
        ASSERT_TRUE(p.Write(block.bytes));
        std::vector<unsigned char> expected = {0, 0, 0, 0xFC, 0};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(block.SlotBytes(1), expected);
        expected[3] = 0xFF;
        EXPECT_EQ(block.SlotBytes(2), expected);
        EXPECT_EQ(block.Find(0x10), 3); // nothing else was written

        PropertiesClass back;
        // Reading as an override strips the line feed and padding again.
        ASSERT_TRUE(back.Read(block.bytes, true));
        EXPECT_EQ(Name(back), c.name);
        EXPECT_EQ(SerialNumber(back), c.name);
    }
    // Setters keep 13 characters.
    PropertiesClass p;
    p.SetName("ABCDEFGHIJKLMNOP");
    EXPECT_EQ(Name(p), "ABCDEFGHIJKLM");
    EXPECT_TRUE(p.IsNameValid());
}

TEST(PropertiesClass, ReadingTextDescriptors) {
    struct Case {
        const char *title;
        std::vector<unsigned char> descriptor;
        bool fromOverride;
        bool has, include;
        std::string name;
    };
    const Case cases[] = {
        {"line feed ends the text", TextDescriptor(0xFC, "DELL\nXX"), false, true, false, "DELL"},
        {"zero ends the text", TextDescriptor(0xFC, "DE"), false, true, false, "DE"},
        {"override includes it", TextDescriptor(0xFC, "DELL\n"), true, true, true, "DELL"},
        {"byte 2 must be zero", {0, 0, 1, 0xFC, 0, 'X'}, true, false, false, "old"},
        {"no name", TextDescriptor(0xFE, "DELL\n"), true, false, false, "old"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // Slot 2's timing is replaced by the case's descriptor; the name starts as "old" and not
        // included, so a case that finds no name keeps both.
        Block block(3, "DDD-");
        block.Put(2, c.descriptor);
        PropertiesClass p;
        p.SetName("old");
        p.SetIncludeName(false);
        // A non-override read takes the name but leaves the include flag off, while an override
        // switches it on. A non-zero byte 2, or a tag other than 0xFC, means no name.
        ASSERT_TRUE(p.Read(block.bytes, c.fromOverride));
        EXPECT_EQ(Name(p), c.name);
        EXPECT_EQ(p.GetIncludeName(), c.include);
    }
    // The first name descriptor counts; the same rules hold for the serial number.
    Block block(3, "D---");
    block.Put(1, TextDescriptor(0xFF, "123\n"));
    block.Put(2, TextDescriptor(0xFC, "first\n"));
    block.Put(3, TextDescriptor(0xFC, "second\n"));
    PropertiesClass p;
    // Read as an override, the serial number in slot 1 is taken and its include flag is set.
    ASSERT_TRUE(p.Read(block.bytes, true));
    EXPECT_EQ(Name(p), "first");
    EXPECT_EQ(SerialNumber(p), "123");
    EXPECT_TRUE(p.GetIncludeSerialNumber());
    // Row 1 of the texts is the name, and row 2 is the serial number.
    EXPECT_EQ(Text(p, 1), "Name: first");
    EXPECT_EQ(Text(p, 2), "Serial number: 123");
    EXPECT_FALSE(p.Read(nullptr, true));
}

TEST(PropertiesClass, RangeLimitValidity) {
    struct Case {
        int revision;
        int minV, maxV, minH, maxH, clock;
        bool minVValid, maxVValid, minHValid, maxHValid, clockValid, valid;
    };
    // U is short for Unset in the table below.
    const int U = Unset;
    const Case cases[] = {
        {3, 50, 75, 30, 80, 170, true, true, true, true, true, true},
        {3, 75, 75, 80, 80, 10, true, true, true, true, true, true},
        {3, 76, 75, 81, 80, 2550, false, false, false, false, true, false},
        {3, 0, 255, 1, 256, 2560, false, true, true, false, false, false},
        {4, 1, 510, 256, 300, 170, true, true, true, true, true, true},
        {4, 1, 511, 30, 80, 170, true, false, true, true, true, false},
        {3, 50, 300, 30, 80, 165, true, false, true, true, false, false},
        // A bound out of range does not make the other one invalid.
        {3, 100, U, 30, 80, 170, true, false, true, true, true, false},
        {3, U, U, U, U, U, false, false, false, false, false, true}, // unset counts as valid
        {3, U, U, U, U, 0, false, false, false, false, false, false},
    };
    // Under 1.3, rates run from 1 to 255 and clocks are multiples of 10 from 10 to 2550 MHz. A
    // minimum above its maximum makes both invalid. Under 1.4, the offset lets a bound reach 510.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "1." << c.revision << " " << c.minV << "-" << c.maxV
                                        << " " << c.minH << "-" << c.maxH << " " << c.clock);
        PropertiesClass p = OfRevision(c.revision);
        p.SetMinVRate(c.minV), p.SetMaxVRate(c.maxV), p.SetMinHRate(c.minH);
        p.SetMaxHRate(c.maxH), p.SetMaxPClock(c.clock);
        EXPECT_EQ(p.IsMinVRateValid(), c.minVValid);
        EXPECT_EQ(p.IsMaxVRateValid(), c.maxVValid);
        EXPECT_EQ(p.IsMinHRateValid(), c.minHValid);
        EXPECT_EQ(p.IsMaxHRateValid(), c.maxHValid);
        EXPECT_EQ(p.IsMaxPClockValid(), c.clockValid);
        // Unset bounds fail their own checks, but limits that are all unset are valid as a whole;
        // a set bound beside an unset one, or a zero clock alone, is not.
        EXPECT_EQ(p.IsRangeLimitsValid(), c.valid);
    }
}

TEST(PropertiesClass, RangeLimitsWritten) {
    struct Case {
        const char *title;
        int revision;
        int minV, maxV, minH, maxH, clock;
        bool written;
        std::vector<unsigned char> bytes4to10;
    };
    const Case cases[] = {
        {"1.3", 3, 56, 76, 30, 83, 170, true, {0x00, 56, 76, 30, 83, 17, 0}},
        {"1.4 with offsets", 4, 256, 300, 255, 510, 2550, true, {0x0B, 1, 45, 255, 255, 255, 1}},
        {"1.4 without offsets", 4, 48, 144, 30, 160, 600, true, {0x00, 48, 144, 30, 160, 60, 1}},
        {"300 Hz in 1.3", 3, 56, 300, 30, 83, 170, false, {}},
        {"165 MHz", 3, 56, 76, 30, 83, 165, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        PropertiesClass p = OfRevision(c.revision);
        p.SetMinVRate(c.minV), p.SetMaxVRate(c.maxV), p.SetMinHRate(c.minH);
        p.SetMaxHRate(c.maxH), p.SetMaxPClock(c.clock);
        p.SetIncludeRangeLimits(true);
        p.SetIncludeName(false);
        Block block(c.revision, "DD--");
        // Byte 24 starts at 0x0B; bit 0 stays set only when range limits are written under 1.4,
        // and is cleared otherwise.
        block.bytes[24] = 0x0B; // bit 0 is rewritten
        ASSERT_TRUE(p.Write(block.bytes));
        // The descriptor needs one slot, and none when the limits cannot be written under the
        // revision.
        EXPECT_EQ(p.GetSlotsNeeded(), c.written ? 1 : 0);
        if (!c.written) {
            EXPECT_EQ(block.Find(0xFD), -1);
            EXPECT_EQ(block.bytes[24], 0x0A);
            EXPECT_EQ(Text(p, 0), "(none)");
            continue;
        }
        EXPECT_EQ(block.bytes[24], c.revision == 4 ? 0x0B : 0x0A);
        // In the 1.4 case, 256 and 300 Hz are stored as 1 and 45, and 510 kHz as 255, with flags
        // 0x0B; 255 kHz needs no offset. 2550 MHz becomes 255, and byte 10 is 1 under 1.4 and 0
        // under 1.3.
        std::vector<unsigned char> expected = {0, 0, 0, 0xFD};
        expected.insert(expected.end(), c.bytes4to10.begin(), c.bytes4to10.end());
        expected.insert(expected.end(), {0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20});
        // Slot 2 is the first dummy slot in "DD--", and the name is excluded, so slot 3 keeps its
        // dummy.
        EXPECT_EQ(block.SlotBytes(2), expected);

        // Read back from an override, the values and the include flag return.
        PropertiesClass back;
        ASSERT_TRUE(back.Read(block.bytes, true));
        EXPECT_EQ(back.GetMinVRate(), c.minV);
        EXPECT_EQ(back.GetMaxVRate(), c.maxV);
        EXPECT_EQ(back.GetMinHRate(), c.minH);
        EXPECT_EQ(back.GetMaxHRate(), c.maxH);
        EXPECT_EQ(back.GetMaxPClock(), c.clock);
        EXPECT_TRUE(back.GetIncludeRangeLimits());
    }
}

TEST(PropertiesClass, RangeLimitsRead) {
    struct Case {
        const char *title;
        int revision;
        unsigned char byte24;
        std::vector<unsigned char> descriptor;
        bool fromOverride;
        bool has, include;
        int maxV; // with the values held before: 50-75 Hz, 30-80 kHz, 170 MHz
    };
    const Case cases[] = {
        {"registry EDID", 3, 0x0B, RangeDescriptor(0, 56, 76, 30, 83, 17), false, true, false, 76},
        {"override", 3, 0x0A, RangeDescriptor(0, 56, 76, 30, 83, 17), true, true, true, 76},
        // A 1.3 descriptor with an offset flag: 20 + 255 is out of range, so it is ignored.
        {"offset in 1.3", 3, 0x0A, RangeDescriptor(0x02, 56, 20, 30, 83, 17), true, false, false,
         75},
        {"offset in 1.4", 4, 0x0A, RangeDescriptor(0x02, 56, 20, 30, 83, 17), false, true, false,
         275},
        {"zero clock", 3, 0x0A, RangeDescriptor(0, 56, 76, 30, 83, 0), true, false, false, 75},
        {"minimum above maximum", 3, 0x0A, RangeDescriptor(0, 80, 76, 30, 83, 17), true, false,
         false, 75},
        // The one case in which a registry EDID asks for its range limits to be included.
        {"1.4 continuous, one horizontal rate, limits only", 4, 0x0B,
         RangeDescriptor(0, 56, 76, 60, 60, 17, 1), false, true, true, 76},
        {"... but byte 10 not 1", 4, 0x0B, RangeDescriptor(0, 56, 76, 60, 60, 17, 0), false, true,
         false, 76},
        {"... but not continuous", 4, 0x0A, RangeDescriptor(0, 56, 76, 60, 60, 17, 1), false, true,
         false, 76},
        {"... but 1.3", 3, 0x0B, RangeDescriptor(0, 56, 76, 60, 60, 17, 1), false, true, false, 76},
        {"no descriptor", 3, 0x0A, TextDescriptor(0xFC, "x\n"), true, false, false, 75},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // Every case starts from 50-75 Hz, 30-80 kHz and 170 MHz, so a refused descriptor leaves
        // the maximum vertical rate at 75.
        PropertiesClass p = WithRanges(50, 75, 30, 80, 170);
        Block block(c.revision, "DD--");
        block.bytes[24] = c.byte24;
        block.Put(3, c.descriptor);
        // Values come from any usable descriptor. The include flag is set by an override, or from
        // a registry block only when it is 1.4, bit 0 of byte 24 is set, byte 10 is 1 and both
        // horizontal rates are equal.
        ASSERT_TRUE(p.Read(block.bytes, c.fromOverride));
        EXPECT_EQ(p.GetMaxVRate(), c.maxV);
        EXPECT_EQ(p.GetIncludeRangeLimits(), c.include);
        // HasRangeLimits shows through ResetIncludes.
        p.ResetIncludes();
        // After ResetIncludes, the include flag shows whether the block held usable range limits.
        EXPECT_EQ(p.GetIncludeRangeLimits(), c.has);
    }
}

TEST(PropertiesClass, HeldRangeLimitsThatNoLongerFitAreCleared) {
    // 300 Hz read from a 1.4 block, then a 1.3 block without range limits.
    Block v14(4, "DDD-");
    // Flag 0x02 adds 255 to the maximum vertical rate: 45 + 255 = 300.
    v14.Put(3, RangeDescriptor(0x02, 56, 45, 30, 83, 17));
    PropertiesClass p;
    ASSERT_TRUE(p.Read(v14.bytes, true));
    EXPECT_EQ(p.GetMaxVRate(), 300);
    Block v13(3, "DDD-");
    // Under 1.3 the held 300 Hz no longer fits, and this block brings no range limits, so the
    // limits are cleared.
    ASSERT_TRUE(p.Read(v13.bytes, false));
    EXPECT_TRUE(p.IsRangeLimitsUnset());

    // Values that still fit survive.
    ASSERT_TRUE(p.Read(v14.bytes, true));
    Block other(4, "DDDD");
    ASSERT_TRUE(p.Read(other.bytes, false));
    // A 1.4 block without range limits keeps 300 Hz, which still fits.
    EXPECT_EQ(p.GetMaxVRate(), 300);
}

TEST(PropertiesClass, ExtensionsComeFromTheFirstBlockRead) {
    Block block;
    block.bytes[126] = 2;
    PropertiesClass p;
    ASSERT_TRUE(p.Read(block.bytes, false));
    EXPECT_EQ(p.GetExtensions(), 2);
    block.bytes[126] = 1;
    ASSERT_TRUE(p.Read(block.bytes, true));
    // Byte 126 is taken from the first block read, so the later read leaves the count at 2.
    EXPECT_EQ(p.GetExtensions(), 2);
}

TEST(PropertiesClass, DescriptorsTakeFreeSlotsInOrder) {
    struct Case {
        const char *slots;
        bool includeRange, includeName, includeSerial;
        const char *expected; // tag per slot: D detailed, R range, N name, S serial, - dummy
    };
    const Case cases[] = {
        {"D---", true, true, true, "DRNS"},
        {"DD--", true, true, true, "DDRN"},  // the serial number has no slot left
        {"DDD-", true, true, false, "DDDR"}, // range limits win the last slot over the name
        {"DDD-", false, true, true, "DDDN"},
        {"D-D-", false, false, true, "DSD-"},
        {"DDDD", true, true, true, "DDDD"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slots);
        PropertiesClass p = WithRanges(56, 76, 30, 83, 170);
        p.SetName("Name");
        p.SetSerialNumber("Serial");
        p.SetIncludeRangeLimits(c.includeRange);
        p.SetIncludeName(c.includeName);
        p.SetIncludeSerialNumber(c.includeSerial);
        Block block(3, c.slots);
        // Included descriptors take dummy slots in slot order: range limits first, then the name,
        // then the serial number. Those left without a slot are not written, and timings stay
        // where they are.
        ASSERT_TRUE(p.Write(block.bytes));
        std::string layout;
        for (int j = 0; j < 4; j++) {
            // A non-zero first byte marks a timing; otherwise the tag in byte 3 names the
            // descriptor.
            unsigned char tag = block.Slot(j)[0] ? 'D' : block.Slot(j)[3];
            layout += tag == 'D'    ? 'D'
                      : tag == 0xFD ? 'R'
                      : tag == 0xFC ? 'N'
                      : tag == 0xFF ? 'S'
                                    : '-';
        }
        EXPECT_EQ(layout, c.expected);
    }
}

TEST(PropertiesClass, SlotsNeededAndTexts) {
    PropertiesClass p = WithRanges(56, 76, 30, 83, 170);
    EXPECT_EQ(p.GetSlotsNeeded(), 0); // the name is included, but empty
    p.SetIncludeRangeLimits(true);
    p.SetName("Name");
    p.SetSerialNumber("Serial");
    // The range limits and the non-empty name take one slot each.
    EXPECT_EQ(p.GetSlotsNeeded(), 2);
    p.SetIncludeSerialNumber(true);
    EXPECT_EQ(p.GetSlotsNeeded(), 3);
    EXPECT_EQ(Text(p, 0), "Range limits: 56-76 Hz, 30-83 kHz, 170 MHz");
    EXPECT_EQ(Text(p, 1), "Name: Name");
    EXPECT_EQ(Text(p, 2), "Serial number: Serial");
    EXPECT_EQ(Text(p, 3), "(none)");
    EXPECT_EQ(Text(p, -1), "(none)");
    p.SetMaxPClock(165);
    // 165 MHz makes the range limits invalid, so their row has no text and they no longer need a
    // slot.
    EXPECT_EQ(Text(p, 0), "(none)");
    EXPECT_EQ(p.GetSlotsNeeded(), 2);
}

TEST(PropertiesClass, FitSlots) {
    struct Case {
        const char *title;
        const char *has;     // descriptors in the block read: R, N, S
        const char *include; // include flags before fitting
        int slotsLeft;
        const char *after; // include flags after fitting
    };
    const Case cases[] = {
        {"no slots: nothing changes", "", "RNS", 0, "RNS"},
        {"all present", "RNS", "RNS", 3, "RNS"},
        {"name asked for but absent", "R", "RN", 2, "R"},
        {"range limits asked for but absent", "NS", "RNS", 3, "NS"},
        {"the slots run out before the absent name", "R", "RN", 1, "RN"},
        {"not included: passed over", "N", "N", 1, "N"},
        {"serial number absent, reached", "RN", "RNS", 3, "RN"},
        {"serial number absent, slots full", "RN", "RNS", 2, "RNS"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        std::string has = c.has, include = c.include;
        Block block(3, "D---");
        int j = 1;
        if (has.find('R') != std::string::npos)
            block.Put(j++, RangeDescriptor(0, 56, 76, 30, 83, 17));
        if (has.find('N') != std::string::npos) block.Put(j++, TextDescriptor(0xFC, "Name\n"));
        if (has.find('S') != std::string::npos) block.Put(j++, TextDescriptor(0xFF, "Serial\n"));
        // The stored values the display record read before the block.
        PropertiesClass p = WithRanges(56, 76, 30, 83, 170);
        p.SetName("Name");
        p.SetSerialNumber("Serial");
        // The block is read as not from an override, and the include flags are then set by hand.
        ASSERT_TRUE(p.Read(block.bytes, false));
        p.SetIncludeRangeLimits(include.find('R') != std::string::npos);
        p.SetIncludeName(include.find('N') != std::string::npos);
        p.SetIncludeSerialNumber(include.find('S') != std::string::npos);
        // The included descriptors are walked in the order range limits, name, serial number while
        // slots remain. One that is reached but was absent from the block read loses its include
        // flag; those beyond the last slot keep theirs.
        ASSERT_TRUE(p.FitSlots(c.slotsLeft));
        std::string after;
        if (p.GetIncludeRangeLimits()) after += 'R';
        if (p.GetIncludeName()) after += 'N';
        if (p.GetIncludeSerialNumber()) after += 'S';
        EXPECT_EQ(after, c.after);
    }
}

TEST(PropertiesClass, Comparisons) {
    PropertiesClass base = WithRanges(56, 76, 30, 83, 170);
    base.SetProductID("PNP09FF");
    base.SetSerialID(1);
    base.SetName("Name");
    base.SetIncludeRangeLimits(true);

    struct Case {
        const char *title;
        void (*change)(PropertiesClass &);
        bool equals, includesDiffer, differsForCopy;
    };
    const Case cases[] = {
        {"same", [](PropertiesClass &) {}, true, false, false},
        {"product ID", [](PropertiesClass &p) { p.SetProductID("PNP09FE"); }, false, false, false},
        {"serial ID", [](PropertiesClass &p) { p.SetSerialID(2); }, false, false, false},
        {"name case", [](PropertiesClass &p) { p.SetName("NAME"); }, false, false, false},
        {"serial number", [](PropertiesClass &p) { p.SetSerialNumber("x"); }, false, false, false},
        {"include name", [](PropertiesClass &p) { p.SetIncludeName(false); }, false, true, true},
        {"include serial", [](PropertiesClass &p) { p.SetIncludeSerialNumber(true); }, false, true,
         true},
        {"range value", [](PropertiesClass &p) { p.SetMaxPClock(180); }, false, false, true},
        {"include range", [](PropertiesClass &p) { p.SetIncludeRangeLimits(false); }, false, false,
         true},
        {"registered ID", [](PropertiesClass &p) { p.SetRegisteredID("ABC1234"); }, true, false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        PropertiesClass other = base;
        c.change(other);
        // Equals compares IDs, texts (case-sensitive), range values and every include flag, but
        // not the registered ID.
        EXPECT_EQ(base.Equals(other), c.equals);
        EXPECT_EQ(other.Equals(base), c.equals);
        // IncludesDiffer looks only at the name and serial number flags. DiffersForCopy looks at
        // include flags and range limits, but not at IDs or texts.
        EXPECT_EQ(base.IncludesDiffer(other), c.includesDiffer);
        EXPECT_EQ(base.DiffersForCopy(other), c.differsForCopy);
    }

    // Range values only count for the copy when the other side includes them.
    PropertiesClass a = WithRanges(56, 76, 30, 83, 170), b = WithRanges(50, 75, 30, 80, 170);
    // Neither side includes its range limits, so their different values do not count for the copy,
    // though Equals still sees them.
    EXPECT_FALSE(a.DiffersForCopy(b));
    EXPECT_FALSE(a.Equals(b));
    b.SetIncludeRangeLimits(true);
    EXPECT_TRUE(a.DiffersForCopy(b));
    // A rate offset of its own makes a value different.
    EXPECT_FALSE(OfRevision(3).Equals(OfRevision(4)));
}

TEST(PropertiesClass, PasteJudgesRangeLimitsWithTheTargetsOffset) {
    struct Case {
        const char *title;
        int targetRevision;
        int clipMaxV;
        bool clipInclude;
        bool targetInclude; // target holds 56-76 Hz, 30-83 kHz, 170 MHz
        bool differs;
        bool includeAfter;
        int maxVAfter;
    };
    const Case cases[] = {
        {"same values, both included", 3, 76, true, true, false, true, 76},
        {"other values included", 3, 85, true, true, true, true, 85},
        {"other values not included", 3, 85, false, true, true, false, 76},
        {"other values not included either side", 3, 85, false, false, false, false, 76},
        {"300 Hz into 1.4", 4, 300, true, false, true, true, 300},
        {"300 Hz into 1.3: refused", 3, 300, true, true, true, false, 76},
        {"300 Hz into 1.3, target not including", 3, 300, true, false, false, false, 76},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // The clip is always read from a 1.4 block, so its 300 Hz is valid there.
        PropertiesClass clip = OfRevision(4);
        clip.SetMinVRate(56), clip.SetMaxVRate(c.clipMaxV), clip.SetMinHRate(30);
        clip.SetMaxHRate(83), clip.SetMaxPClock(170);
        clip.SetIncludeRangeLimits(c.clipInclude);
        PropertiesClass target = OfRevision(c.targetRevision);
        target.SetMinVRate(56), target.SetMaxVRate(76), target.SetMinHRate(30);
        target.SetMaxHRate(83), target.SetMaxPClock(170);
        target.SetIncludeRangeLimits(c.targetInclude);
        target.SetName("Target");
        // Paste differs when the include flags differ, or when both include different values. Clip
        // limits that cannot fit the target's revision count as not included.
        EXPECT_EQ(target.DiffersForPaste(clip), c.differs);
        // AssignIncludes takes the clip's include flags, and its range values only when they are
        // included and fit; the target's name stays.
        ASSERT_TRUE(target.AssignIncludes(clip));
        EXPECT_EQ(target.GetIncludeRangeLimits(), c.includeAfter);
        EXPECT_EQ(target.GetMaxVRate(), c.maxVAfter);
        EXPECT_EQ(Name(target), "Target");
        EXPECT_FALSE(target.DiffersForPaste(clip)); // pasted: nothing left to paste
    }
    // Include flags of name and serial number are taken over, their texts are not.
    PropertiesClass clip, target;
    clip.SetIncludeName(false);
    clip.SetIncludeSerialNumber(true);
    clip.SetName("Clip");
    EXPECT_TRUE(target.DiffersForPaste(clip));
    target.AssignIncludes(clip);
    EXPECT_FALSE(target.GetIncludeName());
    EXPECT_TRUE(target.GetIncludeSerialNumber());
    EXPECT_EQ(Name(target), "");
    EXPECT_FALSE(target.DiffersForPaste(clip));
}

} // namespace
