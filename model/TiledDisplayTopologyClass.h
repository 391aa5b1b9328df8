#pragma once

#include "model/ItemClass.h"

// A DisplayID tiled display topology block (25 bytes): where this tile sits in a grid of tiles,
// its size and bezels, and the ID of the topology it belongs to. Version 1 sections give it tag
// 0x12 and name the topology's vendor by three PNP letters ("DEL40F5" with the product code);
// DisplayID 2.x sections give it tag 0x28 and name the vendor by its IEEE OUI ("00-10-FA 40F5").
// A 2.x block keeps what it was read with (revision byte, bezel flag, reserved bits, payload
// after the 22 bytes) so that an unedited one is written back byte for byte.
class TiledDisplayTopologyClass : public ItemClass {
  public:
    static const int BlockSize = 25;
    enum Version { Version1 = 1, Version2 = 2 };
    static constexpr int Version1Tag = 0x12;
    static constexpr int Version2Tag = 0x28;

    explicit TiledDisplayTopologyClass(int version = Version1);

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    int GetPhysicalEnclosures() const { return PhysicalEnclosures; }
    bool SetPhysicalEnclosures(int value);
    int GetSingleTileBehavior() const { return SingleTileBehavior; }
    bool SetSingleTileBehavior(int value);
    int GetMultipleTileBehavior() const { return MultipleTileBehavior; }
    bool SetMultipleTileBehavior(int value);
    int GetHTiles() const { return HTiles; }
    bool SetHTiles(int value);
    int GetVTiles() const { return VTiles; }
    bool SetVTiles(int value);
    int GetHLocation() const { return HLocation; }
    bool SetHLocation(int value);
    int GetVLocation() const { return VLocation; }
    bool SetVLocation(int value);
    int GetHSize() const { return HSize; }
    bool SetHSize(int value);
    int GetVSize() const { return VSize; }
    bool SetVSize(int value);
    int GetPixelMultiplier() const { return PixelMultiplier; }
    bool SetPixelMultiplier(int value);
    int GetTopBezelSize() const { return TopBezelSize; }
    bool SetTopBezelSize(int value);
    int GetBottomBezelSize() const { return BottomBezelSize; }
    bool SetBottomBezelSize(int value);
    int GetRightBezelSize() const { return RightBezelSize; }
    bool SetRightBezelSize(int value);
    int GetLeftBezelSize() const { return LeftBezelSize; }
    bool SetLeftBezelSize(int value);

    bool IsPhysicalEnclosuresValid() const;
    bool IsSingleTileBehaviorValid() const;
    bool IsMultipleTileBehaviorValid() const;
    bool IsHTilesValid() const;
    bool IsVTilesValid() const;
    bool IsHLocationValid() const;
    bool IsVLocationValid() const;
    bool IsHSizeValid() const;
    bool IsVSizeValid() const;
    bool IsPixelMultiplierValid() const;
    bool IsTopBezelSizeValid() const;
    bool IsBottomBezelSizeValid() const;
    bool IsRightBezelSizeValid() const;
    bool IsLeftBezelSizeValid() const;
    bool IsProductIDValid() const;
    bool IsSerialIDValid() const;
    bool IsValid() const;

    int GetVersion() const { return Version; }
    // The characters of a whole product ID of this block's version.
    int GetProductIDLength() const;
    bool GetProductID(char *buffer, int size) const;
    bool SetProductID(const char *text);
    bool SetDefaultProductID(const char *text);
    // Sets both the product ID and its default from a display's product ID text ("DEL40F5"): as
    // it is in version 1; in 2.x, whose vendor is an OUI the PNP letters do not give, a zero OUI
    // with the display's product code ("00-00-00 40F5"), which the user completes.
    bool SetProductOfDisplay(const char *productID);
    // Sets the default alone the same way, for a topology being edited.
    bool SetDefaultProductOfDisplay(const char *productID);
    bool CanResetProductID() const;
    bool ResetProductID();
    long long GetSerialID() const { return SerialID; }
    bool SetSerialID(long long value);

  private:
    static constexpr int IDSize = 16;
    static constexpr int MaxExtra = 96; // payload after the 22 bytes a 2.x block may carry

    void ReadID(const unsigned char *data);
    void WriteID(unsigned char *data) const;

    int Version;
    int PhysicalEnclosures;
    int SingleTileBehavior;
    int MultipleTileBehavior;
    int HTiles;
    int VTiles;
    int HLocation;
    int VLocation;
    int HSize;
    int VSize;
    int PixelMultiplier;
    int TopBezelSize;
    int BottomBezelSize;
    int RightBezelSize;
    int LeftBezelSize;
    char ProductID[IDSize];
    char DefaultProductID[IDSize];
    long long SerialID;
    // Kept from a 2.x block as read.
    int Revision;
    bool BezelPresent; // follows the pixel multiplier once that is set
    int ReservedBit;   // byte 3 bit 5
    int ExtraCount;
    unsigned char ExtraBytes[MaxExtra];
};
