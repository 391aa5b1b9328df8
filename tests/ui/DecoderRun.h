#pragma once

#include <string>
#include <vector>

// The independent decoder (Debian's edid-decode) run on an EDID from a test under Wine, which
// starts Linux programs as it starts Windows ones. Empty when it cannot be run.
namespace DecoderRun {

// Its output on the bytes (with --check: its conformity failures after the decoding).
std::string Decode(const std::vector<unsigned char> &edid, bool check = false);
// Whether it can be run here.
bool IsAvailable();

} // namespace DecoderRun
