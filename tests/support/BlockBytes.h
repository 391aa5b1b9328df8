#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

class ItemClass;

// Bytes from a text of hexadecimal pairs separated by spaces ("E3 05 03 01").
std::vector<unsigned char> HexBytes(const std::string &text);
// The same notation back, upper case, pairs separated by single spaces.
std::string HexText(const std::vector<unsigned char> &bytes);
std::string HexText(const unsigned char *bytes, int count);

// A write target of `space` bytes inside a larger buffer prefilled with a marker, so that a
// writer touching anything outside its space, or a refused write touching anything at all, shows.
class GuardedSpace {
  public:
    explicit GuardedSpace(int space, unsigned char fill = 0xA5);
    unsigned char *Data() { return Buffer.data() + Margin; }
    int Space() const { return SpaceSize; }
    // True while nothing outside the space changed.
    bool GuardsIntact() const;
    // True while nothing at all changed (what a refused write must leave).
    bool Untouched() const;
    // The block written at the start of the space: header byte and its payload length.
    std::vector<unsigned char> Block() const;
    // The bytes of the space after the block.
    std::vector<unsigned char> Tail() const;

  private:
    static const int Margin = 16;
    int SpaceSize;
    unsigned char Fill;
    std::vector<unsigned char> Buffer;
};

// Writes `item` into a guarded space of `space` bytes: the write succeeds, touches nothing outside
// the space, gives the block `expected` (hexadecimal text) and leaves the rest of the space zero.
::testing::AssertionResult WritesBlock(ItemClass &item, int space, const std::string &expected);
