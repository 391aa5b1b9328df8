#pragma once

#include "model/AddDataClass.h"
#include "model/CEAKindTable.h"

// The kind of CEA-861 data block to add, chosen among those that fit the bytes left.
class AddCEADataClass : public AddDataClass {
  public:
    // The choice whose window edits a data block of the kind, or -1 when no window does.
    static int EditChoiceOf(int kind) { return CEAKindTable::EditChoiceOf(kind); }

    // The choices by kind, in the order the window offers them.
    static constexpr int TVResolutions = CEAKindTable::ChoiceOf(CEAKind::TVResolutions);
    static constexpr int AudioFormats = CEAKindTable::ChoiceOf(CEAKind::AudioFormats);
    static constexpr int SpeakerSetup = CEAKindTable::ChoiceOf(CEAKind::SpeakerSetup);
    static constexpr int HDMISupport = CEAKindTable::ChoiceOf(CEAKind::HDMISupport);
    static constexpr int HDMI2Support = CEAKindTable::ChoiceOf(CEAKind::HDMI2Support);
    static constexpr int FreeSyncRange = CEAKindTable::ChoiceOf(CEAKind::FreeSyncRange);
    static constexpr int Colorimetry = CEAKindTable::ChoiceOf(CEAKind::Colorimetry);
    static constexpr int VideoCapability = CEAKindTable::ChoiceOf(CEAKind::VideoCapability);
    static constexpr int HDRStaticMetadata = CEAKindTable::ChoiceOf(CEAKind::HDRStaticMetadata);
    static constexpr int TypeVIITiming = CEAKindTable::ChoiceOf(CEAKind::TypeVIITiming);
    static constexpr int ChoiceCount = CEAKindTable::OfferedCount();

    AddCEADataClass() : AddDataClass(CEAKindTable::Rows) {}
};
