#pragma once

#include <windows.h>

// What every window scales itself by: the pixels per inch, the screen's size and its work area
// (the screen less the taskbar).
struct ScreenSettings {
    int PixelsPerInch = 96;
    int Width = 1024, Height = 768;
    RECT WorkArea = {0, 0, 1024, 768};

    // As the system reports them.
    static ScreenSettings System();
    // What windows are made for: the system's, unless settings were put in their place.
    static ScreenSettings Current();
    // Puts `settings` in place of the system's for the windows created from now on, or, with
    // null, returns to the system's. Only tests do this, to lay windows out as on another
    // screen: fonts are made by pixel height, so every measurement holds at any pixels per inch.
    static void Replace(const ScreenSettings *settings);
};
