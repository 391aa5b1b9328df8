#include "cli/OutputPath.h"

#include <cstring>
#include <sys/stat.h>

namespace {
const char Unsafe[] = "\\/:*?\"<>|";
} // namespace

// The C runtime of Windows does not find a folder named with a separator at its end.
bool OutputPath::IsDirectory(const std::string &path) {
    std::string folder = path;
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\') &&
           folder[folder.size() - 2] != ':')
        folder.pop_back();
    struct stat status;
    return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The separator the folder is written with, so that Windows paths stay Windows paths.
std::string OutputPath::Join(const std::string &folder, const std::string &name) {
    if (folder.empty()) return name;
    char last = folder.back();
    if (last == '/' || last == '\\') return folder + name;
    return folder + (folder.find('\\') != std::string::npos ? "\\" : "/") + name;
}

std::string OutputPath::SafeName(const std::string &text) {
    std::string name = text;
    for (char &c : name)
        if (static_cast<unsigned char>(c) < 0x20 || std::strchr(Unsafe, c)) c = '_';
    return name;
}
