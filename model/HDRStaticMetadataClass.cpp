/*
 * Decodes and encodes the HDR static metadata data block, header byte included, for lists that
 * keep the block in encoded form. Read takes the transfer-function byte, the metadata-type byte
 * and up to three luminance codes, as many as the header's length covers, and records how many
 * bytes follow the header. Write lays the fields out again and sets the header length to end at
 * the last luminance it wrote. In both directions a zero luminance byte and Unset stand for each
 * other.
 */
#include "HDRStaticMetadataClass.h"

#include "model/DataBlockKinds.h"
#include "model/Unset.h"

#include <cstring>

namespace {

// Valid luminance indices are 0 to 2, matching the three Luminance entries.
bool IsIndex(int index) {
    return index >= 0 && index <= 2;
}

} // namespace

HDRStaticMetadataClass::HDRStaticMetadataClass(int payloadSpace)
    : PayloadSpace(payloadSpace), EOTFs(0), MetadataTypes(0), Luminance{Unset, Unset, Unset} {}

bool HDRStaticMetadataClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 4 || CEAHeader::TagOf(data[0]) != CEATag::Extended) return false;
    int p = CEAHeader::LengthOf(data[0]);
    // A header that claims more bytes than there are is refused before anything changes.
    if (p > size - 1) return false;
    // Recorded as soon as the length check passes, even if the extended tag turns out to be
    // another block's.
    PayloadSpace = size - 1;
    if (p < 3 || data[1] != CEAExtendedTag::HDRStaticMetadata) return false;
    EOTFs = data[2];
    MetadataTypes = data[3];
    for (int i = 0; i < 3; i++)
        Luminance[i] = p >= 4 + i && data[4 + i] != 0 ? data[4 + i] : Unset;
    return true;
}

bool HDRStaticMetadataClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < 4) return false;
    // The zero fill leaves any skipped luminance byte as 0, which Read turns back into Unset.
    std::memset(data, 0, size);
    data[1] = CEAExtendedTag::HDRStaticMetadata;
    data[2] = EOTFs;
    data[3] = MetadataTypes;
    int k = 3;
    for (int i = 0; i < 3; i++) {
        // For example, Luminance {Unset, 100, Unset} with size 7 writes 100 at byte 5 and leaves
        // byte 4 at 0, so k becomes 5.
        if (size > 4 + i && Luminance[i] != Unset) {
            data[4 + i] = static_cast<unsigned char>(Luminance[i]);
            k = 4 + i;
        }
    }
    data[0] = CEAHeader::Make(CEATag::Extended, k);
    return true;
}

bool HDRStaticMetadataClass::GetEOTF(int bit) {
    return bit >= 0 && bit <= 3 && (EOTFs & (1 << bit)) != 0;
}

bool HDRStaticMetadataClass::SetEOTF(int bit, bool on) {
    if (bit < 0 || bit > 3) return false;
    EOTFs = static_cast<unsigned char>(on ? EOTFs | (1 << bit) : EOTFs & ~(1 << bit));
    return true;
}

bool HDRStaticMetadataClass::GetMetadataType(int bit) {
    return bit == 0 && (MetadataTypes & 1) != 0;
}

bool HDRStaticMetadataClass::SetMetadataType(int bit, bool on) {
    if (bit != 0) return false;
    MetadataTypes = static_cast<unsigned char>(on ? MetadataTypes | 1 : MetadataTypes & ~1);
    return true;
}

int HDRStaticMetadataClass::GetLuminance(int index) {
    return IsIndex(index) ? Luminance[index] : Unset;
}

bool HDRStaticMetadataClass::SetLuminance(int index, int value) {
    if (!IsIndex(index)) return false;
    Luminance[index] = value;
    return true;
}

bool HDRStaticMetadataClass::HasSpaceForLuminance(int index) {
    // Luminance index i sits i + 4 bytes after the header, so index 2 needs a PayloadSpace of at
    // least 6.
    return IsIndex(index) && PayloadSpace >= index + 4;
}

bool HDRStaticMetadataClass::IsLuminanceValid(int index) {
    if (!IsIndex(index)) return false;
    int value = Luminance[index];
    // Zero is excluded because Write and Read use a zero byte to mean an absent value.
    return value == Unset || (value >= 1 && value <= 255);
}

bool HDRStaticMetadataClass::IsValid() {
    return IsLuminanceValid(0) && IsLuminanceValid(1) && IsLuminanceValid(2);
}
