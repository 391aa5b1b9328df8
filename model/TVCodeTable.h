#pragma once

// The video identification codes (VICs) that short video descriptors carry, and the grouping of
// the known codes by resolution that the TV resolution windows offer.

struct TVCodeInfo {
    short Width;      // 0 when the code is not in the table
    short Height;     // frame lines, also for interlaced codes
    short Interlaced; // 1 for interlaced codes
    short Label;      // picture aspect label, an index for GetTVLabelName
    short Rate;       // refresh rate in hertz
    short Shown;      // 1: drawn normally in lists; 0: greyed
};

// The entry of `code` (0..255); an entry of zeros for codes outside the table.
const TVCodeInfo &GetTVCodeInfo(int code);
// "4:3", "16:9", "21:9", "17:9" or "1250"; "" for any other label.
const char *GetTVLabelName(int label);

// Rows of codes that share a resolution, in the order of the editor's format list. A 0 ends a
// row; the last row ("Other resolution") holds no code.
constexpr int TVModeCount = 14;
constexpr int TVOtherMode = 13;
constexpr int TVModeFormatCount = 16;
extern const unsigned char TVModeCodes[TVModeCount][TVModeFormatCount + 1];
