#pragma once

#include <string>
#include <windows.h>

// The open dialog of "Import...": the file and whether the complete EDID is imported (off at
// every import).
class ImportFileDialog {
  public:
    static bool Show(HWND owner, std::string &path, bool &complete);
};
