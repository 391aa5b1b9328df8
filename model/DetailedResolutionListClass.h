#pragma once

#include "model/ListClass.h"

// The 18-byte detailed timing descriptors of one EDID block: the four descriptor slots of the base
// block, or the detailed timings of a CEA-861 or VTB-EXT block. Slots the owner hands to other
// content (standard timings, data blocks) are the borrowed slots, MaxCapacity - Capacity.
class DetailedResolutionListClass : public ListClass {
  public:
    explicit DetailedResolutionListClass(int maxCount);

    bool Read(const unsigned char *data, int size);
    bool Write(unsigned char *data, int size);
    bool GetFirst(ItemClass &item);
    bool GetStandardSlotText(int index, char *buffer, int size, int standardSlotsLeft);
    bool GetDataBlockSlotText(int index, char *buffer, int size, int dataBytesLeft);
    bool GetVTBStandardSlotText(int index, char *buffer, int size, int standardSlotsLeft);

  private:
    int BorrowedCount(int perSlot, int left, int index) const;
};
