#pragma once

#include "ui/window/CheckBox.h"
#include "ui/window/ComboBox.h"
#include "ui/window/Edit.h"
#include "ui/window/Label.h"
#include "ui/window/ListBox.h"
#include "ui/window/PushButton.h"
#include "ui/window/RadioButton.h"

#include <string>

// Plays the user on a form through Windows' own messages: what a keystroke, a click or a choice
// in a list sends to the control and its parent.
namespace FormDriver {

// Gives the edit the focus, selects its text and types the characters one by one.
void Type(Edit &edit, const std::string &text);
// Replaces the edit's text the way a paste does (one change notification).
void Replace(Edit &edit, const std::string &text);
// Moves the focus away from the control (its exit event runs).
void Leave(Control &control);
// A mouse click on a button, check box, radio button or label.
void Click(Control &control);
// Picks a line in a drop-down list as the user does.
void Choose(ComboBox &box, int index);
// Holds the Shift key down, or lets it go, as the keyboard does: the asynchronous key state.
void HoldShift(bool down);
// Presses a key in the form that holds the focus (Enter, Escape, Tab).
void PressKey(Control &focus, int key);
// Presses a key wherever the keyboard focus is, as the message loop hands it on: through the
// form's dialog keyboard handling (Tab, arrows, Enter, Escape), else to the focused window.
void PressKeyAtFocus(Form &form, int key);
// Presses the button with the space bar, as a keyboard user does.
void PressSpace(Control &button);
// The colours the control paints with, as its parent answers Windows' colour query.
COLORREF TextColorOf(Control &control);
COLORREF BackgroundColorOf(Control &control);
// The rows of an owner-drawn list as drawn: text and colours of each row, and how many pixels
// differ from the background (a bold row has more ink than the same text in regular weight).
struct DrawnRow {
    std::string Text;
    COLORREF TextColor, BackgroundColor;
    int Ink;
};
DrawnRow DrawRow(ListBox &list, int index);
// A mouse click (down and up) on a row of a list, and a double click.
void ClickRow(ListBox &list, int index);
void DoubleClickRow(ListBox &list, int index);

} // namespace FormDriver
