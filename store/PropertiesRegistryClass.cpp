#include "store/PropertiesRegistryClass.h"

#include "model/PropertiesClass.h"

bool PropertiesRegistryClass::Read(PropertiesClass &properties, RegistryClass &registry,
                                   RegistryClass::Key key) {
    unsigned char data[PropertiesClass::KeptValueSize];
    for (int value = 0; value < PropertiesClass::KeptValueCount; value++) {
        int size = sizeof data;
        if (registry.QueryValue(key, PropertiesClass::GetKeptValueName(value), data, &size) ==
            RegistryClass::Success)
            properties.ReadKeptValue(value, data, size);
    }
    return true;
}

bool PropertiesRegistryClass::Write(const PropertiesClass &properties, RegistryClass &registry,
                                    RegistryClass::Key key, int slotsLeft) {
    unsigned char data[PropertiesClass::KeptValueSize];
    for (int value = 0; value < PropertiesClass::KeptValueCount; value++) {
        const char *name = PropertiesClass::GetKeptValueName(value);
        int size = 0;
        if (!properties.WriteKeptValue(value, slotsLeft, data, &size)) {
            registry.DeleteValue(key, name);
            continue;
        }
        RegistryClass::ValueType type = PropertiesClass::IsKeptValueText(value)
                                            ? RegistryClass::TypeString
                                            : RegistryClass::TypeBinary;
        registry.SetValue(key, name, type, data, size);
    }
    return true;
}
