#include "ui/forms/TAudioFormatListForm.h"

#include "model/AudioFormatClass.h"
#include "ui/ResourceIds.h"
#include "ui/forms/TAudioFormatForm.h"

#include <algorithm>
#include <cstdio>

namespace {

const char AudioCaption[] = " Audio formats ";
const char NoFormatsText[] = "No audio formats";
const int ListRows = 10;
// The columns' shares of twelfths of the list's width; two twelfths stay free at the right.
const int Twelfths = 12;
const int ColumnShares[TAudioFormatListForm::ColumnCount] = {2, 1, 3, 4};
const UINT ColumnFormats[TAudioFormatListForm::ColumnCount] = {DT_LEFT, DT_RIGHT, DT_LEFT, DT_LEFT};
// The widest text each column is made for.
const char WidestCount[] = "8";
const char WidestChannels[] = " channels";
const char WidestDetails[] = "Max: 2040 kbit/s";
const int TextSize = 64;

} // namespace

TAudioFormatListForm::TAudioFormatListForm(Form *owner) : TCommonForm(owner, "Audio Formats") {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] { Refresh(nullptr, -1); };
}

void TAudioFormatListForm::CreateControls() {
    // Creation order is the tab order.
    AudioGroupBox.Create(*this, AudioCaption);
    AudioListBox.Create(*this, M.TextHeight);
    AudioAddButton.Create(*this, "Add...");
    AudioEditButton.Create(*this, "Edit...");
    AudioDeleteButton.Create(*this, "Delete");
    AudioDeleteAllButton.Create(*this, "Delete all");
    AudioResetButton.Create(*this, "Reset");
    AudioUpButton.Create(*this);
    AudioDownButton.Create(*this);
    SetArrowGlyph(AudioUpButton, UpArrowGlyph);
    SetArrowGlyph(AudioDownButton, DownArrowGlyph);
    CreateFormButtons(FormOKButton, FormCancelButton);

    AudioListBox.OnDrawRow = [this](ListRow &row) { AudioListBoxDrawItem(row); };
    AudioListBox.OnMouseDown = [this] { AudioListBoxMouseDown(); };
    AudioListBox.OnClick = [this] { AudioListBoxClick(); };
    AudioListBox.OnDoubleClick = [this] { AudioListBoxDoubleClick(); };
    AudioAddButton.OnClick = [this] { AudioAddButtonClick(); };
    AudioEditButton.OnClick = [this] { AudioEditButtonClick(); };
    AudioDeleteButton.OnClick = [this] { AudioDeleteButtonClick(); };
    AudioDeleteAllButton.OnClick = [this] { AudioDeleteAllButtonClick(); };
    AudioResetButton.OnClick = [this] { AudioResetButtonClick(); };
    AudioUpButton.OnClick = [this] { AudioUpButtonClick(); };
    AudioDownButton.OnClick = [this] { AudioDownButtonClick(); };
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
    int buttonRow = 4 * M.ButtonWidth + M.WideButtonWidth + 4 * M.SmallGap + M.Unit +
                    2 * M.ArrowButtonSize + M.SmallGap;
    int listWidth = std::max({M.ListWidth, buttonRow, columns});
    int groupWidth = listWidth + 2 * M.GroupInset;

    int top = M.Unit;
    int inner = M.Unit + M.GroupInset;
    int listTop = top + M.GroupTop;
    int listHeight = ListRows * M.TextHeight + 4;
    AudioListBox.SetBounds(inner, listTop, listWidth, listHeight);

    int buttonTop = listTop + listHeight + M.SmallGap;
    int x = inner;
    PushButton *buttons[] = {&AudioAddButton, &AudioEditButton, &AudioDeleteButton,
                             &AudioDeleteAllButton, &AudioResetButton};
    for (PushButton *button : buttons) {
        int width = button == &AudioDeleteAllButton ? M.WideButtonWidth : M.ButtonWidth;
        button->SetBounds(x, buttonTop, width, M.ButtonHeight);
        CenterCaption(*button, TextWidth(button->GetText()));
        x += width + M.SmallGap;
    }
    int right = inner + listWidth;
    AudioDownButton.SetBounds(right - M.ArrowButtonSize, buttonTop, M.ArrowButtonSize,
                              M.ArrowButtonSize);
    AudioUpButton.SetBounds(right - 2 * M.ArrowButtonSize - M.SmallGap, buttonTop,
                            M.ArrowButtonSize, M.ArrowButtonSize);
    int bottom = buttonTop + M.ButtonHeight + M.GroupBottom;
    AudioGroupBox.SetBounds(M.Unit, top, groupWidth, bottom - top);

    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + groupWidth, bottom + M.Unit);
    SetClientSize(groupWidth + 2 * M.Unit, bottom + M.Unit);
}

