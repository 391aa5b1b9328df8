#pragma once

#include "model/DataBlockKinds.h"
#include "model/ItemClass.h"
#include "model/ListClass.h"

// A CEA-861 audio data block: the header byte and one 3-byte short audio descriptor per slot. It
// is also one item of the data block collection, so the block codec is its item codec.
class AudioFormatListClass : public ListClass, public ItemClass {
  public:
    static const int DescriptorSize = 3;
    // The descriptors a block can hold in the payload a header can announce.
    static const int BlockCapacity = CEAHeader::MaxLength / DescriptorSize;

    explicit AudioFormatListClass(int maxCount = BlockCapacity);

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;
};
