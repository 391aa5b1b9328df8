#pragma once

#include "ui/window/BitmapButton.h"
#include "ui/window/GroupBox.h"
#include "ui/window/ListBox.h"
#include "ui/window/PushButton.h"

#include <functional>

class ListClass;
class TCommonForm;

// A list of a window in its frame, with the Add..., Edit..., Delete, Delete all and Reset buttons
// under it and the arrows that move the selected row; the main window and the extension block
// window share it. It also keeps the mouse state that lets a click on the selected row clear the
// selection.
class ListGroup {
  public:
    ListGroup(GroupBox &group, ListBox &list, PushButton &add, PushButton &edit, PushButton &remove,
              PushButton &deleteAll, PushButton &reset, BitmapButton &up, BitmapButton &down,
              const char *caption, int columns = 1)
        : Group(group), List(list), Add(add), Edit(edit), Delete(remove), DeleteAll(deleteAll),
          Reset(reset), Up(up), Down(down), Caption(caption), Columns(columns) {}

    void Create(TCommonForm &form);
    // For a window whose group shows one list of its own: hooks the list's mouse events and the
    // Delete, Delete all, Reset and arrow buttons. `list` gives the list (null while the window
    // has no element), `refresh` shows the group again with the row it is given selected, and
    // a double click on a row that can be edited runs the Edit... button's event. Add..., Edit...
    // and the drawing of the rows stay with the window.
    void Attach(std::function<ListClass *()> list, std::function<void(int)> refresh);

    // The row of buttons under the list: five buttons, then the two arrows at the right.
    static int GetButtonRowWidth(const TCommonForm &form);
    // The narrowest list that still fits the row of buttons under it.
    static int GetListWidth(const TCommonForm &form);
    // Places the frame at (left, top) with a list of `listHeight` pixels; returns the frame's
    // bottom.
    int Layout(TCommonForm &form, int left, int top, int width, int listHeight);
    void SetVisible(bool visible);

    // A disabled list shows the button face with grey text.
    void SetListEnabled(bool enabled);
    // Enables each button by the list's predicates for the current selection and remembers the
    // selection; Reset also when `otherReset` (state outside the list that Reset restores).
    void RefreshButtons(ListClass &list, bool otherReset = false);
    void DisableButtons();

    // Mouse-down: a click on the row that was already selected clears the selection. The caller
    // then refreshes the buttons.
    void MouseDown();
    // A double click selects the row of the mouse-down again and returns it; the caller refreshes
    // the buttons, runs Edit... when the row can be edited, then calls EndDoubleClick.
    int DoubleClick();
    void EndDoubleClick() { LastIndex = -1; }

    GroupBox &Group;
    ListBox &List;
    PushButton &Add, &Edit, &Delete, &DeleteAll, &Reset;
    BitmapButton &Up, &Down;
    const char *Caption;
    const int Columns;
    // The selection seen at the last button update, and the selection at the last mouse-down.
    int LastIndex = -1;
    int DownIndex = -1;

  private:
    // What Attach hooks the events to.
    std::function<ListClass *()> Source;
    std::function<void(int)> Show;
};
