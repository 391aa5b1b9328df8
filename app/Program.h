#pragma once

#include "ui/forms/ProgramVariant.h"

#include <functional>

class DisplayListClass;
class TDisplayForm;

// The program from start to end on a display list: the main window loads the displays, shows
// the first one and runs the message loop. Returns the exit code: 1 after a start-up or save
// failure (its message was shown), else 0. `prepare`, when given, changes the created main
// window before it is shown: the test programs give its controls handlers of their own.
int RunProgram(DisplayListClass &displays, const ProgramVariant &variant,
               const std::function<void(TDisplayForm &)> &prepare = nullptr);
