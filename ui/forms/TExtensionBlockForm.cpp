#include "ui/forms/TExtensionBlockForm.h"

#include "model/AddCEADataClass.h"
#include "model/AddDIDDataClass.h"
#include "model/AudioFormatListClass.h"
#include "model/ColorimetryClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DataBlockKinds.h"
#include "model/ExtensionBlockClass.h"
#include "model/FreeSyncRangeClass.h"
#include "model/HDMI2SupportClass.h"
#include "model/HDMISupportClass.h"
#include "model/HDRStaticMetadataClass.h"
#include "model/SpeakerSetupClass.h"
#include "model/StandardResolutionClass.h"
#include "model/TVResolutionListClass.h"
#include "model/TiledDisplayTopologyClass.h"
#include "model/VideoCapabilityClass.h"
#include "ui/forms/TAddCEADataForm.h"
#include "ui/forms/TAddDIDDataForm.h"
#include "ui/forms/TAudioFormatListForm.h"
#include "ui/forms/TColorimetryForm.h"
#include "ui/forms/TDIDDetailedResolutionListForm.h"
#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/forms/TFreeSyncRangeForm.h"
#include "ui/forms/THDMI2SupportForm.h"
#include "ui/forms/THDMISupportForm.h"
#include "ui/forms/THDRStaticMetadataForm.h"
#include "ui/forms/TSpeakerSetupForm.h"
#include "ui/forms/TStandardResolutionForm.h"
#include "ui/forms/TTVResolutionListForm.h"
#include "ui/forms/TTiledDisplayTopologyForm.h"
#include "ui/forms/TVideoCapabilityForm.h"
#include "ui/window/MessageDialog.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {

const int TextSize = 256;

const char DetailedCaption[] = " Detailed resolutions ";
const char DataCaption[] = " Data blocks ";
const char StandardCaption[] = " Standard resolutions ";

const int DetailedRows = 6;
const int DataRows = 8;
const int StandardColumns = 2;

// The data block rows: kind, size, " byte(s)" and summary. The CEA-861 kind column is as wide as
// its longest kind name; the others are fractions of the list width.
const char WidestCEAKind[] = "HDR dynamic metadata ";
const char WidestSize[] = " 99";
const int CEAColumns[] = {0, 0, 3, 4}; // twelfths; the first two are measured
const int CEAColumnDivisor = 12;
const int DIDColumns[] = {9, 2, 5, 8}; // twenty-fourths
const int DIDColumnDivisor = 24;

// A data block whose payload the windows size from the room left: as large as a header allows.
const int FullPayloadSpace = CEAHeader::MaxLength;
// Bytes of a new data block's header, taken from the room left before its payload.
const int CEAHeaderSize = CEAHeader::Size;
const int DIDHeaderSize = DIDHeader::Size;

// Names a window class as a value, for a generic lambda to open.
template <class Window> struct Type { using type = Window; };

// Opens the element window `Window` modally on `element`; true when it closed with OK.
template <class Window, class Element, class... Extra>
bool EditIn(Form *owner, Element &element, Extra &&...extra) {
    Window window(owner);
    window.SetElement(&element, std::forward<Extra>(extra)...);
    return window.ShowModal() == ModalResult::OK;
}

// Opens the data block window `Window` modally on `element`; its OK stores the element with
// `store`. The window closes only when that worked: a data block that does not fit in the
// extension block is reported, and the window stays open with the edit. True when it was stored.
template <class Window, class Element, class... Extra>
bool EditAndStore(Form *owner, const std::string &kind, const std::function<bool()> &store,
                  Element &element, Extra &&...extra) {
    Window window(owner);
    window.SetElement(&element, std::forward<Extra>(extra)...);
    window.FormOKButton.SetModalResult(ModalResult::None);
    window.FormOKButton.OnClick = [&] {
        if (store())
            window.SetModalResult(ModalResult::OK);
        else
            MessageDialog::ShowError(
                &window, "The " + kind + " data block does not fit in the extension block.",
                window.GetCaption());
    };
    return window.ShowModal() == ModalResult::OK;
}

