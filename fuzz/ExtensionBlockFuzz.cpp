/*
 * Feeds arbitrary bytes to the extension-block decoders: the tiled topology and timing list go
 * through FuzzItem, and the CTA and DisplayID collections go through CheckList. A padded image
 * then goes through ExtensionBlockListClass, and each of its blocks must re-encode to the same 128
 * bytes.
 */
#include "FuzzCheck.h"
#include "model/CEADataListClass.h"
#include "model/DIDDataListClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DataBlockKinds.h"
#include "model/ExtensionBlockClass.h"
#include "model/ExtensionBlockListClass.h"
#include "model/TiledDisplayTopologyClass.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    int n = static_cast<int>(std::min<size_t>(size, 4096));
    FuzzItem<TiledDisplayTopologyClass>(data, size);
    FuzzItem<DIDDetailedResolutionListClass>(data, size, 5);

    CEADataListClass cea;
    cea.Read(data, std::min(n, 123));
    CheckList(cea);
    for (int i = 0; i < cea.GetCount(); i++)
        FUZZ_CHECK(cea.GetKind(i) > CEAKind::Invalid && cea.GetKind(i) < CEAKind::Count);
    DIDDataListClass did;
    did.Read(data, std::min(n, 121));
    CheckList(did);

    // Every block of an image: its re-encoding reads back into the same bytes, and a block of
    // a type the model does not know keeps its bytes.
    std::vector<unsigned char> image(data, data + n);
    // Short inputs are padded with zeros and long ones are cut, so the list always reads exactly
    // 386 bytes.
    image.resize(386, 0);
    ExtensionBlockListClass list;
    FUZZ_CHECK(list.Read(image.data(), 386));
    CheckList(list);
    for (int i = 0; i < list.GetCount(); i++) {
        ExtensionBlockClass block;
        FUZZ_CHECK(list.Get(i, block));
        std::vector<unsigned char> first, second;
        FUZZ_CHECK(EncodeGuarded(block, 128, first));
        ExtensionBlockClass again;
        FUZZ_CHECK(again.Read(first.data(), 128));
        FUZZ_CHECK(EncodeGuarded(again, 128, second));
        FUZZ_CHECK(first == second);
        FUZZ_CHECK(block.GetBytesLeft() >= 0);
        // Block i is compared from image offset 2 + 128 * i, so block 1 starts at byte 130.
        if (!block.IsKnownType())
            FUZZ_CHECK(std::equal(first.begin(), first.end(), image.begin() + 2 + 128 * i));
        char text[128];
        FUZZ_CHECK(block.GetText(text, sizeof text));
        // The loop ends at the first row GetBorrowedSlotText refuses; reaching a seventh row fails
        // the check.
        for (int row = 0; block.GetBorrowedSlotText(row, text, sizeof text); row++)
            FUZZ_CHECK(row < 6);
    }
    std::vector<unsigned char> out(386);
    FUZZ_CHECK(list.Write(out.data(), 386));
    return 0;
}
