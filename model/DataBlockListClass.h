#pragma once

#include "model/ListClass.h"

// A collection of variable-length data blocks, one whole block per slot, kept as read: the
// CEA-861 and the DisplayID collections. Budgets are bytes: Size is the sum of the block sizes
// (GetItemSize), and the owner sets MaxSize apart from the slot capacity.
class DataBlockListClass : public ListClass {
  public:
    DataBlockListClass(int maxCount, int slotSize) : ListClass(maxCount, slotSize) {}

    bool UpdateSize() override;
    bool SetCapacity(int slots) override;
    bool SetMaxSize(int bytes) override;
};