// The name of a data block kind by the add windows' numbering, as the add windows list it.
template <class Choices> std::string KindName(int choice) {
    char name[TextSize] = "";
    Choices().GetChoiceText(choice, name, sizeof name);
    return name;
}

} // namespace

TExtensionBlockForm::TExtensionBlockForm(Form *owner)
    : TCommonForm(owner, "Extension Block"), ReferenceResolution(0),
      Detailed(DetailedGroupBox, DetailedListBox, DetailedAddButton, DetailedEditButton,
               DetailedDeleteButton, DetailedDeleteAllButton, DetailedResetButton,
               DetailedUpButton, DetailedDownButton, DetailedCaption),
      CEAData(CEADataGroupBox, CEADataListBox, CEADataAddButton, CEADataEditButton,
              CEADataDeleteButton, CEADataDeleteAllButton, CEADataResetButton, CEADataUpButton,
              CEADataDownButton, DataCaption),
      Standard(StandardGroupBox, StandardListBox, StandardAddButton, StandardEditButton,
               StandardDeleteButton, StandardDeleteAllButton, StandardResetButton,
               StandardUpButton, StandardDownButton, StandardCaption, StandardColumns),
      DIDData(DIDDataGroupBox, DIDDataListBox, DIDDataAddButton, DIDDataEditButton,
              DIDDataDeleteButton, DIDDataDeleteAllButton, DIDDataResetButton, DIDDataUpButton,
              DIDDataDownButton, DataCaption) {
    CreateControls();
    Layout();
    OnShow = [this] { FormShow(); };
}

bool TExtensionBlockForm::SetElement(ExtensionBlockClass *block,
                                     const DetailedResolutionClass &reference,
                                     const PropertiesClass &properties) {
    Block = block;
    // The display's image size goes to the block's new and resized detailed timings.
    if (Block) Block->SetDisplayImageSize(reference.GetDisplayImageSize());
    ReferenceResolution = reference;
    DisplayProperties = properties;
    return true;
}

// ---- Creation and layout ----

void TExtensionBlockForm::CreateControls() {
    ExtensionTypeLabel.Create(*this, "Type:");
    ExtensionTypeComboBox.Create(*this);
    ExtensionTypeComboBox.OnChange = [this] { ExtensionTypeComboBoxChange(); };
    ExtensionCopyButton.Create(*this, "Copy");
    ExtensionCopyButton.OnClick = [this] { ExtensionCopyButtonClick(); };
    ExtensionPasteButton.Create(*this, "Paste");
    ExtensionPasteButton.OnClick = [this] { ExtensionPasteButtonClick(); };
    ExtensionResetButton.Create(*this, "Reset");
    ExtensionResetButton.OnClick = [this] { ExtensionResetButtonClick(); };

    DefaultOutline.CreateDottedFrame(*this);
    DefaultLabel.Create(*this, "Default extension block");
    DefaultLabel.SetOwnFont(nullptr, 2 * GetFontHeight(), false);
    DefaultLabel.SetTextColor(GetSysColor(COLOR_GRAYTEXT));

    CreateListGroup(Detailed, &TExtensionBlockForm::DetailedListBoxDrawItem,
                    &TExtensionBlockForm::DetailedAddButtonClick,
                    &TExtensionBlockForm::DetailedEditButtonClick);
    CreateListGroup(CEAData, &TExtensionBlockForm::CEADataListBoxDrawItem,
                    &TExtensionBlockForm::CEADataAddButtonClick,
                    &TExtensionBlockForm::CEADataEditButtonClick);
    CreateListGroup(Standard, &TExtensionBlockForm::StandardListBoxDrawItem,
                    &TExtensionBlockForm::StandardAddButtonClick,
                    &TExtensionBlockForm::StandardEditButtonClick);
    CreateListGroup(DIDData, &TExtensionBlockForm::DIDDataListBoxDrawItem,
                    &TExtensionBlockForm::DIDDataAddButtonClick,
                    &TExtensionBlockForm::DIDDataEditButtonClick);

    CreateFormButtons(FormOKButton, FormCancelButton);
}

