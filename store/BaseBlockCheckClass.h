#pragma once

#include "store/CheckReportClass.h"

#include <string>
#include <vector>

// The save checks of the base block up to its extension count: identification, version and
// features, established and standard timings, and the four descriptor slots.
class BaseBlockCheckClass {
  public:
    explicit BaseBlockCheckClass(CheckReportClass &report);
    void Run();

  private:
    void CheckIdentification();
    void CheckEstablishedTimings();
    void CheckStandardTimings();
    void CheckTimingDescriptors();
    void CheckPropertyDescriptors();
    void CheckStandardTimingDescriptors();
    void CheckOtherDescriptors();

    // Slot s (0 to 3) of an image: its offset, and what it holds.
    static int SlotAt(int slot);
    static bool IsDescriptor(const unsigned char *image, int slot, int tag);
    static bool IsStandardTimingDescriptor(const unsigned char *image, int slot);
    // The slot's tag when it holds a display descriptor, else -1.
    static int TagOf(const unsigned char *image, int slot);
    // The offsets of the two-byte standard timing codes an image holds, in the model's order.
    static std::vector<int> CodePositions(const unsigned char *image);

    CheckReportClass &Report;
    const unsigned char *File;
    const unsigned char *Saved;
    // File slots whose content a finding already follows.
    bool Followed[4] = {};
};
