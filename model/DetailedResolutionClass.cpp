/*
 * Holds one detailed timing for editing. Read decodes the bytes through TimingGeometry into the
 * fields, and Derive then fills in what the encoding leaves out: the back porches, the totals, the
 * rates and a nominal refresh rate. Each setter changes one field and calls Recalculate. In manual
 * timing, Last (back porch, blanking or total) and LastRate (vertical rate, horizontal rate or
 * pixel clock) record which values were entered, and the others are computed from them; otherwise
 * an automatic mode generates the values. UpdateAlternate and UpdateAlternateRate keep the other
 * scan type's vertical values ready for SetInterlaced to swap in. A reset point per record and one
 * copy slot shared by every record support Reset, Copy and Paste.
 */
#include "model/DetailedResolutionClass.h"

#include "model/TimingLimits.h"
#include "model/Unset.h"

#include <cstdio>

using namespace TimingLimits;

namespace {

// By Type: the descriptor, DisplayID type I, DisplayID type VII.
const bool kInterlaceSupported[TimingLimits::EncodingCount] = {true, true, true};
// Indexed by Type like the interlace table; only the DisplayID encodings carry a native flag, so
// CanNative is false for the descriptor and Paste keeps the record's own flag there.
const bool kNativeSupported[TimingLimits::EncodingCount] = {false, true, true};

// Indexed by timing mode, so the order must follow the mode numbers from Manual up to
// TimingModeCount.
const char *const kTimingNames[DetailedResolutionClass::TimingModeCount] = {
    "Manual",
    "Automatic - LCD standard",
    "Automatic - LCD native",
    "Automatic - LCD reduced",
    "Automatic - CRT standard",
    "Automatic - Old standard",
};

// An edit that records none of back porch, blanking and total as entered last.
const int kKeepLast = -1;

// The program-wide timing copy slot of the detailed resolution window.
struct TimingSlot {
    bool Present = false;
    int Type = 0;
    TimingGeometry Geometry;
};
// One slot for the whole program, shared by every record; Present stays false until the first
// Copy, so CanPaste and Paste refuse until then.
TimingSlot CopySlot;

} // namespace

// Every value starts unset, so nothing is valid and Write refuses until Read or the setters supply
// a timing.
DetailedResolutionClass::DetailedResolutionClass(int type)
    : Type(type), HActive(Unset), HFront(Unset), HSync(Unset), HBack(Unset), HBlank(Unset),
      HTotal(Unset), VActive(Unset), VFront(Unset), VSync(Unset), VBack(Unset), VBlank(Unset),
      VTotal(Unset), VRate(Unset64), ActualVRate(Unset64), HRate(Unset64), ActualHRate(Unset64),
      PClock(Unset64), AltVActive(Unset), AltVFront(Unset), AltVSync(Unset), AltVBack(Unset),
      AltVBlank(Unset), AltVTotal(Unset), AltVRate(Unset64) {}

// ---- Encodings ----

bool DetailedResolutionClass::Read(const unsigned char *data, int size) {
    TimingGeometry g;
    // A failed decode returns before anything is taken, leaving the record as it was.
    if (!g.Read(Type, data, size)) return false;
    TakeGeometry(g);
    // The encoding stores front porch, sync and blanking but not the back porch, totals or rates,
    // so those are rebuilt here.
    Derive();
    // Only the first successful Read sets the reset point; later reads keep it.
    if (!HasInitial) SetResetPoint();
    return true;
}

bool DetailedResolutionClass::Write(unsigned char *data, int size) {
    // Only a timing within its own Type's limits is encoded; the derived fields are not written,
    // only what Geometry gathers.
    if (data == nullptr || !IsValid()) return false;
    return Geometry().Write(Type, data, size);
}

