#pragma once

#include "model/BaseBlockLayout.h"

#include <bitset>
#include <string>
#include <vector>

// The bytes of a 512-byte image, as a set.
using ByteSet = std::bitset<EDIDImage::Size>;

// One difference between a file and what a save writes, named by the rule that makes it, with
// the changed bytes it accounts for.
struct SaveFinding {
    std::string Text;
    ByteSet Bytes;
    // No rule knew this change: the bytes were left over once every rule had its say.
    bool Unexplained = false;
    // A checksum recomputed or corrected: it follows every other change, so a review of what a
    // save changes leaves it out.
    bool Checksum = false;
    // Not a change: a fault of the file that the save carries as it is (a DisplayID 2.x section's
    // wrong checksum, say), with the bytes it lies in.
    bool Note = false;
    // The control with which the user keeps what the rule changes ("Properties: Include range
    // limits"); empty when none does.
    std::string Keep;
};

// Collects the findings of the save checks for one file image and the image a save writes. A
// finding names the bytes it may explain; it keeps only those that really changed, and a finding
// left with none is not a finding at all.
class CheckReportClass {
  public:
    // Two 512-byte images: the file's blocks as read, and what a save of the file writes.
    CheckReportClass(const unsigned char *file, const unsigned char *saved);

    const unsigned char *File() const { return FileImage; }
    const unsigned char *Saved() const { return SavedImage; }
    bool IsChanged(int at) const { return Changed[at]; }
    const ByteSet &GetChanged() const { return Changed; }

    void Add(const std::string &text, const ByteSet &bytes, const std::string &keep = "");
    void AddChecksum(const std::string &text, const ByteSet &bytes);
    // A fault the save carries as it is: kept with its bytes whether they change or not.
    void AddNote(const std::string &text, const ByteSet &bytes);
    // Every changed byte no finding accounts for, as unexplained findings of adjacent runs.
    void AddUnexplained();
    // The findings in the order of the first byte each accounts for.
    void Sort();
    const std::vector<SaveFinding> &GetFindings() const { return Findings; }
    // The changed bytes some finding accounts for so far.
    ByteSet GetExplained() const;

    // Bytes first .. first + count - 1.
    static ByteSet Span(int first, int count);
    // "byte 24", "bytes 54-71", "bytes 75, 77-89"; "bytes 257-383 (96 of them)" for more than
    // four runs.
    static std::string FormatBytes(const ByteSet &bytes);
    // printf-style formatting into a string.
    static std::string Format(const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;

  private:
    unsigned char FileImage[EDIDImage::Size];
    unsigned char SavedImage[EDIDImage::Size];
    ByteSet Changed;
    std::vector<SaveFinding> Findings;
};
