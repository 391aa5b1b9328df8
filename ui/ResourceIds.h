#pragma once

// Resource identifiers of the program. The resource scripts include this header too; they see only
// its macros (a resource compiler skips C++ declarations in headers), so what they use is a macro.

// The arrow glyphs of the Up and Down buttons: nine sizes each, with one glyph (unthemed) or two
// side by side (themed: normal and disabled).
constexpr int UpArrowGlyph = 100;
constexpr int DownArrowGlyph = 200;
constexpr int TwoGlyphOffset = 10;
constexpr int GlyphSizeCount = 9;

// The extra row of the import dialog (the template is named IDD_IMPORT in the resources).
#define IMPORT_COMPLETE_CHECK_BOX 100
constexpr int ImportCompleteCheckBox = IMPORT_COMPLETE_CHECK_BOX;
