#pragma once

#include "model/AddDataClass.h"
#include "model/DID2KindTable.h"

// The kind of DisplayID 2.x data block to add, chosen among those that fit the bytes left.
class AddDID2DataClass : public AddDataClass {
  public:
    // The choice whose window edits a data block of the kind, or -1 when no window does.
    static int EditChoiceOf(int kind) { return DID2KindTable::EditChoiceOf(kind); }

    // The choices by kind, in the order the window offers them.
    static constexpr int DetailedResolutions =
        DID2KindTable::ChoiceOf(DID2Kind::DetailedResolutions);
    static constexpr int RangeLimits = DID2KindTable::ChoiceOf(DID2Kind::RangeLimits);
    static constexpr int TiledDisplayTopology = DID2KindTable::ChoiceOf(DID2Kind::TiledTopology);
    static constexpr int AdaptiveSync = DID2KindTable::ChoiceOf(DID2Kind::AdaptiveSync);
    static constexpr int ChoiceCount = DID2KindTable::OfferedCount();

    AddDID2DataClass() : AddDataClass(DID2KindTable::Rows) {}
};
