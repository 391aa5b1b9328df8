/*
 * Holds a bare EDID image for file import and export. Read opens the file through ImportFile,
 * clears the image, lets EDIDFileReaderClass fill it through the ImportTargetClass overrides, and
 * requires a base-block header. Write passes the image and its decoded product ID to
 * EDIDFileWriterClass.
 */
#include "store/EDIDFileClass.h"

#include "model/DisplayClass.h"
#include "model/PropertiesClass.h"
#include "store/EDIDFileReaderClass.h"
#include "store/EDIDFileWriterClass.h"

#include <cstdio>
#include <cstring>

EDIDFileClass::EDIDFileClass() {
    std::memset(Image, 0, ImageSize);
}

bool EDIDFileClass::HasHeader(const unsigned char *block) {
    return DisplayClass::HasHeader(block);
}

ImportResult EDIDFileClass::Read(const char *path) {
    std::FILE *file = nullptr;
    ImportResult opened = ImportFile::Open(path, file);
    if (opened != ImportResult::Imported) return opened;
    std::memset(Image, 0, ImageSize);
    // The image is cleared first, so blocks the file does not hold stay zero; a file without a
    // valid base-block header fails even if the reader succeeded.
    bool read = EDIDFileReaderClass(file, *this, true).Read() && DisplayClass::HasHeader(Image);
    // On failure, GetFailure picks the reported result from the path and the still-open file,
    // which is closed only afterwards.
    ImportResult result = read ? ImportResult::Imported : ImportFile::GetFailure(path, file);
    std::fclose(file);
    return result;
}

bool EDIDFileClass::Write(const char *path, int format, const char *model) const {
    std::FILE *file = std::fopen(path, "wb");
    if (!file) return false;
    char productID[8];
    GetProductID(productID, sizeof productID);
    bool written = EDIDFileWriterClass(Image, productID, model).Write(file, format);
    // The close result is checked, so a failed flush reports false even when the writer succeeded.
    return std::fclose(file) == 0 && written;
}

void EDIDFileClass::GetProductID(char *buffer, int size) const {
    PropertiesClass properties;
    properties.Read(Image, false);
    properties.GetProductID(buffer, size);
}
