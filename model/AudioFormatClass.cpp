/*
 * Decodes and encodes one 3-byte short audio descriptor: byte 0 holds the format code in bits 6-3
 * and the channel count minus one in bits 2-0, byte 1 the sample-rate bits, and byte 2 a field
 * chosen by the format. Setters store values unchecked; IsValid gates Write and GetDetailsText,
 * while GetFormat and GetChannels return -1 for an out-of-range value. Read and Write pick the
 * same byte-2 field, so the other two keep their old values when the format changes.
 */
#include "model/AudioFormatClass.h"

#include "model/AudioCodeTable.h"

#include <cstdio>

namespace {

// Seven sample-rate bits, 0 to 6.
constexpr int SampleRateMask = 0x7F;
constexpr int BitDepthMask = 0x07;

// Rejects negative bits and bits of 31 or more, so the shift stays within an int.
bool IsMaskBit(int bit, int mask) {
    return bit >= 0 && bit < 31 && (mask & (1 << bit)) != 0;
}

} // namespace

// A new descriptor offers the widest LPCM support: 8 channels, every rate and sample size.
AudioFormatClass::AudioFormatClass()
    : Format(1), Channels(8), SampleRates(SampleRateMask), BitDepths(BitDepthMask), MaxBitRate(640),
      Flags(0) {}

// Bits outside the masks are dropped. Example: data[0] 0x09 gives format 1 (LPCM) and 2 channels;
// for formats 2 to 8, data[2] 0x50 gives a maximum of 640 kbit/s.
bool AudioFormatClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 3) return false;
    Format = (data[0] >> 3) & 0x0F;
    Channels = (data[0] & 0x07) + 1;
    SampleRates = data[1] & SampleRateMask;
    if (CarriesBitDepths())
        BitDepths = data[2] & BitDepthMask;
    else if (CarriesMaxBitRate())
        MaxBitRate = data[2] * 8;
    else
        Flags = data[2];
    return true;
}

// IsValid must pass first, so Channels - 1 fits 3 bits and MaxBitRate / 8 fits a byte: 640 is
// written as 80.
bool AudioFormatClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < 3 || !IsValid()) return false;
    data[0] = static_cast<unsigned char>(((Format & 0x0F) << 3) | ((Channels - 1) & 0x07));
    data[1] = static_cast<unsigned char>(SampleRates & SampleRateMask);
    if (CarriesBitDepths())
        data[2] = static_cast<unsigned char>(BitDepths & BitDepthMask);
    else if (CarriesMaxBitRate())
        data[2] = static_cast<unsigned char>(MaxBitRate / 8);
    else
        data[2] = static_cast<unsigned char>(Flags);
    return true;
}

// -1 marks a stored code that cannot be encoded.
int AudioFormatClass::GetFormat() {
    return Format >= 0 && Format <= 15 ? Format : -1;
}

bool AudioFormatClass::SetFormat(int code) {
    Format = code;
    return true;
}

int AudioFormatClass::GetChannels() {
    return Channels >= 1 && Channels <= 8 ? Channels : -1;
}

bool AudioFormatClass::SetChannels(int count) {
    Channels = count;
    return true;
}

bool AudioFormatClass::GetSampleRate(int bit) {
    return IsMaskBit(bit, SampleRateMask) && (SampleRates & (1 << bit)) != 0;
}

bool AudioFormatClass::SetSampleRate(int bit, bool on) {
    if (!IsMaskBit(bit, SampleRateMask)) return false;
    SampleRates = on ? SampleRates | (1 << bit) : SampleRates & ~(1 << bit);
    return true;
}

bool AudioFormatClass::GetBitDepth(int bit) {
    return IsMaskBit(bit, BitDepthMask) && (BitDepths & (1 << bit)) != 0;
}

bool AudioFormatClass::SetBitDepth(int bit, bool on) {
    if (!IsMaskBit(bit, BitDepthMask)) return false;
    BitDepths = on ? BitDepths | (1 << bit) : BitDepths & ~(1 << bit);
    return true;
}

int AudioFormatClass::GetMaxBitRate() {
    return MaxBitRate;
}

bool AudioFormatClass::SetMaxBitRate(int kbps) {
    MaxBitRate = kbps;
    return true;
}

int AudioFormatClass::GetFlags() {
    return Flags;
}

bool AudioFormatClass::SetFlags(int value) {
    Flags = value;
    return true;
}

// Names are looked up by code alone, so this works without an instance's state.
bool AudioFormatClass::GetFormatName(int code, char *buffer, int size) {
    if (code < 0 || code >= AudioFormatCodeCount) return false;
    std::snprintf(buffer, size, "%s", AudioFormatNames[code]);
    return true;
}

bool AudioFormatClass::GetChannelsName(int count, char *buffer, int size) {
    if (count < 1 || count > AudioChannelCountMax) return false;
    std::snprintf(buffer, size, "%s", AudioChannelNames[count]);
    return true;
}

// The LPCM format shows nothing; flag formats show their flags only when nonzero. The size check
// keeps an empty buffer from being written.
bool AudioFormatClass::GetDetailsText(char *buffer, int size) {
    if (!IsValid()) return false;
    if (CarriesMaxBitRate())
        std::snprintf(buffer, size, "Max: %d kbit/s", MaxBitRate);
    else if (!CarriesBitDepths() && Flags != 0)
        std::snprintf(buffer, size, "Flags: %d", Flags);
    else if (size > 0)
        buffer[0] = '\0';
    return true;
}

// The format decides which byte-2 field is checked; LPCM sample sizes are masked when written, so
// they need no check.
bool AudioFormatClass::IsValid() {
    if (Format < 0 || Format > 15 || Channels < 1 || Channels > 8) return false;
    if (CarriesBitDepths()) return true;
    if (CarriesMaxBitRate()) return IsMaxBitRateValid();
    return IsFlagsValid();
}

bool AudioFormatClass::IsMaxBitRateValid() {
    // 2040 is 255 times 8, the largest rate one byte can carry.
    return MaxBitRate >= 0 && MaxBitRate <= 2040 && MaxBitRate % 8 == 0;
}

bool AudioFormatClass::IsFlagsValid() {
    return Flags >= 0 && Flags <= 255;
}

// Code 0 is valid for encoding but is not a known format.
bool AudioFormatClass::IsKnownFormat() {
    return Format != 0 && Format >= 0 && Format <= 15;
}
