#pragma once

#include "model/BaseBlockLayout.h"

#include <cstdio>

// Writes a display's encoded EDID image in one of the five export formats (ExportFormat).
class EDIDFileWriterClass {
  public:
    // `image`: the 512-byte image with its checksums up to date. `productID`: the properties'
    // product ID text. `model`: the model name for the driver information file.
    EDIDFileWriterClass(const unsigned char *image, const char *productID, const char *model);

    // False when the format is not an ExportFormat or a write fails; the file is left as far as
    // written.
    bool Write(std::FILE *file, int format);

  private:
    bool Print(const char *format, ...);
    bool WriteBinary();
    bool WriteTableDump();
    bool WriteDriverInformation();
    bool WritePlainDump();
    bool WriteRegistryScript();
    bool IsWritten(int block) const {
        return block == 0 || Image[EDIDImage::BlockOffset(block)] != 0;
    }

    std::FILE *File = nullptr;
    unsigned char Image[EDIDImage::Size];
    const char *ProductID;
    const char *Model;
    int Blocks;
};
