#pragma once

#include <string>
#include <vector>

// A folder of its own under the system's temporary folder, removed with everything in it when the
// test is done.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::string &GetPath() const { return Path; }
    std::string File(const std::string &name) const { return Path + "/" + name; }
    // The names of the files in it, sorted.
    std::vector<std::string> List() const;

  private:
    std::string Path;
};

std::vector<unsigned char> ReadBytes(const std::string &path);
bool WriteBytes(const std::string &path, const std::vector<unsigned char> &bytes);
