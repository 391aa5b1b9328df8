#include "DecoderRun.h"

#include "testbed/TempFolder.h"

#include <windows.h>

namespace {

const char DecoderPath[] = "Z:\\usr\\bin\\edid-decode";

// Wine's own function, which gives the Linux path of a Windows one; null outside Wine.
using UnixName = char *(CDECL *)(const WCHAR *);
UnixName UnixNameFunction() {
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    return kernel ? reinterpret_cast<UnixName>(
                        reinterpret_cast<void *>(GetProcAddress(kernel, "wine_get_unix_file_name")))
                  : nullptr;
}

std::string UnixPath(const std::string &path) {
    UnixName convert = UnixNameFunction();
    if (!convert) return "";
    std::wstring wide(path.begin(), path.end());
    char *unix = convert(wide.c_str());
    if (!unix) return "";
    std::string result = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return result;
}

} // namespace

namespace DecoderRun {

bool IsAvailable() {
    return UnixNameFunction() != nullptr &&
           GetFileAttributesA(DecoderPath) != INVALID_FILE_ATTRIBUTES;
}

std::string Decode(const std::vector<unsigned char> &edid, bool check) {
    if (!IsAvailable()) return "";
    TempFolder folder;
    std::string input = folder.File("edid.bin"), output = folder.File("decoded.txt");
    if (!WriteBytes(input, edid)) return "";
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE out = CreateFileA(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                             CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE) return "";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = out;
    startup.hStdError = out;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::string command = std::string(DecoderPath) + (check ? " --check " : " ") + UnixPath(input);
    PROCESS_INFORMATION process = {};
    bool started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                  &startup, &process);
    if (started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    CloseHandle(out);
    if (!started) return "";
    std::vector<unsigned char> text = ReadBytes(output);
    return std::string(text.begin(), text.end());
}

} // namespace DecoderRun
