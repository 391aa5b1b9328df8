#include "FuzzCheck.h"
#include "model/CEADataListClass.h"
#include "model/ColorimetryClass.h"
#include "model/FreeSyncRangeClass.h"
#include "model/HDMI2SupportClass.h"
#include "model/HDMIResolutionClass.h"
#include "model/HDMISupportClass.h"
#include "model/HDRStaticMetadataClass.h"
#include "model/VideoCapabilityClass.h"

namespace {

// The input with its first bytes made into the given tag and identifying bytes, keeping the
// length bits, so that the payload is explored rather than the identification.
std::vector<unsigned char> WithHeader(const unsigned char *data, size_t size, int tag,
                                      std::vector<unsigned char> identification) {
    std::vector<unsigned char> block(data, data + (size > 64 ? 64 : size));
    if (block.empty()) return block;
    block[0] = static_cast<unsigned char>(tag << 5 | (block[0] & 0x1F));
    for (size_t i = 0; i < identification.size() && i + 1 < block.size(); i++)
        block[i + 1] = identification[i];
    return block;
}

template <class Item, class... Arguments>
void FuzzBlock(const std::vector<unsigned char> &block, Arguments... arguments) {
    FuzzItem<Item>(block.data(), block.size(), arguments...);
}

} // namespace

// Any bytes: the data block elements never read or write out of bounds, and decoding, encoding,
// decoding and encoding again gives the bytes of the first encoding.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    FuzzBlock<HDMISupportClass>(WithHeader(data, size, 3, {0x03, 0x0C, 0x00}), 31);
    FuzzBlock<HDMI2SupportClass>(WithHeader(data, size, 3, {0xD8, 0x5D, 0xC4}));
    FuzzBlock<FreeSyncRangeClass>(WithHeader(data, size, 3, {0x1A, 0x00, 0x00}));
    FuzzBlock<ColorimetryClass>(WithHeader(data, size, 7, {5}));
    FuzzBlock<VideoCapabilityClass>(WithHeader(data, size, 7, {0}));
    FuzzBlock<HDRStaticMetadataClass>(WithHeader(data, size, 7, {6}), 31);
    FuzzItem<HDMIResolutionClass>(data, size);

    CEADataListClass list;
    list.Read(data, static_cast<int>(size > 123 ? 123 : size));
    CheckList(list);
    for (int i = 0; i < list.GetCount(); i++) {
        switch (list.GetKind(i)) {
        case 3: GetAndSet<HDMISupportClass>(list, i, 31); break;
        case 4: GetAndSet<HDMI2SupportClass>(list, i); break;
        case 5: GetAndSet<FreeSyncRangeClass>(list, i); break;
        case 8: GetAndSet<VideoCapabilityClass>(list, i); break;
        case 11: GetAndSet<ColorimetryClass>(list, i); break;
        case 13: GetAndSet<HDRStaticMetadataClass>(list, i, 31); break;
        default: break;
        }
    }
    return 0;
}
