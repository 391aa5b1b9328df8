// The audio, speaker and TV resolution elements fetched from and stored into the CEA-861 data
// block collection, within the space the collection gives each block.
#include "model/AudioFormatClass.h"
#include "model/AudioFormatListClass.h"
#include "model/CEADataListClass.h"
#include "model/SpeakerSetupClass.h"
#include "model/TVResolutionClass.h"
#include "model/TVResolutionListClass.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The buffer is pre-filled with 0xEE, so any byte that Write leaves untouched shows up in the
// comparison.
Bytes Collection(CEADataListClass &list) {
    Bytes out(list.GetSize(), 0xEE);
    EXPECT_TRUE(list.Write(out.data(), static_cast<int>(out.size())));
    return out;
}

// Video, audio, speaker allocation and 4:2:0 video blocks, with 4 bytes left in the area.
CEADataListClass ReadSample() {
    // Four blocks of 4 bytes each, with the tag in the top three bits and the payload length in
    // the low five, fill 16 of the 20 bytes and leave 4 zero bytes.
    const Bytes area = {0x43, 0x90, 0x04, 0x01, 0x23, 0x09, 0x7F, 0x07, 0x83, 0x0F,
                        0x00, 0x00, 0xE3, 0x0E, 0x61, 0x66, 0x00, 0x00, 0x00, 0x00};
    CEADataListClass list;
    EXPECT_TRUE(list.Read(area.data(), static_cast<int>(area.size())));
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetBytesLeft(), 4);
    return list;
}

TEST(CEADataListAudioVideo, VideoBlockGrowsOnlyByTheBytesLeft) {
    CEADataListClass list = ReadSample();
    TVResolutionListClass video(31);
    ASSERT_TRUE(list.Get(0, video));
    EXPECT_EQ(video.GetCount(), 3);
    // One byte per code, so the capacity is 3 + 4 = 7.
    EXPECT_EQ(video.GetCapacity(), 7); // its 3 codes and the 4 bytes left
    TVResolutionClass resolution;
    ASSERT_TRUE(resolution.SetCode(97));
    for (int i = 0; i < 4; i++)
        ASSERT_TRUE(video.Add(resolution));
    EXPECT_FALSE(video.CanAdd());
    ASSERT_TRUE(list.Set(0, video));
    EXPECT_EQ(list.GetBytesLeft(), 0);
    // The header goes from 0x43 to 0x47 as the payload grows from 3 to 7 bytes, while the kind
    // stays 2.
    EXPECT_EQ(list.GetKind(0), 2);
    Bytes expected = {0x47, 0x90, 0x04, 0x01, 0x61, 0x61, 0x61, 0x61};
    Bytes written = Collection(list);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 8), expected);

    // A block that no longer fits is refused and the collection keeps what it held.
    TVResolutionListClass longer(31);
    longer.SetMaxSize(31);
    for (int i = 0; i < 9; i++)
        ASSERT_TRUE(longer.Add(resolution));
    // Nine codes need 2 more bytes than the 7 the block can take, so both Set and Add fail.
    EXPECT_FALSE(list.Set(0, longer));
    EXPECT_FALSE(list.Add(longer));
    EXPECT_EQ(Collection(list), written);
}

TEST(CEADataListAudioVideo, SwitchingA420BlockChangesItsKindAndSize) {
    CEADataListClass list = ReadSample();
    EXPECT_EQ(list.GetKind(3), 15);
    TVResolutionListClass video(31);
    ASSERT_TRUE(list.Get(3, video));
    EXPECT_TRUE(video.GetYCbCr420());
    ASSERT_TRUE(video.SetYCbCr420(false));
    ASSERT_TRUE(list.Set(3, video));
    EXPECT_EQ(list.GetKind(3), 2);
    // The 4:2:0 form carries an extended tag byte. Dropping it shrinks the block from 4 to 3
    // bytes, so bytes left goes from 4 to 5.
    EXPECT_EQ(list.GetBytesLeft(), 5);
    Bytes written = Collection(list);
    EXPECT_EQ(Bytes(written.begin() + 12, written.end()), (Bytes{0x42, 0x61, 0x66}));
}

TEST(CEADataListAudioVideo, AudioAndSpeakerBlocks) {
    CEADataListClass list = ReadSample();
    AudioFormatListClass audio(10);
    ASSERT_TRUE(list.Get(1, audio));
    EXPECT_EQ(audio.GetCount(), 1);
    // Descriptors are 3 bytes each, and 7 bytes of room hold 2 of them.
    EXPECT_EQ(audio.GetCapacity(), 2); // 3 + 4 bytes of payload space
    AudioFormatClass format;
    ASSERT_TRUE(audio.Get(0, format));
    format.SetFormat(2);
    format.SetChannels(6);
    format.SetMaxBitRate(640);
    ASSERT_TRUE(audio.Add(format));
    ASSERT_TRUE(list.Set(1, audio));
    EXPECT_EQ(list.GetKind(1), 1);
    // The added descriptor takes 3 of the 4 free bytes.
    EXPECT_EQ(list.GetBytesLeft(), 1);

    SpeakerSetupClass speakers;
    ASSERT_TRUE(list.Get(2, speakers));
    EXPECT_FALSE(speakers.CanSelect51());
    ASSERT_TRUE(speakers.Select71());
    ASSERT_TRUE(list.Set(2, speakers));
    EXPECT_EQ(list.GetKind(2), 7);

    // A new speaker block needs 4 bytes; only 1 is left.
    SpeakerSetupClass fresh;
    // Add fails without changing the collection, so the count stays at 4.
    EXPECT_FALSE(list.Add(fresh));
    EXPECT_EQ(list.GetCount(), 4);

    const Bytes expected = {0x43, 0x90, 0x04, 0x01, 0x26, 0x09, 0x7F, 0x07, 0x15, 0x7F,
                            0x50, 0x83, 0x4F, 0x00, 0x00, 0xE3, 0x0E, 0x61, 0x66};
    EXPECT_EQ(Collection(list), expected);
}

TEST(CEADataListAudioVideo, NewBlocksAreAppended) {
    CEADataListClass list;
    const Bytes empty(10, 0);
    ASSERT_TRUE(list.Read(empty.data(), 10));
    SpeakerSetupClass speakers;
    ASSERT_TRUE(list.Add(speakers));
    AudioFormatListClass audio(10);
    // The payload limit is the bytes left minus one header byte: 6 - 1 = 5.
    audio.SetMaxSize(list.GetBytesLeft() - 1);
    AudioFormatClass format;
    ASSERT_TRUE(audio.Add(format));
    EXPECT_FALSE(audio.Add(format)); // 5 bytes of payload hold one descriptor
    ASSERT_TRUE(list.Add(audio));
    EXPECT_EQ(list.GetKind(0), 7);
    EXPECT_EQ(list.GetKind(1), 1);
    // New blocks follow in the order they were added, after the speaker block.
    EXPECT_EQ(Collection(list), (Bytes{0x83, 0x01, 0x00, 0x00, 0x23, 0x0F, 0x7F, 0x07}));
}

} // namespace
