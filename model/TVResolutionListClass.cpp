/*
 * Reads and writes a video data block or its YCbCr 4:2:0 form, one byte per short video
 * descriptor, each byte passed through TVResolutionClass. The 4:2:0 flag is kept in step with
 * ListClass's capacity: CapacityWith works out the capacity under either flag from the current
 * one, and every change of flag, Reset and UndoReset included, sets capacity and MaxSize before
 * the list itself changes. Saved and undo copies of the flag travel with the list's reset point,
 * so a reset restores the flag as well as the bytes.
 */
#include "model/TVResolutionListClass.h"

#include "model/DataBlockKinds.h"
#include "model/TVResolutionClass.h"

#include <cstring>

namespace {

// The header's length counts the extended tag byte too.
constexpr int MaxPayload = CEAHeader::MaxLength;

} // namespace

TVResolutionListClass::TVResolutionListClass(int maxCount) : ListClass(maxCount, 1) {}

int TVResolutionListClass::CapacityWith(bool ycbcr420) const {
    // Capacity already has the current flag's byte taken off, so that byte is added back first.
    // Example: Capacity 10 with the flag off gives 9 for 4:2:0; Capacity 9 with the flag on gives
    // 10 without it.
    int capacity = Capacity + (YCbCr420 ? 1 : 0) - (ycbcr420 ? 1 : 0);
    if (capacity > MaxCapacity) capacity = MaxCapacity;
    return capacity < 0 ? 0 : capacity;
}

void TVResolutionListClass::SetCapacityAndMaxSize(int capacity) {
    Capacity = capacity;
    // MaxSize is kept at one byte for each slot of capacity.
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
    // A change of flag alone is enough to allow a reset, even when the list bytes already match.
    return YCbCr420 != SavedYCbCr420 || ListClass::CanReset();
}

// The capacity follows the flag being restored; nothing changes when the remembered list would
// not fit it.
bool TVResolutionListClass::Reset() {
    if (!Fits(SavedCount, SavedSize, SavedYCbCr420)) return false;
    // The capacity is changed before ListClass::Reset, so the restored list meets the capacity of
    // its own flag.
    SetCapacityAndMaxSize(CapacityWith(SavedYCbCr420));
    // The current flag becomes the one UndoReset brings back.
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
    int tag = CEAHeader::TagOf(data[0]);
    if (tag == CEATag::Video)
        ycbcr420 = false;
    else if (tag == CEATag::Extended && CEAHeader::LengthOf(data[0]) != 0 && size >= 2 &&
             data[1] == CEAExtendedTag::YCbCr420Video)
        ycbcr420 = true;
    else
        return false;
    int header = ycbcr420 ? 2 : 1;
    YCbCr420 = ycbcr420;
    DeleteAll();
    if (!SetMaxSize(size - header)) return false;
    // The extended tag byte counts in the header's length, so a 4:2:0 block of length 5 carries
    // four descriptors, starting at data[2].
    int n = CEAHeader::LengthOf(data[0]) - (ycbcr420 ? 1 : 0);
    TVResolutionClass resolution;
    // Dropped descriptors do not take a slot, so the bytes given bound the loop as well.
    for (int i = 0; i < n && i < size - header && Count < Capacity; i++) {
        if (resolution.Read(data + header + i, 1) && resolution.Write(Slot(Count), 1)) Count++;
    }
    UpdateSize();
    // The block as read becomes the state Reset returns to.
    SetResetPoint();
    return true;
}

bool TVResolutionListClass::Write(unsigned char *data, int size) {
    int header = YCbCr420 ? 2 : 1;
    // The length field will hold Size plus the extended tag byte when present, and that must not
    // exceed the header's maximum.
    if (data == nullptr || size < header + Size || header - 1 + Size > MaxPayload) return false;
    // The whole of `data` is cleared, including bytes past the block.
    std::memset(data, 0, size);
    if (YCbCr420) {
        data[0] = CEAHeader::Make(CEATag::Extended, Size + 1);
        data[1] = CEAExtendedTag::YCbCr420Video;
    } else {
        data[0] = CEAHeader::Make(CEATag::Video, Size);
    }
    std::memcpy(data + header, Buffer.data(), Size);
    return true;
}

// Switching to 4:2:0 needs a free byte for the extended tag.
bool TVResolutionListClass::CanSetYCbCr420() {
    // Switching off, or staying on, never needs a free byte.
    return YCbCr420 || CanAdd();
}

bool TVResolutionListClass::SetYCbCr420(bool on) {
    if (!CanSetYCbCr420()) return false;
    // Called with the flag it already has, CapacityWith returns Capacity, so repeated calls do not
    // move the capacity.
    SetCapacityAndMaxSize(CapacityWith(on));
    YCbCr420 = on;
    return true;
}

bool TVResolutionListClass::GetYCbCr420() {
    return YCbCr420;
}
