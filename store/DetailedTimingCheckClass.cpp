/*
 * Judges what a save does to one 18-byte detailed timing descriptor. The constructor has the
 * model's resolution class read the descriptor and write it back, and that decides whether the
 * timing is kept. GetName labels the timing from its raw bytes. GetDropReason walks the Fields
 * table to say which values the model rejected. ReportFields compares the image size, border and
 * flag bytes with the same place in the saved image and adds a finding for each that differs. The
 * descriptor bytes are only pointed to, so they must outlive the object.
 */
#include "store/DetailedTimingCheckClass.h"

#include "model/Unset.h"

namespace {

// Byte 17 of a descriptor.
const int FlagsByte = 17;
const int SyncTypeBits = 0x18;
const int StereoBits = 0x61;

// The validity tests of a timing with what each judges: first the values the descriptor holds,
// then those derived from them, which say nothing new while a held value is wrong.
struct Field {
    // Valid and Value must name the same quantity, because GetDropReason prints Value's result
    // whenever Valid fails.
    bool (DetailedResolutionClass::*Valid)() const;
    long long (*Value)(const DetailedResolutionClass &);
    const char *Name;
    bool Held;
};

using R = const DetailedResolutionClass &;
// Within each group, GetDropReason lists faults in the order of this table.
const Field Fields[] = {
    {&DetailedResolutionClass::IsValidHActive, [](R r) -> long long { return r.GetHActive(); },
     "horizontal active pixels", true},
    {&DetailedResolutionClass::IsValidHFront, [](R r) -> long long { return r.GetHFront(); },
     "horizontal front porch", true},
    {&DetailedResolutionClass::IsValidHSync, [](R r) -> long long { return r.GetHSync(); },
     "horizontal sync width", true},
    {&DetailedResolutionClass::IsValidHBlank, [](R r) -> long long { return r.GetHBlank(); },
     "horizontal blanking", true},
    {&DetailedResolutionClass::IsValidVActive, [](R r) -> long long { return r.GetVActive(); },
     "vertical active lines", true},
    {&DetailedResolutionClass::IsValidVFront, [](R r) -> long long { return r.GetVFront(); },
     "vertical front porch", true},
    {&DetailedResolutionClass::IsValidVSync, [](R r) -> long long { return r.GetVSync(); },
     "vertical sync width", true},
    {&DetailedResolutionClass::IsValidVBlank, [](R r) -> long long { return r.GetVBlank(); },
     "vertical blanking", true},
    {&DetailedResolutionClass::IsValidPClock, [](R r) -> long long { return r.GetPClock(); },
     "pixel clock (10 kHz)", true},
    {&DetailedResolutionClass::IsValidHBack, [](R r) -> long long { return r.GetHBack(); },
     "horizontal back porch", false},
    {&DetailedResolutionClass::IsValidHTotal, [](R r) -> long long { return r.GetHTotal(); },
     "horizontal total", false},
    {&DetailedResolutionClass::IsValidVBack, [](R r) -> long long { return r.GetVBack(); },
     "vertical back porch", false},
    {&DetailedResolutionClass::IsValidVTotal, [](R r) -> long long { return r.GetVTotal(); },
     "vertical total", false},
    {&DetailedResolutionClass::IsValidVRate, [](R r) -> long long { return r.GetVRate(); },
     "refresh rate (mHz)", false},
    {&DetailedResolutionClass::IsValidHRate, [](R r) -> long long { return r.GetHRate(); },
     "horizontal rate (Hz)", false},
};

int ImageWidth(const unsigned char *d) {
    // The low eight bits come from byte 12 and the top four from the high nibble of byte 14. Bytes
    // 0x40 and 0x31 give 0x340, 832 mm.
    return d[12] | (d[14] & 0xF0) << 4;
}

int ImageHeight(const unsigned char *d) {
    // Same scheme, with byte 13 and the low nibble of byte 14. Bytes 0x10 and 0x31 give 0x110, 272
    // mm.
    return d[13] | (d[14] & 0x0F) << 8;
}

} // namespace

