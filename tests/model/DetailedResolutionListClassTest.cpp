/*
 * Tests DetailedResolutionListClass against descriptor areas built by hand from 18-byte pieces, so
 * slot n of an area starts at byte 18 * n. Timing and Display each build one descriptor, Area
 * joins them in order, and Clocks reads back every stored pixel clock so a whole list is compared
 * in one expectation. The tests cover which descriptors Read keeps and how the area sets capacity,
 * where Write puts the kept timings, GetFirst around SetResetPoint, and the text lines for slots
 * lent to other lists.
 */
#include "model/DetailedResolutionListClass.h"
#include "model/DetailedResolutionClass.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// 1920x1080 at the given clock, HBlank 280 (front 88, sync 44), VBlank 45 (4/5).
Bytes Timing(int clock, int hBlank = 280) {
    // The clock goes low byte first, so 14850 (0x3A02) gives 0x02, 0x3A, and 65535 fills both
    // bytes. The blanking's low eight bits go in byte 3 and the bits above in the low nibble of
    // byte 4, so 280 (0x118) gives 0x18 and 0x71.
    return {static_cast<unsigned char>(clock & 0xFF),
            static_cast<unsigned char>(clock >> 8),
            0x80,
            static_cast<unsigned char>(hBlank & 0xFF),
            static_cast<unsigned char>(0x70 | (hBlank >> 8)),
            0x38,
            0x2D,
            0x40,
            0x58,
            0x2C,
            0x45,
            0x00,
            0x11,
            0x22,
            0x33,
            0x05,
            0x06,
            0x1E};
}

Bytes Display(unsigned char tag, const char *text = "") {
    // Bytes 0 to 2 stay zero, the zero clock that marks a non-timing descriptor. The tag goes in
    // byte 3 and the text from byte 5 with no terminator, so the text must fit in bytes 5 to 17.
    Bytes d(18, 0);
    d[3] = tag;
    std::memcpy(d.data() + 5, text, std::strlen(text));
    return d;
}

Bytes Area(std::initializer_list<Bytes> descriptors) {
    Bytes area;
    for (const Bytes &d : descriptors)
        area.insert(area.end(), d.begin(), d.end());
    return area;
}

std::vector<int> Clocks(DetailedResolutionListClass &list) {
    std::vector<int> clocks;
    for (int i = 0; i < list.GetCount(); i++) {
        DetailedResolutionClass r(0);
        // A failed Get is reported but the loop goes on, so the vector still has one entry per
        // counted slot.
        EXPECT_TRUE(list.Get(i, r));
        clocks.push_back(static_cast<int>(r.GetPClock()));
    }
    return clocks;
}

TEST(DetailedResolutionList, ReadKeepsOnlyValidTimings) {
    struct Case {
        const char *name;
        Bytes area;
        std::vector<int> clocks;
    } cases[] = {
        {"timing, name, range limits, dummy",
         Area({Timing(14850), Display(0xFC, "Monitor\n"), Display(0xFD), Display(0x10)}),
         {14850}},
        {"the largest descriptor clock", Area({Timing(65535), Display(0x10)}), {65535}},
        {"blanking below front porch plus sync", Area({Timing(14850, 100), Timing(7425)}), {7425}},
        {"more timings than slots",
         Area({Timing(1000), Timing(2000), Timing(3000), Timing(4000)}),
         {1000, 2000, 3000, 4000}},
    };
    // Names, range limits and dummies are dropped, and so is a timing whose blanking of 100 is
    // below 88 + 44 = 132, while the timing after it is kept.
    for (const Case &c : cases) {
        DetailedResolutionListClass list(4);
        ASSERT_TRUE(list.Read(c.area.data(), static_cast<int>(c.area.size()))) << c.name;
        EXPECT_EQ(Clocks(list), c.clocks) << c.name;
        // GetSize counts 18 bytes per kept timing, not per descriptor in the area.
        EXPECT_EQ(list.GetSize(), 18 * static_cast<int>(c.clocks.size())) << c.name;
    }

    // The area's size sets the capacity; chunks beyond it are not read.
    Bytes five = Area({Timing(1000), Timing(2000), Timing(3000), Timing(4000), Timing(5000)});
    DetailedResolutionListClass list(6);
    // 54 bytes hold three descriptors, so the capacity becomes 3 although the list was built with
    // 6 and the buffer holds five timings.
    ASSERT_TRUE(list.Read(five.data(), 54));
    EXPECT_EQ(Clocks(list), (std::vector<int>{1000, 2000, 3000}));
    EXPECT_EQ(list.GetCapacity(), 3);
    EXPECT_FALSE(list.Read(nullptr, 72));
    EXPECT_FALSE(list.Read(five.data(), -18));
}

