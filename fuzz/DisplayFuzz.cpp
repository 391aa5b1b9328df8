#include "FuzzCheck.h"
#include "model/DisplayClass.h"

#include <cstdio>
#include <cstring>

namespace {

// A record decoded from an arbitrary image the way loading decodes one.
struct FuzzDisplay : DisplayClass {
    std::vector<unsigned char> Decode(const unsigned char *image, bool fromOverride) {
        std::memcpy(EDID, image, ImageSize);
        DecodeImage(fromOverride);
        CheckList(GetDetailedResolutions());
        CheckList(GetStandardResolutions());
        CheckList(GetExtensionBlocks());
        UpdateChecksums(EDID);
        return std::vector<unsigned char>(EDID, EDID + ImageSize);
    }
};

} // namespace

// Any 512-byte image: decoding and encoding stay in bounds and within the lists' capacities,
// the encoded image has valid checksums, and decoding it again encodes to the same image.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    if (size < 1) return 0;
    unsigned char image[512] = {};
    std::memcpy(image, data + 1, size - 1 < 512 ? size - 1 : 512);
    // The header is forced on most inputs so that the decoders behind it are reached.
    if (data[0] & 1) {
        const unsigned char header[8] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0};
        std::memcpy(image, header, 8);
    }
    bool fromOverride = (data[0] & 2) != 0;
    FuzzDisplay first, second;
    std::vector<unsigned char> once = first.Decode(image, fromOverride);
    for (int block = 0; block < 4; block++) {
        unsigned sum = 0;
        for (int i = 0; i < 128; i++)
            sum += once[block * 128 + i];
        FUZZ_CHECK(sum % 256 == 0);
    }
    std::vector<unsigned char> twice = second.Decode(once.data(), true);
    FUZZ_CHECK(once == twice);
    return 0;
}
