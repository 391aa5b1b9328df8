#pragma once

#include "model/ItemClass.h"

// The HDMI Forum vendor-specific data block (tag 3, identifier C4-5D-D8), header included: the
// maximum TMDS character rate, the feature flags and the YCbCr 4:2:0 deep colour formats. Bytes
// after the fixed part are carried unchanged.
class HDMI2SupportClass : public ItemClass {
  public:
    HDMI2SupportClass();

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    int GetVersion() { return Version; }
    int GetMaxTMDSCharacterRate() { return MaxTMDSCharacterRate; }
    bool SetMaxTMDSCharacterRate(int mcsc) {
        MaxTMDSCharacterRate = mcsc;
        return true;
    }
    bool GetFeature(int bit);
    bool SetFeature(int bit, bool on);
    bool GetDeepColor420(int index);
    bool SetDeepColor420(int index, bool on);
    int GetFeatures() { return Features; }
    int GetDeepColor420Bits() { return DeepColor420; }
    int GetExtraCount() { return ExtraCount; }
    const unsigned char *GetExtraBytes() { return ExtraBytes; }
    bool IsValid();

  private:
    static const int ExtraSize = 24;

    int Version;
    int MaxTMDSCharacterRate;
    int Features;
    int DeepColor420;
    int ExtraCount;
    int ExtraCapacity;
    unsigned char ExtraBytes[ExtraSize] = {};
};
