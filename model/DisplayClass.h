#pragma once

#include "model/BaseBlockLayout.h"
#include "model/DetailedResolutionClass.h"
#include "model/DetailedResolutionListClass.h"
#include "model/EstablishedResolutionListClass.h"
#include "model/ExtensionBlockListClass.h"
#include "model/PropertiesClass.h"
#include "model/StandardResolutionListClass.h"
#include "store/ImportResult.h"

class DiagnosticLogClass;
class EDIDListClass;
class MonitorInterfaceClass;
class RegistryClass;

// The record of one display device instance and the owner of everything edited for it: the EDID
// images, the base block's element lists, the extension blocks and the identification
// properties. Between EncodeLists calls the lists and properties are the truth and the image
// bytes may be stale.
class DisplayClass {
  public:
    static const int ImageSize = EDIDImage::Size;

    DisplayClass();

    bool GetText(char *buffer, int size, bool withStatus);
    // The status the caption ends in: " (delete)", " (restart required)", " (active)*",
    // " (active)", "*" or empty.
    const char *GetStatus() const;
    ImportResult Import(const char *path, bool complete);
    // `format`: one of ExportFormat (store/ExportFormat.h).
    bool Export(const char *path, int format, const char *model);

    PropertiesClass &GetProperties() { return Properties; }
    bool CopyPropertiesTo(PropertiesClass &out);
    bool AssignProperties(const PropertiesClass &in);

    bool ReadLists();
    bool DecodeLists();
    bool EncodeLists();
    // Decodes the working image as a load does: the properties are read from block 0 first
    // (normalising rewrites its version and serial bytes), then block 0 is normalised, the lists
    // are read with their reset points and encoded back, and the properties take the descriptor
    // slots left. `fromOverride` as for PropertiesClass::Read and Normalize.
    bool DecodeImage(bool fromOverride);
    // The 512-byte image a save writes as the override: the lists and properties encoded, the
    // checksums computed, and the empty extension block a display that lost its extension blocks
    // gets. Whether a save writes at all is Save's test; this is what it would write.
    bool GetSaveImage(unsigned char *image);
    // The EDID as the load read it (the override when there was one, else the recorded EDID),
    // and the image a save of the record as loaded, without any edit, would write: the two
    // between which the program's own rules show.
    const unsigned char *GetReadImage() const { return LoadedEDID; }
    bool GetLoadedSaveImage(unsigned char *image);

    bool CanCopy();
    bool Copy();
    bool CanPaste();
    bool Paste();

    bool IsKept() const { return !DeletePending; }
    bool MarkDelete();
    bool MarkKeep();
    bool IsDigital() const {
        return (EDID[BaseBlock::VideoInput] & BaseBlock::DigitalInputBit) != 0;
    }

    bool GetNewDetailedResolution(DetailedResolutionClass &out);
    // The display's image size in millimetres, given to new and resized detailed timings: the
    // image size the first detailed timing of the base block was read with, else the screen size
    // of the base block; unset when the EDID states neither. Taken when the lists are read.
    const TimingGeometry::PhysicalSize &GetDisplayImageSize() const { return DisplayImage; }
    bool GetReservedRowText(int row, char *buffer, int size);

    DetailedResolutionListClass &GetDetailedResolutions();
    StandardResolutionListClass &GetStandardResolutions();
    EstablishedResolutionListClass &GetEstablishedResolutions() { return EstablishedResolutions; }
    ExtensionBlockListClass &GetExtensionBlocks() { return ExtensionBlocks; }

    // Storage: the registry, the device presence query and the diagnostic log the record uses.
    void SetStorage(RegistryClass *registry, MonitorInterfaceClass *monitors, const char *logPath);
    bool Load(const char *deviceID, const char *instanceID);
    bool MatchExact(EDIDListClass &reported);
    bool MatchExtensions(EDIDListClass &reported);
    bool MatchSomeExtensions(EDIDListClass &reported);
    bool MatchBaseBlock(EDIDListClass &reported);
    // Writes the record's log entry to `log` when given (a list load opens the log once for
    // all its records), else appends it to the log at the storage's path.
    bool FinishLoad(DiagnosticLogClass *log = nullptr);
    // What Save does to the override. This is the one test of whether a record writes: Save
    // acts on it, and the backup made before a save covers what it names.
    enum SaveAction { SaveNothing, SaveWrite, SaveDelete };
    SaveAction GetSaveAction();
    // Whether WriteEDID rewrites the recorded "EDID" value (a list save calls it when any
    // record wrote or deleted an override).
    bool RewritesEDID() const { return Active && !DeletePending && !DefaultEDID; }
    // 0 nothing to do, 1 written or deleted, -2 failure.
    int Save();
    int WriteEDID();

    const char *GetDeviceID() const { return DeviceID; }
    const char *GetInstanceID() const { return InstanceID; }
    bool IsActive() const { return Active; }
    bool HasOverride() const { return Override; }
    bool IsMatched() const { return Matched; }
    bool IsRestartRequired() const { return RestartRequired; }
    const char *GetDescription() const { return Description; }
    const unsigned char *GetEDID() const { return EDID; }
    const unsigned char *GetRegistryEDID() const { return RegistryEDID; }

    // Active records first, then by caption without status, ignoring case.
    bool SortsBefore(DisplayClass &other);

    static bool HasHeader(const unsigned char *block);
    // 1 + the highest extension block present (first byte non-zero), or 1.
    static int GetBlockCount(const unsigned char *image);
    // Brings a base block to the form the program writes; `image` is a whole 512-byte image
    // because an empty extension block 1 may be dropped from the count.
    static bool Normalize(unsigned char *image, bool fromOverride);
    static bool UpdateChecksums(unsigned char *image);
    static bool ClearChecksums(unsigned char *image);
    // The program never empties the display clipboard; tests start from a clean one.
    static void ClearClipboard();

  protected:
    bool ReadDescription();
    bool ReadOverride();
    bool ReadEDID();
    bool ReadDefaultEDID();
    int WriteOverride();
    // An image whose extension blocks were all removed from a display that had some gets an
    // empty CEA-861 block, as overrides and driver information files are written.
    void AddEmptyExtensionBlock(unsigned char *image);
    int DeleteOverride();
    void ReadDisplayImageSize();

    RegistryClass *Registry = nullptr;
    MonitorInterfaceClass *Monitors = nullptr;
    const char *LogPath = "test.log";
    // RegistryEDID was made up from the default base block: Windows recorded no EDID.
    bool DefaultEDID = false;
    unsigned char RegistryEDID[ImageSize];
    unsigned char EDID[ImageSize];
    unsigned char SavedEDID[ImageSize];
    unsigned char LoadedEDID[ImageSize];
    char DeviceID[256];
    char InstanceID[256];
    char Description[30];
    bool Active = false;
    bool Override = false;
    bool Matched = false;
    bool DeletePending = false;
    bool RestartRequired = false;
    PropertiesClass Properties;
    PropertiesClass SavedProperties;
    DetailedResolutionListClass DetailedResolutions;
    StandardResolutionListClass StandardResolutions;
    EstablishedResolutionListClass EstablishedResolutions;
    ExtensionBlockListClass ExtensionBlocks;
    TimingGeometry::PhysicalSize DisplayImage;
};
