#pragma once

#include "model/DataBlockListClass.h"

// The data blocks of a DisplayID section: one whole block (tag, revision, length, payload) per
// 121-byte slot, kept as read. Budgets are bytes, as in the CEA-861 collection. Sections of
// version 2.0 and later use the same header with tags of their own: the section's version chooses
// the kind table (DIDKindTable or DID2KindTable) by which the blocks are named and edited.
class DIDDataListClass : public DataBlockListClass {
  public:
    DIDDataListClass();

    // The section's version byte (0x12, 0x20, ...).
    bool SetSectionVersion(int version);
    bool IsVersion2() const { return Version2; }
    // Whether a block is the section's detailed timing block (type I, or type VII in 2.x), and
    // the form of DIDDetailedResolutionListClass that reads it.
    bool HoldsTimings(int index);
    int GetTimingForm() const;

    int GetItemSize(int index) override;
    bool CanAdd() override;
    bool CanEdit(int index) override;

    bool Read(const unsigned char *data, int size);
    bool Write(unsigned char *data, int size);

    int GetKind(int index);
    bool GetKindText(int index, char *buffer, int size);
    bool GetSummaryText(int index, char *buffer, int size);

  private:
    int GetKind2(int index);
    bool Version2 = false;
};