TEST(DetailedResolutionList, WriteCopiesTheOccupiedSlots) {
    Bytes area = Area({Display(0xFC, "Name\n"), Timing(14850), Timing(7425), Display(0x10)});
    DetailedResolutionListClass list(4);
    ASSERT_TRUE(list.Read(area.data(), 72));
    Bytes out(72, 0xEE);
    // 35 bytes is one short of the two occupied slots and is refused.
    EXPECT_FALSE(list.Write(out.data(), 35));
    EXPECT_FALSE(list.Write(nullptr, 72));
    ASSERT_TRUE(list.Write(out.data(), 72));
    // The timings came from slots 1 and 2 of the area, but they are written from byte 0, one after
    // the other.
    DetailedResolutionClass first(0), second(0);
    ASSERT_TRUE(first.Read(out.data(), 18));
    ASSERT_TRUE(second.Read(out.data() + 18, 18));
    EXPECT_EQ(first.GetPClock(), 14850);
    EXPECT_EQ(second.GetPClock(), 7425);
    EXPECT_EQ(out[15], 0);    // stored re-encoded: borders cleared
    EXPECT_EQ(out[36], 0xEE); // what follows belongs to the owner
}

TEST(DetailedResolutionList, GetFirstFallsBackToTheReadTimings) {
    Bytes area = Area({Timing(14850), Timing(7425)});
    DetailedResolutionListClass list(4);
    ASSERT_TRUE(list.Read(area.data(), 72 - 36));
    // The reset point saves the two timings just read. GetFirst then returns the first stored
    // timing while any is left, and the saved first timing once the list is empty.
    list.SetResetPoint();
    DetailedResolutionClass first(0);
    ASSERT_TRUE(list.GetFirst(first));
    EXPECT_EQ(first.GetPClock(), 14850);
    list.Delete(0);
    DetailedResolutionClass now(0);
    ASSERT_TRUE(list.GetFirst(now));
    EXPECT_EQ(now.GetPClock(), 7425);
    list.DeleteAll();
    DetailedResolutionClass saved(0);
    ASSERT_TRUE(list.GetFirst(saved));
    EXPECT_EQ(saved.GetPClock(), 14850);
    // A list that never read an area has no saved timing, so GetFirst fails.
    DetailedResolutionListClass empty(4);
    DetailedResolutionClass none(0);
    EXPECT_FALSE(empty.GetFirst(none));
}

TEST(DetailedResolutionList, BorrowedSlotLines) {
    using Getter = bool (DetailedResolutionListClass::*)(int, char *, int, int);
    // Each case sets the detailed capacity and so lends the rest of the four slots to another list
    // whose remaining room is left. With capacity 1, three slots hold 18 standard resolutions, and
    // 2 left means 16 are in use, shown as 6, 6 and 4. For data blocks, capacity 2 lends 36 bytes,
    // and 5 left gives 18 and 13.
    struct Case {
        Getter get;
        int capacity; // of 4 slots
        int left;     // of the borrowing list
        std::vector<std::string> lines;
    } cases[] = {
        // 14 standard resolutions: capacity 4 - 11 / 6 = 3, standard capacity 20, 6 left.
        {&DetailedResolutionListClass::GetStandardSlotText,
         3,
         6,
         {"Standard resolutions (6 resolutions)"}},
        // 9 standard resolutions: 32 - 9 = 23 left, so one of the borrowed six is used.
        {&DetailedResolutionListClass::GetStandardSlotText,
         3,
         23,
         {"Standard resolutions (1 resolution)"}},
        {&DetailedResolutionListClass::GetStandardSlotText,
         1,
         2,
         {"Standard resolutions (6 resolutions)", "Standard resolutions (6 resolutions)",
          "Standard resolutions (4 resolutions)"}},
        {&DetailedResolutionListClass::GetStandardSlotText, 4, 0, {}},
        {&DetailedResolutionListClass::GetDataBlockSlotText,
         2,
         5,
         {"Data blocks (18 bytes)", "Data blocks (13 bytes)"}},
        {&DetailedResolutionListClass::GetDataBlockSlotText, 3, 17, {"Data blocks (1 byte)"}},
        {&DetailedResolutionListClass::GetVTBStandardSlotText,
         2,
         12,
         {"Standard resolutions (9 resolutions)", "Standard resolutions (6 resolutions)"}},
        {&DetailedResolutionListClass::GetVTBStandardSlotText,
         3,
         8,
         {"Standard resolutions (1 resolution)"}},
    };
    for (const Case &c : cases) {
        DetailedResolutionListClass list(4);
        ASSERT_TRUE(list.SetCapacity(c.capacity));
        std::vector<std::string> lines;
        char buffer[64];
        // Lines are collected until the getter returns false.
        for (int i = 0; (list.*c.get)(i, buffer, sizeof buffer, c.left); i++)
            lines.push_back(buffer);
        EXPECT_EQ(lines, c.lines) << c.capacity << " " << c.left;
        EXPECT_FALSE((list.*c.get)(-1, buffer, sizeof buffer, c.left));
    }
}

} // namespace
