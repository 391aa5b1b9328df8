// A test library built as "nvapi.dll" beside the Windows test program: it exports the NVIDIA
// driver interface's query function and reports the canned outputs. Never shipped.

#include "drivers/CannedDrivers.h"

namespace {
struct Setup {
    Setup() { FakeNVAPI::Current = Canned::NVAPI(); }
} setup;
} // namespace

extern "C" __declspec(dllexport) void *ZTL_DRIVER_CDECL nvapi_QueryInterface(uint32_t id) {
    return FakeNVAPI::QueryInterface(id);
}
