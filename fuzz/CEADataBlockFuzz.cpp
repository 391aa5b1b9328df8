/*
 * Fuzzes the CTA-861 data blocks that sit behind a vendor-specific or extended tag, each alone and
 * as entries of a data block collection. WithHeader rewrites the leading bytes so each element's
 * identification matches while its payload comes from the input, and FuzzBlock hands that to
 * FuzzItem for the decode, encode, decode, encode comparison. The collection is then read from the
 * raw input, and each entry of a handled kind is fetched and stored back through GetAndSet.
 */
#include "FuzzCheck.h"
#include "model/CEADataListClass.h"
#include "model/ColorimetryClass.h"
#include "model/DataBlockKinds.h"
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
    // Only the first 64 bytes are taken; an empty input comes back empty, and FuzzItem then gets
    // size zero.
    std::vector<unsigned char> block(data, data + (size > 64 ? 64 : size));
    if (block.empty()) return block;
    // The length bits of the input's first byte survive, so the block's stated length still varies
    // with the input while its tag is fixed.
    block[0] = CEAHeader::Make(tag, CEAHeader::LengthOf(block[0]));
    // Identification bytes go in from byte 1 and stop at the block's end: a 2-byte input keeps
    // only the first byte of a vendor identifier.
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
    const auto vendor = [&](const unsigned char *identifier) {
        return WithHeader(data, size, CEATag::VendorSpecific,
                          {identifier, identifier + CEAVendor::IdentifierSize});
    };
    const auto extended = [&](int extendedTag) {
        return WithHeader(data, size, CEATag::Extended, {static_cast<unsigned char>(extendedTag)});
    };
    FuzzBlock<HDMISupportClass>(vendor(CEAVendor::HDMI), CEAHeader::MaxLength);
    FuzzBlock<HDMI2SupportClass>(vendor(CEAVendor::HDMIForum));
    FuzzBlock<FreeSyncRangeClass>(vendor(CEAVendor::AMD));
    FuzzBlock<ColorimetryClass>(extended(CEAExtendedTag::Colorimetry));
    FuzzBlock<VideoCapabilityClass>(extended(CEAExtendedTag::VideoCapability));
    FuzzBlock<HDRStaticMetadataClass>(extended(CEAExtendedTag::HDRStaticMetadata),
                                      CEAHeader::MaxLength);
    FuzzItem<HDMIResolutionClass>(data, size);

    CEADataListClass list;
    // The read's result is ignored: up to 123 bytes are read, and the list must stay consistent
    // whether or not they decode.
    list.Read(data, static_cast<int>(size > 123 ? 123 : size));
    CheckList(list);
    // Kinds with no case are skipped; the HDMI and HDR static metadata items get
    // CEAHeader::MaxLength as their constructor argument, as in the single-block checks above.
    for (int i = 0; i < list.GetCount(); i++) {
        switch (list.GetKind(i)) {
        case CEAKind::HDMISupport:
            GetAndSet<HDMISupportClass>(list, i, CEAHeader::MaxLength);
            break;
        case CEAKind::HDMI2Support: GetAndSet<HDMI2SupportClass>(list, i); break;
        case CEAKind::FreeSyncRange: GetAndSet<FreeSyncRangeClass>(list, i); break;
        case CEAKind::VideoCapability: GetAndSet<VideoCapabilityClass>(list, i); break;
        case CEAKind::Colorimetry: GetAndSet<ColorimetryClass>(list, i); break;
        case CEAKind::HDRStaticMetadata:
            GetAndSet<HDRStaticMetadataClass>(list, i, CEAHeader::MaxLength);
            break;
        default: break;
        }
    }
    return 0;
}
