/*
 * Turns a device and instance name into enumerator text and asks IsPresent about it.
 */
#include "store/MonitorInterfaceClass.h"

#include <cstdio>

bool MonitorInterfaceClass::IsActive(const char *deviceID, const char *instanceID) {
    if (deviceID == nullptr || instanceID == nullptr) return false;
    char enumerator[256];
    int length =
        std::snprintf(enumerator, sizeof enumerator, "DISPLAY\\%s\\%s", deviceID, instanceID);
    // A length of 256 or more means snprintf had to cut the text.
    if (length < 0 || length >= (int)sizeof enumerator) return false;
    return IsPresent(enumerator);
}
