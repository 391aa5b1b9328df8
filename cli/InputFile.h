#pragma once

#include <string>

// Whether a path names a file the commands can read, and what is wrong with it when not.
class InputFile {
  public:
    static bool Exists(const std::string &path);
    // Empty for a readable file; else "no such file", "is a directory", or the system's reason.
    static std::string GetProblem(const std::string &path);
};
