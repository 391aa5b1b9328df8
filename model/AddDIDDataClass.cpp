#include "model/AddDIDDataClass.h"

namespace {

// The smallest block of each kind, its 3-byte header included.
const AddDataKind DIDKinds[AddDIDDataClass::ChoiceCount] = {
    {"Detailed resolutions", 3},    // no timings yet
    {"Tiled display topology", 25}, // the full 22-byte payload
};

} // namespace

AddDIDDataClass::AddDIDDataClass() : AddDataClass(DIDKinds, ChoiceCount) {}
