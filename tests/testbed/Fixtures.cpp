/*
 * Finds test fixture files below the ZENTREL_FIXTURES folder. It can read one whole file, list a
 * folder's file names by suffix, or read a corpus EDID trimmed to whole 128-byte blocks.
 */
#include "testbed/Fixtures.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <iterator>

std::vector<unsigned char> ReadFixture(const std::string &name) {
    std::ifstream file(std::string(ZENTREL_FIXTURES) + "/" + name, std::ios::binary);
    // A stream that did not open yields an empty vector.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
}

std::vector<unsigned char> CorpusEDID(const std::string &name) {
    std::vector<unsigned char> edid = ReadFixture("corpus/" + name);
    // For example, 300 bytes become 256, and 700 bytes become 640 and then 512.
    edid.resize(std::min<size_t>(edid.size() / 128 * 128, 512));
    return edid;
}

std::vector<std::string> ListFixtures(const std::string &folder, const std::string &suffix) {
    std::vector<std::string> names;
    std::string path = std::string(ZENTREL_FIXTURES) + "/" + folder;
    if (DIR *dir = opendir(path.c_str())) {
        while (dirent *entry = readdir(dir)) {
            std::string name = entry->d_name;
            // The name must be longer than the suffix, so a file named just the suffix is left
            // out.
            if (name.size() > suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}
