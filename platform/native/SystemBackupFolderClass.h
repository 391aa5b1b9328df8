#pragma once

#include "store/BackupFolderClass.h"

// Stand-in for builds outside Windows, which have no registry to back up: the folder below
// LOCALAPPDATA when that is set, else none.
class SystemBackupFolderClass : public BackupFolderClass {
  public:
    std::string GetPath() override;
};
