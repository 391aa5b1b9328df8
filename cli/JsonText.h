#pragma once

#include <string>

// Values as JSON spells them. Texts from the registry are in the system's ANSI code page; their
// bytes above 127 are written as the Latin-1 characters of the same number, so the output stays
// valid UTF-8 whatever the code page.
class JsonText {
  public:
    static std::string Quote(const std::string &text);
    static const char *Bool(bool value) { return value ? "true" : "false"; }
};
