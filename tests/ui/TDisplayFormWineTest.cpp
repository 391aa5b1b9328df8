#include "DeniedKey.h"
#include "FormDriver.h"
#include "MainWindowTest.h"
#include "RealRegistry.h"

#include "platform/win32/SystemLibraryLoaderClass.h"
#include "platform/win32/SystemMonitorInterfaceClass.h"
#include "platform/win32/Win32RegistryClass.h"
#include "support/RealDisplays.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace MainWindowDriver;
using Bytes = std::vector<unsigned char>;

namespace {

const int StartTimeout = 180000; // a cold Wine on a busy machine starts slowly

std::string ProgramFolder() {
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    std::string path =
        std::string(folder) + "zentrel-program-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(path.c_str(), nullptr);
    return path;
}

std::string ReadText(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// One of the two programs, started as the user starts it, in a folder of the test's.
class Program {
  public:
    Program(const char *name, const std::string &folder, const std::string &arguments = "") {
        std::string path = std::string(ZENTREL_PROGRAMS) + "/" + name;
        std::string commandLine = "\"" + path + "\" " + arguments;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        Started = CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                                 folder.c_str(), &startup, &Info) != FALSE;
    }
    ~Program() {
        if (!Started) return;
        if (WaitForSingleObject(Info.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(Info.hProcess, 99);
        CloseHandle(Info.hProcess);
        CloseHandle(Info.hThread);
    }
    bool IsStarted() const { return Started; }
    bool IsRunning() const { return WaitForSingleObject(Info.hProcess, 0) == WAIT_TIMEOUT; }

    // A visible top-level window of the program with this caption (and, when given, of the
    // kind `accept` takes); null when none came.
    HWND WaitForWindow(const std::string &caption, int timeout = StartTimeout,
                       bool (*accept)(HWND) = nullptr) {
        for (int waited = 0; waited < timeout && IsRunning(); waited += 50, Sleep(50))
            if (HWND window = FindWindowOf(caption, accept)) return window;
        return nullptr;
    }
    // The exit code, or -1 when the program did not end in time.
    int WaitForExit(int timeout = StartTimeout) {
        if (WaitForSingleObject(Info.hProcess, timeout) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(Info.hProcess, &code);
        return static_cast<int>(code);
    }

  private:
    HWND FindWindowOf(const std::string &caption, bool (*accept)(HWND)) {
        struct Search {
            DWORD Process;
            const std::string *Caption;
            bool (*Accept)(HWND);
            HWND Found;
        } search = {Info.dwProcessId, &caption, accept, nullptr};
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto search = reinterpret_cast<Search *>(data);
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                char text[256] = "";
                GetWindowTextA(window, text, sizeof text);
                if (process != search->Process || !IsWindowVisible(window) ||
                    *search->Caption != text || (search->Accept && !search->Accept(window)))
                    return TRUE;
                search->Found = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.Found;
    }

    PROCESS_INFORMATION Info = {};
    bool Started = false;
};

// The child button of a window that reads `caption` to the user.
HWND FindButton(HWND window, const std::string &caption) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[256] = "";
        GetWindowTextA(child, text, sizeof text);
        std::string shown = text;
        size_t first = shown.find_first_not_of("{ "), last = shown.find_last_not_of("] ");
        if (first != std::string::npos && shown.substr(first, last - first + 1) == caption)
            return child;
    }
    return nullptr;
}

// The log entry of one display: its caption, then its recorded base block.
std::string LogEntry(const std::string &caption, const Bytes &edid) {
    std::string entry = caption + "\r\n";
    for (int row = 0; row < 8; row++) {
        char line[64];
        int at = std::snprintf(line, sizeof line, "%02X", edid[row * 16]);
        for (int i = 1; i < 16; i++)
            at += std::snprintf(line + at, sizeof line - at, " %02X", edid[row * 16 + i]);
        entry += std::string(line) + "\r\n";
    }
    return entry;
}

class Programs : public ::testing::Test {
  protected:
    RealDisplays Displays;
    std::string Folder = ProgramFolder();

    void SetUp() override {
        Displays.AddDisplay("N", "1&1", "x;NEC", CorpusEDID(NEC));
        Displays.AddDisplay("A", "1&1", "x;Acer", CorpusEDID(Acer));
        Displays.AddOverride("A", "1&1", {CorpusEDID(Acer)});
    }
    void TearDown() override {
        DeleteFileA((Folder + "\\test.log").c_str());
        RemoveDirectoryA(Folder.c_str());
    }
};

// The diagnostic program loads the displays, writes the log in its folder and ends by itself.
TEST_F(Programs, TheDiagnosticProgramLogsAndEndsByItself) {
    std::vector<std::string> before = Displays.Snapshot();
    Program program("zentrel-test.exe", Folder);
    ASSERT_TRUE(program.IsStarted());
    EXPECT_EQ(program.WaitForExit(), 0);
    std::string log = ReadText(Folder + "\\test.log");
    EXPECT_NE(log.find(LogEntry("NEC79F6 - NP-V260Xs", CorpusEDID(NEC))), std::string::npos)
        << log.substr(0, 400);
    EXPECT_NE(log.find(LogEntry("ACR00A0 - Acer H233H*", CorpusEDID(Acer))), std::string::npos);
    EXPECT_EQ(Displays.Snapshot(), before);
}

// The editor stays up for the user; its Cancel ends it without writing.
TEST_F(Programs, TheEditorWaitsForTheUser) {
    std::vector<std::string> before = Displays.Snapshot();
    Program program("zentrel.exe", Folder);
    ASSERT_TRUE(program.IsStarted());
    HWND window = program.WaitForWindow("Zentrel");
    ASSERT_NE(window, nullptr);
    Sleep(500);
    EXPECT_TRUE(program.IsRunning());
    HWND cancel = FindButton(window, "Cancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_NE(FindButton(window, "Import..."), nullptr);
    PostMessageA(cancel, BM_CLICK, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0);
    EXPECT_EQ(Displays.Snapshot(), before);
}

// A display branch the program may not read: the message box, then exit code 1.
TEST_F(Programs, AnUnreadableDisplayBranchEndsWithCodeOne) {
    DeniedKey denied(RealDisplays::Branch, KEY_ENUMERATE_SUB_KEYS);
    ASSERT_TRUE(denied.IsDenied());
    HKEY probe;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, RealDisplays::Branch, 0, KEY_ENUMERATE_SUB_KEYS,
                      &probe) == ERROR_SUCCESS) {
        RegCloseKey(probe);
        GTEST_SKIP() << "this Wine does not enforce registry permissions";
    }
    Program program("zentrel-test.exe", Folder);
    ASSERT_TRUE(program.IsStarted());
    HWND box = program.WaitForWindow("Error");
    ASSERT_NE(box, nullptr);
    ModalDriver::MessageBoxInfo seen = ModalDriver::ReadMessageBox(box);
    EXPECT_EQ(seen.Text, "Failed to load displays from the registry.");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(program.WaitForExit(), 1);
}

// A handler that throws, reached through each kind of callback Windows makes: the program's
// error message with the exception's text, no save even when OK is clicked behind the message,
// and exit code 1. The 32-bit build cannot unwind through the system's frames, so the
// exception must be caught where Windows called in.
TEST_F(Programs, AFailingHandlerShowsItsErrorAndEndsWithCodeOne) {
    struct Case {
        const char *handler;
        void (*act)(HWND window); // on the main window, making the handler run
    } cases[] = {
        {"click", [](HWND window) { PostMessageA(FindButton(window, "Copy"), BM_CLICK, 0, 0); }},
        {"mousedown",
         [](HWND window) {
             // The first row of every list: the detailed one is among them.
             for (HWND list = nullptr;
                  (list = FindWindowExA(window, list, "ListBox", nullptr)) != nullptr;) {
                 LPARAM at = MAKELPARAM(4, 2);
                 PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
                 PostMessageA(list, WM_LBUTTONUP, 0, at);
             }
         }},
    };
    std::vector<std::string> before = Displays.Snapshot();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.handler);
        Program program("zentrel-throwing.exe", Folder, c.handler);
        ASSERT_TRUE(program.IsStarted());
        HWND window = program.WaitForWindow("Zentrel");
        ASSERT_NE(window, nullptr);
        // A change that OK would save: the Acer display (after Wine's own) marked for deletion,
        // which deletes its override.
        HWND combo = FindWindowExA(window, nullptr, "ComboBox", nullptr);
        ASSERT_NE(combo, nullptr);
        SendMessageA(combo, CB_SETCURSEL, 1, 0);
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo));
        HWND remove = FindButton(window, "Delete"), ok = FindButton(window, "OK");
        ASSERT_NE(remove, nullptr);
        ASSERT_NE(ok, nullptr);
        SendMessageA(remove, BM_CLICK, 0, 0);
        ASSERT_NE(FindButton(window, "Keep"), nullptr);
        c.act(window);
        HWND box = program.WaitForWindow("Zentrel", StartTimeout, ModalDriver::IsMessageBox);
        ASSERT_NE(box, nullptr);
        ModalDriver::MessageBoxInfo seen = ModalDriver::ReadMessageBox(box);
        EXPECT_EQ(seen.Text, "A handler failed on purpose.");
        // (Its icon is another process's handle here; CallbackGuardTest checks it.)
        EXPECT_FALSE(IsWindowEnabled(window)) << "nothing behind the message takes a click";
        PostMessageA(ok, BM_CLICK, 0, 0); // and one that gets there anyway saves nothing
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(program.WaitForExit(), 1);
        EXPECT_EQ(Displays.Snapshot(), before);
    }
}

