#pragma once

#include "store/LibraryLoaderClass.h"

// Libraries loaded with the Windows loader from the program's folder or else the system's, never
// from the current folder or along PATH.
class SystemLibraryLoaderClass : public LibraryLoaderClass {
  public:
    void *Load(const char *name) override;
    void *GetFunction(void *library, const char *name) override;
    void Release(void *library) override;
};
