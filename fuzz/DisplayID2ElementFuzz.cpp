#include "FuzzCheck.h"
#include "model/AdaptiveSyncClass.h"
#include "model/DynamicRangeLimitsClass.h"
#include "model/TiledDisplayTopologyClass.h"

#include <algorithm>
#include <string>

namespace {

const size_t Largest = 4096;

// The input with its first byte made into the given tag, so that the payload is explored
// rather than the tag.
std::vector<unsigned char> WithTag(const unsigned char *data, size_t size, int tag) {
    std::vector<unsigned char> block(data, data + std::min(size, Largest));
    if (!block.empty()) block[0] = static_cast<unsigned char>(tag);
    return block;
}

// An element that reads a block writes back exactly the bytes it read, its header's length
// worth, into a space of that size.
template <class Element>
void WritesWhatItRead(Element &element, const std::vector<unsigned char> &block) {
    int size = element.GetSize();
    FUZZ_CHECK(size >= 3 && size <= static_cast<int>(block.size()));
    FUZZ_CHECK(size == 3 + block[2]);
    std::vector<unsigned char> written;
    FUZZ_CHECK(EncodeGuarded(element, size, written));
    FUZZ_CHECK(std::equal(written.begin(), written.end(), block.begin()));
}

} // namespace

// The DisplayID 2.x elements: adaptive sync, dynamic range limits and the 2.x tiled display
// topology, with their validity and texts.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    std::vector<unsigned char> block = WithTag(data, size, AdaptiveSyncClass::Tag);
    FuzzItem<AdaptiveSyncClass>(block.data(), block.size());
    AdaptiveSyncClass sync;
    if (sync.Read(block.data(), static_cast<int>(block.size()))) {
        WritesWhatItRead(sync, block);
        FUZZ_CHECK(sync.GetCount() >= 1 && sync.GetCount() <= AdaptiveSyncClass::MaxDescriptors);
        char summary[1024];
        FUZZ_CHECK(sync.GetSummaryText(summary, sizeof summary));
        for (int i = 0; i < sync.GetCount(); i++) {
            FUZZ_CHECK(!sync.GetDescriptorText(i).empty());
            // What reads from a block is within the fields' ranges but for the minimum rate, the
            // V-total behaviour and the order of the rates.
            FUZZ_CHECK(sync.IsDurationIncreaseValid(i) && sync.IsDurationDecreaseValid(i));
            FUZZ_CHECK(sync.GetMaxRefreshRate(i) >= 1 &&
                       sync.GetMaxRefreshRate(i) <= AdaptiveSyncClass::MaxRefreshRateLimit);
        }
        FUZZ_CHECK(sync.GetDescriptorText(sync.GetCount()).empty());
    }

    block = WithTag(data, size, DynamicRangeLimitsClass::Tag);
    FuzzItem<DynamicRangeLimitsClass>(block.data(), block.size());
    DynamicRangeLimitsClass limits;
    if (limits.Read(block.data(), static_cast<int>(block.size()))) {
        WritesWhatItRead(limits, block);
        char summary[64];
        FUZZ_CHECK(limits.GetSummaryText(summary, sizeof summary));
        FUZZ_CHECK(!limits.GetText().empty());
        FUZZ_CHECK(limits.IsMinPixelClockValid() ||
                   limits.GetMinPixelClock() > limits.GetMaxPixelClock());
    }

    block = WithTag(data, size, TiledDisplayTopologyClass::Version2Tag);
    FuzzItem<TiledDisplayTopologyClass>(block.data(), block.size(),
                                        static_cast<int>(TiledDisplayTopologyClass::Version2));
    TiledDisplayTopologyClass tiled(TiledDisplayTopologyClass::Version2);
    if (tiled.Read(block.data(), static_cast<int>(block.size()))) {
        // Every ID a 2.x block holds is whole, so an unedited block keeps its bytes.
        FUZZ_CHECK(tiled.IsProductIDValid() && tiled.IsSerialIDValid());
        int length = TiledDisplayTopologyClass::BlockSize + block[2] - 22;
        std::vector<unsigned char> written;
        FUZZ_CHECK(EncodeGuarded(tiled, length, written));
        FUZZ_CHECK(std::equal(written.begin(), written.end(), block.begin()));
    }
    return 0;
}
