/*
 * Exercises ListClass, which keeps up to a maximum count of fixed-size slots in one byte buffer,
 * together with a count, a capacity, a used size, a maximum size and a reset point. ByteItem is
 * the codec the list calls on Add, Set and Get. TestList exposes the protected buffer and
 * counters, so whole states can be compared before and after refused operations. BitListClass
 * holds masked bits with select-all, select-none and reset, and is driven through TestBits, which
 * forwards to its protected masked read and bit write.
 */
#include "model/BitListClass.h"
#include "model/ListClass.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An item of `length` bytes all equal to `value`; value 0 is invalid, so Write refuses it.
struct ByteItem : ItemClass {
    // The item's value is the byte it writes; zero makes Write refuse it and Read reject it.
    int value;
    int length;
    explicit ByteItem(int v = 0, int len = 2) : value(v), length(len) {}
    bool Read(const unsigned char *data, int size) override {
        // Only the first byte is read back, so an item is known by the first byte of its slot.
        if (data == nullptr || size < length || data[0] == 0) return false;
        value = data[0];
        return true;
    }
    bool Write(unsigned char *data, int size) override {
        if (data == nullptr || size < length || value == 0) return false;
        // The whole space is cleared before the value bytes go in, so any bytes past length are
        // zero.
        std::memset(data, 0, size);
        std::memset(data, value, length);
        return true;
    }
};

// Exposes the protected state so tests can compare whole lists.
struct TestList : ListClass {
    TestList(int maxCount, int slotSize) : ListClass(maxCount, slotSize) {}
    std::vector<unsigned char> Bytes() const { return Buffer; }
    std::vector<int> Values() {
        std::vector<int> values;
        // Each used slot is read through the first byte at its offset, i × SlotSize, which is
        // where ByteItem puts its value.
        for (int i = 0; i < Count; i++) values.push_back(Buffer[i * SlotSize]);
        return values;
    }
    struct State {
        std::vector<unsigned char> bytes;
        int count, capacity, size, maxSize;
        bool operator==(const State &o) const {
            return bytes == o.bytes && count == o.count && capacity == o.capacity &&
                   size == o.size && maxSize == o.maxSize;
        }
    };
    // The reset point is not part of the snapshot; tests reach it only through Reset and CanReset.
    State Snapshot() const { return {Bytes(), Count, Capacity, Size, MaxSize}; }
};

// Items are as long as a slot, so each Add fills its whole slot; with the defaults the list has 4
// slots of 2 bytes, 8 bytes in all.
TestList MakeList(std::initializer_list<int> values, int maxCount = 4, int slotSize = 2) {
    TestList list(maxCount, slotSize);
    for (int v : values) {
        ByteItem item(v, slotSize);
        EXPECT_TRUE(list.Add(item));
    }
    return list;
}

std::string SlotsText(ListClass &list) {
    char buffer[64];
    EXPECT_TRUE(list.GetSlotsLeftText(" TV resolutions ", buffer, sizeof buffer));
    return buffer;
}

TEST(ListClass, ConstructionAllocatesEmptySlots) {
    TestList list(4, 18);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCapacity(), 4);
    // The maximum size is the capacity times the slot size, 4 × 18 = 72, and the buffer is that
    // many zero bytes.
    EXPECT_EQ(list.GetMaxSize(), 72);
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_EQ(list.Bytes(), std::vector<unsigned char>(72, 0));
    EXPECT_FALSE(list.CanReset());
}

