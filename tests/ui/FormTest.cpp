// The window layer's form: how its window and its controls' windows go.
#include "ui/window/Edit.h"
#include "ui/window/Form.h"
#include "ui/window/ListBox.h"
#include "ui/window/PushButton.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// A form with a subclassed list and edit beside a plain button, shown with the focus in the edit.
struct Window : Form {
    Window() {
        Create(nullptr, "Form test", false);
        List.Create(*this, 16);
        Field.Create(*this, 8);
        Button.Create(*this, "OK");
        Show();
        Field.SetFocus();
    }
    ListBox List;
    Edit Field;
    PushButton Button;
};

// The main window is destroyed with all its controls in one go when the run ends; their objects
// go afterwards with no window left to destroy.
TEST(Form, DestroyTakesEveryControlAlong) {
    Window window;
    HWND windows[] = {window.GetHandle(), window.List.GetHandle(), window.Field.GetHandle(),
                      window.Button.GetHandle()};
    window.Destroy();
    for (HWND gone : windows)
        EXPECT_FALSE(IsWindow(gone));
    EXPECT_EQ(window.GetHandle(), nullptr);
    for (Control *control : {static_cast<Control *>(&window.List),
                             static_cast<Control *>(&window.Field),
                             static_cast<Control *>(&window.Button)}) {
        EXPECT_EQ(control->GetHandle(), nullptr);
        EXPECT_EQ(control->GetForm(), nullptr);
    }
    EXPECT_EQ(Form::FromWindow(windows[1]), nullptr);
    window.Destroy(); // a second time: nothing left to do
}

// A control that goes while its form stays takes its own window.
TEST(Form, ControlGoingAloneTakesItsWindow) {
    Window window;
    HWND extra;
    {
        PushButton button;
        button.Create(window, "Extra");
        extra = button.GetHandle();
        ASSERT_TRUE(IsChild(window.GetHandle(), extra));
    }
    EXPECT_FALSE(IsWindow(extra));
    EXPECT_TRUE(IsWindow(window.Button.GetHandle()));
}

} // namespace
