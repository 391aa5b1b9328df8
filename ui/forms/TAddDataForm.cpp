/*
 * Builds one radio button for each choice a kind table offers and keeps them in choice order, so a
 * button's place in Buttons is its choice number. Refresh runs on every show and copies the
 * caller's record into the buttons, enabling OK only while the record is valid. A click writes its
 * choice to the record and refreshes the type group.
 */
#include "ui/forms/TAddDataForm.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Buffer for one button caption, terminator included.
const int CaptionSize = 64;
} // namespace

TAddDataForm::TAddDataForm(Form *owner) : TCommonForm(owner, "Add Data Block") {
    OnShow = [this] { Refresh(nullptr); };
}

void TAddDataForm::CreateControls(const AddDataClass &kinds, const KindButton *buttons, int count) {
    // Creation order is the tab order.
    TypeGroupBox.Create(*this, " Type ");
    char caption[CaptionSize];
    // Choices run from 0 until GetChoiceText returns false; the button found for each kind is
    // appended, so its index in Buttons equals the choice number its click reports.
    for (int choice = 0; kinds.GetChoiceText(choice, caption, sizeof caption); choice++) {
        const KindButton *entry = std::find_if(buttons, buttons + count, [&](const KindButton &b) {
            return b.Kind == kinds.GetKind(choice);
        });
        // Without this, a missing button would shift every later button off its choice number.
        if (entry == buttons + count) throw std::logic_error("no button for a kind offered");
        RadioButton *button = entry->Button;
        button->Create(*this, caption);
        button->OnClick = [this, choice] { TypeRadioButtonClick(choice); };
        Buttons.push_back(button);
    }
    CreateFormButtons(FormOKButton, FormCancelButton);
    Layout();
    CenterOnOwner();
}

// The buttons stacked in one group of the common dialog width unless a caption needs more; OK
// and Cancel under it at the right.
void TAddDataForm::Layout() {
    // Widest of the common width, the group caption and every button caption, each with the
    // group's inner margin on both sides.
    int width = std::max(M.FormWidth, TextWidth(TypeGroupBox.GetText()) + 2 * M.GroupInset);
    for (const RadioButton *button : Buttons)
        width = std::max(width, RadioButtonWidth(button->GetText()) + 2 * M.GroupInset);

    int top = M.Unit;
    int left = M.Unit + M.GroupInset;
    int row = top + M.GroupTop;
    for (RadioButton *button : Buttons) {
        button->SetBounds(left, row, RadioButtonWidth(button->GetText()), M.RadioHeight);
        row += M.RadioHeight;
    }
    int bottom = row + M.GroupBottom;
    TypeGroupBox.SetBounds(M.Unit, top, width, bottom - top);

    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + width, bottom + M.Unit);
    SetClientSize(width + 2 * M.Unit, bottom + M.Unit);
}

void TAddDataForm::Refresh(const Control *group) {
    if (!Element) return;
    Updating = true;
    if (!group || group == &TypeGroupBox) {
        // Each button shows whether its choice still fits the record and whether it is the one
        // picked.
        for (int choice = 0; choice < static_cast<int>(Buttons.size()); choice++) {
            Buttons[choice]->SetEnabled(Element->IsAvailable(choice));
            Buttons[choice]->SetChecked(Element->IsChoice(choice));
        }
    }
    FormOKButton.SetEnabled(Element->IsValid());
    Updating = false;
}

void TAddDataForm::TypeRadioButtonClick(int choice) {
    // Drops clicks raised while Refresh is setting the buttons, so they don't reach the record.
    if (Updating || !Element) return;
    Element->SetChoice(choice);
    Refresh(&TypeGroupBox);
}
