#pragma once

#include "ModalDriver.h"
#include "ui/forms/TDisplayForm.h"

#include <string>
#include <vector>

// Reading and playing the main window in the tests.
namespace MainWindowDriver {

// A button's caption as the user reads it (without the padding that centres odd captions).
std::string Caption(const Control &control);
std::vector<std::string> Rows(const ListBox &list);
std::vector<std::string> Lines(const ComboBox &box);
// Picks the display whose combo line starts with `start`; false when there is none.
bool ChooseDisplay(TDisplayForm &form, const std::string &start);
// The enabled state of a list's seven buttons, in the order Add, Edit, Delete, Delete all,
// Reset, Up, Down, as a text of 0 and 1.
std::string ListButtons(const PushButton &add, const PushButton &edit, const PushButton &remove,
                        const PushButton &removeAll, const PushButton &reset, const PushButton &up,
                        const PushButton &down);
std::string DetailedButtons(const TDisplayForm &form);
std::string StandardButtons(const TDisplayForm &form);
std::string ExtensionButtons(const TDisplayForm &form);
// Presses Save in the window that shows what a save changes beyond the user's edits, once it
// opens after OK.
ModalDriver::Expectation SaveAfterReview();

} // namespace MainWindowDriver
