#pragma once

#include "store/CheckReportClass.h"

#include <string>
#include <vector>

// Every difference between an EDID file and the image a save of it writes, one finding per rule
// that makes it: what the model has no item for and drops, what it moves, re-encodes or derives
// again, and the checksums. Together the findings account for every changed byte; a change no
// rule names is reported as unexplained. Faults the save carries as they are (in a DisplayID 2.x
// section written as read) are notes among them.
class DisplayClass;

class SaveCheckClass {
  public:
    // Two 512-byte images: the file's blocks as read, and what a save of the file writes.
    SaveCheckClass(const unsigned char *file, const unsigned char *saved);

    bool HasChanges() const { return Report.GetChanged().any(); }
    const ByteSet &GetChanged() const { return Report.GetChanged(); }
    const std::vector<SaveFinding> &GetFindings() const { return Report.GetFindings(); }
    // "bytes 93, 95-107: range limits descriptor not written: ..."
    static std::string GetLine(const SaveFinding &finding);

    // What a save of a record changes beyond the user's edits: the findings between its EDID as
    // read and what a save of the record as loaded writes (the lines `check` prints for that
    // EDID), checksums left out, that the save of the edited record still makes. An edit can
    // make a rule's finding moot (range limits the user now includes): it is left out then.
    static std::vector<SaveFinding> GetRuleFindings(DisplayClass &display);

  private:
    void CheckChecksums();

    CheckReportClass Report;
};
