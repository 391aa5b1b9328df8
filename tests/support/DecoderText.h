#pragma once

#include <string>

// Reading the independent decoder's texts beside the corpus EDIDs ("corpus/NAME.txt").

// The number of blanks a line begins with (all of them for a line of blanks).
int Indent(const std::string &line);
// The line without the blanks it begins and ends with.
std::string Trim(const std::string &line);
// The whole text of a decoder file under tests/fixtures; empty when it cannot be read.
std::string ReadDecoderText(const std::string &name);
// Whether the decoder crashed part way through this text (it then ends early).
bool DecoderCrashed(const std::string &text);
