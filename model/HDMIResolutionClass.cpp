#include "HDMIResolutionClass.h"

#include "model/Unset.h"

#include <cstdio>

namespace {

struct HDMICode {
    int Code;
    int Width;
    int Height;
    bool Interlaced;
    const char *Aspect;
    int Refresh;
    bool Known;
};

// The HDMI video codes with a known format; every other code has no width and is not known.
const HDMICode Codes[] = {
    {1, 3840, 2160, false, "16:9", 30, true},
    {2, 3840, 2160, false, "16:9", 25, true},
    {3, 3840, 2160, false, "16:9", 24, true},
    {4, 4096, 2160, false, "17:9", 24, true},
};

const HDMICode NoCode = {0, 0, 0, false, "", 0, false};

// Rows of the mode choice, each a list of codes ended by 0; the last row is the other-code row.
const int ModeCount = 3;
const int OtherMode = 2;
const int ColumnCount = 3;
const int Modes[ModeCount][ColumnCount + 1] = {
    {3, 2, 1, 0},
    {4, 0},
    {0},
};

const HDMICode &Lookup(int code) {
    for (const HDMICode &entry : Codes)
        if (entry.Code == code) return entry;
    return NoCode;
}

bool IsValidMode(int mode) {
    return mode >= 0 && mode < ModeCount;
}

// The code in a cell of the mode table, or 0 when the cell is empty or outside it.
int CellCode(int mode, int column) {
    if (!IsValidMode(mode) || column < 0 || column >= ColumnCount) return 0;
    for (int i = 0; i < column; i++)
        if (Modes[mode][i] == 0) return 0;
    return Modes[mode][column];
}

} // namespace

HDMIResolutionClass::HDMIResolutionClass() : Mode(0), FormatIndex(0), Code(3), OtherCode(Unset) {}

bool HDMIResolutionClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 1) return false;
    Code = data[0];
    for (int mode = 0; mode < OtherMode; mode++) {
        for (int column = 0; CellCode(mode, column) != 0; column++) {
            if (CellCode(mode, column) == Code) {
                Mode = mode;
                FormatIndex = column;
                OtherCode = Unset;
                return true;
            }
        }
    }
    Mode = OtherMode;
    FormatIndex = Unset;
    OtherCode = Code;
    return true;
}

bool HDMIResolutionClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < 1 || !IsValid()) return false;
    data[0] = static_cast<unsigned char>(Code);
    return true;
}

bool HDMIResolutionClass::GetText(char *buffer, int size) {
    if (!IsValid()) return false;
    const HDMICode &entry = Lookup(Code);
    if (entry.Width != 0)
        std::snprintf(buffer, size, "%dx%d%s (%s) @ %d Hz", entry.Width, entry.Height,
                      entry.Interlaced ? "i" : "", entry.Aspect, entry.Refresh);
    else
        std::snprintf(buffer, size, "Other (%d)", Code);
    return true;
}

bool HDMIResolutionClass::GetModeName(int mode, char *buffer, int size) {
    if (!IsValidMode(mode)) return false;
    const HDMICode &entry = Lookup(Modes[mode][0]);
    if (entry.Width != 0)
        std::snprintf(buffer, size, "%dx%d%s", entry.Width, entry.Height,
                      entry.Interlaced ? "i" : "");
    else
        std::snprintf(buffer, size, "Other resolution");
    return true;
}

int HDMIResolutionClass::GetMode() {
    return IsValidMode(Mode) ? Mode : -1;
}

bool HDMIResolutionClass::SetMode(int mode) {
    if (mode != Mode) {
        Mode = mode;
        FormatIndex = Unset;
        Code = mode == OtherMode ? OtherCode : Unset;
    }
    return true;
}

bool HDMIResolutionClass::GetFormatName(int column, char *buffer, int size) {
    int code = CellCode(Mode, column);
    if (code == 0) return false;
    const HDMICode &entry = Lookup(code);
    if (entry.Width != 0)
        std::snprintf(buffer, size, "%d Hz (%s)", entry.Refresh, entry.Aspect);
    else
        std::snprintf(buffer, size, "Other (%d)", code);
    return true;
}

int HDMIResolutionClass::GetFormatIndex() {
    return CellCode(Mode, FormatIndex) != 0 ? FormatIndex : -1;
}

bool HDMIResolutionClass::SetFormatIndex(int column) {
    FormatIndex = column;
    int code = CellCode(Mode, column);
    Code = code != 0 ? code : Unset;
    return true;
}

int HDMIResolutionClass::GetCode() {
    return Code;
}

bool HDMIResolutionClass::SetCode(int code) {
    Code = code;
    OtherCode = code;
    return true;
}

bool HDMIResolutionClass::IsValid() {
    return IsValidMode(Mode) && Code >= 0 && Code <= 255;
}

bool HDMIResolutionClass::IsKnown() {
    return Code >= 0 && Code <= 255 && Lookup(Code).Known;
}

bool HDMIResolutionClass::IsOther() {
    return Mode == OtherMode;
}
