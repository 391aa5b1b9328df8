/*
 * Returns LOCALAPPDATA with the backup subfolder appended, or an empty path when the variable is
 * unset or empty.
 */
#include "platform/native/SystemBackupFolderClass.h"

#include <cstdlib>

std::string SystemBackupFolderClass::GetPath() {
    const char *local = std::getenv("LOCALAPPDATA");
    return local && *local ? std::string(local) + "/Zentrel/Backups" : std::string();
}

BackupFolderClass &BackupFolderClass::GetSystem() {
    static SystemBackupFolderClass folder;
    return folder;
}
