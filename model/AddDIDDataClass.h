#pragma once

#include "model/AddDataClass.h"

// The kind of DisplayID data block to add, chosen among those that fit the bytes left.
class AddDIDDataClass : public AddDataClass {
  public:
    // The choices, in the order the window offers them.
    enum Choice { DetailedResolutions, TiledDisplayTopology, ChoiceCount };

    AddDIDDataClass();
};
