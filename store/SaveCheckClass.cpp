#include "store/SaveCheckClass.h"

#include "model/ExtensionBlockClass.h"
#include "store/BaseBlockCheckClass.h"
#include "store/ExtensionBlockCheckClass.h"

namespace {

const int BlockSize = 128;
const int BlockCount = 4;
const int ChecksumByte = 127;

// Blocks the model carries byte for byte: neither CEA-861, VTB-EXT, version 1 DisplayID nor
// Default.
bool IsCarried(const unsigned char *block) {
    ExtensionBlockClass extension;
    return extension.Read(block, BlockSize) && !extension.IsKnownType();
}

} // namespace

SaveCheckClass::SaveCheckClass(const unsigned char *file, const unsigned char *saved)
    : Report(file, saved) {
    BaseBlockCheckClass(Report).Run();
    ExtensionBlockCheckClass(Report).Run();
    CheckChecksums();
    Report.AddUnexplained();
    Report.Sort();
}

void SaveCheckClass::CheckChecksums() {
    for (int block = 0; block < BlockCount; block++) {
        const unsigned char *file = Report.File();
        const unsigned char *bytes = file + block * BlockSize;
        unsigned sum = 0;
        for (int i = 0; i < BlockSize; i++)
            sum += bytes[i];
        ByteSet checksum = CheckReportClass::Span(block * BlockSize + ChecksumByte, 1);
        if (block > 0 && block <= file[126] && IsCarried(bytes)) {
            char name[64];
            ExtensionBlockClass extension;
            extension.Read(bytes, BlockSize);
            extension.GetText(name, sizeof name);
            Report.Add(CheckReportClass::Format("block %d (%s) carried unchanged; its checksum "
                                                "corrected",
                                                block, name),
                       checksum);
        } else if (sum % 256 == 0) {
            Report.Add(CheckReportClass::Format("checksum of block %d recomputed for the changed "
                                                "bytes",
                                                block),
                       checksum);
        } else {
            Report.Add(CheckReportClass::Format("checksum of block %d corrected: the file's was "
                                                "wrong",
                                                block),
                       checksum);
        }
    }
}

std::string SaveCheckClass::GetLine(const SaveFinding &finding) {
    return CheckReportClass::FormatBytes(finding.Bytes) + ": " + finding.Text;
}
