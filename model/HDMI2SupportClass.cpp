/*
 * Decodes and re-encodes the HDMI Forum vendor-specific data block: the rate byte becomes a rate
 * in steps of 5, the feature and 4:2:0 bytes are kept as bit sets, and any payload after byte 7 is
 * carried as extra bytes. Feature access goes through a mask, so bits 4 and 5 keep whatever Read
 * found and Write puts them back with the rest of the byte.
 */
#include "HDMI2SupportClass.h"

#include "model/DataBlockKinds.h"
#include "model/Unset.h"

#include <cstring>

namespace {

// Feature bits 4 and 5 are carried through but cannot be changed.
const int FeatureMask = 0xCF;
// Identifier, version, rate, feature and 4:2:0 bytes.
const int FixedPayload = 7;

} // namespace

HDMI2SupportClass::HDMI2SupportClass()
    : Version(1), MaxTMDSCharacterRate(600), Features(0), DeepColor420(0), ExtraCount(0),
      ExtraCapacity(ExtraSize) {}

bool HDMI2SupportClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 8) return false;
    int p = CEAHeader::LengthOf(data[0]);
    if (CEAHeader::TagOf(data[0]) != CEATag::VendorSpecific || p < FixedPayload || p > size - 1 ||
        std::memcmp(data + 1, CEAVendor::HDMIForum, CEAVendor::IdentifierSize) != 0)
        return false;
    // A zero version byte is taken as version 1, and a zero rate byte as no rate.
    Version = data[4] != 0 ? data[4] : 1;
    MaxTMDSCharacterRate = data[5] != 0 ? data[5] * 5 : Unset;
    Features = data[6];
    DeepColor420 = data[7];
    ExtraCount = p - FixedPayload;
    if (ExtraCount > ExtraCapacity) ExtraCount = 0;
    std::memset(ExtraBytes, 0, sizeof ExtraBytes);
    if (ExtraCount > 0) std::memcpy(ExtraBytes, data + 8, ExtraCount);
    return true;
}

bool HDMI2SupportClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < 8 + ExtraCount) return false;
    std::memset(data, 0, size);
    data[0] = CEAHeader::Make(CEATag::VendorSpecific, ExtraCount + FixedPayload);
    std::memcpy(data + 1, CEAVendor::HDMIForum, CEAVendor::IdentifierSize);
    data[4] = static_cast<unsigned char>(Version);
    // An unset rate leaves byte 5 at the 0 of the fill; a rate of 600 is written as 120.
    if (MaxTMDSCharacterRate != Unset)
        data[5] = static_cast<unsigned char>(MaxTMDSCharacterRate / 5);
    data[6] = static_cast<unsigned char>(Features);
    data[7] = static_cast<unsigned char>(DeepColor420);
    if (ExtraCount > 0) std::memcpy(data + 8, ExtraBytes, ExtraCount);
    return true;
}

bool HDMI2SupportClass::GetFeature(int bit) {
    // Bits 4 and 5 read as false even when they are set in Features; GetFeatures shows the whole
    // byte.
    if (bit < 0 || bit > 7 || (FeatureMask & (1 << bit)) == 0) return false;
    return (Features & (1 << bit)) != 0;
}

bool HDMI2SupportClass::SetFeature(int bit, bool on) {
    if (bit < 0 || bit > 7 || (FeatureMask & (1 << bit)) == 0) return false;
    Features = on ? Features | (1 << bit) : Features & ~(1 << bit);
    return true;
}

bool HDMI2SupportClass::GetDeepColor420(int index) {
    // Only the lowest three bits can be read or set.
    return index >= 0 && index <= 2 && (DeepColor420 & (1 << index)) != 0;
}

bool HDMI2SupportClass::SetDeepColor420(int index, bool on) {
    if (index < 0 || index > 2) return false;
    DeepColor420 = on ? DeepColor420 | (1 << index) : DeepColor420 & ~(1 << index);
    return true;
}

bool HDMI2SupportClass::IsValid() {
    int rate = MaxTMDSCharacterRate;
    // The rate is stored as a fifth in one byte, so only multiples of 5 from 5 to 255 × 5 = 1275
    // survive Write and Read.
    return rate == Unset || (rate >= 5 && rate <= 1275 && rate % 5 == 0);
}
