// The editor's start-up step by step, for the breakdown of the start-up benchmark: the program's
// own code in the program's order, each step timed, in a window program of its own with the
// program's manifest, so that every step costs what it costs the program's first time.
//   startup_steps STARTED OUTPUT    STARTED: when the process was asked for (seconds of the
//                                   performance counter); writes "name<TAB>seconds" lines
#include "platform/win32/SystemMonitorInterfaceClass.h"
#include "platform/win32/Win32RegistryClass.h"
#include "store/DisplayListClass.h"
#include "store/LibraryLoaderClass.h"
#include "ui/ResourceIds.h"
#include "ui/forms/ArrowGlyphs.h"
#include "ui/forms/TDisplayForm.h"
#include "ui/window/Application.h"

#include <commctrl.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <windows.h>

namespace {

double Now() {
    LARGE_INTEGER ticks, frequency;
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(ticks.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The system's presence query, with the time its one look at the present monitors takes.
struct TimedMonitors : SystemMonitorInterfaceClass {
    double Seconds = 0;
    void BeginQueries() override {
        double start = Now();
        SystemMonitorInterfaceClass::BeginQueries();
        Seconds += Now() - start;
    }
};

// A window of the common base alone: its fonts and metrics.
struct MetricsWindow : TCommonForm {
    MetricsWindow() : TCommonForm(nullptr, "", false) {}
};

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    double entered = Now();
    if (__argc < 3) return 2;
    double started = std::atof(__argv[1]);
    const char *output = __argv[2];
    std::vector<std::pair<const char *, double>> steps;
    double last = entered;
    steps.emplace_back("process start", entered - started);
    auto step = [&](const char *name) {
        double now = Now();
        steps.emplace_back(name, now - last);
        last = now;
    };

    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    TCommonForm::IsThemed();
    step("common controls and styles (loaded with the process)");
    std::vector<HBITMAP> glyphs;
    {
        MetricsWindow metrics;
        step("fonts and metrics (a first window)");
        for (int base : {UpArrowGlyph, DownArrowGlyph})
            for (int group = 0; group < 3; group++)
                glyphs.push_back(ArrowGlyphs::Create(metrics.GetGlyphID(base)));
        step("the arrow glyph bitmaps");
    }
    for (HBITMAP glyph : glyphs)
        DeleteObject(glyph);
    last = Now();

    Win32RegistryClass registry;
    TimedMonitors monitors;
    DisplayListClass displays(registry, monitors, LibraryLoaderClass::GetSystem(), "test.log");
    TDisplayForm form(displays, ProgramVariant::Editor);
    step("creating the main window and its controls");
    if (!form.FormCreate()) return 1;
    step("the registry load and the layout");
    steps.back().second -= monitors.Seconds;
    steps.emplace_back("the presence query", monitors.Seconds);
    // Form::Show's steps one by one: the window is filled, then shown.
    form.FormShow();
    form.OnShow = nullptr;
    step("filling the display list and the groups");
    form.Show();
    step("showing the window");
    UpdateWindow(form.GetHandle());
    RedrawWindow(form.GetHandle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    step("the first paint");

    FILE *file = std::fopen(output, "w");
    if (!file) return 1;
    for (const auto &s : steps)
        std::fprintf(file, "%s\t%.9f\n", s.first, s.second);
    std::fclose(file);
    return 0;
}
