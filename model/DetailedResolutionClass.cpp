#include "model/DetailedResolutionClass.h"

#include "model/Unset.h"

#include <climits>
#include <cstdio>

namespace {

// Field limits of the two encodings; index 1 (the 20-byte form) is also the widest.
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

const Limits kLimits[2] = {
    {4095, 1023, 1023, 63, 63, 4093, 4095, 4095, 8190, 4095, 65535},
    {65536, 32768, 65536, 32768, 65536, 65534, 65536, 65536, 131072, 65536, 16777216},
};
const int kWidest = 1;
const long long kRateMax = 10000000;

const bool kInterlaceSupported[2] = {true, true};
const bool kNativeSupported[2] = {false, true};

const char *const kTimingNames[6] = {
    "Manual",
    "Automatic - LCD standard",
    "Automatic - LCD native",
    "Automatic - LCD reduced",
    "Automatic - CRT standard",
    "Automatic - Old standard",
};

// Vertical sync width by aspect ratio R = VActive * 4000 / HActive (8000 when interlaced).
struct AspectRow {
    int From, To, VSync;
};
const AspectRow kAspectRows[] = {
    {2205, 2295, 5}, {2352, 2448, 7}, {2450, 2550, 6}, {2940, 3060, 4}, {3136, 3264, 7},
};
const int kAspectDefaultVSync = 10;

// Fixed television and monitor timings for "Automatic - LCD standard".
struct StandardRow {
    int HActive, VActive;
    bool Interlaced;
    long long RateFrom, RateTo;
    int HFront, HSync, HBack, VFront, VSync, VBack;
    bool HPolarity, VPolarity;
};
const StandardRow kStandardRows[] = {
    {3840, 2160, false, 59500, 60500, 176, 88, 296, 8, 10, 72, true, true},
    {3840, 2160, false, 29500, 30500, 176, 88, 296, 8, 10, 72, true, true},
    {1920, 1080, false, 59500, 60500, 88, 44, 148, 4, 5, 36, true, true},
    {1920, 1080, false, 47500, 50500, 528, 44, 148, 4, 5, 36, true, true},
    {1920, 1080, false, 29500, 30500, 88, 44, 148, 4, 5, 36, true, true},
    {1920, 1080, false, 24500, 25500, 528, 44, 148, 4, 5, 36, true, true},
    {1920, 1080, false, 23500, 24500, 638, 44, 148, 4, 5, 36, true, true},
    {1920, 540, true, 59500, 60500, 88, 44, 148, 2, 5, 15, true, true},
    {1920, 540, true, 47500, 50500, 528, 44, 148, 2, 5, 15, true, true},
    {1440, 288, true, 47500, 50500, 24, 126, 138, 2, 3, 19, false, false},
    {1440, 240, true, 59500, 60500, 38, 124, 114, 4, 3, 15, false, false},
    {1366, 768, false, 59500, 60500, 70, 143, 213, 3, 3, 24, true, true},
    {1360, 768, false, 59500, 60500, 64, 112, 256, 3, 6, 18, true, true},
    {1280, 720, false, 59500, 60500, 110, 40, 220, 5, 5, 20, true, true},
    {1280, 720, false, 47500, 50500, 440, 40, 220, 5, 5, 20, true, true},
    {720, 576, false, 47500, 50500, 12, 64, 68, 5, 5, 39, false, false},
    {720, 480, false, 59500, 60500, 16, 62, 60, 9, 6, 30, false, false},
    {640, 480, false, 59500, 63500, 16, 96, 48, 10, 2, 33, false, false},
};

// Native panel timings for "Automatic - LCD native" and for prefilling a new timing.
struct NativeRow {
    int HActive, VActive;
    bool Interlaced;
    long long Rate;
    int HFront, HSync, HBack, VFront, VSync, VBack;
    bool HPolarity, VPolarity;
};
const NativeRow kNativeRows[] = {
    {3840, 2160, false, 60000, 176, 88, 296, 8, 10, 72, true, true},
    {1920, 1080, false, 60000, 88, 44, 148, 4, 5, 36, true, true},
    {1920, 540, true, 60000, 88, 44, 148, 2, 5, 15, true, true},
    {1440, 288, true, 50000, 24, 126, 138, 2, 3, 19, false, false},
    {1440, 240, true, 59940, 38, 124, 114, 4, 3, 15, false, false},
    {1366, 768, false, 59789, 70, 143, 213, 3, 3, 24, true, true},
    {1360, 768, false, 60015, 64, 112, 256, 3, 6, 18, true, true},
    {1280, 720, false, 60000, 110, 40, 220, 5, 5, 20, true, true},
    {720, 576, false, 50000, 12, 64, 68, 5, 5, 39, false, false},
    {720, 480, false, 59940, 16, 62, 60, 9, 6, 30, false, false},
    {640, 480, false, 60000, 16, 96, 48, 10, 2, 33, false, false},
};

// Generator constants: C' = (C - J) * K / 256 + J and M' = M * K / 256 with C 40, J 20, K 128,
// M 600, in the units the integer formulas use.
const long long kC = 40, kJ = 20, kK = 128, kM = 600;
const long long kCPrime = (kC - kJ) * kK / 256 + kJ;
const long long kMPrime = kM * kK / 256;

// Pixel clock thresholds of the reduced-blanking ladder (10 kHz units).
const long long kSingleLinkClock = 16500;
const long long kLadderClock1 = 33000;
const long long kLadderClock2 = 40000;
const long long kLadderClock3 = 40400;
const long long kLadderClock4 = 54000;
const long long kSmallArea = 2457600;
const long long kMediumArea = 3686400;

int Clamp(long long v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : static_cast<int>(v);
}
int Narrow(long long v) {
    return v > INT_MIN && v <= INT_MAX ? static_cast<int>(v) : Unset;
}
int Max(int a, int b) {
    return a > b ? a : b;
}
int Min(int a, int b) {
    return a < b ? a : b;
}

bool ActiveOK(int l, long long v) {
    return v >= 1 && v <= kLimits[l].ActiveMax;
}
int FrontMax(int l, bool h) {
    return h ? kLimits[l].HFrontMax : kLimits[l].VFrontMax;
}
int SyncMax(int l, bool h) {
    return h ? kLimits[l].HSyncMax : kLimits[l].VSyncMax;
}
bool FrontOK(int l, bool h, long long v) {
    return v >= 1 && v <= FrontMax(l, h);
}
bool SyncOK(int l, bool h, long long v) {
    return v >= 1 && v <= SyncMax(l, h);
}
int FrontSync(int l, bool h, long long front, long long sync) {
    return Clamp(front, 1, FrontMax(l, h)) + Clamp(sync, 1, SyncMax(l, h));
}
bool BackOK(int l, bool h, long long v, long long front, long long sync) {
    return v >= 0 &&
           v <= Min(kLimits[l].BackCap, kLimits[l].BackSum - FrontSync(l, h, front, sync));
}
bool BlankOK(int l, bool h, long long v, long long front, long long sync) {
    return v >= Max(2, FrontSync(l, h, front, sync)) && v <= kLimits[l].BlankMax;
}
bool TotalOK(int l, bool h, long long v, long long active, long long front, long long sync) {
    int a = Clamp(active, 1, kLimits[l].ActiveMax);
    int max = ActiveOK(l, active) ? Min(kLimits[l].TotalMax, a + kLimits[l].TotalSpan)
                                  : kLimits[l].TotalMax;
    return v >= Max(3, a + FrontSync(l, h, front, sync)) && v <= max;
}
bool RateOK(long long v) {
    return v >= 1 && v <= kRateMax;
}
bool PClockOK(int l, long long v) {
    return v >= 1 && v <= kLimits[l].PClockMax;
}

// The program-wide timing copy slot of the detailed resolution window.
struct TimingSlot {
    bool Present = false;
    int Type = 0;
    int HActive = 0, HFront = 0, HSync = 0, HBlank = 0;
    bool HPolarity = false;
    int VActive = 0, VFront = 0, VSync = 0, VBlank = 0;
    bool VPolarity = false;
    int Stereo = 0;
    long long PClock = 0;
    bool Interlaced = false, Native = false;
};
TimingSlot CopySlot;

} // namespace

