/*
 * Builds a display list over an in-memory registry: the constructor creates the enumeration branch
 * and a temporary log, AddDisplay and AddOverride write at paths composed by Key, Parameters and
 * Override, and the destructor deletes the log.
 */
#include "MemoryDisplays.h"

#include "support/Fixtures.h"

#include <cstdio>
#include <windows.h>

const char *const MemoryDisplays::Branch = "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY";

namespace {

std::string TempLog() {
    char folder[MAX_PATH], path[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    // With 0 as the unique number, GetTempFileNameA creates the file as well as naming it, so each
    // instance gets its own log.
    GetTempFileNameA(folder, "ztl", 0, path);
    return path;
}

} // namespace

MemoryDisplays::MemoryDisplays()
    : Log(TempLog()), List(Registry, PresentMonitors, Libraries, Log.c_str()) {
    // The branch exists even before any display is added.
    Registry.PutKey(Branch);
}

MemoryDisplays::~MemoryDisplays() {
    std::remove(Log.c_str());
}

std::string MemoryDisplays::Key(const std::string &device, const std::string &instance) const {
    // Example: Key("NEC79F6", "1&2") is the branch followed by "\NEC79F6\1&2".
    return std::string(Branch) + "\\" + device + "\\" + instance;
}

std::string MemoryDisplays::Parameters(const std::string &device,
                                       const std::string &instance) const {
    return Key(device, instance) + "\\Device Parameters";
}

std::string MemoryDisplays::Override(const std::string &device, const std::string &instance) const {
    return Parameters(device, instance) + "\\EDID_OVERRIDE";
}

void MemoryDisplays::AddDisplay(const std::string &device, const std::string &instance,
                                const std::string &description, const Bytes &edid, bool active) {
    Registry.PutValue(Key(device, instance), "DeviceDesc", description);
    Registry.PutKey(Parameters(device, instance));
    // An empty EDID leaves only the Device Parameters key, with no EDID value under it.
    if (!edid.empty())
        Registry.PutValue(Parameters(device, instance), "EDID", RegistryClass::TypeBinary, edid);
    if (active) PresentMonitors.Present.insert("DISPLAY\\" + device + "\\" + instance);
}

void MemoryDisplays::AddOverride(const std::string &device, const std::string &instance,
                                 const std::vector<Bytes> &blocks) {
    Registry.PutKey(Override(device, instance));
    for (size_t i = 0; i < blocks.size(); i++)
        Registry.PutValue(Override(device, instance), std::to_string(i), RegistryClass::TypeBinary,
                          blocks[i]);
}

MemoryDisplays::Bytes MemoryDisplays::Value(const std::string &key, const std::string &name) const {
    Bytes data;
    Registry.GetValue(key, name, &data);
    return data;
}

std::vector<unsigned char> CorpusEDID(const std::string &name) {
    std::vector<unsigned char> edid = ReadFixture("corpus/" + name);
    // Rounds down to whole 128-byte blocks, then keeps at most four: 300 bytes become 256 and 700
    // become 512.
    edid.resize(edid.size() / 128 * 128);
    if (edid.size() > 512) edid.resize(512);
    return edid;
}
