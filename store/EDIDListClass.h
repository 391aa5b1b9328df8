#pragma once

#include "model/BaseBlockLayout.h"
#include "store/DiagnosticLogClass.h"
#include "store/LibraryLoaderClass.h"

#include <array>
#include <vector>

// The EDIDs that the graphics drivers report for the displays they drive, collected during one
// load of the display list: the AMD library's first, then the NVIDIA library's. The display
// records search it to learn whether they are active and which extension blocks the driver
// uses; every entry found is removed, so each reported EDID matches one record at most.
class EDIDListClass {
  public:
    explicit EDIDListClass(LibraryLoaderClass &libraries,
                           const char *logPath = DiagnosticLogClass::DefaultPath);

    void Add(const unsigned char *image);
    bool Remove(int index);
    int GetCount() const { return (int)Images.size(); }
    // The image at `index`; null for an invalid index.
    const unsigned char *Get(int index) const;

    // Adds the EDIDs the AMD display library reports and logs each of them; true when at least
    // one was added.
    bool LoadADL();
    // Adds the EDIDs the NVIDIA driver interface reports; true when at least one was added.
    bool LoadNVAPI();

    // An entry equal to registryEDID in all 512 bytes.
    bool FindExact(unsigned char *registryEDID);
    // An entry with registryEDID's block 0 and edid's bytes 128 to 511.
    bool FindWithExtensions(unsigned char *registryEDID, const unsigned char *edid);
    // An entry with registryEDID's block 0 whose extension blocks present in both it and edid
    // (at least one) are all equal to edid's.
    bool FindWithSomeExtensions(unsigned char *registryEDID, const unsigned char *edid);
    // An entry with registryEDID's block 0.
    bool FindBaseBlock(unsigned char *registryEDID);

  private:
    typedef std::array<unsigned char, EDIDImage::Size> Image;

    // Copies the found entry's extension blocks into registryEDID and removes it.
    bool TakeExtensions(int index, unsigned char *registryEDID);
    void QueryADLAdapters(void *library, int count, DiagnosticLogClass &log, bool &added);

    LibraryLoaderClass &Libraries;
    const char *LogPath;
    std::vector<Image> Images;
};
