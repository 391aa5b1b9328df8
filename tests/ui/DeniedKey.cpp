/*
 * Replaces a registry key's access list with one that denies everyone the given rights and allows
 * every other right. The destructor puts the saved list back and closes the key.
 */
#include "DeniedKey.h"

DeniedKey::DeniedKey(const std::string &path, DWORD rights) {
    // These two rights are what reading and replacing the key's access list need.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, READ_CONTROL | WRITE_DAC, &Key) != 0)
        return;
    DWORD size = 0;
    // A first call with no buffer only reports the size needed.
    RegGetKeySecurity(Key, DACL_SECURITY_INFORMATION, nullptr, &size);
    OldSecurity.resize(size);
    if (size == 0 || RegGetKeySecurity(Key, DACL_SECURITY_INFORMATION, OldSecurity.data(), &size) !=
                         ERROR_SUCCESS)
        OldSecurity.clear();
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    if (!AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone))
        return;
    // The list header plus two entries, each an ACE with the SID appended; a denying ACE has the
    // same layout as an allowing one.
    DWORD aclSize = sizeof(ACL) + 2 * (sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(everyone));
    std::vector<BYTE> aclBytes(aclSize);
    ACL *acl = reinterpret_cast<ACL *>(aclBytes.data());
    SECURITY_DESCRIPTOR descriptor;
    // The denial comes first because entries are checked in order; Denied is true only when every
    // step succeeded.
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
    if (!OldSecurity.empty()) RegSetKeySecurity(Key, DACL_SECURITY_INFORMATION, OldSecurity.data());
    RegCloseKey(Key);
}
