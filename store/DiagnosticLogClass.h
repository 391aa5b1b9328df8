#pragma once

#include <cstdio>

// The diagnostic log "test.log": a text file in the current directory that every start of the
// program appends to, with CRLF line ends. A log that cannot be opened is silently not written.
class DiagnosticLogClass {
  public:
    static constexpr const char *DefaultPath = "test.log";

    explicit DiagnosticLogClass(const char *path = DefaultPath);
    ~DiagnosticLogClass();
    DiagnosticLogClass(const DiagnosticLogClass &) = delete;
    DiagnosticLogClass &operator=(const DiagnosticLogClass &) = delete;

    // Opens the file for appending (binary, so the line ends stay CRLF), creating it when
    // missing; false when it cannot be opened.
    bool Open();
    void Close();
    bool IsOpen() const { return File != nullptr; }

    // One display reported by the AMD library: the title line and the whole 512-byte image.
    void WriteReportedDisplay(int number, int flags, const unsigned char *image);
    // One display record: "MATCHED: " when matched, the caption with status, then block 0.
    void WriteRecord(bool matched, const char *caption, const unsigned char *block);
    // `count` bytes as lines of 16: "%02X" for the first byte, " %02X" for the others.
    void WriteBytes(const unsigned char *bytes, int count);
    void WriteText(const char *text);

    // Opens the log, appends one display record's entry and closes it again.
    static void AppendRecord(const char *path, bool matched, const char *caption,
                             const unsigned char *block);

  private:
    const char *Path;
    std::FILE *File = nullptr;
};
