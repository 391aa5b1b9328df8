#pragma once

#include "ui/forms/ProgramVariant.h"

class DisplayListClass;

// The program from start to end on a display list: the main window loads the displays, shows
// the first one and runs the message loop. Returns the exit code: 1 after a start-up or save
// failure (its message was shown), else 0.
int RunProgram(DisplayListClass &displays, const ProgramVariant &variant);
