/*
 * Tests the main window's import and export buttons end to end. Each test seeds displays, opens
 * the window and queues the expected file dialog and message boxes with ModalDriver before the
 * click that opens them, because those windows are modal and the click returns only after they
 * close. It then checks what the window shows, what file was written and what reached the
 * registry. TempFolder gives a test its own folder and removes the files it handed out. Show
 * captures the whole visible state of the current display, so a failed import can be compared with
 * the state before it.
 */
#include "FormDriver.h"
#include "MainWindowTest.h"
#include "store/ImportResult.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace MainWindowDriver;
using Bytes = std::vector<unsigned char>;

namespace {

// Files of one test in a folder of their own under the temporary folder.
class TempFolder {
  public:
    // The process id in the folder name keeps concurrent test processes apart; if the folder
    // already exists, the failed CreateDirectoryA is ignored and the files go into it.
    TempFolder() {
        char folder[MAX_PATH];
        GetTempPathA(sizeof folder, folder);
        Path = std::string(folder) + "zentrel-files-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(Path.c_str(), nullptr);
    }
    // The attributes are reset first because DeleteFileA fails on a read-only file. Only paths
    // registered through File are deleted, so RemoveDirectoryA leaves the folder in place if
    // anything else was created in it.
    ~TempFolder() {
        for (const std::string &file : Files) {
            SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(file.c_str());
        }
        RemoveDirectoryA(Path.c_str());
    }
    // Only records the path for the destructor and returns it; nothing is created, so an export
    // can use it for a file the program writes itself.
    std::string File(const std::string &name) {
        Files.push_back(Path + "\\" + name);
        return Files.back();
    }
    // The temporary ofstream is closed at the end of the statement, so the file is complete before
    // the program reads it; empty bytes give an empty file.
    std::string Write(const std::string &name, const Bytes &bytes) {
        std::string path = File(name);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        return path;
    }
    std::string Write(const std::string &name, const std::string &text) {
        return Write(name, Bytes(text.begin(), text.end()));
    }

