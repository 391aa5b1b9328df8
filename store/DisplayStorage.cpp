// The display record's registry storage: loading from the device keys, the matching passes
// against the EDIDs the drivers report, finishing the load, and writing or deleting the override.
#include "model/BaseBlockLayout.h"
#include "model/DisplayClass.h"
#include "store/DiagnosticLogClass.h"
#include "store/DisplayKeys.h"
#include "store/EDIDListClass.h"
#include "store/MonitorInterfaceClass.h"
#include "store/PropertiesRegistryClass.h"
#include "store/RegistryClass.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char *const DisplayBranch = DisplayKeys::Branch;
// The keys below a record's instance key that hold its recorded EDID and its override.
const std::string ParametersKey = std::string("\\") + DisplayKeys::Parameters;
const std::string OverrideKey = ParametersKey + "\\" + DisplayKeys::Override;

// The start of the base block that stands in for a "Default_Monitor" instance without an EDID:
// PNP09FF, version 1.3, analogue input, standby, suspend and active-off.
const unsigned char DefaultBaseBlock[BaseBlock::EstablishedTimings] = {
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x41, 0xD0, 0xFF, 0x09,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x03, 0x08, 0x00, 0x00, 0x78,
    0xEA, 0xEE, 0x95, 0xA3, 0x54, 0x4C, 0x99, 0x26, 0x0F, 0x50, 0x54};

// The override's values are read into buffers of these sizes. The kept values share the one
// buffer, as their queries used one of the same size.
const int OverrideValueSize = 256;
static_assert(PropertiesClass::KeptValueSize == OverrideValueSize,
              "the kept values are read into the override's value buffer");
// The override's own value names are short: a longer one is none of them.
const int OverrideValueNameSize = 256;

// The number of the block that an override value of this name holds ("0" to "3"), or -1.
int OverrideBlockNumber(const char *name) {
    int block = name[0] - '0';
    return block >= 0 && block <= EDIDImage::LastExtension && name[1] == 0 ? block : -1;
}

bool IsNothingThere(int result) {
    return result == RegistryClass::Success || result == RegistryClass::FileNotFound ||
           result == RegistryClass::PathNotFound;
}

// Opens (or creates) a key of this record; a path of 256 characters or more fails.
int OpenRecordKey(RegistryClass &registry, const char *deviceID, const char *instanceID,
                  const char *below, RegistryClass::Access access, bool create,
                  RegistryClass::Key *key) {
    char path[256];
    int length = std::snprintf(path, sizeof path, "%s\\%s\\%s%s", DisplayBranch, deviceID,
                               instanceID, below);
    *key = nullptr;
    if (length < 0 || length >= static_cast<int>(sizeof path))
        return RegistryClass::InvalidParameter;
    return create ? registry.CreateKey(path, key) : registry.OpenKey(path, access, key);
}

// A query into a buffer of `capacity` bytes that must return a base block with the header.
bool QueryBaseBlock(RegistryClass &registry, RegistryClass::Key key, const char *name,
                    unsigned char *buffer, int capacity, int *size) {
    *size = capacity;
    return registry.QueryValue(key, name, buffer, size) == RegistryClass::Success &&
           *size >= EDIDImage::BlockSize && DisplayClass::HasHeader(buffer);
}

} // namespace

void DisplayClass::SetStorage(RegistryClass *registry, MonitorInterfaceClass *monitors,
                              const char *logPath) {
    Registry = registry;
    Monitors = monitors;
    LogPath = logPath;
}

bool DisplayClass::Load(const char *deviceID, const char *instanceID) {
    std::snprintf(DeviceID, sizeof DeviceID, "%s", deviceID);
    std::snprintf(InstanceID, sizeof InstanceID, "%s", instanceID);
    if (!Registry || !ReadDescription()) return false;
    Active = Monitors && Monitors->IsActive(DeviceID, InstanceID);
    Properties.SetRegisteredID(DeviceID);
    Override = ReadOverride();
    DefaultEDID = false;
    if (!ReadEDID()) {
        if (!Active && !Override) return false;
        if (std::strcmp(DeviceID, "Default_Monitor") != 0 || !ReadDefaultEDID()) return false;
        DefaultEDID = true;
    }
    Matched = DeletePending = RestartRequired = false;
    return true;
}

