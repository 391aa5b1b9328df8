#pragma once

#include <climits>
#include <string>

// Letter case where the system ignores it (registry names, device IDs, product IDs, display
// captions): only the ASCII letters fold, whatever the C library's locale.

char ToUpperCase(char c);
std::string ToUpperCase(const std::string &text);

// Compares at most `length` characters as strcmp does after lower-casing the letters, so the
// characters between 'Z' and 'a' ('_' among them) sort before the letters.
int CompareIgnoringCase(const char *a, const char *b, int length = INT_MAX);
