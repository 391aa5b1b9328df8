/*
 * Shared fixture of the main-window tests: corpus file names and expected rows, three seeded
 * displays, opening the form on them, and a tear-down that clears state one test could leave to
 * the next.
 */
#include "MainWindowTest.h"

#include "model/ExtensionBlockClass.h"

using namespace MainWindowDriver;

const char *const LG = "GSM7799_190EB723D71B.bin";
const char *const NEC = "NEC79F6_A034DE6BED5C.bin";
const char *const Acer = "ACR00A0_0C4C080FE78C.bin";
const char *const Apple = "APPAE22_7A77CDD2C80F.bin";
const char *const Dell = "DEL408E_B23CB4E2ADAC.bin";

const Rows_ NECStandard = {"1152x864 (4:3) @ 75 Hz",  "1280x960 (4:3) @ 60 Hz",
                           "1400x1050 (4:3) @ 60 Hz", "1600x1200 (4:3) @ 60 Hz",
                           "1280x1024 (5:4) @ 60 Hz", "1280x720 (16:9) @ 60 Hz",
                           "1600x900 (16:9) @ 60 Hz", "1920x1080 (16:9) @ 60 Hz"};

std::string Row(std::string text) {
    size_t bracket = text.rfind('[');
    // With no '[' the loop does not run and the text comes back unchanged; only dashes after the
    // last '[' are replaced.
    for (size_t i = bracket; bracket != std::string::npos && i < text.size(); i++)
        if (text[i] == '-') text.replace(i, 1, TCommonForm::GetDash());
    return text;
}

void MainWindow::SeedThree() {
    Machine.AddDisplay("GSM7799", "1&1", "x;LG", CorpusEDID(LG), true);
    Machine.AddDisplay("NEC79F6", "1&2", "x;NEC", CorpusEDID(NEC));
    Machine.AddDisplay("ACR00A0", "1&3", "x;Acer", CorpusEDID(Acer));
    Machine.AddOverride("ACR00A0", "1&3", {CorpusEDID(Acer)});
}

void MainWindow::Open(const ProgramVariant &variant) {
    Main = std::make_unique<TDisplayForm>(Machine.List, variant);
    // On failure ASSERT_TRUE returns from Open, so the window is neither shown nor processed.
    ASSERT_TRUE(Main->FormCreate());
    Main->Show();
    Application::ProcessPendingMessages();
}

void MainWindow::Choose(const std::string &start) {
    ASSERT_TRUE(ChooseDisplay(*Main, start)) << start;
}

void MainWindow::TearDown() {
    // Drops expectations left unmet and any quit request still queued, then both classes'
    // clipboards, so the next test starts without them.
    ModalDriver::Clear();
    ModalDriver::TakeEndRequest();
    DisplayClass::ClearClipboard();
    ExtensionBlockClass::ClearClipboard();
}
