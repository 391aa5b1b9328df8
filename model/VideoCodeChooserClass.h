#pragma once

#include "model/TVCodeTable.h"

// How the TV and HDMI resolution editors choose a video code: rows of codes that share a
// resolution, one column per rate and aspect, each row ended by 0; the last row ("Other
// resolution") holds no code and stands for any code typed in. Codes are described by the video
// code table; a code space of its own (HDMI's) is mapped onto it.
class VideoCodeChooserClass {
  public:
    // `rows`: rowCount rows of columnCount codes plus the ending 0. `toVideoCode`: the video code
    // of the table that describes a code (0 for none), or null when the codes are video codes.
    constexpr VideoCodeChooserClass(const unsigned char *rows, int rowCount, int columnCount,
                                    int (*toVideoCode)(int code))
        : Rows(rows), RowCount(rowCount), ColumnCount(columnCount), ToVideoCode(toVideoCode) {}

    int GetOtherRow() const { return RowCount - 1; }
    bool IsRow(int row) const { return row >= 0 && row < RowCount; }
    // The code in a cell; 0 when the cell is empty or outside the table.
    int GetCell(int row, int column) const;
    // The first cell outside the other row that holds `code`.
    bool Find(int code, int &row, int &column) const;
    const TVCodeInfo &GetInfo(int code) const;

    // "1920x1080i", or "Other resolution" for the other row; false outside the table.
    bool GetRowText(int row, char *buffer, int size) const;
    // "60 Hz (16:9)"; false for an empty cell.
    bool GetCellText(int row, int column, char *buffer, int size) const;
    // "1920x1080i (16:9) @ 60 Hz", or "Other (5)" for a code the table does not describe.
    bool GetCodeText(int code, char *buffer, int size) const;

  private:
    const unsigned char *Rows;
    int RowCount;
    int ColumnCount;
    int (*ToVideoCode)(int code);
};
