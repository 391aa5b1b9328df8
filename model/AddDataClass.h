#pragma once

// One kind of data block offered for adding: its caption and the fewest bytes its encoding takes
// in an extension block, header included.
struct AddDataKind {
    const char *Caption;
    int BytesNeeded;
};

// The choice made before a data block is added to an extension block: the payload bytes the block
// has left and the index of the chosen kind. Only kinds whose smallest encoding fits are
// available. A plain record; the derived classes only supply their table of kinds.
class AddDataClass {
  public:
    bool SetBytesLeft(int bytes);
    int GetBytesLeft() const { return BytesLeft; }
    int GetChoiceCount() const { return KindCount; }
    bool GetChoiceText(int choice, char *buffer, int size) const;
    // The bytes a kind needs at least, or 0 for a choice outside the table.
    int GetBytesNeeded(int choice) const;
    bool IsAvailable(int choice) const;
    int GetChoice() const { return Choice; }
    bool SetChoice(int choice);
    bool IsChoice(int choice) const { return Choice == choice; }
    bool IsValid() const { return IsAvailable(Choice); }

  protected:
    AddDataClass(const AddDataKind *kinds, int count) : Kinds(kinds), KindCount(count) {}

  private:
    bool IsInTable(int choice) const { return choice >= 0 && choice < KindCount; }

    const AddDataKind *Kinds;
    int KindCount;
    int BytesLeft = 0;
    int Choice = 0;
};
