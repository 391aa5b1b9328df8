#include "model/DetailedResolutionClass.h"

#include "model/TimingLimits.h"
#include "model/TimingTables.h"
#include "model/Unset.h"

// The timing generators (CVT, CVT reduced blanking, GTF) and the automatic timing modes built on
// them and on the fixed timing tables.

using namespace TimingLimits;
using TimingTables::Blanking;
using TimingTables::Row;

namespace {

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

// The ladder's last resorts for a large picture: each step is taken while the clock is still
// above its threshold; `Positive` makes both polarities positive.
struct LadderStep {
    long long ClockAbove;
    Blanking Porches;
    bool Positive;
};
const LadderStep kLargeAreaSteps[] = {
    {kLadderClock3, {48, 32, 48, 3, 3, 3}, false},
    {kLadderClock4, {16, 24, 24, 3, 3, 3}, true},
};
const LadderStep kMediumAreaSteps[] = {
    {kLadderClock3, {48, 32, 64, 2, 2, 2}, false},
    {kLadderClock4, {4, 16, 2, 1, 1, 7}, true},
};

} // namespace

// ---- Generator steps ----

// A generator whose formulas cannot produce a timing (a refresh rate so high that the period
// estimate is not positive, or a duty cycle without room for blanking) leaves nothing half made.
bool DetailedResolutionClass::Fail() {
    ClearGenerated();
    return false;
}

bool DetailedResolutionClass::RequestValid() const {
    return ActiveOK(Widest, HActive) && ActiveOK(Widest, VActive) && RateOK(VRate);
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

void DetailedResolutionClass::SetPorches(const Blanking &porches) {
    HFront = porches.HFront;
    HSync = porches.HSync;
    HBack = porches.HBack;
    VFront = porches.VFront;
    VSync = porches.VSync;
    VBack = porches.VBack;
}

// A fixed timing's blanking and polarities; the clock follows the requested rate.
void DetailedResolutionClass::ApplyRow(const Row &row) {
    SetPorches(row.Porches);
    HPolarity = row.HPolarity;
    VPolarity = row.VPolarity;
    Recompute();
}

int DetailedResolutionClass::AspectVSync() const {
    return TimingTables::AspectVSync(static_cast<long long>(VActive) * (Interlaced ? 8000 : 4000) /
                                     HActive);
}

long long DetailedResolutionClass::PeriodRB() const {
    return (2000000000000000000LL / VRate - 920000000000LL) / (2LL * VActive);
}

int DetailedResolutionClass::BackPorchRB(long long period) const {
    if (period <= 0) return Unset;
    long long back = 460000000000LL / period + 1 - 3 - AspectVSync();
    return Narrow(back < 6 ? 6 : back);
}

// The timing is generated for the rate it really achieves; its clock is the exact one for the
// requested rate, rounded up.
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

// ---- Generators ----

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
    PClock = TotalOK(Widest, true, HTotal, HActive, HFront, HSync)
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
    if (TotalOK(Widest, true, HTotal, HActive, HFront, HSync) &&
        TotalOK(Widest, false, VTotal, VActive, VFront, VSync))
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
    if (TotalOK(Widest, true, HTotal, HActive, HFront, HSync) &&
        TotalOK(Widest, false, VTotal, VActive, VFront, VSync))
        PClock = (VRate * HTotal * (2LL * VTotal + I()) + 10000000) / 20000000;
    Tail();
    return IsRateValid();
}

// ---- Mode procedures ----

bool DetailedResolutionClass::CalcLCDStandard() {
    HPolarity = true;
    VPolarity = false;
    if (!RequestValid()) return false;
    if (const Row *row = TimingTables::FindStandard(HActive, VActive, Interlaced, VRate))
        ApplyRow(*row);
    else
        Settle(&DetailedResolutionClass::CalcCVTReduced);
    Tail();
    return IsRateValid();
}

// The blanking is that of the native (or 60 Hz reduced-blanking) timing; only the pixel clock
// follows the requested rate.
bool DetailedResolutionClass::CalcLCDNative() {
    HPolarity = true;
    VPolarity = false;
    if (!RequestValid()) return false;
    if (const TimingTables::Native *native =
            TimingTables::FindNative(HActive, VActive, Interlaced)) {
        ApplyRow(native->Timing);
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
        int sync = AspectVSync();
        SetPorches({32, 40, 48, 3, sync, sync});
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
            SetPorches({24, 32, 32, 3, sync, 2 * sync});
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
        for (const LadderStep &step : area > kMediumArea ? kLargeAreaSteps : kMediumAreaSteps) {
            if (PClock <= step.ClockAbove) continue;
            SetPorches(step.Porches);
            if (step.Positive) HPolarity = VPolarity = true;
            Recompute();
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

// ---- Defaults of a new timing ----

bool DetailedResolutionClass::SetNativeDefaults(bool digital) {
    if (!RequestValid()) return false;
    if (const TimingTables::Native *native =
            TimingTables::FindNative(HActive, VActive, Interlaced)) {
        VRate = native->Rate;
        ApplyRow(native->Timing);
    } else {
        VRate = 60000;
        if (digital || HSync <= 48)
            CalcLCDStandard();
        else
            CalcCRTStandard();
        if (PClockOK(Widest, PClock)) PClock = PClock / 25 * 25;
    }
    Stereo = 0;
    Image = TimingGeometry::ImageSize(); // a new timing: its image size is made up
    ActualVRate = CalcActualVRate();
    ActualHRate = CalcActualHRate();
    VRate = ActualVRate;
    HRate = ActualHRate;
    UpdateAlternate();
    UpdateAlternateRate();
    SetResetPoint();
    return true;
}
