/*
 * Builds the standard resolution dialog over a StandardResolutionClass record that SetElement
 * supplies. The user picks a mode from the combo box or, when the record reports IsOther, types a
 * width and height; the rate edit is shown in both cases. Each change handler writes its value
 * into the record and calls Refresh with itself as sender. Refresh then re-lays the rate row,
 * re-shows the other controls, recolours the edits from the record's checks and enables OK only
 * when everything is valid. Exit handlers refresh with no sender, so the edit just left is also
 * rewritten from the record. Updating stops handlers from acting on changes that Refresh itself
 * makes.
 */
#include "ui/forms/TStandardResolutionForm.h"

#include <algorithm>

namespace {

const int SizeLength = 4;
const int RateLength = 3;

} // namespace

TStandardResolutionForm::TStandardResolutionForm(Form *owner)
    : TCommonForm(owner, "Standard Resolution") {
    CreateControls();
    Layout();
    CenterOnOwner();
    // The modes are filled before Refresh, so the SetItemIndex call in Refresh finds the list
    // populated.
    OnShow = [this] {
        FillModes();
        Refresh(nullptr);
    };
}

void TStandardResolutionForm::CreateControls() {
    ResolutionGroupBox.Create(*this, " Resolution ");
    ModeComboBox.Create(*this);
    Width.Create(*this, SizeLength);
    ByLabel.Create(*this, "x");
    Height.Create(*this, SizeLength);
    AtLabel.Create(*this, "@");
    RateLabel.Create(*this, "Refresh rate:");
    Rate.Create(*this, RateLength);
    HzLabel.Create(*this, "Hz");
    CreateFormButtons(FormOKButton, FormCancelButton);

    ModeComboBox.OnChange = [this] { ModeComboBoxChange(); };
    Width.OnChange = [this] { WidthChange(); };
    Width.OnExit = [this] { WidthExit(); };
    Height.OnChange = [this] { HeightChange(); };
    Height.OnExit = [this] { HeightExit(); };
    Rate.OnChange = [this] { RateChange(); };
    Rate.OnExit = [this] { RateExit(); };
}

// The group is as wide as the common dialog width, or as the free size's row needs: its two
// size edits, the rate and their captions with some room around "x" and "@".
int TStandardResolutionForm::GetGroupWidth() const {
    // other is the free-size row: two size edits, the rate, the "x", "@" and "Hz" texts, three
    // label gaps and two small gaps. table is the row used for a listed mode.
    int other = 2 * EditWidth(Width) + EditWidth(Rate) + TextWidth(ByLabel.GetText()) +
                TextWidth(AtLabel.GetText()) + TextWidth(HzLabel.GetText()) + 3 * M.LabelGap +
                2 * M.SmallGap;
    int table = TextWidth(RateLabel.GetText()) + EditWidth(Rate) + TextWidth(HzLabel.GetText()) +
                2 * M.LabelGap;
    int caption = TextWidth(ResolutionGroupBox.GetText());
    // For example, with other 260, GroupInset 8 and FormWidth 300, the width is max(300, 276) =
    // 300.
    return std::max(M.FormWidth, std::max({other, table, caption}) + 2 * M.GroupInset);
}

void TStandardResolutionForm::Layout() {
    GroupWidth = GetGroupWidth();
    int top = M.Unit;
    int left = M.Unit + M.GroupInset, width = GroupWidth - 2 * M.GroupInset;
    int combo = top + M.GroupTop;
    // Every mode fits in the open list.
    PlaceDropDown(ModeComboBox, left, combo, width, StandardResolutionClass::ModeCount);
    // RowTop is kept because every Refresh re-runs LayoutRateRow, which needs the row's vertical
    // position.
    RowTop = combo + M.EditHeight + M.RowGap;
    int bottom = RowTop + M.EditHeight + M.GroupBottom;
    ResolutionGroupBox.SetBounds(M.Unit, top, GroupWidth, bottom - top);
    // The listed-mode arrangement comes first; Refresh moves the row when the record is a free
    // size.
    LayoutRateRow(false);

    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + GroupWidth, bottom + M.Unit);
    SetClientSize(GroupWidth + 2 * M.Unit, bottom + M.Unit);
}

