#pragma once

// Where Windows keeps what the program reads and writes for each display, under
// HKEY_LOCAL_MACHINE: a device key per monitor product below the branch, an instance key per
// display below that.
namespace DisplayKeys {
constexpr const char *Branch = "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY";
constexpr const char *Description = "DeviceDesc";       // a value of the instance key
constexpr const char *Parameters = "Device Parameters"; // below the instance key
constexpr const char *RecordedEDID = "EDID";            // a value of Device Parameters
constexpr const char *Override = "EDID_OVERRIDE";       // below Device Parameters
} // namespace DisplayKeys
