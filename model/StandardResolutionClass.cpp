/*
 * Decodes and encodes a two-byte standard resolution code: width as first byte * 8 + 248, aspect
 * code in the top two bits of the second byte, rate as its low six bits + 60, and height derived
 * from width and aspect. Mode indexes a table of well-known width and aspect pairs, or is
 * OtherMode for anything else. The Other fields remember a custom size, so moving to a table mode
 * and back to OtherMode restores it. Typed widths and heights rederive the aspect, and Write
 * refuses any state IsValid rejects.
 */
#include "model/StandardResolutionClass.h"

#include "model/Unset.h"

#include <cstdio>

namespace {

// Aspect codes as they appear in bits 7-6 of the second code byte.
struct AspectRatio {
    int numerator;
    int denominator;
};
// Indexed by the aspect code, so code 1 gives 4:3 and code 3 gives 16:9.
const AspectRatio AspectRatios[4] = {{16, 10}, {4, 3}, {5, 4}, {16, 9}};

// The well-known sizes offered in the mode list; the height follows from width and aspect.
struct ModeRow {
    int width;
    int aspect;
};
// Each row's aspect is an index into AspectRatios; row numbers are the mode numbers.
const ModeRow ModeTable[StandardResolutionClass::OtherMode] = {
    {640, 1},  {720, 2},  {800, 1},  {1024, 1}, {1152, 1}, {1280, 3}, {1280, 0},
    {1280, 1}, {1280, 2}, {1440, 0}, {1600, 3}, {1600, 1}, {1680, 0}, {1792, 1},
    {1800, 2}, {1856, 1}, {1920, 3}, {1920, 0}, {1920, 1}, {2048, 1},
};

// These are the limits of the encoding: byte 1 gives 1 * 8 + 248 = 256 and byte 255 gives 2288.
const int MinWidth = 256;
const int MaxWidth = 2288;
// Six rate bits give 0 to 63, so 60 to 123 Hz.
const int MinRate = 60;
const int MaxRate = 123;

int HeightOf(int width, int aspect) {
    const AspectRatio &ratio = AspectRatios[aspect];
    // Integer division, so a height that is not whole is truncated; 1280 at 4:3 gives 1280 * 3 / 4
    // = 960.
    return width * ratio.denominator / ratio.numerator;
}

} // namespace

StandardResolutionClass::StandardResolutionClass()
    : OtherAspect(Unset), OtherWidth(Unset), OtherHeight(Unset) {}

bool StandardResolutionClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 2) return false;
    Aspect = data[1] >> 6;
    // For example a first byte of 129 gives 129 * 8 + 248 = 1280.
    Width = data[0] * 8 + 248;
    Height = HeightOf(Width, Aspect);
    Mode = OtherMode;
    // The first row matching both width and aspect wins; no match leaves OtherMode.
    for (int row = 0; row < OtherMode; row++) {
        if (ModeTable[row].width == Width && ModeTable[row].aspect == Aspect) {
            Mode = row;
            break;
        }
    }
    // A table match clears the custom values, so choosing OtherMode afterwards starts empty.
    if (Mode == OtherMode) {
        OtherAspect = Aspect;
        OtherWidth = Width;
        OtherHeight = Height;
    } else {
        OtherAspect = OtherWidth = OtherHeight = Unset;
    }
    // For example a second byte of 0x40 gives aspect code 1 and 60 Hz.
    Rate = (data[1] & 0x3F) + 60;
    return true;
}

bool StandardResolutionClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < 2 || !IsValid()) return false;
    for (int i = 0; i < size; i++)
        data[i] = 0;
    // The inverse of Read: 1280 gives (1280 - 248) / 8 = 129.
    data[0] = (Width - 248) / 8;
    data[1] = Aspect * 64 + (Rate - 60);
    return true;
}

bool StandardResolutionClass::IsWidthValid() const {
    return Width >= MinWidth && Width <= MaxWidth && Width % 8 == 0;
}

bool StandardResolutionClass::IsAspectValid() const {
    // With no width typed yet the aspect is not flagged; once set, the width must be valid too.
    return Width == Unset || (IsWidthValid() && IsAspectCode());
}

// 256x160 at 61 Hz is the 01 01 code that marks an empty slot.
bool StandardResolutionClass::IsRateValid() const {
    return Rate >= MinRate && Rate <= MaxRate && !IsFiller();
}

bool StandardResolutionClass::IsValid() const {
    return Mode >= 0 && Mode <= OtherMode && IsWidthValid() && IsAspectCode() && IsRateValid();
}

bool StandardResolutionClass::GetText(char *buffer, int size) const {
    if (!IsValid()) return false;
    const AspectRatio &ratio = AspectRatios[Aspect];
    std::snprintf(buffer, size, "%dx%d (%d:%d) @ %d Hz", Width, Height, ratio.numerator,
                  ratio.denominator, Rate);
    return true;
}

bool StandardResolutionClass::GetModeText(int row, char *buffer, int size) {
    // Rows run from 0 to OtherMode; the last row is the entry for a custom size.
    if (row < 0 || row > OtherMode) return false;
    if (row == OtherMode) {
        std::snprintf(buffer, size, "Other resolution");
        return true;
    }
    const ModeRow &mode = ModeTable[row];
    const AspectRatio &ratio = AspectRatios[mode.aspect];
    std::snprintf(buffer, size, "%dx%d (%d:%d)", mode.width, HeightOf(mode.width, mode.aspect),
                  ratio.numerator, ratio.denominator);
    return true;
}

int StandardResolutionClass::GetMode() const {
    return Mode >= 0 && Mode <= OtherMode ? Mode : -1;
}

bool StandardResolutionClass::SetMode(int mode) {
    Mode = mode;
    // An out-of-range mode clears the size, which makes IsValid false until a mode is set again.
    if (mode < 0 || mode > OtherMode) {
        Aspect = Width = Height = Unset;
    } else if (mode == OtherMode) {
        Aspect = OtherAspect;
        Width = OtherWidth;
        Height = OtherHeight;
    } else {
        Aspect = ModeTable[mode].aspect;
        Width = ModeTable[mode].width;
        Height = HeightOf(Width, Aspect);
    }
    return true;
}

bool StandardResolutionClass::SetWidth(int width) {
    // The typed value goes into the Other fields as well, so it survives a switch to a table mode
    // and back.
    Width = OtherWidth = width;
    DeriveAspect();
    return true;
}

bool StandardResolutionClass::SetHeight(int height) {
    Height = OtherHeight = height;
    DeriveAspect();
    return true;
}

bool StandardResolutionClass::SetRate(int rate) {
    Rate = rate;
    return true;
}

// Typed values can be anything, Unset included, so the products are taken in 64 bits.
void StandardResolutionClass::DeriveAspect() {
    Aspect = Unset;
    if (Width != Unset && Height != Unset) {
        for (int code = 0; code < 4; code++) {
            const AspectRatio &ratio = AspectRatios[code];
            // For 1280 x 1024, code 0 gives 800 and code 1 gives 960, so code 2 (5:4) matches; a
            // size matching no ratio leaves the aspect Unset.
            if ((long long)Width * ratio.denominator / ratio.numerator == Height) {
                Aspect = code;
                break;
            }
        }
    }
    OtherAspect = Aspect;
}
