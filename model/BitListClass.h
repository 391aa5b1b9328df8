#pragma once

#include <vector>

// A fixed set of flag bits with a mask of the bits the program supports. Derived classes add
// Read, Write, GetBit and SetBit with their own bit order; reading drops unsupported bits.
class BitListClass {
  public:
    BitListClass(int length, const unsigned char *mask);

    bool CanSelectAll();
    bool SelectAll();
    bool CanSelectNone();
    bool SelectNone();
    bool SetResetPoint();
    bool CanReset();
    bool Reset();

  protected:
    // The common part of every derived Read: each byte ANDed with the mask.
    bool ReadMasked(const unsigned char *data, int size);
    // The common part of every derived Write: the bits copied as they are.
    bool WriteBits(unsigned char *data, int size);
    bool IsValidBit(int n) const { return n >= 0 && n < BitCount; }

    int Length;
    int BitCount;
    std::vector<unsigned char> Mask;
    std::vector<unsigned char> Bits;
    std::vector<unsigned char> SavedBits;
    std::vector<unsigned char> UndoBits;
};
