/*
 * Edits a tiled display topology through tables built in the constructor: radio groups that map
 * buttons to tags, numeric edits bound to getter, setter and validity member pointers, and edit
 * pairs sharing a separator, plus fixed bezel and topology ID groups. CreateControls builds every
 * window in tab order and wires each event to a handler. Layout sizes all groups to one width.
 * Each handler writes the new value into the topology at once and calls Refresh for that control's
 * group. Refresh raises Updating while it sets controls, so the events it causes are ignored.
 */
#include "ui/forms/TTiledDisplayTopologyForm.h"

#include <algorithm>
#include <iterator>

namespace {

using Tiled = TiledDisplayTopologyClass;

// Edit limits: the digits of each value and the characters of the topology ID.
const int TilesLength = 2;
const int SizeLength = 5;
const int BezelLength = 3;
const int ProductIDLength = 7;
const int SerialIDLength = 10;
// Refresh sizes its buffer for GetProductID with this value.
const int WholeIDSize = 16; // the longer 2.x ID with its NUL
// The widest product ID the edit is made to show whole: three wide letters and four wide
// hexadecimal digits; in a 2.x block, the OUI's six digits and the product code's four.
const char WidestProductID[] = "WWWDDDD";
// GetGroupWidth measures the product ID edit with one of these two samples, picked by whether the
// topology is Version2.
const char WidestOUIProductID[] = "DD-DD-DD DDDD";

// Same order as BezelLabels and as the Numbers entries from PixelMultiplierField on;
// CreateControls and LayoutBezelGroup pair them by index.
const char *const BezelCaptions[] = {"Multiplier:", "Top:", "Bottom:", "Right:", "Left:"};

} // namespace

// Each radio group pairs its buttons with tags by position. Enclosures lists button 1 first with
// tag 1, so its first caption ("Single") sets 1 and "Multiple" sets 0. Numbers must follow the
// NumberField order, since handlers index it by field.
TTiledDisplayTopologyForm::TTiledDisplayTopologyForm(Form *owner)
    : TCommonForm(owner, "Tiled Display Topology"), Enclosures{&PhysicalEnclosuresGroupBox,
                                                               2,
                                                               {&PhysicalEnclosuresRadioButton1,
                                                                &PhysicalEnclosuresRadioButton0},
                                                               {1, 0},
                                                               &Tiled::GetPhysicalEnclosures,
                                                               &Tiled::SetPhysicalEnclosures},
      SingleTile{&SingleTileBehaviorGroupBox,
                 4,
                 {&SingleTileBehaviorRadioButton1, &SingleTileBehaviorRadioButton2,
                  &SingleTileBehaviorRadioButton3, &SingleTileBehaviorRadioButton0},
                 {1, 2, 3, 0},
                 &Tiled::GetSingleTileBehavior,
                 &Tiled::SetSingleTileBehavior},
      MultipleTile{&MultipleTileBehaviorGroupBox,
                   2,
                   {&MultipleTileBehaviorRadioButton1, &MultipleTileBehaviorRadioButton0},
                   {1, 0},
                   &Tiled::GetMultipleTileBehavior,
                   &Tiled::SetMultipleTileBehavior},
      Numbers{
          {&HTiles, &TilesGroupBox, TilesLength, &Tiled::GetHTiles, &Tiled::SetHTiles,
           &Tiled::IsHTilesValid},
          {&VTiles, &TilesGroupBox, TilesLength, &Tiled::GetVTiles, &Tiled::SetVTiles,
           &Tiled::IsVTilesValid},
          {&HLocation, &LocationGroupBox, TilesLength, &Tiled::GetHLocation, &Tiled::SetHLocation,
           &Tiled::IsHLocationValid},
          {&VLocation, &LocationGroupBox, TilesLength, &Tiled::GetVLocation, &Tiled::SetVLocation,
           &Tiled::IsVLocationValid},
          {&HSize, &SizeGroupBox, SizeLength, &Tiled::GetHSize, &Tiled::SetHSize,
           &Tiled::IsHSizeValid},
          {&VSize, &SizeGroupBox, SizeLength, &Tiled::GetVSize, &Tiled::SetVSize,
           &Tiled::IsVSizeValid},
          {&PixelMultiplier, &BezelGroupBox, BezelLength, &Tiled::GetPixelMultiplier,
           &Tiled::SetPixelMultiplier, &Tiled::IsPixelMultiplierValid},
          {&TopBezelSize, &BezelGroupBox, BezelLength, &Tiled::GetTopBezelSize,
           &Tiled::SetTopBezelSize, &Tiled::IsTopBezelSizeValid},
          {&BottomBezelSize, &BezelGroupBox, BezelLength, &Tiled::GetBottomBezelSize,
           &Tiled::SetBottomBezelSize, &Tiled::IsBottomBezelSizeValid},
          {&RightBezelSize, &BezelGroupBox, BezelLength, &Tiled::GetRightBezelSize,
           &Tiled::SetRightBezelSize, &Tiled::IsRightBezelSizeValid},
          {&LeftBezelSize, &BezelGroupBox, BezelLength, &Tiled::GetLeftBezelSize,
           &Tiled::SetLeftBezelSize, &Tiled::IsLeftBezelSizeValid},
      },
      Tiles{&TilesGroupBox, &HTiles, &TilesLabel, &VTiles, TilesLength}, Location{&LocationGroupBox,
                                                                                  &HLocation,
                                                                                  &LocationLabel,
                                                                                  &VLocation,
                                                                                  TilesLength},
      Size{&SizeGroupBox, &HSize, &SizeLabel, &VSize, SizeLength} {
    // Controls must exist before Layout measures their texts; Topology is still null here, so the
    // 1.x product ID sample sets the width.
    CreateControls();
    Layout();
    CenterOnOwner();
    // Every showing redraws all groups from the topology given to SetElement.
    OnShow = [this] { Refresh(nullptr); };
}

