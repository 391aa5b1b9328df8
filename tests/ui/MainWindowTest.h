#pragma once

#include "MainWindowDriver.h"
#include "ModalDriver.h"
#include "testbed/Fixtures.h"
#include "testbed/MemoryDisplays.h"

#include "model/DisplayClass.h"
#include "ui/forms/TDisplayForm.h"
#include "ui/window/Application.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Rows_ = std::vector<std::string>;

// A resolution row as the window shows it: its polarity signs use the window's dash.
std::string Row(std::string text);

// Real EDIDs of the fixture corpus that the main window's tests show.
extern const char *const LG;    // three extension blocks, one of them a DisplayID block
extern const char *const NEC;   // analog, a VTB-EXT block, an "Other resolution" code
extern const char *const Acer;  // a Default extension block; given an override
extern const char *const Apple; // no resolutions in the base block
extern const char *const Dell;  // one block, no standard resolutions
extern const Rows_ NECStandard;

// The main window of the editor on displays in an in-memory registry.
class MainWindow : public ::testing::Test {
  protected:
    MemoryDisplays Machine;
    std::unique_ptr<TDisplayForm> Main;

    // LG (active), NEC, and Acer with an override of its own EDID.
    void SeedThree();
    void Open(const ProgramVariant &variant = ProgramVariant::Editor);
    void Choose(const std::string &start);
    void TearDown() override;
};
