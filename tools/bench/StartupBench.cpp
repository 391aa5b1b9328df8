// Benchmark of the program's start-up under Wine with 1,000 display instances: from starting
// the editor's process to its main window shown, against the registry load alone (the display
// list's Load in this process, with the same registry, presence queries and driver libraries the
// program uses). What the rest is made of: the start of a process that does nothing (Wine
// starting a process), and the gallery's main window on one display of an in-memory registry
// (starting a windowed program, without the load). Prints figures; asserts nothing. Seeds its
// own device keys and removes them afterwards.
//   startup_bench PROGRAM GALLERY    the editor, zentrel.exe, and zentrel-gallery.exe
#include "BenchDisplays.h"
#include "platform/win32/Win32RegistryClass.h"
#include "store/DisplayListClass.h"
#include "store/LibraryLoaderClass.h"
#include "store/MonitorInterfaceClass.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <windows.h>

namespace {

using Clock = std::chrono::steady_clock;
const int Rounds = 5;
const char Idle[] = "--idle", LoadOnly[] = "--load";
const char Caption[] = "Zentrel";

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string TempFolder() {
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    return folder;
}

bool Start(const std::string &commandLine, PROCESS_INFORMATION &process) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string line = commandLine;
    std::string folder = TempFolder();
    return CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                          &startup, &process) != FALSE;
}

void Finish(PROCESS_INFORMATION &process) {
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
}

// The visible main window of a process, or null.
HWND MainWindowOf(DWORD processID) {
    struct Search {
        DWORD Process;
        HWND Found;
    } search = {processID, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto search = reinterpret_cast<Search *>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            char text[64] = "";
            GetWindowTextA(window, text, sizeof text);
            if (process != search->Process || !IsWindowVisible(window) ||
                std::strcmp(text, Caption) != 0)
                return TRUE;
            search->Found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// Seconds from starting the program to its main window shown; the window is closed afterwards.
double TimeProgram(const std::string &commandLine) {
    PROCESS_INFORMATION process = {};
    Clock::time_point start = Clock::now();
    if (!Start(commandLine, process)) return -1;
    HWND window = nullptr;
    while (!window && WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        window = MainWindowOf(process.dwProcessId);
        if (!window) Sleep(1);
    }
    double shown = window ? Seconds(start) : -1;
    if (window) PostMessageA(window, WM_CLOSE, 0, 0);
    Finish(process);
    return shown;
}

// Seconds from starting this benchmark again with the argument to its end.
double TimeOwnProcess(const char *self, const char *argument) {
    PROCESS_INFORMATION process = {};
    Clock::time_point start = Clock::now();
    if (!Start(std::string("\"") + self + "\" " + argument, process)) return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    double ended = Seconds(start);
    Finish(process);
    return ended;
}

double TimeLoad(int &records) {
    std::string log = TempFolder() + "zentrel-startup-bench.log";
    Win32RegistryClass registry;
    DisplayListClass list(registry, MonitorInterfaceClass::GetSystem(),
                          LibraryLoaderClass::GetSystem(), log.c_str());
    Clock::time_point start = Clock::now();
    list.Load();
    double load = Seconds(start);
    records = list.GetCount();
    DeleteFileA(log.c_str());
    return load;
}

void KeepBest(double &best, double value) {
    if (value >= 0 && (best < 0 || value < best)) best = value;
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], Idle) == 0) return 0;
    if (argc > 1 && std::strcmp(argv[1], LoadOnly) == 0) {
        int records;
        TimeLoad(records);
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM GALLERY\n");
        return 2;
    }
    char program[MAX_PATH], gallery[MAX_PATH];
    GetFullPathNameA(argv[1], sizeof program, program, nullptr);
    GetFullPathNameA(argv[2], sizeof gallery, gallery, nullptr);
    BenchDisplays::Seed();
    double load = -1, idle = -1, loadProcess = -1, shown = -1, window = -1;
    int records = 0;
    for (int round = 0; round < Rounds; round++) {
        KeepBest(load, TimeLoad(records));
        KeepBest(idle, TimeOwnProcess(argv[0], Idle));
        KeepBest(loadProcess, TimeOwnProcess(argv[0], LoadOnly));
        KeepBest(shown, TimeProgram(std::string("\"") + program + "\""));
        KeepBest(window, TimeProgram(std::string("\"") + gallery + "\" main-window-empty"));
    }
    BenchDisplays::Unseed();
    if (shown < 0 || load <= 0) {
        std::printf("start-up: the program did not show its window\n");
        return 1;
    }
    std::printf("registry load alone: %d records in %.1f ms (best of %d)\n", records, load * 1e3,
                Rounds);
    std::printf("program start to main window shown: %.1f ms; %.2fx the load\n", shown * 1e3,
                shown / load);
    std::printf("  a process that does nothing, start to end: %.1f ms\n", idle * 1e3);
    std::printf("  a process that only loads the displays, start to end: %.1f ms\n",
                loadProcess * 1e3);
    std::printf("  the program with its main window on one display, no load: %.1f ms\n",
                window * 1e3);
    return 0;
}
