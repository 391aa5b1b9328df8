#include "model/DIDDetailedResolutionListClass.h"

#include "model/DataBlockKinds.h"
#include "model/DetailedResolutionClass.h"

#include <cstring>

namespace {
const int HeaderSize = DIDHeader::Size;
const int DisplayIDTiming = 1; // the 20-byte encoding of DetailedResolutionClass
} // namespace

DIDDetailedResolutionListClass::DIDDetailedResolutionListClass(int maxCount)
    : ListClass(maxCount, TimingSize) {}

// The block's length byte says how many timings follow; a remainder shorter than a timing is
// ignored, and timings that do not decode are dropped.
bool DIDDetailedResolutionListClass::Read(const unsigned char *p, int size) {
    if (p == nullptr || size < HeaderSize || p[DIDHeader::TagByte] != DIDTag::TypeITimings)
        return false;
    DeleteAll();
    if (!SetMaxSize(size - HeaderSize)) return false;
    // A length byte claiming more than the bytes given must not lead the reader past them.
    int timings = p[DIDHeader::LengthByte] / TimingSize;
    int fit = (size - HeaderSize) / TimingSize;
    if (timings > fit) timings = fit;
    for (int i = 0; i < timings && Count < Capacity; i++) {
        DetailedResolutionClass timing(DisplayIDTiming);
        if (timing.Read(p + HeaderSize + TimingSize * i, TimingSize) &&
            timing.Write(Slot(Count), TimingSize))
            Count++;
    }
    UpdateSize();
    SetResetPoint();
    return true;
}

bool DIDDetailedResolutionListClass::Write(unsigned char *p, int size) {
    if (p == nullptr || size < Size + HeaderSize) return false;
    std::memset(p, 0, size);
    p[DIDHeader::TagByte] = DIDTag::TypeITimings;
    p[DIDHeader::LengthByte] = (unsigned char)Size;
    std::memcpy(p + HeaderSize, Buffer.data(), Size);
    return true;
}
