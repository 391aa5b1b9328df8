#include "model/DetailedResolutionListClass.h"

#include "model/DetailedResolutionClass.h"

#include <cstdio>
#include <cstring>

namespace {
const int kDescriptorSize = 18;
} // namespace

DetailedResolutionListClass::DetailedResolutionListClass(int maxCount)
    : ListClass(maxCount, kDescriptorSize) {}

// Display descriptors (pixel clock 0) and timings that do not pass validity are skipped; the
// ones kept are stored re-encoded.
bool DetailedResolutionListClass::Read(const unsigned char *data, int size) {
    if (data == nullptr) return false;
    DeleteAll();
    if (!SetMaxSize(size)) return false;
    for (int at = 0; at + kDescriptorSize <= size && Count < Capacity; at += kDescriptorSize) {
        DetailedResolutionClass item(0);
        if (item.Read(data + at, kDescriptorSize) && item.Write(Slot(Count), kDescriptorSize))
            Count++;
    }
    UpdateSize();
    return true;
}

namespace {

// Stores `item` through `store`, as a copy that knows the display's image size when there is one.
template <typename Store>
bool StoreSized(ItemClass &item, const TimingGeometry::PhysicalSize &size, Store store) {
    auto *timing = dynamic_cast<DetailedResolutionClass *>(&item);
    if (timing == nullptr || !size.IsSet()) return store(item);
    DetailedResolutionClass sized = *timing;
    sized.SetDisplayImageSize(size);
    return store(sized);
}

} // namespace

bool DetailedResolutionListClass::Add(ItemClass &item) {
    return StoreSized(item, DisplayImage, [this](ItemClass &i) { return ListClass::Add(i); });
}

bool DetailedResolutionListClass::Set(int index, ItemClass &item) {
    return StoreSized(item, DisplayImage,
                      [this, index](ItemClass &i) { return ListClass::Set(index, i); });
}

bool DetailedResolutionListClass::SetDisplayImageSize(const TimingGeometry::PhysicalSize &size) {
    DisplayImage = size;
    return true;
}

bool DetailedResolutionListClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < Size) return false;
    std::memcpy(data, Buffer.data(), Size);
    return true;
}

// Slot 0 now, or else slot 0 as read from the EDID.
bool DetailedResolutionListClass::GetFirst(ItemClass &item) {
    if (item.Read(Buffer.data(), kDescriptorSize)) return true;
    return item.Read(SavedBuffer.data(), kDescriptorSize);
}

// The other list's capacity is its own area plus whole borrowed slots, so its free space modulo
// one slot's worth is what is still free in the last borrowed slot. -1 for an index out of range.
int DetailedResolutionListClass::BorrowedCount(int perSlot, int left, int index) const {
    int borrowed = MaxCapacity - Capacity;
    if (index < 0 || index >= borrowed) return -1;
    if (index == borrowed - 1) return perSlot - left % perSlot;
    return perSlot;
}

bool DetailedResolutionListClass::GetStandardSlotText(int index, char *buffer, int size,
                                                      int standardSlotsLeft) {
    int count = BorrowedCount(6, standardSlotsLeft, index);
    if (count < 0) return false;
    std::snprintf(buffer, size, "Standard resolutions (%d resolution%s)", count,
                  count == 1 ? "" : "s");
    return true;
}

bool DetailedResolutionListClass::GetDataBlockSlotText(int index, char *buffer, int size,
                                                       int dataBytesLeft) {
    int count = BorrowedCount(18, dataBytesLeft, index);
    if (count < 0) return false;
    std::snprintf(buffer, size, "Data blocks (%d byte%s)", count, count == 1 ? "" : "s");
    return true;
}

bool DetailedResolutionListClass::GetVTBStandardSlotText(int index, char *buffer, int size,
                                                         int standardSlotsLeft) {
    int count = BorrowedCount(9, standardSlotsLeft, index);
    if (count < 0) return false;
    std::snprintf(buffer, size, "Standard resolutions (%d resolution%s)", count,
                  count == 1 ? "" : "s");
    return true;
}
