#pragma once

#include "model/BaseBlockLayout.h"
#include "store/ImportTargetClass.h"

#include <cstdio>

// Reads EDID blocks from a file into an import target: raw binary, hexadecimal dumps in several
// layouts (described by small patterns) and driver information files with EDID_OVERRIDE lines.
// Every reader starts from the beginning of the file and is true once it stored a block.
class EDIDFileReaderClass {
  public:
    EDIDFileReaderClass(std::FILE *file, ImportTargetClass &target, bool complete);

    // Tries every reader in turn until one recognises the file.
    bool Read();

    // Pattern characters: ( loop mark, ) repeat, b raw byte, c skipped character, h hex byte of
    // at most two digits, l skipped line, o hex offset placing the block, s skipped word,
    // x hex number up to 255.
    bool ReadPattern(const char *pattern);
    bool ReadDriverInformation();

  private:
    void Start();
    bool StoreBlock();

    // Text scanning in the manner of the C library's scanf conversions, on the open file.
    int SkipSpace();
    bool ScanHex(int width, unsigned &value);
    bool ScanWord();
    bool SkipLine();

    std::FILE *File;
    ImportTargetClass &Target;
    bool Complete;
    unsigned char Buffer[EDIDImage::BlockSize];
    unsigned Block = 0;
    bool BaseSeen = false;
    bool Result = false;
};
