#pragma once

#include "ui/window/Form.h"
#include "ui/window/PushButton.h"

#include <gtest/gtest.h>
#include <windows.h>

// What a keyboard user relies on in every window.
namespace KeyboardChecks {

// The keyboard focus is on an enabled, visible control of the form: Tab, Enter and Escape work.
testing::AssertionResult FocusUsable(const Form &form);
// Presses the button with the space bar; the button must disable itself (that is the case under
// test) and leave the focus on an enabled control of its form.
testing::AssertionResult PressingDisablesAndKeepsFocus(PushButton &button);
// The windows that take the focus when Tab is pressed over and over from the first control, in
// order, until the focus comes back to where it started.
std::vector<HWND> TabCycle(Form &form);

} // namespace KeyboardChecks
