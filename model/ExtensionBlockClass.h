#pragma once

#include "model/BaseBlockLayout.h"
#include "model/CEADataListClass.h"
#include "model/ColorFormatListClass.h"
#include "model/DIDDataListClass.h"
#include "model/DetailedResolutionListClass.h"
#include "model/ItemClass.h"
#include "model/StandardResolutionListClass.h"

// One 128-byte extension block. CEA-861, VTB-EXT and DisplayID blocks are decoded into sub-lists
// that share the block's payload and are re-encoded with their headers and counts; a Default
// block is all zero; every other block passes through byte for byte. A DisplayID block of version
// 2.0 or later is a type of its own (DisplayID2): its header fields are kept, and while its data
// blocks are those it came with it is written as it came, byte for byte.
class ExtensionBlockClass : public ItemClass {
  public:
    enum { CEA861 = 0, VTBEXT = 1, DisplayID = 2, Default = 3, DisplayID2 = 4 };
    static const int BlockSize = EDIDImage::BlockSize;
    // Byte 0 of the block types the model decodes, and the version byte it writes for each.
    static const int CEA861Tag = 0x02, CEA861Revision = 3;
    static const int VTBEXTTag = 0x10, VTBEXTVersion = 1;
    static const int DisplayIDTag = 0x70, DisplayIDVersion = 0x12;
    // What a new DisplayID 2.x block's header says: version 2.0, a generic display.
    static const int NewDisplayID2Version = 0x20, NewPrimaryUseCase = 2;

    ExtensionBlockClass();

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    bool GetText(char *buffer, int size);
    static bool GetTypeName(int type, char *buffer, int size);
    int GetType() const;
    bool SetType(int type);
    bool IsKnownType() const;
    bool HasEditableContent() const;
    int GetBytesLeft();

    DetailedResolutionListClass &GetDetailedList();
    // The image size of the display the block belongs to, for its new and resized detailed
    // timings (DetailedResolutionListClass::SetDisplayImageSize).
    bool SetDisplayImageSize(const TimingGeometry::PhysicalSize &size) {
        return DetailedList.SetDisplayImageSize(size);
    }
    CEADataListClass &GetCEADataList();
    StandardResolutionListClass &GetStandardList();
    DIDDataListClass &GetDIDDataList();
    ColorFormatListClass &GetColorFormats();
    bool GetBorrowedSlotText(int row, char *buffer, int size);

    // Empties the clipboard that Copy fills (shared by all blocks), as at start-up.
    static void ClearClipboard();
    bool CanCopy();
    bool Copy();
    bool CanPaste();
    bool Paste();
    bool CanReset();
    bool Reset();

  private:
    void DetectType();
    void Decode(bool setResetPoints);
    void Encode();
    void EncodeCEA();
    void EncodeVTB();
    void EncodeDisplayID();
    void EncodeDisplayID2();
    void WriteSection(int version, int product, int extensions, int minLength = 0);
    bool IsDisplayID() const { return Type == DisplayID || Type == DisplayID2; }

    unsigned char Initial[BlockSize];
    unsigned char Data[BlockSize];
    int Type;
    int Tag;
    ColorFormatListClass ColorFormats;
    DetailedResolutionListClass DetailedList;
    CEADataListClass CEADataList;
    StandardResolutionListClass StandardList;
    DIDDataListClass DIDDataList;
    // A DisplayID 2.x section: its header fields, and the block as it came (read or pasted) with
    // its data blocks as the list then held them, written again while the list still holds them.
    int Section2Version = NewDisplayID2Version;
    int PrimaryUseCase = NewPrimaryUseCase;
    int Section2Extensions = 0;
    bool HasCameBlock = false;
    unsigned char CameBlock[BlockSize];
    int CameBlocksSize = 0;
    // The section length it came with, filler after its data blocks included.
    int CameSectionLength = 0;
    unsigned char CameBlocks[BlockSize];
};
