#pragma once

#include "model/ItemClass.h"

// One 2-byte standard timing code: an active width, an aspect ratio and a refresh rate. A row of
// the mode table gives width and aspect; the last row, "Other resolution", takes a free width and
// height, which are remembered while a table row is chosen.
class StandardResolutionClass : public ItemClass {
  public:
    static const int ModeCount = 21; // rows 0..19 of the table and "Other resolution"
    static const int OtherMode = 20;

    StandardResolutionClass();

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    bool IsValid() const;
    bool GetText(char *buffer, int size) const;
    static bool GetModeText(int row, char *buffer, int size);

    int GetMode() const;
    bool IsOther() const { return Mode == OtherMode; }
    bool IsTableMode() const { return Mode >= 0 && Mode < OtherMode; }
    bool SetMode(int mode);

    int GetAspect() const { return Aspect; }
    int GetWidth() const { return Width; }
    int GetHeight() const { return Height; }
    int GetRate() const { return Rate; }
    bool SetWidth(int width);
    bool SetHeight(int height);
    bool SetRate(int rate);

    // The tests the window colours its edits by.
    bool IsWidthValid() const;
    bool IsAspectValid() const;
    bool IsRateValid() const;

  private:
    bool IsAspectCode() const { return Aspect >= 0 && Aspect <= 3; }
    bool IsFiller() const { return Width == 256 && Height == 160 && Rate == 61; }
    void DeriveAspect();

    int Mode = 0;
    int Aspect = 1;
    int Width = 640;
    int Height = 480;
    int OtherAspect;
    int OtherWidth;
    int OtherHeight;
    int Rate = 60;
};
