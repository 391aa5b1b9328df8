#include "ui/forms/TExtensionBlockForm.h"

#include "model/AdaptiveSyncClass.h"
#include "model/AddCEADataClass.h"
#include "model/AddDID2DataClass.h"
#include "model/AddDIDDataClass.h"
#include "model/AudioFormatListClass.h"
#include "model/ColorimetryClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DataBlockKinds.h"
#include "model/DynamicRangeLimitsClass.h"
#include "model/ExtensionBlockClass.h"
#include "model/FreeSyncRangeClass.h"
#include "model/HDMI2SupportClass.h"
#include "model/HDMISupportClass.h"
#include "model/HDRStaticMetadataClass.h"
#include "model/ListRows.h"
#include "model/SpeakerSetupClass.h"
#include "model/StandardResolutionClass.h"
#include "model/TVResolutionListClass.h"
#include "model/TiledDisplayTopologyClass.h"
#include "model/VideoCapabilityClass.h"
#include "ui/forms/TAdaptiveSyncForm.h"
#include "ui/forms/TAddCEADataForm.h"
#include "ui/forms/TAddDID2DataForm.h"
#include "ui/forms/TAddDIDDataForm.h"
#include "ui/forms/TAudioFormatListForm.h"
#include "ui/forms/TColorimetryForm.h"
#include "ui/forms/TDIDDetailedResolutionListForm.h"
#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/forms/TDynamicRangeLimitsForm.h"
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

const int DetailedRows = 6;
const int DataRows = 8;
const int StandardColumns = 2;
// Rows the open type list shows: every type.
const int TypeListRows = 5;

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
               DetailedDeleteButton, DetailedDeleteAllButton, DetailedResetButton, DetailedUpButton,
               DetailedDownButton, ListRows::DetailedCaption),
      CEAData(CEADataGroupBox, CEADataListBox, CEADataAddButton, CEADataEditButton,
              CEADataDeleteButton, CEADataDeleteAllButton, CEADataResetButton, CEADataUpButton,
              CEADataDownButton, ListRows::DataCaption),
      Standard(StandardGroupBox, StandardListBox, StandardAddButton, StandardEditButton,
               StandardDeleteButton, StandardDeleteAllButton, StandardResetButton, StandardUpButton,
               StandardDownButton, ListRows::StandardCaption, StandardColumns),
      DIDData(DIDDataGroupBox, DIDDataListBox, DIDDataAddButton, DIDDataEditButton,
              DIDDataDeleteButton, DIDDataDeleteAllButton, DIDDataResetButton, DIDDataUpButton,
              DIDDataDownButton, ListRows::DataCaption) {
    CreateControls();
    Layout();
    OnShow = [this] { FormShow(); };
}

void TExtensionBlockForm::SetElement(ExtensionBlockClass *block,
                                     const DetailedResolutionClass &reference,
                                     const PropertiesClass &properties) {
    Block = block;
    // The display's image size goes to the block's new and resized detailed timings.
    if (Block) Block->SetDisplayImageSize(reference.GetDisplayImageSize());
    ReferenceResolution = reference;
    DisplayProperties = properties;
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

    Detailed.Create(*this);
    DetailedListBox.OnDrawRow = [this](ListRow &row) { DetailedListBoxDrawItem(row); };
    DetailedAddButton.OnClick = [this] { DetailedAddButtonClick(); };
    DetailedEditButton.OnClick = [this] { DetailedEditButtonClick(); };
    AttachList(Detailed);
    CEAData.Create(*this);
    CEADataListBox.OnDrawRow = [this](ListRow &row) { CEADataListBoxDrawItem(row); };
    CEADataAddButton.OnClick = [this] { CEADataAddButtonClick(); };
    CEADataEditButton.OnClick = [this] { CEADataEditButtonClick(); };
    AttachList(CEAData);
    Standard.Create(*this);
    StandardListBox.OnDrawRow = [this](ListRow &row) { StandardListBoxDrawItem(row); };
    StandardAddButton.OnClick = [this] { StandardAddButtonClick(); };
    StandardEditButton.OnClick = [this] { StandardEditButtonClick(); };
    AttachList(Standard);
    DIDData.Create(*this);
    DIDDataListBox.OnDrawRow = [this](ListRow &row) { DIDDataListBoxDrawItem(row); };
    DIDDataAddButton.OnClick = [this] { DIDDataAddButtonClick(); };
    DIDDataEditButton.OnClick = [this] { DIDDataEditButtonClick(); };
    AttachList(DIDData);

    CreateFormButtons(FormOKButton, FormCancelButton);
}

