#include "FuzzCheck.h"
#include "model/DIDDataListClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DataBlockKinds.h"
#include "model/DetailedResolutionClass.h"
#include "model/ExtensionBlockClass.h"

#include <algorithm>
#include <cstring>

namespace {

const int BlockSize = 128;
const int SectionPayload = 121;
const int ChecksumByte = 127;

// The input with its first bytes replaced, so that what follows them is explored.
std::vector<unsigned char> WithHead(const unsigned char *data, size_t size,
                                    std::initializer_list<unsigned char> head) {
    std::vector<unsigned char> bytes(data, data + std::min<size_t>(size, 4096));
    size_t i = 0;
    for (unsigned char b : head)
        if (i < bytes.size()) bytes[i++] = b;
    return bytes;
}

} // namespace

// DisplayID 2.x: the type VII timing, its DisplayID and CTA-861 blocks, the 2.x data block
// collection, and the 2.x extension block, which is written as read until its blocks change.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    FuzzItem<DetailedResolutionClass>(data, size, TimingGeometry::DisplayIDTypeVII);
    std::vector<unsigned char> typeVII = WithHead(data, size, {DID2Tag::TypeVIITimings});
    FuzzItem<DIDDetailedResolutionListClass>(typeVII.data(), typeVII.size(), 5,
                                             DIDDetailedResolutionListClass::TypeVII);
    std::vector<unsigned char> cta = WithHead(data, size, {0xF6, CEATypeVII::ExtendedTag});
    FuzzItem<DIDDetailedResolutionListClass>(cta.data(), cta.size(), 1,
                                             DIDDetailedResolutionListClass::CTATypeVII);

    DIDDataListClass list;
    list.SetSectionVersion(0x20);
    FUZZ_CHECK(list.Read(data, static_cast<int>(std::min<size_t>(size, SectionPayload))));
    CheckList(list);
    for (int i = 0; i < list.GetCount(); i++) {
        char text[128];
        FUZZ_CHECK(list.GetKindText(i, text, sizeof text));
        FUZZ_CHECK(list.GetSummaryText(i, text, sizeof text));
        if (list.CanEdit(i))
            GetAndSet<DIDDetailedResolutionListClass>(list, i, 5,
                                                      DIDDetailedResolutionListClass::TypeVII);
    }

    // A whole block of version 2.x: written as read; once a data block goes, rebuilt with a
    // sound section checksum.
    if (size < 2) return 0;
    std::vector<unsigned char> block(BlockSize, 0);
    std::memcpy(block.data(), data, std::min<size_t>(size, BlockSize));
    block[0] = ExtensionBlockClass::DisplayIDTag;
    block[1] = static_cast<unsigned char>(0x20 | (block[1] & 0x0F));
    ExtensionBlockClass extension;
    FUZZ_CHECK(extension.Read(block.data(), BlockSize));
    FUZZ_CHECK(extension.GetType() == ExtensionBlockClass::DisplayID2);
    std::vector<unsigned char> out(BlockSize);
    FUZZ_CHECK(extension.Write(out.data(), BlockSize));
    FUZZ_CHECK(out == block);
    FUZZ_CHECK(!extension.CanReset());
    DIDDataListClass &blocks = extension.GetDIDDataList();
    if (blocks.GetCount() == 0) return 0;
    FUZZ_CHECK(blocks.Delete(0));
    FUZZ_CHECK(extension.Write(out.data(), BlockSize));
    int length = out[2];
    FUZZ_CHECK(length <= SectionPayload);
    unsigned sum = 0;
    for (int i = 1; i <= 5 + length; i++)
        sum += out[i];
    FUZZ_CHECK(sum % 256 == 0);
    for (int i = 6 + length; i < ChecksumByte; i++)
        FUZZ_CHECK(out[i] == 0);
    return 0;
}
