#include "FuzzCheck.h"
#include "model/AudioFormatClass.h"
#include "model/AudioFormatListClass.h"
#include "model/SpeakerSetupClass.h"
#include "model/TVResolutionClass.h"
#include "model/TVResolutionListClass.h"

// The audio, speaker allocation, video and 4:2:0 video data blocks and their descriptors, read
// with any size up to the 32 bytes a data block slot holds and beyond.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    FuzzItem<AudioFormatClass>(data, size);
    FuzzItem<TVResolutionClass>(data, size);
    FuzzItem<SpeakerSetupClass>(data, size);
    FuzzItem<AudioFormatListClass>(data, size, AudioFormatListClass::BlockCapacity);
    FuzzItem<TVResolutionListClass>(data, size, TVResolutionListClass::BlockCapacity);

    AudioFormatListClass audio;
    if (audio.Read(data, static_cast<int>(size > 32 ? 32 : size))) CheckList(audio);
    TVResolutionListClass video;
    if (video.Read(data, static_cast<int>(size > 32 ? 32 : size))) {
        CheckList(video);
        // Switching to 4:2:0 and back, and resetting, keep the bookkeeping sound.
        video.SetYCbCr420(!video.GetYCbCr420());
        CheckList(video);
        video.Reset();
        CheckList(video);
        video.SetYCbCr420(!video.GetYCbCr420());
        video.SetYCbCr420(!video.GetYCbCr420());
        CheckList(video);
    }
    return 0;
}