void TExtensionBlockForm::CreateListGroup(ListGroup &group,
                                          void (TExtensionBlockForm::*draw)(ListRow &),
                                          void (TExtensionBlockForm::*add)(),
                                          void (TExtensionBlockForm::*edit)()) {
    group.Create(*this);
    ListGroup *g = &group;
    group.List.OnDrawRow = [this, draw](ListRow &row) { (this->*draw)(row); };
    group.List.OnMouseDown = [this, g] { ListMouseDown(*g); };
    group.List.OnClick = [this, g] { RefreshButtons(*g); };
    group.List.OnDoubleClick = [this, g] { ListDoubleClick(*g); };
    group.Add.OnClick = [this, add] { (this->*add)(); };
    group.Edit.OnClick = [this, edit] { (this->*edit)(); };
    group.Delete.OnClick = [this, g] { ListDelete(*g); };
    group.DeleteAll.OnClick = [this, g] { ListDeleteAll(*g); };
    group.Reset.OnClick = [this, g] { ListReset(*g); };
    group.Up.OnClick = [this, g] { ListMove(*g, -1); };
    group.Down.OnClick = [this, g] { ListMove(*g, 1); };
}

void TExtensionBlockForm::Layout() {
    int groupWidth = ListGroup::GetListWidth(*this) + 2 * M.GroupInset;
    int left = M.Unit;
    int right = left + groupWidth;

    // Top row: the type, its list, and Copy, Paste and Reset right-aligned with the groups.
    int top = M.Unit;
    int x = right - 3 * M.ButtonWidth - 2 * M.SmallGap;
    for (PushButton *button :
         {&ExtensionCopyButton, &ExtensionPasteButton, &ExtensionResetButton}) {
        button->SetBounds(x, top, M.ButtonWidth, M.ButtonHeight);
        CenterCaption(*button, TextWidth(button->GetText()));
        x += M.ButtonWidth + M.SmallGap;
    }
    int labelTop = top + (M.EditHeight - M.TextHeight) / 2;
    ExtensionTypeLabel.SetPosition(left, labelTop);
    ExtensionTypeLabel.AutoSize();
    int comboLeft = left + ExtensionTypeLabel.GetWidth() + M.LabelGap;
    int comboRight = ExtensionCopyButton.GetLeft() - M.SmallGap;
    ExtensionTypeComboBox.SetBounds(comboLeft, top, comboRight - comboLeft,
                                    M.EditHeight + 6 * M.TextHeight);
    ExtensionTypeComboBox.SetFieldHeight(M.EditHeight);

    // The detailed group, then the data block and standard groups in one place below it; the
    // DisplayID group spans both places.
    int groupTop = top + M.EditHeight + M.Unit;
    int detailedBottom =
        Detailed.Layout(*this, left, groupTop, groupWidth, ListHeight(DetailedRows));
    int secondTop = detailedBottom + M.GroupCaptionGap;
    int bottom = CEAData.Layout(*this, left, secondTop, groupWidth, ListHeight(DataRows));
    Standard.Layout(*this, left, secondTop, groupWidth, ListHeight(DataRows));
    int chrome = M.GroupTop + M.SmallGap + M.ButtonHeight + M.GroupBottom;
    DIDData.Layout(*this, left, groupTop, groupWidth, bottom - groupTop - chrome);

    DefaultOutline.SetBounds(left, groupTop, groupWidth, bottom - groupTop);
    DefaultLabel.AutoSize();
    DefaultLabel.SetPosition(left + (groupWidth - DefaultLabel.GetWidth()) / 2,
                             groupTop + (bottom - groupTop - DefaultLabel.GetHeight()) / 2);

    // Every type's content ends at the same bottom (the standard group takes the data block
    // group's place, the DisplayID group and the outline span both), so OK and Cancel keep one
    // place below whichever is shown.
    int buttonTop = bottom + M.Unit;
    PlaceFormButtons(FormOKButton, FormCancelButton, right, buttonTop);
    SetClientSize(right + M.Unit, buttonTop + M.FormButtonHeight + M.Unit);
    CenterOnOwner();

    // Nothing of a type is shown until the block's type is known: a block the model keeps as it
    // is (a DisplayID 2 block, say) leaves the area empty.
    for (ListGroup *group : {&Detailed, &CEAData, &Standard, &DIDData})
        group->SetVisible(false);
    DefaultOutline.SetVisible(false);
    DefaultLabel.SetVisible(false);
}

