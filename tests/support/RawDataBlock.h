#pragma once

#include "model/ItemClass.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

// A data block carried as its raw bytes, the way a collection stores kinds it does not model:
// what a collection holds can be looked at, and exact bytes stored into it. The block's length is
// (byte LengthIndex & LengthMask) + HeaderSize.
template <int LengthIndex, int LengthMask, int HeaderSize> struct RawDataBlock : ItemClass {
    std::vector<unsigned char> bytes;
    explicit RawDataBlock(std::vector<unsigned char> b = {}) : bytes(std::move(b)) {}
    bool Read(const unsigned char *data, int size) override {
        if (data == nullptr || size < HeaderSize) return false;
        int length = (data[LengthIndex] & LengthMask) + HeaderSize;
        if (length > size) return false;
        bytes.assign(data, data + length);
        return true;
    }
    bool Write(unsigned char *data, int size) override {
        if (data == nullptr || bytes.empty() || static_cast<int>(bytes.size()) > size) return false;
        std::memset(data, 0, size);
        std::memcpy(data, bytes.data(), bytes.size());
        return true;
    }
};

using CEARawBlock = RawDataBlock<0, 0x1F, 1>; // header byte: tag and 5-bit length
using DIDRawBlock = RawDataBlock<2, 0xFF, 3>; // tag, revision, length byte

// The raw bytes of every block of a collection, in order.
template <class Raw, class List> std::vector<std::vector<unsigned char>> RawBlocks(List &list) {
    std::vector<std::vector<unsigned char>> blocks;
    for (int i = 0; i < list.GetCount(); i++) {
        Raw block;
        EXPECT_TRUE(list.Get(i, block));
        blocks.push_back(block.bytes);
    }
    return blocks;
}

// A collection read from an area of bytes.
template <class List> List ReadList(const std::vector<unsigned char> &area) {
    List list;
    EXPECT_TRUE(list.Read(area.data(), static_cast<int>(area.size())));
    return list;
}
