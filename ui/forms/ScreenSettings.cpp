/*
 * Gives windows their screen metrics: System reads them from the device and Current returns them,
 * unless Replace has stored settings in this module-level state. Those settings stay in effect
 * until Replace is called with null.
 */
#include "ui/forms/ScreenSettings.h"

namespace {

bool Replaced = false;
ScreenSettings Replacement;

} // namespace

ScreenSettings ScreenSettings::System() {
    ScreenSettings s;
    HDC dc = GetDC(nullptr);
    int ppi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    // A zero or failing read falls back to 96.
    s.PixelsPerInch = ppi > 0 ? ppi : 96;
    s.Width = GetSystemMetrics(SM_CXSCREEN);
    s.Height = GetSystemMetrics(SM_CYSCREEN);
    // When the work area cannot be read, the whole screen is used.
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &s.WorkArea, 0))
        s.WorkArea = {0, 0, s.Width, s.Height};
    return s;
}

ScreenSettings ScreenSettings::Current() {
    return Replaced ? Replacement : System();
}

void ScreenSettings::Replace(const ScreenSettings *settings) {
    Replaced = settings != nullptr;
    if (settings) Replacement = *settings;
}
