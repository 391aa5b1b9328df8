/*
 * Explains, one extension block at a time, how the file as read (File) becomes the image that is
 * saved (Saved). Each change is added to the CheckReportClass report together with the byte spans
 * it touches. Run walks blocks 1 to MaxBlocks and dispatches on each block's tag. The per-type
 * checks use CheckDataBlocks, CheckTimings and CheckCodes, which follow the saved layout: they
 * track where each kept element lands (`to`, `written`, `kept`) and compare that position with
 * where it was read. Each block's checks end with CheckTail, which adds only the zeroed bytes that
 * no earlier line already explains.
 */
#include "store/ExtensionBlockCheckClass.h"

#include "model/BaseBlockLayout.h"
#include "model/DataBlockKinds.h"
#include "model/ExtensionBlockClass.h"
#include "model/ExtensionBlockLayout.h"
#include "model/StandardResolutionClass.h"
#include "store/DetailedTimingCheckClass.h"

#include <algorithm>
#include <cstring>

namespace {

const int BlockSize = EDIDImage::BlockSize;
const int ChecksumByte = EDIDImage::ChecksumByte;
const int ExtensionCount = BaseBlock::ExtensionCount;
const int MaxBlocks = EDIDImage::LastExtension;
const int TimingSize = DetailedTimingCheckClass::Size;
const int MaxTimings = ExtensionLayout::MaxDetailedTimings;
// Bytes per standard timing code and, below, per CVT timing code.
const int CodeSize = 2;
const int MaxCodes = ExtensionLayout::MaxStandardTimings;
const int CVTCodeSize = 3;

const int FirstDisplayID2Version = ExtensionLayout::FirstDisplayID2Version;
const int DefaultTag = 0x00;

// CEA-861: the flags of byte 3.
const int CEAFirstDataBlock = ExtensionLayout::CEAFirstDataBlock;
const int CEAPayload = ExtensionLayout::CEAPayload;
// The masks split byte 3 into the native timing count (bits 3-0), the two YCbCr bits (5-4), basic
// audio (6) and underscan (7); CheckCEA applies them to the XOR of read and saved bytes.
const int NativeCountBits = 0x0F;
const int YCbCrBits = 0x30;
const int BasicAudioBit = 0x40;
const int UnderscanBit = 0x80;

const int VTBContents = ExtensionLayout::VTBContents;
const int VTBPayload = ExtensionLayout::VTBPayload;
const int DisplayIDBlocks = ExtensionLayout::DisplayIDBlocks;
const int DisplayIDPayload = ExtensionLayout::DisplayIDPayload;

const char *Plural(int n) {
    return n == 1 ? "" : "s";
}

// True when every byte before the checksum byte is 0xFF; the checksum byte itself is not looked
// at.
bool IsErased(const unsigned char *block) {
    for (int i = 0; i < ChecksumByte; i++)
        if (block[i] != 0xFF) return false;
    return true;
}

} // namespace

// File and Saved are full images taken from the report, indexed by block * BlockSize.
ExtensionBlockCheckClass::ExtensionBlockCheckClass(CheckReportClass &report)
    : Report(report), File(report.File()), Saved(report.Saved()) {}

// The type comes from the block's tag byte in File; an unknown tag gets none, as in "block 2: ",
// while a CEA-861 block gives "block 2 (CEA-861): ".
std::string ExtensionBlockCheckClass::Label(int block) const {
    const char *type = "";
    switch (File[block * BlockSize]) {
    case ExtensionBlockClass::CEA861Tag: type = " (CEA-861)"; break;
    case ExtensionBlockClass::VTBEXTTag: type = " (VTB-EXT)"; break;
    case ExtensionBlockClass::DisplayIDTag: type = " (DisplayID)"; break;
    }
    return CheckReportClass::Format("block %d%s: ", block, type);
}

