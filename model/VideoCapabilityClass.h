#pragma once

#include "model/ItemClass.h"

// The video capability data block (extended tag 0), header included: selectable quantization
// ranges and the overscan behaviour of CE, IT and preferred formats, all in one byte.
class VideoCapabilityClass : public ItemClass {
  public:
    VideoCapabilityClass();

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    bool GetCapability(int bit);
    bool SetCapability(int bit, bool on);

  private:
    int Capabilities;
};
