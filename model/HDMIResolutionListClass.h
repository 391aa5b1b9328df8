#pragma once

#include "model/ListClass.h"

// The HDMI video codes of an HDMI vendor-specific data block, one code byte per slot. The block
// owns the header and the length byte, so this list reads and writes the bare code bytes.
class HDMIResolutionListClass : public ListClass {
  public:
    explicit HDMIResolutionListClass(int maxCount);

    bool Read(const unsigned char *data, int size);
    bool Write(unsigned char *data, int size);
};
