#pragma once

#include "model/ItemClass.h"

#include <string>

// A DisplayID 2.x adaptive sync data block (tag 0x2B), header included: one or more descriptors,
// each a range of refresh rates the panel can follow frame by frame, with how it gets there. A
// descriptor is 6 bytes plus the count that bits 6-4 of the revision byte give, which later
// revisions use to make descriptors longer; those bytes, the reserved bits, the revision byte and
// any payload bytes after the last whole descriptor are carried unchanged.
class AdaptiveSyncClass : public ItemClass {
  public:
    static constexpr int Tag = 0x2B;
    static constexpr int HeaderSize = 3;
    static constexpr int BaseDescriptorSize = 6;
    static constexpr int MaxExtraBytes = 7; // bits 6-4 of the revision byte
    static constexpr int MaxPayload = 255;  // what the length byte can announce
    static constexpr int MaxDescriptors = MaxPayload / BaseDescriptorSize;

    // Ranges of the fields.
    static constexpr int MinRefreshRateLimit = 255;  // one byte, in Hz
    static constexpr int MaxRefreshRateLimit = 1024; // ten bits, plus one, in Hz
    static constexpr int MaxDurationLimit = 6375;    // 255 quarters of a millisecond, in 1/100 ms
    static constexpr int DurationStep = 25;          // a quarter of a millisecond, in 1/100 ms

    // The V-total behaviour values (bits 3-2 of a descriptor's first byte); 2 and 3 are reserved.
    enum VTotal { FixedAverage = 0, FixedAverageAndAdaptive = 1, VTotalCount = 2 };

    // A new block: one descriptor of a native panel range with seamless transitions, fixed
    // average V-total, no duration changes and no rates yet.
    AdaptiveSyncClass();

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    int GetCount() const { return Count; }
    // The block's size in bytes, header included.
    int GetSize() const;

    // Fields of descriptor `index` (0-based). Setters store what they are given and return true,
    // false only for an index outside the descriptors.
    int GetMinRefreshRate(int index) const;
    bool SetMinRefreshRate(int index, int hz);
    int GetMaxRefreshRate(int index) const;
    bool SetMaxRefreshRate(int index, int hz);
    bool GetNativeRange(int index) const;
    bool SetNativeRange(int index, bool on);
    int GetVTotal(int index) const;
    bool SetVTotal(int index, int value);
    bool GetSeamlessTransition(int index) const;
    bool SetSeamlessTransition(int index, bool on);
    // Durations in hundredths of a millisecond; the block holds quarters.
    int GetDurationIncrease(int index) const;
    bool SetDurationIncrease(int index, int hundredths);
    int GetDurationDecrease(int index) const;
    bool SetDurationDecrease(int index, int hundredths);
    // The duration fields hold the most a single frame can change without jitter.
    bool GetIncreaseWithoutJitter(int index) const;
    bool SetIncreaseWithoutJitter(int index, bool on);
    bool GetDecreaseWithoutJitter(int index) const;
    bool SetDecreaseWithoutJitter(int index, bool on);

    // Each rate is blamed on its own while the other is not valid, both when they cross.
    bool IsMinRefreshRateValid(int index) const;
    bool IsMaxRefreshRateValid(int index) const;
    bool IsVTotalValid(int index) const;
    bool IsDurationIncreaseValid(int index) const;
    bool IsDurationDecreaseValid(int index) const;
    bool IsDescriptorValid(int index) const;
    // At least one descriptor, and every one valid.
    bool IsValid() const;

    // A descriptor in words, as the command line prints it: "Native panel range: 48-144 Hz, ...".
    std::string GetDescriptorText(int index) const;
    // The data block list's summary: the descriptors' ranges ("48-144 Hz").
    bool GetSummaryText(char *buffer, int size) const;
    // A descriptor's range alone ("48-144 Hz"); a rate not entered shows as nothing.
    std::string GetRangeText(int index) const;

  private:
    struct Descriptor {
        int Flags;    // byte 0: the flag bits, reserved ones included
        int Increase; // byte 1, in 1/100 ms
        int MinRate;  // byte 2
        int MaxRate;  // bytes 3 and 4 bits 1-0, plus one
        int Byte4;    // byte 4 without the rate's bits
        int Decrease; // byte 5, in 1/100 ms
        unsigned char Extra[MaxExtraBytes];
    };

    bool IsIndex(int index) const { return index >= 0 && index < Count; }
    int GetDescriptorSize() const;
    bool SetFlag(int index, int bit, bool on);

    int Revision;
    int Count;
    Descriptor Descriptors[MaxDescriptors];
    int TrailingCount;
    unsigned char Trailing[BaseDescriptorSize + MaxExtraBytes];
};
