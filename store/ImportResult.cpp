/*
 * Turns import results into the sentences the user sees and opens a file for the readers only when
 * its size is known and within MaxSize. Once no reader has recognised the still-open file, it
 * tells a registry script from other content by the file's name or first bytes. GetFailure rereads
 * from the start on its own, so the readers may leave the file at any position.
 */
#include "store/ImportResult.h"

#include "model/TextCase.h"
#include "store/ProgramTexts.h"

#include <cstring>

namespace {

struct Reason {
    ImportResult Result;
    const char *Text;
};

// GetReason searches this table in order, and a result with no entry gets the empty string, just
// as Imported does.
const Reason Reasons[] = {
    {ImportResult::Imported, ""},
    {ImportResult::CannotOpen, "The file cannot be opened."},
    {ImportResult::NoEDID, "No EDID header or hexadecimal dump was found in the file."},
    {ImportResult::RegistryScript,
     "Registry scripts (.reg) are written by the program but cannot be read back."},
    {ImportResult::TooLarge, "The file is larger than any EDID file the program reads."},
};

const char RegistryExtension[] = ".reg";
// The first line of a registry script: the one the export writes, and the older form.
const char *const RegistryHeaders[] = {"Windows Registry Editor", "REGEDIT4"};
// Enough of the file's start to hold the longer header in UTF-16 with a byte order mark.
const int HeaderBytes = 64;

// Compares the last four characters without regard to case, so "EDID.REG" counts, and a path
// shorter than the extension never does.
bool HasRegistryExtension(const char *path) {
    std::size_t length = std::strlen(path), extension = std::strlen(RegistryExtension);
    return length >= extension && CompareIgnoringCase(path + length - extension, RegistryExtension,
                                                      static_cast<int>(extension)) == 0;
}

// The file's first characters as text: byte order marks and the zero bytes of UTF-16 dropped.
std::string FirstText(std::FILE *file) {
    unsigned char bytes[HeaderBytes];
    std::rewind(file);
    std::size_t read = std::fread(bytes, 1, sizeof bytes, file);
    std::string text;
    // Each byte with one of these values is dropped wherever it stands in the 64 bytes: UTF-16LE
    // "R\0E\0" becomes "RE", and the UTF-8 and UTF-16 byte order marks vanish.
    for (std::size_t i = 0; i < read; i++)
        if (bytes[i] != 0 && bytes[i] != 0xEF && bytes[i] != 0xBB && bytes[i] != 0xBF &&
            bytes[i] != 0xFF && bytes[i] != 0xFE)
            text += static_cast<char>(bytes[i]);
    return text;
}

} // namespace

const char *ImportFile::GetReason(ImportResult result) {
    for (const Reason &reason : Reasons)
        if (reason.Result == result) return reason.Text;
    return "";
}

std::string ImportFile::GetFailureText(ImportResult result, const char *between) {
    return std::string(ProgramText::ImportFailed) + between + GetReason(result);
}

ImportResult ImportFile::Open(const char *path, std::FILE *&file) {
    file = std::fopen(path, "rb");
    if (!file) return ImportResult::CannotOpen;
    long size = -1;
    // If seeking or telling fails, size stays -1 and the file is reported as CannotOpen; a file of
    // exactly 1048576 bytes is still accepted.
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size < 0 || size > MaxSize) {
        std::fclose(file);
        file = nullptr;
        return size < 0 ? ImportResult::CannotOpen : ImportResult::TooLarge;
    }
    std::rewind(file);
    return ImportResult::Imported;
}

ImportResult ImportFile::GetFailure(const char *path, std::FILE *file) {
    if (HasRegistryExtension(path)) return ImportResult::RegistryScript;
    std::string text = FirstText(file);
    for (const char *header : RegistryHeaders)
        if (text.compare(0, std::strlen(header), header) == 0) return ImportResult::RegistryScript;
    return ImportResult::NoEDID;
}
