#include "model/AddCEADataClass.h"

namespace {

// The smallest block of each kind: the header byte, then what the kind cannot do without.
const AddDataKind CEAKinds[AddCEADataClass::ChoiceCount] = {
    {"TV resolutions", 1},      // an empty list
    {"Audio formats", 1},       // an empty list
    {"Speaker setup", 4},       // 3 allocation bytes
    {"HDMI support", 6},        // identifier and physical address
    {"HDMI 2.0 support", 8},    // identifier, version, rate and one flag byte
    {"FreeSync range", 9},      // identifier, 2 bytes, the range, 1 byte
    {"Colorimetry", 4},         // extended tag and 2 flag bytes
    {"Video capability", 3},    // extended tag and the capability byte
    {"HDR static metadata", 4}, // extended tag, transfer functions, descriptors
};

} // namespace

AddCEADataClass::AddCEADataClass() : AddDataClass(CEAKinds, ChoiceCount) {}
