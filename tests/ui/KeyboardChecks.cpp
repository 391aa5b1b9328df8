/*
 * Checks a live form the way a keyboard user meets it: where the focus sits now, whether a
 * space-bar press disables a button without stranding the focus, and the order Tab walks through,
 * each driven through FormDriver.
 */
#include "KeyboardChecks.h"

#include "FormDriver.h"

#include <algorithm>

namespace KeyboardChecks {

testing::AssertionResult FocusUsable(const Form &form) {
    HWND focus = GetFocus();
    if (!focus) return testing::AssertionFailure() << "no window has the focus";
    if (!IsChild(form.GetHandle(), focus))
        return testing::AssertionFailure() << "the focus is not on a control of the window";
    if (!IsWindowEnabled(focus) || !IsWindowVisible(focus))
        return testing::AssertionFailure() << "the focus is on a disabled or hidden control";
    return testing::AssertionSuccess();
}

testing::AssertionResult PressingDisablesAndKeepsFocus(PushButton &button) {
    // A button disabled beforehand would pass the next check without the press proving anything.
    if (!button.IsEnabled())
        return testing::AssertionFailure() << "the button is disabled before it is pressed";
    FormDriver::PressSpace(button);
    if (button.IsEnabled())
        return testing::AssertionFailure() << "the button did not disable itself";
    return FocusUsable(*button.GetForm());
}

std::vector<HWND> TabCycle(Form &form) {
    HWND start = GetNextDlgTabItem(form.GetHandle(), nullptr, FALSE);
    std::vector<HWND> seen;
    if (!start) return seen;
    SetFocus(start);
    seen.push_back(start);
    // At most 200 presses; meeting any window already seen also stops the walk, so a loop that
    // never returns to the start still ends.
    for (int step = 0; step < 200; step++) {
        FormDriver::PressKeyAtFocus(form, VK_TAB);
        HWND focus = GetFocus();
        if (!focus || focus == start || std::find(seen.begin(), seen.end(), focus) != seen.end())
            break;
        seen.push_back(focus);
    }
    return seen;
}

} // namespace KeyboardChecks
