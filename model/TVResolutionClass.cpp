#include "model/TVResolutionClass.h"

#include "model/TVCodeTable.h"
#include "model/Unset.h"
#include "model/VideoCodeChooserClass.h"

namespace {

constexpr VideoCodeChooserClass Chooser(&TVModeCodes[0][0], TVModeCount, TVModeFormatCount,
                                        nullptr);

// Only codes 1..64 fit beside the native flag in seven bits.
bool CodeAllowsNative(int code) {
    return code >= 1 && code <= 64;
}

} // namespace

TVResolutionClass::TVResolutionClass()
    : Mode(0), Format(0), Code(1), OtherCode(Unset), Native(false) {}

// Bit 7 is the native flag when the other seven bits hold 1..64; otherwise the whole byte is the
// code. Bytes 00 and 80 hold no code and do not decode to a valid descriptor.
bool TVResolutionClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 1) return false;
    int byte = data[0];
    if ((byte & 0x7F) <= 64) {
        Code = byte & 0x7F;
        Native = (byte & 0x80) != 0;
    } else {
        Code = byte;
        Native = false;
    }
    if (Chooser.Find(Code, Mode, Format)) {
        OtherCode = Unset;
    } else {
        Mode = TVOtherMode;
        Format = Unset;
        OtherCode = Code;
    }
    return true;
}

// The native bit is written only beside a code that leaves bit 7 free; any other code would
// become a different code.
bool TVResolutionClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < 1 || !IsValid()) return false;
    data[0] = static_cast<unsigned char>(Code | (Native && CodeAllowsNative(Code) ? 0x80 : 0));
    return true;
}

bool TVResolutionClass::IsModeValid() const {
    return Chooser.IsRow(Mode);
}

bool TVResolutionClass::IsFormatValid() const {
    return Chooser.GetCell(Mode, Format) != 0;
}

bool TVResolutionClass::IsCodeValid() const {
    return Code >= 1 && Code <= 255;
}

bool TVResolutionClass::IsValid() {
    return IsModeValid() && IsCodeValid();
}

bool TVResolutionClass::IsKnown() {
    return IsCodeValid() && GetTVCodeInfo(Code).Shown != 0;
}

// A code that is not valid keeps the flag, so that clearing the code does not clear it.
bool TVResolutionClass::CanNative() {
    return !IsCodeValid() || CodeAllowsNative(Code);
}

bool TVResolutionClass::IsOther() {
    return Mode == TVOtherMode;
}

bool TVResolutionClass::GetText(char *buffer, int size) {
    return IsValid() && Chooser.GetCodeText(Code, buffer, size);
}

bool TVResolutionClass::GetModeText(int row, char *buffer, int size) {
    return Chooser.GetRowText(row, buffer, size);
}

bool TVResolutionClass::GetFormatText(int index, char *buffer, int size) {
    return Chooser.GetCellText(Mode, index, buffer, size);
}

int TVResolutionClass::GetMode() {
    return IsModeValid() ? Mode : -1;
}

bool TVResolutionClass::SetMode(int mode) {
    if (mode == Mode) return true;
    Mode = mode;
    Format = Unset;
    Code = mode == TVOtherMode ? OtherCode : Unset;
    ClearNativeWhenNotAllowed();
    return true;
}

int TVResolutionClass::GetFormat() {
    return IsFormatValid() ? Format : -1;
}

bool TVResolutionClass::SetFormat(int format) {
    Format = format;
    Code = IsFormatValid() ? Chooser.GetCell(Mode, Format) : Unset;
    ClearNativeWhenNotAllowed();
    return true;
}

int TVResolutionClass::GetCode() {
    return Code;
}

bool TVResolutionClass::SetCode(int code) {
    Code = OtherCode = code;
    ClearNativeWhenNotAllowed();
    return true;
}

bool TVResolutionClass::GetNative() {
    return Native;
}

bool TVResolutionClass::SetNative(bool native) {
    Native = native;
    return true;
}

void TVResolutionClass::ClearNativeWhenNotAllowed() {
    if (!CanNative()) Native = false;
}
