#pragma once

#include "model/PropertiesClass.h"
#include "store/RegistryClass.h"

// The program's own values of a display's properties (PropertiesClass::KeptValue) in its
// override key. Reading takes them as one pass over the key's values finds them, in whatever
// order the registry keeps them, and reads them into the properties in their KeptValue order:
// the default value and "ZTL_Name" both hold the name, and "ZTL_Name" decides.
class PropertiesRegistryClass {
  public:
    PropertiesRegistryClass();
    // Keeps one value of the key when its name is a kept value's, compared without regard to
    // case as the registry compares names; false when it is none of them. A value of more than
    // KeptValueSize bytes is not kept: it could not be read into a buffer of that size.
    bool Take(const char *name, const unsigned char *data, int size);
    // Reads the values taken into `properties`; kept values not taken leave what they hold.
    void Apply(PropertiesClass &properties) const;

    // Failures of single values are not reported: the override blocks are what counts.
    static bool Write(const PropertiesClass &properties, RegistryClass &registry,
                      RegistryClass::Key key, int slotsLeft);

  private:
    unsigned char Data[PropertiesClass::KeptValueCount][PropertiesClass::KeptValueSize];
    int Size[PropertiesClass::KeptValueCount]; // -1 for a value not taken
};