void ExtensionBlockCheckClass::Run() {
    // The base block's extension count, as read.
    int announced = File[ExtensionCount];
    Report.Add(CheckReportClass::Format("extension count %d written as %d: at most three extension "
                                        "blocks are kept",
                                        announced, MaxBlocks),
               CheckReportClass::Span(ExtensionCount, 1));
    for (int block = 1; block <= MaxBlocks; block++) {
        const unsigned char *bytes = File + block * BlockSize;
        ByteSet whole = CheckReportClass::Span(block * BlockSize, BlockSize);
        // With an announced count of 1, blocks 2 and 3 are each reported as dropped and get no
        // other check; with a count of 0 all three are.
        if (block > announced) {
            Report.Add(
                CheckReportClass::Format("block %d dropped: the extension count announces %d "
                                         "block%s",
                                         block, announced, Plural(announced)),
                whole);
            continue;
        }
        // Only when block 1 is the sole announced block; erased blocks elsewhere go through the
        // tag dispatch.
        if (block == 1 && announced == 1 && IsErased(bytes)) {
            Report.Add("block 1 of erased bytes (FF) replaced by an empty CEA-861 block: an erased "
                       "block announces no extension",
                       whole);
            continue;
        }
        // Tags other than these four get no lines here, and CheckTail is not run for them.
        switch (bytes[0]) {
        case ExtensionBlockClass::CEA861Tag: CheckCEA(block); break;
        case ExtensionBlockClass::VTBEXTTag: CheckVTB(block); break;
        case ExtensionBlockClass::DisplayIDTag:
            // The version byte chooses between the older DisplayID layout and the checks for
            // version 2 and later.
            if (bytes[1] < FirstDisplayID2Version)
                CheckDisplayID(block);
            else
                CheckDisplayID2(block);
            break;
        case DefaultTag:
            Report.Add(Label(block) + "a block with tag 0 is written as zeros", whole);
            break;
        }
    }
}

void ExtensionBlockCheckClass::CheckCEA(int block) {
    const int base = block * BlockSize;
    const unsigned char *file = File + base, *saved = Saved + base;
    std::string label = Label(block);
    Report.Add(label + CheckReportClass::Format("revision %d written as 3", file[1]),
               CheckReportClass::Span(base + 1, 1));
    int offset = file[2];
    // Everything from byte 2 up to the checksum is blamed on the offset, and no other checks run
    // for this block.
    if (offset < CEAFirstDataBlock) {
        Report.Add(label + CheckReportClass::Format("offset %d below 4: the block is read without "
                                                    "data blocks or detailed timings",
                                                    offset),
                   CheckReportClass::Span(base + 2, ChecksumByte - 2));
        return;
    }
    // Fields are header size, length byte, length mask and maximum length, in the order
    // CheckDataBlocks uses them; the CEA length sits in the masked bits of the header's first
    // byte.
    static const DataBlockLayout layout = {CEAHeader::Size, 0, CEAHeader::LengthMask,
                                           CEAHeader::MaxLength};
    // The data block area runs from byte 4 up to the offset, capped at CEAPayload, and is
    // rewritten from byte 4. An offset of 20 gives a 16-byte area.
    int written =
        CheckDataBlocks(block, layout, CEAFirstDataBlock,
                        std::min(offset - CEAFirstDataBlock, CEAPayload), CEAFirstDataBlock);
    Report.Add(label + CheckReportClass::Format("offset of the detailed timings %d written as %d: "
                                                "they follow the data blocks",
                                                offset, saved[2]),
               CheckReportClass::Span(base + 2, 1));
    int flags = file[3] ^ saved[3];
    ByteSet flagsByte = CheckReportClass::Span(base + 3, 1);
    if (flags & NativeCountBits)
        Report.Add(label + "number of native detailed timings (byte 3 bits 3-0) written as 0",
                   flagsByte);
    if (flags & YCbCrBits)
        Report.Add(label + "YCbCr 4:4:4 and 4:2:2 bits cleared: they are kept only beside an "
                           "HDMI support data block",
                   flagsByte);
    if (flags & BasicAudioBit)
        Report.Add(label + (saved[3] & BasicAudioBit
                                ? "basic audio bit set: the block has an audio or speaker data "
                                  "block"
                                : "basic audio bit cleared: the block has no audio or speaker "
                                  "data block"),
                   flagsByte);
    if (flags & UnderscanBit)
        Report.Add(label +
                       (saved[3] & UnderscanBit ? "underscan bit set" : "underscan bit cleared") +
                       ": it follows the IT scan behaviour of the video capability data block",
                   flagsByte);
    // Timings are read from the stored offset but written right after the packed data blocks, so
    // `from` and `to` differ whenever data blocks shrank.
    int from = std::min(offset, ChecksumByte);
    int to = std::min(CEAFirstDataBlock + written, ChecksumByte);
    int size = ChecksumByte - from;
    int kept = CheckTimings(block, from, size, std::min(MaxTimings, size / TimingSize), to,
                            "they follow the data blocks");
    // The written contents end after the kept timings.
    CheckTail(block, to + kept * TimingSize);
}

