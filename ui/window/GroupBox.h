#pragma once

#include "ui/window/Control.h"

// A framed group with a caption. Controls of the group are siblings placed inside its frame.
class GroupBox : public Control {
  public:
    bool Create(Form &owner, const std::string &caption);

    HBRUSH OnColor(HDC dc) override;
};