void TExtensionBlockForm::ShowType(int type) {
    if (type < ExtensionBlockClass::CEA861 || type > ExtensionBlockClass::Default) return;
    Detailed.SetVisible(type == ExtensionBlockClass::CEA861 || type == ExtensionBlockClass::VTBEXT);
    CEAData.SetVisible(type == ExtensionBlockClass::CEA861);
    Standard.SetVisible(type == ExtensionBlockClass::VTBEXT);
    DIDData.SetVisible(type == ExtensionBlockClass::DisplayID);
    DefaultOutline.SetVisible(type == ExtensionBlockClass::Default);
    DefaultLabel.SetVisible(type == ExtensionBlockClass::Default);
}

// ---- Refreshing ----

void TExtensionBlockForm::FormShow() {
    int selected = ExtensionTypeComboBox.GetItemIndex();
    ExtensionTypeComboBox.Clear();
    char text[TextSize];
    for (int type = 0; ExtensionBlockClass::GetTypeName(type, text, sizeof text); type++)
        ExtensionTypeComboBox.Add(text);
    ExtensionTypeComboBox.SetItemIndex(selected);
    Refresh(nullptr, -1);
}

void TExtensionBlockForm::Refresh(const GroupBox *group, int index) {
    if (!Block) return;
    Updating = true;
    int type = Block->GetType();
    ExtensionTypeComboBox.SetItemIndex(type);
    RefreshTopButtons();
    ShowType(type);
    if (!group || group == &DetailedGroupBox) {
        RefreshCaption(Detailed);
        FillDetailedList(index);
        RefreshButtons(Detailed);
        RefreshCaption(CEAData);
        RefreshButtons(CEAData);
        RefreshCaption(Standard);
        RefreshButtons(Standard);
    }
    if (!group || group == &CEADataGroupBox) {
        RefreshCaption(Detailed);
        FillDetailedList(DetailedListBox.GetItemIndex());
        RefreshButtons(Detailed);
        RefreshCaption(CEAData);
        FillDataList(CEAData, index);
        RefreshButtons(CEAData);
    }
    if (!group || group == &StandardGroupBox) {
        RefreshCaption(Detailed);
        FillDetailedList(DetailedListBox.GetItemIndex());
        RefreshButtons(Detailed);
        RefreshCaption(Standard);
        FillStandardList(index);
        RefreshButtons(Standard);
    }
    if (!group || group == &DIDDataGroupBox) {
        RefreshCaption(DIDData);
        FillDataList(DIDData, index);
        RefreshButtons(DIDData);
    }
    Updating = false;
}

void TExtensionBlockForm::RefreshTopButtons() {
    ExtensionCopyButton.SetEnabled(Block->CanCopy());
    ExtensionPasteButton.SetEnabled(Block->CanPaste());
    ExtensionResetButton.SetEnabled(Block->CanReset());
}

