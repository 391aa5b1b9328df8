/*
 * Seeds this run's display devices under the display branch and removes them again, and denies
 * rights on a registry key for a while. RealDisplays records each seeded tag: AddDisplay and
 * AddOverride write values through WineRegistry, Snapshot lists everything under the tagged
 * devices as sorted text, and the destructor deletes each tagged device's tree. DeniedKey swaps a
 * key's DACL for one that denies the given rights, and puts the saved DACL back when it goes.
 */
#include "RealDisplays.h"
#include "store/DisplayKeys.h"
#include "support/WineRegistry.h"

#include <algorithm>
#include <cstdio>

const char *const RealDisplays::Branch = DisplayKeys::Branch;

// A run that was killed leaves its devices behind, and their captions would stand beside this
// run's: the devices of processes that are gone are removed first.
RealDisplays::RealDisplays() {
    HKEY branch;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, Branch, 0, KEY_READ, &branch) != 0) return;
    std::vector<std::string> stale;
    char name[256];
    for (DWORD i = 0;; i++) {
        DWORD size = sizeof name;
        if (RegEnumKeyExA(branch, i, name, &size, nullptr, nullptr, nullptr, nullptr) != 0) break;
        std::string device = name;
        // Start of the trailing run of digits: in "ZTLA1234" the last non-digit is at 3, giving 4.
        // A name without trailing digits gives its own size and is skipped below.
        size_t digits = device.find_last_not_of("0123456789") + 1;
        // Only names that begin with ZTL and end in digits are taken as ours; any other device
        // key, such as Wine's Default_Monitor, is left alone.
        if (device.rfind("ZTL", 0) != 0 || digits >= device.size()) continue;
        DWORD process = std::stoul(device.substr(digits));
        if (process == GetCurrentProcessId()) continue;
        // A failed open is taken to mean the process is gone. A successful one only shows that the
        // ID is in use, and its handle is closed at once.
        HANDLE running = OpenProcess(SYNCHRONIZE, FALSE, process);
        if (running)
            CloseHandle(running);
        else
            stale.push_back(device);
    }
    // Deletion waits until enumeration is over, because removing subkeys while enumerating by
    // index would shift later keys down and skip some.
    RegCloseKey(branch);
    for (const std::string &device : stale)
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, (std::string(Branch) + "\\" + device).c_str());
}

RealDisplays::~RealDisplays() {
    for (const std::string &tag : Tags)
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, (std::string(Branch) + "\\" + Device(tag)).c_str());
}

std::string RealDisplays::Device(const std::string &tag) const {
    return "ZTL" + tag + std::to_string(GetCurrentProcessId());
}

std::string RealDisplays::Parameters(const std::string &tag, const std::string &instance) const {
    return std::string(Branch) + "\\" + Device(tag) + "\\" + instance + "\\Device Parameters";
}

std::string RealDisplays::Override(const std::string &tag, const std::string &instance) const {
    return Parameters(tag, instance) + "\\EDID_OVERRIDE";
}

void RealDisplays::AddDisplay(const std::string &tag, const std::string &instance,
                              const char *description, const Bytes &edid) {
    // Each tag is recorded once, so the destructor and Snapshot visit a device once even when
    // several instances are added under it.
    if (std::find(Tags.begin(), Tags.end(), tag) == Tags.end()) Tags.push_back(tag);
    std::string key = std::string(Branch) + "\\" + Device(tag) + "\\" + instance;
    WineRegistry::SetValue(key, "DeviceDesc", REG_SZ, description,
                           static_cast<DWORD>(strlen(description) + 1));
    WineRegistry::SetValue(key + "\\Device Parameters", "EDID", REG_BINARY, edid.data(),
                           static_cast<DWORD>(edid.size()));
}

void RealDisplays::AddOverride(const std::string &tag, const std::string &instance,
                               const std::vector<Bytes> &blocks) {
    for (size_t i = 0; i < blocks.size(); i++)
        WineRegistry::SetValue(Override(tag, instance), std::to_string(i).c_str(), REG_BINARY,
                               blocks[i].data(), static_cast<DWORD>(blocks[i].size()));
}

namespace {

// Appends one line per value of `path` and one per subkey, recursing into each subkey, so the list
// covers the whole tree below `path`. A subkey's own line ends in a backslash, which keeps empty
// keys visible.
void Collect(const std::string &path, std::vector<std::string> &lines) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != 0) return;
    char name[256];
    BYTE data[1024];
    for (DWORD i = 0;; i++) {
        DWORD nameSize = sizeof name, dataSize = sizeof data, type = 0;
        if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize) != 0) break;
        // For example, an EDID value gives "...\Device Parameters\EDID=3:" followed by two
        // upper-case hex digits per byte, 3 being REG_BINARY.
        std::string line = path + "\\" + name + "=" + std::to_string(type) + ":";
        for (DWORD b = 0; b < dataSize; b++) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02X", data[b]);
            line += hex;
        }
        lines.push_back(line);
    }
    for (DWORD i = 0;; i++) {
        DWORD nameSize = sizeof name;
        if (RegEnumKeyExA(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != 0) break;
        lines.push_back(path + "\\" + name + "\\");
        Collect(path + "\\" + name, lines);
    }
    RegCloseKey(key);
}

} // namespace

std::vector<std::string> RealDisplays::Snapshot() const {
    std::vector<std::string> lines;
    for (const std::string &tag : Tags)
        Collect(std::string(Branch) + "\\" + Device(tag), lines);
    std::sort(lines.begin(), lines.end());
    return lines;
}

DeniedKey::DeniedKey(const std::string &path, DWORD rights) {
    // Only READ_CONTROL and WRITE_DAC are asked for. When the open fails, Key stays null, IsDenied
    // is false and the destructor does nothing.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, READ_CONTROL | WRITE_DAC, &Key) != 0)
        return;
    DWORD size = 0;
    // The first call, with no buffer, only reports the size. If either call fails, OldSecurity is
    // emptied and the destructor leaves the DACL as it finds it.
    RegGetKeySecurity(Key, DACL_SECURITY_INFORMATION, nullptr, &size);
    OldSecurity.resize(size);
    if (size == 0 || RegGetKeySecurity(Key, DACL_SECURITY_INFORMATION, OldSecurity.data(), &size) !=
                         ERROR_SUCCESS)
        OldSecurity.clear();
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    if (!AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone))
        return;
    DWORD aclSize = sizeof(ACL) + 2 * (sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(everyone));
    std::vector<BYTE> aclBytes(aclSize);
    ACL *acl = reinterpret_cast<ACL *>(aclBytes.data());
    SECURITY_DESCRIPTOR descriptor;
    // The denying ACE comes first, so `rights` are refused even though the next ACE grants
    // everyone all access. Denied is true only when every step succeeds. The descriptor points
    // into aclBytes, which lives until RegSetKeySecurity has returned.
    Denied = InitializeAcl(acl, aclSize, ACL_REVISION) &&
             AddAccessDeniedAce(acl, ACL_REVISION, rights, everyone) &&
             AddAccessAllowedAce(acl, ACL_REVISION, KEY_ALL_ACCESS, everyone) &&
             InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
             SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE) &&
             RegSetKeySecurity(Key, DACL_SECURITY_INFORMATION, &descriptor) == ERROR_SUCCESS;
    FreeSid(everyone);
}

DeniedKey::~DeniedKey() {
    if (!Key) return;
    // The saved DACL goes back only when it could be read; the handle is closed in either case.
    if (!OldSecurity.empty()) RegSetKeySecurity(Key, DACL_SECURITY_INFORMATION, OldSecurity.data());
    RegCloseKey(Key);
}
