/*
 * Reads codes from a flat byte grid and turns them into the labels the resolution editors show.
 * Each text method goes through GetInfo, which maps a code with ToVideoCode when one is set and
 * then looks it up in the video code table. A width of 0 there marks a code the table does not
 * describe and switches to the "Other" text. The texts are written with snprintf, so they are cut
 * to the caller's buffer size.
 */
#include "model/VideoCodeChooserClass.h"

#include <cstdio>

int VideoCodeChooserClass::GetCell(int row, int column) const {
    if (!IsRow(row) || column < 0 || column >= ColumnCount) return 0;
    // Each row takes ColumnCount + 1 bytes for its ending 0: with 4 columns, row 2, column 1 is
    // byte 2 * 5 + 1 = 11.
    return Rows[row * (ColumnCount + 1) + column];
}

bool VideoCodeChooserClass::Find(int code, int &row, int &column) const {
    for (int r = 0; r < GetOtherRow(); r++) {
        for (int c = 0; GetCell(r, c) != 0; c++) {
            if (GetCell(r, c) == code) {
                row = r;
                column = c;
                return true;
            }
        }
    }
    return false;
}

const TVCodeInfo &VideoCodeChooserClass::GetInfo(int code) const {
    return GetTVCodeInfo(ToVideoCode ? ToVideoCode(code) : code);
}

bool VideoCodeChooserClass::GetRowText(int row, char *buffer, int size) const {
    if (!IsRow(row)) return false;
    const TVCodeInfo &info = GetInfo(GetCell(row, 0));
    if (info.Width != 0)
        std::snprintf(buffer, size, "%dx%d%s", info.Width, info.Height, info.Interlaced ? "i" : "");
    else
        std::snprintf(buffer, size, "Other resolution");
    return true;
}

bool VideoCodeChooserClass::GetCellText(int row, int column, char *buffer, int size) const {
    int code = GetCell(row, column);
    if (code == 0) return false;
    const TVCodeInfo &info = GetInfo(code);
    if (info.Width != 0)
        std::snprintf(buffer, size, "%d Hz (%s)", info.Rate, GetTVLabelName(info.Label));
    else
        std::snprintf(buffer, size, "Other (%d)", code);
    return true;
}

bool VideoCodeChooserClass::GetCodeText(int code, char *buffer, int size) const {
    const TVCodeInfo &info = GetInfo(code);
    if (info.Width != 0)
        std::snprintf(buffer, size, "%dx%d%s (%s) @ %d Hz", info.Width, info.Height,
                      info.Interlaced ? "i" : "", GetTVLabelName(info.Label), info.Rate);
    else
        std::snprintf(buffer, size, "Other (%d)", code);
    return true;
}
