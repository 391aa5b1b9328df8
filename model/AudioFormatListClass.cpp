#include "model/AudioFormatListClass.h"

#include "model/AudioFormatClass.h"

#include <cstring>

namespace {

constexpr int AudioTag = 1;
constexpr int DescriptorSize = 3;
constexpr int MaxPayload = 31; // the header's 5-bit length

} // namespace

AudioFormatListClass::AudioFormatListClass(int maxCount) : ListClass(maxCount, DescriptorSize) {}

// The byte budget comes from `size`, not from the header: a header that claims more descriptors
// than fit reads only those that fit. Descriptors are stored re-encoded.
bool AudioFormatListClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 1 || (data[0] >> 5) != AudioTag) return false;
    DeleteAll();
    if (!SetMaxSize(size - 1)) return false;
    int n = (data[0] & 0x1F) / DescriptorSize;
    AudioFormatClass format;
    for (int i = 0; i < n && DescriptorSize * (i + 1) < size && Count < Capacity; i++) {
        if (format.Read(data + 1 + DescriptorSize * i, DescriptorSize) &&
            format.Write(Slot(Count), DescriptorSize))
            Count++;
    }
    UpdateSize();
    SetResetPoint();
    return true;
}

bool AudioFormatListClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < Size + 1 || Size > MaxPayload) return false;
    std::memset(data, 0, size);
    data[0] = static_cast<unsigned char>((AudioTag << 5) | Size);
    std::memcpy(data + 1, Buffer.data(), Size);
    return true;
}