void TStandardResolutionForm::LayoutRateRow(bool other) {
    int left = M.Unit + M.GroupInset, width = GroupWidth - 2 * M.GroupInset;
    int rateWidth = EditWidth(Rate);
    int hzWidth = TextWidth(HzLabel.GetText());
    int x;
    if (other) {
        int sizeWidth = EditWidth(Width);
        int byWidth = TextWidth(ByLabel.GetText()), atWidth = TextWidth(AtLabel.GetText());
        // free is what is left after the controls and the one gap before "Hz". GetGroupWidth
        // reserved room for this row, so free is at least two label gaps plus two small gaps.
        int free = width - 2 * sizeWidth - byWidth - atWidth - rateWidth - M.LabelGap - hzWidth;
        // A quarter of the free space on each side of "x", the rest shared around "@".
        int byGap = free / 4;
        // Remainders go to afterAt, so the row ends exactly at the right edge. For example, free
        // 43 gives byGap 10, beforeAt 11 and afterAt 12.
        int beforeAt = (free - 2 * byGap) / 2, afterAt = free - 2 * byGap - beforeAt;
        x = left;
        Width.SetBounds(x, RowTop, sizeWidth, M.EditHeight);
        x += sizeWidth + byGap;
        PlaceLabel(ByLabel, x, RowTop);
        x += byWidth + byGap;
        Height.SetBounds(x, RowTop, sizeWidth, M.EditHeight);
        x += sizeWidth + beforeAt;
        PlaceLabel(AtLabel, x, RowTop);
        x += atWidth + afterAt;
    } else {
        int labelWidth = TextWidth(RateLabel.GetText());
        // Centres label, edit and "Hz" in the group. For example, width 300 with 200 needed starts
        // the label at left + 50.
        x = left + (width - (labelWidth + rateWidth + hzWidth + 2 * M.LabelGap)) / 2;
        PlaceLabel(RateLabel, x, RowTop);
        x += labelWidth + M.LabelGap;
    }
    Rate.SetBounds(x, RowTop, rateWidth, M.EditHeight);
    PlaceLabel(HzLabel, x + rateWidth + M.LabelGap, RowTop);
}

void TStandardResolutionForm::FillModes() {
    ModeComboBox.SetNumberedLines(StandardResolutionClass::GetModeText);
}

void TStandardResolutionForm::ShowNumber(Edit &edit, int value, const Control *sender) {
    // The edit that caused the refresh is never rewritten, so typing in it is not disturbed. Other
    // edits are also left alone when KeepsTypedText returns true for the formatted value.
    if (sender != &edit && !KeepsTypedText(edit, FormatInt(value))) edit.SetText(FormatInt(value));
}

void TStandardResolutionForm::Refresh(const Control *sender) {
    if (!Resolution) return;
    Updating = true;
    // A free size shows the size edits and hides "Refresh rate:", and a listed mode does the
    // opposite. The row is re-laid to match.
    bool other = Resolution->IsOther();
    Width.SetVisible(other);
    ByLabel.SetVisible(other);
    Height.SetVisible(other);
    AtLabel.SetVisible(other);
    RateLabel.SetVisible(!other);
    LayoutRateRow(other);
    // When the combo caused the change, the user's selection is left as it is.
    if (sender != &ModeComboBox) ModeComboBox.SetItemIndex(Resolution->GetMode());
    ShowNumber(Width, Resolution->GetWidth(), sender);
    ShowNumber(Height, Resolution->GetHeight(), sender);
    ShowNumber(Rate, Resolution->GetRate(), sender);
    Width.SetTextColor(GetValidColor(Width, Resolution->IsWidthValid()));
    // Height is coloured by the aspect check, not by the height alone.
    Height.SetTextColor(GetValidColor(Height, Resolution->IsAspectValid()));
    Rate.SetTextColor(GetValidColor(Rate, Resolution->IsRateValid()));
    // OK needs both the record's own validity and the form's AreNumbersValid check.
    FormOKButton.SetEnabled(Resolution->IsValid() && AreNumbersValid());
    Updating = false;
}

void TStandardResolutionForm::ModeComboBoxChange() {
    if (Updating) return;
    Resolution->SetMode(ModeComboBox.GetItemIndex());
    // SetMode can change width, height and rate, so every edit is re-shown; only the combo is
    // skipped.
    Refresh(&ModeComboBox);
}

void TStandardResolutionForm::WidthChange() {
    if (Updating) return;
    Resolution->SetWidth(ReadInt(Width));
    Refresh(&Width);
}

void TStandardResolutionForm::WidthExit() {
    // Leaving an edit refreshes everything, so that edit too is rewritten from the record.
    if (Updating) return;
    Refresh(nullptr);
}

void TStandardResolutionForm::HeightChange() {
    if (Updating) return;
    Resolution->SetHeight(ReadInt(Height));
    Refresh(&Height);
}

void TStandardResolutionForm::HeightExit() {
    if (Updating) return;
    Refresh(nullptr);
}

void TStandardResolutionForm::RateChange() {
    if (Updating) return;
    Resolution->SetRate(ReadInt(Rate));
    Refresh(&Rate);
}

void TStandardResolutionForm::RateExit() {
    if (Updating) return;
    Refresh(nullptr);
}