DetailedResolutionClass::DetailedResolutionClass(int type)
    : Type(type), HActive(Unset), HFront(Unset), HSync(Unset), HBack(Unset), HBlank(Unset),
      HTotal(Unset), VActive(Unset), VFront(Unset), VSync(Unset), VBack(Unset), VBlank(Unset),
      VTotal(Unset), VRate(Unset64), ActualVRate(Unset64), HRate(Unset64), ActualHRate(Unset64),
      PClock(Unset64), AltVActive(Unset), AltVFront(Unset), AltVSync(Unset), AltVBack(Unset),
      AltVBlank(Unset), AltVTotal(Unset), AltVRate(Unset64) {}

// ---- Encodings ----

bool DetailedResolutionClass::Read(const unsigned char *data, int size) {
    if (data == nullptr) return false;
    if (Type == 0) {
        if (size < 18) return false;
        int clock = data[0] | data[1] << 8;
        if (clock == 0) return false; // a display descriptor, not a timing
        PClock = clock;
        HActive = data[2] | (data[4] & 0xF0) << 4;
        HBlank = data[3] | (data[4] & 0x0F) << 8;
        VActive = data[5] | (data[7] & 0xF0) << 4;
        VBlank = data[6] | (data[7] & 0x0F) << 8;
        HFront = data[8] | (data[11] >> 6 & 3) << 8;
        HSync = data[9] | (data[11] >> 4 & 3) << 8;
        VFront = (data[10] >> 4) | (data[11] >> 2 & 3) << 4;
        VSync = (data[10] & 0x0F) | (data[11] & 3) << 4;
        Interlaced = (data[17] & 0x80) != 0;
        Stereo = data[17] & 0x61;
        if (Stereo == 0x01) Stereo = 0; // bit 0 alone is not a stereo mode
        VPolarity = (data[17] & 0x04) != 0;
        HPolarity = (data[17] & 0x02) != 0;
        Native = false;
    } else if (Type == 1) {
        if (size < 20) return false;
        auto word = [data](int at) { return data[at] | data[at + 1] << 8; };
        PClock = (data[0] | data[1] << 8 | data[2] << 16) + 1LL;
        Native = (data[3] & 0x80) != 0;
        Stereo = data[3] & 0x60;
        Interlaced = (data[3] & 0x10) != 0;
        HActive = word(4) + 1;
        HBlank = word(6) + 1;
        HFront = (word(8) & 0x7FFF) + 1;
        HPolarity = (data[9] & 0x80) != 0;
        HSync = word(10) + 1;
        VActive = word(12) + 1;
        VBlank = word(14) + 1;
        VFront = (word(16) & 0x7FFF) + 1;
        VPolarity = (data[17] & 0x80) != 0;
        VSync = word(18) + 1;
    } else {
        return false;
    }
    Derive();
    if (!HasInitial) SetResetPoint();
    return true;
}

bool DetailedResolutionClass::Write(unsigned char *data, int size) {
    if (data == nullptr || !IsValid()) return false;
    if (Type == 0) {
        if (size < 18) return false;
        for (int i = 0; i < 18; i++)
            data[i] = 0;
        data[0] = PClock & 0xFF;
        data[1] = PClock >> 8 & 0xFF;
        data[2] = HActive & 0xFF;
        data[3] = HBlank & 0xFF;
        data[4] = (HActive >> 8 & 0x0F) << 4 | (HBlank >> 8 & 0x0F);
        data[5] = VActive & 0xFF;
        data[6] = VBlank & 0xFF;
        data[7] = (VActive >> 8 & 0x0F) << 4 | (VBlank >> 8 & 0x0F);
        data[8] = HFront & 0xFF;
        data[9] = HSync & 0xFF;
        data[10] = (VFront & 0x0F) << 4 | (VSync & 0x0F);
        data[11] = (HFront >> 8 & 3) << 6 | (HSync >> 8 & 3) << 4 | (VFront >> 4 & 3) << 2 |
                   (VSync >> 4 & 3);
        // The image size is not kept; it is regenerated at 4 pixels per millimetre.
        int width = HActive / 4, height = VActive / 4;
        data[12] = width & 0xFF;
        data[13] = height & 0xFF;
        data[14] = (width >> 8 & 0x0F) << 4 | (height >> 8 & 0x0F);
        data[17] = (Interlaced ? 0x80 : 0) | (Stereo & 0x61) | 0x18 | (VPolarity ? 0x04 : 0) |
                   (HPolarity ? 0x02 : 0);
        return true;
    }
    if (Type == 1) {
        if (size < 20) return false;
        auto word = [data](int at, long long value) {
            data[at] = value & 0xFF;
            data[at + 1] = value >> 8 & 0xFF;
        };
        long long clock = PClock - 1;
        data[0] = clock & 0xFF;
        data[1] = clock >> 8 & 0xFF;
        data[2] = clock >> 16 & 0xFF;
        data[3] = (Native ? 0x80 : 0) | (Stereo & 0x60) | (Interlaced ? 0x10 : 0);
        word(4, HActive - 1);
        word(6, HBlank - 1);
        word(8, (HFront - 1) | (HPolarity ? 0x8000 : 0));
        word(10, HSync - 1);
        word(12, VActive - 1);
        word(14, VBlank - 1);
        word(16, (VFront - 1) | (VPolarity ? 0x8000 : 0));
        word(18, VSync - 1);
        return true;
    }
    return false;
}

