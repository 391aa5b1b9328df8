/*
 * Writes a copy of a display's EDID image to an open file as raw bytes, a hexadecimal table, a
 * plain hexadecimal dump, a driver information file or a registry script. The constructor copies
 * the image and takes the block count from it; Write stores the file and dispatches on the
 * ExportFormat value. Every writer goes through Print and stops at the first failed write. Blocks
 * limits how much of the image any writer emits, and the driver information and registry writers
 * also skip extension blocks that IsWritten rejects.
 */
#include "store/EDIDFileWriterClass.h"
#include "model/DisplayClass.h"
#include "store/ExportFormat.h"

#include <cstdarg>
#include <cstring>

namespace {

// Both dumps show 16 bytes a row.
const int RowSize = 16;
// For a 128-byte block this is 8 rows, so a four-block image gives 32 rows.
const int RowsPerBlock = EDIDImage::BlockSize / RowSize;

} // namespace

// The image bytes are copied, but ProductID and Model are kept only as pointers, so both strings
// must stay valid until Write returns.
EDIDFileWriterClass::EDIDFileWriterClass(const unsigned char *image, const char *productID,
                                         const char *model)
    : ProductID(productID), Model(model) {
    std::memcpy(Image, image, sizeof Image);
    // Counted on the copy; every writer emits exactly this many blocks of Image.
    Blocks = DisplayClass::GetBlockCount(Image);
}

// True only when vfprintf wrote at least one character: a negative error result or zero both count
// as a failed write.
bool EDIDFileWriterClass::Print(const char *format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    int printed = std::vfprintf(File, format, arguments);
    va_end(arguments);
    return printed > 0;
}

// File must be set before dispatching because every writer prints through it; an unknown format
// writes nothing.
bool EDIDFileWriterClass::Write(std::FILE *file, int format) {
    File = file;
    switch (format) {
    case ExportFormat::Binary: return WriteBinary();
    case ExportFormat::TableDump: return WriteTableDump();
    case ExportFormat::DriverInformation: return WriteDriverInformation();
    case ExportFormat::PlainDump: return WritePlainDump();
    case ExportFormat::RegistryScript: return WriteRegistryScript();
    }
    return false;
}

bool EDIDFileWriterClass::WriteBinary() {
    // Widened to size_t before multiplying; a short fwrite means failure.
    size_t size = static_cast<size_t>(Blocks) * EDIDImage::BlockSize;
    return std::fwrite(Image, 1, size, File) == size;
}

bool EDIDFileWriterClass::WriteTableDump() {
    // An offset is the row number in hexadecimal followed by a 0: two digits for up to two
    // blocks, four beyond.
    int width = Blocks > 2 ? 3 : 1;
    // "%*s" with an empty string prints `width` spaces, so the column headings and the rule line
    // up with the offsets below them.
    if (!Print("EDID BYTES:\r\n") ||
        !Print("0x %*s 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\r\n", width, "") ||
        !Print("%*s   ------------------------------------------------\r\n", width, ""))
        return false;
    for (int row = 0; row < Blocks * RowsPerBlock; row++) {
        // The row number is printed as `width` hex digits, then a literal 0. Row 31 with width 3
        // gives "01F0 |", row 15 with width 1 gives "F0 |".
        if (!Print("%0*X0 |", width, row)) return false;
        for (int i = 0; i < RowSize; i++)
            if (!Print(" %02X", Image[row * RowSize + i])) return false;
        if (!Print("\r\n")) return false;
    }
    return true;
}

