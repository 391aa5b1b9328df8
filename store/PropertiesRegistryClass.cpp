/*
 * Takes the program's kept values from one pass over a key's values and later reads them into the
 * properties, while Write sets or deletes each kept value. Take fills the Data and Size slots, and
 * Apply uses only the slots Take filled, in KeptValue index order.
 */
#include "store/PropertiesRegistryClass.h"

#include "model/TextCase.h"

#include <cstring>

PropertiesRegistryClass::PropertiesRegistryClass() {
    // Marks every slot as not taken, so Apply skips values the key lacked.
    for (int &size : Size)
        size = -1;
}

bool PropertiesRegistryClass::Take(const char *name, const unsigned char *data, int size) {
    for (int value = 0; value < PropertiesClass::KeptValueCount; value++) {
        if (CompareIgnoringCase(name, PropertiesClass::GetKeptValueName(value)) != 0) continue;
        // A value with a negative or oversized size still returns true, claiming the name, but
        // leaves its slot as it was.
        if (size >= 0 && size <= PropertiesClass::KeptValueSize) {
            if (size > 0) std::memcpy(Data[value], data, size);
            Size[value] = size;
        }
        return true;
    }
    return false;
}

void PropertiesRegistryClass::Apply(PropertiesClass &properties) const {
    for (int value = 0; value < PropertiesClass::KeptValueCount; value++)
        if (Size[value] >= 0) properties.ReadKeptValue(value, Data[value], Size[value]);
}

bool PropertiesRegistryClass::Write(const PropertiesClass &properties, RegistryClass &registry,
                                    RegistryClass::Key key, int slotsLeft) {
    unsigned char data[PropertiesClass::KeptValueSize];
    for (int value = 0; value < PropertiesClass::KeptValueCount; value++) {
        const char *name = PropertiesClass::GetKeptValueName(value);
        int size = 0;
        // When WriteKeptValue declines a value, any copy already in the key is deleted.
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
