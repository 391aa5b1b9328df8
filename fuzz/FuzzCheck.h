#pragma once

// Invariants every fuzz target checks after decoding arbitrary bytes. A violated invariant
// aborts, which libFuzzer reports as a crash with the input that caused it.
#include "model/ItemClass.h"
#include "model/ListClass.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// Encodes `item` into `space` bytes followed by guard bytes; aborts when the encoder writes past
// its space. Returns whether it encoded, and the encoding.
inline bool EncodeGuarded(ItemClass &item, int space, std::vector<unsigned char> &out) {
    const int guard = 64;
    std::vector<unsigned char> buffer(space + guard, 0xA5);
    bool written = item.Write(buffer.data(), space);
    for (int i = space; i < space + guard; i++)
        FUZZ_CHECK(buffer[i] == 0xA5);
    out.assign(buffer.begin(), buffer.begin() + space);
    return written;
}

// Decodes an item from the input; when it decodes and encodes, decoding that encoding again and
// encoding once more must give the same bytes.
template <class Item, class... Arguments>
void FuzzItem(const unsigned char *data, size_t size, Arguments... arguments) {
    Item item(arguments...);
    int space = static_cast<int>(size > 4096 ? 4096 : size);
    if (!item.Read(data, space)) return;
    std::vector<unsigned char> first, second;
    if (!EncodeGuarded(item, space, first)) return;
    Item again(arguments...);
    FUZZ_CHECK(again.Read(first.data(), space));
    FUZZ_CHECK(EncodeGuarded(again, space, second));
    FUZZ_CHECK(first == second);
}

// The bookkeeping every list keeps whatever it read.
inline void CheckList(ListClass &list) {
    FUZZ_CHECK(list.GetCount() >= 0);
    FUZZ_CHECK(list.GetCount() <= list.GetCapacity());
    FUZZ_CHECK(list.GetCapacity() <= list.GetMaxCapacity());
    FUZZ_CHECK(list.GetSize() >= 0 && list.GetSize() <= list.GetMaxSize());
    for (int i = 0; i < list.GetCount(); i++)
        FUZZ_CHECK(list.GetItemSize(i) > 0);
}

// A block fetched from its collection slot is stored back at once: its encoding never outgrows
// the space it was read from, and a second round leaves the collection as the first did.
template <class Item, class List, class... Arguments>
void GetAndSet(List &list, int index, Arguments... arguments) {
    Item item(arguments...);
    if (!list.Get(index, item)) return;
    FUZZ_CHECK(list.Set(index, item));
    CheckList(list);
    std::vector<unsigned char> first(list.GetSize());
    FUZZ_CHECK(list.Write(first.data(), list.GetSize()));
    Item again(arguments...);
    FUZZ_CHECK(list.Get(index, again));
    FUZZ_CHECK(list.Set(index, again));
    std::vector<unsigned char> second(list.GetSize());
    FUZZ_CHECK(list.Write(second.data(), list.GetSize()));
    FUZZ_CHECK(first == second);
}
