/*
 * Imitates a display driver library's entry points over the scenario held in Current: tests fill
 * Current, get functions by name through Lookup, and each call reads the scenario and appends to
 * its record fields. MainControlCreate has to run before DisplayInfoGet, because that function
 * allocates its records through the callback stored at creation. AdapterInfoGet writes every
 * adapter into one caller buffer, while EdidDataGet answers one 128-byte block per request from
 * the matching display's EDID.
 */
#pragma once

// A stand-in for the AMD display library that reports the adapters, displays and EDIDs of a
// scenario, and records how it was called. Used directly by the native tests and built into a
// test DLL for the Windows tests.

#include "store/DriverInterface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace FakeADL {

struct Display {
    int logicalIndex;
    int flags;
    std::vector<unsigned char> edid;
    // With the default of 4, blocks 0 to 3 can be read when the EDID is long enough; setting 1
    // makes every extension block request fail.
    int failFromBlock = 4; // requests for this block index and later fail
    int reportedSize = -1; // the EDID size the library reports for block 0; -1 = the real one
};

struct Adapter {
    int index;
    std::string driverPathExt;
    std::vector<Display> displays;
    // A nonzero value is returned by DisplayInfoGet for this adapter before any records are made
    // or the callback is used.
    int displayInfoResult = 0;
};

struct Scenario {
    int createResult = 0;
    int countResult = 0;
    int adapterInfoResult = 0;
    // Lets NumberOfAdaptersGet report a count that differs from the vector, while AdapterInfoGet
    // still demands a buffer sized for exactly the vector's adapters.
    int reportedAdapters = -1; // -1 = the number of adapters
    std::vector<Adapter> adapters;

    // What the caller did.
    ADL::MallocCallback callback = nullptr;
    int enumConnected = -1;
    int created = 0;
    int destroyed = 0;
    std::vector<int> displayInfoQueries;       // adapter indexes
    std::vector<int> badRequests;              // requests without the size 288
    std::vector<std::vector<int>> edidQueries; // adapter index, display index, block
};

// One scenario shared by every translation unit; its counters and record vectors only grow, so
// reusing it without resetting carries earlier calls forward.
inline Scenario Current;

inline int ZTL_DRIVER_CDECL MainControlCreate(ADL::MallocCallback callback, int enumConnected) {
    Current.callback = callback;
    Current.enumConnected = enumConnected;
    Current.created++;
    return Current.createResult;
}

inline int ZTL_DRIVER_CDECL NumberOfAdaptersGet(int *count) {
    *count =
        Current.reportedAdapters >= 0 ? Current.reportedAdapters : (int)Current.adapters.size();
    return Current.countResult;
}

inline int ZTL_DRIVER_CDECL AdapterInfoGet(void *records, int size) {
    if (Current.adapterInfoResult != 0) return Current.adapterInfoResult;
    // For example, with three adapters the caller must pass 3 * AdapterInfoSize; any other size
    // returns -1 before anything is written.
    if (size != (int)Current.adapters.size() * ADL::AdapterInfoSize) return -1;
    unsigned char *bytes = (unsigned char *)records;
    for (const Adapter &adapter : Current.adapters) {
        std::memset(bytes, 0xCC, ADL::AdapterInfoSize); // fields the caller must not rely on
        int32_t index = adapter.index;
        std::memcpy(bytes + ADL::AdapterIndexOffset, &index, 4);
        std::memset(bytes + ADL::DriverPathExtOffset, 0, ADL::DriverPathExtSize);
        std::memcpy(bytes + ADL::DriverPathExtOffset, adapter.driverPathExt.data(),
                    std::min<size_t>(adapter.driverPathExt.size(), ADL::DriverPathExtSize));
        bytes += ADL::AdapterInfoSize;
    }
    return 0;
}

inline const Adapter *FindAdapter(int index) {
    for (const Adapter &adapter : Current.adapters)
        if (adapter.index == index) return &adapter;
    return nullptr;
}