TEST_F(RealRegistry, OKWritesTheOverridesAndDeletesTheMarkedOne) {
    std::vector<std::string> before = Displays.Snapshot();
    Choose("NEC79F6");
    FormDriver::ClickRow(Main->StandardListBox, 2);
    FormDriver::Click(Main->StandardDeleteButton);
    FormDriver::Click(Main->EstablishedCheckBox15);
    Choose("ACR00A0");
    FormDriver::Click(Main->DisplayDeleteButton);
    Choose("GSM7799");
    FormDriver::Click(Main->ExtensionDeleteAllButton);
    EXPECT_EQ(Displays.Snapshot(), before) << "nothing is written before OK";
    ModalDriver::Expectation review = SaveAfterReview();
    FormDriver::Click(Main->FormOKButton);
    EXPECT_TRUE(review.Ran()) << "the save's own changes are shown first";
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);

    Bytes nec = CorpusEDID(NEC), block0;
    ASSERT_TRUE(RealDisplays::Query(Displays.Override("N", "1&1"), "0", &block0));
    ASSERT_EQ(block0.size(), 128u);
    EXPECT_EQ(block0[36] & 0x01, 0) << "1280x1024 @ 75 Hz switched off";
    // The "Other resolution" code 1400x1050 went; the codes after it moved up.
    EXPECT_EQ(Bytes(block0.begin() + 38, block0.begin() + 42),
              Bytes(nec.begin() + 38, nec.begin() + 42));
    EXPECT_EQ(Bytes(block0.begin() + 42, block0.begin() + 52),
              Bytes(nec.begin() + 44, nec.begin() + 54));
    EXPECT_TRUE(RealDisplays::Query(Displays.Override("N", "1&1"), "1"));
    EXPECT_TRUE(RealDisplays::Query(Displays.Override("N", "1&1"), "ZTL_Extensions"));

    EXPECT_FALSE(RealDisplays::HasKey(Displays.Override("A", "1&1")));
    EXPECT_FALSE(RealDisplays::Query(Displays.Parameters("A", "1&1"), "EDID"));

    // All extension blocks deleted: the override carries an empty CEA-861 block in their place.
    Bytes lg0, lg1;
    ASSERT_TRUE(RealDisplays::Query(Displays.Override("L", "1&1"), "0", &lg0));
    EXPECT_EQ(lg0[126], 1);
    ASSERT_TRUE(RealDisplays::Query(Displays.Override("L", "1&1"), "1", &lg1));
    Bytes empty(128, 0);
    empty[0] = 0x02, empty[1] = 0x03, empty[127] = 0xFB;
    EXPECT_EQ(lg1, empty);
    EXPECT_FALSE(RealDisplays::Query(Displays.Override("L", "1&1"), "2"));
    Bytes recorded;
    ASSERT_TRUE(RealDisplays::Query(Displays.Parameters("L", "1&1"), "EDID", &recorded));
    EXPECT_EQ(recorded, CorpusEDID(LG)) << "a display that is not active keeps its record";
}

