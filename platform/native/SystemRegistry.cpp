#include "store/RegistryClass.h"

// Away from Windows there is no machine registry to edit.
RegistryClass *RegistryClass::GetSystem() {
    return nullptr;
}
