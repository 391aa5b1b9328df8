#pragma once

#include "model/Unset.h"

#include <climits>

// Field limits of the encodings of a detailed timing and the validity tests built on them.
// A limit index is a record's Type: 0 the 18-byte descriptor, 1 the 20-byte DisplayID type I
// timing, whose limits are also the widest, 2 the DisplayID type VII timing (the same fields, its
// clock in 1 kHz units: 24 bits hold less than type I's 10 kHz units). Values are taken as 64-bit
// so that a sum can be tested before it is narrowed. Inline: the timing ladder runs these tests on
// every step.
namespace TimingLimits {

struct Limits {
    int ActiveMax;
    int HFrontMax, HSyncMax, VFrontMax, VSyncMax;
    int BackCap; // absolute ceiling of a back porch
    int BackSum; // front + sync + back may not exceed this
    int BlankMax;
    int TotalMax;
    int TotalSpan; // total may exceed a valid active size by at most this
    long long PClockMax;
};

constexpr int EncodingCount = 3;
// The largest type VII clock in 10 kHz units: 2^24 kHz, cut to whole 10 kHz.
constexpr long long TypeVIIPClockMax = 16777216 / 10;
inline constexpr Limits kLimits[EncodingCount] = {
    {4095, 1023, 1023, 63, 63, 4093, 4095, 4095, 8190, 4095, 65535},
    {65536, 32768, 65536, 32768, 65536, 65534, 65536, 65536, 131072, 65536, 16777216},
    {65536, 32768, 65536, 32768, 65536, 65534, 65536, 65536, 131072, 65536, TypeVIIPClockMax},
};
constexpr int Widest = 1;
constexpr long long RateMax = 10000000;

// The limit index of a record of `type`.
inline int Of(int type) {
    return type >= 0 && type < EncodingCount ? type : 0;
}

inline int Clamp(long long v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : static_cast<int>(v);
}
inline int Max(int a, int b) {
    return a > b ? a : b;
}
inline int Min(int a, int b) {
    return a < b ? a : b;
}

// A 64-bit result as an int field: Unset when it does not fit.
inline int Narrow(long long v) {
    return v > INT_MIN && v <= INT_MAX ? static_cast<int>(v) : Unset;
}

inline bool ActiveOK(int l, long long v) {
    return v >= 1 && v <= kLimits[l].ActiveMax;
}
inline int FrontMax(int l, bool h) {
    return h ? kLimits[l].HFrontMax : kLimits[l].VFrontMax;
}
inline int SyncMax(int l, bool h) {
    return h ? kLimits[l].HSyncMax : kLimits[l].VSyncMax;
}
inline bool FrontOK(int l, bool h, long long v) {
    return v >= 1 && v <= FrontMax(l, h);
}
inline bool SyncOK(int l, bool h, long long v) {
    return v >= 1 && v <= SyncMax(l, h);
}
// Front porch and sync width, each held to its range: the floor of the blanking and the total.
inline int FrontSync(int l, bool h, long long front, long long sync) {
    return Clamp(front, 1, FrontMax(l, h)) + Clamp(sync, 1, SyncMax(l, h));
}
inline bool BackOK(int l, bool h, long long v, long long front, long long sync) {
    return v >= 0 &&
           v <= Min(kLimits[l].BackCap, kLimits[l].BackSum - FrontSync(l, h, front, sync));
}
inline bool BlankOK(int l, bool h, long long v, long long front, long long sync) {
    return v >= Max(2, FrontSync(l, h, front, sync)) && v <= kLimits[l].BlankMax;
}
inline bool TotalOK(int l, bool h, long long v, long long active, long long front, long long sync) {
    int a = Clamp(active, 1, kLimits[l].ActiveMax);
    int max = ActiveOK(l, active) ? Min(kLimits[l].TotalMax, a + kLimits[l].TotalSpan)
                                  : kLimits[l].TotalMax;
    return v >= Max(3, a + FrontSync(l, h, front, sync)) && v <= max;
}
inline bool RateOK(long long v) {
    return v >= 1 && v <= RateMax;
}
inline bool PClockOK(int l, long long v) {
    return v >= 1 && v <= kLimits[l].PClockMax;
}

} // namespace TimingLimits
