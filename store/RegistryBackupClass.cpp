/*
 * Keeps restore scripts named by time stamp in one folder. Write builds the folder path from the
 * top down, picks the first free name for its second, writes the script and then prunes. List and
 * Prune recognise backups only through IsBackupName, so other files are never read or deleted. The
 * names sort oldest first because the stamp is fixed-width and zero-padded.
 */
#include "store/RegistryBackupClass.h"

#include "store/RestoreScriptClass.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <direct.h>
#endif

namespace {

const char Prefix[] = "zentrel-";
const char Extension[] = ".reg";
// The time stamp after the prefix: '#' stands for a digit.
const char StampPattern[] = "####-##-##-######";
// "_02" ... "_99": the backups of one second after the first, still in order by name.
const int MostInOneSecond = 99;
#ifdef _WIN32
const char Separator = '\\';
#else
const char Separator = '/';
#endif

// Compares text from `at` against the pattern, '#' accepting any digit; running past the end of
// the text fails.
bool Matches(const std::string &text, std::string::size_type at, const char *pattern) {
    for (const char *p = pattern; *p; p++, at++) {
        if (at >= text.size()) return false;
        char c = text[at];
        if (*p == '#' ? (c < '0' || c > '9') : c != *p) return false;
    }
    return true;
}

bool IsFolder(const std::string &path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFDIR) != 0;
}

bool Exists(const std::string &path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

int MakeOneFolder(const std::string &path) {
#ifdef _WIN32
    return _mkdir(path.c_str());
#else
    return mkdir(path.c_str(), 0777);
#endif
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

} // namespace

RegistryBackupClass::RegistryBackupClass(const std::string &folder) : Folder(folder) {}

bool RegistryBackupClass::IsBackupName(const std::string &name) {
    // sizeof counts the terminating zero, hence the minus one: prefix 8 and stamp 17.
    std::string::size_type prefix = sizeof Prefix - 1, stamp = sizeof StampPattern - 1;
    if (name.compare(0, prefix, Prefix) != 0 || !Matches(name, prefix, StampPattern)) return false;
    std::string rest = name.substr(prefix + stamp);
    // The rest is either just the extension or "_" with two digits and the extension, seven
    // characters in all.
    return rest == Extension ||
           (rest.size() == 3 + sizeof Extension - 1 && Matches(rest, 0, "_##") &&
            rest.compare(3, std::string::npos, Extension) == 0);
}

std::string RegistryBackupClass::PathOf(const std::string &name) const {
    // Avoids doubling the separator when the folder already ends with one.
    if (!Folder.empty() && IsSeparator(Folder.back())) return Folder + name;
    return Folder + Separator + name;
}

// Every missing folder on the way, from the top down.
bool RegistryBackupClass::MakeFolder() const {
    if (Folder.empty()) return false;
    // Each prefix ending just before a separator, and finally the whole path, is made in turn;
    // mkdir failures are ignored because the final IsFolder decides.
    for (std::string::size_type at = 1; at <= Folder.size(); at++) {
        if (at < Folder.size() && !IsSeparator(Folder[at])) continue;
        std::string part = Folder.substr(0, at);
        if (!IsFolder(part)) MakeOneFolder(part);
    }
    return IsFolder(Folder);
}

std::vector<std::string> RegistryBackupClass::List() const {
    std::vector<std::string> names;
    if (DIR *folder = opendir(Folder.c_str())) {
        while (dirent *entry = readdir(folder))
            if (IsBackupName(entry->d_name)) names.push_back(entry->d_name);
        closedir(folder);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void RegistryBackupClass::Prune() const {
    std::vector<std::string> names = List();
    // Deletes the oldest names until KeptBackups remain: with 23 names, i runs from 0 to 2.
    for (std::size_t i = 0; i + KeptBackups < names.size(); i++)
        std::remove(PathOf(names[i]).c_str());
}

std::string RegistryBackupClass::Write(const RestoreScriptClass &script, const std::tm &now) {
    if (!MakeFolder()) return "";
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d%02d%02d", now.tm_year + 1900,
                  now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    std::string base = Prefix + std::string(stamp);
    // Count 1 takes the bare stamp and later counts add "_02" to "_99"; existing names are
    // skipped, and with all 99 taken Write returns "".
    for (int count = 1; count <= MostInOneSecond; count++) {
        char suffix[8] = "";
        if (count > 1) std::snprintf(suffix, sizeof suffix, "_%02d", count);
        std::string path = PathOf(base + suffix + Extension);
        if (Exists(path)) continue;
        if (!script.Write(path.c_str())) {
            // A partly written file is removed so that it is not listed as a backup.
            std::remove(path.c_str());
            return "";
        }
        // Pruning after the new file exists counts it among the newest KeptBackups.
        Prune();
        return path;
    }
    return "";
}
