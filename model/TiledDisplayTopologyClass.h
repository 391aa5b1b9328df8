#pragma once

#include "model/ItemClass.h"

// A DisplayID tiled display topology block (tag 0x12, 25 bytes): where this tile sits in a grid
// of tiles, its size and bezels, and the ID of the topology it belongs to.
class TiledDisplayTopologyClass : public ItemClass {
  public:
    static const int BlockSize = 25;

    TiledDisplayTopologyClass();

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

    bool GetProductID(char *buffer, int size) const;
    bool SetProductID(const char *text);
    bool SetDefaultProductID(const char *text);
    bool CanResetProductID() const;
    bool ResetProductID();
    long long GetSerialID() const { return SerialID; }
    bool SetSerialID(long long value);

  private:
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
    char ProductID[8];
    char DefaultProductID[8];
    long long SerialID;
};
