#pragma once

#include <string>
#include <windows.h>

// The save dialog of "Export...": the file, the format (an ExportFormat: the index of the chosen
// filter) and the model name that the driver information file carries.
class ExportFileDialog {
  public:
    static bool Show(HWND owner, std::string &path, int &format, std::string &model);
    // The file title cut before the dot of its extension.
    static std::string GetModelName(const char *title);
};