ListClass &TExtensionBlockForm::GetList(ListGroup &group) {
    if (&group == &Detailed) return Block->GetDetailedList();
    if (&group == &CEAData) return Block->GetCEADataList();
    if (&group == &Standard) return Block->GetStandardList();
    return Block->GetDIDDataList();
}

void TExtensionBlockForm::RefreshCaption(ListGroup &group) {
    char text[TextSize];
    ListClass &list = GetList(group);
    bool made = group.Caption == DataCaption
                    ? list.GetBytesLeftText(group.Caption, text, sizeof text)
                    : list.GetSlotsLeftText(group.Caption, text, sizeof text);
    if (made) group.Group.SetText(text);
}

void TExtensionBlockForm::RefreshButtons(ListGroup &group) {
    // The data block Reset also restores the colour formats that go with HDMI support.
    bool otherReset = &group == &CEAData && Block->GetColorFormats().CanReset();
    group.RefreshButtons(GetList(group), otherReset);
}

// The rows show the block's descriptor slots: its resolutions, then the slots that the data
// blocks or standard resolutions borrow.
void TExtensionBlockForm::FillDetailedList(int index) {
    ListBox &box = DetailedListBox;
    box.Clear();
    DetailedResolutionListClass &list = Block->GetDetailedList();
    bool usable = list.GetCapacity() > 0;
    Detailed.SetListEnabled(usable);
    if (!usable) index = -1;
    char text[TextSize];
    DetailedResolutionClass resolution(0);
    for (int i = 0; list.Get(i, resolution); i++)
        if (resolution.GetText(text, sizeof text, GetDash())) box.Add(text);
    if (list.GetCount() == 0 && usable) box.Add("No detailed resolutions");
    for (int row = 0; Block->GetBorrowedSlotText(row, text, sizeof text); row++)
        box.Add(text);
    box.SetItemIndex(index);
}

void TExtensionBlockForm::FillStandardList(int index) {
    ListBox &box = StandardListBox;
    box.Clear();
    char text[TextSize];
    StandardResolutionClass resolution;
    for (int i = 0; Block->GetStandardList().Get(i, resolution); i++)
        if (resolution.GetText(text, sizeof text)) box.Add(text);
    if (box.GetCount() == 0) box.Add("No standard resolutions");
    box.SetItemIndex(index);
}

// The rows are drawn from the model; the list box only needs one row per block.
void TExtensionBlockForm::FillDataList(ListGroup &group, int index) {
    group.List.Clear();
    int count = GetList(group).GetCount();
    for (int i = 0; i < count; i++)
        group.List.Add("Text");
    if (count == 0) group.List.Add("No data blocks");
    group.List.SetItemIndex(index);
}

// ---- Row drawing: rows that cannot be edited are grey ----

void TExtensionBlockForm::DetailedListBoxDrawItem(ListRow &row) {
    bool normal = Block->GetDetailedList().CanEdit(row.Index);
    DrawItem(DetailedListBox, row, DetailedListBox.GetRow(row.Index).c_str(), normal, false);
}

void TExtensionBlockForm::StandardListBoxDrawItem(ListRow &row) {
    StandardResolutionClass resolution;
    bool normal = Block->GetStandardList().Get(row.Index, resolution) && resolution.IsTableMode();
    DrawItem(StandardListBox, row, StandardListBox.GetRow(row.Index).c_str(), normal, false);
}

void TExtensionBlockForm::CEADataListBoxDrawItem(ListRow &row) {
    DrawDataRow(CEAData, row, CEAColumns);
}

void TExtensionBlockForm::DIDDataListBoxDrawItem(ListRow &row) {
    DrawDataRow(DIDData, row, DIDColumns);
}

