/*
 * Builds display entries in an in-memory registry. Each display gets the key
 * Branch\device\instance with a description and a Parameters subkey holding its recorded EDID. It
 * may also get an Override subkey of numbered blocks, and marking it active adds it to the present
 * monitors. Key, Parameters and Override build these paths, Value reads one back, and List works
 * on the same registry and monitors.
 */
#include "testbed/MemoryDisplays.h"

#include "store/DisplayKeys.h"

const char *const MemoryDisplays::Branch = DisplayKeys::Branch;

// Members are built in declaration order, so Temp exists before Log takes a file from it, and List
// gets Registry, Monitors, Libraries and Log already built.
MemoryDisplays::MemoryDisplays()
    : Log(Temp.File("test.log")), List(Registry, Monitors, Libraries, Log.c_str()) {
    // The branch exists even before any display is added.
    Registry.PutKey(Branch);
}

std::string MemoryDisplays::Key(const std::string &device, const std::string &instance) const {
    return std::string(Branch) + "\\" + device + "\\" + instance;
}

std::string MemoryDisplays::Parameters(const std::string &device,
                                       const std::string &instance) const {
    return Key(device, instance) + "\\" + DisplayKeys::Parameters;
}

std::string MemoryDisplays::Override(const std::string &device, const std::string &instance) const {
    return Parameters(device, instance) + "\\" + DisplayKeys::Override;
}

void MemoryDisplays::AddDisplay(const std::string &device, const std::string &instance,
                                const std::string &description, const Bytes &edid, bool active) {
    Registry.PutValue(Key(device, instance), DisplayKeys::Description, description);
    Registry.PutKey(Parameters(device, instance));
    if (!edid.empty())
        Registry.PutValue(Parameters(device, instance), DisplayKeys::RecordedEDID,
                          RegistryClass::TypeBinary, edid);
    // Uses the same DISPLAY\device\instance form that PresentMonitors::IsPresent looks up.
    if (active) Monitors.Present.insert("DISPLAY\\" + device + "\\" + instance);
}

void MemoryDisplays::AddOverride(const std::string &device, const std::string &instance,
                                 const std::vector<Bytes> &blocks) {
    Registry.PutKey(Override(device, instance));
    // Block i goes to the value named i, so blocks {a, b} become the values "0" and "1".
    for (size_t i = 0; i < blocks.size(); i++)
        Registry.PutValue(Override(device, instance), std::to_string(i), RegistryClass::TypeBinary,
                          blocks[i]);
}

MemoryDisplays::Bytes MemoryDisplays::Value(const std::string &key, const std::string &name) const {
    // Starts empty, so a value that GetValue does not fill comes back empty.
    Bytes data;
    Registry.GetValue(key, name, &data);
    return data;
}