// Gathers only the values an encoding stores; the back porches, totals and rates are left out
// because Derive can rebuild them.
TimingGeometry DetailedResolutionClass::Geometry() const {
    TimingGeometry g;
    g.HActive = HActive;
    g.HFront = HFront;
    g.HSync = HSync;
    g.HBlank = HBlank;
    g.HPolarity = HPolarity;
    g.VActive = VActive;
    g.VFront = VFront;
    g.VSync = VSync;
    g.VBlank = VBlank;
    g.VPolarity = VPolarity;
    g.Stereo = Stereo;
    g.PClock = PClock;
    g.Interlaced = Interlaced;
    g.Native = Native;
    g.Image = Image;
    g.DisplayImage = DisplayImage;
    g.Options = Options;
    return g;
}

// TakeGeometry leaves DisplayImage alone, so this setter is the only place in the record that
// changes it.
bool DetailedResolutionClass::SetDisplayImageSize(const TimingGeometry::PhysicalSize &size) {
    DisplayImage = size;
    return true;
}

void DetailedResolutionClass::TakeGeometry(const TimingGeometry &g) {
    HActive = g.HActive;
    HFront = g.HFront;
    HSync = g.HSync;
    HBlank = g.HBlank;
    HPolarity = g.HPolarity;
    VActive = g.VActive;
    VFront = g.VFront;
    VSync = g.VSync;
    VBlank = g.VBlank;
    VPolarity = g.VPolarity;
    Stereo = g.Stereo;
    PClock = g.PClock;
    Interlaced = g.Interlaced;
    Native = g.Native;
    Image = g.Image;
    Options = g.Options;
}

// ---- Texts ----

bool DetailedResolutionClass::GetText(char *buffer, int size, const char *dashText) {
    if (!IsValid()) return false;
    // For example, 1920x1080, 60000 mHz and a PClock of 14850 with both polarities set give
    // "1920x1080 @ 60.000 Hz (148.50 MHz) [+/+]"; an interlaced timing shows twice VActive with an
    // "i".
    std::snprintf(buffer, size, "%dx%d%s @ %lld.%03lld Hz (%lld.%02lld MHz) [%s/%s]%s%s", HActive,
                  Interlaced ? 2 * VActive : VActive, Interlaced ? "i" : "", ActualVRate / 1000,
                  ActualVRate % 1000, PClock / 100, PClock % 100, HPolarity ? "+" : dashText,
                  VPolarity ? "+" : dashText, Stereo != 0 ? " (3D)" : "", Native ? "*" : "");
    return true;
}

bool DetailedResolutionClass::GetTimingText(int index, char *buffer, int size) {
    // The range check guards the fixed name table from out-of-range indices.
    if (index < Manual || index >= TimingModeCount) return false;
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
    // Vertical fields hold one field's lines, so a VActive of 540 shows "lines = 1080".
    if (Interlaced && ActiveOK(Widest, VActive))
        std::snprintf(buffer, size, "lines = %d", 2 * VActive);
    else
        std::snprintf(buffer, size, "lines");
    return true;
}

bool DetailedResolutionClass::GetVFrontLinesText(char *buffer, int size) {
    // A VFront of 2 shows "lines = 4.5".
    if (Interlaced && FrontOK(Widest, false, VFront))
        std::snprintf(buffer, size, "lines = %d.5", 2 * VFront);
    else
        std::snprintf(buffer, size, "lines");
    return true;
}

bool DetailedResolutionClass::GetVSyncLinesText(char *buffer, int size) {
    if (Interlaced && SyncOK(Widest, false, VSync))
        std::snprintf(buffer, size, "lines = %d", 2 * VSync);
    else
        std::snprintf(buffer, size, "lines");
    return true;
}

bool DetailedResolutionClass::GetVBackLinesText(char *buffer, int size) {
    if (Interlaced && BackOK(Widest, false, VBack, VFront, VSync))
        std::snprintf(buffer, size, "lines = %d.5", 2 * VBack);
    else
        std::snprintf(buffer, size, "lines");
    return true;
}

bool DetailedResolutionClass::GetVBlankLinesText(char *buffer, int size) {
    // Blanking and total gain the odd half-line of the two fields: a VTotal of 562 shows "lines =
    // 1125".
    if (Interlaced && BlankOK(Widest, false, VBlank, VFront, VSync))
        std::snprintf(buffer, size, "lines = %d", 2 * VBlank + 1);
    else
        std::snprintf(buffer, size, "lines");
    return true;
}

