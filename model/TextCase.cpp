/*
 * Folds ASCII letters only, leaving every other byte unchanged, and compares strings without
 * regard to case on that basis.
 */
#include "model/TextCase.h"

namespace {

int ToLowerCase(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

} // namespace

char ToUpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ToUpperCase(const std::string &text) {
    std::string upper = text;
    for (char &c : upper)
        c = ToUpperCase(c);
    return upper;
}

int CompareIgnoringCase(const char *a, const char *b, int length) {
    for (int i = 0; i < length; i++) {
        int x = ToLowerCase(static_cast<unsigned char>(a[i]));
        int y = ToLowerCase(static_cast<unsigned char>(b[i]));
        if (x != y) return x - y;
        // Stops at a NUL both strings share; a NUL in only one string has already returned a
        // difference.
        if (x == 0) break;
    }
    return 0;
}