void TTiledDisplayTopologyForm::SetElement(TiledDisplayTopologyClass *topology) {
    Topology = topology;
    // A null or Version1 topology keeps the edit limit and layout made in the constructor.
    if (!Topology || Topology->GetVersion() == TiledDisplayTopologyClass::Version1) return;
    ProductID.SetMaxLength(Topology->GetProductIDLength());
    // Laid out again because GetGroupWidth may now use the wider OUI sample, then recentred since
    // the client size may have changed.
    Layout();
    CenterOnOwner();
}

void TTiledDisplayTopologyForm::CreateControls() {
    // Creation order is the tab order.
    struct RadioText {
        const RadioGroup &Radio;
        const char *Caption;
        const char *Buttons[MaxRadioButtons];
        void (TTiledDisplayTopologyForm::*Click)(int);
    };
    const RadioText radios[] = {
        {Enclosures,
         " Physical display enclosures ",
         {"Single", "Multiple"},
         &TTiledDisplayTopologyForm::PhysicalEnclosuresRadioButtonClick},
        {SingleTile,
         " Single-tile behavior ",
         {"Displayed at location", "Scaled to fit display", "Cloned to other tiles", "Other"},
         &TTiledDisplayTopologyForm::SingleTileBehaviorRadioButtonClick},
        {MultipleTile,
         " Multiple-tile behavior ",
         {"Displayed at location", "Other"},
         &TTiledDisplayTopologyForm::MultipleTileBehaviorRadioButtonClick},
    };
    for (const RadioText &r : radios) {
        // The group box is created before its buttons, so tabbing moves group by group.
        r.Radio.Group->Create(*this, r.Caption);
        for (int i = 0; i < r.Radio.Count; i++) {
            r.Radio.Buttons[i]->Create(*this, r.Buttons[i]);
            auto click = r.Click;
            int tag = r.Radio.Tags[i];
            // click and tag are captured by value because both are locals of this loop iteration.
            r.Radio.Buttons[i]->OnClick = [this, click, tag] { (this->*click)(tag); };
        }
    }

    const std::pair<const EditPair *, const char *> pairs[] = {
        {&Tiles, " Number of tiles "}, {&Location, " Tile location "}, {&Size, " Tile size "}};
    const char *const separators[] = {"x", ",", "x"};
    // 3 is the number of entries in both pairs and separators, which are indexed together.
    for (int i = 0; i < 3; i++) {
        const EditPair &pair = *pairs[i].first;
        pair.Group->Create(*this, pairs[i].second);
        pair.First->Create(*this, pair.Length);
        pair.Separator->Create(*this, separators[i]);
        pair.Second->Create(*this, pair.Length);
    }

    BezelGroupBox.Create(*this, " Bezel size ");
    for (int i = 0; i < static_cast<int>(std::size(BezelLabels)); i++) {
        BezelLabels[i]->Create(*this, BezelCaptions[i]);
        // Label i and edit PixelMultiplierField + i are created one after the other, so each label
        // precedes its edit in tab order.
        Numbers[PixelMultiplierField + i].Input->Create(*this, BezelLength);
    }

    TopologyIDGroupBox.Create(*this, " Topology ID ");
    ProductIDLabel.Create(*this, "ID:");
    ProductID.Create(*this, ProductIDLength);
    ProductIDResetButton.Create(*this, "Reset");
    SerialIDLabel.Create(*this, "ID serial #:");
    SerialID.Create(*this, SerialIDLength);

    CreateFormButtons(FormOKButton, FormCancelButton);

    // OnChange stores the value; OnExit only refreshes, so that an edit that was holding typed
    // text shows the stored value once the focus leaves.
    for (int field = 0; field < NumberFieldCount; field++) {
        Numbers[field].Input->OnChange = [this, field] { NumberChange(field); };
        Numbers[field].Input->OnExit = [this, field] { NumberExit(field); };
    }
    // Every typed key passes through FilterProductIDKey before it reaches the edit.
    ProductID.OnKeyPress = [this](char &key) { ProductIDKeyPress(key); };
    ProductID.OnChange = [this] { ProductIDChange(); };
    ProductID.OnExit = [this] { ProductIDExit(); };
    ProductIDResetButton.OnClick = [this] { ProductIDResetButtonClick(); };
    SerialID.OnChange = [this] { SerialIDChange(); };
    SerialID.OnExit = [this] { SerialIDExit(); };
}