// The text after the first ';' of "DeviceDesc", at most 29 characters, the last three of a
// text that long turned into full stops.
bool DisplayClass::ReadDescription() {
    RegistryClass::Key key;
    if (OpenRecordKey(*Registry, DeviceID, InstanceID, "", RegistryClass::AccessQuery, false,
                      &key) != 0)
        return false;
    char text[256];
    int size = 255;
    int result = Registry->QueryValue(key, DisplayKeys::Description,
                                      reinterpret_cast<unsigned char *>(text), &size);
    Registry->CloseKey(key);
    if (result != RegistryClass::Success) return false;
    text[size < 0 ? 0 : size > 255 ? 255 : size] = 0;
    const char *semicolon = std::strchr(text, ';');
    const char *after = semicolon ? semicolon + 1 : "";
    int length = 0;
    while (length < 29 && after[length])
        length++;
    std::memcpy(Description, after, length);
    Description[length] = 0;
    if (length == 29) std::memcpy(Description + 26, "...", 3);
    return true;
}

// One pass over the override key's values: the blocks "0" to "3" by their numbers, the others
// offered to the properties. Each value is read as a query of it into a buffer of
// OverrideValueSize bytes would read it, so one too long for the buffer is not read: "0" then
// gives no override, and any other leaves what it would fill as it is.
bool DisplayClass::ReadOverride() {
    std::memset(EDID, 0, ImageSize);
    RegistryClass::Key key;
    if (OpenRecordKey(*Registry, DeviceID, InstanceID, OverrideKey.c_str(),
                      RegistryClass::AccessQuery, false, &key) != 0)
        return false;
    unsigned char image[ImageSize] = {};
    bool baseBlock = false;
    PropertiesRegistryClass kept;
    for (int index = 0;; index++) {
        char name[OverrideValueNameSize];
        unsigned char data[OverrideValueSize];
        int nameLength = sizeof name, type = 0, size = sizeof data;
        int result = Registry->EnumValue(key, index, name, &nameLength, &type, data, &size);
        // A name too long for the buffer is none of ours; a value too long is not read.
        if (result == RegistryClass::MoreData) continue;
        // Past the last value, or a failed call: what was not reached is as if missing.
        if (result != RegistryClass::Success) break;
        int block = OverrideBlockNumber(name);
        if (block < 0) {
            kept.Take(name, data, size);
        } else if (size >= EDIDImage::BlockSize && (block != 0 || HasHeader(data))) {
            // Their first block is used.
            std::memcpy(image + EDIDImage::BlockOffset(block), data, EDIDImage::BlockSize);
            if (block == 0) baseBlock = true;
        }
    }
    Registry->CloseKey(key);
    if (!baseBlock) return false;
    std::memcpy(EDID, image, ImageSize);
    // The block's own descriptors are read over these values when the load is finished.
    kept.Apply(Properties);
    return true;
}

bool DisplayClass::ReadEDID() {
    std::memset(RegistryEDID, 0, ImageSize);
    RegistryClass::Key key;
    if (OpenRecordKey(*Registry, DeviceID, InstanceID, ParametersKey.c_str(),
                      RegistryClass::AccessQuery, false, &key) != 0)
        return false;
    unsigned char buffer[ImageSize];
    int size;
    if (!QueryBaseBlock(*Registry, key, DisplayKeys::RecordedEDID, buffer, sizeof buffer, &size)) {
        Registry->CloseKey(key);
        return false;
    }
    std::memcpy(RegistryEDID, buffer, size / EDIDImage::BlockSize * EDIDImage::BlockSize);
    Registry->CloseKey(key);
    return true;
}

bool DisplayClass::ReadDefaultEDID() {
    std::memset(RegistryEDID, 0, ImageSize);
    RegistryClass::Key key;
    if (OpenRecordKey(*Registry, DeviceID, InstanceID, ParametersKey.c_str(),
                      RegistryClass::AccessQuery, false, &key) != 0)
        return false;
    std::memcpy(RegistryEDID, DefaultBaseBlock, sizeof DefaultBaseBlock);
    Registry->CloseKey(key);
    return true;
}

bool DisplayClass::MatchExact(EDIDListClass &reported) {
    if (Active && !Matched && reported.FindExact(RegistryEDID)) Matched = true;
    return true;
}

bool DisplayClass::MatchExtensions(EDIDListClass &reported) {
    if (Active && Override && !Matched && reported.FindWithExtensions(RegistryEDID, EDID))
        Matched = true;
    return true;
}

bool DisplayClass::MatchSomeExtensions(EDIDListClass &reported) {
    if (Active && Override && !Matched && reported.FindWithSomeExtensions(RegistryEDID, EDID))
        Matched = true;
    return true;
}

bool DisplayClass::MatchBaseBlock(EDIDListClass &reported) {
    if (Active && !Matched && reported.FindBaseBlock(RegistryEDID)) Matched = true;
    return true;
}

