#include "platform/win32/SystemMonitorInterfaceClass.h"

#include <windows.h>

#include <setupapi.h>

namespace {

// The monitor device interface class {E6F07B5F-EE97-4A90-B076-33F57BF4EAA7}.
const GUID MonitorInterface = {
    0xE6F07B5F, 0xEE97, 0x4A90, {0xB0, 0x76, 0x33, 0xF5, 0x7B, 0xF4, 0xEA, 0xA7}};

} // namespace

// The 32-bit program hands SetupAPI an enumeration record of 28 bytes.
#ifndef _WIN64
static_assert(sizeof(SP_DEVINFO_DATA) == 28, "unexpected enumeration record size");
#endif

bool SystemMonitorInterfaceClass::IsPresent(const char *enumerator) {
    if (enumerator == nullptr) return false;
    HDEVINFO devices = SetupDiGetClassDevsA(&MonitorInterface, enumerator, nullptr,
                                            DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (devices == INVALID_HANDLE_VALUE) return false;
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof device;
    bool present = SetupDiEnumDeviceInfo(devices, 0, &device) != FALSE;
    SetupDiDestroyDeviceInfoList(devices);
    return present;
}

MonitorInterfaceClass &MonitorInterfaceClass::GetSystem() {
    static SystemMonitorInterfaceClass query;
    return query;
}
