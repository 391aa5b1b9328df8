// The display record's EDID file import and export.
#include "model/BaseBlockLayout.h"
#include "model/DisplayClass.h"
#include "store/EDIDFileReaderClass.h"
#include "store/EDIDFileWriterClass.h"
#include "store/ExportFormat.h"

#include <cstdio>
#include <cstring>

namespace {

// Lets the file readers write into a record's working image and properties.
class DisplayImportTarget : public ImportTargetClass {
  public:
    DisplayImportTarget(unsigned char *image, PropertiesClass &properties)
        : Image(image), Properties(properties) {}
    unsigned char *GetImage() override { return Image; }
    bool HasHeader(const unsigned char *block) override { return DisplayClass::HasHeader(block); }
    void ImportProperties(const unsigned char *block, bool complete) override {
        PropertiesClass imported = Properties;
        imported.Read(block, true);
        imported.ResetIncludes();
        if (complete)
            Properties = imported;
        else
            Properties.AssignIncludes(imported);
    }

  private:
    unsigned char *Image;
    PropertiesClass &Properties;
};

} // namespace

ImportResult DisplayClass::Import(const char *path, bool complete) {
    std::FILE *file = nullptr;
    ImportResult opened = ImportFile::Open(path, file);
    if (opened != ImportResult::Imported) return opened;
    EncodeLists();
    EDID[BaseBlock::ExtensionCount] = 0;
    DisplayImportTarget target(EDID, Properties);
    bool read = EDIDFileReaderClass(file, target, complete).Read();
    ImportResult result = read ? ImportResult::Imported : ImportFile::GetFailure(path, file);
    std::fclose(file);
    if (!read) return result;
    Normalize(EDID, true);
    DecodeLists();
    return result;
}

bool DisplayClass::Export(const char *path, int format, const char *model) {
    std::FILE *file = std::fopen(path, "wb");
    if (!file) return false;
    EncodeLists();
    Properties.Write(EDID);
    UpdateChecksums(EDID);
    char productID[8];
    Properties.GetProductID(productID, sizeof productID);
    // The driver information file installs an override, so it carries the empty extension block
    // a saved override would; the record's own image stays as it is.
    unsigned char image[ImageSize];
    std::memcpy(image, EDID, ImageSize);
    if (format == ExportFormat::DriverInformation) AddEmptyExtensionBlock(image);
    EDIDFileWriterClass writer(image, productID, model);
    bool written = writer.Write(file, format);
    return std::fclose(file) == 0 && written;
}
