#include "model/AddDataClass.h"

#include <cstdio>

bool AddDataClass::SetBytesLeft(int bytes) {
    BytesLeft = bytes;
    return true;
}

bool AddDataClass::GetChoiceText(int choice, char *buffer, int size) const {
    if (!IsInTable(choice)) return false;
    std::snprintf(buffer, size, "%s", Kinds[choice].Caption);
    return true;
}

int AddDataClass::GetBytesNeeded(int choice) const {
    return IsInTable(choice) ? Kinds[choice].BytesNeeded : 0;
}

bool AddDataClass::IsAvailable(int choice) const {
    return IsInTable(choice) && BytesLeft >= Kinds[choice].BytesNeeded;
}

bool AddDataClass::SetChoice(int choice) {
    Choice = choice;
    return true;
}
