#pragma once

#include "ui/window/PushButton.h"

// A push button that shows a glyph instead of a caption. The bitmap holds one glyph, or two side
// by side: the normal one and the one for the disabled button.
class BitmapButton : public PushButton {
  public:
    ~BitmapButton() override;
    bool Create(Form &owner);
    // Takes ownership of the bitmap.
    void SetGlyph(HBITMAP bitmap, int glyphCount);
    HBITMAP GetGlyph() const { return Glyph; }
    int GetGlyphCount() const { return GlyphCount; }

    bool OnDrawItem(const DRAWITEMSTRUCT &item) override;

  private:
    HBITMAP Glyph = nullptr;
    int GlyphCount = 1;
};
