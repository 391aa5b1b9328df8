#include "store/DetailedTimingCheckClass.h"

namespace {

// Byte 17 of a descriptor.
const int FlagsByte = 17;
const int SyncTypeBits = 0x18;
const int StereoBits = 0x61;

// The validity tests of a timing with the name of what each judges.
struct Field {
    bool (DetailedResolutionClass::*Valid)() const;
    long long (*Value)(const DetailedResolutionClass &);
    const char *Name;
};

const Field Fields[] = {
    {&DetailedResolutionClass::IsValidHActive,
     [](const DetailedResolutionClass &r) -> long long { return r.GetHActive(); },
     "horizontal active pixels"},
    {&DetailedResolutionClass::IsValidHFront,
     [](const DetailedResolutionClass &r) -> long long { return r.GetHFront(); },
     "horizontal front porch"},
    {&DetailedResolutionClass::IsValidHSync,
     [](const DetailedResolutionClass &r) -> long long { return r.GetHSync(); },
     "horizontal sync width"},
    {&DetailedResolutionClass::IsValidHBack,
     [](const DetailedResolutionClass &r) -> long long { return r.GetHBack(); },
     "horizontal back porch"},
    {&DetailedResolutionClass::IsValidHBlank,
     [](const DetailedResolutionClass &r) -> long long { return r.GetHBlank(); },
     "horizontal blanking"},
    {&DetailedResolutionClass::IsValidHTotal,
     [](const DetailedResolutionClass &r) -> long long { return r.GetHTotal(); },
     "horizontal total"},
    {&DetailedResolutionClass::IsValidVActive,
     [](const DetailedResolutionClass &r) -> long long { return r.GetVActive(); },
     "vertical active lines"},
    {&DetailedResolutionClass::IsValidVFront,
     [](const DetailedResolutionClass &r) -> long long { return r.GetVFront(); },
     "vertical front porch"},
    {&DetailedResolutionClass::IsValidVSync,
     [](const DetailedResolutionClass &r) -> long long { return r.GetVSync(); },
     "vertical sync width"},
    {&DetailedResolutionClass::IsValidVBack,
     [](const DetailedResolutionClass &r) -> long long { return r.GetVBack(); },
     "vertical back porch"},
    {&DetailedResolutionClass::IsValidVBlank,
     [](const DetailedResolutionClass &r) -> long long { return r.GetVBlank(); },
     "vertical blanking"},
    {&DetailedResolutionClass::IsValidVTotal,
     [](const DetailedResolutionClass &r) -> long long { return r.GetVTotal(); }, "vertical total"},
    {&DetailedResolutionClass::IsValidPClock,
     [](const DetailedResolutionClass &r) -> long long { return r.GetPClock(); },
     "pixel clock (10 kHz)"},
    {&DetailedResolutionClass::IsValidVRate,
     [](const DetailedResolutionClass &r) -> long long { return r.GetVRate(); },
     "refresh rate (mHz)"},
    {&DetailedResolutionClass::IsValidHRate,
     [](const DetailedResolutionClass &r) -> long long { return r.GetHRate(); },
     "horizontal rate (Hz)"},
};

int ImageWidth(const unsigned char *d) {
    return d[12] | (d[14] & 0xF0) << 4;
}

int ImageHeight(const unsigned char *d) {
    return d[13] | (d[14] & 0x0F) << 8;
}

} // namespace

DetailedTimingCheckClass::DetailedTimingCheckClass(const unsigned char *descriptor)
    : Bytes(descriptor), Resolution(0) {
    Timing = (descriptor[0] | descriptor[1]) != 0;
    unsigned char written[Size];
    Kept = Resolution.Read(descriptor, Size) && Resolution.Write(written, Size);
}

std::string DetailedTimingCheckClass::GetName() const {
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
    for (const Field &field : Fields) {
        if ((Resolution.*field.Valid)()) continue;
        if (!reason.empty()) reason += ", ";
        reason += CheckReportClass::Format("%s %lld", field.Name, field.Value(Resolution));
    }
    return reason.empty() ? "rates out of range" : reason;
}

void DetailedTimingCheckClass::ReportFields(CheckReportClass &report, const std::string &where,
                                            int at) const {
    const unsigned char *saved = report.Saved() + at;
    std::string name = where + "detailed timing " + GetName();
    if (ImageWidth(Bytes) != ImageWidth(saved) || ImageHeight(Bytes) != ImageHeight(saved))
        report.Add(CheckReportClass::Format("%s: image size %dx%d mm written as %dx%d mm",
                                            name.c_str(), ImageWidth(Bytes), ImageHeight(Bytes),
                                            ImageWidth(saved), ImageHeight(saved)),
                   CheckReportClass::Span(at + 12, 3));
    report.Add(name + ": border pixels are not kept", CheckReportClass::Span(at + 15, 2));
    int flags = Bytes[FlagsByte] ^ saved[FlagsByte];
    if (flags & SyncTypeBits)
        report.Add(name + ": sync type written as digital separate sync",
                   CheckReportClass::Span(at + FlagsByte, 1));
    if (flags & StereoBits)
        report.Add(name + ": stereo bit 0 without bits 6-5 (no stereo mode) cleared",
                   CheckReportClass::Span(at + FlagsByte, 1));
}
