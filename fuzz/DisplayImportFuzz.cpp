#include "FuzzCheck.h"
#include "model/DisplayClass.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// Arbitrary file contents imported into a display record, completely and partially: the
// import never reads or writes out of bounds, and a failed import leaves the model as it was.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    // The import takes a path: the contents go through a file, in memory where the system has
    // a memory file system.
    static char path[64];
    static int descriptor = [] {
        const char *folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::snprintf(path, sizeof path, "%s/zentrel-import-fuzz-XXXXXX", folder);
        int made = mkstemp(path);
        if (made >= 0) std::atexit([] { unlink(path); });
        return made;
    }();
    if (descriptor < 0) return 0;
    // One import per run: an input of odd length asks for a complete import and its last byte
    // is not part of the file, so any contents reach both kinds.
    bool complete = size % 2 != 0;
    std::FILE *file = std::fopen(path, "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size - (complete ? 1 : 0), file);
    std::fclose(file);
    {
        DisplayClass display;
        display.ReadLists();
        int blocks = display.GetExtensionBlocks().GetCount();
        bool imported = display.Import(path, complete) == ImportResult::Imported;
        if (!imported) FUZZ_CHECK(display.GetExtensionBlocks().GetCount() == blocks);
        CheckList(display.GetDetailedResolutions());
        CheckList(display.GetStandardResolutions());
        CheckList(display.GetExtensionBlocks());
    }
    return 0;
}
