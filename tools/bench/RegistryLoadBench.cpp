// Benchmark of the start-up load under Wine: a registry with 1,000 display instances (each with
// a 256-byte "EDID", half with an override) loaded by the display list, against just reading
// the same registry values with the Win32 API in the same process. Prints figures; asserts
// nothing. Seeds its own device keys and removes them afterwards.
#include "BenchDisplays.h"
#include "platform/win32/SystemMonitorInterfaceClass.h"
#include "platform/win32/Win32RegistryClass.h"
#include "store/DisplayListClass.h"
#include "testbed/NoDriverLibraries.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using namespace BenchDisplays;

using Clock = std::chrono::steady_clock;

// Attributes the cost: the same load with no device presence queries.
struct NoMonitors : MonitorInterfaceClass {
    bool IsPresent(const char *) override { return false; }
};


double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main() {
    Seed();
    char log[MAX_PATH];
    GetTempPathA(sizeof log, log);
    std::string logPath = std::string(log) + "zentrel-bench.log";
    double best = 1e30, bestRaw = 1e30, bestWithoutPresence = 1e30;
    int records = 0, values = 0;
    for (int run = 0; run < 5; run++) {
        auto start = Clock::now();
        values = ReadAll();
        double raw = Seconds(start);
        if (raw < bestRaw) bestRaw = raw;

        Win32RegistryClass registry;
        SystemMonitorInterfaceClass monitors;
        NoDriverLibraries libraries;
        DisplayListClass list(registry, monitors, libraries, logPath.c_str());
        start = Clock::now();
        list.Load();
        double load = Seconds(start);
        if (load < best) best = load;
        records = list.GetCount();
        DeleteFileA(logPath.c_str());

        NoMonitors none;
        DisplayListClass quiet(registry, none, libraries, logPath.c_str());
        start = Clock::now();
        quiet.Load();
        double withoutPresence = Seconds(start);
        if (withoutPresence < bestWithoutPresence) bestWithoutPresence = withoutPresence;
        DeleteFileA(logPath.c_str());
    }
    Unseed();
    std::printf("registry load under Wine: %d records in %.1f ms (best of 5)\n", records,
                best * 1e3);
    std::printf("the same load without the device presence queries: %.1f ms\n",
                bestWithoutPresence * 1e3);
    std::printf("reading the same %d values with the Win32 API and one SetupAPI query: %.1f ms; "
                "load costs %.2fx\n",
                values, bestRaw * 1e3, best / bestRaw);
    return 0;
}
