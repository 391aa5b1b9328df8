#pragma once

#include "ItemClass.h"

#include <vector>

// A bounded list that holds its items encoded, one per fixed-size slot of a single buffer.
// The owner sets Capacity (and so MaxSize) as other elements of the same EDID block take or free
// room; the list remembers the state read from the EDID (reset point) and the state before the
// last Reset (undo point).
class ListClass {
  public:
    ListClass(int maxCount, int slotSize);
    virtual ~ListClass() = default;
    ListClass(const ListClass &other) = default;
    ListClass &operator=(const ListClass &other) = default;

    virtual int GetCount();
    virtual int GetCapacity();
    int GetMaxCapacity() const { return MaxCapacity; }
    virtual int GetSize();
    virtual int GetMaxSize();
    virtual int GetItemSize(int index);
    virtual int GetItemSpace(int index);
    virtual int GetSlotsLeft();
    virtual int GetBytesLeft();
    virtual bool GetSlotsLeftText(const char *title, char *buffer, int size);
    virtual bool GetBytesLeftText(const char *title, char *buffer, int size);
    virtual bool UpdateSize();
    virtual bool SetCapacity(int slots);
    virtual bool SetMaxSize(int bytes);
    virtual bool CanAdd();
    virtual bool Add(ItemClass &item);
    virtual bool CanEdit(int index);
    virtual bool Get(int index, ItemClass &item);
    virtual bool Set(int index, ItemClass &item);
    virtual bool CanDelete(int index);
    virtual bool Delete(int index);
    virtual bool CanDeleteAll();
    virtual bool DeleteAll();
    virtual bool SetResetPoint();
    virtual bool CanReset();
    virtual bool Reset();
    virtual bool CanUndoReset();
    virtual bool UndoReset();
    virtual bool CanExchange(int a, int b);
    virtual bool Exchange(int a, int b);

  protected:
    bool IsValidIndex(int index) const { return index >= 0 && index < Count; }
    unsigned char *Slot(int index) { return Buffer.data() + index * SlotSize; }

    int Count = 0;
    int SavedCount = 0;
    int UndoCount = 0;
    int Capacity;
    int MaxCapacity;
    int SlotSize;
    int Size = 0;
    int SavedSize = 0;
    int UndoSize = 0;
    int MaxSize;
    int BufferSize;
    std::vector<unsigned char> Buffer;
    std::vector<unsigned char> SavedBuffer;
    std::vector<unsigned char> UndoBuffer;
};
