#pragma once

#include "model/ListClass.h"

// The up to three extension blocks of an EDID image, one encoded 128-byte block per slot.
class ExtensionBlockListClass : public ListClass {
  public:
    ExtensionBlockListClass();

    bool CanEdit(int index) override;

    // `p` points at byte 126 of the base block (the extension count); `size` counts the bytes
    // from there to the end of the image.
    bool Read(const unsigned char *p, int size);
    bool Write(unsigned char *p, int size);
    static bool WriteEmptyCEABlock(unsigned char *out, int size);
};
