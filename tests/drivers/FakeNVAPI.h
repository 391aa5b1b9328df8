#pragma once

// A stand-in for the NVIDIA driver interface that reports the GPUs, outputs and EDIDs of a
// scenario, and records how it was called. Used directly by the native tests and built into a
// test DLL for the Windows tests.

#include "store/DriverInterface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace FakeNVAPI {

struct Output {
    int bit;
    std::vector<unsigned char> edid;
    uint32_t failFromOffset = 0xFFFFFFFF; // requests at this offset and later fail
    uint32_t reportedSize = 0xFFFFFFFF;   // the EDID size reported; all ones = the real one
};

struct GPU {
    std::vector<Output> outputs;
    int maskResult = 0;
};

struct Scenario {
    int initializeResult = 0;
    int enumResult = 0;
    uint32_t reportedGPUs = 0xFFFFFFFF; // all ones = the number of GPUs
    std::vector<GPU> gpus;
    std::vector<uint32_t> missing; // interface identifiers the library does not offer

    // What the caller did.
    int initialized = 0;
    int unloaded = 0;
    int maskQueries = 0;
    std::vector<uint32_t> badRequests;              // request versions other than 30110 hex
    std::vector<std::vector<uint32_t>> edidQueries; // GPU number, output mask, offset
};

inline Scenario Current;

inline int ZTL_DRIVER_CDECL Initialize() {
    Current.initialized++;
    return Current.initializeResult;
}

inline int ZTL_DRIVER_CDECL EnumPhysicalGPUs(NVAPI::GPUHandle handles[NVAPI::MaxPhysicalGPUs],
                                             uint32_t *count) {
    if (Current.enumResult != 0) return Current.enumResult;
    size_t n = std::min<size_t>(Current.gpus.size(), NVAPI::MaxPhysicalGPUs);
    for (size_t g = 0; g < n; g++)
        handles[g] = (NVAPI::GPUHandle)(uintptr_t)(g + 1);
    *count = Current.reportedGPUs != 0xFFFFFFFF ? Current.reportedGPUs : (uint32_t)n;
    return 0;
}

inline const GPU *FindGPU(NVAPI::GPUHandle handle) {
    uintptr_t number = (uintptr_t)handle;
    if (number < 1 || number > Current.gpus.size()) return nullptr;
    return &Current.gpus[number - 1];
}

inline int ZTL_DRIVER_CDECL GetOutputMask(NVAPI::GPUHandle handle, uint32_t *mask) {
    Current.maskQueries++;
    const GPU *gpu = FindGPU(handle);
    if (gpu == nullptr) return -5;
    if (gpu->maskResult != 0) return gpu->maskResult;
    *mask = 0;
    for (const Output &output : gpu->outputs)
        *mask |= 1u << output.bit;
    return 0;
}

inline int ZTL_DRIVER_CDECL GetEDID(NVAPI::GPUHandle handle, uint32_t outputMask, void *request) {
    unsigned char *bytes = (unsigned char *)request;
    uint32_t version, offset;
    std::memcpy(&version, bytes + NVAPI::EdidVersionOffset, 4);
    std::memcpy(&offset, bytes + NVAPI::EdidOffsetOffset, 4);
    Current.edidQueries.push_back({(uint32_t)(uintptr_t)handle, outputMask, offset});
    if (version != NVAPI::EdidRequestVersion) {
        Current.badRequests.push_back(version);
        return -9;
    }
    const GPU *gpu = FindGPU(handle);
    if (gpu == nullptr) return -5;
    for (const Output &output : gpu->outputs) {
        if (outputMask != 1u << output.bit) continue;
        if (offset >= output.failFromOffset || offset >= output.edid.size()) return -1;
        uint32_t length =
            std::min<uint32_t>((uint32_t)output.edid.size() - offset, NVAPI::EdidDataSize);
        std::memcpy(bytes + NVAPI::EdidDataOffset, output.edid.data() + offset, length);
        uint32_t size =
            output.reportedSize != 0xFFFFFFFF ? output.reportedSize : (uint32_t)output.edid.size();
        std::memcpy(bytes + NVAPI::EdidSizeOffset, &size, 4);
        return 0;
    }
    return -1;
}

inline int ZTL_DRIVER_CDECL Unload() {
    Current.unloaded++;
    return 0;
}

inline void *ZTL_DRIVER_CDECL QueryInterface(uint32_t id) {
    if (std::find(Current.missing.begin(), Current.missing.end(), id) != Current.missing.end())
        return nullptr;
    switch (id) {
    case NVAPI::InitializeID: return (void *)&Initialize;
    case NVAPI::EnumPhysicalGPUsID: return (void *)&EnumPhysicalGPUs;
    case NVAPI::GetOutputMaskID: return (void *)&GetOutputMask;
    case NVAPI::GetEDIDID: return (void *)&GetEDID;
    case NVAPI::UnloadID: return (void *)&Unload;
    }
    return nullptr;
}

} // namespace FakeNVAPI
