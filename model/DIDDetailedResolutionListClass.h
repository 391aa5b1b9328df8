#pragma once

#include "model/ItemClass.h"
#include "model/ListClass.h"

// A DisplayID type I timing block (tag 0x03): a list of 20-byte detailed timings that is itself
// one item of the DisplayID data block collection, so the whole block can be fetched from a
// collection slot, edited, and stored back.
class DIDDetailedResolutionListClass : public ListClass, public ItemClass {
  public:
    explicit DIDDetailedResolutionListClass(int maxCount);

    bool Read(const unsigned char *p, int size) override;
    bool Write(unsigned char *p, int size) override;
};
