#pragma once

// The YCbCr 4:2:2 and 4:4:4 support flags of a CEA-861 block (byte 3, bits 4 and 5), with a
// reset point and the state before the last Reset.
class ColorFormatListClass {
  public:
    bool Read(const unsigned char *flags);
    bool Write(unsigned char *flags) const;
    bool Assign(const ColorFormatListClass &other);
    bool CopyTo(ColorFormatListClass &other) const;

    bool GetYCbCr422() const { return YCbCr422; }
    bool SetYCbCr422(bool value);
    bool GetYCbCr444() const { return YCbCr444; }
    bool SetYCbCr444(bool value);

    bool SetResetPoint();
    bool CanReset() const;
    bool Reset();

  private:
    bool YCbCr422 = false;
    bool SavedYCbCr422 = false;
    bool UndoYCbCr422 = false;
    bool YCbCr444 = false;
    bool SavedYCbCr444 = false;
    bool UndoYCbCr444 = false;
};
