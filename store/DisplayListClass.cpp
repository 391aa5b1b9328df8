/*
 * Builds, matches and saves the list of editable display records. Load enumerates every device key
 * under the display branch and keeps one record per instance key whose own Load succeeds. It then
 * runs four matching passes against the EDIDs the driver libraries report, finishes every record
 * into one shared log, and sorts the list. GetSavePlan decides which records Save touches, and
 * Backup uses the same plan, so a backup made just before Save covers what Save writes. LastBackup
 * is the state Backup leaves for GetLastBackup and DiscardLastBackup.
 */
#include "store/DisplayListClass.h"
#include "store/BackupFolderClass.h"
#include "store/DiagnosticLogClass.h"
#include "store/DisplayKeys.h"
#include "store/EDIDListClass.h"
#include "store/MonitorInterfaceClass.h"
#include "store/RegistryBackupClass.h"
#include "store/RegistryClass.h"
#include "store/RestoreScriptClass.h"
#include "store/SaveCheckClass.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unordered_map>

namespace {

const char *const DisplayBranch = DisplayKeys::Branch;

} // namespace

DisplayListClass::DisplayListClass(RegistryClass &registry, MonitorInterfaceClass &monitors,
                                   LibraryLoaderClass &libraries, const char *logPath)
    : Registry(registry), Monitors(monitors), Libraries(libraries), LogPath(logPath) {}

DisplayClass *DisplayListClass::Get(int index) {
    // An index outside the list gives nullptr, which GetText relies on to return false.
    return index >= 0 && index < GetCount() ? Displays[index].get() : nullptr;
}

bool DisplayListClass::GetText(int index, char *buffer, int size) {
    if (!Get(index) || size <= 0) return false;
    // The whole list is built, because a line's duplicate number depends on the records before it;
    // snprintf truncates a line longer than size - 1.
    std::snprintf(buffer, size, "%s", GetTexts()[index].c_str());
    return true;
}

std::vector<std::string> DisplayListClass::GetTexts() {
    std::vector<std::string> texts;
    texts.reserve(Displays.size());
    std::unordered_map<std::string, int> seen; // records so far per caption without status
    for (auto &display : Displays) {
        char caption[256];
        display->GetText(caption, sizeof caption, false);
        std::string text = caption;
        // seen[text]++ yields the count before this record: the first record with a caption gets 0
        // and no suffix, the second gets 1 and " (2)", the third " (3)". The key is the caption
        // without status, so records differing only in status still count as duplicates.
        if (int earlier = seen[text]++) text += " (" + std::to_string(earlier + 1) + ")";
        texts.push_back(text + display->GetStatus());
    }
    return texts;
}

bool DisplayListClass::Load() {
    RegistryClass::Key branch;
    if (Registry.OpenKey(DisplayBranch, RegistryClass::AccessEnumerate, &branch) != 0) return false;
    char name[256];
    // The queries stay open across every record's Load, since each record asks Monitors whether it
    // is active.
    Monitors.BeginQueries();
    for (int index = 0;; index++) {
        int length = sizeof name;
        // Any nonzero result ends the enumeration, whether past the last subkey or a failure;
        // length is reset each time because EnumKey writes it back.
        if (Registry.EnumKey(branch, index, name, &length) != 0) break;
        LoadDevice(name);
    }
    Monitors.EndQueries();
    Registry.CloseKey(branch);
    // With no records, no driver library is loaded and no log is opened.
    if (Displays.empty()) return true;

    EDIDListClass reported(Libraries, LogPath);
    reported.LoadADL();
    reported.LoadNVAPI();
    if (reported.GetCount() > 0) {
        // Each pass covers every record before the next, looser pass starts: exact image, then
        // with extensions, some extensions, base block alone. A record matched earlier keeps that
        // match, because each pass skips Matched records.
        for (auto &display : Displays)
            display->MatchExact(reported);
        for (auto &display : Displays)
            display->MatchExtensions(reported);
        for (auto &display : Displays)
            display->MatchSomeExtensions(reported);
        for (auto &display : Displays)
            display->MatchBaseBlock(reported);
    }
    // One opening of the log for every record's entry: a start may write a thousand of them.
    DiagnosticLogClass log(LogPath);
    log.Open();
    for (auto &display : Displays)
        display->FinishLoad(&log);
    log.Close();
    // Equal captions keep the order the registry enumeration produced.
    std::stable_sort(Displays.begin(), Displays.end(),
                     [](const std::unique_ptr<DisplayClass> &a,
                        const std::unique_ptr<DisplayClass> &b) { return a->SortsBefore(*b); });
    return true;
}

