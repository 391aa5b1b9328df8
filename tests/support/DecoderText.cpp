/*
 * Helpers for the decoder texts: a fixture file's bytes turned into a string, counting and
 * trimming of leading spaces, and a check for the crash marker.
 */
#include "DecoderText.h"

#include "testbed/Fixtures.h"

int Indent(const std::string &line) {
    size_t n = line.find_first_not_of(' ');
    return n == std::string::npos ? static_cast<int>(line.size()) : static_cast<int>(n);
}

// Only spaces are trimmed, so tabs and other blanks stay part of the line.
std::string Trim(const std::string &line) {
    size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::string ReadDecoderText(const std::string &name) {
    std::vector<unsigned char> bytes = ReadFixture(name);
    return std::string(bytes.begin(), bytes.end());
}

// A crash is recognised only by the phrase "terminated by signal" anywhere in the text.
bool DecoderCrashed(const std::string &text) {
    return text.find("terminated by signal") != std::string::npos;
}
