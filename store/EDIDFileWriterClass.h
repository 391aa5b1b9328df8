#pragma once

#include <cstdio>

// Writes a display's encoded EDID image in one of the five export formats:
// 1 binary, 2 table dump, 3 driver information file, 4 plain dump, 5 Intel registry script.
class EDIDFileWriterClass {
  public:
    // `image`: the 512-byte image with its checksums up to date. `productID`: the properties'
    // product ID text. `model`: the model name for the driver information file.
    // `extensions`: the properties' extension count; when the image has no extension block but
    // the display came with some, the driver information file adds `emptyCEABlock` (128 bytes)
    // as block 1, as a save does.
    EDIDFileWriterClass(const unsigned char *image, const char *productID, const char *model,
                        int extensions, const unsigned char *emptyCEABlock);

    // False when the format is not 1 to 5 or a write fails; the file is left as far as written.
    bool Write(std::FILE *file, int format);

    // 1 + the highest extension block present (first byte non-zero), or 1.
    static int GetBlockCount(const unsigned char *image);

  private:
    bool Print(const char *format, ...);
    bool WriteBinary();
    bool WriteTableDump();
    bool WriteDriverInformation();
    bool WritePlainDump();
    bool WriteRegistryScript();
    bool IsWritten(int block) const { return block == 0 || Image[block * 128] != 0; }

    std::FILE *File = nullptr;
    unsigned char Image[512];
    const char *ProductID;
    const char *Model;
    int Extensions;
    const unsigned char *EmptyCEABlock;
    int Blocks;
};