bool DetailedResolutionClass::GetVTotalLinesText(char *buffer, int size) {
    if (Interlaced && TotalOK(Widest, false, VTotal, VActive, VFront, VSync))
        std::snprintf(buffer, size, "lines = %d", 2 * VTotal + 1);
    else
        std::snprintf(buffer, size, "lines");
    return true;
}

// ---- Validity ----

int DetailedResolutionClass::LimitIndex() const {
    // The index of the limits that the record's own encoding allows; Widest is used when a value
    // must only be computable.
    return TimingLimits::Of(Type);
}

bool DetailedResolutionClass::CanInterlace() const {
    // A Type outside the tables can neither interlace nor carry a native flag.
    return Type >= 0 && Type < EncodingCount && kInterlaceSupported[Type];
}

bool DetailedResolutionClass::CanNative() const {
    return Type >= 0 && Type < EncodingCount && kNativeSupported[Type];
}

// The porch, blanking and total checks take the front porch and sync as well, so a back porch is
// judged together with the values beside it.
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
    // Judged against the record's own encoding; IsValidWidest judges against the widest limits,
    // which Copy uses so that a timing can move between encodings.
    return ValidGeometry(LimitIndex()) && ValidRates(LimitIndex());
}

bool DetailedResolutionClass::IsValidWidest() const {
    return ValidGeometry(Widest) && ValidRates(Widest);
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
    // In an automatic mode the rates can only be generated once both active sizes are valid; until
    // then only the entered vertical rate is judged.
    if (Timing > Manual && Timing < TimingModeCount)
        return IsValidHActive() && IsValidVActive() ? allRates : IsValidVRate();
    // In manual timing, while the totals needed to compute the other rates are invalid, only the
    // rate that was entered last is judged.
    if (Timing != Manual) return false;
    switch (LastRate) {
    case LastVRate: return IsValidHTotal() && IsValidVTotal() ? allRates : IsValidVRate();
    case LastHRate: return IsValidHTotal() ? allRates : IsValidHRate();
    case LastPClock: return IsValidHTotal() && IsValidVTotal() ? allRates : IsValidPClock();
    default: return false;
    }
}

// ---- Setters ----

bool DetailedResolutionClass::SetType(int type) {
    // Changes only the Type; nothing is recalculated, so validity afterwards is judged against the
    // new encoding's limits.
    Type = type;
    return true;
}

bool DetailedResolutionClass::SetTiming(int timing) {
    // Regenerates the values in the new mode and refreshes both alternates so that a later scan
    // type toggle matches the new timing.
    Timing = timing;
    Recalculate();
    UpdateAlternate();
    UpdateAlternateRate();
    return true;
}

bool DetailedResolutionClass::SetLast(int last) {
    // Choosing which of back porch, blanking and total to keep is a manual edit, so automatic
    // timing ends here.
    Last = last;
    Timing = Manual;
    UpdateAlternate();
    return true;
}

// Editing a porch, sync, blanking or total falls back to manual timing; newLast records which
// of back porch, blanking and total was entered (kKeepLast: none of them).
bool DetailedResolutionClass::EditGeometry(int &field, int value, bool toManual, int newLast) {
    field = value;
    if (toManual) Timing = Manual;
    if (newLast != kKeepLast) Last = newLast;
    Recalculate();
    UpdateAlternate();
    return true;
}

