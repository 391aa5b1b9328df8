#include "model/AudioFormatListClass.h"

#include "model/AudioFormatClass.h"
#include "model/DataBlockKinds.h"

#include <cstring>

namespace {

constexpr int HeaderSize = CEAHeader::Size;

} // namespace

AudioFormatListClass::AudioFormatListClass(int maxCount) : ListClass(maxCount, DescriptorSize) {}

// The byte budget comes from `size`, not from the header: a header that claims more descriptors
// than fit reads only those that fit. Descriptors are stored re-encoded.
bool AudioFormatListClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < HeaderSize || CEAHeader::TagOf(data[0]) != CEATag::Audio)
        return false;
    DeleteAll();
    if (!SetMaxSize(size - HeaderSize)) return false;
    int n = CEAHeader::LengthOf(data[0]) / DescriptorSize;
    AudioFormatClass format;
    for (int i = 0; i < n && DescriptorSize * (i + 1) < size && Count < Capacity; i++) {
        if (format.Read(data + HeaderSize + DescriptorSize * i, DescriptorSize) &&
            format.Write(Slot(Count), DescriptorSize))
            Count++;
    }
    UpdateSize();
    SetResetPoint();
    return true;
}

bool AudioFormatListClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < Size + HeaderSize || Size > CEAHeader::MaxLength) return false;
    std::memset(data, 0, size);
    data[0] = CEAHeader::Make(CEATag::Audio, Size);
    std::memcpy(data + HeaderSize, Buffer.data(), Size);
    return true;
}
