#pragma once

#include "model/ItemClass.h"

// One short video descriptor: a video identification code (VIC) and its native flag. The editor
// picks a code by resolution (Mode, a row of the mode table) and rate/format (Format, a column of
// that row), or enters any code 1..255 under "Other resolution".
class TVResolutionClass : public ItemClass {
  public:
    TVResolutionClass();

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    bool IsValid();
    bool IsKnown();
    bool CanNative();
    bool IsOther();

    bool GetText(char *buffer, int size);
    static bool GetModeText(int row, char *buffer, int size);
    bool GetFormatText(int index, char *buffer, int size);

    int GetMode();
    bool SetMode(int mode);
    int GetFormat();
    bool SetFormat(int format);
    int GetCode();
    bool SetCode(int code);
    bool GetNative();
    bool SetNative(bool native);

  private:
    bool IsModeValid() const;
    bool IsFormatValid() const;
    bool IsCodeValid() const;
    void ClearNativeWhenNotAllowed();

    int Mode;
    int Format;
    int Code;
    int OtherCode;
    bool Native;
};
