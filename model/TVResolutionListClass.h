#pragma once

#include "model/DataBlockKinds.h"
#include "model/ItemClass.h"
#include "model/ListClass.h"

// A CEA-861 video data block (tag 2) or YCbCr 4:2:0 video data block (tag 7, extended tag 14):
// one short video descriptor per 1-byte slot. The 4:2:0 form spends one byte on its extended tag,
// so switching to it lowers the capacity by one and switching back raises it again. It is also one
// item of the data block collection, so the block codec is its item codec.
class TVResolutionListClass : public ListClass, public ItemClass {
  public:
    // The descriptors a block can hold: one per payload byte a header can announce.
    static const int BlockCapacity = CEAHeader::MaxLength;

    explicit TVResolutionListClass(int maxCount = BlockCapacity);

    bool SetResetPoint() override;
    bool CanReset() override;
    bool Reset() override;
    bool CanUndoReset() override;
    bool UndoReset() override;

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    bool CanSetYCbCr420();
    bool SetYCbCr420(bool on);
    bool GetYCbCr420();

  private:
    // Whether a remembered state fits the capacity it would have with its own 4:2:0 flag.
    bool Fits(int count, int size, bool ycbcr420) const;
    int CapacityWith(bool ycbcr420) const;
    void SetCapacityAndMaxSize(int capacity);

    bool YCbCr420 = false;
    bool SavedYCbCr420 = false;
    bool UndoYCbCr420 = false;
};
