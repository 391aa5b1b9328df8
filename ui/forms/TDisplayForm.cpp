#include "ui/forms/TDisplayForm.h"

#include "model/DisplayClass.h"
#include "model/EstablishedResolutionListClass.h"
#include "model/ExtensionBlockClass.h"
#include "model/StandardResolutionClass.h"
#include "store/BackupFolderClass.h"
#include "store/DisplayListClass.h"
#include "store/ProgramTexts.h"
#include "ui/ExportFileDialog.h"
#include "ui/ImportFileDialog.h"
#include "ui/ResourceIds.h"
#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/forms/TExtensionBlockForm.h"
#include "ui/forms/TPropertiesForm.h"
#include "ui/forms/TStandardResolutionForm.h"
#include "ui/window/Application.h"
#include "ui/window/MessageDialog.h"

#include <algorithm>

namespace {

const int TextSize = 256;

const char EstablishedCaption[] = " Established resolutions ";
const char DetailedCaption[] = " Detailed resolutions ";
const char StandardCaption[] = " Standard resolutions ";
const char ExtensionCaption[] = " Extension blocks ";

// Rows each list shows; the standard list shows two columns of them.
const int DetailedRows = 4;
const int StandardRows = 8;
const int StandardColumns = 2;
const int ExtensionRows = 3;

// The established check boxes in the order they stand under their labels: the bit each one
// sets (its caption is the bit's text) and its label.
struct EstablishedMode {
    int Tag;
    int Label;
};
const EstablishedMode EstablishedModes[] = {
    {2, 0}, {4, 0}, {5, 0}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {12, 2}, {13, 2}, {14, 2}, {15, 3},
};

std::string CaptionOf(const EstablishedMode &mode) {
    char text[32] = "";
    EstablishedResolutionListClass::GetBitText(mode.Tag, text, sizeof text);
    return text;
}
const int EstablishedCount = sizeof EstablishedModes / sizeof EstablishedModes[0];
const char *const EstablishedLabelCaptions[] = {"640x480 (4:3)", "800x600 (4:3)", "1024x768 (4:3)",
                                                "1280x1024 (5:4)"};

const char ErrorTitle[] = "Error";
const char BackupTitle[] = "Zentrel";

} // namespace

TDisplayForm::TDisplayForm(DisplayListClass &displays, const ProgramVariant &variant)
    : TCommonForm(nullptr, variant.Caption, false), Displays(displays), Variant(variant),
      Detailed(DetailedGroupBox, DetailedListBox, DetailedAddButton, DetailedEditButton,
               DetailedDeleteButton, DetailedDeleteAllButton, DetailedResetButton,
               DetailedUpButton, DetailedDownButton, DetailedCaption),
      Standard(StandardGroupBox, StandardListBox, StandardAddButton, StandardEditButton,
               StandardDeleteButton, StandardDeleteAllButton, StandardResetButton,
               StandardUpButton, StandardDownButton, StandardCaption, StandardColumns),
      Extension(ExtensionGroupBox, ExtensionListBox, ExtensionAddButton, ExtensionEditButton,
                ExtensionDeleteButton, ExtensionDeleteAllButton, ExtensionResetButton,
                ExtensionUpButton, ExtensionDownButton, ExtensionCaption),
      EstablishedBoxes{&EstablishedCheckBox2,  &EstablishedCheckBox4,  &EstablishedCheckBox5,
                       &EstablishedCheckBox6,  &EstablishedCheckBox7,  &EstablishedCheckBox8,
                       &EstablishedCheckBox9,  &EstablishedCheckBox12, &EstablishedCheckBox13,
                       &EstablishedCheckBox14, &EstablishedCheckBox15},
      EstablishedLabels{&EstablishedLabel1, &EstablishedLabel2, &EstablishedLabel3,
                        &EstablishedLabel4} {
    CreateControls();
    OnShow = [this] { FormShow(); };
    // The close box ends the program without saving, as Cancel does.
    OnClose = [] { Application::Terminate(); };
}

// ---- Creation ----

