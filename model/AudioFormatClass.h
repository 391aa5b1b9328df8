#pragma once

#include "model/ItemClass.h"

// One short audio descriptor (3 bytes) of a CEA-861 audio data block. The third byte carries the
// sample sizes, the maximum bit rate or format-dependent flags, depending on the format; only the
// field the format uses is validated and encoded, the other two keep their values.
class AudioFormatClass : public ItemClass {
  public:
    AudioFormatClass();

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    int GetFormat();
    bool SetFormat(int code);
    int GetChannels();
    bool SetChannels(int count);
    bool GetSampleRate(int bit);
    bool SetSampleRate(int bit, bool on);
    bool GetBitDepth(int bit);
    bool SetBitDepth(int bit, bool on);
    int GetMaxBitRate();
    bool SetMaxBitRate(int kbps);
    int GetFlags();
    bool SetFlags(int value);

    static bool GetFormatName(int code, char *buffer, int size);
    static bool GetChannelsName(int count, char *buffer, int size);
    bool GetDetailsText(char *buffer, int size);

    bool IsValid();
    bool IsMaxBitRateValid();
    bool IsFlagsValid();
    bool IsKnownFormat();

  private:
    bool CarriesBitDepths() const { return Format == 1; }
    bool CarriesMaxBitRate() const { return Format >= 2 && Format <= 8; }

    int Format;
    int Channels;
    int SampleRates;
    int BitDepths;
    int MaxBitRate;
    int Flags;
};
