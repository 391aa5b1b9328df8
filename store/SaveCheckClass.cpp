/*
 * Compares an EDID file's 512-byte image with the image a save of it writes, and gathers one
 * finding per rule that explains changed bytes. The constructor fills one shared report in a fixed
 * order: the base-block rules, then the extension-block rules, then one checksum finding per
 * block. Only then does it let the report name the changed bytes that no rule claimed, and sort
 * the findings; the unexplained step must stay after every rule. GetRuleFindings builds two such
 * checks for one display record and keeps the rule findings they share.
 */
#include "store/SaveCheckClass.h"

#include "model/BaseBlockLayout.h"
#include "model/DisplayClass.h"
#include "model/ExtensionBlockClass.h"
#include "store/BaseBlockCheckClass.h"
#include "store/ExtensionBlockCheckClass.h"

#include <algorithm>
#include <cstring>

namespace {

const int BlockSize = EDIDImage::BlockSize;
const int BlockCount = EDIDImage::BlockCount;
const int ChecksumByte = EDIDImage::ChecksumByte;

} // namespace

SaveCheckClass::SaveCheckClass(const unsigned char *file, const unsigned char *saved)
    : Report(file, saved) {
    BaseBlockCheckClass(Report).Run();
    ExtensionBlockCheckClass(Report).Run();
    CheckChecksums();
    Report.AddUnexplained();
    Report.Sort();
}

// Each block reaches exactly one AddChecksum call. The sum runs over all of the file's bytes in
// the block, checksum included, so it is 0 mod 256 only when the file's own checksum was right.
void SaveCheckClass::CheckChecksums() {
    for (int block = 0; block < BlockCount; block++) {
        const unsigned char *bytes = Report.File() + block * BlockSize;
        const unsigned char *saved = Report.Saved() + block * BlockSize;
        unsigned sum = 0;
        for (int i = 0; i < BlockSize; i++)
            sum += bytes[i];
        ByteSet checksum = CheckReportClass::Span(block * BlockSize + ChecksumByte, 1);
        // A block the model does not decode is written as it came, but for its checksum.
        if (block > 0 && bytes[0] != 0 && std::memcmp(bytes, saved, ChecksumByte) == 0) {
            char name[64];
            // The extension is decoded only to name it in the text, as "block 1 (DI-EXT: Display
            // Information)" in the carried-block test.
            ExtensionBlockClass extension;
            extension.Read(bytes, BlockSize);
            extension.GetText(name, sizeof name);
            Report.AddChecksum(CheckReportClass::Format("block %d (%s) carried unchanged; its checksum "
                                                "corrected",
                                                block, name),
                       checksum);
        } else if (sum % 256 == 0) {
            // A file sum of 0 mod 256 means the file's checksum was right, so the checksum changed
            // only because other bytes of the block changed.
            Report.AddChecksum(CheckReportClass::Format("checksum of block %d recomputed for the changed "
                                                "bytes",
                                                block),
                       checksum);
        } else {
            // Reached when the file's sum is off, unless the block is an unchanged extension; that
            // case takes the first branch even with a wrong checksum.
            Report.AddChecksum(CheckReportClass::Format("checksum of block %d corrected: the file's was "
                                                "wrong",
                                                block),
                       checksum);
        }
    }
}

std::string SaveCheckClass::GetLine(const SaveFinding &finding) {
    return CheckReportClass::FormatBytes(finding.Bytes) + ": " + finding.Text;
}

std::vector<SaveFinding> SaveCheckClass::GetRuleFindings(DisplayClass &display) {
    unsigned char loaded[DisplayClass::ImageSize], edited[DisplayClass::ImageSize];
    display.GetLoadedSaveImage(loaded);
    display.GetSaveImage(edited);
    // Both checks measure against the same image as read. `rules` holds what a save of the record
    // as loaded changes; `save` holds what a save with the user's current edits changes.
    SaveCheckClass rules(display.GetReadImage(), loaded);
    SaveCheckClass save(display.GetReadImage(), edited);
    std::vector<SaveFinding> findings;
    const std::vector<SaveFinding> &made = save.GetFindings();
    for (const SaveFinding &finding : rules.GetFindings()) {
        // Checksums follow every change; notes name no change.
        if (finding.Checksum || finding.Note) continue;
        // An unexplained change has no text to find it by: its bytes still changing stand for it.
        auto stillMade = [&finding](const SaveFinding &other) {
            // An unexplained finding counts as still made when it shares any changed byte with an
            // unexplained finding of the edited save. Any other finding needs a finding with
            // identical text.
            return finding.Unexplained ? other.Unexplained && (finding.Bytes & other.Bytes).any()
                                       : !other.Unexplained && other.Text == finding.Text;
        };
        if (std::any_of(made.begin(), made.end(), stillMade)) findings.push_back(finding);
    }
    return findings;
}
