/*
 * Keeps a byte array of flag bits next to a fixed mask, plus a saved copy for Reset and an undo
 * copy of the state before the last Reset or reset point. The select and reset operations compare
 * or copy whole vectors. Derived readers go through ReadMasked, which ANDs each byte with the
 * mask, while WriteBits copies the bytes out unchanged.
 */
#include "BitListClass.h"

#include <algorithm>
#include <cstring>

// BitCount is eight bits per byte. The mask pointer must supply at least length bytes. Bits,
// SavedBits and UndoBits all start as zero.
BitListClass::BitListClass(int length, const unsigned char *mask)
    : Length(length), BitCount(length * 8), Mask(mask, mask + length), Bits(length),
      SavedBits(length), UndoBits(length) {}

bool BitListClass::CanSelectAll() {
    // Offering Select all makes sense only while the bits differ from the full mask.
    return Bits != Mask;
}

bool BitListClass::SelectAll() {
    Bits = Mask;
    return true;
}

bool BitListClass::CanSelectNone() {
    return std::any_of(Bits.begin(), Bits.end(), [](unsigned char b) { return b != 0; });
}

bool BitListClass::SelectNone() {
    std::fill(Bits.begin(), Bits.end(), 0);
    return true;
}

bool BitListClass::SetResetPoint() {
    SavedBits = Bits;
    UndoBits = Bits;
    return true;
}

bool BitListClass::CanReset() {
    return Bits != SavedBits;
}

bool BitListClass::Reset() {
    UndoBits = Bits;
    Bits = SavedBits;
    return true;
}

bool BitListClass::ReadMasked(const unsigned char *data, int size) {
    // A short buffer is refused whole rather than read partly; any bytes past Length are ignored.
    if (data == nullptr || size < Length) return false;
    for (int i = 0; i < Length; i++)
        Bits[i] = data[i] & Mask[i];
    return true;
}

bool BitListClass::WriteBits(unsigned char *data, int size) {
    if (data == nullptr || size < Length) return false;
    std::memcpy(data, Bits.data(), Length);
    return true;
}
