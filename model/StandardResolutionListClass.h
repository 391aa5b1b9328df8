#pragma once

#include "model/ListClass.h"

// The standard timing codes of one EDID block, one 2-byte code per slot. In the base block the
// list fills the eight code slots and continues in standard timing descriptors among the four
// 18-byte descriptors; in a VTB-EXT block it is a plain run of codes.
class StandardResolutionListClass : public ListClass {
  public:
    explicit StandardResolutionListClass(int maxCount);

    // `data` points at base block byte 38 and must reach byte 125 (the last descriptor);
    // `size` is the byte budget of the list.
    bool ReadBaseBlock(const unsigned char *data, int size);
    // Fills the eight code slots, then turns empty descriptors into standard timing descriptors
    // while items remain. False when the items do not all fit.
    bool WriteBaseBlock(unsigned char *data);

    bool Read(const unsigned char *data, int size);
    bool Write(unsigned char *data, int size);

  private:
    // Decodes one code and keeps it, re-encoded, when it is a valid standard resolution.
    void ReadCode(const unsigned char *code);
};
