/*
 * Looks fixed timings up by a linear scan of constant arrays. AspectVSync maps a scaled ratio to a
 * vertical sync width through inclusive windows. FindStandard returns the first row that matches
 * size, scan type and an inclusive rate range. FindNative returns the entry that matches size and
 * scan type alone. Native entries hold references into the standard rows, so a change to a
 * standard row's blanking or polarity also changes its native timing. Returned pointers point into
 * static arrays and stay valid for the whole run.
 */
#include "model/TimingTables.h"

namespace TimingTables {

namespace {

struct AspectRow {
    int From, To, VSync;
};
// Windows are inclusive and do not overlap. For 1920x1080 progressive, 1080 * 4000 / 1920 = 2250
// lies in the first window, so the sync is 5 lines.
const AspectRow kAspectRows[] = {
    {2205, 2295, 5}, {2352, 2448, 7}, {2450, 2550, 6}, {2940, 3060, 4}, {3136, 3264, 7},
};
const int kAspectDefaultVSync = 10;

// Where two rows of one size share a boundary rate, the earlier row wins: 24500 mHz at 1920x1080
// matches the 24500-25500 row first, giving a front porch of 528 rather than 638.
const Row kStandardRows[] = {
    {3840, 2160, false, 59500, 60500, {176, 88, 296, 8, 10, 72}, true, true},
    {3840, 2160, false, 29500, 30500, {176, 88, 296, 8, 10, 72}, true, true},
    {1920, 1080, false, 59500, 60500, {88, 44, 148, 4, 5, 36}, true, true},
    {1920, 1080, false, 47500, 50500, {528, 44, 148, 4, 5, 36}, true, true},
    {1920, 1080, false, 29500, 30500, {88, 44, 148, 4, 5, 36}, true, true},
    {1920, 1080, false, 24500, 25500, {528, 44, 148, 4, 5, 36}, true, true},
    {1920, 1080, false, 23500, 24500, {638, 44, 148, 4, 5, 36}, true, true},
    {1920, 540, true, 59500, 60500, {88, 44, 148, 2, 5, 15}, true, true},
    {1920, 540, true, 47500, 50500, {528, 44, 148, 2, 5, 15}, true, true},
    {1440, 288, true, 47500, 50500, {24, 126, 138, 2, 3, 19}, false, false},
    {1440, 240, true, 59500, 60500, {38, 124, 114, 4, 3, 15}, false, false},
    {1366, 768, false, 59500, 60500, {70, 143, 213, 3, 3, 24}, true, true},
    {1360, 768, false, 59500, 60500, {64, 112, 256, 3, 6, 18}, true, true},
    {1280, 720, false, 59500, 60500, {110, 40, 220, 5, 5, 20}, true, true},
    {1280, 720, false, 47500, 50500, {440, 40, 220, 5, 5, 20}, true, true},
    {720, 576, false, 47500, 50500, {12, 64, 68, 5, 5, 39}, false, false},
    {720, 480, false, 59500, 60500, {16, 62, 60, 9, 6, 30}, false, false},
    {640, 480, false, 59500, 63500, {16, 96, 48, 10, 2, 33}, false, false},
};

// Each native timing is the row above whose range holds its rate.
const Native kNativeRows[] = {
    {kStandardRows[0], 60000},  {kStandardRows[2], 60000},  {kStandardRows[7], 60000},
    {kStandardRows[9], 50000},  {kStandardRows[10], 59940}, {kStandardRows[11], 59789},
    {kStandardRows[12], 60015}, {kStandardRows[13], 60000}, {kStandardRows[15], 50000},
    {kStandardRows[16], 59940}, {kStandardRows[17], 60000},
};

// Rate is left out so that FindNative, which has no rate to match, can use this test too.
bool SameMode(const Row &row, int hActive, int vActive, bool interlaced) {
    return row.HActive == hActive && row.VActive == vActive && row.Interlaced == interlaced;
}

} // namespace

int AspectVSync(long long ratio) {
    for (const AspectRow &row : kAspectRows)
        if (ratio >= row.From && ratio <= row.To) return row.VSync;
    return kAspectDefaultVSync;
}

const Row *FindStandard(int hActive, int vActive, bool interlaced, long long vRate) {
    for (const Row &row : kStandardRows)
        if (SameMode(row, hActive, vActive, interlaced) && row.RateFrom <= vRate &&
            vRate <= row.RateTo)
            return &row;
    return nullptr;
}

const Native *FindNative(int hActive, int vActive, bool interlaced) {
    for (const Native &native : kNativeRows)
        if (SameMode(native.Timing, hActive, vActive, interlaced)) return &native;
    return nullptr;
}

} // namespace TimingTables
