#pragma once

#include <windows.h>

// The arrow bitmaps of the Up and Down buttons, drawn in code. Identifiers 100 to 108 (up) and
// 200 to 208 (down) hold one monochrome glyph, from 9 x 11 to 21 x 27 pixels; 110 to 118 and
// 210 to 218 hold two glyphs side by side (normal and disabled), from 7 x 9 to 19 x 25 each.
class ArrowGlyphs {
  public:
    // The bitmap of an identifier, or null for an unknown one. The caller owns it.
    static HBITMAP Create(int id);
    // Width (of the whole bitmap) and height of an identifier; false for an unknown one.
    static bool GetSize(int id, int &width, int &height);
};