// ---- Texts ----

bool DetailedResolutionClass::GetText(char *buffer, int size, const char *dashText) {
    if (!IsValid()) return false;
    std::snprintf(buffer, size, "%dx%d%s @ %lld.%03lld Hz (%lld.%02lld MHz) [%s/%s]%s%s", HActive,
                  Interlaced ? 2 * VActive : VActive, Interlaced ? "i" : "", ActualVRate / 1000,
                  ActualVRate % 1000, PClock / 100, PClock % 100, HPolarity ? "+" : dashText,
                  VPolarity ? "+" : dashText, Stereo != 0 ? " (3D)" : "", Native ? "*" : "");
    return true;
}

bool DetailedResolutionClass::GetTimingText(int index, char *buffer, int size) {
    if (index < 0 || index > 5) return false;
    std::snprintf(buffer, size, "%s", kTimingNames[index]);
    return true;
}

bool DetailedResolutionClass::GetActualVRateText(char *buffer, int size, const char *dashText) {
    if (ActualVRate == Unset64)
        std::snprintf(buffer, size, "Actual: %s Hz", dashText);
    else
        std::snprintf(buffer, size, "Actual: %lld.%03lld Hz", ActualVRate / 1000,
                      ActualVRate % 1000);
    return true;
}

bool DetailedResolutionClass::GetActualHRateText(char *buffer, int size, const char *dashText) {
    if (ActualHRate == Unset64)
        std::snprintf(buffer, size, "Actual: %s kHz", dashText);
    else
        std::snprintf(buffer, size, "Actual: %lld.%03lld kHz", ActualHRate / 1000,
                      ActualHRate % 1000);
    return true;
}

// For an interlaced timing the vertical edits count lines of one field; the labels show the
// frame lines, where the front and back porches of the two fields differ by half a line.
bool DetailedResolutionClass::GetVActiveLinesText(char *buffer, int size) {
    if (Interlaced && ActiveOK(kWidest, VActive))
        std::snprintf(buffer, size, "lines = %d", 2 * VActive);
    else
        std::snprintf(buffer, size, "lines");
    return true;
}

bool DetailedResolutionClass::GetVFrontLinesText(char *buffer, int size) {
    if (Interlaced && FrontOK(kWidest, false, VFront))
        std::snprintf(buffer, size, "lines = %d.5", 2 * VFront);
    else
        std::snprintf(buffer, size, "lines");
    return true;
}

bool DetailedResolutionClass::GetVSyncLinesText(char *buffer, int size) {
    if (Interlaced && SyncOK(kWidest, false, VSync))
        std::snprintf(buffer, size, "lines = %d", 2 * VSync);
    else
        std::snprintf(buffer, size, "lines");
    return true;
}

bool DetailedResolutionClass::GetVBackLinesText(char *buffer, int size) {
    if (Interlaced && BackOK(kWidest, false, VBack, VFront, VSync))
        std::snprintf(buffer, size, "lines = %d.5", 2 * VBack);
    else
        std::snprintf(buffer, size, "lines");
    return true;
}

bool DetailedResolutionClass::GetVBlankLinesText(char *buffer, int size) {
    if (Interlaced && BlankOK(kWidest, false, VBlank, VFront, VSync))
        std::snprintf(buffer, size, "lines = %d", 2 * VBlank + 1);
    else
        std::snprintf(buffer, size, "lines");
    return true;
}

bool DetailedResolutionClass::GetVTotalLinesText(char *buffer, int size) {
    if (Interlaced && TotalOK(kWidest, false, VTotal, VActive, VFront, VSync))
        std::snprintf(buffer, size, "lines = %d", 2 * VTotal + 1);
    else
        std::snprintf(buffer, size, "lines");
    return true;
}

// ---- Validity ----

bool DetailedResolutionClass::CanInterlace() const {
    return (Type == 0 || Type == 1) && kInterlaceSupported[Type];
}

bool DetailedResolutionClass::CanNative() const {
    return (Type == 0 || Type == 1) && kNativeSupported[Type];
}

bool DetailedResolutionClass::ValidGeometry(int l) const {
    return ActiveOK(l, HActive) && FrontOK(l, true, HFront) && SyncOK(l, true, HSync) &&
           BackOK(l, true, HBack, HFront, HSync) && BlankOK(l, true, HBlank, HFront, HSync) &&
           TotalOK(l, true, HTotal, HActive, HFront, HSync) && ActiveOK(l, VActive) &&
           FrontOK(l, false, VFront) && SyncOK(l, false, VSync) &&
           BackOK(l, false, VBack, VFront, VSync) && BlankOK(l, false, VBlank, VFront, VSync) &&
           TotalOK(l, false, VTotal, VActive, VFront, VSync);
}

bool DetailedResolutionClass::ValidRates(int l) const {
    return RateOK(VRate) && RateOK(ActualVRate) && RateOK(HRate) && RateOK(ActualHRate) &&
           PClockOK(l, PClock);
}

bool DetailedResolutionClass::IsValid() const {
    return ValidGeometry(LimitIndex()) && ValidRates(LimitIndex());
}

bool DetailedResolutionClass::IsValidWidest() const {
    return ValidGeometry(kWidest) && ValidRates(kWidest);
}

bool DetailedResolutionClass::IsValidHActive() const {
    return ActiveOK(LimitIndex(), HActive);
}
bool DetailedResolutionClass::IsValidHFront() const {
    return FrontOK(LimitIndex(), true, HFront);
}
bool DetailedResolutionClass::IsValidHSync() const {
    return SyncOK(LimitIndex(), true, HSync);
}
bool DetailedResolutionClass::IsValidHBack() const {
    return BackOK(LimitIndex(), true, HBack, HFront, HSync);
}
bool DetailedResolutionClass::IsValidHBlank() const {
    return BlankOK(LimitIndex(), true, HBlank, HFront, HSync);
}
bool DetailedResolutionClass::IsValidHTotal() const {
    return TotalOK(LimitIndex(), true, HTotal, HActive, HFront, HSync);
}
bool DetailedResolutionClass::IsValidVActive() const {
    return ActiveOK(LimitIndex(), VActive);
}
bool DetailedResolutionClass::IsValidVFront() const {
    return FrontOK(LimitIndex(), false, VFront);
}
bool DetailedResolutionClass::IsValidVSync() const {
    return SyncOK(LimitIndex(), false, VSync);
}
bool DetailedResolutionClass::IsValidVBack() const {
    return BackOK(LimitIndex(), false, VBack, VFront, VSync);
}
bool DetailedResolutionClass::IsValidVBlank() const {
    return BlankOK(LimitIndex(), false, VBlank, VFront, VSync);
}
bool DetailedResolutionClass::IsValidVTotal() const {
    return TotalOK(LimitIndex(), false, VTotal, VActive, VFront, VSync);
}
bool DetailedResolutionClass::IsValidVRate() const {
    return RateOK(VRate);
}
bool DetailedResolutionClass::IsValidActualVRate() const {
    return RateOK(ActualVRate);
}
bool DetailedResolutionClass::IsValidHRate() const {
    return RateOK(HRate);
}
bool DetailedResolutionClass::IsValidActualHRate() const {
    return RateOK(ActualHRate);
}
bool DetailedResolutionClass::IsValidPClock() const {
    return PClockOK(LimitIndex(), PClock);
}

