/*
 * Converts between bytes and spaced hexadecimal text, and checks what an item writes by placing it
 * in a buffer with fill bytes on both sides. WritesBlock ties these together: it writes into a
 * GuardedSpace, then checks in turn that the write was accepted, that the guards still hold the
 * fill, that the header-sized block matches the expected text, and that the rest of the space is
 * zero.
 */
#include "BlockBytes.h"

#include "model/ItemClass.h"

#include <cstdio>
#include <sstream>

// Each whitespace-separated token is parsed in base 16 by std::stoi, so any run of spaces or
// newlines separates pairs, empty text gives no bytes, and a token that is not hexadecimal throws.
std::vector<unsigned char> HexBytes(const std::string &text) {
    std::vector<unsigned char> bytes;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair)
        bytes.push_back(static_cast<unsigned char>(std::stoi(pair, nullptr, 16)));
    return bytes;
}

std::string HexText(const unsigned char *bytes, int count) {
    std::string text;
    // Room for two digits and the terminator; "%02X" pads, so 5 becomes "05".
    char pair[4];
    for (int i = 0; i < count; i++) {
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        if (i > 0) text += ' ';
        text += pair;
    }
    return text;
}

std::string HexText(const std::vector<unsigned char> &bytes) {
    return HexText(bytes.data(), static_cast<int>(bytes.size()));
}

// The buffer is Margin fill bytes, the space, then Margin more, all prefilled; a space of 10 gives
// 42 bytes with Data() at index 16.
GuardedSpace::GuardedSpace(int space, unsigned char fill)
    : SpaceSize(space), Fill(fill), Buffer(space + 2 * Margin, fill) {}

bool GuardedSpace::GuardsIntact() const {
    for (int i = 0; i < Margin; i++)
        if (Buffer[i] != Fill || Buffer[Margin + SpaceSize + i] != Fill) return false;
    return true;
}

bool GuardedSpace::Untouched() const {
    for (unsigned char byte : Buffer)
        if (byte != Fill) return false;
    return true;
}

std::vector<unsigned char> GuardedSpace::Block() const {
    if (SpaceSize < 1) return {};
    // The low five bits of the header byte are the payload length, plus one for the header itself:
    // 0xE3 gives 3 + 1 = 4 bytes. The length is clamped so a header claiming more than the space
    // never reads into the guard.
    int length = (Buffer[Margin] & 0x1F) + 1;
    if (length > SpaceSize) length = SpaceSize;
    return std::vector<unsigned char>(Buffer.begin() + Margin, Buffer.begin() + Margin + length);
}

std::vector<unsigned char> GuardedSpace::Tail() const {
    // The tail starts right after Block(), so it is empty when the block fills the space.
    int length = static_cast<int>(Block().size());
    return std::vector<unsigned char>(Buffer.begin() + Margin + length,
                                      Buffer.begin() + Margin + SpaceSize);
}

::testing::AssertionResult WritesBlock(ItemClass &item, int space, const std::string &expected) {
    GuardedSpace guarded(space);
    if (!item.Write(guarded.Data(), guarded.Space()))
        return ::testing::AssertionFailure() << "refused to write into " << space << " bytes";
    if (!guarded.GuardsIntact())
        return ::testing::AssertionFailure() << "wrote outside its " << space << " bytes";
    std::string written = HexText(guarded.Block());
    if (written != expected)
        return ::testing::AssertionFailure() << "wrote " << written << ", not " << expected;
    for (unsigned char byte : guarded.Tail())
        if (byte != 0)
            return ::testing::AssertionFailure()
                   << "left " << HexText(guarded.Tail()) << " after the block " << written;
    return ::testing::AssertionSuccess();
}
