#pragma once

#include "model/DataBlockListClass.h"

// The data blocks of a DisplayID section: one whole block (tag, revision, length, payload) per
// 121-byte slot, kept as read. Budgets are bytes, as in the CEA-861 collection.
class DIDDataListClass : public DataBlockListClass {
  public:
    DIDDataListClass();

    int GetItemSize(int index) override;
    bool CanAdd() override;
    bool CanEdit(int index) override;

    bool Read(const unsigned char *data, int size);
    bool Write(unsigned char *data, int size);

    int GetKind(int index);
    bool GetKindText(int index, char *buffer, int size);
    bool GetSummaryText(int index, char *buffer, int size);
};