void TDisplayForm::CreateControls() {
    DisplayComboBox.Create(*this);
    DisplayComboBox.OnChange = [this] { DisplayComboBoxChange(); };
    struct Button {
        PushButton &Control;
        const char *Caption;
        void (TDisplayForm::*Handler)();
    };
    const Button displayButtons[] = {
        {DisplayEditButton, "Edit...", &TDisplayForm::DisplayEditButtonClick},
        {DisplayCopyButton, "Copy", &TDisplayForm::DisplayCopyButtonClick},
        {DisplayPasteButton, "Paste", &TDisplayForm::DisplayPasteButtonClick},
        {DisplayDeleteButton, "Delete", &TDisplayForm::DisplayDeleteButtonClick},
    };
    for (const Button &b : displayButtons) {
        b.Control.Create(*this, b.Caption);
        auto handler = b.Handler;
        b.Control.OnClick = [this, handler] { (this->*handler)(); };
    }

    EstablishedGroupBox.Create(*this, EstablishedCaption);
    int mode = 0;
    for (int label = 0; label < 4; label++) {
        EstablishedLabels[label]->Create(*this, EstablishedLabelCaptions[label]);
        EstablishedLabels[label]->SetOwnFont("Arial", -M.Ascent, true);
        for (; mode < EstablishedCount && EstablishedModes[mode].Label == label; mode++) {
            CheckBox &box = *EstablishedBoxes[mode];
            box.Create(*this, CaptionOf(EstablishedModes[mode]));
            box.OnClick = [this, &box] { EstablishedCheckBoxClick(box); };
        }
    }
    const Button establishedButtons[] = {
        {EstablishedAllButton, "All", &TDisplayForm::EstablishedAllButtonClick},
        {EstablishedNoneButton, "None", &TDisplayForm::EstablishedNoneButtonClick},
        {EstablishedResetButton, "Reset", &TDisplayForm::EstablishedResetButtonClick},
    };
    for (const Button &b : establishedButtons) {
        b.Control.Create(*this, b.Caption);
        auto handler = b.Handler;
        b.Control.OnClick = [this, handler] { (this->*handler)(); };
    }

    Detailed.Create(*this);
    DetailedListBox.OnDrawRow = [this](ListRow &row) { DetailedListBoxDrawItem(row); };
    DetailedListBox.OnMouseDown = [this] { DetailedListBoxClick(); };
    DetailedListBox.OnClick = [this] { DetailedListBoxSelect(); };
    DetailedListBox.OnDoubleClick = [this] { DetailedListBoxDoubleClick(); };
    DetailedAddButton.OnClick = [this] { DetailedAddButtonClick(); };
    DetailedEditButton.OnClick = [this] { DetailedEditButtonClick(); };
    DetailedDeleteButton.OnClick = [this] { DetailedDeleteButtonClick(); };
    DetailedDeleteAllButton.OnClick = [this] { DetailedDeleteAllButtonClick(); };
    DetailedResetButton.OnClick = [this] { DetailedResetButtonClick(); };
    DetailedUpButton.OnClick = [this] { DetailedUpButtonClick(); };
    DetailedDownButton.OnClick = [this] { DetailedDownButtonClick(); };

    Standard.Create(*this);
    StandardListBox.OnDrawRow = [this](ListRow &row) { StandardListBoxDrawItem(row); };
    StandardListBox.OnMouseDown = [this] { StandardListBoxClick(); };
    StandardListBox.OnClick = [this] { StandardListBoxSelect(); };
    StandardListBox.OnDoubleClick = [this] { StandardListBoxDoubleClick(); };
    StandardAddButton.OnClick = [this] { StandardAddButtonClick(); };
    StandardEditButton.OnClick = [this] { StandardEditButtonClick(); };
    StandardDeleteButton.OnClick = [this] { StandardDeleteButtonClick(); };
    StandardDeleteAllButton.OnClick = [this] { StandardDeleteAllButtonClick(); };
    StandardResetButton.OnClick = [this] { StandardResetButtonClick(); };
    StandardUpButton.OnClick = [this] { StandardUpButtonClick(); };
    StandardDownButton.OnClick = [this] { StandardDownButtonClick(); };

    Extension.Create(*this);
    ExtensionListBox.OnDrawRow = [this](ListRow &row) { ExtensionListBoxDrawItem(row); };
    ExtensionListBox.OnMouseDown = [this] { ExtensionListBoxClick(); };
    ExtensionListBox.OnClick = [this] { ExtensionListBoxSelect(); };
    ExtensionListBox.OnDoubleClick = [this] { ExtensionListBoxDoubleClick(); };
    ExtensionAddButton.OnClick = [this] { ExtensionAddButtonClick(); };
    ExtensionEditButton.OnClick = [this] { ExtensionEditButtonClick(); };
    ExtensionDeleteButton.OnClick = [this] { ExtensionDeleteButtonClick(); };
    ExtensionDeleteAllButton.OnClick = [this] { ExtensionDeleteAllButtonClick(); };
    ExtensionResetButton.OnClick = [this] { ExtensionResetButtonClick(); };
    ExtensionUpButton.OnClick = [this] { ExtensionUpButtonClick(); };
    ExtensionDownButton.OnClick = [this] { ExtensionDownButtonClick(); };

    const Button formButtons[] = {
        {DisplayImportButton, "Import...", &TDisplayForm::DisplayImportButtonClick},
        {DisplayExportButton, "Export...", &TDisplayForm::DisplayExportButtonClick},
        {FormOKButton, "OK", &TDisplayForm::FormOKButtonClick},
        {FormCancelButton, "Cancel", &TDisplayForm::FormCancelButtonClick},
    };
    for (const Button &b : formButtons) {
        b.Control.Create(*this, b.Caption);
        auto handler = b.Handler;
        b.Control.OnClick = [this, handler] { (this->*handler)(); };
    }
    FormOKButton.SetDefault();
    FormCancelButton.SetCancel();
}

