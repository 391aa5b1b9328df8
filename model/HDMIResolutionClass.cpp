/*
 * Holds one HDMI video code and maps it onto a row-and-column choice over a small table of known
 * codes through a shared chooser. Codes not in the table go on the last, empty row and are kept as
 * OtherCode. Read sets code, row and column together; SetMode and SetFormatIndex change Code as
 * the row or column changes, and Write refuses while IsValid is false.
 */
#include "HDMIResolutionClass.h"

#include "model/Unset.h"
#include "model/VideoCodeChooserClass.h"

namespace {

// HDMI's own video codes, each the same format as a video code of the CEA-861 table; every
// other code has no format and is not known.
struct HDMICode {
    int Code;
    int VideoCode;
};
// Pairs of an HDMI code and its CEA-861 video code; ToVideoCode returns 0 for any code not listed.
const HDMICode HDMICodes[] = {{1, 95}, {2, 94}, {3, 93}, {4, 98}};

int ToVideoCode(int code) {
    for (const HDMICode &entry : HDMICodes)
        if (entry.Code == code) return entry.VideoCode;
    return 0;
}

// Rows of the mode choice, each a list of codes ended by 0; the last row is the other-code row.
const int ModeCount = 3;
const int ColumnCount = 3;
// Row 0 offers codes 3, 2 and 1, row 1 only code 4, and row 2 no codes.
const unsigned char Modes[ModeCount][ColumnCount + 1] = {
    {3, 2, 1, 0},
    {4, 0},
    {0},
};

constexpr VideoCodeChooserClass Chooser(&Modes[0][0], ModeCount, ColumnCount, ToVideoCode);

} // namespace

// Row 0, column 0 holds code 3, so the defaults agree with each other.
HDMIResolutionClass::HDMIResolutionClass() : Mode(0), FormatIndex(0), Code(3), OtherCode(Unset) {}

bool HDMIResolutionClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 1) return false;
    Code = data[0];
    if (Chooser.Find(Code, Mode, FormatIndex)) {
        OtherCode = Unset;
    } else {
        // A code missing from the table goes on the other row with no column and is remembered, so
        // leaving and re-entering that row gives it back.
        Mode = Chooser.GetOtherRow();
        FormatIndex = Unset;
        OtherCode = Code;
    }
    return true;
}

bool HDMIResolutionClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < 1 || !IsValid()) return false;
    data[0] = static_cast<unsigned char>(Code);
    return true;
}

bool HDMIResolutionClass::GetText(char *buffer, int size) {
    return IsValid() && Chooser.GetCodeText(Code, buffer, size);
}

bool HDMIResolutionClass::GetModeName(int mode, char *buffer, int size) {
    return Chooser.GetRowText(mode, buffer, size);
}

int HDMIResolutionClass::GetMode() {
    return Chooser.IsRow(Mode) ? Mode : -1;
}

bool HDMIResolutionClass::SetMode(int mode) {
    if (mode != Mode) {
        Mode = mode;
        FormatIndex = Unset;
        // A new table row clears the code until SetFormatIndex picks a column; picking the current
        // row again changes nothing.
        Code = mode == Chooser.GetOtherRow() ? OtherCode : Unset;
    }
    return true;
}

bool HDMIResolutionClass::GetFormatName(int column, char *buffer, int size) {
    return Chooser.GetCellText(Mode, column, buffer, size);
}

int HDMIResolutionClass::GetFormatIndex() {
    return Chooser.GetCell(Mode, FormatIndex) != 0 ? FormatIndex : -1;
}

bool HDMIResolutionClass::SetFormatIndex(int column) {
    FormatIndex = column;
    int code = Chooser.GetCell(Mode, column);
    // A 0 from GetCell, as at a row's terminator such as row 1, column 1, leaves the code unset.
    Code = code != 0 ? code : Unset;
    return true;
}

int HDMIResolutionClass::GetCode() {
    return Code;
}

bool HDMIResolutionClass::SetCode(int code) {
    // Mode and FormatIndex stay as they are; the code is written as given while the row is valid.
    Code = code;
    OtherCode = code;
    return true;
}

bool HDMIResolutionClass::IsValid() {
    return Chooser.IsRow(Mode) && Code >= 0 && Code <= 255;
}

bool HDMIResolutionClass::IsKnown() {
    // Depends only on the code table, not on the chosen row.
    return Code >= 0 && Code <= 255 && ToVideoCode(Code) != 0;
}

bool HDMIResolutionClass::IsOther() {
    return Mode == Chooser.GetOtherRow();
}