// The labels of the bezel sizes and of the topology ID share one column, so that their edits
// line up from group to group.
int TTiledDisplayTopologyForm::GetLabelColumn() const {
    int width = std::max(TextWidth(ProductIDLabel.GetText()), TextWidth(SerialIDLabel.GetText()));
    for (const Label *label : BezelLabels)
        width = std::max(width, TextWidth(label->GetText()));
    // LabelGap separates the widest label from the edit column.
    return width + M.LabelGap;
}

// The widest row of any group, with the group's insets, or the common dialog width.
int TTiledDisplayTopologyForm::GetGroupWidth() const {
    int row = 0;
    for (const RadioGroup *radio : {&Enclosures, &SingleTile, &MultipleTile})
        for (int i = 0; i < radio->Count; i++)
            row = std::max(row, RadioButtonWidth(radio->Buttons[i]->GetText()));
    for (const EditPair *pair : {&Tiles, &Location, &Size})
        row = std::max(row, 2 * EditWidth(*pair->First) + 2 * M.LabelGap +
                                TextWidth(pair->Separator->GetText()));
    int column = GetLabelColumn();
    // All five bezel rows are measured by the PixelMultiplier edit.
    row = std::max(row, column + EditWidth(PixelMultiplier));
    bool oui = Topology && Topology->GetVersion() == TiledDisplayTopologyClass::Version2;
    int productID = EditWidth(ProductID, oui ? WidestOUIProductID : WidestProductID);
    // The product ID row: label column, edit, SmallGap and the Reset button, as
    // LayoutTopologyIDGroup places them.
    row = std::max(row, column + productID + M.SmallGap + M.ButtonWidth);
    row = std::max(row, column + EditWidth(SerialID));
    int width = row + 2 * M.GroupInset;
    // Group captions keep clear of the frame's corners.
    for (const GroupBox *group :
         {&PhysicalEnclosuresGroupBox, &SingleTileBehaviorGroupBox, &MultipleTileBehaviorGroupBox,
          &TilesGroupBox, &LocationGroupBox, &SizeGroupBox, &BezelGroupBox, &TopologyIDGroupBox})
        width = std::max(width, TextWidth(group->GetText()) + 2 * M.GroupInset);
    // The result is never narrower than M.FormWidth.
    return std::max(M.FormWidth, width);
}