bool DetailedResolutionClass::IsRateValid() const {
    bool allRates = ValidRates(LimitIndex());
    if (Timing >= 1 && Timing <= 5)
        return IsValidHActive() && IsValidVActive() ? allRates : IsValidVRate();
    if (Timing != 0) return false;
    switch (LastRate) {
    case 0: return IsValidHTotal() && IsValidVTotal() ? allRates : IsValidVRate();
    case 1: return IsValidHTotal() ? allRates : IsValidHRate();
    case 2: return IsValidHTotal() && IsValidVTotal() ? allRates : IsValidPClock();
    default: return false;
    }
}

// ---- Setters ----

bool DetailedResolutionClass::SetType(int type) {
    Type = type;
    return true;
}

bool DetailedResolutionClass::SetTiming(int timing) {
    Timing = timing;
    Recalculate();
    UpdateAlternate();
    UpdateAlternateRate();
    return true;
}

bool DetailedResolutionClass::SetLast(int last) {
    Last = last;
    Timing = 0;
    UpdateAlternate();
    return true;
}

// Editing a porch, sync, blanking or total falls back to manual timing; newLast records which
// of back porch, blanking and total was entered (-1: none of them).
bool DetailedResolutionClass::SetGeometry(int &field, int value, bool toManual, int newLast) {
    field = value;
    if (toManual) Timing = 0;
    if (newLast >= 0) Last = newLast;
    Recalculate();
    UpdateAlternate();
    return true;
}

bool DetailedResolutionClass::SetHActive(int value) {
    return SetGeometry(HActive, value, false, -1);
}
bool DetailedResolutionClass::SetVActive(int value) {
    return SetGeometry(VActive, value, false, -1);
}
bool DetailedResolutionClass::SetHFront(int value) {
    return SetGeometry(HFront, value, true, -1);
}
bool DetailedResolutionClass::SetHSync(int value) {
    return SetGeometry(HSync, value, true, -1);
}
bool DetailedResolutionClass::SetVFront(int value) {
    return SetGeometry(VFront, value, true, -1);
}
bool DetailedResolutionClass::SetVSync(int value) {
    return SetGeometry(VSync, value, true, -1);
}
bool DetailedResolutionClass::SetHBack(int value) {
    return SetGeometry(HBack, value, true, 0);
}
bool DetailedResolutionClass::SetVBack(int value) {
    return SetGeometry(VBack, value, true, 0);
}
bool DetailedResolutionClass::SetHBlank(int value) {
    return SetGeometry(HBlank, value, true, 1);
}
bool DetailedResolutionClass::SetVBlank(int value) {
    return SetGeometry(VBlank, value, true, 1);
}
bool DetailedResolutionClass::SetHTotal(int value) {
    return SetGeometry(HTotal, value, true, 2);
}
bool DetailedResolutionClass::SetVTotal(int value) {
    return SetGeometry(VTotal, value, true, 2);
}

bool DetailedResolutionClass::SetHPolarity(bool value) {
    HPolarity = value;
    Timing = 0;
    return true;
}

bool DetailedResolutionClass::SetVPolarity(bool value) {
    VPolarity = value;
    Timing = 0;
    return true;
}

bool DetailedResolutionClass::SetLastRate(int lastRate) {
    LastRate = lastRate;
    Timing = 0;
    UpdateAlternateRate();
    return true;
}

bool DetailedResolutionClass::SetVRate(long long value) {
    VRate = value;
    if (Timing == 0) LastRate = 0;
    Recalculate();
    UpdateAlternateRate();
    return true;
}

bool DetailedResolutionClass::SetHRate(long long value) {
    HRate = value;
    LastRate = 1;
    Recalculate();
    UpdateAlternateRate();
    return true;
}

bool DetailedResolutionClass::SetPClock(long long value) {
    PClock = value;
    LastRate = 2;
    Recalculate();
    UpdateAlternateRate();
    return true;
}

// The alternates are swapped in, not recomputed, so toggling twice restores the previous values.
bool DetailedResolutionClass::SetInterlaced(bool value) {
    Interlaced = value;
    int *current[6] = {&VActive, &VFront, &VSync, &VBack, &VBlank, &VTotal};
    int *alternate[6] = {&AltVActive, &AltVFront, &AltVSync, &AltVBack, &AltVBlank, &AltVTotal};
    for (int i = 0; i < 6; i++) {
        int keep = *current[i];
        *current[i] = *alternate[i];
        *alternate[i] = keep;
    }
    long long rate = VRate;
    VRate = AltVRate;
    AltVRate = rate;
    Recalculate();
    return true;
}

bool DetailedResolutionClass::SetNative(bool value) {
    Native = value;
    return true;
}

// ---- Reset point and copy slot ----

bool DetailedResolutionClass::SetResetPoint() {
    HasInitial = true;
    InitialHActive = HActive;
    InitialHFront = HFront;
    InitialHSync = HSync;
    InitialHBlank = HBlank;
    InitialHPolarity = HPolarity;
    InitialVActive = VActive;
    InitialVFront = VFront;
    InitialVSync = VSync;
    InitialVBlank = VBlank;
    InitialVPolarity = VPolarity;
    InitialStereo = Stereo;
    InitialPClock = PClock;
    InitialInterlaced = Interlaced;
    InitialNative = Native;
    return true;
}

bool DetailedResolutionClass::CanReset() const {
    return HasInitial &&
           (HActive != InitialHActive || HFront != InitialHFront || HSync != InitialHSync ||
            HBlank != InitialHBlank || HPolarity != InitialHPolarity || VActive != InitialVActive ||
            VFront != InitialVFront || VSync != InitialVSync || VBlank != InitialVBlank ||
            VPolarity != InitialVPolarity || Stereo != InitialStereo || PClock != InitialPClock ||
            Interlaced != InitialInterlaced || Native != InitialNative);
}

