#pragma once

#include "model/DetailedResolutionClass.h"
#include "store/CheckReportClass.h"

#include <string>

// What a save makes of one 18-byte detailed timing descriptor of a file: whether the model keeps
// it, why it drops it, and which of its fields it writes differently.
class DetailedTimingCheckClass {
  public:
    static const int Size = 18;

    explicit DetailedTimingCheckClass(const unsigned char *descriptor);

    // The pixel clock is not 0: a timing, not a display descriptor.
    bool IsTiming() const { return Timing; }
    // The model reads the timing and can write it back.
    bool IsKept() const { return Kept; }
    // "1920x1080 at 148.50 MHz".
    std::string GetName() const;
    // What the model cannot hold, for a timing it drops: "horizontal front porch 0".
    std::string GetDropReason() const;
    // Findings for the fields the save writes differently into the descriptor at image offset
    // `at` (the timing's place in the saved image).
    void ReportFields(CheckReportClass &report, const std::string &where, int at) const;

  private:
    const unsigned char *Bytes;
    DetailedResolutionClass Resolution;
    bool Timing;
    bool Kept;
};
