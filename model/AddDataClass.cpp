/*
 * Answers the add window's questions about each choice by finding the kind table row whose add
 * position is the choice plus one. The byte count stored with SetBytesLeft then decides which
 * choices are available.
 */
#include "model/AddDataClass.h"

#include <cstdio>

// Linear search over offered rows only, first match wins: choice 0 finds the row with AddPosition
// 1, and a choice with no such row gives null.
const DataBlockKindRow *AddDataClass::RowOfChoice(int choice) const {
    for (int i = 0; i < RowCount; i++)
        if (Rows[i].IsOffered() && Rows[i].AddPosition == choice + 1) return &Rows[i];
    return nullptr;
}

// Stores any count, negative included; IsAvailable compares it against each row's MinBytes.
bool AddDataClass::SetBytesLeft(int bytes) {
    BytesLeft = bytes;
    return true;
}

bool AddDataClass::GetChoiceText(int choice, char *buffer, int size) const {
    const DataBlockKindRow *row = RowOfChoice(choice);
    if (!row) return false;
    std::snprintf(buffer, size, "%s", row->Name);
    return true;
}

int AddDataClass::GetBytesNeeded(int choice) const {
    const DataBlockKindRow *row = RowOfChoice(choice);
    return row ? row->MinBytes : 0;
}

bool AddDataClass::IsAvailable(int choice) const {
    const DataBlockKindRow *row = RowOfChoice(choice);
    return row && BytesLeft >= row->MinBytes;
}

int AddDataClass::GetKind(int choice) const {
    const DataBlockKindRow *row = RowOfChoice(choice);
    return row ? row->Kind : 0;
}

// Stored unchecked, so an out-of-table choice is kept; IsValid reports it as not available.
bool AddDataClass::SetChoice(int choice) {
    Choice = choice;
    return true;
}
