#pragma once

#include "model/DataBlockKindRow.h"

// The choice made before a data block is added to an extension block: the payload bytes the block
// has left and the chosen kind, numbered as the add window offers them (the add positions of the
// family's kind table, from 0). Only kinds whose smallest block fits are available. A plain
// record; the derived classes only supply their kind table.
class AddDataClass {
  public:
    bool SetBytesLeft(int bytes);
    int GetBytesLeft() const { return BytesLeft; }
    int GetChoiceCount() const { return ChoiceCount; }
    bool GetChoiceText(int choice, char *buffer, int size) const;
    // The bytes a kind needs at least, header included, or 0 for a choice outside the table.
    int GetBytesNeeded(int choice) const;
    bool IsAvailable(int choice) const;
    // The kind of a choice, or 0 (Invalid) for a choice outside the table.
    int GetKind(int choice) const;
    int GetChoice() const { return Choice; }
    bool SetChoice(int choice);
    bool IsChoice(int choice) const { return Choice == choice; }
    bool IsValid() const { return IsAvailable(Choice); }

  protected:
    template <int N>
    explicit AddDataClass(const DataBlockKindRow (&rows)[N])
        : Rows(rows), RowCount(N), ChoiceCount(DataBlockKindRows::OfferedCount(rows)) {}

  private:
    // The row of a choice; null outside the table.
    const DataBlockKindRow *RowOfChoice(int choice) const;

    const DataBlockKindRow *Rows;
    int RowCount;
    int ChoiceCount;
    int BytesLeft = 0;
    int Choice = 0;
};
