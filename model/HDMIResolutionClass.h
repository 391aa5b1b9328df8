#pragma once

#include "model/ItemClass.h"

// One HDMI video code of an HDMI vendor-specific data block. The code is chosen either from the
// mode table (a resolution row and a refresh column) or typed in as an "other" code; the last
// other code is remembered so that switching back to the other row restores it.
class HDMIResolutionClass : public ItemClass {
  public:
    HDMIResolutionClass();

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;
    bool GetText(char *buffer, int size);

    bool GetModeName(int mode, char *buffer, int size);
    int GetMode();
    bool SetMode(int mode);
    bool GetFormatName(int column, char *buffer, int size);
    int GetFormatIndex();
    bool SetFormatIndex(int column);
    int GetCode();
    bool SetCode(int code);
    int GetOtherCode() { return OtherCode; }

    bool IsValid();
    bool IsKnown();
    bool IsOther();

  private:
    int Mode;
    int FormatIndex;
    int Code;
    int OtherCode;
};
