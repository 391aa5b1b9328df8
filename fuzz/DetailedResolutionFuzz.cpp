#include "FuzzCheck.h"
#include "model/DetailedResolutionClass.h"
#include "model/DetailedResolutionListClass.h"

#include <algorithm>

// A detailed timing in both encodings, and the four descriptor slots of a base block.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    FuzzItem<DetailedResolutionClass>(data, size, 0);
    FuzzItem<DetailedResolutionClass>(data, size, 1);

    // The descriptor area: timings that decode are kept re-encoded, so writing the list and
    // reading that back gives the same list.
    const int area = 72;
    DetailedResolutionListClass list(4);
    FUZZ_CHECK(list.Read(data, static_cast<int>(std::min<size_t>(size, area))));
    CheckList(list);
    FUZZ_CHECK(list.GetSize() == 18 * list.GetCount());
    std::vector<unsigned char> first, second;
    std::vector<unsigned char> buffer(area + 64, 0xA5);
    FUZZ_CHECK(list.Write(buffer.data(), area));
    for (int i = list.GetSize(); i < area + 64; i++)
        FUZZ_CHECK(buffer[i] == 0xA5);
    first.assign(buffer.begin(), buffer.begin() + list.GetSize());
    // An empty list's encoding is empty; a byte past it keeps the pointer valid.
    first.reserve(1);
    DetailedResolutionListClass again(4);
    FUZZ_CHECK(again.Read(first.data(), static_cast<int>(first.size())));
    CheckList(again);
    FUZZ_CHECK(again.GetCount() == list.GetCount());
    second.assign(first.size(), 0);
    second.reserve(1);
    FUZZ_CHECK(again.Write(second.data(), static_cast<int>(second.size())));
    FUZZ_CHECK(first == second);
    return 0;
}
