#pragma once

#include "model/DisplayClass.h"
#include "store/CheckReportClass.h"

#include <memory>
#include <string>
#include <vector>

class BackupFolderClass;
class LibraryLoaderClass;

// Every display device instance Windows has recorded that can be edited, one record each:
// enumerated from the registry, matched against the EDIDs the drivers report, finished, sorted
// (active displays first) and saved together.
class DisplayListClass {
  public:
    DisplayListClass(RegistryClass &registry, MonitorInterfaceClass &monitors,
                     LibraryLoaderClass &libraries, const char *logPath = "test.log");

    // False only when the display enumeration branch cannot be opened.
    bool Load();
    int GetCount() const { return static_cast<int>(Displays.size()); }
    DisplayClass *Get(int index);
    // The line of one record in the display combo box (GetTexts); false outside the list.
    bool GetText(int index, char *buffer, int size);
    // Every record's line, in order: its caption with status. Where records share a caption,
    // the later ones carry their number among them before the status ("DEL408E - DELL U2415
    // (2)*"), so that two monitors of one model can be told apart; a unique caption stays as it
    // is. Captions change while editing (properties, paste, import): ask again after a change.
    std::vector<std::string> GetTexts();
    // What Save would write now, decided by the same tests Save acts on.
    struct SavePlan {
        // The records whose override key Save writes or deletes (with the recorded "EDID" value
        // a deletion removes).
        std::vector<DisplayClass *> Overrides;
        // The records whose recorded "EDID" value Save rewrites: every one that rewrites it,
        // once any override is written or deleted.
        std::vector<DisplayClass *> RecordedEDIDs;
        bool IsEmpty() const { return Overrides.empty() && RecordedEDIDs.empty(); }
    };
    SavePlan GetSavePlan();
    // What the program's own rules change in one override that Save writes, beyond the user's
    // edits (SaveCheckClass::GetRuleFindings), under the record's line in the display list.
    struct SaveReview {
        std::string Caption;
        std::vector<SaveFinding> Findings;
    };
    // The reviews of the records Save writes an override for, in list order; only those with
    // findings.
    std::vector<SaveReview> GetSaveReviews();
    // Writes a restore script of every value the next Save replaces or creates into a new
    // backup in `folder`, keeping the newest backups there. 0 when Save would write nothing,
    // 1 when written, -2 when the script cannot be read or written.
    int Backup(BackupFolderClass &folder);
    // The backup the last Backup wrote; empty when it wrote none.
    const std::string &GetLastBackup() const { return LastBackup; }
    // Deletes the backup the last Backup wrote: the save it was made for did not happen.
    void DiscardLastBackup();
    // Every record is attempted; false when any registry write failed.
    bool Save();

  private:
    void LoadDevice(const char *deviceID);

    RegistryClass &Registry;
    MonitorInterfaceClass &Monitors;
    LibraryLoaderClass &Libraries;
    const char *LogPath;
    std::vector<std::unique_ptr<DisplayClass>> Displays;
    std::string LastBackup;
};