inline int ZTL_DRIVER_CDECL DisplayInfoGet(int adapterIndex, int *count, void **records, int) {
    Current.displayInfoQueries.push_back(adapterIndex);
    const Adapter *adapter = FindAdapter(adapterIndex);
    if (adapter == nullptr) return -1;
    if (adapter->displayInfoResult != 0) return adapter->displayInfoResult;
    int n = (int)adapter->displays.size();
    // The memory comes from the callback saved by MainControlCreate; a null result makes the whole
    // call fail with -1.
    unsigned char *bytes = (unsigned char *)Current.callback(n * ADL::DisplayInfoSize);
    if (bytes == nullptr) return -1;
    for (int d = 0; d < n; d++) {
        unsigned char *record = bytes + d * ADL::DisplayInfoSize;
        std::memset(record, 0xCC, ADL::DisplayInfoSize);
        int32_t index = adapter->displays[d].logicalIndex, flags = adapter->displays[d].flags;
        std::memcpy(record + ADL::DisplayLogicalIndexOffset, &index, 4);
        std::memcpy(record + ADL::DisplayInfoValueOffset, &flags, 4);
    }
    *count = n;
    *records = bytes;
    return 0;
}

inline int ZTL_DRIVER_CDECL EdidDataGet(int adapterIndex, int displayIndex, void *request) {
    unsigned char *bytes = (unsigned char *)request;
    int32_t size, block;
    std::memcpy(&size, bytes + ADL::EdidRequestSizeOffset, 4);
    std::memcpy(&block, bytes + ADL::EdidBlockIndexOffset, 4);
    // Each query is recorded before it is checked, so badly sized and failing requests still
    // appear here.
    Current.edidQueries.push_back({adapterIndex, displayIndex, block});
    if (size != ADL::EdidRequestSize) {
        Current.badRequests.push_back(size);
        return -1;
    }
    const Adapter *adapter = FindAdapter(adapterIndex);
    if (adapter == nullptr) return -1;
    for (const Display &display : adapter->displays) {
        if (display.logicalIndex != displayIndex) continue;
        // For a 256-byte EDID, block 1 starts at 128 and copies up to EdidDataSize bytes, while
        // block 2 starts at 256 and fails; negative blocks fail too.
        int start = block * 128;
        if (block < 0 || block >= display.failFromBlock || start >= (int)display.edid.size())
            return -1;
        int32_t length = std::min<int>((int)display.edid.size() - start, ADL::EdidDataSize);
        std::memcpy(bytes + ADL::EdidDataOffset, display.edid.data() + start, length);
        // Only the size field of block 0 is overridden and the copied bytes stay real, so a caller
        // can be handed a size that disagrees with the data.
        if (block == 0 && display.reportedSize != -1) length = display.reportedSize;
        std::memcpy(bytes + ADL::EdidSizeOffset, &length, 4);
        return 0;
    }
    // An adapter without a display of that logical index also fails with -1.
    return -1;
}

inline int ZTL_DRIVER_CDECL MainControlDestroy() {
    Current.destroyed++;
    return 0;
}

// Maps each exported name to its function and unknown names to null, so a loader can resolve these
// entry points just as it resolves symbols from a library.
inline void *Lookup(const char *name) {
    std::string n = name;
    if (n == ADL::MainControlCreateName) return (void *)&MainControlCreate;
    if (n == ADL::NumberOfAdaptersGetName) return (void *)&NumberOfAdaptersGet;
    if (n == ADL::AdapterInfoGetName) return (void *)&AdapterInfoGet;
    if (n == ADL::DisplayInfoGetName) return (void *)&DisplayInfoGet;
    if (n == ADL::EdidDataGetName) return (void *)&EdidDataGet;
    if (n == ADL::MainControlDestroyName) return (void *)&MainControlDestroy;
    return nullptr;
}

} // namespace FakeADL
