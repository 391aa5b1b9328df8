#pragma once

#include "store/CheckReportClass.h"

#include <string>

// The save checks of the extension count and the three extension blocks: blocks dropped or put in
// place, and what re-encoding does to CEA-861, VTB-EXT, DisplayID and Default blocks; the faults
// of DisplayID 2.x sections, which are carried as read.
class ExtensionBlockCheckClass {
  public:
    explicit ExtensionBlockCheckClass(CheckReportClass &report);
    void Run();

  private:
    // Variable-length blocks that the model copies one after another from an area of the file:
    // CEA-861 data blocks (1-byte header) or DisplayID data blocks (3-byte header).
    struct DataBlockLayout {
        int HeaderSize;
        int LengthByte;
        int LengthMask;
        int MaxLength; // what one slot of the collection holds
    };

    void CheckCEA(int block);
    void CheckVTB(int block);
    void CheckDisplayID(int block);
    // A 2.x section is written as read until its data blocks are edited: its faults are notes.
    void CheckDisplayID2(int block);
    // The blocks of an area of `size` bytes at block offset `from`, written from `to`; returns
    // the bytes written.
    int CheckDataBlocks(int block, const DataBlockLayout &layout, int from, int size, int to);
    // The 18-byte timings the model reads from an area of `size` bytes at block offset `from`, at
    // most `capacity` of them, written one after another from `to`; returns how many it keeps.
    int CheckTimings(int block, int from, int size, int capacity, int to, const char *order);
    // Standard timing codes read from `count` codes at `from`, written from `to`.
    void CheckCodes(int block, int from, int count, int to);
    // File bytes beyond what the save writes into the block (from block offset `end`) that the
    // save leaves zero.
    void CheckTail(int block, int end);
    std::string Label(int block) const;

    CheckReportClass &Report;
    const unsigned char *File;
    const unsigned char *Saved;
};
