/*
 * Wraps a STATIC control that reports clicks and can carry a font of its own, which it creates,
 * replaces and deletes. OnColor paints the text in TextColor over the form's button face.
 */
#include "ui/window/Label.h"

Label::~Label() {
    if (OwnFont) DeleteObject(OwnFont);
}

bool Label::Create(Form &owner, const std::string &caption) {
    return CreateHandle(owner, "STATIC", caption, SS_LEFT | SS_NOPREFIX | SS_NOTIFY);
}

void Label::SetOwnFont(const char *face, int height, bool bold) {
    LOGFONTA font = {};
    // Starting from the current font's description keeps every field that is not overridden.
    GetObjectA(GetFont(), sizeof font, &font);
    if (face) lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    if (height) font.lfHeight = height;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    HFONT created = CreateFontIndirectA(&font);
    // The new font is set before the old one is deleted, so the control never holds a deleted
    // font.
    SetFont(created);
    if (OwnFont) DeleteObject(OwnFont);
    OwnFont = created;
}

void Label::SetTextColor(COLORREF color) {
    if (color == TextColor) return;
    TextColor = color;
    InvalidateRect(GetHandle(), nullptr, TRUE);
}

void Label::AutoSize() {
    HDC dc = GetDC(GetHandle());
    HGDIOBJ old = SelectObject(dc, GetFont());
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(GetHandle(), dc);
    // The height comes from the font's metrics and the width from the caption as measured.
    SetSize(GetTextWidth(), metrics.tmHeight);
}

void Label::OnCommand(int code) {
    if (code == STN_CLICKED && OnClick) OnClick();
}

HBRUSH Label::OnColor(HDC dc) {
    ::SetTextColor(dc, TextColor);
    // A transparent background lets the text lie on the button face, and the returned brush paints
    // the rest.
    SetBkMode(dc, TRANSPARENT);
    return GetSysColorBrush(COLOR_BTNFACE);
}
