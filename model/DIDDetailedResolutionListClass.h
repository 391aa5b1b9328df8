#pragma once

#include "model/ItemClass.h"
#include "model/ListClass.h"

// A DisplayID type I timing block (tag 0x03): a list of 20-byte detailed timings that is itself
// one item of the DisplayID data block collection, so the whole block can be fetched from a
// collection slot, edited, and stored back.
class DIDDetailedResolutionListClass : public ListClass, public ItemClass {
  public:
    static const int TimingSize = 20;
    // The timings a block can hold in one 121-byte slot of the DisplayID data block collection:
    // its header and five timings.
    static const int BlockCapacity = 5;

    explicit DIDDetailedResolutionListClass(int maxCount = BlockCapacity);

    bool Read(const unsigned char *p, int size) override;
    bool Write(unsigned char *p, int size) override;
};
