#pragma once

#include "model/ItemClass.h"
#include "model/TimingGeometry.h"

namespace TimingTables {
struct Blanking;
struct Row;
} // namespace TimingTables

// One detailed timing: the horizontal and vertical geometry of a video mode with its polarities,
// pixel clock, scan type and stereo flags, plus the derived rates. Type 0 is the 18-byte EDID
// detailed timing descriptor, Type 1 the 20-byte DisplayID type I timing, Type 2 the 20-byte
// DisplayID type VII timing (TimingGeometry::Encoding).
//
// Units: refresh rates in millihertz, horizontal rates in hertz, the pixel clock in 10 kHz.
// Setters store whatever they are given; validity is a separate test, and every calculation
// checks its inputs first, so no value can make a recalculation divide by zero or overflow.
//
// The stored values and their two encodings are a TimingGeometry; the generators and the
// automatic timing modes are in TimingGenerators.cpp, their fixed tables in TimingTables.
class DetailedResolutionClass : public ItemClass {
  public:
    // Timing modes (Timing), in the order of their names.
    enum TimingMode {
        Manual,
        LCDStandard,
        LCDNative,
        LCDReduced,
        CRTStandard,
        OldStandard,
        TimingModeCount
    };
    // Which of back porch, blanking and total was entered last (Last).
    enum LastEntry { LastBack, LastBlank, LastTotal };
    // Which of refresh rate, horizontal rate and pixel clock was entered last (LastRate).
    enum LastRateEntry { LastVRate, LastHRate, LastPClock };

    explicit DetailedResolutionClass(int type);

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    bool GetText(char *buffer, int size, const char *dashText);
    bool GetTimingText(int index, char *buffer, int size);
    bool GetActualVRateText(char *buffer, int size, const char *dashText);
    bool GetActualHRateText(char *buffer, int size, const char *dashText);
    bool GetVActiveLinesText(char *buffer, int size);
    bool GetVFrontLinesText(char *buffer, int size);
    bool GetVSyncLinesText(char *buffer, int size);
    bool GetVBackLinesText(char *buffer, int size);
    bool GetVBlankLinesText(char *buffer, int size);
    bool GetVTotalLinesText(char *buffer, int size);

    // Editing: each setter stores its value, may fall back to manual timing, and recalculates.
    bool SetType(int type);
    bool SetTiming(int timing);
    bool SetLast(int last);
    bool SetHActive(int value);
    bool SetHFront(int value);
    bool SetHSync(int value);
    bool SetHBack(int value);
    bool SetHBlank(int value);
    bool SetHTotal(int value);
    bool SetHPolarity(bool value);
    bool SetVActive(int value);
    bool SetVFront(int value);
    bool SetVSync(int value);
    bool SetVBack(int value);
    bool SetVBlank(int value);
    bool SetVTotal(int value);
    bool SetVPolarity(bool value);
    bool SetLastRate(int lastRate);
    bool SetVRate(long long value);
    bool SetHRate(long long value);
    bool SetPClock(long long value);
    bool SetInterlaced(bool value);
    bool SetNative(bool value);

    int GetType() const { return Type; }
    int GetTiming() const { return Timing >= Manual && Timing < TimingModeCount ? Timing : -1; }
    bool IsLast(int n) const { return Last == n; }
    bool IsLastRate(int n) const { return LastRate == n; }
    int GetHActive() const { return HActive; }
    int GetHFront() const { return HFront; }
    int GetHSync() const { return HSync; }
    int GetHBack() const { return HBack; }
    int GetHBlank() const { return HBlank; }
    int GetHTotal() const { return HTotal; }
    bool GetHPolarity() const { return HPolarity; }
    int GetVActive() const { return VActive; }
    int GetVFront() const { return VFront; }
    int GetVSync() const { return VSync; }
    int GetVBack() const { return VBack; }
    int GetVBlank() const { return VBlank; }
    int GetVTotal() const { return VTotal; }
    bool GetVPolarity() const { return VPolarity; }
    int GetStereo() const { return Stereo; }
    long long GetVRate() const { return VRate; }
    long long GetActualVRate() const { return ActualVRate; }
    long long GetHRate() const { return HRate; }
    long long GetActualHRate() const { return ActualHRate; }
    long long GetPClock() const { return PClock; }
    bool IsInterlaced() const { return Interlaced; }
    bool IsNative() const { return Native; }
    // The image size the timing was read with (an 18-byte descriptor's bytes 12-14), unset for a
    // new timing.
    const TimingGeometry::ImageSize &GetImageSize() const { return Image; }
    // The image size of the display the timing belongs to, written when the timing has none of
    // its own: a new timing, or one whose active size changed.
    bool SetDisplayImageSize(const TimingGeometry::PhysicalSize &size);
    const TimingGeometry::PhysicalSize &GetDisplayImageSize() const { return DisplayImage; }
    bool CanInterlace() const;
    bool CanNative() const;

