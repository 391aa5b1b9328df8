/*
 * Builds the text of a registry script that puts a display's registry values back as they are now,
 * then writes it after the header. AddDisplay and AddRecordedEDID each append a caption and the
 * sections for one display, read from the live registry, and AddValue spells each value. Text
 * accumulates across calls, and Write only puts the header in front of it.
 */
#include "store/RestoreScriptClass.h"

#include "model/DisplayClass.h"
#include "store/DisplayKeys.h"
#include "store/RegistryClass.h"

#include <cstdio>
#include <vector>

namespace {

const char Header[] = "Windows Registry Editor Version 5.00\r\n";
const char Root[] = "HKEY_LOCAL_MACHINE\\";

// Windows value types beyond the two the program writes.
const int TypeDWord = 4;
// Registry names and values of any length the registry allows.
const int NameBufferSize = 16384;
const int DataBufferSize = 65536;

// A quoted name or text of a registry script: backslashes and quotes escaped.
std::string Quoted(const std::string &text) {
    // For example a\b"c becomes "a\\b\"c", quotes included.
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string HexList(const unsigned char *data, int size) {
    std::string list;
    char byte[4];
    for (int i = 0; i < size; i++) {
        // Lower-case two-digit bytes separated by commas, as in 0a,ff, with no comma before the
        // first.
        std::snprintf(byte, sizeof byte, i == 0 ? "%02x" : ",%02x", data[i]);
        list += byte;
    }
    return list;
}

// A text value the script can spell as a quoted text: one terminating zero and no other.
bool IsPlainText(const unsigned char *data, int size) {
    // A text with an inner zero or a line break cannot be quoted on one line and goes out as
    // hex(1) instead.
    if (size < 1 || data[size - 1] != 0) return false;
    for (int i = 0; i < size - 1; i++)
        if (data[i] == 0 || data[i] == '\r' || data[i] == '\n') return false;
    return true;
}

} // namespace

RestoreScriptClass::RestoreScriptClass(RegistryClass &registry) : Registry(registry) {}

void RestoreScriptClass::AddValue(const char *name, int type, const unsigned char *data, int size) {
    // The empty name is the key's default value, spelled @.
    Text += name[0] ? Quoted(name) : std::string("@");
    Text += "=";
    if (type == RegistryClass::TypeString && IsPlainText(data, size)) {
        // size - 1 drops the terminating zero, which the quotes imply.
        Text += Quoted(std::string(reinterpret_cast<const char *>(data), size - 1));
    } else if (type == TypeDWord && size == 4) {
        char number[16];
        // The bytes are read little-endian: 01 02 00 00 gives dword:00000201.
        std::snprintf(number, sizeof number, "dword:%08x",
                      data[0] | data[1] << 8 | data[2] << 16 | (unsigned)data[3] << 24);
        Text += number;
    } else if (type == RegistryClass::TypeBinary) {
        Text += "hex:" + HexList(data, size);
    } else {
        char prefix[16];
        // Any other type, for example 2, is written as hex(2): followed by the bytes.
        std::snprintf(prefix, sizeof prefix, "hex(%x):", type);
        Text += prefix + HexList(data, size);
    }
    Text += "\r\n";
}

bool RestoreScriptClass::AddValues(const std::string &path) {
    RegistryClass::Key key;
    if (Registry.OpenKey(path.c_str(), RegistryClass::AccessQuery, &key) != 0) return false;
    std::vector<char> name(NameBufferSize);
    std::vector<unsigned char> data(DataBufferSize);
    int result;
    for (int index = 0;; index++) {
        int length = NameBufferSize, type = 0, size = DataBufferSize;
        result = Registry.EnumValue(key, index, name.data(), &length, &type, data.data(), &size);
        if (result != 0) break;
        AddValue(name.data(), type, data.data(), size);
    }
    Registry.CloseKey(key);
    // Only running off the end counts as complete; an error part-way, such as MoreData, leaves the
    // values read so far in Text and returns false.
    return result == RegistryClass::NoMoreItems;
}

std::string RestoreScriptClass::ParametersPath(DisplayClass &display) const {
    return std::string(DisplayKeys::Branch) + "\\" + display.GetDeviceID() + "\\" +
           display.GetInstanceID() + "\\" + DisplayKeys::Parameters;
}

void RestoreScriptClass::AddCaption(DisplayClass &display) {
    char caption[256];
    display.GetText(caption, sizeof caption, true);
    Text += std::string("\r\n; ") + caption + "\r\n";
}

bool RestoreScriptClass::AddRecordedValue(const std::string &parameters, bool deleteMissing) {
    RegistryClass::Key key;
    int result = Registry.OpenKey(parameters.c_str(), RegistryClass::AccessQuery, &key);
    // With no parameters key there is nothing to restore, which is not an error.
    if (result == RegistryClass::FileNotFound || result == RegistryClass::PathNotFound) return true;
    if (result != 0) return false;
    std::vector<unsigned char> data(DataBufferSize);
    int size = DataBufferSize;
    result = Registry.QueryValue(key, DisplayKeys::RecordedEDID, data.data(), &size);
    Registry.CloseKey(key);
    if (result == 0) {
        Text += "[" + std::string(Root) + parameters + "]\r\n";
        AddValue(DisplayKeys::RecordedEDID, RegistryClass::TypeBinary, data.data(), size);
    } else if (result != RegistryClass::FileNotFound) {
        return false;
    } else if (deleteMissing) {
        Text += "[" + std::string(Root) + parameters + "]\r\n";
        Text += Quoted(DisplayKeys::RecordedEDID) + "=-\r\n";
    }
    return true;
}

bool RestoreScriptClass::AddRecordedEDID(DisplayClass &display) {
    AddCaption(display);
    return AddRecordedValue(ParametersPath(display), true);
}

bool RestoreScriptClass::AddDisplay(DisplayClass &display) {
    std::string parameters = ParametersPath(display);
    std::string override = parameters + "\\" + DisplayKeys::Override;
    AddCaption(display);
    // The recorded EDID, when Windows has one.
    if (!AddRecordedValue(parameters, false)) return false;

    // The override key as a whole: removed, then made again with its values.
    Text += "[-" + std::string(Root) + override + "]\r\n";
    // The delete line stays even when the key is missing, so restoring also removes an override
    // created after the backup.
    RegistryClass::Key key;
    int result = Registry.OpenKey(override.c_str(), RegistryClass::AccessQuery, &key);
    if (result == RegistryClass::FileNotFound || result == RegistryClass::PathNotFound) return true;
    if (result != 0) return false;
    // The key is opened only to test that it exists; AddValues opens it again to read it.
    Registry.CloseKey(key);
    Text += "[" + std::string(Root) + override + "]\r\n";
    return AddValues(override);
}

bool RestoreScriptClass::Write(const char *path) const {
    std::FILE *file = std::fopen(path, "wb");
    if (!file) return false;
    bool written = std::fputs(Header, file) >= 0 &&
                   std::fwrite(Text.data(), 1, Text.size(), file) == Text.size();
    // fclose runs even after a failed write, and its own failure also fails the result.
    return std::fclose(file) == 0 && written;
}
