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
} // namespace ExportFormat
