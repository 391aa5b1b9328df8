#include "ui/forms/TSaveReviewForm.h"

#include "store/SaveCheckClass.h"
#include "ui/forms/ScreenSettings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char IntroText[] = "Besides your edits, the save changes the following:";
const char KeepText[] = "To keep it: ";
const char BackupText[] = "Backup of the values the save replaces: ";
const char NoBackupText[] = "No backup was written.";
// The list is as wide as this many digits, unless the backup's line needs more; it shows this
// many rows at most, and scrolls beyond.
const int ListDigits = 84;
const int MaxVisibleRows = 16;
const int MinVisibleRows = 4;

} // namespace

TSaveReviewForm::TSaveReviewForm(Form *owner,
                                 const std::vector<DisplayListClass::SaveReview> &reviews,
                                 const std::string &backup)
    : TCommonForm(owner, "Save"), Reviews(reviews) {
    CreateControls(backup);
    Layout();
    CenterOnOwner();
}

void TSaveReviewForm::CreateControls(const std::string &backup) {
    // Creation order is the tab order.
    IntroLabel.Create(*this, IntroText);
    ChangesListBox.Create(*this, M.TextHeight);
    ChangesListBox.OnDrawRow = [this](ListRow &row) { ChangesListBoxDrawRow(row); };
    BackupLabel.Create(*this, backup.empty() ? std::string(NoBackupText) : BackupText + backup);
    CreateFormButtons(FormOKButton, FormCancelButton, "Save");
}

std::vector<std::string> TSaveReviewForm::Wrap(const std::string &text, int width) const {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        at = end + 1;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

void TSaveReviewForm::FillRows(int width) {
    Rows.clear();
    const int indent = 2 * M.Unit;
    for (const DisplayListClass::SaveReview &review : Reviews) {
        Rows.push_back({review.Caption, 0, true});
        for (const SaveFinding &finding : review.Findings) {
            std::vector<std::string> lines =
                Wrap(SaveCheckClass::GetLine(finding), width - 2 * indent);
            for (size_t i = 0; i < lines.size(); i++)
                Rows.push_back({lines[i], i == 0 ? 1 : 2, false});
            if (!finding.Keep.empty()) Rows.push_back({KeepText + finding.Keep, 2, false});
        }
    }
    std::vector<std::string> texts;
    for (const Row &row : Rows)
        texts.push_back(row.Text);
    ChangesListBox.SetRows(texts);
}

// The introduction, the list, the backup's line and Save and Cancel under each other, as wide as
// the list; the list as tall as its rows, within the work area.
void TSaveReviewForm::Layout() {
    RECT area = ScreenSettings::Current().WorkArea;
    // The label draws its text a little wider than measured at large fonts.
    int widest =
        std::max(ListDigits * M.DigitWidth, TextWidth(BackupLabel.GetText()) + 2 * M.Unit);
    int width = std::min(widest, static_cast<int>(area.right - area.left) - 4 * M.Unit);
    // The text starts a little inside the list's frame and ends before its scroll bar.
    FillRows(width - GetSystemMetrics(SM_CXVSCROLL) - 4 - M.Unit);

    int top = M.Unit;
    IntroLabel.SetBounds(M.Unit, top, width, M.TextHeight);
    top += M.TextHeight + M.SmallGap;
    int listTop = top;
    int rows = std::clamp(static_cast<int>(Rows.size()), MinVisibleRows, MaxVisibleRows);
    auto bottomFor = [&](int visible) {
        return listTop + ListHeight(visible) + M.Unit + M.TextHeight + M.Unit + M.FormButtonHeight +
               M.Unit;
    };
    while (rows > MinVisibleRows && !FitsWorkArea(bottomFor(rows)))
        rows--;
    ChangesListBox.SetBounds(M.Unit, listTop, width, ListHeight(rows));
    top = listTop + ListHeight(rows) + M.Unit;
    BackupLabel.SetBounds(M.Unit, top, width, M.TextHeight);
    top += M.TextHeight + M.Unit;
    int bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + width, top);
    SetClientSize(width + 2 * M.Unit, bottom + M.Unit);
}

void TSaveReviewForm::ChangesListBoxDrawRow(ListRow &row) {
    if (row.Index < 0 || row.Index >= static_cast<int>(Rows.size())) return;
    const Row &shown = Rows[row.Index];
    const int indent = 2 * M.Unit * shown.Indent;
    Column columns[] = {{"", indent, DT_LEFT},
                        {shown.Text.c_str(), row.Rect.right - row.Rect.left - indent, DT_LEFT}};
    DrawColumns(ChangesListBox, row, columns, 2, true, shown.Bold);
}