// The groups stacked in one column at one width. On a screen too low for that column the groups
// keep their order in two columns, broken where the taller one is lowest. OK and Cancel under
// them at the right.
void TTiledDisplayTopologyForm::Layout() {
    // right starts at 0 and goes to StackGroups; its value afterwards is the right edge given to
    // the form buttons and used for the client width.
    int width = GetGroupWidth(), right = 0;
    int bottom = StackGroups(
        GroupCount, width,
        [this, width](int first, int last, int left) {
            return LayoutColumn(first, last, left, width);
        },
        right);
    CenterCaption(ProductIDResetButton, TextWidth(ProductIDResetButton.GetText()));
    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, right, bottom + M.Unit);
    // A margin of M.Unit is left right of and below the buttons.
    SetClientSize(right + M.Unit, bottom + M.Unit);
}

// Groups first to last - 1 one under another from the top; returns the bottom of the last.
int TTiledDisplayTopologyForm::LayoutColumn(int first, int last, int left, int width) {
    // Group index g maps to radios[g] for 0 to 2 and to pairs[g - 3] for 3 to 5; 6 is the bezel
    // group and any higher index is the topology ID.
    const RadioGroup *const radios[] = {&Enclosures, &SingleTile, &MultipleTile};
    const EditPair *const pairs[] = {&Tiles, &Location, &Size};
    const int radioCount = 3, pairCount = 3;
    int top = M.Unit, bottom = top;
    for (int group = first; group < last; group++) {
        // The first group of a column starts at M.Unit; each later one starts GroupCaptionGap
        // below the previous bottom. For first = 3 and last = 6 the three pairs are stacked.
        if (group > first) top = bottom + M.GroupCaptionGap;
        if (group < radioCount)
            bottom = LayoutRadioGroup(*radios[group], left, width, top);
        else if (group < radioCount + pairCount)
            bottom = LayoutPair(*pairs[group - radioCount], left, width, top);
        else if (group == radioCount + pairCount)
            bottom = LayoutBezelGroup(left, width, top);
        else
            bottom = LayoutTopologyIDGroup(left, width, top);
    }
    return bottom;
}

int TTiledDisplayTopologyForm::LayoutRadioGroup(const RadioGroup &radio, int left, int width,
                                                int top) {
    int x = left + M.GroupInset;
    int row = top + M.GroupTop;
    // Buttons stack RadioHeight apart, so the four single-tile buttons make a group GroupTop + 4 *
    // RadioHeight + GroupBottom high.
    for (int i = 0; i < radio.Count; i++) {
        RadioButton &button = *radio.Buttons[i];
        button.SetBounds(x, row, RadioButtonWidth(button.GetText()), M.RadioHeight);
        row += M.RadioHeight;
    }
    int bottom = row + M.GroupBottom;
    radio.Group->SetBounds(left, top, width, bottom - top);
    return bottom;
}