bool TDisplayForm::FormCreate() {
    if (!Displays.Load()) {
        MessageDialog::ShowError(nullptr, ProgramText::LoadFailed, ErrorTitle);
        return false;
    }
    if (Displays.GetCount() == 0) {
        MessageDialog::ShowError(nullptr, ProgramText::NoDisplays, ErrorTitle);
        return false;
    }
    // Queued: the window is still shown and filled before the loop ends the program.
    if (Variant.EndAfterLoad) Application::Terminate();
    Current = Displays.Get(0);
    LayoutControls();
    return true;
}

// ---- Layout ----

void TDisplayForm::LayoutControls() {
    // Column widths: the established group fits its widest caption and its three buttons; the
    // list groups fit the list width and a row of five buttons with the two arrows.
    int establishedInner = 3 * M.ButtonWidth + 2 * M.SmallGap;
    for (int i = 0; i < EstablishedCount; i++)
        establishedInner =
            std::max(establishedInner, TextWidth(CaptionOf(EstablishedModes[i])) + M.CheckBoxExtra);
    for (Label *label : EstablishedLabels)
        establishedInner = std::max(establishedInner, label->GetTextWidth());
    int establishedWidth = establishedInner + 2 * M.GroupInset;
    int groupWidth = ListGroup::GetListWidth(*this) + 2 * M.GroupInset;

    int left = M.Unit;
    int rightLeft = left + establishedWidth + M.Unit;
    int rightEdge = rightLeft + groupWidth;

    // Top row: the display list and its buttons, right-aligned with the groups.
    int top = M.Unit;
    PushButton *displayButtons[] = {&DisplayEditButton, &DisplayCopyButton, &DisplayPasteButton,
                                    &DisplayDeleteButton};
    int x = rightEdge - 4 * M.ButtonWidth - 3 * M.SmallGap;
    DisplayComboBox.SetBounds(left, top, x - M.SmallGap - left, M.EditHeight + 12 * M.TextHeight);
    DisplayComboBox.SetFieldHeight(M.EditHeight);
    for (PushButton *button : displayButtons) {
        button->SetBounds(x, top, M.ButtonWidth, M.ButtonHeight);
        CenterCaption(*button, TextWidth(button->GetText()));
        x += M.ButtonWidth + M.SmallGap;
    }
    DeleteCaption = "Delete";

    // The list groups stacked on the right.
    int groupTop = top + M.EditHeight + M.Unit;
    int bottom = Detailed.Layout(*this, rightLeft, groupTop, groupWidth, ListHeight(DetailedRows));
    bottom = Standard.Layout(*this, rightLeft, bottom + M.GroupCaptionGap, groupWidth,
                             ListHeight(StandardRows));
    bottom = Extension.Layout(*this, rightLeft, bottom + M.GroupCaptionGap, groupWidth,
                              ListHeight(ExtensionRows));

    // The established group at full height: each label with its check boxes, the buttons at
    // the bottom.
    int inner = left + M.GroupInset;
    int y = groupTop + M.GroupTop;
    int mode = 0;
    for (int label = 0; label < 4; label++) {
        Label &caption = *EstablishedLabels[label];
        caption.SetPosition(inner, y);
        caption.AutoSize();
        y += caption.GetHeight() + M.LabelGap;
        for (; mode < EstablishedCount && EstablishedModes[mode].Label == label; mode++) {
            CheckBox &box = *EstablishedBoxes[mode];
            box.SetBounds(inner, y, establishedInner, M.CheckBoxHeight);
            y += M.CheckBoxHeight;
        }
        y += M.SmallGap;
    }
    int buttonTop = std::max(y, bottom - M.GroupBottom - M.ButtonHeight);
    bottom = buttonTop + M.ButtonHeight + M.GroupBottom;
    x = inner;
    for (PushButton *button :
         {&EstablishedAllButton, &EstablishedNoneButton, &EstablishedResetButton}) {
        button->SetBounds(x, buttonTop, M.ButtonWidth, M.ButtonHeight);
        CenterCaption(*button, TextWidth(button->GetText()));
        x += M.ButtonWidth + M.SmallGap;
    }
    EstablishedGroupBox.SetBounds(left, groupTop, establishedWidth, bottom - groupTop);

    // Import and Export at the bottom left, OK and Cancel at the bottom right, their frames
    // reaching as far out as the group frames above them.
    int buttonRowTop = bottom + M.Unit;
    int gap = M.Unit + M.FrameAdjust1 + M.FrameAdjust2;
    int importLeft = left + M.FrameAdjust1;
    DisplayImportButton.SetBounds(importLeft, buttonRowTop, M.FormButtonWidth, M.FormButtonHeight);
    DisplayExportButton.SetBounds(importLeft + M.FormButtonWidth + gap, buttonRowTop,
                                  M.FormButtonWidth, M.FormButtonHeight);
    CenterCaption(DisplayImportButton, TextWidth(DisplayImportButton.GetText()));
    CenterCaption(DisplayExportButton, TextWidth(DisplayExportButton.GetText()));
    PlaceFormButtons(FormOKButton, FormCancelButton, rightEdge, buttonRowTop);

    SetClientSize(rightEdge + M.Unit, buttonRowTop + M.FormButtonHeight + M.Unit);
    CenterOnScreen();
}

