#pragma once

#include "model/AddDataClass.h"
#include "model/DIDKindTable.h"

// The kind of DisplayID data block to add, chosen among those that fit the bytes left.
class AddDIDDataClass : public AddDataClass {
  public:
    // The choice whose window edits a data block of the kind, or -1 when no window does.
    static int EditChoiceOf(int kind) { return DIDKindTable::EditChoiceOf(kind); }

    // The choices by kind, in the order the window offers them.
    static constexpr int DetailedResolutions = DIDKindTable::ChoiceOf(DIDKind::DetailedResolutions);
    static constexpr int TiledDisplayTopology = DIDKindTable::ChoiceOf(DIDKind::TiledTopology);
    static constexpr int ChoiceCount = DIDKindTable::OfferedCount();

    AddDIDDataClass() : AddDataClass(DIDKindTable::Rows) {}
};
