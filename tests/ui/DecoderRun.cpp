#include "DecoderRun.h"

#include "testbed/TempFolder.h"

#include <windows.h>

namespace {

const char DecoderPath[] = "Z:\\usr\\bin\\edid-decode";
const char DecoderUnixPath[] = "/usr/bin/edid-decode";
const char ShellPath[] = "Z:\\bin\\sh";
const int PollMilliseconds = 20;
const int MaxWaitMilliseconds = 20000;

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

// Wine starts a Linux program without the Windows side's standard handles and without a
// process to wait for: a shell writes the output to a file and renames it when done, and the
// test waits for that name.
std::string Decode(const std::vector<unsigned char> &edid, bool check) {
    if (!IsAvailable()) return "";
    TempFolder folder;
    std::string input = folder.File("edid.bin"), output = folder.File("decoded.txt"),
                done = folder.File("decoded.done");
    if (!WriteBytes(input, edid)) return "";
    std::string out = UnixPath(output), in = UnixPath(input);
    std::string command = std::string(ShellPath) + " -c \"" + DecoderUnixPath +
                          (check ? " --check " : " ") + in + " >" + out + " 2>&1; mv " + out +
                          " " + out.substr(0, out.size() - 4) + ".done\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return "";
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    for (int waited = 0; waited < MaxWaitMilliseconds; waited += PollMilliseconds) {
        if (GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES) {
            std::vector<unsigned char> text = ReadBytes(done);
            return std::string(text.begin(), text.end());
        }
        Sleep(PollMilliseconds);
    }
    return "";
}

} // namespace DecoderRun