bool DetailedResolutionClass::Reset() {
    if (!HasInitial) return false;
    Timing = 0;
    HActive = InitialHActive;
    HFront = InitialHFront;
    HSync = InitialHSync;
    HBlank = InitialHBlank;
    HPolarity = InitialHPolarity;
    VActive = InitialVActive;
    VFront = InitialVFront;
    VSync = InitialVSync;
    VBlank = InitialVBlank;
    VPolarity = InitialVPolarity;
    Stereo = InitialStereo;
    PClock = InitialPClock;
    Interlaced = InitialInterlaced;
    Native = InitialNative;
    Derive();
    return true;
}

bool DetailedResolutionClass::CanCopy() const {
    if (!IsValidWidest()) return false;
    const TimingSlot &s = CopySlot;
    if (!s.Present) return true;
    if (HActive != s.HActive || HFront != s.HFront || HSync != s.HSync || HBlank != s.HBlank ||
        HPolarity != s.HPolarity || VActive != s.VActive || VFront != s.VFront ||
        VSync != s.VSync || VBlank != s.VBlank || VPolarity != s.VPolarity || PClock != s.PClock ||
        Interlaced != s.Interlaced || Native != s.Native)
        return true;
    if (Type == s.Type) return Stereo != s.Stereo;
    return Stereo != 0 || s.Stereo != 0;
}

bool DetailedResolutionClass::Copy() const {
    if (!IsValidWidest()) return false;
    TimingSlot &s = CopySlot;
    s.Present = true;
    s.Type = Type;
    s.HActive = HActive;
    s.HFront = HFront;
    s.HSync = HSync;
    s.HBlank = HBlank;
    s.HPolarity = HPolarity;
    s.VActive = VActive;
    s.VFront = VFront;
    s.VSync = VSync;
    s.VBlank = VBlank;
    s.VPolarity = VPolarity;
    s.Stereo = Stereo;
    s.PClock = PClock;
    s.Interlaced = Interlaced;
    s.Native = Native;
    return true;
}

bool DetailedResolutionClass::CanPaste() const {
    const TimingSlot &s = CopySlot;
    if (!s.Present) return false;
    if (HActive != s.HActive || HFront != s.HFront || HSync != s.HSync || HBlank != s.HBlank ||
        HPolarity != s.HPolarity || VActive != s.VActive || VFront != s.VFront ||
        VSync != s.VSync || VBlank != s.VBlank || VPolarity != s.VPolarity || PClock != s.PClock)
        return true;
    if (Stereo != s.Stereo && s.Type == Type) return true;
    if (s.Type != Type && Stereo != 0 && s.Stereo == 0) return true;
    if (Interlaced != s.Interlaced && CanInterlace()) return true;
    if (Native != s.Native && CanNative()) return true;
    return false;
}

// The two encodings keep stereo in different bits, so a stereo mode only crosses Types when it
// clears stereo.
bool DetailedResolutionClass::Paste() {
    const TimingSlot &s = CopySlot;
    if (!s.Present) return false;
    Timing = 0;
    HActive = s.HActive;
    HFront = s.HFront;
    HSync = s.HSync;
    HBlank = s.HBlank;
    HPolarity = s.HPolarity;
    VActive = s.VActive;
    VFront = s.VFront;
    VSync = s.VSync;
    VBlank = s.VBlank;
    VPolarity = s.VPolarity;
    PClock = s.PClock;
    if (s.Type == Type || s.Stereo == 0) Stereo = s.Stereo;
    if (CanInterlace()) Interlaced = s.Interlaced;
    if (CanNative()) Native = s.Native;
    Derive();
    return true;
}

// ---- Basic relations ----

void DetailedResolutionClass::BlankFromPorches(Axis a) {
    const int l = kWidest;
    bool h = a.Horizontal;
    long long r = Unset;
    if (FrontOK(l, h, a.Front) && SyncOK(l, h, a.Sync) && BackOK(l, h, a.Back, a.Front, a.Sync))
        r = static_cast<long long>(a.Front) + a.Sync + a.Back;
    a.Blank = BlankOK(l, h, r, a.Front, a.Sync) ? static_cast<int>(r) : Unset;
}

void DetailedResolutionClass::TotalFromPorches(Axis a) {
    const int l = kWidest;
    bool h = a.Horizontal;
    long long r = Unset;
    if (ActiveOK(l, a.Active) && FrontOK(l, h, a.Front) && SyncOK(l, h, a.Sync) &&
        BackOK(l, h, a.Back, a.Front, a.Sync))
        r = static_cast<long long>(a.Active) + a.Front + a.Sync + a.Back;
    a.Total = TotalOK(l, h, r, a.Active, a.Front, a.Sync) ? static_cast<int>(r) : Unset;
}

void DetailedResolutionClass::BackFromBlank(Axis a) {
    const int l = kWidest;
    bool h = a.Horizontal;
    long long r = Unset;
    if (BlankOK(l, h, a.Blank, a.Front, a.Sync) && FrontOK(l, h, a.Front) && SyncOK(l, h, a.Sync))
        r = static_cast<long long>(a.Blank) - a.Front - a.Sync;
    a.Back = BackOK(l, h, r, a.Front, a.Sync) ? static_cast<int>(r) : Unset;
}

void DetailedResolutionClass::BackFromTotal(Axis a) {
    const int l = kWidest;
    bool h = a.Horizontal;
    long long r = Unset;
    if (TotalOK(l, h, a.Total, a.Active, a.Front, a.Sync) && ActiveOK(l, a.Active) &&
        FrontOK(l, h, a.Front) && SyncOK(l, h, a.Sync))
        r = static_cast<long long>(a.Total) - a.Active - a.Front - a.Sync;
    a.Back = BackOK(l, h, r, a.Front, a.Sync) ? static_cast<int>(r) : Unset;
}

void DetailedResolutionClass::Sums() {
    BlankFromPorches(H());
    TotalFromPorches(H());
    BlankFromPorches(V());
    TotalFromPorches(V());
}

// All inputs are bounded by the widest limits before any product is formed, so the products
// stay below 2^63 (at most 10^7 * 131072 * 262145).
long long DetailedResolutionClass::PClockFromVRate() const {
    if (!RateOK(VRate) || !TotalOK(kWidest, true, HTotal, HActive, HFront, HSync) ||
        !TotalOK(kWidest, false, VTotal, VActive, VFront, VSync))
        return Unset64;
    long long n = VRate * HTotal * (2LL * VTotal + I());
    long long r = (n + 20000000 - 1) / 20000000;
    return PClockOK(kWidest, r) ? r : Unset64;
}