void TExtensionBlockForm::DrawDataRow(ListGroup &group, ListRow &row, const int *fractions) {
    ListClass &list = GetList(group);
    if (row.Index >= list.GetCount()) {
        DrawItem(group.List, row, group.List.GetRow(row.Index).c_str(), false, false);
        return;
    }
    char kind[TextSize] = "", summary[TextSize] = "", size[16], unit[16];
    int bytes = list.GetItemSize(row.Index);
    std::snprintf(size, sizeof size, "%d", bytes);
    std::snprintf(unit, sizeof unit, " byte%s", bytes == 1 ? "" : "s");
    bool cea = &group == &CEAData;
    if (cea) {
        Block->GetCEADataList().GetKindText(row.Index, kind, sizeof kind);
        Block->GetCEADataList().GetSummaryText(row.Index, summary, sizeof summary);
    } else {
        Block->GetDIDDataList().GetKindText(row.Index, kind, sizeof kind);
        Block->GetDIDDataList().GetSummaryText(row.Index, summary, sizeof summary);
    }
    int width = group.List.GetWidth();
    int divisor = cea ? CEAColumnDivisor : DIDColumnDivisor;
    Column columns[] = {
        {kind, cea ? TextWidth(WidestCEAKind) : width * fractions[0] / divisor, DT_LEFT},
        {size, cea ? TextWidth(WidestSize) : width * fractions[1] / divisor, DT_RIGHT},
        {unit, width * fractions[2] / divisor, DT_LEFT},
        {summary, width * fractions[3] / divisor, DT_LEFT},
    };
    DrawColumns(group.List, row, columns, 4, list.CanEdit(row.Index), false);
}

// ---- Selection by mouse: a click on the selected row deselects it ----

void TExtensionBlockForm::ListMouseDown(ListGroup &group) {
    group.MouseDown();
    RefreshButtons(group);
}

void TExtensionBlockForm::ListDoubleClick(ListGroup &group) {
    int row = group.DoubleClick();
    RefreshButtons(group);
    if (GetList(group).CanEdit(row)) group.Edit.Click();
    group.EndDoubleClick();
}

// ---- Top row ----

void TExtensionBlockForm::ExtensionTypeComboBoxChange() {
    if (Updating) return;
    Block->SetType(ExtensionTypeComboBox.GetItemIndex());
    Refresh(nullptr, -1);
}

void TExtensionBlockForm::ExtensionCopyButtonClick() {
    Block->Copy();
    RefreshTopButtons();
}

void TExtensionBlockForm::ExtensionPasteButtonClick() {
    Block->Paste();
    Refresh(nullptr, -1);
}

void TExtensionBlockForm::ExtensionResetButtonClick() {
    Block->Reset();
    Refresh(nullptr, -1);
}

// ---- List actions ----

void TExtensionBlockForm::ClearColorFormats() {
    Block->GetColorFormats().SetYCbCr422(false);
    Block->GetColorFormats().SetYCbCr444(false);
}

void TExtensionBlockForm::ListDelete(ListGroup &group) {
    int s = group.List.GetItemIndex();
    GetList(group).Delete(s);
    // The colour formats belong to HDMI support; they go with the last such block.
    if (&group == &CEAData && !Block->GetCEADataList().HasHDMISupport()) ClearColorFormats();
    Refresh(&group.Group, s < GetList(group).GetCount() ? s : -1);
}

void TExtensionBlockForm::ListDeleteAll(ListGroup &group) {
    GetList(group).DeleteAll();
    if (&group == &CEAData) ClearColorFormats();
    Refresh(&group.Group, -1);
}

void TExtensionBlockForm::ListReset(ListGroup &group) {
    GetList(group).Reset();
    if (&group == &CEAData) Block->GetColorFormats().Reset();
    Refresh(&group.Group, -1);
}

void TExtensionBlockForm::ListMove(ListGroup &group, int step) {
    int s = group.List.GetItemIndex();
    GetList(group).Exchange(s, s + step);
    Refresh(&group.Group, s + step);
}

void TExtensionBlockForm::DetailedAddButtonClick() {
    DetailedResolutionClass resolution = ReferenceResolution;
    if (!EditIn<TDetailedResolutionForm>(this, resolution)) return;
    Block->GetDetailedList().Add(resolution);
    Refresh(&DetailedGroupBox, Block->GetDetailedList().GetCount() - 1);
}

