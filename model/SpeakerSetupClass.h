#pragma once

#include "model/BitListClass.h"
#include "model/ItemClass.h"

// A CEA-861 speaker allocation data block: 20 speaker positions in three bytes, least significant
// bit first. A new block holds stereo and resets to stereo.
class SpeakerSetupClass : public BitListClass, public ItemClass {
  public:
    SpeakerSetupClass();

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    bool GetBit(int n);
    bool SetBit(int n, bool on);

    bool CanSelectStereo();
    bool SelectStereo();
    bool CanSelect51();
    bool Select51();
    bool CanSelect71();
    bool Select71();

  private:
    bool CanSelect(const unsigned char *preset);
    bool Select(const unsigned char *preset);
};
