#include "Scenes.h"
#include "ui/ResourceIds.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/Application.h"
#include "ui/window/BitmapButton.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"

#include <memory>

namespace {

// The common form's pieces side by side: a group with a list of normal, grey and bold rows, the
// small buttons with the arrow glyphs, edits in the valid and invalid colours, and the form
// buttons.
class CommonControlsForm : public TCommonForm {
  public:
    CommonControlsForm() : TCommonForm(nullptr, "Common Controls") {
        Group.Create(*this, " Detailed resolutions ");
        List.Create(*this, M.TextHeight);
        for (const char *row : {"1920x1080 @ 60 Hz", "No detailed resolutions",
                                "1280x720 (16:9) @ 60 Hz", "Name: Monitor &Co"})
            List.Add(row);
        List.OnDrawRow = [this](ListRow &row) {
            DrawItem(List, row, List.GetRow(row.Index).c_str(), row.Index != 1, row.Index == 2);
        };
        int x = M.GroupInset, y = M.GroupTop;
        Group.SetBounds(M.Unit, M.Unit, M.ListWidth + 2 * M.GroupInset, 0);
        List.SetBounds(M.Unit + x, M.Unit + y, M.ListWidth, 4 * M.TextHeight + 4);
        y += 4 * M.TextHeight + 4 + M.SmallGap;
        const char *captions[] = {"Add...", "Edit...", "Delete", "Delete all", "Reset"};
        int left = M.Unit + x;
        for (int i = 0; i < 5; i++) {
            Buttons[i].Create(*this, captions[i]);
            int width = i == 3 ? M.WideButtonWidth : M.ButtonWidth;
            Buttons[i].SetBounds(left, M.Unit + y, width, M.ButtonHeight);
            CenterCaption(Buttons[i], TextWidth(captions[i]));
            left += width + M.FrameAdjust1 + M.FrameAdjust2 + 2;
        }
        Buttons[1].SetEnabled(false);
        int right = M.Unit + x + M.ListWidth;
        Up.Create(*this);
        Down.Create(*this);
        SetArrowGlyph(Up, UpArrowGlyph);
        SetArrowGlyph(Down, DownArrowGlyph);
        Down.SetBounds(right - M.ArrowButtonSize, M.Unit + y, M.ArrowButtonSize, M.ArrowButtonSize);
        Up.SetBounds(right - 2 * M.ArrowButtonSize - 2, M.Unit + y, M.ArrowButtonSize,
                     M.ArrowButtonSize);
        Down.SetEnabled(false);
        y += M.ButtonHeight + M.GroupBottom;
        Group.SetSize(M.ListWidth + 2 * M.GroupInset, y);
        y += M.Unit + M.Unit;
        Valid.Create(*this, 7);
        Valid.SetText("148.50");
        Invalid.Create(*this, 7);
        Invalid.SetText("2000");
        Invalid.SetTextColor(GetValidColor(false));
        Derived.Create(*this, 7);
        Derived.SetText("2200");
        Derived.SetEnabled(false);
        Derived.SetTextColor(GetDerivedColor(true));
        int editWidth = 7 * M.DigitWidth + 8;
        Valid.SetBounds(M.Unit, y, editWidth, M.EditHeight);
        Invalid.SetBounds(M.Unit + editWidth + M.SmallGap, y, editWidth, M.EditHeight);
        Derived.SetBounds(M.Unit + 2 * (editWidth + M.SmallGap), y, editWidth, M.EditHeight);
        y += M.EditHeight + M.Unit;
        int width = M.ListWidth + 2 * M.GroupInset + 2 * M.Unit;
        OK.Create(*this, "OK");
        Cancel.Create(*this, "Cancel");
        OK.SetBounds(width - M.Unit - 2 * M.FormButtonWidth - M.Unit, y, M.FormButtonWidth,
                     M.FormButtonHeight);
        Cancel.SetBounds(width - M.Unit - M.FormButtonWidth, y, M.FormButtonWidth,
                         M.FormButtonHeight);
        CenterCaption(OK, TextWidth("OK"));
        CenterCaption(Cancel, TextWidth("Cancel"));
        OK.SetDefault();
        SetClientSize(width, y + M.FormButtonHeight + M.Unit);
        CenterOnScreen();
        OnClose = [] { Application::Terminate(); };
    }

    GroupBox Group;
    ListBox List;
    PushButton Buttons[5];
    BitmapButton Up, Down;
    Edit Valid, Invalid, Derived;
    PushButton OK, Cancel;
};

} // namespace

void OpenCommonControls() {
    static std::unique_ptr<CommonControlsForm> form;
    form = std::make_unique<CommonControlsForm>();
    form->Show();
}
