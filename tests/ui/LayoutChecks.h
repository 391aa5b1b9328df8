#pragma once

#include "ui/window/Control.h"
#include "ui/window/Edit.h"
#include "ui/window/Form.h"

#include <gtest/gtest.h>
#include <initializer_list>

// Layout faults that show without looking at pixels: a control outside its group's frame or the
// window, two controls on top of each other, an edit too narrow for the text it is made for.
namespace LayoutChecks {

// The visible members lie inside the group's frame, under its caption, and none overlaps another.
testing::AssertionResult GroupHolds(const Control &group, int captionHeight,
                                    std::initializer_list<const Control *> members);
// The visible controls lie inside the form's client area and none overlaps another.
testing::AssertionResult ApartInside(const Form &form,
                                     std::initializer_list<const Control *> controls);
// The edit shows the text whole between its margins, without scrolling.
testing::AssertionResult Shows(const Edit &edit, const std::string &text);
// The edit shows the widest number it can hold whole: as many characters as its maximum length,
// each the widest that a number has (a digit, the minus sign or the decimal point).
testing::AssertionResult ShowsWidestNumber(const Edit &edit);

} // namespace LayoutChecks
