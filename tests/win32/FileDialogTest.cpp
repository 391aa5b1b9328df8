/*
 * Drives the import and export file dialogs as a user would. The main thread blocks in Show while
 * a DialogDriver thread finds the dialog window by its title, fills in its controls and posts OK.
 * The tests then read back what Show returned: the import path and the state of the extra "Import
 * complete EDID" check box, the export path, the format chosen by the filter, and the model name.
 * A cancel must leave the path untouched.
 */
#include "ui/ExportFileDialog.h"
#include "ui/ImportFileDialog.h"
#include "ui/ResourceIds.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <windows.h>

namespace {

const int FileNameCombo = 0x47C; // cmb13: the explorer-style file name box
const int FileNameEdit = 0x480;  // edt1
const int FilterCombo = 0x470;   // cmb1

// Polls for a standard dialog window ("#32770") every 10 ms, up to 500 times (about 5 seconds). It
// returns nullptr if the dialog never appears.
HWND WaitForDialog(const char *title) {
    HWND dialog = nullptr;
    for (int i = 0; i < 500 && !dialog; i++, Sleep(10))
        dialog = FindWindowA("#32770", title);
    return dialog;
}

// Plays the user on another thread: waits for the dialog titled `title`, lets `act` fill it in,
// then presses OK.
class DialogDriver {
  public:
    // The thread starts at construction, before the caller enters Show. If no dialog appears,
    // `act` is not run and no OK is posted.
    DialogDriver(const char *title, std::function<void(HWND)> act)
        : Thread([title, act] {
              if (HWND dialog = WaitForDialog(title)) {
                  act(dialog);
                  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
              }
          }) {}
    // Joining here keeps the test's locals, which `act` captures by reference, alive until the
    // thread is done. The tests put the driver in its own block so this join comes before their
    // checks.
    ~DialogDriver() { Thread.join(); }

  private:
    std::thread Thread;
};

// Sets both file name controls, so the name lands in whichever one the dialog has.
void SetFileName(HWND dialog, const std::string &name) {
    SetDlgItemTextA(dialog, FileNameCombo, name.c_str());
    SetDlgItemTextA(dialog, FileNameEdit, name.c_str());
}

// The folder is named per process; if it already exists, the failing CreateDirectoryA is ignored.
std::string TempFolder() {
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    std::string path =
        std::string(folder) + "zentrel-dialogs-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(path.c_str(), nullptr);
    return path;
}

TEST(ImportFileDialog, ReturnsThePathAndTheCompleteOption) {
    std::string folder = TempFolder();
    std::string file = folder + "\\monitor.bin";
    std::FILE *f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    for (bool tick : {false, true}) {
        std::string path;
        // Starting at true shows that Show writes false when the box is left unticked.
        bool complete = true; // every import starts with the option off
        bool found = false;
        {
            DialogDriver driver("Import", [&](HWND dialog) {
                SetFileName(dialog, file);
                // The check box lives in a child dialog inside the file dialog. If either one is
                // missing, `found` stays false and the check after the block fails.
                HWND extra = FindWindowExA(dialog, nullptr, "#32770", nullptr);
                HWND box = extra ? GetDlgItem(extra, ImportCompleteCheckBox) : nullptr;
                if (!box) return;
                found = true;
                char caption[64];
                GetWindowTextA(box, caption, sizeof caption);
                EXPECT_STREQ(caption, "Import complete EDID");
                EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
                if (tick) SendMessageA(box, BM_CLICK, 0, 0);
            });
            ASSERT_TRUE(ImportFileDialog::Show(nullptr, path, complete));
        }
        EXPECT_TRUE(found);
        EXPECT_EQ(complete, tick);
        // Compared without case, because the dialog may give back the path in other letters.
        EXPECT_EQ(_stricmp(path.c_str(), file.c_str()), 0) << path;
    }
    DeleteFileA(file.c_str());
    RemoveDirectoryA(folder.c_str());
}

TEST(ImportFileDialog, CancelChoosesNothing) {
    std::string path = "unchanged";
    bool complete = false;
    std::thread cancel([] {
        if (HWND dialog = WaitForDialog("Import")) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_FALSE(ImportFileDialog::Show(nullptr, path, complete));
    cancel.join();
    // Cancel must not write to the output path.
    EXPECT_EQ(path, "unchanged");
}

// `filter` is the 1-based filter index that Show reports as the format. CB_SETCURSEL takes a
// 0-based index, hence the minus one.
TEST(ExportFileDialog, FilterChoosesTheFormatAndTheTitleGivesTheModel) {
    std::string folder = TempFolder();
    struct Case {
        const char *typed;
        int filter;
        const char *file;
        const char *model;
    } cases[] = {
        {"Monitor.inf", 3, "Monitor.inf", "Monitor"},
        {"Monitor", 1, "Monitor.bin", "Monitor"}, // the default extension is added
        {"dump.bin", 4, "dump.bin", "dump"},      // the filter, not the name, picks the format
    };
    for (const Case &c : cases) {
        std::string path, model;
        int format = 0;
        int filterCount = 0;
        {
            DialogDriver driver("Export", [&](HWND dialog) {
                HWND filters = GetDlgItem(dialog, FilterCombo);
                filterCount = static_cast<int>(SendMessageA(filters, CB_GETCOUNT, 0, 0));
                // CB_SETCURSEL alone sends no notification to the dialog, so the notifications a
                // user's pick would send follow it.
                SendMessageA(filters, CB_SETCURSEL, c.filter - 1, 0);
                // What a user's choice sends: the selection ends, then it changed.
                for (int code : {CBN_SELENDOK, CBN_SELCHANGE})
                    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(FilterCombo, code),
                                 reinterpret_cast<LPARAM>(filters));
                SetFileName(dialog, folder + "\\" + c.typed);
            });
            ASSERT_TRUE(ExportFileDialog::Show(nullptr, path, format, model)) << c.typed;
        }
        EXPECT_EQ(filterCount, 5);
        EXPECT_EQ(format, c.filter) << c.typed;
        // In the second case, "Monitor" under filter 1 comes back as Monitor.bin.
        EXPECT_EQ(_stricmp(path.c_str(), (folder + "\\" + c.file).c_str()), 0) << path;
        EXPECT_EQ(model, c.model);
    }
    RemoveDirectoryA(folder.c_str());
}

TEST(ExportFileDialog, ModelName) {
    EXPECT_EQ(ExportFileDialog::GetModelName("Monitor.inf"), "Monitor");
    EXPECT_EQ(ExportFileDialog::GetModelName("Monitor"), "Monitor");
    // Only the last extension is removed: "my.monitor.dat" gives "my.monitor".
    EXPECT_EQ(ExportFileDialog::GetModelName("my.monitor.dat"), "my.monitor");
}

} // namespace
