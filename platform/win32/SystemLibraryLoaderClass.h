#pragma once

#include "store/LibraryLoaderClass.h"

// Libraries loaded with the Windows loader: the program's folder first, then the system's.
class SystemLibraryLoaderClass : public LibraryLoaderClass {
  public:
    void *Load(const char *name) override;
    void *GetFunction(void *library, const char *name) override;
    void Release(void *library) override;
};