bool EDIDFileWriterClass::WriteDriverInformation() {
    if (!Print("[Version]\r\nSignature=\"$Windows NT$\"\r\nClass=Monitor\r\nClassGUID={4d36e96e-"
               "e325-11ce-bfc1-08002be10318}\r\nProvider=%%MFR%%\r\n\r\n[Manufacturer]\r\n%%MFR%%="
               "Monitor,NTx86,NTamd64\r\n") ||
        !Print("\r\n[Monitor.NTx86]\r\n%%MODEL%%=Monitor.Install,MONITOR\\%s\r\n", ProductID) ||
        !Print("\r\n[Monitor.NTamd64]\r\n%%MODEL%%=Monitor.Install,MONITOR\\%s\r\n", ProductID) ||
        !Print("\r\n[Monitor.Install]\r\nDelReg=Monitor.DelReg\r\n\r\n[Monitor.Install.HW]\r\n"
               "DelReg=Monitor.DelReg\r\nAddReg=Monitor.AddReg\r\n\r\n[Monitor.DelReg]\r\n"
               "HKR,EDID_OVERRIDE\r\nHKR,MODES\r\nHKR,,DPMS\r\nHKR,,ICMProfile\r\nHKR,,"
               "MaxResolution\r\nHKR,,PreferredMode\r\n\r\n[Monitor.AddReg]\r\n"))
        return false;
    for (int block = 0; block < Blocks; block++) {
        if (!IsWritten(block)) continue;
        // The line has the shape ReadDriverInformation accepts: HKR, EDID_OVERRIDE, the quoted
        // decimal block number, type 0x01, then one hex byte per block byte.
        if (!Print("HKR,EDID_OVERRIDE,\"%d\",0x01", block)) return false;
        for (int i = 0; i < EDIDImage::BlockSize; i++)
            if (!Print(",0x%02X", Image[EDIDImage::BlockOffset(block) + i])) return false;
        if (!Print("\r\n")) return false;
    }
    // The Strings section defines the MFR and MODEL names that the %MFR% and %MODEL% references
    // above use.
    return Print("\r\n[Strings]\r\nMFR=\"EDID Override\"\r\nMODEL=\"%s\"\r\n", Model);
}

bool EDIDFileWriterClass::WritePlainDump() {
    for (int row = 0; row < Blocks * RowsPerBlock; row++) {
        // The first byte of a row has no leading space, so each line starts with a digit.
        if (!Print("%02X", Image[row * RowSize])) return false;
        for (int i = 1; i < RowSize; i++)
            if (!Print(" %02X", Image[row * RowSize + i])) return false;
        if (!Print("\r\n")) return false;
    }
    return true;
}

// The values the Intel graphics driver reads an EDID from: for ten adapter keys and ten ports
// each, one value per block, named after port, block and the base block's product identity.
bool EDIDFileWriterClass::WriteRegistryScript() {
    if (!Print("Windows Registry Editor Version 5.00\r\n")) return false;
    // Adapter subkeys are printed with "%04d", giving 0000 to 0009.
    for (int adapter = 0; adapter <= 9; adapter++) {
        if (!Print("\r\n[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e968-"
                   "e325-11ce-bfc1-08002be10318}\\%04d]\r\n",
                   adapter))
            return false;
        for (int port = 0; port <= 9; port++)
            for (int block = 0; block < Blocks; block++) {
                if (!IsWritten(block)) continue;
                const unsigned char *bytes = Image + EDIDImage::BlockOffset(block);
                // Each identity pair is printed high byte first, the high byte with "%x" and the
                // low with "%02x": bytes 0x05 then 0x0A give "a05". All bytes here are lowercase,
                // unlike the other dumps.
                if (!Print("\"FakeEDID_%d_%d_%x%02x_%x%02x\"=hex:%02x", port, block,
                           Image[BaseBlock::ManufacturerID + 1], Image[BaseBlock::ManufacturerID],
                           Image[BaseBlock::ProductCode + 1], Image[BaseBlock::ProductCode],
                           bytes[0]))
                    return false;
                for (int i = 1; i < EDIDImage::BlockSize; i++)
                    if (!Print(",%02x", bytes[i])) return false;
                if (!Print("\r\n")) return false;
            }
        // Written once per adapter key, after the values of all its ports.
        if (!Print("\"ReadEDIDFromRegistry\"=dword:00000001\r\n")) return false;
    }
    return true;
}