bool DetailedResolutionClass::SetHActive(int value) {
    // The active sizes leave the timing mode as it is, so an automatic mode regenerates the
    // porches around the new size.
    return EditGeometry(HActive, value, false, kKeepLast);
}
bool DetailedResolutionClass::SetVActive(int value) {
    return EditGeometry(VActive, value, false, kKeepLast);
}
bool DetailedResolutionClass::SetHFront(int value) {
    return EditGeometry(HFront, value, true, kKeepLast);
}
bool DetailedResolutionClass::SetHSync(int value) {
    return EditGeometry(HSync, value, true, kKeepLast);
}
bool DetailedResolutionClass::SetVFront(int value) {
    return EditGeometry(VFront, value, true, kKeepLast);
}
bool DetailedResolutionClass::SetVSync(int value) {
    return EditGeometry(VSync, value, true, kKeepLast);
}
bool DetailedResolutionClass::SetHBack(int value) {
    return EditGeometry(HBack, value, true, LastBack);
}
bool DetailedResolutionClass::SetVBack(int value) {
    return EditGeometry(VBack, value, true, LastBack);
}
bool DetailedResolutionClass::SetHBlank(int value) {
    return EditGeometry(HBlank, value, true, LastBlank);
}
bool DetailedResolutionClass::SetVBlank(int value) {
    return EditGeometry(VBlank, value, true, LastBlank);
}
bool DetailedResolutionClass::SetHTotal(int value) {
    return EditGeometry(HTotal, value, true, LastTotal);
}
bool DetailedResolutionClass::SetVTotal(int value) {
    return EditGeometry(VTotal, value, true, LastTotal);
}

bool DetailedResolutionClass::SetHPolarity(bool value) {
    // Polarity enters no derived number, so the mode falls to manual without a recalculation.
    HPolarity = value;
    Timing = Manual;
    return true;
}

bool DetailedResolutionClass::SetVPolarity(bool value) {
    VPolarity = value;
    Timing = Manual;
    return true;
}

bool DetailedResolutionClass::SetLastRate(int lastRate) {
    LastRate = lastRate;
    Timing = Manual;
    UpdateAlternateRate();
    return true;
}

bool DetailedResolutionClass::SetVRate(long long value) {
    VRate = value;
    // In an automatic mode the vertical rate is an input of the generator and does not make the
    // record manual, so LastRate is recorded only in manual timing.
    if (Timing == Manual) LastRate = LastVRate;
    Recalculate();
    UpdateAlternateRate();
    return true;
}

bool DetailedResolutionClass::SetHRate(long long value) {
    HRate = value;
    // Recalculate reads LastRate only in manual timing, so an automatic mode regenerates without
    // regard to it.
    LastRate = LastHRate;
    Recalculate();
    UpdateAlternateRate();
    return true;
}

bool DetailedResolutionClass::SetPClock(long long value) {
    PClock = value;
    LastRate = LastPClock;
    Recalculate();
    UpdateAlternateRate();
    return true;
}

// The alternates are swapped in, not recomputed, so toggling twice restores the previous values.
bool DetailedResolutionClass::SetInterlaced(bool value) {
    Interlaced = value;
    // Pairs each vertical field with its alternate by position, so both arrays must list the same
    // six fields in the same order.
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
    // Recomputes the dependent values for the swapped-in scan type; the alternates are not
    // refreshed here, so a second toggle finds the values the first one swapped out.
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
    // The snapshot holds only the encodable values, so CanReset ignores differences in derived
    // fields.
    Initial = Geometry();
    return true;
}

bool DetailedResolutionClass::CanReset() const {
    return HasInitial && Geometry() != Initial;
}

bool DetailedResolutionClass::Reset() {
    if (!HasInitial) return false;
    // The restored values are a stored timing, not a generated one, so the mode becomes manual and
    // Derive rebuilds the rest.
    Timing = Manual;
    TakeGeometry(Initial);
    Derive();
    return true;
}

bool DetailedResolutionClass::CanCopy() const {
    // A timing that no encoding can hold is never put in the slot.
    if (!IsValidWidest()) return false;
    const TimingSlot &s = CopySlot;
    if (!s.Present) return true;
    const TimingGeometry g = Geometry();
    // Copying is offered only when it would change the slot; the image size counts only when this
    // encoding has one.
    if (!g.SameTiming(s.Geometry) || Interlaced != s.Geometry.Interlaced ||
        Native != s.Geometry.Native || (HasImageSize() && Image != s.Geometry.Image))
        return true;
    if (Type == s.Type) return Stereo != s.Geometry.Stereo;
    // Across encodings the stereo value does not carry over, so any stereo on either side makes a
    // copy differ.
    return Stereo != 0 || s.Geometry.Stereo != 0;
}