TEST_F(RealRegistry, CancelWritesNothing) {
    std::vector<std::string> before = Displays.Snapshot();
    Choose("NEC79F6");
    FormDriver::Click(Main->StandardDeleteAllButton);
    FormDriver::Click(Main->DisplayDeleteButton);
    FormDriver::Click(Main->FormCancelButton);
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);
    EXPECT_EQ(Displays.Snapshot(), before);
}

// A display whose key the user may not change: the message, exit code 1, and the other
// display's change is saved.
TEST_F(RealRegistry, ARefusedSaveKeepsTheOtherDisplaysChanges) {
    // An empty override key (no override yet) that may not take values.
    std::string locked = Displays.Override("N", "1&1");
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, locked.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    DeniedKey denied(locked, KEY_SET_VALUE);
    ASSERT_TRUE(denied.IsDenied());
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, locked.c_str(), 0, KEY_SET_VALUE, &key) ==
        ERROR_SUCCESS) {
        RegCloseKey(key);
        GTEST_SKIP() << "this Wine does not enforce registry permissions";
    }
    Choose("NEC79F6");
    FormDriver::Click(Main->EstablishedNoneButton);
    Choose("GSM7799");
    FormDriver::Click(Main->EstablishedNoneButton);
    ModalDriver::Expectation review = SaveAfterReview();
    ModalDriver::MessageBoxInfo seen;
    ModalDriver::Expectation box = ModalDriver::AnswerMessageBox("Error", seen);
    FormDriver::Click(Main->FormOKButton);
    EXPECT_TRUE(review.Ran()) << "the save's own changes are shown first";
    ASSERT_TRUE(box.Ran());
    EXPECT_EQ(seen.Text, "An error occurred while saving. Not all changes were saved.");
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 1);
    EXPECT_FALSE(RealDisplays::Query(locked, "0"));
    Bytes block0;
    ASSERT_TRUE(RealDisplays::Query(Displays.Override("L", "1&1"), "0", &block0));
    EXPECT_EQ(Bytes(block0.begin() + 35, block0.begin() + 38), (Bytes{0, 0, 0}));
}

} // namespace
