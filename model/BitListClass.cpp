#include "BitListClass.h"

#include <cstring>

BitListClass::BitListClass(int length, const unsigned char *mask)
    : Length(length), BitCount(length * 8), Mask(new unsigned char[length]),
      Bits(new unsigned char[length]()), SavedBits(new unsigned char[length]()),
      UndoBits(new unsigned char[length]()) {
    std::memcpy(Mask, mask, Length);
}

BitListClass::BitListClass(const BitListClass &other)
    : Length(other.Length), BitCount(other.BitCount), Mask(new unsigned char[Length]),
      Bits(new unsigned char[Length]), SavedBits(new unsigned char[Length]),
      UndoBits(new unsigned char[Length]) {
    std::memcpy(Mask, other.Mask, Length);
    std::memcpy(Bits, other.Bits, Length);
    std::memcpy(SavedBits, other.SavedBits, Length);
    std::memcpy(UndoBits, other.UndoBits, Length);
}

// Bit lists of one kind share their length, so assignment copies within the existing arrays.
BitListClass &BitListClass::operator=(const BitListClass &other) {
    if (this != &other && Length == other.Length) {
        std::memcpy(Mask, other.Mask, Length);
        std::memcpy(Bits, other.Bits, Length);
        std::memcpy(SavedBits, other.SavedBits, Length);
        std::memcpy(UndoBits, other.UndoBits, Length);
    }
    return *this;
}

BitListClass::~BitListClass() {
    delete[] Mask;
    delete[] Bits;
    delete[] SavedBits;
    delete[] UndoBits;
}

bool BitListClass::CanSelectAll() { return std::memcmp(Bits, Mask, Length) != 0; }

bool BitListClass::SelectAll() {
    std::memcpy(Bits, Mask, Length);
    return true;
}

bool BitListClass::CanSelectNone() {
    for (int i = 0; i < Length; i++)
        if (Bits[i] != 0) return true;
    return false;
}

bool BitListClass::SelectNone() {
    std::memset(Bits, 0, Length);
    return true;
}

bool BitListClass::SetResetPoint() {
    std::memcpy(SavedBits, Bits, Length);
    std::memcpy(UndoBits, Bits, Length);
    return true;
}

bool BitListClass::CanReset() { return std::memcmp(Bits, SavedBits, Length) != 0; }

bool BitListClass::Reset() {
    std::memcpy(UndoBits, Bits, Length);
    std::memcpy(Bits, SavedBits, Length);
    return true;
}

bool BitListClass::ReadMasked(const unsigned char *data, int size) {
    if (data == nullptr || size < Length) return false;
    for (int i = 0; i < Length; i++) Bits[i] = data[i] & Mask[i];
    return true;
}

bool BitListClass::WriteBits(unsigned char *data, int size) {
    if (data == nullptr || size < Length) return false;
    std::memcpy(data, Bits, Length);
    return true;
}