void TExtensionBlockForm::DetailedEditButtonClick() {
    int s = DetailedListBox.GetItemIndex();
    DetailedResolutionClass resolution(0);
    Block->GetDetailedList().Get(s, resolution);
    if (!EditIn<TDetailedResolutionForm>(this, resolution)) return;
    Block->GetDetailedList().Set(s, resolution);
    Refresh(&DetailedGroupBox, s);
}

void TExtensionBlockForm::StandardAddButtonClick() {
    StandardResolutionClass resolution;
    if (!EditIn<TStandardResolutionForm>(this, resolution)) return;
    Block->GetStandardList().Add(resolution);
    Refresh(&StandardGroupBox, Block->GetStandardList().GetCount() - 1);
}

void TExtensionBlockForm::StandardEditButtonClick() {
    int s = StandardListBox.GetItemIndex();
    StandardResolutionClass resolution;
    Block->GetStandardList().Get(s, resolution);
    if (!EditIn<TStandardResolutionForm>(this, resolution)) return;
    Block->GetStandardList().Set(s, resolution);
    Refresh(&StandardGroupBox, s);
}

void TExtensionBlockForm::CEADataAddButtonClick() {
    AddCEADataClass choice;
    choice.SetBytesLeft(Block->GetBytesLeft());
    if (!EditIn<TAddCEADataForm>(this, choice)) return;
    EditCEAData(choice.GetChoice(), -1);
}

void TExtensionBlockForm::CEADataEditButtonClick() {
    int s = CEADataListBox.GetItemIndex();
    int choice = AddCEADataClass::EditChoiceOf(Block->GetCEADataList().GetKind(s));
    if (choice >= 0) EditCEAData(choice, s);
}

void TExtensionBlockForm::DIDDataAddButtonClick() {
    AddDIDDataClass choice;
    choice.SetBytesLeft(Block->GetBytesLeft());
    if (!EditIn<TAddDIDDataForm>(this, choice)) return;
    EditDIDData(choice.GetChoice(), -1);
}

void TExtensionBlockForm::DIDDataEditButtonClick() {
    int s = DIDDataListBox.GetItemIndex();
    int choice = AddDIDDataClass::EditChoiceOf(Block->GetDIDDataList().GetKind(s));
    if (choice >= 0) EditDIDData(choice, s);
}

