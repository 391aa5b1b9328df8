#include "FuzzCheck.h"
#include "model/DisplayClass.h"

#include <cstdio>
#include <unistd.h>

// Arbitrary file contents imported into a display record, completely and partially: the
// import never reads or writes out of bounds, and a failed import leaves the model as it was.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    static char path[] = "/tmp/zentrel-import-fuzz-XXXXXX";
    static int descriptor = mkstemp(path);
    if (descriptor < 0) return 0;
    std::FILE *file = std::fopen(path, "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    for (bool complete : {false, true}) {
        DisplayClass display;
        display.ReadLists();
        int blocks = display.GetExtensionBlocks().GetCount();
        bool imported = display.Import(path, complete);
        if (!imported) FUZZ_CHECK(display.GetExtensionBlocks().GetCount() == blocks);
        CheckList(display.GetDetailedResolutions());
        CheckList(display.GetStandardResolutions());
        CheckList(display.GetExtensionBlocks());
    }
    return 0;
}
