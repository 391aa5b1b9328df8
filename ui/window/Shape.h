#pragma once

#include "ui/window/Control.h"

// A plain filled rectangle in the window frame colour: short lines between paired edits.
class Shape : public Control {
  public:
    bool Create(Form &owner);
};
