/*
 * Checks input paths with stat. GetProblem also opens the file for reading, because a path that
 * exists may still be unreadable.
 */
#include "cli/InputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

bool InputFile::Exists(const std::string &path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

std::string InputFile::GetProblem(const std::string &path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? "no such file" : std::strerror(errno);
    if (S_ISDIR(status.st_mode)) return "is a directory";
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file) return std::strerror(errno);
    std::fclose(file);
    return "";
}
