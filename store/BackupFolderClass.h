#pragma once

#include <string>

// Where the registry backups made before every save go: the user's local application data
// folder's "Zentrel\Backups" on Windows. The folder may not exist yet; the backup makes it.
class BackupFolderClass {
  public:
    virtual ~BackupFolderClass() = default;

    // The folder's path; empty when the platform names none.
    virtual std::string GetPath() = 0;

    // The platform's folder (the known folder on Windows, a stand-in elsewhere).
    static BackupFolderClass &GetSystem();
};
