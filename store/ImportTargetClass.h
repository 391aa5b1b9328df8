#pragma once

// What an EDID file is imported into: a display record's working image and its properties.
class ImportTargetClass {
  public:
    virtual ~ImportTargetClass() = default;
    // The 512-byte working image: the base block and extension blocks 1 to 3.
    virtual unsigned char *GetImage() = 0;
    virtual bool HasHeader(const unsigned char *block) = 0;
    // Takes over the identification of an imported base block: all of it for a complete import,
    // only the include flags for a partial one.
    virtual void ImportProperties(const unsigned char *block, bool complete) = 0;
};