    // Validity under the record's own Type (the window colours each edit with these).
    bool IsValid() const;
    bool IsValidHActive() const;
    bool IsValidHFront() const;
    bool IsValidHSync() const;
    bool IsValidHBack() const;
    bool IsValidHBlank() const;
    bool IsValidHTotal() const;
    bool IsValidVActive() const;
    bool IsValidVFront() const;
    bool IsValidVSync() const;
    bool IsValidVBack() const;
    bool IsValidVBlank() const;
    bool IsValidVTotal() const;
    bool IsValidVRate() const;
    bool IsValidActualVRate() const;
    bool IsValidHRate() const;
    bool IsValidActualHRate() const;
    bool IsValidPClock() const;
    // The same tests under the widest limits (those of the 20-byte form), whatever the Type.
    bool IsValidWidest() const;
    bool IsRateValid() const;

    // Timing calculation.
    bool Derive();
    bool Recalculate();
    bool UpdateAlternate();
    bool UpdateAlternateRate();
    bool SetNativeDefaults(bool digital);
    bool CalcLCDStandard();
    bool CalcLCDNative();
    bool CalcLCDReduced();
    bool CalcCRTStandard();
    bool CalcOldStandard();
    bool CalcCVT();
    bool CalcCVTReduced();
    bool CalcGTF();

    // Reset point: the values the record was read with.
    bool SetResetPoint();
    bool CanReset() const;
    bool Reset();

    // The program-wide timing copy slot.
    bool CanCopy() const;
    bool Copy() const;
    bool CanPaste() const;
    bool Paste();

  private:
    // One axis (horizontal or vertical) of the geometry, so that the relations are written once.
    struct Axis {
        int &Active, &Front, &Sync, &Back, &Blank, &Total;
        bool Horizontal;
    };
    Axis H() { return {HActive, HFront, HSync, HBack, HBlank, HTotal, true}; }
    Axis V() { return {VActive, VFront, VSync, VBack, VBlank, VTotal, false}; }

    int LimitIndex() const;
    bool HasImageSize() const { return Type == TimingGeometry::Descriptor; }
    bool ValidGeometry(int limits) const;
    bool ValidRates(int limits) const;
    int I() const { return Interlaced ? 1 : 0; }

    // The stored values as one value, and back (the derived values are left to Derive).
    TimingGeometry Geometry() const;
    void TakeGeometry(const TimingGeometry &g);

    // Basic relations; each leaves Unset where an input or the result is not valid.
    void BlankFromPorches(Axis a);
    void TotalFromPorches(Axis a);
    void BackFromBlank(Axis a);
    void BackFromTotal(Axis a);
    void Sums();
    long long PClockFromVRate() const;
    long long PClockFromHRate() const;
    long long CalcActualVRate() const;
    long long CalcActualHRate() const;
    bool EditGeometry(int &field, int value, bool toManual, int newLast);
    void ClearGenerated();

    // Generator steps (TimingGenerators.cpp).
    void Tail();
    bool RequestValid() const;
    int AspectVSync() const;
    long long PeriodRB() const;
    int BackPorchRB(long long period) const;
    void Recompute();
    void SetPorches(const TimingTables::Blanking &porches);
    void ApplyRow(const TimingTables::Row &row);
    void Settle(bool (DetailedResolutionClass::*generator)());
    void ReduceVerticalBack(long long clockLimit);
    void LowerVBack(int minBlank, long long clockLimit);
    bool Fail();

    int Type;
    int Timing = Manual;
    int Last = LastBack;
    int HActive, HFront, HSync, HBack, HBlank, HTotal;
    bool HPolarity = false;
    int VActive, VFront, VSync, VBack, VBlank, VTotal;
    bool VPolarity = false;
    int Stereo = 0;
    int LastRate = LastVRate;
    long long VRate, ActualVRate, HRate, ActualHRate, PClock;
    bool Interlaced = false;
    bool Native = false;
    TimingGeometry::ImageSize Image;
    TimingGeometry::PhysicalSize DisplayImage;
    TimingGeometry::TypeVIIOptions Options;
    int AltVActive, AltVFront, AltVSync, AltVBack, AltVBlank, AltVTotal;
    long long AltVRate;
    bool HasInitial = false;
    TimingGeometry Initial;
};
