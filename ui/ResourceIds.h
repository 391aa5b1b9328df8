#pragma once

// Resource identifiers of the program.

// The arrow glyphs of the Up and Down buttons: nine sizes each, with one glyph (unthemed) or two
// side by side (themed: normal and disabled).
constexpr int UpArrowGlyph = 100;
constexpr int DownArrowGlyph = 200;
constexpr int TwoGlyphOffset = 10;
constexpr int GlyphSizeCount = 9;

// The extra row of the import dialog (the template is named IDD_IMPORT in the resources).
constexpr int ImportCompleteCheckBox = 100;
