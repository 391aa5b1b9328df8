#pragma once

#include "ui/window/Control.h"

// A plain shape: a filled bar in the window frame colour (short lines between paired edits), or
// a dotted grey frame around an area that has nothing to show.
class Shape : public Control {
  public:
    bool Create(Form &owner);
    bool CreateDottedFrame(Form &owner);

  protected:
    bool OnDrawItem(const DRAWITEMSTRUCT &item) override;
};
