/*
 * Gives each test a fresh folder under the system temporary folder and removes it recursively on
 * destruction; it also reads or writes whole files. The constructor tries numbered names until one
 * can be created. The destructor walks the tree depth-first, deleting files and then each emptied
 * folder.
 */
#include "testbed/TempFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#ifdef _WIN32
#include <direct.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace {

int MakeFolder(const std::string &path) {
#ifdef _WIN32
    return _mkdir(path.c_str());
#else
    // Only the owner may read, write or enter the folder.
    return mkdir(path.c_str(), 0700);
#endif
}

int RemoveFolder(const std::string &path) {
#ifdef _WIN32
    return _rmdir(path.c_str());
#else
    return rmdir(path.c_str());
#endif
}

// A folder with everything in it, the folders in it included.
void RemoveAll(const std::string &path) {
    std::vector<std::string> names;
    // Names are gathered and the directory is closed before anything is deleted, so the listing is
    // never read while it changes.
    if (DIR *dir = opendir(path.c_str())) {
        while (dirent *entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
    }
    for (const std::string &name : names) {
        std::string inner = path + "/" + name;
        struct stat status;
        // Subfolders are emptied first, because a folder must be empty before it can be removed.
        if (stat(inner.c_str(), &status) == 0 && (status.st_mode & S_IFDIR))
            RemoveAll(inner);
        else
            std::remove(inner.c_str());
    }
    RemoveFolder(path);
}

std::string SystemTemp() {
    // Takes the first non-empty value of TMPDIR, TEMP and TMP, and falls back to /tmp.
    for (const char *name : {"TMPDIR", "TEMP", "TMP"})
        if (const char *value = std::getenv(name))
            if (*value) return value;
    return "/tmp";
}

} // namespace

TempFolder::TempFolder() {
    // Shared by every instance in the process, so folders made in one run get different numbers,
    // such as zentrel-test-4242-0 and then -1; the process id keeps separate runs apart.
    static int made = 0;
    for (int attempt = 0; attempt < 1000; attempt++) {
        Path = SystemTemp() + "/zentrel-test-" + std::to_string(getpid()) + "-" +
               std::to_string(made++);
        // An existing name makes the create call fail, so the next number is tried, up to 1000
        // times.
        if (MakeFolder(Path) == 0) return;
    }
}

TempFolder::~TempFolder() {
    RemoveAll(Path);
}

std::vector<std::string> TempFolder::List() const {
    std::vector<std::string> names;
    if (DIR *dir = opendir(Path.c_str())) {
        while (dirent *entry = readdir(dir)) {
            std::string name = entry->d_name;
            // Subfolders are listed along with files.
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<unsigned char> ReadBytes(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
}

bool WriteBytes(const std::string &path, const std::vector<unsigned char> &bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    // False when opening or writing failed.
    return static_cast<bool>(file);
}