bool DetailedResolutionClass::Copy() const {
    if (!IsValidWidest()) return false;
    CopySlot.Present = true;
    CopySlot.Type = Type;
    CopySlot.Geometry = Geometry();
    // Clears the image size so that a paste into an encoding with one keeps the target's own size.
    if (!HasImageSize()) CopySlot.Geometry.Image = TimingGeometry::ImageSize();
    return true;
}

bool DetailedResolutionClass::CanPaste() const {
    const TimingSlot &s = CopySlot;
    if (!s.Present) return false;
    // Offers Paste only where Paste would change something, checking each value the way Paste
    // treats it.
    if (!Geometry().SameTiming(s.Geometry)) return true;
    if (Stereo != s.Geometry.Stereo && s.Type == Type) return true;
    if (s.Type != Type && Stereo != 0 && s.Geometry.Stereo == 0) return true;
    if (Interlaced != s.Geometry.Interlaced && CanInterlace()) return true;
    if (Native != s.Geometry.Native && CanNative()) return true;
    if (Image != s.Geometry.Image && s.Geometry.Image.IsSet() && HasImageSize()) return true;
    return false;
}

// The two encodings keep stereo in different bits, so a stereo mode only crosses Types when it
// clears stereo. An image size goes with the timing into an encoding that has one; a timing
// without one leaves the record's own, which holds only while the active size is its own.
bool DetailedResolutionClass::Paste() {
    const TimingSlot &s = CopySlot;
    if (!s.Present) return false;
    TimingGeometry g = s.Geometry;
    if (s.Type != Type && g.Stereo != 0) g.Stereo = Stereo;
    if (!CanInterlace()) g.Interlaced = Interlaced;
    if (!CanNative()) g.Native = Native;
    if (!HasImageSize() || !g.Image.IsSet()) g.Image = Image;
    // A pasted timing counts as entered, so the mode becomes manual, and Derive rebuilds the back
    // porches, totals and rates.
    Timing = Manual;
    TakeGeometry(g);
    Derive();
    return true;
}

// ---- Basic relations ----

void DetailedResolutionClass::BlankFromPorches(Axis a) {
    // Derivations use the widest limits so that an intermediate value is kept even when the
    // record's own encoding would refuse it; IsValid judges the result.
    const int l = Widest;
    bool h = a.Horizontal;
    long long r = Unset;
    if (FrontOK(l, h, a.Front) && SyncOK(l, h, a.Sync) && BackOK(l, h, a.Back, a.Front, a.Sync))
        r = static_cast<long long>(a.Front) + a.Sync + a.Back;
    // Any invalid input or an out-of-range sum leaves the result Unset rather than a wrong number.
    a.Blank = BlankOK(l, h, r, a.Front, a.Sync) ? static_cast<int>(r) : Unset;
}

void DetailedResolutionClass::TotalFromPorches(Axis a) {
    const int l = Widest;
    bool h = a.Horizontal;
    long long r = Unset;
    if (ActiveOK(l, a.Active) && FrontOK(l, h, a.Front) && SyncOK(l, h, a.Sync) &&
        BackOK(l, h, a.Back, a.Front, a.Sync))
        r = static_cast<long long>(a.Active) + a.Front + a.Sync + a.Back;
    a.Total = TotalOK(l, h, r, a.Active, a.Front, a.Sync) ? static_cast<int>(r) : Unset;
}

void DetailedResolutionClass::BackFromBlank(Axis a) {
    const int l = Widest;
    bool h = a.Horizontal;
    long long r = Unset;
    if (BlankOK(l, h, a.Blank, a.Front, a.Sync) && FrontOK(l, h, a.Front) && SyncOK(l, h, a.Sync))
        r = static_cast<long long>(a.Blank) - a.Front - a.Sync;
    a.Back = BackOK(l, h, r, a.Front, a.Sync) ? static_cast<int>(r) : Unset;
}

void DetailedResolutionClass::BackFromTotal(Axis a) {
    const int l = Widest;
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
    if (!RateOK(VRate) || !TotalOK(Widest, true, HTotal, HActive, HFront, HSync) ||
        !TotalOK(Widest, false, VTotal, VActive, VFront, VSync))
        return Unset64;
    long long n = VRate * HTotal * (2LL * VTotal + I());
    // Rounds up. With VRate 60000 mHz, HTotal 2200 and 2*VTotal+I() equal to 2250, n =
    // 297,000,000,000 and r = 14850, that is 148.50 MHz.
    long long r = (n + 20000000 - 1) / 20000000;
    return PClockOK(Widest, r) ? r : Unset64;
}

