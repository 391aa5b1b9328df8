#pragma once

#include "model/DisplayClass.h"
#include "store/EDIDFileClass.h"
#include "store/MemoryRegistryClass.h"

// A display record made from an EDID file: the file's blocks stand as the EDID that Windows
// recorded for a display of that product, and the record is loaded from an in-memory registry
// exactly as such a display is, so it shows and saves what the program would make of the file.
class FileDisplayClass {
  public:
    FileDisplayClass();
    FileDisplayClass(const FileDisplayClass &) = delete;
    FileDisplayClass &operator=(const FileDisplayClass &) = delete;

    // Fails when the file cannot be read as an EDID with a base block (the reason of
    // EDIDFileClass::Read).
    ImportResult Load(const char *path);

    DisplayClass &GetDisplay() { return Display; }
    // The file's blocks as read.
    const EDIDFileClass &GetFile() const { return File; }

  private:
    EDIDFileClass File;
    MemoryRegistryClass Registry;
    DisplayClass Display;
};
