/*
 * Collects the 2-byte standard timing codes of one block into list slots and writes them back out.
 * ReadBaseBlock takes codes from the base block's code slots and from every descriptor tagged for
 * standard timings, while Read takes a plain run of codes. Every code goes through ReadCode, which
 * keeps a code only when StandardResolutionClass accepts it and stores it re-encoded.
 * WriteBaseBlock and Write copy the slot bytes back into block bytes.
 */
#include "model/StandardResolutionListClass.h"

#include "model/BaseBlockLayout.h"
#include "model/StandardResolutionClass.h"

#include <cstring>

namespace {

const int CodeSize = BaseBlock::StandardTimingSize;
const int BaseCodes = BaseBlock::StandardTimingCount;
// From the standard timings to the first descriptor.
const int DescriptorOffset = BaseBlock::Descriptors - BaseBlock::StandardTimings;
const int DescriptorSize = BaseBlock::DescriptorSize;
const int DescriptorCount = BaseBlock::DescriptorCount;
const int DescriptorCodes = BaseBlock::StandardTimingsPerDescriptor;
const int DescriptorCodeOffset = 5;

const int StandardTimingDescriptorTag = 0xFA;
const unsigned char StandardTimingTag[5] = {0x00, 0x00, 0x00, StandardTimingDescriptorTag, 0x00};
// WriteBaseBlock converts only descriptors whose first five bytes match this, so a descriptor
// already in use keeps its content.
const unsigned char EmptyTag[5] = {0x00, 0x00, 0x00, BaseBlock::DummyDescriptorTag, 0x00};

} // namespace

StandardResolutionListClass::StandardResolutionListClass(int maxCount)
    : ListClass(maxCount, CodeSize) {}

void StandardResolutionListClass::ReadCode(const unsigned char *code) {
    // A code that fails to decode or re-encode takes no slot, so Count counts kept codes only and
    // the slots stay packed from slot 0.
    StandardResolutionClass resolution;
    if (resolution.Read(code, CodeSize) && resolution.Write(Slot(Count), GetItemSpace(Count)))
        Count++;
}

bool StandardResolutionListClass::ReadBaseBlock(const unsigned char *data, int size) {
    if (data == nullptr) return false;
    DeleteAll();
    // When this fails, the list has already been emptied.
    if (!SetMaxSize(size)) return false;
    for (int i = 0; i < BaseCodes && Count < Capacity; i++)
        ReadCode(data + i * CodeSize);
    for (int j = 0; j < DescriptorCount && Count < Capacity; j++) {
        // The offset is measured from `data`, which points at the standard timings rather than at
        // the start of the block.
        const unsigned char *descriptor = data + DescriptorOffset + j * DescriptorSize;
        if (std::memcmp(descriptor, StandardTimingTag, sizeof StandardTimingTag) != 0) continue;
        for (int i = 0; i < DescriptorCodes && Count < Capacity; i++)
            ReadCode(descriptor + DescriptorCodeOffset + i * CodeSize);
    }
    UpdateSize();
    return true;
}

bool StandardResolutionListClass::WriteBaseBlock(unsigned char *data) {
    if (data == nullptr) return false;
    // Base slots that no item fills are left holding 0x01 bytes.
    std::memset(data, 0x01, BaseCodes * CodeSize);
    int placed = 0;
    for (; placed < Count && placed < BaseCodes; placed++)
        std::memcpy(data + placed * CodeSize, Slot(placed), CodeSize);
    for (int j = 0; j < DescriptorCount && placed < Count; j++) {
        unsigned char *descriptor = data + DescriptorOffset + j * DescriptorSize;
        // A descriptor that does not match EmptyTag is skipped and left as it is.
        if (std::memcmp(descriptor, EmptyTag, sizeof EmptyTag) != 0) continue;
        descriptor[BaseBlock::DescriptorTagByte] = StandardTimingDescriptorTag;
        std::memset(descriptor + DescriptorCodeOffset, 0x01, DescriptorCodes * CodeSize);
        descriptor[17] = 0x0A;
        for (int i = 0; i < DescriptorCodes && placed < Count; i++, placed++)
            std::memcpy(descriptor + DescriptorCodeOffset + i * CodeSize, Slot(placed), CodeSize);
    }
    // On false, `data` is already partly written: the base slots and every descriptor converted so
    // far.
    return placed == Count;
}

bool StandardResolutionListClass::Read(const unsigned char *data, int size) {
    if (data == nullptr) return false;
    DeleteAll();
    if (!SetMaxSize(size)) return false;
    // A trailing odd byte of `size` holds no whole code and is ignored.
    for (int i = 0; i < size / CodeSize && Count < Capacity; i++)
        ReadCode(data + i * CodeSize);
    UpdateSize();
    return true;
}

bool StandardResolutionListClass::Write(unsigned char *data, int size) {
    // Copies the kept codes as they sit in the slots; bytes of `data` past Size are left
    // untouched.
    if (data == nullptr || size < Size) return false;
    std::memcpy(data, Buffer.data(), Size);
    return true;
}
