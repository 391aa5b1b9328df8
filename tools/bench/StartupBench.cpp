// Benchmark of the programs' start-up under Wine, with no display seeded (Wine's own monitor
// only) and with 1,000 display instances: from starting a process to its main window shown, and
// for the programs that end by themselves (the diagnostic program, `zentrel-cli list`) from
// start to end, each against its floors, taken in turn round by round so that every ratio is
// one of figures taken side by side. The floors are window programs that do only what a start
// must (tools/bench/BareWindow.cpp): one plain window; the same with common controls 6; the
// registry load's reads, one SetupAPI query and the log, then the plain window; and the last two
// again with as many controls of each class as the main window has, which is what the system
// itself charges for such a window. Medians are printed, the ratios as the median of each round's
// ratio, with the peak memory of the windowed processes at their window. A breakdown of the
// editor's start follows: the program's own start-up steps in the program's order, each timed
// (startup_steps). Prints figures; asserts nothing. Seeds its own device keys and removes them
// afterwards.
//   startup_bench            the programs and the floors are found beside the benchmark
#include "BenchDisplays.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

#include <psapi.h>

namespace {

const int Rounds = 7;
const char Caption[] = "Zentrel";

double Now() {
    LARGE_INTEGER ticks, frequency;
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(ticks.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::string Folder;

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

double PeakMemory(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) return -1;
    return counters.PeakWorkingSetSize / (1024.0 * 1024.0);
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

struct Figure {
    double Seconds = -1, Megabytes = -1;
};

// From starting the program to its main window shown; the window is closed afterwards.
Figure TimeWindow(const std::string &program) {
    PROCESS_INFORMATION process = {};
    double start = Now();
    if (!Start("\"" + Folder + program + "\"", process)) return {};
    HWND window = nullptr;
    while (!window && WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        window = MainWindowOf(process.dwProcessId);
        if (!window) Sleep(1);
    }
    Figure figure;
    if (window) {
        figure.Seconds = Now() - start;
        figure.Megabytes = PeakMemory(process.hProcess);
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    Finish(process);
    return figure;
}

// From starting the program to its end; what it prints is thrown away.
Figure TimeWhole(const std::string &program, const std::string &arguments) {
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE nothing = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherited, OPEN_EXISTING,
                                 0, nullptr);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = startup.hStdError = nothing;
    std::string line = "\"" + Folder + program + "\" " + arguments;
    std::string folder = TempFolder();
    PROCESS_INFORMATION process = {};
    double start = Now();
    bool started = CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr,
                                  folder.c_str(), &startup, &process) != FALSE;
    CloseHandle(nothing);
    if (!started) return {};
    WaitForSingleObject(process.hProcess, 60000);
    Figure figure;
    figure.Seconds = Now() - start;
    Finish(process);
    return figure;
}

double Median(std::vector<double> values) {
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }),
                 values.end());
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One measured command: its figures over the rounds.
struct Series {
    Series(const char *name, std::function<Figure()> run) : Name(name), Run(std::move(run)) {}
    const char *Name;
    std::function<Figure()> Run;
    std::vector<double> Seconds, Megabytes;
};

// The ratios of `a` to `b`, round by round.
double MedianRatio(const Series &a, const Series &b) {
    std::vector<double> ratios;
    for (size_t i = 0; i < a.Seconds.size() && i < b.Seconds.size(); i++)
        if (a.Seconds[i] > 0 && b.Seconds[i] > 0) ratios.push_back(a.Seconds[i] / b.Seconds[i]);
    return Median(ratios);
}

