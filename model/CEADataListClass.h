#pragma once

#include "model/DataBlockListClass.h"

// The data block collection of a CEA-861 extension block: variable-length tag-length blocks,
// one whole block per 32-byte slot, kept as read. Budgets are bytes: MaxSize is the part of the
// block's payload the owner leaves to the data blocks, Size the sum of the block sizes.
class CEADataListClass : public DataBlockListClass {
  public:
    CEADataListClass();

    int GetItemSize(int index) override;
    bool CanEdit(int index) override;

    bool Read(const unsigned char *data, int size);
    bool Write(unsigned char *data, int size);

    int GetKind(int index);
    bool GetKindText(int index, char *buffer, int size);
    bool GetSummaryText(int index, char *buffer, int size);

    bool HasHDMISupport();
    bool HasHDMI2Support();
    bool HasAudio();
    bool HasUnderscan();

  private:
    bool HasKind(int kind);
};
