#pragma once

#include "store/LibraryLoaderClass.h"

// Stands in for a machine without graphics driver libraries: none loads.
struct NoDriverLibraries : LibraryLoaderClass {
    void *Load(const char *) override { return nullptr; }
    void *GetFunction(void *, const char *) override { return nullptr; }
    void Release(void *) override {}
};
