/*
 * Keeps up to MaxCapacity encoded items in fixed-size slots of one buffer, packed from slot 0,
 * with Count in use and Size equal to Count times SlotSize. Add, Set and Get pass a slot and its
 * room to the item's own Write or Read. SetCapacity lets the owner shrink or restore the usable
 * room. Two extra buffers hold whole snapshots: SetResetPoint fills both, and Reset and UndoReset
 * swap the current state with one of them.
 */
#include "ListClass.h"

#include <cstdio>
#include <cstring>
#include <algorithm>

ListClass::ListClass(int maxCount, int slotSize)
    : Capacity(maxCount), MaxCapacity(maxCount), SlotSize(slotSize), MaxSize(maxCount * slotSize),
      BufferSize(maxCount * slotSize), Buffer(BufferSize), SavedBuffer(BufferSize),
      UndoBuffer(BufferSize) {}

int ListClass::GetCount() { return Count; }
int ListClass::GetCapacity() { return Capacity; }
int ListClass::GetSize() { return Size; }
int ListClass::GetMaxSize() { return MaxSize; }

int ListClass::GetItemSize(int index) { return IsValidIndex(index) ? SlotSize : 0; }

// Room for an item is its slot plus the free bytes, capped at one slot. For example, with SlotSize
// 32, Count 1 and Capacity 2, Add at index 1 gets 0 + 32 = 32 bytes.
int ListClass::GetItemSpace(int index) {
    int space = GetItemSize(index) + (MaxSize - Size);
    return space < SlotSize ? space : SlotSize;
}

int ListClass::GetSlotsLeft() { return Capacity - Count; }
int ListClass::GetBytesLeft() { return MaxSize - Size; }

bool ListClass::GetSlotsLeftText(const char *title, char *buffer, int size) {
    // A capacity of zero shows "(no space left)"; otherwise the text reads, for example, "Title(1
    // slot left) ".
    if (GetCapacity() <= 0) {
        std::snprintf(buffer, size, "%s(no space left) ", title);
    } else {
        int left = GetSlotsLeft();
        std::snprintf(buffer, size, "%s(%d slot%s left) ", title, left, left == 1 ? "" : "s");
    }
    return true;
}

bool ListClass::GetBytesLeftText(const char *title, char *buffer, int size) {
    int left = GetBytesLeft();
    std::snprintf(buffer, size, "%s(%d byte%s left) ", title, left, left == 1 ? "" : "s");
    return true;
}

bool ListClass::UpdateSize() {
    Size = Count * SlotSize;
    return true;
}

bool ListClass::SetCapacity(int slots) {
    // Refuses to drop below the items already held. Larger requests are clamped to MaxCapacity.
    if (slots < Count) return false;
    Capacity = slots < MaxCapacity ? slots : MaxCapacity;
    MaxSize = Capacity * SlotSize;
    return true;
}

// Whole slots only: with SlotSize 32, SetMaxSize(100) gives 3 slots and a MaxSize of 96.
bool ListClass::SetMaxSize(int bytes) { return SetCapacity(bytes / SlotSize); }

bool ListClass::CanAdd() { return Count >= 0 && Count < Capacity && Size >= 0 && Size < MaxSize; }

bool ListClass::Add(ItemClass &item) {
    if (Count < 0 || Count >= Capacity) return false;
    // A refused Write leaves Count unchanged, so the slot is not counted.
    if (!item.Write(Slot(Count), GetItemSpace(Count))) return false;
    Count++;
    UpdateSize();
    return true;
}

bool ListClass::CanEdit(int index) { return IsValidIndex(index); }

bool ListClass::Get(int index, ItemClass &item) {
    if (!IsValidIndex(index)) return false;
    return item.Read(Slot(index), GetItemSpace(index));
}

bool ListClass::Set(int index, ItemClass &item) {
    if (!IsValidIndex(index)) return false;
    if (!item.Write(Slot(index), GetItemSpace(index))) return false;
    UpdateSize();
    return true;
}

bool ListClass::CanDelete(int index) { return IsValidIndex(index); }

bool ListClass::Delete(int index) {
    if (!IsValidIndex(index)) return false;
    // Later slots move down one place, and the freed last slot is zeroed. This keeps every slot
    // past Count zero, so states with the same items compare equal in CanReset and CanUndoReset.
    std::memmove(Slot(index), Slot(index + 1), (Count - index - 1) * SlotSize);
    std::memset(Slot(Count - 1), 0, SlotSize);
    Count--;
    UpdateSize();
    return true;
}

bool ListClass::CanDeleteAll() { return Count != 0; }

bool ListClass::DeleteAll() {
    std::fill(Buffer.begin(), Buffer.end(), 0);
    Count = 0;
    Size = 0;
    return true;
}

bool ListClass::SetResetPoint() {
    // The current state becomes both the reset point and the undo point.
    SavedBuffer = Buffer;
    UndoBuffer = Buffer;
    SavedCount = UndoCount = Count;
    SavedSize = UndoSize = Size;
    return true;
}

// A remembered state can be restored only while it still fits the capacity the owner set.
bool ListClass::CanReset() {
    if (SavedCount < 0 || SavedCount > Capacity || SavedSize < 0 || SavedSize > MaxSize)
        return false;
    return Count != SavedCount || Buffer != SavedBuffer;
}

bool ListClass::Reset() {
    if (SavedCount < 0 || SavedCount > Capacity || SavedSize < 0 || SavedSize > MaxSize)
        return false;
    // Swaps three ways: the current state goes to the undo point and the reset point becomes
    // current. A later UndoReset makes the restored state the reset point again and brings back
    // the state from before Reset.
    UndoBuffer = Buffer;
    Buffer = SavedBuffer;
    UndoCount = Count;
    Count = SavedCount;
    UndoSize = Size;
    Size = SavedSize;
    return true;
}

bool ListClass::CanUndoReset() {
    if (UndoCount < 0 || UndoCount > Capacity || UndoSize < 0 || UndoSize > MaxSize) return false;
    return Count != UndoCount || Buffer != UndoBuffer;
}

bool ListClass::UndoReset() {
    if (UndoCount < 0 || UndoCount > Capacity || UndoSize < 0 || UndoSize > MaxSize) return false;
    SavedBuffer = Buffer;
    Buffer = UndoBuffer;
    SavedCount = Count;
    Count = UndoCount;
    SavedSize = Size;
    Size = UndoSize;
    return true;
}

bool ListClass::CanExchange(int a, int b) { return IsValidIndex(a) && IsValidIndex(b); }

bool ListClass::Exchange(int a, int b) {
    if (!IsValidIndex(a) || !IsValidIndex(b)) return false;
    // Whole slots swap byte for byte, so Count and Size do not change.
    if (a != b) std::swap_ranges(Slot(a), Slot(a) + SlotSize, Slot(b));
    return true;
}
