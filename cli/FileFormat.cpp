#include "cli/FileFormat.h"

#include "store/ExportFormat.h"

#include <cctype>

namespace {

struct FormatName {
    int Format;
    const char *Name;
    const char *Extension;
};

// In the order of the export dialog's filters.
const FormatName Formats[] = {
    {ExportFormat::Binary, "bin", "bin"},
    {ExportFormat::TableDump, "table", "dat"},
    {ExportFormat::DriverInformation, "inf", "inf"},
    {ExportFormat::PlainDump, "text", "txt"},
    {ExportFormat::RegistryScript, "reg", "reg"},
};

std::string Lower(std::string text) {
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string FileName(const std::string &path) {
    std::string::size_type slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int FileFormat::FromName(const std::string &name) {
    for (const FormatName &format : Formats)
        if (Lower(name) == format.Name) return format.Format;
    return 0;
}

int FileFormat::FromPath(const std::string &path) {
    std::string name = FileName(path);
    std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos) return 0;
    std::string extension = Lower(name.substr(dot + 1));
    for (const FormatName &format : Formats)
        if (extension == format.Extension) return format.Format;
    return 0;
}

int FileFormat::Choose(const std::string &name, const std::string &path) {
    if (!name.empty()) return FromName(name);
    int format = FromPath(path);
    return format != 0 ? format : ExportFormat::Binary;
}

const char *FileFormat::GetName(int format) {
    for (const FormatName &entry : Formats)
        if (entry.Format == format) return entry.Name;
    return "";
}

const char *FileFormat::GetExtension(int format) {
    for (const FormatName &entry : Formats)
        if (entry.Format == format) return entry.Extension;
    return "";
}

std::string FileFormat::GetNames() {
    std::string names;
    for (const FormatName &format : Formats)
        names += (names.empty() ? "" : ", ") + std::string(format.Name);
    return names;
}

std::string FileFormat::GetModelName(const std::string &path) {
    std::string name = FileName(path);
    std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
