#include "model/TVResolutionListClass.h"

#include "model/TVResolutionClass.h"

#include <cstring>

namespace {

constexpr int VideoTag = 2;
constexpr int ExtendedTag = 7;
constexpr int YCbCr420VideoTag = 14;
constexpr int MaxPayload = 31; // the header's 5-bit length, the extended tag byte included

} // namespace

TVResolutionListClass::TVResolutionListClass(int maxCount) : ListClass(maxCount, 1) {}

int TVResolutionListClass::CapacityWith(bool ycbcr420) const {
    int capacity = Capacity + (YCbCr420 ? 1 : 0) - (ycbcr420 ? 1 : 0);
    if (capacity > MaxCapacity) capacity = MaxCapacity;
    return capacity < 0 ? 0 : capacity;
}

void TVResolutionListClass::SetCapacityAndMaxSize(int capacity) {
    Capacity = capacity;
    MaxSize = capacity * SlotSize;
}

bool TVResolutionListClass::Fits(int count, int size, bool ycbcr420) const {
    int capacity = CapacityWith(ycbcr420);
    return count >= 0 && count <= capacity && size >= 0 && size <= capacity * SlotSize;
}

bool TVResolutionListClass::SetResetPoint() {
    SavedYCbCr420 = UndoYCbCr420 = YCbCr420;
    return ListClass::SetResetPoint();
}

bool TVResolutionListClass::CanReset() {
    if (!Fits(SavedCount, SavedSize, SavedYCbCr420)) return false;
    return YCbCr420 != SavedYCbCr420 || ListClass::CanReset();
}

// The capacity follows the flag being restored; nothing changes when the remembered list would
// not fit it.
bool TVResolutionListClass::Reset() {
    if (!Fits(SavedCount, SavedSize, SavedYCbCr420)) return false;
    SetCapacityAndMaxSize(CapacityWith(SavedYCbCr420));
    UndoYCbCr420 = YCbCr420;
    YCbCr420 = SavedYCbCr420;
    return ListClass::Reset();
}

bool TVResolutionListClass::CanUndoReset() {
    if (!Fits(UndoCount, UndoSize, UndoYCbCr420)) return false;
    return YCbCr420 != UndoYCbCr420 || ListClass::CanUndoReset();
}

bool TVResolutionListClass::UndoReset() {
    if (!Fits(UndoCount, UndoSize, UndoYCbCr420)) return false;
    SetCapacityAndMaxSize(CapacityWith(UndoYCbCr420));
    SavedYCbCr420 = YCbCr420;
    YCbCr420 = UndoYCbCr420;
    return ListClass::UndoReset();
}

bool TVResolutionListClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 1) return false;
    bool ycbcr420;
    if ((data[0] >> 5) == VideoTag)
        ycbcr420 = false;
    else if ((data[0] >> 5) == ExtendedTag && (data[0] & 0x1F) != 0 && size >= 2 &&
             data[1] == YCbCr420VideoTag)
        ycbcr420 = true;
    else
        return false;
    int header = ycbcr420 ? 2 : 1;
    YCbCr420 = ycbcr420;
    DeleteAll();
    if (!SetMaxSize(size - header)) return false;
    int n = (data[0] & 0x1F) - (ycbcr420 ? 1 : 0);
    TVResolutionClass resolution;
    // Dropped descriptors do not take a slot, so the bytes given bound the loop as well.
    for (int i = 0; i < n && i < size - header && Count < Capacity; i++) {
        if (resolution.Read(data + header + i, 1) && resolution.Write(Slot(Count), 1)) Count++;
    }
    UpdateSize();
    SetResetPoint();
    return true;
}

bool TVResolutionListClass::Write(unsigned char *data, int size) {
    int header = YCbCr420 ? 2 : 1;
    if (data == nullptr || size < header + Size || header - 1 + Size > MaxPayload) return false;
    std::memset(data, 0, size);
    if (YCbCr420) {
        data[0] = static_cast<unsigned char>((ExtendedTag << 5) | (Size + 1));
        data[1] = YCbCr420VideoTag;
    } else {
        data[0] = static_cast<unsigned char>((VideoTag << 5) | Size);
    }
    std::memcpy(data + header, Buffer.data(), Size);
    return true;
}

// Switching to 4:2:0 needs a free byte for the extended tag.
bool TVResolutionListClass::CanSetYCbCr420() {
    return YCbCr420 || CanAdd();
}

bool TVResolutionListClass::SetYCbCr420(bool on) {
    if (!CanSetYCbCr420()) return false;
    SetCapacityAndMaxSize(CapacityWith(on));
    YCbCr420 = on;
    return true;
}

bool TVResolutionListClass::GetYCbCr420() {
    return YCbCr420;
}
