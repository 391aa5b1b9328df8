#pragma once

// What passes between the program and the optional graphics driver libraries: the entry points
// looked up by name (AMD display library) or by identifier (NVIDIA driver interface), their
// signatures, and the byte layout of the records exchanged. The records are handled as raw bytes
// at fixed offsets (all integers 32-bit, little-endian), so no vendor header is needed.

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define ZTL_DRIVER_CDECL __cdecl
#define ZTL_DRIVER_STDCALL __stdcall
#else
#define ZTL_DRIVER_CDECL
#define ZTL_DRIVER_STDCALL
#endif

namespace ADL {

constexpr const char *LibraryName = "atiadlxx.dll";
constexpr const char *AlternativeLibraryName = "atiadlxy.dll";

constexpr const char *MainControlCreateName = "ADL_Main_Control_Create";
constexpr const char *NumberOfAdaptersGetName = "ADL_Adapter_NumberOfAdapters_Get";
constexpr const char *AdapterInfoGetName = "ADL_Adapter_AdapterInfo_Get";
constexpr const char *DisplayInfoGetName = "ADL_Display_DisplayInfo_Get";
constexpr const char *EdidDataGetName = "ADL_Display_EdidData_Get";
constexpr const char *MainControlDestroyName = "ADL_Main_Control_Destroy";

// The library allocates the arrays it returns through this callback; the caller frees them.
typedef void *(ZTL_DRIVER_STDCALL *MallocCallback)(int size);
typedef int(ZTL_DRIVER_CDECL *MainControlCreate)(MallocCallback callback, int enumConnected);
typedef int(ZTL_DRIVER_CDECL *NumberOfAdaptersGet)(int *count);
typedef int(ZTL_DRIVER_CDECL *AdapterInfoGet)(void *records, int size);
typedef int(ZTL_DRIVER_CDECL *DisplayInfoGet)(int adapterIndex, int *count, void **records,
                                              int forceDetect);
typedef int(ZTL_DRIVER_CDECL *EdidDataGet)(int adapterIndex, int displayIndex, void *request);
typedef int(ZTL_DRIVER_CDECL *MainControlDestroy)();

// Adapter information record.
constexpr int AdapterInfoSize = 1572;
constexpr int AdapterIndexOffset = 4;
constexpr int DriverPathExtOffset = 1056;
constexpr int DriverPathExtSize = 256;

// Display information record.
constexpr int DisplayInfoSize = 552;
constexpr int DisplayLogicalIndexOffset = 0;
constexpr int DisplayInfoValueOffset = 548;
constexpr int DisplayConnected = 1;

// EDID request.
constexpr int EdidRequestSize = 288;
constexpr int EdidRequestSizeOffset = 0;
constexpr int EdidSizeOffset = 8;
constexpr int EdidBlockIndexOffset = 12;
constexpr int EdidDataOffset = 16;
constexpr int EdidDataSize = 256;

} // namespace ADL

namespace NVAPI {

constexpr const char *LibraryName = "nvapi.dll";
constexpr const char *QueryInterfaceName = "nvapi_QueryInterface";

constexpr uint32_t InitializeID = 0x0150E828;
constexpr uint32_t EnumPhysicalGPUsID = 0xE5AC921F;
constexpr uint32_t GetOutputMaskID = 0xE3E89B6F;
constexpr uint32_t GetEDIDID = 0x37D32E69;
constexpr uint32_t UnloadID = 0xD22BDD7E;

constexpr int MaxPhysicalGPUs = 64;

typedef void *GPUHandle;
typedef void *(ZTL_DRIVER_CDECL *QueryInterface)(uint32_t id);
typedef int(ZTL_DRIVER_CDECL *Initialize)();
typedef int(ZTL_DRIVER_CDECL *EnumPhysicalGPUs)(GPUHandle handles[MaxPhysicalGPUs],
                                                uint32_t *count);
typedef int(ZTL_DRIVER_CDECL *GetOutputMask)(GPUHandle gpu, uint32_t *mask);
typedef int(ZTL_DRIVER_CDECL *GetEDID)(GPUHandle gpu, uint32_t outputMask, void *request);
typedef int(ZTL_DRIVER_CDECL *Unload)();

// EDID request, version 3.
constexpr int EdidRequestSize = 272;
constexpr uint32_t EdidRequestVersion = 0x30110; // size 272 in the low word, version 3 above
constexpr int EdidVersionOffset = 0;
constexpr int EdidDataOffset = 4;
constexpr int EdidDataSize = 256;
constexpr int EdidSizeOffset = 260;
constexpr int EdidOffsetOffset = 268;

} // namespace NVAPI
