#pragma once

#include "model/BaseBlockLayout.h"
#include "model/BitListClass.h"

// The 24 established timing bits of the base block (bytes 35-37). Bit 0 is the most significant
// bit of the first byte. Only the eleven modes the main window offers survive reading.
class EstablishedResolutionListClass : public BitListClass {
  public:
    // The bits of bytes 35 to 37, supported or not.
    static const int TimingCount = BaseBlock::EstablishedTimingsSize * 8;

    EstablishedResolutionListClass();

    bool Read(const unsigned char *data, int size);
    bool Write(unsigned char *data, int size);
    bool GetBit(int n);
    bool SetBit(int n, bool on);
    // Whether bit n is one of the eleven modes the program offers.
    bool IsSupportedBit(int n) const;
    // Bit n's mode ("640x480 @ 60 Hz", as the main window's check boxes name the eleven); the
    // other bits as the EDID defines them. False outside 0..23.
    static bool GetBitText(int n, char *buffer, int size);
};
