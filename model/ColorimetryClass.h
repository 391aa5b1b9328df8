#pragma once

#include "model/ItemClass.h"

// The colorimetry data block (extended tag 5), header included: the extended colorimetry
// standards the display accepts and its gamut metadata profiles.
class ColorimetryClass : public ItemClass {
  public:
    ColorimetryClass();

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    bool GetColorimetry(int flag);
    bool SetColorimetry(int flag, bool on);
    bool GetMetadata(int flag);
    bool SetMetadata(int flag, bool on);

  private:
    unsigned char Colorimetry;
    unsigned char Metadata;
};