TEST(ListClass, SlotsLeftTexts) {
    // Three one-byte items stay while the capacity shrinks, so the slots left go 5 − 3 = 2, then 1
    // (singular), then 0.
    TestList list(5, 1);
    ByteItem item(7, 1);
    for (int i = 0; i < 3; i++) list.Add(item);
    struct Case {
        int capacity;
        const char *text;
    } cases[] = {
        {5, " TV resolutions (2 slots left) "},
        {4, " TV resolutions (1 slot left) "},
        {3, " TV resolutions (0 slots left) "},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(list.SetCapacity(c.capacity));
        EXPECT_EQ(SlotsText(list), c.text);
    }
    TestList empty(5, 1);
    // A capacity of 0 reads as "no space left", not "0 slots left" as for the full list with
    // capacity 3.
    ASSERT_TRUE(empty.SetCapacity(0));
    EXPECT_EQ(SlotsText(empty), " TV resolutions (no space left) ");
}

TEST(ListClass, BytesLeftTexts) {
    // With no items, the bytes left equal the maximum size; 1 takes the singular, and 0 is written
    // as a number, unlike in the slots text.
    TestList list(40, 1);
    char buffer[64];
    struct Case {
        int maxSize;
        const char *text;
    } cases[] = {{31, " Data blocks (31 bytes left) "},
                 {1, " Data blocks (1 byte left) "},
                 {0, " Data blocks (0 bytes left) "}};
    for (const Case &c : cases) {
        ASSERT_TRUE(list.SetMaxSize(c.maxSize));
        list.GetBytesLeftText(" Data blocks ", buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.text);
    }
}

TEST(ListClass, SetCapacityRefusesBelowCountAndClampsToMaximum) {
    // The capacity cannot drop below the 3 items held, and 99 is cut to the maximum count of 4;
    // the maximum size follows, 3 × 2 = 6 and then 4 × 2 = 8.
    TestList list = MakeList({1, 2, 3});
    EXPECT_FALSE(list.SetCapacity(2));
    EXPECT_EQ(list.GetCapacity(), 4);
    EXPECT_TRUE(list.SetCapacity(3));
    EXPECT_EQ(list.GetMaxSize(), 6);
    EXPECT_TRUE(list.SetCapacity(99));
    EXPECT_EQ(list.GetCapacity(), 4);
    EXPECT_EQ(list.GetMaxSize(), 8);
}

TEST(ListClass, SetMaxSizeTruncatesToWholeSlots) {
    TestList list(4, 18);
    // Only whole slots count: 35 bytes hold one 18-byte slot, so the capacity becomes 1 and the
    // maximum size 18.
    EXPECT_TRUE(list.SetMaxSize(35));
    EXPECT_EQ(list.GetCapacity(), 1);
    EXPECT_EQ(list.GetMaxSize(), 18);
}

TEST(ListClass, AddFillsSlotsUpToCapacity) {
    TestList list = MakeList({5, 6});
    ASSERT_TRUE(list.SetCapacity(3));
    EXPECT_TRUE(list.CanAdd());
    ByteItem item(7);
    EXPECT_TRUE(list.Add(item));
    EXPECT_FALSE(list.CanAdd());
    auto before = list.Snapshot();
    EXPECT_FALSE(list.Add(item));
    EXPECT_EQ(list.Snapshot(), before);
    EXPECT_EQ(list.Values(), (std::vector<int>{5, 6, 7}));
    // The size is the count times the slot size, 3 × 2 = 6.
    EXPECT_EQ(list.GetSize(), 6);
}

TEST(ListClass, RefusedItemsAndInvalidIndexesChangeNothing) {
    TestList list = MakeList({5, 6, 7});
    auto before = list.Snapshot();
    ByteItem invalid(0);
    ByteItem valid(9);
    // The item with value 0 fails its own Write, so Add and Set refuse it; indexes from the count
    // up, and below 0, are refused as well.
    EXPECT_FALSE(list.Add(invalid));
    EXPECT_FALSE(list.Set(1, invalid));
    EXPECT_FALSE(list.Set(3, valid));
    EXPECT_FALSE(list.Set(-1, valid));
    EXPECT_FALSE(list.Get(3, valid));
    EXPECT_FALSE(list.Delete(3));
    EXPECT_FALSE(list.Delete(-1));
    EXPECT_FALSE(list.CanEdit(3));
    EXPECT_FALSE(list.CanDelete(-1));
    EXPECT_EQ(list.Snapshot(), before);
    // The refused Get at index 3 never reached the item's Read, so its value stays 9.
    EXPECT_EQ(valid.value, 9);
}