void ExtensionBlockCheckClass::CheckVTB(int block) {
    const int base = block * BlockSize;
    const unsigned char *file = File + base, *saved = Saved + base;
    std::string label = Label(block);
    Report.Add(label + CheckReportClass::Format("version %d written as 1", file[1]),
               CheckReportClass::Span(base + 1, 1));
    // The header counts the detailed timings (byte 2), CVT codes (byte 3) and standard timing
    // codes (byte 4) in that order.
    int timings = file[2], cvt = file[3], codes = file[4];
    int size = std::min(TimingSize * timings, VTBPayload);
    int kept = CheckTimings(block, VTBContents, size, std::min(MaxTimings, size / TimingSize),
                            VTBContents, "detailed timings are written without gaps");
    Report.Add(label + CheckReportClass::Format("count of detailed timings %d written as %d",
                                                timings, saved[2]),
               CheckReportClass::Span(base + 2, 1));
    // The CVT codes are located after the declared number of timings, not the kept number, because
    // that is where they sit in the file.
    int cvtStart = VTBContents + TimingSize * timings;
    ByteSet cvtBytes = CheckReportClass::Span(base + 3, 1);
    // Bytes 3 is always blamed; the codes themselves are only when they start inside the block,
    // and the span stops at the checksum byte.
    if (cvtStart < ChecksumByte)
        cvtBytes |= CheckReportClass::Span(base + cvtStart,
                                           std::min(CVTCodeSize * cvt, ChecksumByte - cvtStart));
    Report.Add(label + CheckReportClass::Format("%d CVT timing code%s dropped: the model has no "
                                                "item for them",
                                                cvt, Plural(cvt)),
               cvtBytes);
    // Standard codes are read right after the CVT codes, limited by the bytes left and by
    // MaxCodes.
    int from = std::min(cvtStart + CVTCodeSize * cvt, ChecksumByte);
    int count = std::min(std::min(ChecksumByte - from, CodeSize * codes) / CodeSize, MaxCodes);
    // Since the CVT codes are dropped, the standard codes are written directly after the kept
    // timings.
    int to = std::min(VTBContents + kept * TimingSize, ChecksumByte);
    CheckCodes(block, from, count, to);
    Report.Add(label + CheckReportClass::Format("count of standard timings %d written as %d", codes,
                                                saved[4]),
               CheckReportClass::Span(base + 4, 1));
    // The saved count of codes decides where the written contents end.
    CheckTail(block, to + saved[4] * CodeSize);
}

void ExtensionBlockCheckClass::CheckDisplayID(int block) {
    const int base = block * BlockSize;
    const unsigned char *file = File + base, *saved = Saved + base;
    std::string label = Label(block);
    Report.Add(label + CheckReportClass::Format("version %d.%d written as 1.2", file[1] >> 4,
                                                file[1] & 0x0F),
               CheckReportClass::Span(base + 1, 1));
    Report.Add(label + CheckReportClass::Format("product type %d written as 0", file[3]),
               CheckReportClass::Span(base + 3, 1));
    Report.Add(label + CheckReportClass::Format("extension count %d written as 0", file[4]),
               CheckReportClass::Span(base + 4, 1));
    int length = file[2];
    // The length is a full byte at LengthByte; a data block can hold at most the payload minus its
    // own header.
    static const DataBlockLayout layout = {DIDHeader::Size, DIDHeader::LengthByte, 0xFF,
                                           DisplayIDPayload - DIDHeader::Size};
    int written = CheckDataBlocks(block, layout, DisplayIDBlocks,
                                  std::min(length, DisplayIDPayload), DisplayIDBlocks);
    Report.Add(label + CheckReportClass::Format("section length %d written as %d: the length of "
                                                "the data blocks kept",
                                                length, saved[2]),
               CheckReportClass::Span(base + 2, 1));
    // The saved checksum sits right after the kept data blocks; the one read is also marked when
    // the declared length puts it inside the block.
    ByteSet checksums = CheckReportClass::Span(base + DisplayIDBlocks + written, 1);
    if (DisplayIDBlocks + length < ChecksumByte)
        checksums |= CheckReportClass::Span(base + DisplayIDBlocks + length, 1);
    Report.AddChecksum(label + "section checksum recomputed", checksums);
    // The contents end one byte after the data blocks, past the section checksum.
    CheckTail(block, DisplayIDBlocks + written + 1);
}

