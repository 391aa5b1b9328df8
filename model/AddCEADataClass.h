#pragma once

#include "model/AddDataClass.h"

// The kind of CEA-861 data block to add, chosen among those that fit the bytes left.
class AddCEADataClass : public AddDataClass {
  public:
    // The choices, in the order the window offers them.
    enum Choice {
        TVResolutions,
        AudioFormats,
        SpeakerSetup,
        HDMISupport,
        HDMI2Support,
        FreeSyncRange,
        Colorimetry,
        VideoCapability,
        HDRStaticMetadata,
        ChoiceCount
    };

    AddCEADataClass();
};
