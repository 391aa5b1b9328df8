/*
 * Builds one gallery window that shows the common form's controls together: a list group with
 * owner-drawn rows, three edits in the valid, invalid and derived colours, and the OK and Cancel
 * buttons. The constructor creates, fills and places each piece from top to bottom, carrying a
 * running y from the list group through the edits to the form buttons, and then sizes the client
 * area from the last bottom.
 */
#include "Scenes.h"
#include "ui/forms/ListGroup.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/Application.h"
#include "ui/window/BitmapButton.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"

#include <memory>

namespace {

// The common form's pieces side by side: a list group as the windows lay it out, with normal,
// grey and bold rows and the arrow glyphs, edits in the valid and invalid colours, and the form
// buttons.
class CommonControlsForm : public TCommonForm {
  public:
    CommonControlsForm() : TCommonForm(nullptr, "Common Controls") {
        Detailed.Create(*this);
        for (const char *row : {"1920x1080 @ 60 Hz", "No detailed resolutions",
                                "1280x720 (16:9) @ 60 Hz", "Name: Monitor &Co"})
            DetailedListBox.Add(row);
        // Each row draws its own text; every row but row 1 passes true to the first flag, and only
        // row 2 passes true to the second.
        DetailedListBox.OnDrawRow = [this](ListRow &row) {
            DrawItem(DetailedListBox, row, DetailedListBox.GetRow(row.Index).c_str(),
                     row.Index != 1, row.Index == 2);
        };
        // The group is the list's width plus one inset on each side, and the edits and buttons are
        // placed against that width.
        int groupWidth = ListGroup::GetListWidth(*this) + 2 * M.GroupInset;
        // Layout returns the y below the group, and the edits start one unit below it.
        int y = Detailed.Layout(*this, M.Unit, M.Unit, groupWidth, ListHeight(4));
        DetailedEditButton.SetEnabled(false);
        DetailedDownButton.SetEnabled(false);
        y += M.Unit;
        Valid.Create(*this, 7);
        Valid.SetText("148.50");
        Invalid.Create(*this, 7);
        Invalid.SetText("2000");
        Invalid.SetTextColor(GetValidColor(false));
        Derived.Create(*this, 7);
        Derived.SetText("2200");
        Derived.SetEnabled(false);
        Derived.SetTextColor(GetDerivedColor(true));
        // Each edit is seven digit widths plus 8, and each next edit is shifted right by that
        // width plus SmallGap.
        int editWidth = 7 * M.DigitWidth + 8;
        Valid.SetBounds(M.Unit, y, editWidth, M.EditHeight);
        Invalid.SetBounds(M.Unit + editWidth + M.SmallGap, y, editWidth, M.EditHeight);
        Derived.SetBounds(M.Unit + 2 * (editWidth + M.SmallGap), y, editWidth, M.EditHeight);
        y += M.EditHeight + M.Unit;
        CreateFormButtons(OK, Cancel);
        // The buttons take the right edge of the group; the returned bottom plus one unit gives
        // the client height.
        int bottom = PlaceFormButtons(OK, Cancel, M.Unit + groupWidth, y);
        SetClientSize(groupWidth + 2 * M.Unit, bottom + M.Unit);
        CenterOnScreen();
        OnClose = [] { Application::Terminate(); };
    }

    GroupBox DetailedGroupBox;
    ListBox DetailedListBox;
    PushButton DetailedAddButton, DetailedEditButton, DetailedDeleteButton, DetailedDeleteAllButton,
        DetailedResetButton;
    BitmapButton DetailedUpButton, DetailedDownButton;
    // Declared after the controls it is given, so that those controls are constructed first.
    ListGroup Detailed{DetailedGroupBox,        DetailedListBox,      DetailedAddButton,
                       DetailedEditButton,      DetailedDeleteButton, DetailedDeleteAllButton,
                       DetailedResetButton,     DetailedUpButton,     DetailedDownButton,
                       " Detailed resolutions "};
    Edit Valid, Invalid, Derived;
    PushButton OK, Cancel;
};

} // namespace

void OpenCommonControls() {
    // Being static, the window outlives this call, and a second call destroys the previous window.
    static std::unique_ptr<CommonControlsForm> form;
    form = std::make_unique<CommonControlsForm>();
    form->Show();
}
