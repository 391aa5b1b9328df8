#pragma once

#include <string>

class DisplayClass;
class RegistryClass;

// A registry script that puts displays back as they stand now: imported with the registry editor
// ("regedit /s"), it restores each display's override key with every value in it, byte for byte
// and with its type, and the recorded "EDID" value that deleting an override removes as well. A
// display without an override gets any override made later removed.
class RestoreScriptClass {
  public:
    explicit RestoreScriptClass(RegistryClass &registry);

    // Adds one display record's keys; false when a value that is there cannot be read.
    bool AddDisplay(DisplayClass &display);
    // Adds only the display's recorded "EDID" value, as a save that rewrites it leaves the
    // override alone: its bytes back, or its deletion when it is not there.
    bool AddRecordedEDID(DisplayClass &display);
    // The script with the registry editor's version 5 header and CRLF line ends; false when the
    // file cannot be written.
    bool Write(const char *path) const;
    const std::string &GetText() const { return Text; }

  private:
    std::string ParametersPath(DisplayClass &display) const;
    void AddCaption(DisplayClass &display);
    // The line of the recorded EDID below the Device Parameters key's line; `deleteMissing`
    // writes the deletion of one that is not there. False when it cannot be read.
    bool AddRecordedValue(const std::string &parameters, bool deleteMissing);
    // The lines of every value of the key at `path`; false when they cannot be read.
    bool AddValues(const std::string &path);
    // One value's line, or only "EDID" from the Device Parameters key.
    void AddValue(const char *name, int type, const unsigned char *data, int size);

    RegistryClass &Registry;
    std::string Text;
};
