/*
 * Decodes and re-encodes the AMD vendor-specific data block, turning the two range bytes into
 * refresh rates with 0 standing for unset. Bytes 4 and 5 and the tail after the range are kept as
 * read, so Write puts the same block back.
 */
#include "FreeSyncRangeClass.h"

#include "model/DataBlockKinds.h"
#include "model/Unset.h"

#include <cstring>

namespace {

// The identifier's three bytes, bytes 4 and 5 and the two range bytes; any payload beyond these
// seven bytes is kept as extra bytes from byte 8.
const int FixedPayload = 7;

bool InRange(int hz) {
    return hz >= 1 && hz <= 255;
}

} // namespace

// The defaults give a payload of eight bytes: no range and one zeroed extra byte.
FreeSyncRangeClass::FreeSyncRangeClass()
    : MinRefreshRate(Unset), MaxRefreshRate(Unset), Byte4(1), Byte5(1), ExtraCount(1),
      ExtraCapacity(ExtraSize) {}

bool FreeSyncRangeClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 9) return false;
    int p = CEAHeader::LengthOf(data[0]);
    // The payload must be 8 to size - 1 bytes long, so a block that is read always has at least
    // one extra byte after the range.
    if (CEAHeader::TagOf(data[0]) != CEATag::VendorSpecific || p < 8 || p > size - 1 ||
        std::memcmp(data + 1, CEAVendor::AMD, CEAVendor::IdentifierSize) != 0)
        return false;
    Byte4 = data[4];
    Byte5 = data[5];
    MinRefreshRate = data[6] != 0 ? data[6] : Unset;
    MaxRefreshRate = data[7] != 0 ? data[7] : Unset;
    ExtraCount = p - FixedPayload;
    if (ExtraCount < 0 || ExtraCount > ExtraCapacity) ExtraCount = 0;
    std::memset(ExtraBytes, 0, sizeof ExtraBytes);
    if (ExtraCount > 0) std::memcpy(ExtraBytes, data + 8, ExtraCount);
    return true;
}

bool FreeSyncRangeClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < 9 || size < 8 + ExtraCount) return false;
    // Zero-filling first lets an unset rate come out as 0, which Read turns back into Unset.
    std::memset(data, 0, size);
    data[0] = CEAHeader::Make(CEATag::VendorSpecific, ExtraCount + FixedPayload);
    std::memcpy(data + 1, CEAVendor::AMD, CEAVendor::IdentifierSize);
    data[4] = static_cast<unsigned char>(Byte4);
    data[5] = static_cast<unsigned char>(Byte5);
    if (MinRefreshRate != Unset) data[6] = static_cast<unsigned char>(MinRefreshRate);
    if (MaxRefreshRate != Unset) data[7] = static_cast<unsigned char>(MaxRefreshRate);
    if (ExtraCount > 0) std::memcpy(data + 8, ExtraBytes, ExtraCount);
    return true;
}

// For example min 48 with max 144 passes, while min 150 with max 144 fails both tests; an unset or
// out-of-range partner does not count against a rate.
bool FreeSyncRangeClass::IsMinRefreshRateValid() {
    return InRange(MinRefreshRate) &&
           (!InRange(MaxRefreshRate) || MaxRefreshRate >= MinRefreshRate);
}

bool FreeSyncRangeClass::IsMaxRefreshRateValid() {
    return InRange(MaxRefreshRate) &&
           (!InRange(MinRefreshRate) || MinRefreshRate <= MaxRefreshRate);
}

bool FreeSyncRangeClass::IsValid() {
    return IsMinRefreshRateValid() && IsMaxRefreshRateValid();
}