long long DetailedResolutionClass::PClockFromHRate() const {
    if (!RateOK(HRate) || !TotalOK(kWidest, true, HTotal, HActive, HFront, HSync)) return Unset64;
    long long r = (HRate * HTotal + 10000 - 1) / 10000;
    return PClockOK(kWidest, r) ? r : Unset64;
}

long long DetailedResolutionClass::CalcActualVRate() const {
    if (!PClockOK(kWidest, PClock) || !TotalOK(kWidest, true, HTotal, HActive, HFront, HSync) ||
        !TotalOK(kWidest, false, VTotal, VActive, VFront, VSync))
        return Unset64;
    long long r = PClock * 20000000 / HTotal / (2LL * VTotal + I());
    return RateOK(r) ? r : Unset64;
}

long long DetailedResolutionClass::CalcActualHRate() const {
    if (!PClockOK(kWidest, PClock) || !TotalOK(kWidest, true, HTotal, HActive, HFront, HSync))
        return Unset64;
    long long r = PClock * 10000 / HTotal;
    return RateOK(r) ? r : Unset64;
}

// ---- Derivation after reading, pasting and resetting ----

// The nominal rate is the roundest one that reproduces the stored pixel clock: whole hertz,
// 1000/1001 of a multiple of 24 or 30 Hz, a tenth of a hertz, else the exact rate.
bool DetailedResolutionClass::Derive() {
    BackFromBlank(H());
    BackFromBlank(V());
    TotalFromPorches(H());
    TotalFromPorches(V());
    ActualVRate = CalcActualVRate();
    ActualHRate = CalcActualHRate();
    HRate = ActualHRate;
    long long stored = PClock;
    if (RateOK(ActualVRate)) {
        VRate = (ActualVRate + 500) / 1000 * 1000;
        PClock = PClockFromVRate();
        if (PClock != stored && (VRate % 24000 == 0 || VRate % 30000 == 0)) {
            VRate = VRate * 1000 / 1001;
            PClock = PClockFromVRate();
        }
        if (PClock != stored) {
            VRate = (ActualVRate + 50) / 100 * 100;
            PClock = PClockFromVRate();
        }
    }
    if (PClock != stored) {
        VRate = ActualVRate;
        PClock = stored;
    }
    UpdateAlternate();
    UpdateAlternateRate();
    return true;
}

// ---- Recalculation ----

bool DetailedResolutionClass::Recalculate() {
    if (Timing == 0) {
        switch (Last) {
        case 0:
            BlankFromPorches(H());
            TotalFromPorches(H());
            BlankFromPorches(V());
            TotalFromPorches(V());
            break;
        case 1:
            BackFromBlank(H());
            TotalFromPorches(H());
            BackFromBlank(V());
            TotalFromPorches(V());
            break;
        case 2:
            BackFromTotal(H());
            BlankFromPorches(H());
            BackFromTotal(V());
            BlankFromPorches(V());
            break;
        }
        switch (LastRate) {
        case 0:
            PClock = PClockFromVRate();
            ActualVRate = CalcActualVRate();
            ActualHRate = CalcActualHRate();
            HRate = ActualHRate;
            break;
        case 1:
            PClock = PClockFromHRate();
            ActualVRate = CalcActualVRate();
            ActualHRate = CalcActualHRate();
            VRate = ActualVRate;
            break;
        case 2:
            ActualVRate = CalcActualVRate();
            ActualHRate = CalcActualHRate();
            VRate = ActualVRate;
            HRate = ActualHRate;
            break;
        }
        return true;
    }
    bool ok = false;
    switch (Timing) {
    case 1: ok = CalcLCDStandard(); break;
    case 2: ok = CalcLCDNative(); break;
    case 3: ok = CalcLCDReduced(); break;
    case 4: ok = CalcCRTStandard(); break;
    case 5: ok = CalcOldStandard(); break;
    }
    if (!ok) ClearGenerated();
    return ok;
}

void DetailedResolutionClass::ClearGenerated() {
    HFront = HSync = HBack = HBlank = HTotal = Unset;
    VFront = VSync = VBack = VBlank = VTotal = Unset;
    HRate = ActualHRate = ActualVRate = PClock = Unset64;
}

// A generator whose formulas cannot produce a timing (a refresh rate so high that the period
// estimate is not positive, or a duty cycle without room for blanking) leaves nothing half made.
bool DetailedResolutionClass::Fail() {
    ClearGenerated();
    return false;
}

bool DetailedResolutionClass::RequestValid() const {
    return ActiveOK(kWidest, HActive) && ActiveOK(kWidest, VActive) && RateOK(VRate);
}

void DetailedResolutionClass::Tail() {
    ActualVRate = CalcActualVRate();
    ActualHRate = CalcActualHRate();
    HRate = ActualHRate;
}

void DetailedResolutionClass::Recompute() {
    Sums();
    PClock = PClockFromVRate();
}

int DetailedResolutionClass::AspectVSync() const {
    long long r = static_cast<long long>(VActive) * (Interlaced ? 8000 : 4000) / HActive;
    for (const AspectRow &row : kAspectRows)
        if (r >= row.From && r <= row.To) return row.VSync;
    return kAspectDefaultVSync;
}

long long DetailedResolutionClass::PeriodRB() const {
    return (2000000000000000000LL / VRate - 920000000000LL) / (2LL * VActive);
}

int DetailedResolutionClass::BackPorchRB(long long period) const {
    if (period <= 0) return Unset;
    long long back = 460000000000LL / period + 1 - 3 - AspectVSync();
    return Narrow(back < 6 ? 6 : back);
}

void DetailedResolutionClass::Settle(bool (DetailedResolutionClass::*generator)()) {
    long long requested = VRate;
    (this->*generator)();
    PClock = PClockFromVRate();
    ActualVRate = CalcActualVRate();
    VRate = ActualVRate;
    (this->*generator)();
    PClock = PClockFromVRate();
    VRate = requested;
}

