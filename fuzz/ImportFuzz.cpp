#include "FuzzCheck.h"
#include "store/EDIDFileReaderClass.h"

#include <cstdio>

namespace {

struct Target : ImportTargetClass {
    unsigned char Image[512] = {};
    unsigned char *GetImage() override { return Image; }
    bool HasHeader(const unsigned char *block) override {
        static const unsigned char header[8] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0};
        return std::memcmp(block, header, 8) == 0;
    }
    void ImportProperties(const unsigned char *, bool) override {}
};

} // namespace

// Any file contents: the readers never read or write out of bounds, never hang, and a failed
// import leaves the image as it was.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    if (size == 0) return 0;
    std::FILE *file = fmemopen(const_cast<unsigned char *>(data), size, "rb");
    if (!file) return 0;
    for (bool complete : {false, true}) {
        Target target;
        std::memset(target.Image, 0x5A, sizeof target.Image);
        bool read = EDIDFileReaderClass(file, target, complete).Read();
        if (!read)
            for (unsigned char byte : target.Image)
                FUZZ_CHECK(byte == 0x5A);
    }
    std::fclose(file);
    return 0;
}
