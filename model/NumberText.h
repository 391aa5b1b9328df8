#pragma once

// Numbers as the user types them into edits. The readers take the number at the start of a text
// and ignore what follows it; whether the text is nothing but that number is a separate test, so
// that an edit whose text is not a number can be shown invalid instead of being read as the
// number it starts with ("12x" is not 12).
namespace NumberText {
// "%d": leading blanks, a sign, digits; Unset when no number can be read.
int ReadInt(const char *text);
// A decimal number scaled by 10^decimals: leading spaces, a sign, digits, and when decimals > 0 a
// point with up to `decimals` digits counted (further digits are ignored); Unset when the text
// holds no digit. No overflow test.
long long ReadFixed(const char *text, int decimals);
// True when the text is blank (it reads as Unset, which the element's own test judges), or is one
// number as the readers take it (with `decimals` 0 for ReadInt) with nothing but blanks around it.
bool IsNumber(const char *text, int decimals);
} // namespace NumberText