bool DetailedResolutionClass::CalcCVT() {
    HPolarity = false;
    VPolarity = true;
    if (!RequestValid()) return false;
    long long period =
        (2000000000000000000LL / VRate - 1100000000000LL) / (2LL * VActive + 6 + I());
    if (period <= 0) return Fail();
    // Ideal duty cycle C' - M' * period, at least 20 %. Periods long enough for the product
    // not to fit are far past the minimum.
    long long idc = 20000000000000LL;
    if (period <= 1000000000000000LL) idc = kCPrime * 1000000000000LL - kMPrime * period;
    if (idc < 20000000000000LL) idc = 20000000000000LL;
    long long blank = (HActive * idc / (100000000000000LL - idc)) / 16 * 16;
    long long sync = (HActive + blank) / 100 * 8;
    HBack = Narrow(blank / 2);
    HSync = Narrow(sync);
    HFront = Narrow(blank / 2 - sync);
    VFront = 3;
    VSync = AspectVSync();
    long long back = 550000000000LL / period + 1 - VSync;
    VBack = Narrow(back < 6 ? 6 : back);
    Sums();
    PClock = TotalOK(kWidest, true, HTotal, HActive, HFront, HSync)
                 ? HTotal * 100000000000LL / period / 25 * 25
                 : Unset64;
    Tail();
    return IsRateValid();
}

bool DetailedResolutionClass::CalcCVTReduced() {
    HPolarity = true;
    VPolarity = false;
    if (!RequestValid()) return false;
    long long period = PeriodRB();
    if (period <= 0) return Fail();
    HFront = 48;
    HSync = 32;
    HBack = 80;
    VFront = 3;
    VSync = AspectVSync();
    VBack = BackPorchRB(period);
    Sums();
    PClock = Unset64;
    if (TotalOK(kWidest, true, HTotal, HActive, HFront, HSync) &&
        TotalOK(kWidest, false, VTotal, VActive, VFront, VSync))
        PClock = VRate * HTotal * (2LL * VTotal + I()) / 20000000 / 25 * 25;
    Tail();
    return IsRateValid();
}

bool DetailedResolutionClass::CalcGTF() {
    HPolarity = false;
    VPolarity = true;
    if (!RequestValid()) return false;
    long long period =
        (2000000000000000000LL / VRate - 1100000000000LL) / (2LL * VActive + 2 + I());
    if (period <= 0) return Fail();
    // GTF has no minimum duty cycle: a duty cycle of zero or less leaves no blanking and a front
    // porch of zero or less, so the timing cannot be made (and the product would not fit).
    if (period >= kCPrime * 1000000000000LL / kMPrime) return Fail();
    long long idc = kCPrime * 1000000000000LL - kMPrime * period;
    long long blank = (HActive * idc / (100000000000000LL - idc) + 8) / 16 * 16;
    long long sync = (HActive + blank + 50) / 100 * 8;
    HBack = Narrow(blank / 2);
    HSync = Narrow(sync);
    HFront = Narrow(blank / 2 - sync);
    VFront = 1;
    VSync = 3;
    VBack = Narrow((5500000000000LL / period + 5) / 10 - 3);
    Sums();
    PClock = Unset64;
    if (TotalOK(kWidest, true, HTotal, HActive, HFront, HSync) &&
        TotalOK(kWidest, false, VTotal, VActive, VFront, VSync))
        PClock = (VRate * HTotal * (2LL * VTotal + I()) + 10000000) / 20000000;
    Tail();
    return IsRateValid();
}

// ---- Mode procedures ----

bool DetailedResolutionClass::CalcLCDStandard() {
    HPolarity = true;
    VPolarity = false;
    if (!RequestValid()) return false;
    const StandardRow *match = nullptr;
    for (const StandardRow &row : kStandardRows) {
        if (row.HActive == HActive && row.VActive == VActive && row.Interlaced == Interlaced &&
            row.RateFrom <= VRate && VRate <= row.RateTo) {
            match = &row;
            break;
        }
    }
    if (match != nullptr) {
        HFront = match->HFront;
        HSync = match->HSync;
        HBack = match->HBack;
        VFront = match->VFront;
        VSync = match->VSync;
        VBack = match->VBack;
        HPolarity = match->HPolarity;
        VPolarity = match->VPolarity;
        Sums();
        PClock = PClockFromVRate();
    } else {
        Settle(&DetailedResolutionClass::CalcCVTReduced);
    }
    Tail();
    return IsRateValid();
}

namespace {
const NativeRow *FindNative(int hActive, int vActive, bool interlaced) {
    for (const NativeRow &row : kNativeRows)
        if (row.HActive == hActive && row.VActive == vActive && row.Interlaced == interlaced)
            return &row;
    return nullptr;
}
} // namespace

// The blanking is that of the native (or 60 Hz reduced-blanking) timing; only the pixel clock
// follows the requested rate.
bool DetailedResolutionClass::CalcLCDNative() {
    HPolarity = true;
    VPolarity = false;
    if (!RequestValid()) return false;
    if (const NativeRow *row = FindNative(HActive, VActive, Interlaced)) {
        HFront = row->HFront;
        HSync = row->HSync;
        HBack = row->HBack;
        VFront = row->VFront;
        VSync = row->VSync;
        VBack = row->VBack;
        HPolarity = row->HPolarity;
        VPolarity = row->VPolarity;
        Sums();
        PClock = PClockFromVRate();
    } else {
        long long requested = VRate;
        VRate = 60000;
        Settle(&DetailedResolutionClass::CalcCVTReduced);
        VRate = requested;
        PClock = PClockFromVRate();
    }
    Tail();
    return IsRateValid();
}

bool DetailedResolutionClass::CalcCRTStandard() {
    HPolarity = false;
    VPolarity = true;
    if (!RequestValid()) return false;
    Settle(&DetailedResolutionClass::CalcCVT);
    Tail();
    return IsRateValid();
}

bool DetailedResolutionClass::CalcOldStandard() {
    HPolarity = false;
    VPolarity = true;
    if (!RequestValid()) return false;
    Settle(&DetailedResolutionClass::CalcGTF);
    Tail();
    return IsRateValid();
}

