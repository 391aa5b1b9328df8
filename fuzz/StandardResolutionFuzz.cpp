#include "FuzzCheck.h"
#include "model/StandardResolutionClass.h"
#include "model/StandardResolutionListClass.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    FuzzItem<StandardResolutionClass>(data, size);
    // The base block form reads 88 bytes from byte 38 (codes and the four descriptors).
    if (size >= 88) {
        StandardResolutionListClass list(32);
        list.ReadBaseBlock(data, 64);
        CheckList(list);
        // As the display record encodes: the four descriptors start as dummy descriptors.
        std::vector<unsigned char> block(88, 0);
        for (int slot = 16; slot < 88; slot += 18)
            block[slot + 3] = 0x10;
        if (list.WriteBaseBlock(block.data())) {
            StandardResolutionListClass reread(32);
            reread.ReadBaseBlock(block.data(), 64);
            FUZZ_CHECK(reread.GetCount() == list.GetCount());
        }
    }
    StandardResolutionListClass plain(61);
    plain.Read(data, static_cast<int>(size > 122 ? 122 : size));
    CheckList(plain);
    return 0;
}