// The two edits of a pair with their separator centred in the gap between them.
int TTiledDisplayTopologyForm::LayoutPair(const EditPair &pair, int left, int width, int top) {
    int x = left + M.GroupInset;
    int row = top + M.GroupTop;
    // Both edits take the first edit's width, so the pair stays symmetric.
    int editWidth = EditWidth(*pair.First);
    pair.First->SetBounds(x, row, editWidth, M.EditHeight);
    x += editWidth + M.LabelGap;
    PlaceLabel(*pair.Separator, x, row);
    // The separator keeps a LabelGap on both sides, matching the 2 * LabelGap counted in
    // GetGroupWidth.
    x += TextWidth(pair.Separator->GetText()) + M.LabelGap;
    pair.Second->SetBounds(x, row, editWidth, M.EditHeight);
    int bottom = row + M.EditHeight + M.GroupBottom;
    pair.Group->SetBounds(left, top, width, bottom - top);
    return bottom;
}

int TTiledDisplayTopologyForm::LayoutBezelGroup(int left, int width, int top) {
    int x = left + M.GroupInset;
    // Edits start at the shared label column, so they line up with the topology ID edits.
    int column = x + GetLabelColumn();
    int row = top + M.GroupTop;
    for (int i = 0; i < static_cast<int>(std::size(BezelLabels)); i++) {
        // Rows after the first are EditHeight + RowGap apart; five rows in all.
        if (i > 0) row += M.EditHeight + M.RowGap;
        PlaceLabel(*BezelLabels[i], x, row);
        Edit &edit = *Numbers[PixelMultiplierField + i].Input;
        edit.SetBounds(column, row, EditWidth(edit), M.EditHeight);
    }
    int bottom = row + M.EditHeight + M.GroupBottom;
    BezelGroupBox.SetBounds(left, top, width, bottom - top);
    return bottom;
}

// The product ID with its Reset button at the right edge; the serial number under it reaching
// to the same edge.
int TTiledDisplayTopologyForm::LayoutTopologyIDGroup(int left, int width, int top) {
    int x = left + M.GroupInset, right = left + width - M.GroupInset;
    int column = x + GetLabelColumn();
    int row = top + M.GroupTop;
    PlaceLabel(ProductIDLabel, x, row);
    // Reset is pinned to the inner right edge; the product ID edit fills from the label column to
    // SmallGap before it.
    ProductIDResetButton.SetBounds(right - M.ButtonWidth, row, M.ButtonWidth, M.ButtonHeight);
    ProductID.SetBounds(column, row, right - M.ButtonWidth - M.SmallGap - column, M.EditHeight);
    row += M.EditHeight + M.RowGap;
    PlaceLabel(SerialIDLabel, x, row);
    // The serial edit has no button beside it and reaches the inner right edge.
    SerialID.SetBounds(column, row, right - column, M.EditHeight);
    int bottom = row + M.EditHeight + M.GroupBottom;
    TopologyIDGroupBox.SetBounds(left, top, width, bottom - top);
    return bottom;
}

void TTiledDisplayTopologyForm::ShowValue(Edit &edit, const std::string &text, bool valid) {
    // The edit being typed in keeps exactly what the user typed until it loses the focus.
    if (!KeepsTypedText(edit, text)) edit.SetText(text);
    edit.SetTextColor(GetValidColor(edit, valid));
}

// A value outside the group's tags selects no button.
void TTiledDisplayTopologyForm::ShowRadio(const RadioGroup &radio) {
    int value = (Topology->*radio.Get)();
    for (int i = 0; i < radio.Count; i++)
        radio.Buttons[i]->SetChecked(radio.Tags[i] == value);
}

