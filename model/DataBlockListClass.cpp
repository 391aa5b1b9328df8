/*
 * Keeps a block collection's budgets: Size becomes the sum of the block sizes, and a slot or byte
 * limit below current use is refused, while a larger one is clamped.
 */
#include "model/DataBlockListClass.h"

bool DataBlockListClass::UpdateSize() {
    Size = 0;
    for (int i = 0; i < Count; i++)
        Size += GetItemSize(i);
    return true;
}

bool DataBlockListClass::SetCapacity(int slots) {
    if (slots < Count) return false;
    Capacity = slots < MaxCapacity ? slots : MaxCapacity;
    return true;
}

bool DataBlockListClass::SetMaxSize(int bytes) {
    if (bytes < Size) return false;
    MaxSize = bytes < BufferSize ? bytes : BufferSize;
    return true;
}
