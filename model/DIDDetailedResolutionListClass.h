#pragma once

#include "model/ItemClass.h"
#include "model/ListClass.h"

// A block of 20-byte DisplayID detailed timings: a list that is itself one item of a data block
// collection, so the whole block can be fetched from a collection slot, edited, and stored back.
// Three forms share it: the DisplayID type I block (tag 0x03), the DisplayID 2.x type VII block
// (tag 0x22) and the CTA-861 type VII block (extended tag 34, one timing). Each has a 3-byte
// header; a type VII block keeps its revision byte and the exact bytes of each timing nobody
// edited.
class DIDDetailedResolutionListClass : public ListClass, public ItemClass {
  public:
    enum Form { TypeI, TypeVII, CTATypeVII };
    static const int TimingSize = 20;
    static const int HeaderSize = 3;
    // The timings a block can hold in one 121-byte slot of the DisplayID data block collection:
    // its header and five timings.
    static const int BlockCapacity = 5;
    // A CTA-861 type VII block holds one timing.
    static const int CTACapacity = 1;

    explicit DIDDetailedResolutionListClass(int maxCount = BlockCapacity, Form form = TypeI);

    bool Read(const unsigned char *p, int size) override;
    bool Write(unsigned char *p, int size) override;

    Form GetForm() const { return BlockForm; }
    // The DetailedResolutionClass Type of the block's timings.
    int GetTimingType() const;
    // The size of each descriptor of a DisplayID type VII block with this revision byte: 20 and
    // the extra bytes a 2.1 header announces in bits 6-4. Only 20-byte descriptors are edited.
    static int TypeVIIDescriptorSize(int revision);

  private:
    Form BlockForm;
    int Revision = 0;
};
