#pragma once

#include "store/CheckReportClass.h"

#include <string>
#include <vector>

// Every difference between an EDID file and the image a save of it writes, one finding per rule
// that makes it: what the model has no item for and drops, what it moves, re-encodes or derives
// again, and the checksums. Together the findings account for every changed byte; a change no
// rule names is reported as unexplained.
class SaveCheckClass {
  public:
    // Two 512-byte images: the file's blocks as read, and what a save of the file writes.
    SaveCheckClass(const unsigned char *file, const unsigned char *saved);

    bool HasChanges() const { return Report.GetChanged().any(); }
    const ByteSet &GetChanged() const { return Report.GetChanged(); }
    const std::vector<SaveFinding> &GetFindings() const { return Report.GetFindings(); }
    // "bytes 93, 95-107: range limits descriptor not written: ..."
    static std::string GetLine(const SaveFinding &finding);

  private:
    void CheckChecksums();

    CheckReportClass Report;
};
