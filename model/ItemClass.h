#pragma once

// Every editable element of an EDID is an item: it decodes itself from and encodes itself into
// EDID bytes. Lists keep items only in encoded form, so every value that enters an EDID passes
// through Write, which refuses an invalid element before touching the bytes.
class ItemClass {
  public:
    virtual ~ItemClass() = default;
    virtual bool Read(const unsigned char *data, int size) = 0;
    virtual bool Write(unsigned char *data, int size) = 0;
};