// A new block is sized to the room left after its header, and no larger than a header allows; a
// block being edited reads the room it has (its own bytes and those left) with its bytes. Either is
// stored when its window closes with OK, and only if it fits.
void TExtensionBlockForm::EditCEAData(int choice, int row) {
    CEADataListClass &list = Block->GetCEADataList();
    bool adding = row < 0;
    int room = std::min(Block->GetBytesLeft() - CEAHeaderSize, FullPayloadSpace);
    std::string kind = KindName<AddCEADataClass>(choice);
    auto prepare = [&](ItemClass &element) {
        if (!adding) list.Get(row, element);
    };
    auto edit = [&](auto window, auto &element, auto &&...extra) {
        using Window = typename decltype(window)::type;
        if (EditAndStore<Window>(
                this, kind, [&] { return StoreData(CEAData, element, row); }, element, extra...))
            ShowStored(CEAData, row);
    };
    switch (choice) {
    case AddCEADataClass::TVResolutions: {
        TVResolutionListClass element;
        if (adding) element.SetMaxSize(room);
        prepare(element);
        edit(Type<TTVResolutionListForm>(), element);
        break;
    }
    case AddCEADataClass::AudioFormats: {
        AudioFormatListClass element;
        if (adding) element.SetMaxSize(room);
        prepare(element);
        edit(Type<TAudioFormatListForm>(), element);
        break;
    }
    case AddCEADataClass::SpeakerSetup: {
        SpeakerSetupClass element;
        prepare(element);
        edit(Type<TSpeakerSetupForm>(), element);
        break;
    }
    case AddCEADataClass::HDMISupport: {
        HDMISupportClass element(adding ? room : FullPayloadSpace);
        ColorFormatListClass formats;
        if (adding) {
            formats.SetYCbCr422(true);
            formats.SetYCbCr444(true);
        } else {
            formats.Assign(Block->GetColorFormats());
        }
        prepare(element);
        // The flags go with the block: a block that does not fit changes nothing.
        auto store = [&] {
            if (!StoreData(CEAData, element, row)) return false;
            Block->GetColorFormats().Assign(formats);
            return true;
        };
        if (EditAndStore<THDMISupportForm>(this, kind, store, element, &formats))
            ShowStored(CEAData, row);
        break;
    }
    case AddCEADataClass::HDMI2Support: {
        HDMI2SupportClass element;
        prepare(element);
        edit(Type<THDMI2SupportForm>(), element);
        break;
    }
    case AddCEADataClass::FreeSyncRange: {
        FreeSyncRangeClass element;
        prepare(element);
        edit(Type<TFreeSyncRangeForm>(), element);
        break;
    }
    case AddCEADataClass::Colorimetry: {
        ColorimetryClass element;
        prepare(element);
        edit(Type<TColorimetryForm>(), element);
        break;
    }
    case AddCEADataClass::VideoCapability: {
        VideoCapabilityClass element;
        prepare(element);
        edit(Type<TVideoCapabilityForm>(), element);
        break;
    }
    case AddCEADataClass::HDRStaticMetadata: {
        HDRStaticMetadataClass element(adding ? room : FullPayloadSpace);
        prepare(element);
        edit(Type<THDRStaticMetadataForm>(), element);
        break;
    }
    default:
        break;
    }
}

// Adds a new data block (row -1) or replaces one; false, with nothing changed, when it does not
// fit.
bool TExtensionBlockForm::StoreData(ListGroup &group, ItemClass &element, int row) {
    ListClass &list = GetList(group);
    return row < 0 ? list.Add(element) : list.Set(row, element);
}

// Shows the list with the block just stored selected: the new last one, or the one edited.
void TExtensionBlockForm::ShowStored(ListGroup &group, int row) {
    Refresh(&group.Group, row < 0 ? GetList(group).GetCount() - 1 : row);
}

void TExtensionBlockForm::EditDIDData(int choice, int row) {
    DIDDataListClass &list = Block->GetDIDDataList();
    bool adding = row < 0;
    char productID[TextSize] = "";
    DisplayProperties.GetProductID(productID, sizeof productID);
    std::string kind = KindName<AddDIDDataClass>(choice);
    auto store = [&](ItemClass &element) {
        return [this, &element, row] { return StoreData(DIDData, element, row); };
    };
    switch (choice) {
    case AddDIDDataClass::DetailedResolutions: {
        DIDDetailedResolutionListClass element;
        if (adding)
            element.SetMaxSize(Block->GetBytesLeft() - DIDHeaderSize);
        else
            list.Get(row, element);
        if (EditAndStore<TDIDDetailedResolutionListForm>(this, kind, store(element), element,
                                                         ReferenceResolution))
            ShowStored(DIDData, row);
        break;
    }
    case AddDIDDataClass::TiledDisplayTopology: {
        TiledDisplayTopologyClass element;
        if (adding) {
            element.SetHSize(ReferenceResolution.GetHActive());
            element.SetVSize(ReferenceResolution.GetVActive());
            element.SetProductID(productID);
            element.SetSerialID(DisplayProperties.GetSerialID());
        } else {
            list.Get(row, element);
        }
        element.SetDefaultProductID(productID);
        if (EditAndStore<TTiledDisplayTopologyForm>(this, kind, store(element), element))
            ShowStored(DIDData, row);
        break;
    }
    default:
        break;
    }
}