void TTiledDisplayTopologyForm::Refresh(const Control *group) {
    if (!Topology) return;
    // Setting controls can fire their click and change events; with Updating raised those handlers
    // return at once instead of writing back into the topology.
    Updating = true;
    for (const RadioGroup *radio : {&Enclosures, &SingleTile, &MultipleTile})
        if (!group || group == radio->Group) ShowRadio(*radio);
    for (const NumberEdit &number : Numbers)
        if (!group || group == number.Group)
            ShowValue(*number.Input, FormatInt((Topology->*number.Get)()),
                      (Topology->*number.IsValid)());
    if (!group || group == &TopologyIDGroupBox) {
        char text[WholeIDSize];
        Topology->GetProductID(text, sizeof text);
        ShowValue(ProductID, text, Topology->IsProductIDValid());
        ShowValue(SerialID, FormatFixed(Topology->GetSerialID(), SerialIDLength, 0),
                  Topology->IsSerialIDValid());
        // The Reset button follows CanResetProductID on every refresh of this group.
        ProductIDResetButton.SetEnabled(Topology->CanResetProductID());
    }
    // OK needs both the topology's own check and AreNumbersValid.
    FormOKButton.SetEnabled(Topology->IsValid() && AreNumbersValid());
    Updating = false;
}

void TTiledDisplayTopologyForm::ChooseRadio(const RadioGroup &radio, int tag) {
    // Ignores clicks caused by ShowRadio's SetChecked during a refresh.
    if (Updating) return;
    (Topology->*radio.Set)(tag);
    // The group shows what the topology holds after Set, whatever Set returned.
    Refresh(radio.Group);
}

void TTiledDisplayTopologyForm::PhysicalEnclosuresRadioButtonClick(int tag) {
    ChooseRadio(Enclosures, tag);
}

void TTiledDisplayTopologyForm::SingleTileBehaviorRadioButtonClick(int tag) {
    ChooseRadio(SingleTile, tag);
}

void TTiledDisplayTopologyForm::MultipleTileBehaviorRadioButtonClick(int tag) {
    ChooseRadio(MultipleTile, tag);
}

void TTiledDisplayTopologyForm::NumberChange(int field) {
    if (Updating) return;
    const NumberEdit &number = Numbers[field];
    (Topology->*number.Set)(ReadInt(*number.Input));
    Refresh(number.Group);
}

void TTiledDisplayTopologyForm::NumberExit(int field) {
    if (Updating) return;
    // Only redraws: the value was stored on each change.
    Refresh(Numbers[field].Group);
}

char TTiledDisplayTopologyForm::FilterProductIDKey(char key, bool shift) {
    // With Shift 'A' becomes 'a'; without it 'q' becomes 'Q'; digits and other keys pass
    // unchanged.
    if (shift && key >= 'A' && key <= 'Z') return static_cast<char>(key - 'A' + 'a');
    if (!shift && key >= 'a' && key <= 'z') return static_cast<char>(key - 'a' + 'A');
    return key;
}

// The Shift key as it is held now decides the case, so Caps Lock never does.
void TTiledDisplayTopologyForm::ProductIDKeyPress(char &key) {
    // The high bit of GetAsyncKeyState is set while the key is down at this moment.
    key = FilterProductIDKey(key, (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0);
}

void TTiledDisplayTopologyForm::ProductIDChange() {
    if (Updating) return;
    // The text is stored as typed; validity shows through its colour in Refresh.
    Topology->SetProductID(ProductID.GetText().c_str());
    Refresh(&TopologyIDGroupBox);
}

void TTiledDisplayTopologyForm::ProductIDExit() {
    if (Updating) return;
    Refresh(&TopologyIDGroupBox);
}

void TTiledDisplayTopologyForm::ProductIDResetButtonClick() {
    // Enabled only while CanResetProductID held at the last refresh of this group.
    Topology->ResetProductID();
    Refresh(&TopologyIDGroupBox);
}

void TTiledDisplayTopologyForm::SerialIDChange() {
    if (Updating) return;
    // The serial number is read through ReadFixed and stored on every change.
    Topology->SetSerialID(ReadFixed(SerialID, 0));
    Refresh(&TopologyIDGroupBox);
}

void TTiledDisplayTopologyForm::SerialIDExit() {
    if (Updating) return;
    // Lets the serial edit show the stored value after it loses the focus.
    Refresh(&TopologyIDGroupBox);
}