bool Exists(const std::string &program) {
    return GetFileAttributesA((Folder + program).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The programs measured against a floor: the editor to its window, the others to their end.
// Another build of them, copied beside the benchmark as PROGRAM-before.exe, is measured in the
// same rounds when it is there: the figures of a change, side by side.
struct Program {
    const char *Name, *File, *Arguments;
    bool ToWindow;
};
const Program Programs[] = {
    {"editor, start to main window shown", "zentrel", "", true},
    {"diagnostic program, start to end", "zentrel-test", "", false},
    {"zentrel-cli list, start to end", "zentrel-cli", "list", false},
};

void Measure(const char *setting) {
    std::vector<Series> series = {
        {"bare window program (one CreateWindowEx)", [] { return TimeWindow("bare_window.exe"); }},
        {"bare program with common controls 6", [] { return TimeWindow("bare_controls.exe"); }},
        {"floor: registry load + bare window", [] { return TimeWindow("startup_floor.exe"); }},
        {"floor, start to end (window closes itself)",
         [] { return TimeWhole("startup_floor.exe", "--close"); }},
        {"bare program with the main window's controls",
         [] { return TimeWindow("bare_main_controls.exe"); }},
        {"floor with the main window's controls",
         [] { return TimeWindow("startup_floor_controls.exe"); }},
        {"the same, start to end (window closes itself)",
         [] { return TimeWhole("startup_floor_controls.exe", "--close"); }},
    };
    const size_t floorWindow = 2, floorWhole = 3, controlsWindow = 5, controlsWhole = 6,
                 firstProgram = series.size();
    for (const char *build : {"", "-before"})
        for (const Program &program : Programs) {
            std::string file = program.File + std::string(build) + ".exe";
            if (!Exists(file)) continue;
            static std::vector<std::string> names;
            names.push_back(program.Name + std::string(*build ? " (before)" : ""));
            std::string arguments = program.Arguments;
            bool toWindow = program.ToWindow;
            series.emplace_back(names.back().c_str(), [file, arguments, toWindow] {
                return toWindow ? TimeWindow(file) : TimeWhole(file, arguments);
            });
        }
    for (int round = 0; round < Rounds; round++)
        for (Series &s : series) {
            Figure figure = s.Run();
            s.Seconds.push_back(figure.Seconds);
            s.Megabytes.push_back(figure.Megabytes);
        }
    DeleteFileA((TempFolder() + "test.log").c_str());
    std::printf("-- %s: medians of %d rounds taken in turn\n", setting, Rounds);
    for (const Series &s : series) {
        std::printf("  %-52s %7.1f ms", s.Name, Median(s.Seconds) * 1e3);
        double megabytes = Median(s.Megabytes);
        if (megabytes > 0) std::printf("  peak memory %5.1f MB", megabytes);
        std::printf("\n");
    }
    std::printf("  ratios, the median of the rounds' ratios:\n");
    for (size_t i = firstProgram; i < series.size(); i++) {
        bool toWindow = std::strstr(series[i].Name, "window shown") != nullptr;
        const Series &floor = series[toWindow ? floorWindow : floorWhole];
        const Series &controls = series[toWindow ? controlsWindow : controlsWhole];
        std::printf("  %-52s %5.2fx the floor", series[i].Name, MedianRatio(series[i], floor));
        if (toWindow) std::printf(", %5.2fx the bare window", MedianRatio(series[i], series[0]));
        std::printf(", %5.2fx the floor with the controls\n", MedianRatio(series[i], controls));
    }
}

// The editor's start-up steps in a process of their own, Rounds times; the median of each.
void Breakdown() {
    std::map<std::string, std::vector<double>> steps;
    std::vector<std::string> order;
    std::string output = TempFolder() + "zentrel-startup-steps.txt";
    for (int round = 0; round < Rounds; round++) {
        char start[32];
        std::snprintf(start, sizeof start, "%.9f", Now());
        PROCESS_INFORMATION process = {};
        if (!Start("\"" + Folder + "startup_steps.exe\" " + start + " \"" + output + "\"", process))
            return;
        Finish(process);
        FILE *file = std::fopen(output.c_str(), "r");
        if (!file) continue;
        char line[256];
        while (std::fgets(line, sizeof line, file)) {
            char *tab = std::strchr(line, '\t');
            if (!tab) continue;
            std::string name(line, tab);
            if (!steps.count(name)) order.push_back(name);
            steps[name].push_back(std::atof(tab + 1));
        }
        std::fclose(file);
        DeleteFileA(output.c_str());
    }
    double total = 0;
    std::printf("  the editor's start, step by step (medians of %d runs of the steps):\n", Rounds);
    for (const std::string &name : order) {
        double median = Median(steps[name]);
        total += median;
        std::printf("    %-52s %7.1f ms\n", name.c_str(), median * 1e3);
    }
    std::printf("    %-52s %7.1f ms\n", "sum of the steps", total * 1e3);
}

} // namespace

int main() {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    Folder = self;
    Folder.erase(Folder.find_last_of("\\/") + 1);
    Measure("no display seeded (Wine's own monitor)");
    Breakdown();
    BenchDisplays::Seed();
    Measure("1,000 display instances");
    Breakdown();
    BenchDisplays::Unseed();
    return 0;
}
