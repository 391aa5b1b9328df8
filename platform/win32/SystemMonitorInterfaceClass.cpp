#include "platform/win32/SystemMonitorInterfaceClass.h"

#include "model/TextCase.h"

#include <windows.h>

#include <cfgmgr32.h>
#include <setupapi.h>

#include <algorithm>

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
    if (!Listed) return QueryOne(enumerator);
    return std::find(Present.begin(), Present.end(), ToUpperCase(enumerator)) != Present.end();
}

void SystemMonitorInterfaceClass::BeginQueries() {
    Present.clear();
    Listed = ListPresent();
    if (!Listed) Present.clear(); // answer each query on its own instead
}

void SystemMonitorInterfaceClass::EndQueries() {
    Listed = false;
    Present.clear();
}

// With an instance ID as the enumerator, only that device is enumerated.
bool SystemMonitorInterfaceClass::QueryOne(const char *enumerator) {
    HDEVINFO devices = SetupDiGetClassDevsA(&MonitorInterface, enumerator, nullptr,
                                            DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (devices == INVALID_HANDLE_VALUE) return false;
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof device;
    bool present = SetupDiEnumDeviceInfo(devices, 0, &device) != FALSE;
    SetupDiDestroyDeviceInfoList(devices);
    return present;
}

// Every present device with the monitor interface: false when the list could not be completed.
bool SystemMonitorInterfaceClass::ListPresent() {
    HDEVINFO devices = SetupDiGetClassDevsA(&MonitorInterface, nullptr, nullptr,
                                            DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (devices == INVALID_HANDLE_VALUE) return false;
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof device;
    bool complete = true;
    DWORD index = 0;
    for (; SetupDiEnumDeviceInfo(devices, index, &device); index++) {
        char id[MAX_DEVICE_ID_LEN];
        if (!SetupDiGetDeviceInstanceIdA(devices, &device, id, sizeof id, nullptr)) {
            complete = false;
            break;
        }
        Present.push_back(ToUpperCase(id));
    }
    if (complete && GetLastError() != ERROR_NO_MORE_ITEMS) complete = false;
    SetupDiDestroyDeviceInfoList(devices);
    return complete;
}

MonitorInterfaceClass &MonitorInterfaceClass::GetSystem() {
    static SystemMonitorInterfaceClass query;
    return query;
}
