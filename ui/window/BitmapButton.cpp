/*
 * Paints an owner-drawn push button: the system push frame, the glyph centred in it and, when
 * focused, a focus rectangle. The button owns its bitmap and deletes it when it is replaced or the
 * button is destroyed.
 */
#include "ui/window/BitmapButton.h"

BitmapButton::~BitmapButton() {
    if (Glyph) DeleteObject(Glyph);
}

bool BitmapButton::Create(Form &owner) { return CreateHandleWithStyle(owner, "", BS_OWNERDRAW); }

void BitmapButton::SetGlyph(HBITMAP bitmap, int glyphCount) {
    if (Glyph) DeleteObject(Glyph);
    Glyph = bitmap;
    // A count below one is taken as one, so the glyph width in OnDrawItem never divides by zero.
    GlyphCount = glyphCount < 1 ? 1 : glyphCount;
    InvalidateRect(GetHandle(), nullptr, TRUE);
}

bool BitmapButton::OnDrawItem(const DRAWITEMSTRUCT &item) {
    RECT rect = item.rcItem;
    bool pushed = (item.itemState & ODS_SELECTED) != 0;
    bool disabled = (item.itemState & ODS_DISABLED) != 0;
    DrawFrameControl(item.hDC, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    if (Glyph) {
        BITMAP info = {};
        GetObjectA(Glyph, sizeof info, &info);
        // A 32-pixel-wide bitmap with two glyphs gives glyphs 16 wide; the disabled glyph starts
        // at x 16.
        int width = info.bmWidth / GlyphCount, height = info.bmHeight;
        // A pushed button moves its glyph one pixel right and down.
        int left = (rect.right - rect.left - width) / 2 + (pushed ? 1 : 0);
        int top = (rect.bottom - rect.top - height) / 2 + (pushed ? 1 : 0);
        HDC source = CreateCompatibleDC(item.hDC);
        HGDIOBJ old = SelectObject(source, Glyph);
        // A lone glyph has no disabled image, so the system greys it; the bitmap is taken out of
        // the memory DC first, as a bitmap can be selected into one DC only.
        if (disabled && GlyphCount == 1) {
            SelectObject(source, old);
            DrawStateA(item.hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(Glyph), 0, left, top,
                       width, height, DST_BITMAP | DSS_DISABLED);
        } else {
            // A monochrome glyph is drawn in the text colour on the button face; a coloured one
            // carries the button face as its background.
            COLORREF oldText = ::SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
            COLORREF oldBack = SetBkColor(item.hDC, GetSysColor(COLOR_BTNFACE));
            // The source x picks the glyph: 0 for the normal one, one glyph width for the disabled
            // one.
            BitBlt(item.hDC, left, top, width, height, source, disabled ? width : 0, 0, SRCCOPY);
            ::SetTextColor(item.hDC, oldText);
            SetBkColor(item.hDC, oldBack);
            SelectObject(source, old);
        }
        DeleteDC(source);
    }
    if (item.itemState & ODS_FOCUS) {
        RECT focus = rect;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(item.hDC, &focus);
    }
    // True tells the form that the item was drawn here.
    return true;
}