long long DetailedResolutionClass::PClockFromHRate() const {
    if (!RateOK(HRate) || !TotalOK(Widest, true, HTotal, HActive, HFront, HSync)) return Unset64;
    // Rounds up; a horizontal rate of 67500 Hz with HTotal 2200 gives 14850.
    long long r = (HRate * HTotal + 10000 - 1) / 10000;
    return PClockOK(Widest, r) ? r : Unset64;
}

long long DetailedResolutionClass::CalcActualVRate() const {
    if (!PClockOK(Widest, PClock) || !TotalOK(Widest, true, HTotal, HActive, HFront, HSync) ||
        !TotalOK(Widest, false, VTotal, VActive, VFront, VSync))
        return Unset64;
    // Truncates; a PClock of 14850 over 2200 and 2250 gives 60000 mHz.
    long long r = PClock * 20000000 / HTotal / (2LL * VTotal + I());
    return RateOK(r) ? r : Unset64;
}

long long DetailedResolutionClass::CalcActualHRate() const {
    if (!PClockOK(Widest, PClock) || !TotalOK(Widest, true, HTotal, HActive, HFront, HSync))
        return Unset64;
    // A PClock of 14850 with HTotal 2200 gives 67500 Hz, shown as 67.500 kHz.
    long long r = PClock * 10000 / HTotal;
    return RateOK(r) ? r : Unset64;
}

// ---- Derivation after reading, pasting and resetting ----

// The nominal rate is the roundest one that reproduces the stored pixel clock: whole hertz,
// 1000/1001 of a multiple of 24 or 30 Hz, a tenth of a hertz, else the exact rate.
bool DetailedResolutionClass::Derive() {
    // The back porch comes first because the totals are summed from it.
    BackFromBlank(H());
    BackFromBlank(V());
    TotalFromPorches(H());
    TotalFromPorches(V());
    ActualVRate = CalcActualVRate();
    ActualHRate = CalcActualHRate();
    // The horizontal rate is always taken as the exact one; only the vertical rate is rounded.
    HRate = ActualHRate;
    long long stored = PClock;
    if (RateOK(ActualVRate)) {
        VRate = (ActualVRate + 500) / 1000 * 1000;
        PClock = PClockFromVRate();
        // Each candidate is kept only if PClockFromVRate reproduces the stored clock exactly; an
        // Unset64 result counts as a mismatch.
        if (PClock != stored && (VRate % 24000 == 0 || VRate % 30000 == 0)) {
            // For example, a stored 14836 over 2200 and 2250 gives 59943 mHz: 60000 yields 14850,
            // but 60000*1000/1001 = 59940 yields 14836 again, so 59.940 Hz is kept.
            VRate = VRate * 1000 / 1001;
            PClock = PClockFromVRate();
        }
        if (PClock != stored) {
            VRate = (ActualVRate + 50) / 100 * 100;
            PClock = PClockFromVRate();
        }
    }
    // No round rate matched, or the actual rate was invalid and VRate was never tried: the exact
    // rate stands and the stored clock is restored.
    if (PClock != stored) {
        VRate = ActualVRate;
        PClock = stored;
    }
    // The alternates must follow the derived values so that a scan type toggle after reading
    // starts from this timing.
    UpdateAlternate();
    UpdateAlternateRate();
    return true;
}

// ---- Recalculation ----

