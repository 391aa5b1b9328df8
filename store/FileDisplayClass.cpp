#include "store/FileDisplayClass.h"

#include "model/BaseBlockLayout.h"
#include "store/DisplayKeys.h"

#include <string>
#include <vector>

namespace {

// The made-up instance key of the one display.
const char InstanceID[] = "File";

// The file's name without its folders: the description, shown when the EDID names no display.
std::string BaseName(const std::string &path) {
    std::string::size_type slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

FileDisplayClass::FileDisplayClass() {
    Display.SetStorage(&Registry, nullptr, nullptr);
}

ImportResult FileDisplayClass::Load(const char *path) {
    ImportResult read = File.Read(path);
    if (read != ImportResult::Imported) return read;
    // Windows names the device key after the product ID the EDID carries.
    char deviceID[8];
    File.GetProductID(deviceID, sizeof deviceID);
    std::string key = std::string(DisplayKeys::Branch) + "\\" + deviceID + "\\" + InstanceID;
    Registry.PutValue(key, DisplayKeys::Description, ";" + BaseName(path));
    const unsigned char *image = File.GetImage();
    std::vector<unsigned char> recorded(image, image + DisplayClass::GetBlockCount(image) *
                                                           EDIDImage::BlockSize);
    Registry.PutValue(key + "\\" + DisplayKeys::Parameters, DisplayKeys::RecordedEDID,
                      RegistryClass::TypeBinary, recorded);
    // The record refuses what a registry EDID may not be, as it would the display's own.
    if (!Display.Load(deviceID, InstanceID) || !Display.FinishLoad()) return ImportResult::NoEDID;
    return ImportResult::Imported;
}
