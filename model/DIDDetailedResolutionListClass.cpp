#include "model/DIDDetailedResolutionListClass.h"

#include "model/DataBlockKinds.h"
#include "model/DetailedResolutionClass.h"

#include <cstring>

namespace {
// The tag of the DisplayID block of each form.
int DisplayIDTag(DIDDetailedResolutionListClass::Form form) {
    return form == DIDDetailedResolutionListClass::TypeI ? int(DIDTag::TypeITimings)
                                                         : int(DID2Tag::TypeVIITimings);
}
// Bits 6-4 of a type VII block's revision byte: bytes each descriptor has beyond 20.
const int ExtraBytesShift = 4;
const int ExtraBytesMask = 0x07;
} // namespace

DIDDetailedResolutionListClass::DIDDetailedResolutionListClass(int maxCount, Form form)
    : ListClass(maxCount, TimingSize), BlockForm(form) {}

int DIDDetailedResolutionListClass::GetTimingType() const {
    return BlockForm == TypeI ? TimingGeometry::DisplayID : TimingGeometry::DisplayIDTypeVII;
}

int DIDDetailedResolutionListClass::TypeVIIDescriptorSize(int revision) {
    return TimingSize + (revision >> ExtraBytesShift & ExtraBytesMask);
}

// The block's length says how many timings follow; a remainder shorter than a timing is ignored,
// and timings that do not decode are dropped. Type I timings are stored as the model encodes
// them, type VII timings as they stand.
bool DIDDetailedResolutionListClass::Read(const unsigned char *p, int size) {
    if (p == nullptr || size < HeaderSize) return false;
    int length, revision;
    if (BlockForm == CTATypeVII) {
        if (CEAHeader::TagOf(p[0]) != CEATag::Extended || p[1] != CEATypeVII::ExtendedTag)
            return false;
        length = CEAHeader::LengthOf(p[0]) + CEAHeader::Size - HeaderSize;
        revision = p[CEATypeVII::RevisionByte];
    } else {
        if (p[DIDHeader::TagByte] != DisplayIDTag(BlockForm)) return false;
        length = p[DIDHeader::LengthByte];
        revision = p[DIDHeader::RevisionByte];
    }
    if (BlockForm != TypeI && TypeVIIDescriptorSize(revision) != TimingSize) return false;
    DeleteAll();
    if (!SetMaxSize(size - HeaderSize)) return false;
    Revision = BlockForm == TypeI ? 0 : revision;
    // A length claiming more than the bytes given must not lead the reader past them.
    int timings = length < 0 ? 0 : length / TimingSize;
    int fit = (size - HeaderSize) / TimingSize;
    if (timings > fit) timings = fit;
    for (int i = 0; i < timings && Count < Capacity; i++) {
        const unsigned char *bytes = p + HeaderSize + TimingSize * i;
        DetailedResolutionClass timing(GetTimingType());
        if (!timing.Read(bytes, TimingSize) || !timing.Write(Slot(Count), TimingSize)) continue;
        if (BlockForm != TypeI) std::memcpy(Slot(Count), bytes, TimingSize);
        Count++;
    }
    UpdateSize();
    SetResetPoint();
    return true;
}

bool DIDDetailedResolutionListClass::Write(unsigned char *p, int size) {
    if (p == nullptr || size < Size + HeaderSize) return false;
    std::memset(p, 0, size);
    if (BlockForm == CTATypeVII) {
        p[0] = CEAHeader::Make(CEATag::Extended, Size + HeaderSize - CEAHeader::Size);
        p[1] = CEATypeVII::ExtendedTag;
        p[CEATypeVII::RevisionByte] = (unsigned char)Revision;
    } else {
        p[DIDHeader::TagByte] = (unsigned char)DisplayIDTag(BlockForm);
        p[DIDHeader::RevisionByte] = (unsigned char)Revision;
        p[DIDHeader::LengthByte] = (unsigned char)Size;
    }
    std::memcpy(p + HeaderSize, Buffer.data(), Size);
    return true;
}