TEST(ListClass, GetAndSetGoThroughTheItemCodec) {
    TestList list = MakeList({5, 6, 7});
    ByteItem item;
    // Get decodes the slot through the item's Read, and Set encodes through its Write.
    ASSERT_TRUE(list.Get(1, item));
    EXPECT_EQ(item.value, 6);
    item.value = 8;
    ASSERT_TRUE(list.Set(1, item));
    EXPECT_EQ(list.Values(), (std::vector<int>{5, 8, 7}));
}

TEST(ListClass, ItemSpaceIsBoundedBySlotAndBytesLeft) {
    TestList list = MakeList({5, 6}, 4, 18);
    // The space is one slot while bytes remain, including at index 2, the next free slot.
    EXPECT_EQ(list.GetItemSpace(0), 18);
    EXPECT_EQ(list.GetItemSpace(2), 18);
    ASSERT_TRUE(list.SetCapacity(2));
    // With capacity 2 and two items no bytes are left, so the next slot gets no space; an index
    // past the count has size 0, a used one the slot size.
    EXPECT_EQ(list.GetItemSpace(2), 0);
    EXPECT_EQ(list.GetItemSize(2), 0);
    EXPECT_EQ(list.GetItemSize(1), 18);
}

TEST(ListClass, DeleteMovesLaterSlotsDownAndZeroesTheFreedOne) {
    TestList list = MakeList({5, 6, 7});
    list.SetResetPoint();
    // Deleting slot 0 moves 6 and 7 down and zeroes the freed slot, so the size drops from 6 to 4
    // and the buffer now differs from the reset point.
    ASSERT_TRUE(list.Delete(0));
    EXPECT_EQ(list.Values(), (std::vector<int>{6, 7}));
    std::vector<unsigned char> expected = {6, 6, 7, 7, 0, 0, 0, 0};
    EXPECT_EQ(list.Bytes(), expected);
    EXPECT_EQ(list.GetSize(), 4);
    EXPECT_TRUE(list.CanReset());
}

TEST(ListClass, DeleteAllKeepsCapacity) {
    TestList list = MakeList({5, 6, 7});
    ASSERT_TRUE(list.SetCapacity(3));
    EXPECT_TRUE(list.CanDeleteAll());
    // DeleteAll zeroes all 8 bytes, slots beyond the capacity included, but leaves the capacity at
    // 3.
    EXPECT_TRUE(list.DeleteAll());
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_EQ(list.GetCapacity(), 3);
    EXPECT_EQ(list.Bytes(), std::vector<unsigned char>(8, 0));
    EXPECT_FALSE(list.CanDeleteAll());
}

TEST(ListClass, CanResetComparesTheWholeBuffer) {
    TestList list = MakeList({5, 6, 7});
    list.SetResetPoint();
    EXPECT_FALSE(list.CanReset());
    // CanReset turns on as soon as the bytes differ, and off again once swapping back restores
    // them.
    ASSERT_TRUE(list.Exchange(0, 1));
    EXPECT_TRUE(list.CanReset());
    ASSERT_TRUE(list.Exchange(0, 1));
    EXPECT_FALSE(list.CanReset());
    // Adding and deleting the last item zeroes its slot again: back to the reset point.
    ByteItem item(9);
    ASSERT_TRUE(list.Add(item));
    ASSERT_TRUE(list.Delete(3));
    // Slot 3 gets 9, and Delete zeroes it again; count and size return as well, so nothing differs
    // from the reset point.
    EXPECT_FALSE(list.CanReset());
}