void ExtensionBlockCheckClass::CheckDisplayID2(int block) {
    const int base = block * BlockSize;
    const unsigned char *file = File + base;
    // Any change to the block's contents means it is not carried as read, and no notes are added.
    if (std::memcmp(file, Saved + base, ChecksumByte) != 0) return;
    std::string label = Label(block) + "carried as read: ";
    int length = file[ExtensionLayout::DisplayIDLengthByte];
    if (length > DisplayIDPayload) {
        Report.AddNote(label + CheckReportClass::Format("section length %d runs past the block "
                                                        "(at most %d)",
                                                        length, DisplayIDPayload),
                       CheckReportClass::Span(base + ExtensionLayout::DisplayIDLengthByte, 1));
        // Clamped so the data block walk below stays inside the block.
        length = DisplayIDPayload;
    } else {
        int sum = 0;
        // Bytes from the version byte through the section's checksum byte must sum to a multiple
        // of 256.
        for (int at = ExtensionLayout::DisplayIDVersionByte; at <= DisplayIDBlocks + length; at++)
            sum += file[at];
        if (sum % 256 != 0)
            Report.AddNote(label + "section checksum wrong",
                           CheckReportClass::Span(base + DisplayIDBlocks + length, 1));
    }
    // Data blocks as the reader walks them; one that claims more than the section holds.
    for (int p = 0; p + DIDHeader::Size <= length;) {
        const unsigned char *header = file + DisplayIDBlocks + p;
        int claimed = header[DIDHeader::LengthByte];
        // A zero tag with zero length is a header-sized filler and is stepped over.
        if (header[DIDHeader::TagByte] == 0 && claimed == 0) {
            p += DIDHeader::Size;
            continue;
        }
        int room = length - p - DIDHeader::Size;
        if (claimed > room) {
            Report.AddNote(
                label + CheckReportClass::Format("data block at byte %d runs past the "
                                                 "section (%d bytes, %d left)",
                                                 DisplayIDBlocks + p, claimed + DIDHeader::Size,
                                                 room + DIDHeader::Size),
                CheckReportClass::Span(base + DisplayIDBlocks + p, room + DIDHeader::Size));
            // The walk stops at the first overrun; no later block offset can be trusted.
            break;
        }
        p += claimed + DIDHeader::Size;
    }
}

// Walks the `size`-byte area at `from` as the writer does: zero fillers (tag and length both zero)
// are dropped, other blocks are cut to the smallest of their length, the room left and MaxLength,
// and all are packed one after another from `to`. Returns the bytes written. With a header size of
// 1, a 4-byte block at 0, a filler at 4 and a 3-byte block at 5, the second block lands at to + 4
// and is marked as moved.
int ExtensionBlockCheckClass::CheckDataBlocks(int block, const DataBlockLayout &layout, int from,
                                              int size, int to) {
    const int base = block * BlockSize;
    const unsigned char *file = File + base, *saved = Saved + base;
    std::string label = Label(block);
    ByteSet filler, moved;
    int p = 0, written = 0;
    while (p + layout.HeaderSize <= size) {
        const unsigned char *header = file + from + p;
        int length = header[layout.LengthByte] & layout.LengthMask;
        int room = size - p - layout.HeaderSize;
        int kept = std::min(std::min(length, room), layout.MaxLength);
        int bytes = kept + layout.HeaderSize;
        if (header[0] == 0 && length == 0) {
            filler |= CheckReportClass::Span(base + from + p, bytes);
            p += bytes;
            continue;
        }
        int at = to + written;
        // A cut block has its length byte marked both where it was read and where it is written.
        if (kept != length)
            Report.Add(label + CheckReportClass::Format("data block at byte %d runs past its area: "
                                                        "cut to %d bytes, its length written so",
                                                        from + p, bytes),
                       CheckReportClass::Span(base + from + p + layout.LengthByte, 1) |
                           CheckReportClass::Span(base + at + layout.LengthByte, 1));
        // A moved block marks both its source and its destination bytes.
        if (at != from + p)
            moved |= CheckReportClass::Span(base + from + p, bytes) |
                     CheckReportClass::Span(base + at, bytes);
        written += bytes;
        p += bytes;
    }
    // Each summary line is added once, with the bytes collected over the whole area; either set
    // may be empty.
    Report.Add(label + "zero filler between data blocks dropped", filler);
    Report.Add(label + "data blocks moved up: they are written one after another", moved);
    (void)saved;
    return written;
}

