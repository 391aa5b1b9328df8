#pragma once

// The five export file formats. The export dialog lists one filter per format in this order, and
// the index of the chosen filter (from 1) is the format.
namespace ExportFormat {
enum : int {
    Binary = 1,            // the image's blocks as they are
    TableDump = 2,         // hexadecimal table with offsets and column numbers
    DriverInformation = 3, // a monitor driver information file installing an override
    PlainDump = 4,         // hexadecimal bytes, 16 to a line
    RegistryScript = 5,    // the registry values the Intel graphics driver reads an EDID from
};
constexpr int Count = RegistryScript;

// The file name extension of each format (without its dot) and the name of its files in the
// export dialog's filter, in the order of the formats.
struct FileType {
    int Format;
    const char *Extension;
    const char *Description;
};
constexpr FileType FileTypes[Count] = {
    {Binary, "bin", "BIN File"},
    {TableDump, "dat", "DAT File"},
    {DriverInformation, "inf", "INF File"},
    {PlainDump, "txt", "TXT File"},
    {RegistryScript, "reg", "Intel REG File"},
};

constexpr bool AreFileTypesInOrder() {
    for (int i = 0; i < Count; i++)
        if (FileTypes[i].Format != i + 1) return false;
    return true;
}
static_assert(AreFileTypesInOrder(), "one file type per format, in the order of the formats");

// The extension of a format, or "" for none.
constexpr const char *ExtensionOf(int format) {
    return format >= 1 && format <= Count ? FileTypes[format - 1].Extension : "";
}
} // namespace ExportFormat