void TExtensionBlockForm::AttachList(ListGroup &group) {
    ListGroup::Hooks hooks;
    // The colour formats belong to HDMI support: the data block Reset restores them too, and they
    // go with the last HDMI support block.
    if (&group == &CEAData) {
        hooks.CanResetOther = [this] { return Block->GetColorFormats().CanReset(); };
        hooks.Changed = [this](ListGroup::Change change) { ColorFormatsFollow(change); };
    }
    group.Attach([this, &group]() -> ListClass * { return Block ? &GetList(group) : nullptr; },
                 [this, &group](int index) { Refresh(&group.Group, index); }, hooks);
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
    ExtensionTypeLabel.SetPosition(left, CenteredTop(top, M.TextHeight));
    ExtensionTypeLabel.AutoSize();
    int comboLeft = left + ExtensionTypeLabel.GetWidth() + M.LabelGap;
    int comboRight = ExtensionCopyButton.GetLeft() - M.SmallGap;
    PlaceDropDown(ExtensionTypeComboBox, comboLeft, top, comboRight - comboLeft, TypeListRows);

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
    // is leaves the area empty.
    for (ListGroup *group : {&Detailed, &CEAData, &Standard, &DIDData})
        group->SetVisible(false);
    DefaultOutline.SetVisible(false);
    DefaultLabel.SetVisible(false);
}

void TExtensionBlockForm::ShowType(int type) {
    if (type < ExtensionBlockClass::CEA861 || type > ExtensionBlockClass::DisplayID2) return;
    Detailed.SetVisible(type == ExtensionBlockClass::CEA861 || type == ExtensionBlockClass::VTBEXT);
    CEAData.SetVisible(type == ExtensionBlockClass::CEA861);
    Standard.SetVisible(type == ExtensionBlockClass::VTBEXT);
    // Both DisplayID versions list their data blocks in the same group.
    DIDData.SetVisible(type == ExtensionBlockClass::DisplayID ||
                       type == ExtensionBlockClass::DisplayID2);
    DefaultOutline.SetVisible(type == ExtensionBlockClass::Default);
    DefaultLabel.SetVisible(type == ExtensionBlockClass::Default);
}

// ---- Refreshing ----

void TExtensionBlockForm::FormShow() {
    ExtensionTypeComboBox.SetNumberedLines(ExtensionBlockClass::GetTypeName);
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
        Detailed.RefreshButtons();
        RefreshCaption(CEAData);
        CEAData.RefreshButtons();
        RefreshCaption(Standard);
        Standard.RefreshButtons();
    }
    if (!group || group == &CEADataGroupBox) {
        RefreshCaption(Detailed);
        FillDetailedList(DetailedListBox.GetItemIndex());
        Detailed.RefreshButtons();
        RefreshCaption(CEAData);
        FillDataList(CEAData, index);
        CEAData.RefreshButtons();
    }
    if (!group || group == &StandardGroupBox) {
        RefreshCaption(Detailed);
        FillDetailedList(DetailedListBox.GetItemIndex());
        Detailed.RefreshButtons();
        RefreshCaption(Standard);
        FillStandardList(index);
        Standard.RefreshButtons();
    }
    if (!group || group == &DIDDataGroupBox) {
        RefreshCaption(DIDData);
        FillDataList(DIDData, index);
        DIDData.RefreshButtons();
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
    ListClass &list = GetList(group);
    group.Group.SetText(group.Caption == ListRows::DataCaption
                            ? ListRows::BytesCaption(list, group.Caption)
                            : ListRows::SlotsCaption(list, group.Caption));
}

// The rows show the block's descriptor slots: its resolutions, then the slots that the data
// blocks or standard resolutions borrow.
void TExtensionBlockForm::FillDetailedList(int index) {
    bool usable = Block->GetDetailedList().GetCapacity() > 0;
    Detailed.SetListEnabled(usable);
    Detailed.Fill(ListRows::BlockDetailed(*Block, GetDash()), usable ? index : -1);
}