  private:
    std::string Path;
    std::vector<std::string> Files;
};

// Binary mode keeps the \r\n line ends exactly as written, which the export test checks.
std::string ReadText(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// What the window shows of the current display.
struct Shown {
    std::string Line;
    Rows_ Detailed, Standard, Extension;
    // One flag per box, in the order Show lists them.
    std::vector<bool> Established;
    bool operator==(const Shown &o) const {
        return Line == o.Line && Detailed == o.Detailed && Standard == o.Standard &&
               Extension == o.Extension && Established == o.Established;
    }
};

// Takes the combo line at the current selection and the eleven established-timing boxes in a fixed
// order, so two Shown values compare box by box.
Shown Show(TDisplayForm &form) {
    Shown shown = {form.DisplayComboBox.GetLine(form.DisplayComboBox.GetItemIndex()),
                   Rows(form.DetailedListBox), Rows(form.StandardListBox),
                   Rows(form.ExtensionListBox)};
    for (CheckBox *box :
         {&form.EstablishedCheckBox2, &form.EstablishedCheckBox4, &form.EstablishedCheckBox5,
          &form.EstablishedCheckBox6, &form.EstablishedCheckBox7, &form.EstablishedCheckBox8,
          &form.EstablishedCheckBox9, &form.EstablishedCheckBox12, &form.EstablishedCheckBox13,
          &form.EstablishedCheckBox14, &form.EstablishedCheckBox15})
        shown.Established.push_back(box->IsChecked());
    return shown;
}

// A partial import takes the file's resolutions and keeps the display's identification; a
// complete one takes both.
TEST_F(MainWindow, ImportThroughTheOpenDialog) {
    SeedThree();
    Open();
    TempFolder folder;
    std::string dell = folder.Write("dell.bin", CorpusEDID(Dell));
    // A partial import into NEC79F6 keeps its line and name; a complete import into ACR00A0 takes
    // the Dell's caption and name, and its line ends in an asterisk.
    struct Case {
        const char *Display;
        bool Complete;
        const char *Line;
        const char *Name;
    } cases[] = {
        {"NEC79F6", false, "NEC79F6 - NP-V260Xs", "Name: NP-V260Xs"},
        {"ACR00A0", true, "DEL408E - OptiPlex 3011*", "Name: OptiPlex 3011"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Display);
        Choose(c.Display);
        ModalDriver::Expectation dialog = ModalDriver::ChooseFile("Import", dell, 0, c.Complete);
        FormDriver::Click(Main->DisplayImportButton);
        ASSERT_TRUE(dialog.Ran());
        EXPECT_EQ(Main->DisplayComboBox.GetLine(Main->DisplayComboBox.GetItemIndex()), c.Line);
        // Both cases expect the Dell's single timing; only the name row differs between them.
        EXPECT_EQ(Rows(Main->DetailedListBox),
                  (Rows_{Row("1600x900 @ 59.978 Hz (117.30 MHz) [+/+]"), c.Name}));
        EXPECT_EQ(Rows(Main->StandardListBox), (Rows_{"No standard resolutions"}));
        EXPECT_EQ(Rows(Main->ExtensionListBox), (Rows_{"No extension blocks"}));
        EXPECT_FALSE(Main->EstablishedCheckBox2.IsChecked());
    }
}

// Export writes the chosen format; importing the file into another display gives it the same
// lists.
TEST_F(MainWindow, ExportThroughTheSaveDialogAndImportBack) {
    SeedThree();
    Open();
    TempFolder folder;
    // The path is only reserved here; the export creates the file.
    std::string path = folder.File("nec.dat");
    Choose("NEC79F6");
    Shown nec = Show(*Main);
    ModalDriver::Expectation save = ModalDriver::ChooseFile("Export", path, 2);
    FormDriver::Click(Main->DisplayExportButton);
    ASSERT_TRUE(save.Ran());
    std::string text = ReadText(path);
    // rfind at position 0 is a starts-with test on the dump's header line.
    EXPECT_EQ(text.rfind("EDID BYTES:\r\n0x   00 01 02 03", 0), 0u) << text.substr(0, 60);
    // A row labelled 80 is offset 128, so the dump holds a second block.
    EXPECT_NE(text.find("\r\n80 | "), std::string::npos) << "two blocks";

    Choose("ACR00A0");
    ModalDriver::Expectation open = ModalDriver::ChooseFile("Import", path, 0, true);
    FormDriver::Click(Main->DisplayImportButton);
    ASSERT_TRUE(open.Ran());
    Shown imported = Show(*Main);
    EXPECT_EQ(imported.Detailed, nec.Detailed);
    EXPECT_EQ(imported.Standard, nec.Standard);
    EXPECT_EQ(imported.Extension, nec.Extension);
    EXPECT_EQ(imported.Established, nec.Established);
    EXPECT_EQ(imported.Line, "NEC79F6 - NP-V260Xs*");
    // The display the file came from now shares the caption: the later line carries its number.
    EXPECT_EQ(Lines(Main->DisplayComboBox),
              (std::vector<std::string>{"GSM7799 - LG ULTRAGEAR+ (active)", "NEC79F6 - NP-V260Xs*",
                                        "NEC79F6 - NP-V260Xs (2)"}));
}

// A file that cannot be imported shows the message with its reason and leaves the display as it
// was: the lists, the boxes, its line, and nothing to save.
TEST_F(MainWindow, AHostileImportChangesNothing) {
    SeedThree();
    Open();
    TempFolder folder;
    Bytes nec = CorpusEDID(NEC);
    Bytes badHeader = nec;
    // Changes the last byte of the eight-byte EDID header, so the file no longer starts with a
    // valid header.
    badHeader[7] = 0x01;
    const std::string noEDID = "No EDID header or hexadecimal dump was found in the file.";
    Bytes large = nec;
    // One byte past the limit, padded with spaces, so only the size can be the reason for
    // rejecting it.
    large.resize(ImportFile::MaxSize + 1, ' ');
    std::string script = "Windows Registry Editor Version 5.00\r\n\r\n";
    struct Case {
        const char *Name;
        Bytes Content;
        std::string Reason;
    } cases[] = {
        {"empty.bin", {}, noEDID},
        {"short.bin", Bytes(nec.begin(), nec.begin() + 127), noEDID},
        {"header.bin", badHeader, noEDID},
        {"noise.bin", Bytes(300, 0xA7), noEDID},
        {"words.txt", Bytes{'0', '0', ' ', 'F', 'F', ' ', 'x', 'y', '\n'}, noEDID},
        {"cut.inf",
         [] {
             // An INF line giving value 0 only three data bytes.
             std::string line = "HKR,EDID_OVERRIDE,\"0\",0x01,0x00,0xFF,0xFF\r\n";
             return Bytes(line.begin(), line.end());
         }(),
         noEDID},
        {"block1.inf",
         [] {
             // Value 1 gets 129 data bytes and there is no value 0 at all.
             std::string line = "HKR,EDID_OVERRIDE,\"1\",0x01";
             for (int i = 0; i < 129; i++)
                 line += ",0x02";
             return Bytes(line.begin(), line.end());
         }(),
         noEDID},
        {"override.reg", Bytes(script.begin(), script.end()),
         "Registry scripts (.reg) are written by the program but cannot be read back."},
        {"large.bin", large, "The file is larger than any EDID file the program reads."},
    };
    Choose("NEC79F6");
    Shown before = Show(*Main);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        std::string path = folder.Write(c.Name, c.Content);
        // Every case ends in the error box, so both expectations are queued for each file.
        ModalDriver::Expectation dialog = ModalDriver::ChooseFile("Import", path, 3, true);
        ModalDriver::MessageBoxInfo seen;
        ModalDriver::Expectation box = ModalDriver::AnswerMessageBox("Import", seen);
        FormDriver::Click(Main->DisplayImportButton);
        ASSERT_TRUE(dialog.Ran());
        ASSERT_TRUE(box.Ran());
        EXPECT_EQ(seen.Text, "Failed to import file.\n" + c.Reason);
        EXPECT_TRUE(seen.ErrorIcon);
        EXPECT_TRUE(Show(*Main) == before);
        ModalDriver::Clear();
    }
    // A file another program holds open without sharing cannot be opened.
    std::string path = folder.Write("held.bin", nec);
    // Share mode 0 denies any other open, so the program's open fails. The handle is closed only
    // after the click, because the dialog and the message box both run inside it.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ModalDriver::Expectation dialog = ModalDriver::ChooseFile("Import", path, 3, true);
    ModalDriver::MessageBoxInfo seen;
    ModalDriver::Expectation box = ModalDriver::AnswerMessageBox("Import", seen);
    FormDriver::Click(Main->DisplayImportButton);
    CloseHandle(held);
    ASSERT_TRUE(dialog.Ran());
    ASSERT_TRUE(box.Ran());
    EXPECT_EQ(seen.Text, "Failed to import file.\nThe file cannot be opened.");
    EXPECT_TRUE(Show(*Main) == before);
    ModalDriver::Clear();
    // Only calls made from the main window's OK on are logged; no override key for NEC79F6 may
    // appear.
    Machine.Registry.ResetCalls();
    FormDriver::Click(Main->FormOKButton);
    EXPECT_EQ(ModalDriver::TakeEndRequest(), 0);
    EXPECT_FALSE(Machine.Registry.HasKey(Machine.Override("NEC79F6", "1&2")));
}

// A file that cannot be written shows the export's message.
TEST_F(MainWindow, AnExportThatCannotBeWrittenShowsTheMessage) {
    SeedThree();
    Open();
    TempFolder folder;
    std::string path = folder.Write("locked.bin", Bytes{1});
    // Held open without sharing, as another program may hold it.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // The file already exists, so the export first asks to replace it; the answer IDYES leads to
    // the write that then fails.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ModalDriver::Expectation save = ModalDriver::ChooseFile("Export", path, 1);
    ModalDriver::MessageBoxInfo replace, seen;
    ModalDriver::Expectation confirm = ModalDriver::AnswerMessageBox("Export", replace, IDYES);
    ModalDriver::Expectation box = ModalDriver::AnswerMessageBox("Export", seen);
    FormDriver::Click(Main->DisplayExportButton);
    CloseHandle(held);
    ASSERT_TRUE(save.Ran());
    ASSERT_TRUE(confirm.Ran());
    ASSERT_TRUE(box.Ran());
    EXPECT_EQ(seen.Text, "Failed to write file.");
    EXPECT_TRUE(seen.ErrorIcon);
    // The single byte written at setup is still there.
    EXPECT_EQ(ReadText(path), std::string(1, '\1'));
}

// Recorded EDIDs with a wrong checksum or a cut extension block still list and open; a display
// whose EDID cannot be read at all is listed from the default base block when it is Windows'
// own default monitor, and skipped otherwise.
TEST_F(MainWindow, DisplaysWithBadEDIDsStillListAndOpen) {
    Bytes lg = CorpusEDID(LG);
    Bytes wrongSum = CorpusEDID(NEC);
    // Flipping bits of the checksum byte makes the 128-byte sum nonzero.
    wrongSum[127] ^= 0x55;
    Machine.AddDisplay("NEC79F6", "1&2", "x;Wrong sum", wrongSum, true);
    // 200 bytes: a whole base block followed by only 72 bytes of the extension.
    Machine.AddDisplay("GSM7799", "1&1", "x;Cut", Bytes(lg.begin(), lg.begin() + 200), true);
    Machine.AddDisplay("Default_Monitor", "1&1", "x;Cut monitor",
                       Bytes(lg.begin(), lg.begin() + 100), true);
    // Both Default_Monitor entries are expected to be listed as PNP09FF, one cut at 100 bytes and
    // one all zeros.
    Machine.AddDisplay("Default_Monitor", "1&2", "x;Unreadable", Bytes(640, 0x00), true);
    // Cut like the default monitor above but under another device id, so it is expected to be
    // skipped.
    Machine.AddDisplay("ABC0001", "1&3", "x;Skipped", Bytes(lg.begin(), lg.begin() + 100), true);
    Open();
    struct Case {
        const char *Line;
        Rows_ Detailed;
    } cases[] = {
        {"GSM7799 - LG ULTRAGEAR+ (active)",
         {Row("3840x2160 @ 60.000 Hz (594.00 MHz) [+/+]"), "Name: LG ULTRAGEAR+"}},
        {"NEC79F6 - NP-V260Xs (active)",
         {Row("1024x768 @ 60.003 Hz (65.00 MHz) [-/-]"), "Name: NP-V260Xs"}},
        {"PNP09FF - Cut monitor (active)", {"No detailed resolutions"}},
        {"PNP09FF - Unreadable (active)", {"No detailed resolutions"}},
    };
    // Four lines from five displays shows that the ABC0001 display was skipped.
    ASSERT_EQ(Main->DisplayComboBox.GetCount(), 4);
    for (int i = 0; i < 4; i++) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(Main->DisplayComboBox.GetLine(i), c.Line);
        Choose(c.Line);
        EXPECT_EQ(Rows(Main->DetailedListBox), c.Detailed);
        EXPECT_TRUE(Main->DisplayEditButton.IsEnabled());
        EXPECT_TRUE(Main->DetailedAddButton.IsEnabled());
    }
}

} // namespace
