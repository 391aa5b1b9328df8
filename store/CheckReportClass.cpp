/*
 * Gathers findings for one pair of images: the file as read and what a save writes, each finding
 * naming a rule and the changed bytes it accounts for. The constructor copies both images and
 * marks each differing byte in Changed. Add, AddChecksum and AddNote record findings as the rules
 * run. AddUnexplained then turns every changed byte that no finding covers into findings of its
 * own, and Sort orders the result by first byte. If AddUnexplained runs before every rule has
 * added its findings, those rules' bytes are reported as unexplained.
 */
#include "store/CheckReportClass.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

CheckReportClass::CheckReportClass(const unsigned char *file, const unsigned char *saved) {
    std::memcpy(FileImage, file, sizeof FileImage);
    std::memcpy(SavedImage, saved, sizeof SavedImage);
    // Both source images must hold the full image size in bytes. A byte counts as changed only
    // when its two values differ.
    for (int at = 0; at < static_cast<int>(Changed.size()); at++)
        Changed[at] = file[at] != saved[at];
}

void CheckReportClass::Add(const std::string &text, const ByteSet &bytes, const std::string &keep) {
    // Bytes the save left as they were are dropped, so a rule may name its whole field. When none
    // of them changed, no finding is made.
    ByteSet changed = bytes & Changed;
    if (changed.none()) return;
    // Findings with the same text merge: two calls naming bytes 5 and 7 give one finding holding
    // both. Unexplained findings never merge, and the later call's keep text is ignored.
    for (SaveFinding &finding : Findings) {
        if (finding.Text == text && !finding.Unexplained) {
            finding.Bytes |= changed;
            return;
        }
    }
    SaveFinding finding;
    finding.Text = text;
    finding.Bytes = changed;
    finding.Keep = keep;
    Findings.push_back(finding);
}

void CheckReportClass::AddChecksum(const std::string &text, const ByteSet &bytes) {
    size_t count = Findings.size();
    Add(text, bytes);
    // Only a newly pushed finding gets the flag. When the text merged into an earlier finding, or
    // no byte changed, nothing is marked.
    if (Findings.size() > count) Findings.back().Checksum = true;
}

void CheckReportClass::AddNote(const std::string &text, const ByteSet &bytes) {
    SaveFinding finding;
    finding.Text = text;
    finding.Bytes = bytes;
    finding.Note = true;
    Findings.push_back(finding);
}

ByteSet CheckReportClass::GetExplained() const {
    ByteSet explained;
    for (const SaveFinding &finding : Findings)
        if (!finding.Note) explained |= finding.Bytes;
    return explained;
}

void CheckReportClass::AddUnexplained() {
    ByteSet left = Changed & ~GetExplained();
    const int size = static_cast<int>(left.size());
    for (int at = 0; at < size;) {
        if (!left[at]) {
            at++;
            continue;
        }
        int end = at;
        while (end < size && left[end])
            end++;
        // Each maximal run becomes one finding, with Unexplained set by the third initializer.
        // Unexplained bytes 10-12 and 20 give two findings.
        Findings.push_back(
            {"changed by the save, but no rule names this change", Span(at, end - at), true});
        at = end;
    }
}

void CheckReportClass::Sort() {
    // A finding with no bytes yields the set's size and so sorts after all others. stable_sort
    // keeps findings with the same first byte in the order they were added.
    auto first = [](const SaveFinding &finding) {
        int at = 0;
        while (at < static_cast<int>(finding.Bytes.size()) && !finding.Bytes[at])
            at++;
        return at;
    };
    std::stable_sort(
        Findings.begin(), Findings.end(),
        [&](const SaveFinding &a, const SaveFinding &b) { return first(a) < first(b); });
}

ByteSet CheckReportClass::Span(int first, int count) {
    ByteSet bytes;
    for (int at = first; at < first + count; at++)
        if (at >= 0 && at < static_cast<int>(bytes.size())) bytes[at] = true;
    return bytes;
}

// Scattered bytes are summed up by their first and last and their number, so a line stays short.
std::string CheckReportClass::FormatBytes(const ByteSet &bytes) {
    const int MaxRuns = 4;
    std::string ranges;
    int runs = 0, first = -1, last = -1;
    const int size = static_cast<int>(bytes.size());
    for (int at = 0; at < size;) {
        if (!bytes[at]) {
            at++;
            continue;
        }
        int end = at;
        while (end < size && bytes[end])
            end++;
        if (runs++ > 0) ranges += ", ";
        ranges += end - at == 1 ? Format("%d", at) : Format("%d-%d", at, end - 1);
        if (first < 0) first = at;
        last = end - 1;
        at = end;
    }
    int count = static_cast<int>(bytes.count());
    // Bytes 75 and 77-89 form two runs and print as "bytes 75, 77-89". Five or more runs collapse
    // to the first byte, the last byte and the count.
    if (runs > MaxRuns) return Format("bytes %d-%d (%d of them)", first, last, count);
    return (count == 1 ? "byte " : "bytes ") + ranges;
}

std::string CheckReportClass::Format(const char *format, ...) {
    char text[512];
    std::va_list arguments;
    va_start(arguments, format);
    // Text longer than 511 characters is cut off.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}