DetailedTimingCheckClass::DetailedTimingCheckClass(const unsigned char *descriptor)
    : Bytes(descriptor), Resolution(0) {
    // A nonzero value in either clock byte marks a timing; a clock of zero makes IsTiming false.
    Timing = (descriptor[0] | descriptor[1]) != 0;
    unsigned char written[Size];
    // The timing counts as kept only when both reading it and writing it back succeed. The written
    // bytes themselves are thrown away.
    Kept = Resolution.Read(descriptor, Size) && Resolution.Write(written, Size);
}

std::string DetailedTimingCheckClass::GetName() const {
    // The pixel clock is little-endian in 10 kHz units, so 14850 prints as 148.50 MHz. Width and
    // height take their top four bits from the high nibbles of bytes 4 and 7. When bit 7 of the
    // flags byte is set, the stored height is doubled and marked "i": 1920x540 reads as
    // 1920x1080i.
    int clock = Bytes[0] | Bytes[1] << 8;
    int width = Bytes[2] | (Bytes[4] & 0xF0) << 4;
    int height = Bytes[5] | (Bytes[7] & 0xF0) << 4;
    bool interlaced = (Bytes[FlagsByte] & 0x80) != 0;
    return CheckReportClass::Format("%dx%d%s at %d.%02d MHz", width,
                                    interlaced ? 2 * height : height, interlaced ? "i" : "",
                                    clock / 100, clock % 100);
}

std::string DetailedTimingCheckClass::GetDropReason() const {
    std::string reason;
    // Held values are tried first. If any of them fails, its list is returned and derived values
    // are never listed. Only when every held value passes is the derived pass reached.
    for (bool held : {true, false}) {
        for (const Field &field : Fields) {
            if (field.Held != held || (Resolution.*field.Valid)()) continue;
            long long value = field.Value(Resolution);
            if (!reason.empty()) reason += ", ";
            // An unset value is named without a number.
            reason += value == Unset64 ? CheckReportClass::Format("%s", field.Name)
                                       : CheckReportClass::Format("%s %lld", field.Name, value);
        }
        if (!reason.empty()) return reason;
    }
    // This is the fallback when every test in the table passes.
    return "its rates";
}

void DetailedTimingCheckClass::ReportFields(CheckReportClass &report, const std::string &where,
                                            int at) const {
    // The saved descriptor is read at the same image offset, so at must be where this timing sits
    // in the saved image.
    const unsigned char *saved = report.Saved() + at;
    std::string name = where + "detailed timing " + GetName();
    // report.Add keeps only bytes that really changed, so this message about decoded sizes is tied
    // to bytes 12-14 of the descriptor.
    if (ImageWidth(Bytes) != ImageWidth(saved) || ImageHeight(Bytes) != ImageHeight(saved))
        report.Add(CheckReportClass::Format("%s: image size %dx%d mm written as %dx%d mm",
                                            name.c_str(), ImageWidth(Bytes), ImageHeight(Bytes),
                                            ImageWidth(saved), ImageHeight(saved)),
                   CheckReportClass::Span(at + 12, 3));
    if (Bytes[15] != saved[15] || Bytes[16] != saved[16])
        report.Add(name + ": border pixels are not kept", CheckReportClass::Span(at + 15, 2));
    // XOR leaves set only the flag bits the save altered. Each mask is tested on its own, so one
    // byte can yield two findings.
    int flags = Bytes[FlagsByte] ^ saved[FlagsByte];
    if (flags & SyncTypeBits)
        report.Add(name + ": sync type written as digital separate sync",
                   CheckReportClass::Span(at + FlagsByte, 1));
    if (flags & StereoBits)
        report.Add(name + ": stereo bit 0 without bits 6-5 (no stereo mode) cleared",
                   CheckReportClass::Span(at + FlagsByte, 1));
}