// ---- Refreshing ----

void TDisplayForm::FormShow() {
    FillDisplayComboBox();
    DisplayComboBox.SetItemIndex(0);
    Refresh(nullptr, -1);
}

void TDisplayForm::FillDisplayComboBox() {
    int selected = DisplayComboBox.GetItemIndex();
    // All lines at once: a line's number among equal captions depends on the other records.
    DisplayComboBox.SetLines(Displays.GetTexts());
    DisplayComboBox.SetItemIndex(selected);
}

void TDisplayForm::Refresh(GroupBox *group, int row) {
    Updating = true;
    RefreshDisplayButtons();
    if (!group || group == &EstablishedGroupBox) RefreshEstablished();
    if (!group || group == &DetailedGroupBox) {
        RefreshCaption(Detailed);
        FillDetailedList(row);
        RefreshListButtons(Detailed);
        RefreshCaption(Standard);
        RefreshListButtons(Standard);
    }
    if (!group || group == &StandardGroupBox) {
        RefreshCaption(Detailed);
        FillDetailedList(DetailedListBox.GetItemIndex());
        RefreshListButtons(Detailed);
        RefreshCaption(Standard);
        FillStandardList(row);
        RefreshListButtons(Standard);
    }
    if (!group || group == &ExtensionGroupBox) {
        RefreshCaption(Extension);
        FillExtensionList(row);
        RefreshListButtons(Extension);
    }
    if (!group) {
        DisplayImportButton.SetEnabled(Current->IsKept());
        DisplayExportButton.SetEnabled(Current->IsKept());
    }
    Updating = false;
}

