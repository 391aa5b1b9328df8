#include "ui/forms/ArrowGlyphs.h"

#include "ui/ResourceIds.h"

#include <vector>

namespace {

struct GlyphKind {
    bool Up;
    bool Two;
    int Size; // 0 to 8
};

bool Decode(int id, GlyphKind &kind) {
    int base = id >= DownArrowGlyph ? DownArrowGlyph : UpArrowGlyph;
    int rest = id - base;
    kind.Up = base == UpArrowGlyph;
    kind.Two = rest >= TwoGlyphOffset;
    kind.Size = kind.Two ? rest - TwoGlyphOffset : rest;
    return id >= UpArrowGlyph && kind.Size >= 0 && kind.Size < GlyphSizeCount;
}

// One glyph's size: each step adds one and a half pixels of width and two of height.
int GlyphWidth(const GlyphKind &kind) { return (kind.Two ? 7 : 9) + kind.Size * 3 / 2; }
int GlyphHeight(const GlyphKind &kind) { return (kind.Two ? 9 : 11) + kind.Size * 2; }

// Whether a pixel of a glyph belongs to the arrow: a head as wide as the glyph over a stem of a
// third of its width.
bool IsArrow(int x, int y, int width, int height, bool up) {
    if (!up) y = height - 1 - y;
    int margin = 1;
    int inner = width - 2 * margin;
    int headHeight = (inner + 1) / 2;
    int top = (height - headHeight - (height - 2 * margin) / 3) / 2;
    if (top < margin) top = margin;
    int centre2 = width - 1; // twice the centre column
    int dx2 = x * 2 - centre2;
    if (dx2 < 0) dx2 = -dx2;
    if (y >= top && y < top + headHeight) return dx2 <= (y - top) * 2 + (inner % 2 ? 0 : 1);
    int stem = inner / 3 | 1;
    if (inner % 2 == 0 && stem % 2) stem++;
    int stemBottom = height - 1 - top;
    return y >= top + headHeight && y <= stemBottom && dx2 < stem;
}

} // namespace

bool ArrowGlyphs::GetSize(int id, int &width, int &height) {
    GlyphKind kind;
    if (!Decode(id, kind)) return false;
    width = GlyphWidth(kind) * (kind.Two ? 2 : 1);
    height = GlyphHeight(kind);
    return true;
}

HBITMAP ArrowGlyphs::Create(int id) {
    GlyphKind kind;
    if (!Decode(id, kind)) return nullptr;
    int width = GlyphWidth(kind), height = GlyphHeight(kind);
    if (!kind.Two) {
        // Monochrome: a set bit is background, a clear bit the arrow; rows are padded to 16 bits.
        int stride = (width + 15) / 16 * 2;
        std::vector<unsigned char> bits(stride * height, 0xFF);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                if (IsArrow(x, y, width, height, kind.Up))
                    bits[y * stride + x / 8] &= static_cast<unsigned char>(~(0x80 >> (x % 8)));
        return CreateBitmap(width, height, 1, 1, bits.data());
    }
    // Two glyphs on the button face: black, then the disabled look (grey with a white shadow).
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 2 * width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap) return nullptr;
    auto rgb = [](COLORREF c) -> DWORD {
        return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    };
    DWORD face = rgb(GetSysColor(COLOR_BTNFACE)), text = rgb(GetSysColor(COLOR_BTNTEXT));
    DWORD grey = rgb(GetSysColor(COLOR_GRAYTEXT)), light = rgb(GetSysColor(COLOR_BTNHIGHLIGHT));
    DWORD *p = static_cast<DWORD *>(pixels);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            bool arrow = IsArrow(x, y, width, height, kind.Up);
            bool shadow = x > 0 && y > 0 && IsArrow(x - 1, y - 1, width, height, kind.Up);
            p[y * 2 * width + x] = arrow ? text : face;
            p[y * 2 * width + width + x] = arrow ? grey : shadow ? light : face;
        }
    return bitmap;
}
