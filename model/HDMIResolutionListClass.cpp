/*
 * Fills a list of one-byte slots from bare HDMI code bytes by passing each through
 * HDMIResolutionClass, and copies the slots back out unchanged.
 */
#include "HDMIResolutionListClass.h"

#include "model/HDMIResolutionClass.h"

#include <cstring>

HDMIResolutionListClass::HDMIResolutionListClass(int maxCount) : ListClass(maxCount, 1) {}

bool HDMIResolutionListClass::Read(const unsigned char *data, int size) {
    if (data == nullptr) return false;
    DeleteAll();
    if (!SetMaxSize(size)) return false;
    for (int i = 0; i < size && Count < Capacity; i++) {
        HDMIResolutionClass resolution;
        // A byte the item will not write is skipped and later bytes close up; reading stops once
        // the slots are full.
        if (resolution.Read(data + i, 1) && resolution.Write(Slot(Count), SlotSize)) Count++;
    }
    UpdateSize();
    SetResetPoint();
    return true;
}

bool HDMIResolutionListClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < Size) return false;
    // Only Size bytes are copied; the rest of the buffer keeps what it held.
    std::memcpy(data, Buffer.data(), Size);
    return true;
}