bool DetailedResolutionClass::Recalculate() {
    if (Timing == Manual) {
        // Of back porch, blanking and total, the one entered last is kept and the other two are
        // computed from it; an unrecognized Last leaves the geometry as it is.
        switch (Last) {
        case LastBack:
            BlankFromPorches(H());
            TotalFromPorches(H());
            BlankFromPorches(V());
            TotalFromPorches(V());
            break;
        case LastBlank:
            BackFromBlank(H());
            TotalFromPorches(H());
            BackFromBlank(V());
            TotalFromPorches(V());
            break;
        case LastTotal:
            BackFromTotal(H());
            BlankFromPorches(H());
            BackFromTotal(V());
            BlankFromPorches(V());
            break;
        }
        // The entered rate drives the pixel clock, and the other rates are then recomputed from
        // that clock, so every shown rate matches the clock that will be written.
        switch (LastRate) {
        case LastVRate:
            PClock = PClockFromVRate();
            ActualVRate = CalcActualVRate();
            ActualHRate = CalcActualHRate();
            HRate = ActualHRate;
            break;
        case LastHRate:
            PClock = PClockFromHRate();
            ActualVRate = CalcActualVRate();
            ActualHRate = CalcActualHRate();
            VRate = ActualVRate;
            break;
        case LastPClock:
            ActualVRate = CalcActualVRate();
            ActualHRate = CalcActualHRate();
            VRate = ActualVRate;
            HRate = ActualHRate;
            break;
        }
        return true;
    }
    // An unknown mode leaves ok false, so its values are cleared as if generation had failed.
    bool ok = false;
    switch (Timing) {
    case LCDStandard: ok = CalcLCDStandard(); break;
    case LCDNative: ok = CalcLCDNative(); break;
    case LCDReduced: ok = CalcLCDReduced(); break;
    case CRTStandard: ok = CalcCRTStandard(); break;
    case OldStandard: ok = CalcOldStandard(); break;
    }
    // Stale generated values would contradict the mode, so a failed generation clears them.
    if (!ok) ClearGenerated();
    return ok;
}

// The active sizes and the vertical rate are kept because they are the generators' inputs and the
// user's entries.
void DetailedResolutionClass::ClearGenerated() {
    HFront = HSync = HBack = HBlank = HTotal = Unset;
    VFront = VSync = VBack = VBlank = VTotal = Unset;
    HRate = ActualHRate = ActualVRate = PClock = Unset64;
}

// ---- Scan type ----

bool DetailedResolutionClass::UpdateAlternate() {
    // By default the other scan type keeps the same vertical values; only the cases below change
    // them.
    AltVActive = VActive;
    AltVFront = VFront;
    AltVSync = VSync;
    AltVBack = VBack;
    if (ActiveOK(Widest, VActive)) {
        if (Interlaced) {
            // The 1080-line interlaced field layout maps to the 1080-line progressive frame
            // porches, and back again in the progressive branch.
            if (VActive == 540 && VFront == 2 && VSync == 5 && VBack == 15) {
                AltVActive = 1080;
                AltVFront = 4;
                AltVSync = 5;
                AltVBack = 36;
            } else if (VActive <= TimingLimits::kLimits[LimitIndex()].ActiveMax / 2) {
                AltVActive = 2 * VActive;
            }
        } else if (VActive % 2 == 0) {
            bool sdLines = (VActive >= 472 && VActive <= 488) || (VActive >= 566 && VActive <= 586);
            if (VActive == 1080 && VFront == 4 && VSync == 5 && VBack == 36) {
                AltVActive = 540;
                AltVFront = 2;
                AltVSync = 5;
                AltVBack = 15;
            } else if (ActiveOK(Widest, HActive)) {
                // Halved when the image is taller than 51/125 of its width, as 1920x1080 is
                // (135000 > 97920), or at widths 1440 and 2880 with standard-definition line
                // counts.
                if (125LL * VActive > 51LL * HActive ||
                    ((HActive == 1440 || HActive == 2880) && sdLines))
                    AltVActive = VActive / 2;
            } else if ((VActive >= 472 && VActive <= 488) || VActive >= 566) {
                AltVActive = VActive / 2;
            }
        }
    }
    // Blanking and total are summed from the alternate porches, and Unset spreads from any missing
    // part.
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
    // A progressive rate below 45 Hz doubles, so 30000 mHz becomes 60000; any other rate, or an
    // interlaced timing, keeps the same rate.
    if (RateOK(VRate) && !Interlaced && VRate < 45000) AltVRate = 2 * VRate;
    return true;
}