TEST(ListClass, ResetAndUndoResetSwapStates) {
    TestList list = MakeList({5, 6});
    list.SetResetPoint();
    auto saved = list.Snapshot();
    ByteItem item(7);
    list.Add(item);
    auto edited = list.Snapshot();
    // Reset brings the reset point in and keeps the edited state for UndoReset.
    ASSERT_TRUE(list.Reset());
    EXPECT_EQ(list.Snapshot(), saved);
    EXPECT_TRUE(list.CanUndoReset());
    ASSERT_TRUE(list.UndoReset());
    EXPECT_EQ(list.Snapshot(), edited);
    // After the undo the reset point is the state that was current before it.
    EXPECT_TRUE(list.CanReset());
    ASSERT_TRUE(list.Reset());
    EXPECT_EQ(list.Snapshot(), saved);
}

TEST(ListClass, ResetRefusedWhenCapacityFellBelowSavedCount) {
    TestList list = MakeList({5, 6, 7});
    list.SetResetPoint();
    list.DeleteAll();
    ASSERT_TRUE(list.SetCapacity(2));
    auto before = list.Snapshot();
    EXPECT_FALSE(list.CanReset());
    // The reset point holds 3 items but the capacity is 2, so the check and the reset both refuse
    // and change nothing.
    EXPECT_FALSE(list.Reset());
    EXPECT_EQ(list.Snapshot(), before);
    // Restoring the room makes the reset point reachable again.
    ASSERT_TRUE(list.SetCapacity(3));
    EXPECT_TRUE(list.Reset());
    EXPECT_EQ(list.Values(), (std::vector<int>{5, 6, 7}));
    // The reset restores the items but keeps the current capacity of 3, not the 4 the list had
    // when the reset point was set.
    EXPECT_EQ(list.GetCapacity(), 3);
}

TEST(ListClass, Exchange) {
    TestList list = MakeList({5, 6, 7});
    // Exchanging an index with itself succeeds and changes nothing; index 3 equals the count and
    // is refused.
    EXPECT_TRUE(list.Exchange(1, 1));
    EXPECT_EQ(list.Values(), (std::vector<int>{5, 6, 7}));
    EXPECT_FALSE(list.CanExchange(2, 3));
    EXPECT_FALSE(list.Exchange(2, 3));
    EXPECT_FALSE(list.Exchange(-1, 0));
    EXPECT_TRUE(list.Exchange(0, 2));
    EXPECT_EQ(list.Values(), (std::vector<int>{7, 6, 5}));
}

// Copies carry the whole state, reset point included, whatever the target was before, and stay
// independent of their source.
TEST(ListClass, CopiesAreWholeAndIndependent) {
    TestList source = MakeList({5, 6, 7});
    source.SetResetPoint();
    ASSERT_TRUE(source.Delete(0));
    TestList assigned(2, 3);
    // The target had maximum count 2 and slot size 3, yet its snapshot now matches the source's,
    // so its layout was replaced along with the bytes.
    assigned = source;
    TestList constructed(source);
    for (TestList *copy : {&assigned, &constructed}) {
        EXPECT_TRUE(copy->Snapshot() == source.Snapshot());
        // Resetting a copy brings back 5, 6, 7, so the reset point was copied too.
        ASSERT_TRUE(copy->Reset());
        EXPECT_EQ(copy->Values(), (std::vector<int>{5, 6, 7}));
    }
    EXPECT_EQ(source.Values(), (std::vector<int>{6, 7}));
}

// A bit list with the least significant bit first, for testing the shared behaviour.
struct TestBits : BitListClass {
    TestBits(int length, const unsigned char *mask) : BitListClass(length, mask) {}
    bool Read(const unsigned char *data, int size) { return ReadMasked(data, size); }
    bool Write(unsigned char *data, int size) { return WriteBits(data, size); }
};