void TAudioFormatListForm::SetListEnabled(bool enabled) {
    AudioListBox.SetEnabled(enabled);
    if (enabled)
        AudioListBox.SetColors(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT));
    else
        AudioListBox.SetColors(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_GRAYTEXT));
}

void TAudioFormatListForm::Refresh(const Control *group, int index) {
    if (!Element) return;
    Updating = true;
    if (!group || group == &AudioGroupBox) {
        char text[TextSize];
        if (Element->GetSlotsLeftText(AudioCaption, text, sizeof text)) AudioGroupBox.SetText(text);
        bool usable = Element->GetCapacity() >= 1;
        SetListEnabled(usable);
        if (!usable) index = -1;
        // The rows are drawn from the list itself; the list box only counts them.
        AudioListBox.Clear();
        int count = Element->GetCount();
        for (int i = 0; i < count; i++)
            AudioListBox.Add("");
        if (count == 0) AudioListBox.Add(NoFormatsText);
        AudioListBox.SetItemIndex(index);
        RefreshButtons();
    }
    Updating = false;
}

void TAudioFormatListForm::RefreshButtons() {
    int s = AudioListBox.GetItemIndex();
    AudioLastIndex = s;
    AudioAddButton.SetEnabled(Element->CanAdd());
    AudioEditButton.SetEnabled(Element->CanEdit(s));
    AudioDeleteButton.SetEnabled(Element->CanDelete(s));
    AudioDeleteAllButton.SetEnabled(Element->CanDeleteAll());
    AudioResetButton.SetEnabled(Element->CanReset());
    AudioUpButton.SetEnabled(Element->CanExchange(s, s - 1));
    AudioDownButton.SetEnabled(Element->CanExchange(s, s + 1));
}

bool TAudioFormatListForm::GetRowTexts(int row, std::string (&texts)[ColumnCount], bool &known) {
    AudioFormatClass format;
    if (!Element || !Element->Get(row, format)) return false;
    char text[TextSize];
    texts[0] = AudioFormatClass::GetFormatName(format.GetFormat(), text, sizeof text) ? text : "";
    int channels = format.GetChannels();
    std::snprintf(text, sizeof text, "%d", channels);
    texts[1] = text;
    std::snprintf(text, sizeof text, " channel%s", channels == 1 ? "" : "s");
    texts[2] = text;
    texts[3] = format.GetDetailsText(text, sizeof text) ? text : "";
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

void TAudioFormatListForm::AudioListBoxMouseDown() {
    AudioDownIndex = AudioListBox.GetItemIndex();
    if (AudioDownIndex == AudioLastIndex) AudioListBox.SetItemIndex(-1);
    RefreshButtons();
}

void TAudioFormatListForm::AudioListBoxClick() {
    RefreshButtons();
}

void TAudioFormatListForm::AudioListBoxDoubleClick() {
    AudioListBox.SetItemIndex(AudioDownIndex);
    RefreshButtons();
    if (Element->CanEdit(AudioDownIndex)) AudioEditButtonClick();
    AudioLastIndex = -1;
}

void TAudioFormatListForm::AudioAddButtonClick() {
    AudioFormatClass format;
    TAudioFormatForm window(this);
    window.SetElement(&format);
    if (window.ShowModal() != ModalResult::OK) return;
    Element->Add(format);
    Refresh(&AudioGroupBox, Element->GetCount() - 1);
}

void TAudioFormatListForm::AudioEditButtonClick() {
    int s = AudioListBox.GetItemIndex();
    AudioFormatClass format;
    Element->Get(s, format);
    TAudioFormatForm window(this);
    window.SetElement(&format);
    if (window.ShowModal() != ModalResult::OK) return;
    Element->Set(s, format);
    Refresh(&AudioGroupBox, s);
}

void TAudioFormatListForm::AudioDeleteButtonClick() {
    int s = AudioListBox.GetItemIndex();
    Element->Delete(s);
    Refresh(&AudioGroupBox, s < Element->GetCount() ? s : -1);
}

void TAudioFormatListForm::AudioDeleteAllButtonClick() {
    Element->DeleteAll();
    Refresh(&AudioGroupBox, -1);
}

void TAudioFormatListForm::AudioResetButtonClick() {
    Element->Reset();
    Refresh(&AudioGroupBox, -1);
}

void TAudioFormatListForm::AudioUpButtonClick() {
    int s = AudioListBox.GetItemIndex();
    Element->Exchange(s, s - 1);
    Refresh(&AudioGroupBox, s - 1);
}

void TAudioFormatListForm::AudioDownButtonClick() {
    int s = AudioListBox.GetItemIndex();
    Element->Exchange(s, s + 1);
    Refresh(&AudioGroupBox, s + 1);
}
