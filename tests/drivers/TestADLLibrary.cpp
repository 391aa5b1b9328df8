// A test library built as "atiadlxx.dll" beside the Windows test program: it exports the AMD
// display library's entry points and reports the canned displays. Never shipped.

#include "drivers/CannedDrivers.h"

#define EXPORT extern "C" __declspec(dllexport)

namespace {
struct Setup {
    Setup() { FakeADL::Current = Canned::ADL(); }
} setup;
} // namespace

EXPORT int ZTL_DRIVER_CDECL ADL_Main_Control_Create(ADL::MallocCallback callback,
                                                    int enumConnected) {
    return FakeADL::MainControlCreate(callback, enumConnected);
}
EXPORT int ZTL_DRIVER_CDECL ADL_Adapter_NumberOfAdapters_Get(int *count) {
    return FakeADL::NumberOfAdaptersGet(count);
}
EXPORT int ZTL_DRIVER_CDECL ADL_Adapter_AdapterInfo_Get(void *records, int size) {
    return FakeADL::AdapterInfoGet(records, size);
}
EXPORT int ZTL_DRIVER_CDECL ADL_Display_DisplayInfo_Get(int adapterIndex, int *count,
                                                        void **records, int forceDetect) {
    return FakeADL::DisplayInfoGet(adapterIndex, count, records, forceDetect);
}
EXPORT int ZTL_DRIVER_CDECL ADL_Display_EdidData_Get(int adapterIndex, int displayIndex,
                                                     void *request) {
    return FakeADL::EdidDataGet(adapterIndex, displayIndex, request);
}
EXPORT int ZTL_DRIVER_CDECL ADL_Main_Control_Destroy() {
    return FakeADL::MainControlDestroy();
}
