#pragma once

#include "store/BackupFolderClass.h"

// "%LOCALAPPDATA%\Zentrel\Backups": the LOCALAPPDATA environment variable when it is set (as
// Windows sets it for every user), else the shell's local application data folder.
class SystemBackupFolderClass : public BackupFolderClass {
  public:
    std::string GetPath() override;
};
