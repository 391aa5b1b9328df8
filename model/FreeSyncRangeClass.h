#pragma once

#include "model/ItemClass.h"

// AMD's FreeSync vendor-specific data block (tag 3, identifier 00-00-1A), header included. Only
// the refresh range is edited; bytes 4 and 5 and everything after the range are carried unchanged.
class FreeSyncRangeClass : public ItemClass {
  public:
    FreeSyncRangeClass();

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    int GetMinRefreshRate() { return MinRefreshRate; }
    bool SetMinRefreshRate(int hz) {
        MinRefreshRate = hz;
        return true;
    }
    int GetMaxRefreshRate() { return MaxRefreshRate; }
    bool SetMaxRefreshRate(int hz) {
        MaxRefreshRate = hz;
        return true;
    }
    int GetExtraCount() { return ExtraCount; }
    const unsigned char *GetExtraBytes() { return ExtraBytes; }
    bool IsMinRefreshRateValid();
    bool IsMaxRefreshRateValid();
    bool IsValid();

  private:
    static const int ExtraSize = 24;

    int MinRefreshRate;
    int MaxRefreshRate;
    int Byte4;
    int Byte5;
    int ExtraCount;
    int ExtraCapacity;
    unsigned char ExtraBytes[ExtraSize] = {};
};