void TExtensionBlockForm::FillStandardList(int index) {
    Standard.Fill(ListRows::Standard(Block->GetStandardList()), index);
}

void TExtensionBlockForm::FillDataList(ListGroup &group, int index) {
    group.Fill(&group == &CEAData ? ListRows::DataBlocks(Block->GetCEADataList())
                                  : ListRows::DataBlocks(Block->GetDIDDataList()),
               index);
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
    const ListRows::Rows &rows = group.GetRows();
    if (row.Index >= static_cast<int>(rows.size()) || !rows[row.Index].IsElement) {
        DrawItem(group.List, row, group.List.GetRow(row.Index).c_str(), false, false);
        return;
    }
    const std::vector<std::string> &texts = rows[row.Index].Columns;
    using namespace ListRows;
    bool cea = &group == &CEAData;
    int width = group.List.GetWidth();
    int divisor = cea ? CEAColumnDivisor : DIDColumnDivisor;
    Column columns[] = {
        {texts[Kind].c_str(), cea ? TextWidth(WidestCEAKind) : width * fractions[0] / divisor,
         DT_LEFT},
        {texts[Size].c_str(), cea ? TextWidth(WidestSize) : width * fractions[1] / divisor,
         DT_RIGHT},
        {texts[Bytes].c_str(), width * fractions[2] / divisor, DT_LEFT},
        {texts[Summary].c_str(), width * fractions[3] / divisor, DT_LEFT},
    };
    DrawColumns(group.List, row, columns, 4, GetList(group).CanEdit(row.Index), false);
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

void TExtensionBlockForm::ColorFormatsFollow(ListGroup::Change change) {
    ColorFormatListClass &formats = Block->GetColorFormats();
    if (change == ListGroup::Change::Reset) {
        formats.Reset();
    } else if (change == ListGroup::Change::DeleteAll ||
               !Block->GetCEADataList().HasHDMISupport()) {
        formats.SetYCbCr422(false);
        formats.SetYCbCr444(false);
    }
}

void TExtensionBlockForm::DetailedAddButtonClick() {
    Detailed.AddIn<TDetailedResolutionForm>(this, ReferenceResolution);
}

void TExtensionBlockForm::DetailedEditButtonClick() {
    Detailed.EditIn<TDetailedResolutionForm>(this, DetailedResolutionClass(0));
}

void TExtensionBlockForm::StandardAddButtonClick() {
    Standard.AddIn<TStandardResolutionForm>(this, StandardResolutionClass());
}

void TExtensionBlockForm::StandardEditButtonClick() {
    Standard.EditIn<TStandardResolutionForm>(this, StandardResolutionClass());
}

void TExtensionBlockForm::CEADataAddButtonClick() {
    AddCEADataClass choice;
    choice.SetBytesLeft(Block->GetBytesLeft());
    if (!EditInWindow<TAddCEADataForm>(this, choice)) return;
    EditCEAData(choice.GetChoice(), -1);
}

void TExtensionBlockForm::CEADataEditButtonClick() {
    int s = CEADataListBox.GetItemIndex();
    int choice = AddCEADataClass::EditChoiceOf(Block->GetCEADataList().GetKind(s));
    if (choice >= 0) EditCEAData(choice, s);
}

// A 2.x section offers and edits its own kinds.
void TExtensionBlockForm::DIDDataAddButtonClick() {
    if (Block->GetDIDDataList().IsVersion2()) {
        AddDID2DataClass choice;
        choice.SetBytesLeft(Block->GetBytesLeft());
        if (!EditInWindow<TAddDID2DataForm>(this, choice)) return;
        EditDID2Data(choice.GetChoice(), -1);
        return;
    }
    AddDIDDataClass choice;
    choice.SetBytesLeft(Block->GetBytesLeft());
    if (!EditInWindow<TAddDIDDataForm>(this, choice)) return;
    EditDIDData(choice.GetChoice(), -1);
}

void TExtensionBlockForm::DIDDataEditButtonClick() {
    int s = DIDDataListBox.GetItemIndex();
    DIDDataListClass &list = Block->GetDIDDataList();
    if (!list.CanEdit(s)) return;
    if (list.IsVersion2()) {
        int choice = AddDID2DataClass::EditChoiceOf(list.GetKind(s));
        if (choice >= 0) EditDID2Data(choice, s);
        return;
    }
    int choice = AddDIDDataClass::EditChoiceOf(list.GetKind(s));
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
    case AddCEADataClass::TypeVIITiming: {
        // One timing, in the list window of the DisplayID timings.
        DIDDetailedResolutionListClass element(DIDDetailedResolutionListClass::CTACapacity,
                                               DIDDetailedResolutionListClass::CTATypeVII);
        if (adding) element.SetMaxSize(room + CEAHeaderSize - CEATypeVII::HeaderSize);
        prepare(element);
        edit(Type<TDIDDetailedResolutionListForm>(), element, ReferenceResolution);
        break;
    }
    default: break;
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
    std::string kind = KindName<AddDIDDataClass>(choice);
    switch (choice) {
    case AddDIDDataClass::DetailedResolutions: EditDIDTimings(kind, row); break;
    case AddDIDDataClass::TiledDisplayTopology: EditTiledTopology(kind, row); break;
    default: break;
    }
}

// The 2.x kinds by the choices of their add window.
void TExtensionBlockForm::EditDID2Data(int choice, int row) {
    DIDDataListClass &list = Block->GetDIDDataList();
    std::string kind = KindName<AddDID2DataClass>(choice);
    auto edit = [&](auto window, auto &element) {
        using Window = typename decltype(window)::type;
        if (row >= 0) list.Get(row, element);
        if (EditAndStore<Window>(
                this, kind, [&] { return StoreData(DIDData, element, row); }, element))
            ShowStored(DIDData, row);
    };
    switch (choice) {
    case AddDID2DataClass::DetailedResolutions: EditDIDTimings(kind, row); break;
    case AddDID2DataClass::RangeLimits: {
        DynamicRangeLimitsClass element;
        edit(Type<TDynamicRangeLimitsForm>(), element);
        break;
    }
    case AddDID2DataClass::TiledDisplayTopology: EditTiledTopology(kind, row); break;
    case AddDID2DataClass::AdaptiveSync: {
        AdaptiveSyncClass element;
        edit(Type<TAdaptiveSyncForm>(), element);
        break;
    }
    default: break;
    }
}

// Type I timings in a 1.x section, type VII in 2.x; a new block is given the room left after
// its header.
void TExtensionBlockForm::EditDIDTimings(const std::string &kind, int row) {
    DIDDataListClass &list = Block->GetDIDDataList();
    DIDDetailedResolutionListClass element(
        DIDDetailedResolutionListClass::BlockCapacity,
        static_cast<DIDDetailedResolutionListClass::Form>(list.GetTimingForm()));
    if (row < 0)
        element.SetMaxSize(Block->GetBytesLeft() - DIDHeaderSize);
    else
        list.Get(row, element);
    if (EditAndStore<TDIDDetailedResolutionListForm>(
            this, kind, [&] { return StoreData(DIDData, element, row); }, element,
            ReferenceResolution))
        ShowStored(DIDData, row);
}

// A new topology takes the display's reference size, product and serial number; an edited one
// the display's product as the ID its Reset returns to. Encoded as the section's version.
void TExtensionBlockForm::EditTiledTopology(const std::string &kind, int row) {
    DIDDataListClass &list = Block->GetDIDDataList();
    TiledDisplayTopologyClass element(list.IsVersion2() ? TiledDisplayTopologyClass::Version2
                                                        : TiledDisplayTopologyClass::Version1);
    char productID[TextSize] = "";
    DisplayProperties.GetProductID(productID, sizeof productID);
    if (row < 0) {
        element.SetHSize(ReferenceResolution.GetHActive());
        element.SetVSize(ReferenceResolution.GetVActive());
        element.SetProductOfDisplay(productID);
        element.SetSerialID(DisplayProperties.GetSerialID());
    } else {
        list.Get(row, element);
        element.SetDefaultProductOfDisplay(productID);
    }
    if (EditAndStore<TTiledDisplayTopologyForm>(
            this, kind, [&] { return StoreData(DIDData, element, row); }, element))
        ShowStored(DIDData, row);
}
