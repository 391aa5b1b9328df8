#pragma once

#include <string>

// Paths the commands write to.
class OutputPath {
  public:
    static bool IsDirectory(const std::string &path);
    static std::string Join(const std::string &folder, const std::string &name);
    // A file name made from a display's device and instance ID: characters that cannot stand in
    // a file name (the separator among them) become '_'.
    static std::string SafeName(const std::string &text);
};
