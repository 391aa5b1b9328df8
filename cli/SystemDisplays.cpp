/*
 * Loads the system's display list and resolves the display names the commands are given. Load must
 * succeed before Find, GetList or Save is called, because each of them uses the list that Load
 * creates. Find accepts either a position from 1 or a device and instance ID, ignoring case and
 * slash direction. Save writes the optional backup and then the list.
 */
#include "cli/SystemDisplays.h"

#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "model/TextCase.h"
#include "store/BackupFolderClass.h"
#include "store/LibraryLoaderClass.h"
#include "store/MonitorInterfaceClass.h"
#include "store/ProgramTexts.h"

#include <cctype>

namespace {

// The enumerator's prefix a device and instance ID may be given with.
const char EnumeratorPrefix[] = "DISPLAY\\";

// Turns '/' into '\' and makes the text upper case, so "del408e/5&1a2b" and "DEL408E\5&1A2B"
// compare equal.
std::string Folded(std::string text) {
    for (char &c : text)
        if (c == '/') c = '\\';
    return ToUpperCase(text);
}

bool IsNumber(const std::string &text) {
    // Six digits at most keeps the std::stoi below from overflowing, and longer digit strings are
    // tried as IDs instead.
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

SystemDisplays::SystemDisplays(Console &console, RegistryClass *registry)
    : Out(console), Registry(registry) {}

int SystemDisplays::Load(const char *command) {
    // Without a registry only file work is possible, so the message names the command that needed
    // one.
    if (!Registry)
        return Out.Fail(std::string(command) +
                        " needs the Windows registry; this build works on files only");
    List.reset(new DisplayListClass(*Registry, MonitorInterfaceClass::GetSystem(),
                                    LibraryLoaderClass::GetSystem(), nullptr));
    if (!List->Load()) return Out.Fail(ProgramText::LoadFailed);
    // An empty list counts as a failure, so every caller that gets Success has at least one
    // display.
    if (List->GetCount() == 0) return Out.Fail(ProgramText::NoDisplays);
    return ExitCode::Success;
}

std::string SystemDisplays::GetID(const DisplayClass &display) {
    return std::string(display.GetDeviceID()) + "\\" + display.GetInstanceID();
}

DisplayClass *SystemDisplays::Find(const std::string &name) {
    int count = List->GetCount();
    if (IsNumber(name)) {
        int position = std::stoi(name);
        // Position 1 is the first display. Out of range, for example 5 in a list of three, prints
        // the list's size and returns null.
        if (position >= 1 && position <= count) return List->Get(position - 1);
        Out.Fail("no display " + name + ": the list has " + std::to_string(count) +
                 (count == 1 ? " display" : " displays"));
        return nullptr;
    }
    std::string wanted = Folded(name);
    std::string prefix = EnumeratorPrefix;
    // An optional "DISPLAY\" prefix is dropped, so the full enumerator path and the shorter ID
    // both match.
    if (wanted.compare(0, prefix.size(), prefix) == 0) wanted.erase(0, prefix.size());
    for (int i = 0; i < count; i++)
        if (Folded(GetID(*List->Get(i))) == wanted) return List->Get(i);
    Out.Fail("no display named " + name + " (see zentrel-cli list)");
    return nullptr;
}

int SystemDisplays::Save(bool backup) {
    BackupFolderClass &folder = BackupFolderClass::GetSystem();
    // A negative result from Backup means it failed. In that case the list is not saved at all.
    if (backup && List->Backup(folder) < 0)
        return Out.Fail(ProgramText::BackupFailed + folder.GetPath() +
                        "; nothing was saved (--no-backup saves without one)");
    // SaveFailed is printed when the list cannot be written.
    return List->Save() ? ExitCode::Success : Out.Fail(ProgramText::SaveFailed);
}
