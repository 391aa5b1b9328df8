#pragma once

#include "model/ItemClass.h"

// The HDR static metadata data block (extended tag 6), header included: transfer functions,
// static metadata types and up to three optional luminance code values, as many as fit the room
// the block may take.
class HDRStaticMetadataClass : public ItemClass {
  public:
    explicit HDRStaticMetadataClass(int payloadSpace);

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    int GetPayloadSpace() { return PayloadSpace; }
    bool GetEOTF(int bit);
    bool SetEOTF(int bit, bool on);
    bool GetMetadataType(int bit);
    bool SetMetadataType(int bit, bool on);
    int GetEOTFs() { return EOTFs; }
    int GetMetadataTypes() { return MetadataTypes; }
    int GetLuminance(int index);
    bool SetLuminance(int index, int value);
    bool HasSpaceForLuminance(int index);
    bool IsLuminanceValid(int index);
    bool IsValid();

  private:
    int PayloadSpace;
    unsigned char EOTFs;
    unsigned char MetadataTypes;
    int Luminance[3];
};
