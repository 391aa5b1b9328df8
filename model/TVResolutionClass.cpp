#include "model/TVResolutionClass.h"

#include "model/TVCodeTable.h"
#include "model/Unset.h"

#include <cstdio>

namespace {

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
    Mode = TVOtherMode;
    Format = Unset;
    OtherCode = Code;
    for (int row = 0; row < TVOtherMode && Mode == TVOtherMode; row++) {
        for (int column = 0; column < TVModeFormatCount && TVModeCodes[row][column] != 0;
             column++) {
            if (TVModeCodes[row][column] == Code) {
                Mode = row;
                Format = column;
                OtherCode = Unset;
                break;
            }
        }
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
    return Mode >= 0 && Mode < TVModeCount;
}

bool TVResolutionClass::IsFormatValid() const {
    return IsModeValid() && Format >= 0 && Format < TVModeFormatCount &&
           TVModeCodes[Mode][Format] != 0;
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
    if (!IsValid()) return false;
    const TVCodeInfo &info = GetTVCodeInfo(Code);
    if (info.Width != 0)
        std::snprintf(buffer, size, "%dx%d%s (%s) @ %d Hz", info.Width, info.Height,
                      info.Interlaced ? "i" : "", GetTVLabelName(info.Label), info.Rate);
    else
        std::snprintf(buffer, size, "Other (%d)", Code);
    return true;
}

bool TVResolutionClass::GetModeText(int row, char *buffer, int size) {
    if (row < 0 || row >= TVModeCount) return false;
    if (row == TVOtherMode) {
        std::snprintf(buffer, size, "Other resolution");
    } else {
        const TVCodeInfo &info = GetTVCodeInfo(TVModeCodes[row][0]);
        std::snprintf(buffer, size, "%dx%d%s", info.Width, info.Height, info.Interlaced ? "i" : "");
    }
    return true;
}

bool TVResolutionClass::GetFormatText(int index, char *buffer, int size) {
    if (!IsModeValid() || index < 0 || index >= TVModeFormatCount) return false;
    int code = TVModeCodes[Mode][index];
    if (code == 0) return false;
    const TVCodeInfo &info = GetTVCodeInfo(code);
    if (info.Width != 0)
        std::snprintf(buffer, size, "%d Hz (%s)", info.Rate, GetTVLabelName(info.Label));
    else
        std::snprintf(buffer, size, "Other (%d)", code);
    return true;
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
    Code = IsFormatValid() ? TVModeCodes[Mode][Format] : Unset;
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
