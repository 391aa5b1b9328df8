#pragma once

// The fixed tables of the timing calculation: sync widths by aspect ratio, and the television
// and monitor timings that the LCD modes take instead of a generated one.
namespace TimingTables {

// Porches and sync widths, in pixels and lines.
struct Blanking {
    int HFront, HSync, HBack, VFront, VSync, VBack;
};

// A fixed timing: matched on active size, scan type and a refresh rate range (mHz).
struct Row {
    int HActive, VActive;
    bool Interlaced;
    long long RateFrom, RateTo;
    Blanking Porches;
    bool HPolarity, VPolarity;
};

// A native panel timing: the blanking of a fixed timing at the panel's own rate (mHz).
struct Native {
    const Row &Timing;
    long long Rate;
};

// The vertical sync width for the aspect ratio R = VActive * 4000 / HActive (8000 when
// interlaced): 10 lines for a ratio in no window.
int AspectVSync(long long ratio);
// The first fixed timing for the size, scan type and rate, or null ("Automatic - LCD standard").
const Row *FindStandard(int hActive, int vActive, bool interlaced, long long vRate);
// The native timing of the size and scan type, or null ("Automatic - LCD native" and the
// prefill of a new timing).
const Native *FindNative(int hActive, int vActive, bool interlaced);

} // namespace TimingTables
