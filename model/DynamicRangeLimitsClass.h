#pragma once

#include "model/ItemClass.h"

#include <string>

// A DisplayID 2.x dynamic video timing range limits data block (tag 0x25), header included: the
// pixel clocks and vertical refresh rates between which the display changes its timing on the
// fly, and whether it does so seamlessly. From revision 1 on the maximum rate has two more bits
// in byte 11. The revision byte, the reserved bits and any payload after the ninth byte are
// carried unchanged.
class DynamicRangeLimitsClass : public ItemClass {
  public:
    static constexpr int Tag = 0x25;
    static constexpr int HeaderSize = 3;
    static constexpr int PayloadSize = 9;
    static constexpr int BlockSize = HeaderSize + PayloadSize;
    static constexpr int MaxPayload = 255; // what the length byte can announce

    // Ranges of the fields.
    static constexpr int PixelClockLimit = 1 << 24; // three bytes, plus one, in kHz
    static constexpr int MinVRateLimit = 255;       // one byte, in Hz
    static constexpr int MaxVRateLimit = 255;       // revision 0
    static constexpr int WideMaxVRateLimit = 1023;  // ten bits from revision 1 on
    static constexpr int WideRevision = 1;          // the revision that has them

    // A new block, of the revision with the ten-bit maximum rate: no clocks or rates yet,
    // seamless.
    DynamicRangeLimitsClass();

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    int GetSize() const { return HeaderSize + PayloadSize + ExtraCount; }
    int GetRevision() const { return Revision & 7; }

    // Pixel clocks in kHz, rates in Hz; setters store what they are given and return true.
    int GetMinPixelClock() const { return MinPixelClock; }
    bool SetMinPixelClock(int kHz);
    int GetMaxPixelClock() const { return MaxPixelClock; }
    bool SetMaxPixelClock(int kHz);
    int GetMinVRate() const { return MinVRate; }
    bool SetMinVRate(int hz);
    int GetMaxVRate() const { return MaxVRate; }
    bool SetMaxVRate(int hz);
    bool GetSeamless() const;
    bool SetSeamless(bool on);
    // The highest maximum rate this block's revision can hold.
    int GetMaxVRateLimit() const;

    // Each value is blamed on its own while its partner is not valid, both when they cross.
    bool IsMinPixelClockValid() const;
    bool IsMaxPixelClockValid() const;
    bool IsMinVRateValid() const;
    bool IsMaxVRateValid() const;
    bool IsValid() const;

    // The block in words, as the command line prints it.
    std::string GetText() const;
    // The data block list's summary: the rates ("48-165 Hz").
    bool GetSummaryText(char *buffer, int size) const;

  private:
    static constexpr int MaxExtra = MaxPayload - PayloadSize;

    int Revision;
    int MinPixelClock;
    int MaxPixelClock;
    int MinVRate;
    int MaxVRate;
    int Byte11; // without the rate's bits in a wide revision
    int ExtraCount;
    unsigned char ExtraBytes[MaxExtra];
};
