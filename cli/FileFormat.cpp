/*
 * Maps the command line's format names and file extensions to export formats. Names are looked up
 * in the local Formats table and extensions in ExportFormat::FileTypes, both without regard to
 * case. Choose puts the two together with a binary default, and GetModelName derives a driver
 * file's model name from a path.
 */
#include "cli/FileFormat.h"

#include "model/TextCase.h"
#include "store/ExportFormat.h"

namespace {

// Pairs an export format with its command-line name. The order of the table is the order GetNames
// lists them in.
struct FormatName {
    int Format;
    const char *Name;
};

// In the order of the export dialog's filters.
const FormatName Formats[] = {
    {ExportFormat::Binary, "bin"},
    {ExportFormat::TableDump, "table"},
    {ExportFormat::DriverInformation, "inf"},
    {ExportFormat::PlainDump, "text"},
    {ExportFormat::RegistryScript, "reg"},
};

bool SameIgnoringCase(const std::string &a, const char *b) {
    return CompareIgnoringCase(a.c_str(), b) == 0;
}

// Both '/' and '\' count as separators, so Windows paths and forward-slash paths both lose their
// folders.
std::string FileName(const std::string &path) {
    std::string::size_type slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int FileFormat::FromName(const std::string &name) {
    for (const FormatName &format : Formats)
        if (SameIgnoringCase(name, format.Name)) return format.Format;
    return 0;
}

// Only the last dot of the file name itself counts. "a.b/dump" has no extension and gives 0, and
// "x.tar.bin" gives binary.
int FileFormat::FromPath(const std::string &path) {
    std::string name = FileName(path);
    std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos) return 0;
    std::string extension = name.substr(dot + 1);
    for (const ExportFormat::FileType &type : ExportFormat::FileTypes)
        if (SameIgnoringCase(extension, type.Extension)) return type.Format;
    return 0;
}

int FileFormat::Choose(const std::string &name, const std::string &path) {
    // A given name decides alone: an unknown name yields 0 even when the path's extension would
    // have matched.
    if (!name.empty()) return FromName(name);
    int format = FromPath(path);
    return format != 0 ? format : ExportFormat::Binary;
}

const char *FileFormat::GetName(int format) {
    for (const FormatName &entry : Formats)
        if (entry.Format == format) return entry.Name;
    // An empty text for a format the table lacks.
    return "";
}

const char *FileFormat::GetExtension(int format) {
    return ExportFormat::ExtensionOf(format);
}

// Joins the names with ", " in table order, with no separator before the first.
std::string FileFormat::GetNames() {
    std::string names;
    for (const FormatName &format : Formats)
        names += (names.empty() ? "" : ", ") + std::string(format.Name);
    return names;
}

std::string FileFormat::GetModelName(const std::string &path) {
    std::string name = FileName(path);
    std::string::size_type dot = name.rfind('.');
    // A file with no dot keeps its whole name, and "monitor.v2.inf" gives "monitor.v2".
    return dot == std::string::npos ? name : name.substr(0, dot);
}
