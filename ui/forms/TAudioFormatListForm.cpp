#include "ui/forms/TAudioFormatListForm.h"

#include "model/AudioFormatClass.h"
#include "model/ListRows.h"
#include "ui/forms/TAudioFormatForm.h"

#include <algorithm>

namespace {

const char AudioCaption[] = " Audio formats ";
const int RowsShown = 10;
// The columns' shares of twelfths of the list's width; two twelfths stay free at the right.
const int Twelfths = 12;
const int ColumnShares[TAudioFormatListForm::ColumnCount] = {2, 1, 3, 4};
const UINT ColumnFormats[TAudioFormatListForm::ColumnCount] = {DT_LEFT, DT_RIGHT, DT_LEFT, DT_LEFT};
// The widest text each column is made for.
const char WidestCount[] = "8";
const char WidestChannels[] = " channels";
const char WidestDetails[] = "Max: 2040 kbit/s";

} // namespace

TAudioFormatListForm::TAudioFormatListForm(Form *owner)
    : TCommonForm(owner, "Audio Formats"),
      Audio(AudioGroupBox, AudioListBox, AudioAddButton, AudioEditButton, AudioDeleteButton,
            AudioDeleteAllButton, AudioResetButton, AudioUpButton, AudioDownButton, AudioCaption) {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] { Refresh(nullptr, -1); };
}

void TAudioFormatListForm::CreateControls() {
    // Creation order is the tab order.
    Audio.Create(*this);
    CreateFormButtons(FormOKButton, FormCancelButton);

    AudioListBox.OnDrawRow = [this](ListRow &row) { AudioListBoxDrawItem(row); };
    AudioAddButton.OnClick = [this] { AudioAddButtonClick(); };
    AudioEditButton.OnClick = [this] { AudioEditButtonClick(); };
    Audio.Attach([this] { return Element; }, [this](int index) { Refresh(&AudioGroupBox, index); });
}

// The list is as wide as the resolution lists, or as its row of buttons, or as the columns need
// for their widest texts with a digit's room after each.
void TAudioFormatListForm::Layout() {
    // The twelfth of the list's width that lets a column of `shares` twelfths hold the text.
    int twelfth = 0;
    auto fit = [&](const char *text, int shares) {
        twelfth = std::max(twelfth, (TextWidth(text) + M.DigitWidth + shares - 1) / shares);
    };
    char name[32];
    for (int code = 0; AudioFormatClass::GetFormatName(code, name, sizeof name); code++)
        fit(name, ColumnShares[0]);
    fit(WidestCount, ColumnShares[1]);
    fit(WidestChannels, ColumnShares[2]);
    fit(WidestDetails, ColumnShares[3]);
    // The twelfths left free at the right take up the frame and the rows' left margin.
    int columns = Twelfths * twelfth;
    int listWidth = std::max(ListGroup::GetListWidth(*this), columns);
    int groupWidth = listWidth + 2 * M.GroupInset;

    int bottom = Audio.Layout(*this, M.Unit, M.Unit, groupWidth, ListHeight(RowsShown));
    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + groupWidth, bottom + M.Unit);
    SetClientSize(groupWidth + 2 * M.Unit, bottom + M.Unit);
}

void TAudioFormatListForm::Refresh(const Control *group, int index) {
    if (!Element) return;
    Updating = true;
    if (!group || group == &AudioGroupBox) {
        AudioGroupBox.SetText(ListRows::SlotsCaption(*Element, AudioCaption));
        bool usable = Element->GetCapacity() >= 1;
        Audio.SetListEnabled(usable);
        Audio.Fill(ListRows::AudioFormats(*Element), usable ? index : -1);
        Audio.RefreshButtons(*Element);
    }
    Updating = false;
}

bool TAudioFormatListForm::GetRowTexts(int row, std::string (&texts)[ColumnCount], bool &known) {
    const ListRows::Rows &rows = Audio.GetRows();
    AudioFormatClass format;
    if (!Element || row < 0 || row >= static_cast<int>(rows.size()) || !rows[row].IsElement ||
        !Element->Get(row, format))
        return false;
    for (int i = 0; i < ColumnCount; i++)
        texts[i] = rows[row].Columns[i];
    known = format.IsKnownFormat();
    return true;
}

void TAudioFormatListForm::AudioListBoxDrawItem(ListRow &row) {
    std::string texts[ColumnCount];
    bool known = false;
    if (!GetRowTexts(row.Index, texts, known)) {
        DrawItem(AudioListBox, row, AudioListBox.GetRow(row.Index).c_str(), false, false);
        return;
    }
    int twelfth = AudioListBox.GetWidth() / Twelfths;
    Column columns[ColumnCount];
    for (int i = 0; i < ColumnCount; i++)
        columns[i] = {texts[i].c_str(), ColumnShares[i] * twelfth, ColumnFormats[i]};
    DrawColumns(AudioListBox, row, columns, ColumnCount, known, false);
}

void TAudioFormatListForm::AudioAddButtonClick() {
    Audio.AddIn<TAudioFormatForm>(this, AudioFormatClass());
}

void TAudioFormatListForm::AudioEditButtonClick() {
    Audio.EditIn<TAudioFormatForm>(this, AudioFormatClass());
}
