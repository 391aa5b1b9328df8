#pragma once

#include "model/BaseBlockLayout.h"
#include "store/ImportResult.h"
#include "store/ImportTargetClass.h"

// An EDID file's blocks as they are, without a display record: read by the import readers and
// written by the export writers. Converting between formats goes through it, so a file converted
// and converted back holds the same bytes; nothing is normalised, re-encoded or checksummed.
class EDIDFileClass : public ImportTargetClass {
  public:
    static const int ImageSize = EDIDImage::Size;

    EDIDFileClass();

    // Fails when the file cannot be opened or is too large, no reader recognises it, or it holds
    // no base block (blocks placed by offsets alone only make sense inside a display).
    ImportResult Read(const char *path);
    // False when the file cannot be written. `format` is an export format (1 to 5); `model` is the
    // model name of a driver information file.
    bool Write(const char *path, int format, const char *model) const;

    const unsigned char *GetImage() const { return Image; }
    // The product ID text of the base block, as the display properties decode it.
    void GetProductID(char *buffer, int size) const;

    unsigned char *GetImage() override { return Image; }
    bool HasHeader(const unsigned char *block) override;
    void ImportProperties(const unsigned char *, bool) override {}

  private:
    unsigned char Image[ImageSize];
};
