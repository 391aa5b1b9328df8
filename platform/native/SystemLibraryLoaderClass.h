#pragma once

#include "store/LibraryLoaderClass.h"

// Stand-in for builds outside Windows, where the graphics driver libraries do not exist: no
// library can be loaded, so no display is reported as driven.
class SystemLibraryLoaderClass : public LibraryLoaderClass {
  public:
    void *Load(const char *) override { return nullptr; }
    void *GetFunction(void *, const char *) override { return nullptr; }
    void Release(void *) override {}
};