// Reduced blanking, then blanking cut step by step until the pixel clock fits under the
// single-link and common link limits.
bool DetailedResolutionClass::CalcLCDReduced() {
    HPolarity = true;
    VPolarity = false;
    if (!RequestValid()) return false;
    Settle(&DetailedResolutionClass::CalcCVTReduced);
    if (VRate <= 60500) {
        Tail();
        return IsRateValid();
    }
    long long area = static_cast<long long>(HActive) * VActive;
    if (area <= kSmallArea && PClock > kSingleLinkClock) {
        if (HActive == 1920 && VActive == 1080) HPolarity = VPolarity = true;
        HFront = 32;
        HSync = 40;
        HBack = 48;
        VFront = 3;
        VSync = VBack = AspectVSync();
        Recompute();
        while (PClock > kSingleLinkClock) {
            if (HFront >= HSync && HFront >= HBack - 8 && HFront > 8)
                HFront -= 8;
            else if (HSync >= HFront && HSync >= HBack && HSync > 8)
                HSync -= 8;
            else if (HBack >= HFront && HBack >= HSync && HBack > 8)
                HBack -= 8;
            else if (VFront >= VSync && VFront >= VBack - 1 && VFront > 3)
                VFront -= 1;
            else if (VSync >= VFront && VSync >= VBack && VSync > 3)
                VSync -= 1;
            else if (VBack >= VFront && VBack >= VSync && VBack > 3)
                VBack -= 1;
            else
                break;
            Recompute();
        }
        if (PClock > kSingleLinkClock) {
            HFront = 24;
            HSync = 32;
            HBack = 32;
            VFront = 3;
            VSync = AspectVSync();
            VBack = 2 * VSync;
            Recompute();
        }
    } else if (area > kSmallArea) {
        while (PClock > kLadderClock1) {
            if (VBlank > 15)
                LowerVBack(15, kLadderClock1);
            else if (HBack > 48) {
                HBack -= 8;
                VBack = BackPorchRB(PeriodRB());
            } else if (VFront >= VSync && static_cast<long long>(VFront) >= VBack - 1LL &&
                       VFront > 3)
                VFront -= 1;
            else if (VSync >= VFront && VSync >= VBack && VSync > 3)
                VSync -= 1;
            else if (VBack >= VFront && VBack >= VSync && VBack > 3)
                VBack -= 1;
            else
                break;
            Recompute();
        }
        if (PClock > kLadderClock1) Settle(&DetailedResolutionClass::CalcCVTReduced);
        ReduceVerticalBack(kLadderClock2);
        if (PClock > kLadderClock2) Settle(&DetailedResolutionClass::CalcCVTReduced);
        ReduceVerticalBack(kLadderClock3);
        if (area > kMediumArea) {
            if (PClock > kLadderClock3) {
                HFront = 48;
                HSync = 32;
                HBack = 48;
                VFront = VSync = VBack = 3;
                Recompute();
            }
            if (PClock > kLadderClock4) {
                HFront = 16;
                HSync = 24;
                HBack = 24;
                VFront = VSync = VBack = 3;
                HPolarity = VPolarity = true;
                Recompute();
            }
        } else {
            if (PClock > kLadderClock3) {
                HFront = 48;
                HSync = 32;
                HBack = 64;
                VFront = VSync = VBack = 2;
                Recompute();
            }
            if (PClock > kLadderClock4) {
                HFront = 4;
                HSync = 16;
                HBack = 2;
                VFront = 1;
                VSync = 1;
                VBack = 7;
                HPolarity = VPolarity = true;
                Recompute();
            }
        }
    }
    Tail();
    return IsRateValid();
}

void DetailedResolutionClass::ReduceVerticalBack(long long clockLimit) {
    while (PClock > clockLimit) {
        if (VBlank > 21)
            LowerVBack(21, clockLimit);
        else if (HBack > 56) {
            HBack -= 8;
            VBack = BackPorchRB(PeriodRB());
        } else
            break;
        Recompute();
    }
}

// Lowers the vertical back porch one line at a time while the blanking exceeds minBlank and the
// clock exceeds clockLimit. The clock grows with the back porch, so the line where that run ends
// is found by halving the range instead: a back porch from a very short line period can be tens
// of thousands of lines, and the window recalculates on every keystroke.
void DetailedResolutionClass::LowerVBack(int minBlank, long long clockLimit) {
    int stop = minBlank - VFront - VSync; // the back porch at which the blanking is minBlank
    int low = stop + 1, high = VBack - 1;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        VBack = middle;
        Recompute();
        if (PClock > clockLimit)
            high = middle - 1;
        else {
            stop = middle;
            low = middle + 1;
        }
    }
    VBack = stop;
    Recompute();
}

// ---- Scan type and defaults ----

bool DetailedResolutionClass::UpdateAlternate() {
    AltVActive = VActive;
    AltVFront = VFront;
    AltVSync = VSync;
    AltVBack = VBack;
    if (ActiveOK(kWidest, VActive)) {
        if (Interlaced) {
            if (VActive == 540 && VFront == 2 && VSync == 5 && VBack == 15) {
                AltVActive = 1080;
                AltVFront = 4;
                AltVSync = 5;
                AltVBack = 36;
            } else if (VActive <= kLimits[LimitIndex()].ActiveMax / 2) {
                AltVActive = 2 * VActive;
            }
        } else if (VActive % 2 == 0) {
            bool sdLines = (VActive >= 472 && VActive <= 488) || (VActive >= 566 && VActive <= 586);
            if (VActive == 1080 && VFront == 4 && VSync == 5 && VBack == 36) {
                AltVActive = 540;
                AltVFront = 2;
                AltVSync = 5;
                AltVBack = 15;
            } else if (ActiveOK(kWidest, HActive)) {
                if (125LL * VActive > 51LL * HActive ||
                    ((HActive == 1440 || HActive == 2880) && sdLines))
                    AltVActive = VActive / 2;
            } else if ((VActive >= 472 && VActive <= 488) || VActive >= 566) {
                AltVActive = VActive / 2;
            }
        }
    }
    if (AltVFront == Unset || AltVSync == Unset || AltVBack == Unset)
        AltVBlank = Unset;
    else
        AltVBlank = Narrow(static_cast<long long>(AltVFront) + AltVSync + AltVBack);
    if (AltVBlank == Unset || AltVActive == Unset)
        AltVTotal = Unset;
    else
        AltVTotal = Narrow(static_cast<long long>(AltVBlank) + AltVActive);
    return true;
}

bool DetailedResolutionClass::UpdateAlternateRate() {
    AltVRate = VRate;
    if (RateOK(VRate) && !Interlaced && VRate < 45000) AltVRate = 2 * VRate;
    return true;
}

bool DetailedResolutionClass::SetNativeDefaults(bool digital) {
    if (!RequestValid()) return false;
    if (const NativeRow *row = FindNative(HActive, VActive, Interlaced)) {
        VRate = row->Rate;
        HFront = row->HFront;
        HSync = row->HSync;
        HBack = row->HBack;
        VFront = row->VFront;
        VSync = row->VSync;
        VBack = row->VBack;
        HPolarity = row->HPolarity;
        VPolarity = row->VPolarity;
        Sums();
        PClock = PClockFromVRate();
    } else {
        VRate = 60000;
        if (digital || HSync <= 48)
            CalcLCDStandard();
        else
            CalcCRTStandard();
        if (PClockOK(kWidest, PClock)) PClock = PClock / 25 * 25;
    }
    Stereo = 0;
    ActualVRate = CalcActualVRate();
    ActualHRate = CalcActualHRate();
    VRate = ActualVRate;
    HRate = ActualHRate;
    UpdateAlternate();
    UpdateAlternateRate();
    SetResetPoint();
    return true;
}
