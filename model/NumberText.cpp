/*
 * Parses numbers typed into edits. Scan reads an optional sign, digits and an optional fraction,
 * scaled to a fixed number of decimals. ReadFixed and IsNumber both use Scan, so a text passes
 * IsNumber exactly when ReadFixed would read the whole of it.
 */
#include "model/NumberText.h"

#include "model/Unset.h"

#include <cstdio>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a scaled number from `p` and moves `p` past it; false when no digit was read.
bool Scan(const char *&p, int decimals, long long &value) {
    // Only spaces are skipped here; IsNumber skips tabs too before calling.
    while (*p == ' ')
        p++;
    bool negative = false;
    if (*p == '-')
        negative = true, p++;
    else if (*p == '+')
        p++;
    value = 0;
    bool digits = false;
    for (; IsDigit(*p); p++, digits = true)
        value = value * 10 + (*p - '0');
    int fraction = 0;
    // A point counts only if a digit follows. For example, ".5" with 1 decimal reads 5, but with 0
    // decimals "1.5" stops at the point.
    if (*p == '.' && decimals > 0 && IsDigit(p[1])) {
        for (p++; IsDigit(*p); p++)
            if (fraction < decimals) value = value * 10 + (*p - '0'), fraction++;
        digits = true;
    }
    if (!digits) return false;
    // Pads short fractions to the full scale: "3" with 2 decimals gives 300.
    for (; fraction < decimals; fraction++)
        value *= 10;
    if (negative) value = -value;
    return true;
}

} // namespace

int NumberText::ReadInt(const char *text) {
    int value;
    return std::sscanf(text, "%d", &value) == 1 ? value : Unset;
}

long long NumberText::ReadFixed(const char *text, int decimals) {
    long long value;
    return Scan(text, decimals, value) ? value : Unset64;
}

bool NumberText::IsNumber(const char *text, int decimals) {
    const char *p = text;
    while (IsBlank(*p))
        p++;
    if (*p == 0) return true;
    long long value;
    if (!Scan(p, decimals, value)) return false;
    while (IsBlank(*p))
        p++;
    return *p == 0;
}
