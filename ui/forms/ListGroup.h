#pragma once

#include "model/ListRows.h"
#include "ui/forms/ElementWindow.h"
#include "ui/window/BitmapButton.h"
#include "ui/window/GroupBox.h"
#include "ui/window/ListBox.h"
#include "ui/window/PushButton.h"

#include <functional>

class ItemClass;
class ListClass;
class TCommonForm;

// A list of a window in its frame, with the Add..., Edit..., Delete, Delete all and Reset buttons
// under it and the arrows that move the selected row; every window with a list uses it. It does
// the list's plumbing: the mouse state that lets a click on the selected row clear the selection,
// the double click that edits, Delete, Delete all, Reset, the arrows, and the sequence of Add...
// and Edit... around the element's window.
class ListGroup {
  public:
    // What Delete, Delete all or Reset did to the list.
    enum class Change { Delete, DeleteAll, Reset };
    // What a window adds to the plumbing: whether state kept outside the list, which Reset also
    // restores, can be reset; and what follows a change of the list before the group is shown
    // again.
    struct Hooks {
        std::function<bool()> CanResetOther;
        std::function<void(Change)> Changed;
    };

    ListGroup(GroupBox &group, ListBox &list, PushButton &add, PushButton &edit, PushButton &remove,
              PushButton &deleteAll, PushButton &reset, BitmapButton &up, BitmapButton &down,
              const char *caption, int columns = 1)
        : Group(group), List(list), Add(add), Edit(edit), Delete(remove), DeleteAll(deleteAll),
          Reset(reset), Up(up), Down(down), Caption(caption), Columns(columns) {}

    void Create(TCommonForm &form);
    // Hooks the list's mouse events and the Delete, Delete all, Reset and arrow buttons. `list`
    // gives the list (null while the window has no element, or none that can be edited), `refresh`
    // shows the group again with the row it is given selected, and a double click on a row that
    // can be edited runs the Edit... button's event. Add..., Edit... and the drawing of the rows
    // stay with the window.
    void Attach(std::function<ListClass *()> list, std::function<void(int)> refresh,
                Hooks hooks = {});
    // RefreshButtons for the attached list; every button disabled while there is none.
    void RefreshButtons();

    // Add... and Edit... of an element: `open` opens the element's window on `element` and
    // says whether it closed with OK. Add then adds the element and shows it selected; Edit first
    // reads the selected row into `element`, then stores it back there.
    void AddElement(ItemClass &element, const std::function<bool()> &open);
    void EditElement(ItemClass &element, const std::function<bool()> &open);
    // The same with the element window `Window` opened by EditInWindow: `element` is the new
    // element, or the one the selected row is read into.
    template <class Window, class Element, class... Extra>
    void AddIn(Form *owner, Element element, const Extra &...extra) {
        AddElement(element, [&] { return EditInWindow<Window>(owner, element, extra...); });
    }
    template <class Window, class Element, class... Extra>
    void EditIn(Form *owner, Element element, const Extra &...extra) {
        EditElement(element, [&] { return EditInWindow<Window>(owner, element, extra...); });
    }

    // The row of buttons under the list: five buttons, then the two arrows at the right.
    static int GetButtonRowWidth(const TCommonForm &form);
    // The narrowest list that still fits the row of buttons under it.
    static int GetListWidth(const TCommonForm &form);
    // Places the frame at (left, top) with a list of `listHeight` pixels; returns the frame's
    // bottom.
    int Layout(TCommonForm &form, int left, int top, int width, int listHeight);
    void SetVisible(bool visible);
    // Shows the rows with `selected` selected; they stay for drawing rows of several columns.
    void Fill(ListRows::Rows rows, int selected);
    const ListRows::Rows &GetRows() const { return Shown; }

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
    void Changed(Change change);

    // What Attach hooks the events to.
    std::function<ListClass *()> Source;
    std::function<void(int)> Show;
    Hooks Extra;
    ListRows::Rows Shown;
};
