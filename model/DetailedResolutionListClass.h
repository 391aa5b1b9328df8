#pragma once

#include "model/ListClass.h"
#include "model/TimingGeometry.h"

// The 18-byte detailed timing descriptors of one EDID block: the four descriptor slots of the base
// block, or the detailed timings of a CEA-861 or VTB-EXT block. Slots the owner hands to other
// content (standard timings, data blocks) are the borrowed slots, MaxCapacity - Capacity.
class DetailedResolutionListClass : public ListClass {
  public:
    explicit DetailedResolutionListClass(int maxCount);

    bool Read(const unsigned char *data, int size);
    // Timings stored with Add and Set get the display's image size, when it is set, for the case
    // that they have none of their own (DetailedResolutionClass::SetDisplayImageSize).
    bool Add(ItemClass &item) override;
    bool Set(int index, ItemClass &item) override;
    bool SetDisplayImageSize(const TimingGeometry::PhysicalSize &size);
    const TimingGeometry::PhysicalSize &GetDisplayImageSize() const { return DisplayImage; }
    bool Write(unsigned char *data, int size);
    bool GetFirst(ItemClass &item);
    bool GetStandardSlotText(int index, char *buffer, int size, int standardSlotsLeft);
    bool GetDataBlockSlotText(int index, char *buffer, int size, int dataBytesLeft);
    bool GetVTBStandardSlotText(int index, char *buffer, int size, int standardSlotsLeft);

  private:
    int BorrowedCount(int perSlot, int left, int index) const;

    TimingGeometry::PhysicalSize DisplayImage;
};
