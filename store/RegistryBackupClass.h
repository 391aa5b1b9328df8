#pragma once

#include <ctime>
#include <string>
#include <vector>

class RestoreScriptClass;

// The registry backups in one folder: each a restore script named after the time it was made,
// "zentrel-2026-12-16-053012.reg", so that the names sort by age; a second backup in the same
// second gets "_02", "_03"... before the extension. Only the newest are kept, and no file of
// another name is ever touched.
class RegistryBackupClass {
  public:
    static const int KeptBackups = 20;

    explicit RegistryBackupClass(const std::string &folder);

    // Makes the folder when needed, writes the script as a new backup made at `now` and deletes
    // the backups beyond the newest KeptBackups. The new backup's path, or "" when it cannot be
    // written.
    std::string Write(const RestoreScriptClass &script, const std::tm &now);
    // The names of the backups in the folder, oldest first.
    std::vector<std::string> List() const;
    static bool IsBackupName(const std::string &name);

  private:
    std::string PathOf(const std::string &name) const;
    bool MakeFolder() const;
    void Prune() const;

    std::string Folder;
};