void TDisplayForm::SetDeleteCaption(const std::string &caption) {
    if (caption == DeleteCaption) return;
    DeleteCaption = caption;
    DisplayDeleteButton.SetText(caption);
    CenterCaption(DisplayDeleteButton, TextWidth(caption));
}

void TDisplayForm::RefreshDisplayButtons() {
    bool kept = Current->IsKept();
    DisplayEditButton.SetEnabled(kept);
    DisplayCopyButton.SetEnabled(kept && Current->CanCopy());
    DisplayPasteButton.SetEnabled(kept && Current->CanPaste());
    SetDeleteCaption(kept ? "Delete" : "Keep");
    DisplayDeleteButton.SetEnabled(true);
}

void TDisplayForm::RefreshEstablished() {
    bool kept = Current->IsKept();
    COLORREF color = GetSysColor(kept ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    for (Label *label : EstablishedLabels)
        label->SetTextColor(color);
    EstablishedResolutionListClass &bits = Current->GetEstablishedResolutions();
    for (int i = 0; i < EstablishedCount; i++) {
        EstablishedBoxes[i]->SetEnabled(kept);
        EstablishedBoxes[i]->SetChecked(kept && bits.GetBit(EstablishedModes[i].Tag));
    }
    EstablishedAllButton.SetEnabled(kept && bits.CanSelectAll());
    EstablishedNoneButton.SetEnabled(kept && bits.CanSelectNone());
    EstablishedResetButton.SetEnabled(kept && bits.CanReset());
}

void TDisplayForm::RefreshCaption(ListGroup &group) {
    char text[TextSize];
    if (!Current->IsKept())
        group.Group.SetText(group.Caption);
    else if (GetList(group).GetSlotsLeftText(group.Caption, text, sizeof text))
        group.Group.SetText(text);
}

void TDisplayForm::RefreshListButtons(ListGroup &group) {
    if (Current->IsKept())
        group.RefreshButtons(GetList(group));
    else
        group.DisableButtons();
}

// The rows show the four descriptor slots as the EDID will hold them: the resolutions, the
// slots taken by standard resolutions, then the properties' descriptors.
void TDisplayForm::FillDetailedList(int row) {
    ListBox &box = DetailedListBox;
    box.Clear();
    if (!Current->IsKept()) {
        Detailed.SetListEnabled(false);
        return;
    }
    DetailedResolutionListClass &list = Current->GetDetailedResolutions();
    bool usable = list.GetCapacity() > 0;
    Detailed.SetListEnabled(usable);
    if (!usable) row = -1;
    char text[TextSize];
    DetailedResolutionClass resolution(0);
    int resolutions = 0;
    for (; list.Get(resolutions, resolution); resolutions++)
        if (resolution.GetText(text, sizeof text, GetDash())) box.Add(text);
    PropertiesClass &properties = Current->GetProperties();
    if (resolutions == 0 && properties.GetSlotsNeeded() < list.GetCapacity())
        box.Add("No detailed resolutions");
    for (int j = 0; Current->GetReservedRowText(j, text, sizeof text); j++)
        box.Add(text);
    for (int j = 0; j < 4 && box.GetCount() <= 3; j++)
        if (properties.GetText(j, text, sizeof text)) box.Add(text);
    box.SetItemIndex(row);
}

void TDisplayForm::FillStandardList(int row) {
    ListBox &box = StandardListBox;
    box.Clear();
    Standard.SetListEnabled(Current->IsKept());
    if (!Current->IsKept()) return;
    StandardResolutionListClass &list = Current->GetStandardResolutions();
    char text[TextSize];
    StandardResolutionClass resolution;
    for (int i = 0; list.Get(i, resolution); i++)
        if (resolution.GetText(text, sizeof text)) box.Add(text);
    if (box.GetCount() == 0) box.Add("No standard resolutions");
    box.SetItemIndex(row);
}

void TDisplayForm::FillExtensionList(int row) {
    ListBox &box = ExtensionListBox;
    box.Clear();
    Extension.SetListEnabled(Current->IsKept());
    if (!Current->IsKept()) return;
    ExtensionBlockListClass &list = Current->GetExtensionBlocks();
    char text[TextSize];
    ExtensionBlockClass block;
    for (int i = 0; list.Get(i, block); i++)
        if (block.GetText(text, sizeof text)) box.Add(text);
    if (box.GetCount() == 0) box.Add("No extension blocks");
    box.SetItemIndex(row);
}

ListClass &TDisplayForm::GetList(ListGroup &group) {
    if (&group == &Detailed) return Current->GetDetailedResolutions();
    if (&group == &Standard) return Current->GetStandardResolutions();
    return Current->GetExtensionBlocks();
}

int TDisplayForm::GetTag(const CheckBox &box) const {
    for (int i = 0; i < EstablishedCount; i++)
        if (EstablishedBoxes[i] == &box) return EstablishedModes[i].Tag;
    return -1;
}

// ---- Row drawing: rows that cannot be edited are grey ----

void TDisplayForm::DetailedListBoxDrawItem(ListRow &row) {
    bool normal = Current->GetDetailedResolutions().CanEdit(row.Index);
    DrawItem(DetailedListBox, row, DetailedListBox.GetRow(row.Index).c_str(), normal, false);
}

void TDisplayForm::StandardListBoxDrawItem(ListRow &row) {
    StandardResolutionClass resolution;
    bool normal =
        Current->GetStandardResolutions().Get(row.Index, resolution) && resolution.IsTableMode();
    DrawItem(StandardListBox, row, StandardListBox.GetRow(row.Index).c_str(), normal, false);
}

void TDisplayForm::ExtensionListBoxDrawItem(ListRow &row) {
    ExtensionBlockClass block;
    bool normal = Current->GetExtensionBlocks().Get(row.Index, block) && block.HasEditableContent();
    DrawItem(ExtensionListBox, row, ExtensionListBox.GetRow(row.Index).c_str(), normal, false);
}

// ---- Selection by mouse: a click on the selected row deselects it ----

void TDisplayForm::ListMouseDown(ListGroup &group) {
    group.MouseDown();
    RefreshListButtons(group);
}

bool TDisplayForm::ListDoubleClick(ListGroup &group) {
    int row = group.DoubleClick();
    RefreshListButtons(group);
    return GetList(group).CanEdit(row);
}

void TDisplayForm::DetailedListBoxClick() {
    ListMouseDown(Detailed);
}
void TDisplayForm::DetailedListBoxSelect() {
    RefreshListButtons(Detailed);
}
void TDisplayForm::StandardListBoxClick() {
    ListMouseDown(Standard);
}
void TDisplayForm::StandardListBoxSelect() {
    RefreshListButtons(Standard);
}
void TDisplayForm::ExtensionListBoxClick() {
    ListMouseDown(Extension);
}
void TDisplayForm::ExtensionListBoxSelect() {
    RefreshListButtons(Extension);
}

void TDisplayForm::DetailedListBoxDoubleClick() {
    if (ListDoubleClick(Detailed)) DetailedEditButtonClick();
    Detailed.EndDoubleClick();
}

void TDisplayForm::StandardListBoxDoubleClick() {
    if (ListDoubleClick(Standard)) StandardEditButtonClick();
    Standard.EndDoubleClick();
}

void TDisplayForm::ExtensionListBoxDoubleClick() {
    if (ListDoubleClick(Extension)) ExtensionEditButtonClick();
    Extension.EndDoubleClick();
}

// ---- List actions ----

void TDisplayForm::ListDelete(ListGroup &group) {
    ListClass &list = GetList(group);
    int s = group.List.GetItemIndex();
    list.Delete(s);
    Refresh(&group.Group, s < GetList(group).GetCount() ? s : -1);
}

void TDisplayForm::ListDeleteAll(ListGroup &group) {
    GetList(group).DeleteAll();
    Refresh(&group.Group, -1);
}

void TDisplayForm::ListReset(ListGroup &group) {
    GetList(group).Reset();
    Refresh(&group.Group, -1);
}

void TDisplayForm::ListMove(ListGroup &group, int step) {
    int s = group.List.GetItemIndex();
    GetList(group).Exchange(s, s + step);
    Refresh(&group.Group, s + step);
}

void TDisplayForm::DetailedAddButtonClick() {
    DetailedResolutionClass resolution(0);
    Current->GetNewDetailedResolution(resolution);
    TDetailedResolutionForm form(this);
    form.SetElement(&resolution);
    if (form.ShowModal() != ModalResult::OK) return;
    DetailedResolutionListClass &list = Current->GetDetailedResolutions();
    list.Add(resolution);
    Refresh(&DetailedGroupBox, Current->GetDetailedResolutions().GetCount() - 1);
}

void TDisplayForm::DetailedEditButtonClick() {
    int s = DetailedListBox.GetItemIndex();
    DetailedResolutionClass resolution(0);
    Current->GetDetailedResolutions().Get(s, resolution);
    TDetailedResolutionForm form(this);
    form.SetElement(&resolution);
    if (form.ShowModal() != ModalResult::OK) return;
    Current->GetDetailedResolutions().Set(s, resolution);
    Refresh(&DetailedGroupBox, s);
}

void TDisplayForm::DetailedDeleteButtonClick() {
    ListDelete(Detailed);
}
void TDisplayForm::DetailedDeleteAllButtonClick() {
    ListDeleteAll(Detailed);
}
void TDisplayForm::DetailedResetButtonClick() {
    ListReset(Detailed);
}
void TDisplayForm::DetailedUpButtonClick() {
    ListMove(Detailed, -1);
}
void TDisplayForm::DetailedDownButtonClick() {
    ListMove(Detailed, 1);
}

void TDisplayForm::StandardAddButtonClick() {
    StandardResolutionClass resolution;
    TStandardResolutionForm form(this);
    form.SetElement(&resolution);
    if (form.ShowModal() != ModalResult::OK) return;
    Current->GetStandardResolutions().Add(resolution);
    Refresh(&StandardGroupBox, Current->GetStandardResolutions().GetCount() - 1);
}

void TDisplayForm::StandardEditButtonClick() {
    int s = StandardListBox.GetItemIndex();
    StandardResolutionClass resolution;
    Current->GetStandardResolutions().Get(s, resolution);
    TStandardResolutionForm form(this);
    form.SetElement(&resolution);
    if (form.ShowModal() != ModalResult::OK) return;
    Current->GetStandardResolutions().Set(s, resolution);
    Refresh(&StandardGroupBox, s);
}

void TDisplayForm::StandardDeleteButtonClick() {
    ListDelete(Standard);
}
void TDisplayForm::StandardDeleteAllButtonClick() {
    ListDeleteAll(Standard);
}
void TDisplayForm::StandardResetButtonClick() {
    ListReset(Standard);
}
void TDisplayForm::StandardUpButtonClick() {
    ListMove(Standard, -1);
}
void TDisplayForm::StandardDownButtonClick() {
    ListMove(Standard, 1);
}

// The window edits a scratch block; the record changes only when it closes with OK.
bool TDisplayForm::EditExtensionBlock(ExtensionBlockClass &block) {
    DetailedResolutionClass reference(0);
    PropertiesClass properties;
    TExtensionBlockForm form(this);
    Current->GetNewDetailedResolution(reference);
    Current->CopyPropertiesTo(properties);
    form.SetElement(&block, reference, properties);
    return form.ShowModal() == ModalResult::OK;
}

void TDisplayForm::ExtensionAddButtonClick() {
    ExtensionBlockClass block;
    if (!EditExtensionBlock(block)) return;
    ExtensionBlockListClass &list = Current->GetExtensionBlocks();
    list.Add(block);
    Refresh(&ExtensionGroupBox, Current->GetExtensionBlocks().GetCount() - 1);
}

void TDisplayForm::ExtensionEditButtonClick() {
    int s = ExtensionListBox.GetItemIndex();
    ExtensionBlockClass block;
    Current->GetExtensionBlocks().Get(s, block);
    if (!EditExtensionBlock(block)) return;
    Current->GetExtensionBlocks().Set(s, block);
    Refresh(&ExtensionGroupBox, s);
}

void TDisplayForm::ExtensionDeleteButtonClick() {
    ListDelete(Extension);
}
void TDisplayForm::ExtensionDeleteAllButtonClick() {
    ListDeleteAll(Extension);
}
void TDisplayForm::ExtensionResetButtonClick() {
    ListReset(Extension);
}
void TDisplayForm::ExtensionUpButtonClick() {
    ListMove(Extension, -1);
}
void TDisplayForm::ExtensionDownButtonClick() {
    ListMove(Extension, 1);
}

// ---- Established resolutions ----

void TDisplayForm::EstablishedCheckBoxClick(CheckBox &box) {
    if (Updating) return;
    Current->GetEstablishedResolutions().SetBit(GetTag(box), box.IsChecked());
    Refresh(&EstablishedGroupBox, -1);
}

void TDisplayForm::EstablishedAllButtonClick() {
    Current->GetEstablishedResolutions().SelectAll();
    Refresh(&EstablishedGroupBox, -1);
}

void TDisplayForm::EstablishedNoneButtonClick() {
    Current->GetEstablishedResolutions().SelectNone();
    Refresh(&EstablishedGroupBox, -1);
}

void TDisplayForm::EstablishedResetButtonClick() {
    Current->GetEstablishedResolutions().Reset();
    Refresh(&EstablishedGroupBox, -1);
}

// ---- Display actions ----

void TDisplayForm::DisplayComboBoxChange() {
    if (Updating) return;
    DisplayClass *chosen = Displays.Get(DisplayComboBox.GetItemIndex());
    if (!chosen) return;
    Current = chosen;
    Refresh(nullptr, -1);
}

void TDisplayForm::DisplayEditButtonClick() {
    PropertiesClass properties;
    Current->CopyPropertiesTo(properties);
    TPropertiesForm form(this);
    form.SetElement(&properties);
    if (form.ShowModal() != ModalResult::OK) return;
    Current->AssignProperties(properties);
    FillDisplayComboBox();
    Updating = true;
    RefreshDisplayButtons();
    FillDetailedList(-1);
    RefreshListButtons(Detailed);
    Updating = false;
}

void TDisplayForm::DisplayCopyButtonClick() {
    Current->Copy();
    RefreshDisplayButtons();
}

void TDisplayForm::DisplayPasteButtonClick() {
    Current->Paste();
    FillDisplayComboBox();
    Refresh(nullptr, -1);
}

void TDisplayForm::DisplayDeleteButtonClick() {
    if (Current->IsKept())
        Current->MarkDelete();
    else
        Current->MarkKeep();
    FillDisplayComboBox();
    Refresh(nullptr, -1);
}

void TDisplayForm::DisplayImportButtonClick() {
    std::string path;
    bool complete = false;
    bool chosen = false;
    RunModal([&] { chosen = ImportFileDialog::Show(GetHandle(), path, complete); });
    if (!chosen) return;
    ImportResult imported = Current->Import(path.c_str(), complete);
    if (imported != ImportResult::Imported)
        MessageDialog::ShowError(this, ImportFile::GetFailureText(imported, "\n"), "Import");
    FillDisplayComboBox();
    Refresh(nullptr, -1);
}

void TDisplayForm::DisplayExportButtonClick() {
    std::string path, model;
    int format = 0;
    bool chosen = false;
    RunModal([&] { chosen = ExportFileDialog::Show(GetHandle(), path, format, model); });
    if (!chosen) return;
    if (!Current->Export(path.c_str(), format, model.c_str()))
        MessageDialog::ShowError(this, ProgramText::ExportFailed, "Export");
}

// Every value the save replaces or creates is backed up first; without a backup the user
// decides whether to save at all.
void TDisplayForm::FormOKButtonClick() {
    BackupFolderClass &folder = BackupFolderClass::GetSystem();
    if (Displays.Backup(folder) < 0 &&
        !MessageDialog::AskWarning(
            this, ProgramText::BackupFailed + folder.GetPath() + ProgramText::SaveWithoutBackup,
            BackupTitle))
        return;
    if (!Displays.Save()) {
        MessageDialog::ShowError(this, ProgramText::SaveFailed, ErrorTitle);
        Application::Terminate(1);
        return;
    }
    Application::Terminate();
}

void TDisplayForm::FormCancelButtonClick() {
    Application::Terminate();
}