bool DisplayClass::FinishLoad(DiagnosticLogClass *log) {
    if (Override) {
        RestartRequired = std::memcmp(RegistryEDID, EDID, EDIDImage::BlockSize) != 0;
        for (int block = EDIDImage::FirstExtension; block <= EDIDImage::LastExtension; block++) {
            const unsigned char *mine = EDID + EDIDImage::BlockOffset(block);
            const unsigned char *theirs = RegistryEDID + EDIDImage::BlockOffset(block);
            if (mine[0] != 0 && theirs[0] != 0 &&
                std::memcmp(mine, theirs, EDIDImage::BlockSize) != 0)
                RestartRequired = true;
        }
    } else {
        std::memcpy(EDID, RegistryEDID, ImageSize);
    }
    std::memcpy(LoadedEDID, EDID, ImageSize);
    DecodeImage(Override);
    char caption[256];
    GetText(caption, sizeof caption, true);
    if (log)
        log->WriteRecord(Matched, caption, RegistryEDID);
    else
        DiagnosticLogClass::AppendRecord(LogPath, Matched, caption, RegistryEDID);
    std::memcpy(SavedEDID, EDID, ImageSize);
    SavedProperties = Properties;
    return true;
}

DisplayClass::SaveAction DisplayClass::GetSaveAction() {
    if (DeletePending) return SaveDelete;
    EncodeLists();
    Properties.Write(EDID);
    if (std::memcmp(EDID, SavedEDID, ImageSize) == 0 && Properties.Equals(SavedProperties))
        return SaveNothing;
    return SaveWrite;
}

int DisplayClass::Save() {
    switch (GetSaveAction()) {
    case SaveDelete: return DeleteOverride();
    case SaveNothing: return 0;
    case SaveWrite: break;
    }
    UpdateChecksums(EDID);
    return WriteOverride();
}

int DisplayClass::WriteOverride() {
    RegistryClass::Key key;
    if (!Registry || OpenRecordKey(*Registry, DeviceID, InstanceID, OverrideKey.c_str(),
                                   RegistryClass::AccessSetValue, true, &key) != 0)
        return -2;
    AddEmptyExtensionBlock(EDID);
    if (Registry->SetValue(key, "0", RegistryClass::TypeBinary, EDID, EDIDImage::BlockSize) != 0) {
        Registry->CloseKey(key);
        return -2;
    }
    PropertiesRegistryClass::Write(Properties, *Registry, key,
                                   GetDetailedResolutions().GetSlotsLeft());
    for (int block = EDIDImage::FirstExtension; block <= EDIDImage::LastExtension; block++) {
        char name[2] = {static_cast<char>('0' + block), 0};
        const unsigned char *bytes = EDID + EDIDImage::BlockOffset(block);
        int result = bytes[0] == 0 ? Registry->DeleteValue(key, name)
                                   : Registry->SetValue(key, name, RegistryClass::TypeBinary, bytes,
                                                        EDIDImage::BlockSize);
        if (bytes[0] == 0 ? !IsNothingThere(result) : result != 0) {
            Registry->CloseKey(key);
            return -2;
        }
    }
    Registry->CloseKey(key);
    return 1;
}

int DisplayClass::DeleteOverride() {
    RegistryClass::Key key;
    if (!Registry) return -2;
    int result = OpenRecordKey(*Registry, DeviceID, InstanceID, ParametersKey.c_str(),
                               RegistryClass::AccessSetValue, false, &key);
    if (result == RegistryClass::FileNotFound || result == RegistryClass::PathNotFound) return 1;
    if (result != 0) return -2;
    bool done = IsNothingThere(Registry->DeleteKey(key, DisplayKeys::Override));
    done = IsNothingThere(Registry->DeleteValue(key, DisplayKeys::RecordedEDID)) && done;
    Registry->CloseKey(key);
    return done ? 1 : -2;
}

// Windows' recorded EDID is rewritten with the extension blocks the driver really uses. An
// image made up from the default base block was never recorded and is not written.
int DisplayClass::WriteEDID() {
    if (!RewritesEDID()) return 0;
    RegistryClass::Key key;
    if (!Registry || OpenRecordKey(*Registry, DeviceID, InstanceID, ParametersKey.c_str(),
                                   RegistryClass::AccessSetValue, false, &key) != 0)
        return -2;
    int result =
        Registry->SetValue(key, DisplayKeys::RecordedEDID, RegistryClass::TypeBinary, RegistryEDID,
                           GetBlockCount(RegistryEDID) * EDIDImage::BlockSize);
    Registry->CloseKey(key);
    return result == 0 ? 1 : -2;
}