void DisplayListClass::LoadDevice(const char *deviceID) {
    char path[256];
    int length = std::snprintf(path, sizeof path, "%s\\%s", DisplayBranch, deviceID);
    // A path that would be truncated skips the device instead of opening a wrong key.
    if (length < 0 || length >= static_cast<int>(sizeof path)) return;
    RegistryClass::Key device;
    if (Registry.OpenKey(path, RegistryClass::AccessEnumerate, &device) != 0) return;
    char instanceID[256];
    for (int index = 0;; index++) {
        int size = sizeof instanceID;
        if (Registry.EnumKey(device, index, instanceID, &size) != 0) break;
        std::unique_ptr<DisplayClass> display(new DisplayClass());
        display->SetStorage(&Registry, &Monitors, LogPath);
        // A record whose Load fails is dropped, so the list may hold fewer records than instance
        // keys.
        if (display->Load(deviceID, instanceID)) Displays.push_back(std::move(display));
    }
    Registry.CloseKey(device);
}

DisplayListClass::SavePlan DisplayListClass::GetSavePlan() {
    SavePlan plan;
    for (auto &display : Displays)
        if (display->GetSaveAction() != DisplayClass::SaveNothing)
            plan.Overrides.push_back(display.get());
    // Recorded EDIDs are rewritten only alongside an override change; otherwise the plan stays
    // empty.
    if (!plan.Overrides.empty())
        for (auto &display : Displays)
            if (display->RewritesEDID()) plan.RecordedEDIDs.push_back(display.get());
    return plan;
}

std::vector<DisplayListClass::SaveReview> DisplayListClass::GetSaveReviews() {
    std::vector<SaveReview> reviews;
    std::vector<std::string> captions;
    for (size_t i = 0; i < Displays.size(); i++) {
        DisplayClass &display = *Displays[i];
        // Only overrides that will be written are reviewed, not deletions. GetSaveAction also
        // encodes the edited lists and properties into the image before comparing it.
        if (display.GetSaveAction() != DisplayClass::SaveWrite) continue;
        std::vector<SaveFinding> findings = SaveCheckClass::GetRuleFindings(display);
        if (findings.empty()) continue;
        // Captions are built once, on the first record with findings; index i matches Displays
        // order.
        if (captions.empty()) captions = GetTexts();
        reviews.push_back({captions[i], findings});
    }
    return reviews;
}

int DisplayListClass::Backup(BackupFolderClass &folder) {
    LastBackup.clear();
    SavePlan plan = GetSavePlan();
    if (plan.IsEmpty()) return 0;
    RestoreScriptClass script(Registry);
    for (auto &display : Displays) {
        // A record in Overrides gets its whole entry; otherwise only its recorded EDID, if
        // planned. Any entry that cannot be added returns -2 before a file is written.
        bool override = std::find(plan.Overrides.begin(), plan.Overrides.end(), display.get()) !=
                        plan.Overrides.end();
        bool recorded = std::find(plan.RecordedEDIDs.begin(), plan.RecordedEDIDs.end(),
                                  display.get()) != plan.RecordedEDIDs.end();
        // A display's whole entry holds its recorded EDID as well.
        if (override ? !script.AddDisplay(*display) : recorded && !script.AddRecordedEDID(*display))
            return -2;
    }
    std::string path = folder.GetPath();
    if (path.empty()) return -2;
    std::time_t now = std::time(nullptr);
    const std::tm *local = std::localtime(&now);
    if (!local) return -2;
    // Write returns the new backup's path, empty on failure, and is given the local time.
    LastBackup = RegistryBackupClass(path).Write(script, *local);
    return LastBackup.empty() ? -2 : 1;
}

void DisplayListClass::DiscardLastBackup() {
    // This is the file removal from <cstdio>; its result is ignored and LastBackup is cleared
    // either way.
    if (!LastBackup.empty()) std::remove(LastBackup.c_str());
    LastBackup.clear();
}

// Save writes what its plan names, so that a backup made from the same plan covers it: the
// records that write or delete their override, then, when one of them did, the recorded EDIDs
// of the active displays. A failure anywhere still lets every other record be attempted.
bool DisplayListClass::Save() {
    SavePlan plan = GetSavePlan();
    int result = 0;
    // Each Save gives -2, 0 or 1. OR keeps bit 0 when any gave 1, and the sign when any gave -2: 1
    // | -2 is -1, so the EDIDs are still rewritten, yet Save returns false.
    for (DisplayClass *display : plan.Overrides)
        result |= display->Save();
    if (result & 1)
        for (DisplayClass *display : plan.RecordedEDIDs)
            result |= display->WriteEDID();
    return result >= 0;
}
