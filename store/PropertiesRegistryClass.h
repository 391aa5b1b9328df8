#pragma once

#include "store/RegistryClass.h"

class PropertiesClass;

// The program's own values of a display's properties (PropertiesClass::KeptValue) in its open
// override key.
class PropertiesRegistryClass {
  public:
    // Values that are missing or cannot be read leave what they hold as it is.
    static bool Read(PropertiesClass &properties, RegistryClass &registry, RegistryClass::Key key);
    // Failures of single values are not reported: the override blocks are what counts.
    static bool Write(const PropertiesClass &properties, RegistryClass &registry,
                      RegistryClass::Key key, int slotsLeft);
};
