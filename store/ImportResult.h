#pragma once

#include <cstdio>
#include <string>

// What an EDID file import came to: imported, or the reason it failed. The editor shows the
// reason under "Failed to import file." and the command line prints the same text.
enum class ImportResult {
    Imported,
    CannotOpen,     // the file cannot be opened for reading
    NoEDID,         // no reader found a base block with the header, nor a hexadecimal dump
    RegistryScript, // a registry script: the export writes it, no reader reads it
    TooLarge,       // larger than any file that holds an EDID in a format the readers know
};

namespace ImportFile {
// Every format the readers know holds four blocks in far less: a binary EDID is 512 bytes and the
// longest decoder dumps seen are some 25 KB. A larger file is something else, and is not read.
constexpr long MaxSize = 1024 * 1024;

// The reason of a failed import, as one sentence; empty for Imported.
const char *GetReason(ImportResult result);
// "Failed to import file." followed by `between` and the reason: a line break in the editor's
// message box, a blank on the command line's one line.
std::string GetFailureText(ImportResult result, const char *between);
// Opens `path` for binary reading when it can be opened and is not larger than MaxSize; `file`
// is then the open file (the caller closes it), else null.
ImportResult Open(const char *path, std::FILE *&file);
// Why no reader recognised the open file at `path`: a registry script by its name or its first
// line, else no EDID.
ImportResult GetFailure(const char *path, std::FILE *file);
} // namespace ImportFile
