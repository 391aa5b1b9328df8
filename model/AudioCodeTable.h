#pragma once

// Names of the audio format codes, channel counts and speaker positions of CEA-861 audio and
// speaker allocation data blocks, as the audio windows show them.

constexpr int AudioFormatCodeCount = 16; // codes 0..15
constexpr int AudioChannelCountMax = 8;  // counts 1..8
constexpr int SpeakerPositionCount = 20; // positions 0..19

extern const char *const AudioFormatNames[AudioFormatCodeCount];
// Indexed by the channel count; entry 0 is unused.
extern const char *const AudioChannelNames[AudioChannelCountMax + 1];
extern const char *const SpeakerPositionCaptions[SpeakerPositionCount];
