#pragma once

#include "ui/window/Form.h"

#include <gtest/gtest.h>
#include <string>

// The screens that people run the editor on: their size and pixels per inch, with a taskbar at
// the bottom of the work area.
struct TestScreen {
    int PixelsPerInch, Width, Height;

    // The taskbar's height: 40 pixels at 96 pixels per inch, scaled like everything else.
    int WorkAreaHeight() const;
    std::string Describe() const;
};

// 1366x768 at 96 and at 120 pixels per inch, 1920x1080 at 144.
extern const TestScreen TestScreens[3];

// The windows created while it lives are laid out for the screen, as they would be there.
class LaidOutFor {
  public:
    explicit LaidOutFor(const TestScreen &screen);
    ~LaidOutFor();
    LaidOutFor(const LaidOutFor &) = delete;
    LaidOutFor &operator=(const LaidOutFor &) = delete;
};

// The window, caption and frame included, lies within the screen's work area. Wine draws the
// caption and frame for the test prefix's pixels per inch: they are scaled to the screen's.
testing::AssertionResult FitsWorkArea(const Form &form, const TestScreen &screen);
