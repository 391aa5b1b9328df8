#include "FuzzCheck.h"
#include "model/DIDDataListClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DataBlockKinds.h"
#include "model/TiledDisplayTopologyClass.h"

#include <algorithm>

namespace {

const int SectionPayload = 121;

// The input with its first byte made into the given tag, so that the payload is explored
// rather than the tag.
std::vector<unsigned char> WithTag(const unsigned char *data, size_t size, int tag) {
    std::vector<unsigned char> block(data, data + std::min<size_t>(size, 4096));
    if (!block.empty()) block[0] = static_cast<unsigned char>(tag);
    return block;
}

} // namespace

// The DisplayID section's data block collection, its type I timing blocks and its tiled display
// topology blocks.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    std::vector<unsigned char> tiled = WithTag(data, size, DIDTag::TiledTopology);
    FuzzItem<TiledDisplayTopologyClass>(tiled.data(), tiled.size());
    std::vector<unsigned char> timings = WithTag(data, size, DIDTag::TypeITimings);
    FuzzItem<DIDDetailedResolutionListClass>(timings.data(), timings.size(), 5);
    DIDDetailedResolutionListClass timingList;
    if (timingList.Read(timings.data(), static_cast<int>(timings.size()))) CheckList(timingList);

    DIDDataListClass list;
    FUZZ_CHECK(list.Read(data, static_cast<int>(std::min<size_t>(size, SectionPayload))));
    CheckList(list);
    // The collection keeps whole blocks: writing it and reading that back gives the same bytes.
    std::vector<unsigned char> buffer(list.GetSize() + 64, 0xA5);
    FUZZ_CHECK(list.Write(buffer.data(), list.GetSize()));
    for (size_t i = list.GetSize(); i < buffer.size(); i++)
        FUZZ_CHECK(buffer[i] == 0xA5);
    std::vector<unsigned char> first(buffer.begin(), buffer.begin() + list.GetSize());
    // An empty collection's encoding is empty; a byte past it keeps the pointer valid.
    first.reserve(1);
    DIDDataListClass again;
    FUZZ_CHECK(again.Read(first.data(), static_cast<int>(first.size())));
    FUZZ_CHECK(again.GetCount() == list.GetCount());
    std::vector<unsigned char> second(first.size());
    second.reserve(1);
    FUZZ_CHECK(again.Write(second.data(), static_cast<int>(second.size())));
    FUZZ_CHECK(first == second);

    for (int i = 0; i < list.GetCount(); i++) {
        char text[128];
        FUZZ_CHECK(list.GetKindText(i, text, sizeof text));
        list.GetSummaryText(i, text, sizeof text);
        if (list.GetKind(i) == DIDKind::DetailedResolutions)
            GetAndSet<DIDDetailedResolutionListClass>(list, i, 5);
        if (list.GetKind(i) == DIDKind::TiledTopology)
            GetAndSet<TiledDisplayTopologyClass>(list, i);
    }
    return 0;
}
