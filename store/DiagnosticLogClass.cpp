/*
 * Appends diagnostic text and hex dumps to a log file that is opened on demand by path. Open must
 * succeed before any write call has effect, since each writer returns at once while no file is
 * open. Close, which the destructor also runs, releases the file and may be called more than once.
 * AppendRecord wraps open, one record and close for callers without a log object.
 */
#include "store/DiagnosticLogClass.h"

#include "model/BaseBlockLayout.h"

DiagnosticLogClass::DiagnosticLogClass(const char *path) : Path(path) {}

DiagnosticLogClass::~DiagnosticLogClass() {
    Close();
}

bool DiagnosticLogClass::Open() {
    // Opening again while the file is open keeps the current file, and a null path never opens.
    if (File == nullptr && Path != nullptr) File = std::fopen(Path, "ab");
    return File != nullptr;
}

void DiagnosticLogClass::Close() {
    if (File != nullptr) std::fclose(File);
    File = nullptr;
}

void DiagnosticLogClass::WriteText(const char *text) {
    if (File != nullptr && text != nullptr) std::fputs(text, File);
}

void DiagnosticLogClass::WriteBytes(const unsigned char *bytes, int count) {
    if (File == nullptr || bytes == nullptr) return;
    static const char digits[] = "0123456789ABCDEF";
    const int lineSize = 16;
    // A line at a time: a formatted write per byte is slow on the Windows runtime.
    for (int line = 0; line < count; line += lineSize) {
        // Sixteen bytes need 47 characters plus CR and LF, 49 in all, so the 50-character buffer
        // always fits a full line. A count of 0 or less writes nothing.
        char text[lineSize * 3 + 2];
        int length = 0;
        for (int i = line; i < line + lineSize && i < count; i++) {
            if (i != line) text[length++] = ' ';
            text[length++] = digits[bytes[i] >> 4];
            text[length++] = digits[bytes[i] & 15];
        }
        text[length++] = '\r';
        text[length++] = '\n';
        std::fwrite(text, 1, length, File);
    }
}

void DiagnosticLogClass::WriteReportedDisplay(int number, int flags, const unsigned char *image) {
    if (File == nullptr) return;
    // Bit 0 of flags decides whether the title is marked as skipped.
    bool connected = (flags & 1) != 0;
    std::fprintf(File, "%sDisplay %d (0x%X):\r\n", connected ? "" : " - SKIPPED", number,
                 (unsigned)flags);
    WriteBytes(image, EDIDImage::Size);
}

void DiagnosticLogClass::WriteRecord(bool matched, const char *caption,
                                     const unsigned char *block) {
    if (File == nullptr) return;
    std::fprintf(File, "%s%s\r\n", matched ? "MATCHED: " : "", caption != nullptr ? caption : "");
    WriteBytes(block, EDIDImage::BlockSize);
}

void DiagnosticLogClass::AppendRecord(const char *path, bool matched, const char *caption,
                                      const unsigned char *block) {
    // The local log closes the file when it goes out of scope, including when the write finishes
    // normally.
    DiagnosticLogClass log(path);
    if (!log.Open()) return;
    log.WriteRecord(matched, caption, block);
}