TEST(BitListClass, ReadKeepsOnlySupportedBits) {
    const unsigned char mask[3] = {0xFF, 0xFF, 0x80};
    TestBits bits(3, mask);
    const unsigned char all[3] = {0xFF, 0xFF, 0xFF};
    // All bits are offered, but only those in the mask {FF, FF, 80} are kept and written back.
    ASSERT_TRUE(bits.Read(all, 3));
    unsigned char out[3];
    ASSERT_TRUE(bits.Write(out, 3));
    EXPECT_EQ(std::vector<unsigned char>(out, out + 3), (std::vector<unsigned char>{0xFF, 0xFF, 0x80}));
    // Every supported bit is already set, so nothing is left to select, while clearing is
    // possible.
    EXPECT_FALSE(bits.CanSelectAll());
    EXPECT_TRUE(bits.CanSelectNone());
}

TEST(BitListClass, RefusesShortOrNullBuffers) {
    const unsigned char mask[2] = {0x0F, 0xF0};
    TestBits bits(2, mask);
    const unsigned char data[2] = {0xFF, 0xFF};
    // A size below the length of 2 is refused, as is a null buffer; CanSelectNone staying false
    // shows that no bit was taken.
    EXPECT_FALSE(bits.Read(data, 1));
    EXPECT_FALSE(bits.Read(nullptr, 2));
    EXPECT_FALSE(bits.CanSelectNone());
    unsigned char out[2] = {0xAA, 0xAA};
    EXPECT_FALSE(bits.Write(out, 1));
    EXPECT_EQ(out[0], 0xAA);
}

TEST(BitListClass, SelectAllNoneAndReset) {
    const unsigned char mask[2] = {0x0F, 0xF0};
    TestBits bits(2, mask);
    // The reset point is taken with no bits set, so SelectAll makes the state differ and Reset
    // brings it back.
    bits.SetResetPoint();
    EXPECT_TRUE(bits.CanSelectAll());
    EXPECT_FALSE(bits.CanSelectNone());
    bits.SelectAll();
    EXPECT_FALSE(bits.CanSelectAll());
    EXPECT_TRUE(bits.CanReset());
    bits.Reset();
    EXPECT_FALSE(bits.CanReset());
    EXPECT_FALSE(bits.CanSelectNone());
    bits.SelectAll();
    bits.SetResetPoint();
    // Now the reset point has every masked bit set, and SelectNone clears them, so the write gives
    // zero bytes.
    bits.SelectNone();
    EXPECT_TRUE(bits.CanReset());
    unsigned char out[2];
    bits.Write(out, 2);
    EXPECT_EQ(out[0] | out[1], 0);
}

// Assignment takes the source's length too: bit lists of different lengths were once left
// unchanged.
TEST(BitListClass, CopiesAreWhole) {
    const unsigned char narrow[1] = {0x0F};
    const unsigned char wide[3] = {0xFF, 0xFF, 0xFF};
    TestBits source(1, narrow);
    source.SelectAll();
    source.SetResetPoint();
    source.SelectNone();
    TestBits sameLength(1, narrow), otherLength(3, wide);
    sameLength = source;
    // The target had length 3, which would refuse a write of size 1; the successful writes below
    // show it took the source's length of 1.
    otherLength = source;
    TestBits constructed(source);
    for (TestBits *copy : {&sameLength, &otherLength, &constructed}) {
        unsigned char out[3] = {0xAA, 0xAA, 0xAA};
        EXPECT_TRUE(copy->Write(out, 1));
        // Copies hold the source's cleared state: 0x00 now and, after Reset, the full mask 0x0F
        // from the reset point.
        EXPECT_EQ(out[0], 0x00);
        EXPECT_TRUE(copy->CanReset());
        copy->Reset();
        EXPECT_TRUE(copy->Write(out, 1));
        EXPECT_EQ(out[0], 0x0F);
        EXPECT_FALSE(copy->CanSelectAll());
    }
    // Working on the copies left the source cleared, with its bits still selectable.
    EXPECT_TRUE(source.CanSelectAll());
}

} // namespace