// Walks descriptors of TimingSize bytes in the `size` bytes at `from`, stopping after `capacity`
// kept timings. Descriptors that are not timings are dropped, silently when all zero; timings the
// model cannot hold are dropped with their reason; kept ones are placed at to + kept * TimingSize.
// Returns the number kept, which callers use to find where the next contents start.
int ExtensionBlockCheckClass::CheckTimings(int block, int from, int size, int capacity, int to,
                                           const char *order) {
    const int base = block * BlockSize;
    std::string label = Label(block);
    int kept = 0;
    for (int at = from; at + TimingSize <= from + size && kept < capacity; at += TimingSize) {
        const unsigned char *bytes = File + base + at;
        DetailedTimingCheckClass timing(bytes);
        ByteSet span = CheckReportClass::Span(base + at, TimingSize);
        if (!timing.IsTiming()) {
            bool empty =
                std::all_of(bytes, bytes + TimingSize, [](unsigned char b) { return b == 0; });
            if (!empty)
                Report.Add(label + "display descriptor among the detailed timings dropped: only "
                                   "timings are read there",
                           span);
            continue;
        }
        if (!timing.IsKept()) {
            Report.Add(label + "detailed timing " + timing.GetName() +
                           " dropped: the model cannot hold " + timing.GetDropReason(),
                       span);
            continue;
        }
        int target = to + kept++ * TimingSize;
        // When the saved bytes at the target do not start with the same 12 bytes as the timing
        // read, it gets no moved line and no field report here, though it still counts as kept.
        if (std::memcmp(bytes, Saved + base + target, 12) != 0) continue;
        if (target != at)
            Report.Add(label + "detailed timing " + timing.GetName() +
                           CheckReportClass::Format(" moved from bytes %d-%d to %d-%d: ", base + at,
                                                    base + at + TimingSize - 1, base + target,
                                                    base + target + TimingSize - 1) +
                           order,
                       span | CheckReportClass::Span(base + target, TimingSize));
        // Field differences are reported at the timing's written position.
        timing.ReportFields(Report, label, base + target);
    }
    return kept;
}

void ExtensionBlockCheckClass::CheckCodes(int block, int from, int count, int to) {
    const int base = block * BlockSize;
    std::string label = Label(block);
    ByteSet moved, invalid;
    std::string invalidCodes;
    int kept = 0;
    for (int i = 0; i < count; i++) {
        int at = from + i * CodeSize;
        const unsigned char *code = File + base + at;
        StandardResolutionClass resolution;
        unsigned char written[CodeSize];
        // A code counts as valid only when StandardResolutionClass can both read it and write it
        // back.
        if (!resolution.Read(code, CodeSize) || !resolution.Write(written, CodeSize)) {
            invalid |= CheckReportClass::Span(base + at, CodeSize);
            // Entries are separated by ", ", giving text such as "XX YY, XX YY".
            invalidCodes += CheckReportClass::Format(
                "%s%02X %02X", invalidCodes.empty() ? "" : ", ", code[0], code[1]);
            continue;
        }
        // Valid codes are packed from `to`, so each dropped code moves every later one up by
        // CodeSize.
        int target = to + kept++ * CodeSize;
        if (target != at)
            moved |= CheckReportClass::Span(base + at, CodeSize) |
                     CheckReportClass::Span(base + target, CodeSize);
    }
    Report.Add(
        label + "standard timing codes that are no valid standard timing dropped: " + invalidCodes,
        invalid);
    Report.Add(label + "standard timings moved up: they follow the detailed timings", moved);
}

// Every byte from `end` up to the checksum byte that is zero in Saved is collected; a negative
// `end` starts at byte 0 of the block.
void ExtensionBlockCheckClass::CheckTail(int block, int end) {
    const int base = block * BlockSize;
    ByteSet tail;
    for (int at = std::max(end, 0); at < ChecksumByte; at++)
        if (Saved[base + at] == 0) tail[base + at] = true;
    // Bytes a dropped or moved element already accounts for need no second line.
    Report.Add(Label(block) + "bytes after the written contents left zero",
               tail & ~Report.GetExplained());
}
