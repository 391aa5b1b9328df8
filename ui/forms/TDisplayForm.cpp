/*
 * Runs the main window: it loads the display list, keeps one record as Current, and shows that
 * record's established resolution bits as check boxes and its detailed, standard and extension
 * lists through three ListGroup objects. Control events go to handlers that change Current through
 * its own methods and then call Refresh, either for everything or for one group. Refresh rebuilds
 * the controls from the record under the Updating flag, so the guarded handlers ignore events
 * raised meanwhile. FormCreate must succeed before the window is shown: it loads the records, sets
 * Current to the first one and lays the window out, and FormShow then fills the combo box. OK
 * backs up, may show a review and saves every display before ending the program; Cancel and the
 * close box end it without saving.
 */
#include "ui/forms/TDisplayForm.h"

#include "model/DisplayClass.h"
#include "model/EstablishedResolutionListClass.h"
#include "model/ExtensionBlockClass.h"
#include "model/ListRows.h"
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
#include "ui/forms/TSaveReviewForm.h"
#include "ui/forms/TStandardResolutionForm.h"
#include "ui/window/Application.h"
#include "ui/window/MessageDialog.h"

#include <algorithm>

namespace {

const char EstablishedCaption[] = " Established resolutions ";

// Rows each list shows; the standard list shows two columns of them.
const int DetailedRows = 4;
const int StandardRows = 8;
const int StandardColumns = 2;
const int ExtensionRows = 3;
// Rows the open display list shows before it scrolls.
const int DisplayListRows = 11;

// The established check boxes in the order they stand under their labels: the bit each one
// sets (its caption is the bit's text) and its label.
struct EstablishedMode {
    // The bit number that GetBitText, GetBit and SetBit receive for this box.
    int Tag;
    // Index into EstablishedLabels and EstablishedLabelCaptions, 0 to 3.
    int Label;
};
// Entry i belongs to EstablishedBoxes[i], so both lists must keep the same order. Entries must
// also be grouped by ascending Label, because CreateControls and Layout walk them with one running
// index that moves on only while Label matches the current label. An entry out of that order would
// never be created or placed.
const EstablishedMode EstablishedModes[] = {
    {2, 0}, {4, 0}, {5, 0}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {12, 2}, {13, 2}, {14, 2}, {15, 3},
};

// The buffer size goes to GetBitText as its limit, so each caption comes from a 32-char buffer.
std::string CaptionOf(const EstablishedMode &mode) {
    char text[32] = "";
    EstablishedResolutionListClass::GetBitText(mode.Tag, text, sizeof text);
    return text;
}
// Works out to 11, which must equal the length of EstablishedBoxes and of its initializer in the
// constructor.
const int EstablishedCount = sizeof EstablishedModes / sizeof EstablishedModes[0];
// One caption per Label value; the loops in CreateControls and Layout run over exactly these four.
const char *const EstablishedLabelCaptions[] = {"640x480 (4:3)", "800x600 (4:3)", "1024x768 (4:3)",
                                                "1280x1024 (5:4)"};

const char ErrorTitle[] = "Error";
const char BackupTitle[] = "Zentrel";

} // namespace

// Each ListGroup gets references to its own controls and its caption, and Standard also gets the
// column count. Only controls are built here; layout waits for FormCreate, after the displays have
// loaded.
TDisplayForm::TDisplayForm(DisplayListClass &displays, const ProgramVariant &variant)
    : TCommonForm(nullptr, variant.Caption, false), Displays(displays), Variant(variant),
      Detailed(DetailedGroupBox, DetailedListBox, DetailedAddButton, DetailedEditButton,
               DetailedDeleteButton, DetailedDeleteAllButton, DetailedResetButton, DetailedUpButton,
               DetailedDownButton, ListRows::DetailedCaption),
      Standard(StandardGroupBox, StandardListBox, StandardAddButton, StandardEditButton,
               StandardDeleteButton, StandardDeleteAllButton, StandardResetButton, StandardUpButton,
               StandardDownButton, ListRows::StandardCaption, StandardColumns),
      Extension(ExtensionGroupBox, ExtensionListBox, ExtensionAddButton, ExtensionEditButton,
                ExtensionDeleteButton, ExtensionDeleteAllButton, ExtensionResetButton,
                ExtensionUpButton, ExtensionDownButton, ListRows::ExtensionCaption),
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
    DisplayEditButton.Create(*this, "Edit...");
    DisplayEditButton.OnClick = [this] { DisplayEditButtonClick(); };
    DisplayCopyButton.Create(*this, "Copy");
    DisplayCopyButton.OnClick = [this] { DisplayCopyButtonClick(); };
    DisplayPasteButton.Create(*this, "Paste");
    DisplayPasteButton.OnClick = [this] { DisplayPasteButtonClick(); };
    DisplayDeleteButton.Create(*this, "Delete");
    DisplayDeleteButton.OnClick = [this] { DisplayDeleteButtonClick(); };

    // The running index `mode` is shared across labels, so each label is created and then
    // immediately followed by its own check boxes. Example: label 0 takes modes 0 to 2 (tags 2, 4,
    // 5), and label 1 then starts at mode 3.
    EstablishedGroupBox.Create(*this, EstablishedCaption);
    int mode = 0;
    for (int label = 0; label < 4; label++) {
        EstablishedLabels[label]->Create(*this, EstablishedLabelCaptions[label]);
        EstablishedLabels[label]->SetOwnFont("Arial", -M.Ascent, true);
        for (; mode < EstablishedCount && EstablishedModes[mode].Label == label; mode++) {
            CheckBox &box = *EstablishedBoxes[mode];
            box.Create(*this, CaptionOf(EstablishedModes[mode]));
            // Every box shares one handler; `box` names a member control that lives as long as the
            // form, and GetTag turns it back into its bit.
            box.OnClick = [this, &box] { EstablishedCheckBoxClick(box); };
        }
    }
    EstablishedAllButton.Create(*this, "All");
    EstablishedAllButton.OnClick = [this] { EstablishedAllButtonClick(); };
    EstablishedNoneButton.Create(*this, "None");
    EstablishedNoneButton.OnClick = [this] { EstablishedNoneButtonClick(); };
    EstablishedResetButton.Create(*this, "Reset");
    EstablishedResetButton.OnClick = [this] { EstablishedResetButtonClick(); };

    // ListGroup::Create builds the group's controls; the form then adds its own drawing and
    // Add/Edit handlers. AttachList connects the data source and the refresh callback.
    Detailed.Create(*this);
    DetailedListBox.OnDrawRow = [this](ListRow &row) { DetailedListBoxDrawItem(row); };
    DetailedAddButton.OnClick = [this] { DetailedAddButtonClick(); };
    DetailedEditButton.OnClick = [this] { DetailedEditButtonClick(); };
    AttachList(Detailed, DetailedGroupBox);

    Standard.Create(*this);
    StandardListBox.OnDrawRow = [this](ListRow &row) { StandardListBoxDrawItem(row); };
    StandardAddButton.OnClick = [this] { StandardAddButtonClick(); };
    StandardEditButton.OnClick = [this] { StandardEditButtonClick(); };
    AttachList(Standard, StandardGroupBox);

    Extension.Create(*this);
    ExtensionListBox.OnDrawRow = [this](ListRow &row) { ExtensionListBoxDrawItem(row); };
    ExtensionAddButton.OnClick = [this] { ExtensionAddButtonClick(); };
    ExtensionEditButton.OnClick = [this] { ExtensionEditButtonClick(); };
    AttachList(Extension, ExtensionGroupBox);

    DisplayImportButton.Create(*this, "Import...");
    DisplayImportButton.OnClick = [this] { DisplayImportButtonClick(); };
    DisplayExportButton.Create(*this, "Export...");
    DisplayExportButton.OnClick = [this] { DisplayExportButtonClick(); };
    FormOKButton.Create(*this, "OK");
    FormOKButton.OnClick = [this] { FormOKButtonClick(); };
    FormOKButton.SetDefault();
    FormCancelButton.Create(*this, "Cancel");
    FormCancelButton.OnClick = [this] { FormCancelButtonClick(); };
    FormCancelButton.SetCancel();
}

// Both failures return before Current is set, so Current is set only when there is at least one
// display.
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
    // Index 0 exists because the count was checked above. From here on, the handlers treat Current
    // as non-null.
    Current = Displays.Get(0);
    Layout();
    return true;
}

// ---- Layout ----

void TDisplayForm::Layout() {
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
    // Starts the four buttons so that they, with their three gaps, end exactly at rightEdge.
    // Example: rightEdge 600, ButtonWidth 75 and SmallGap 6 give x = 600 - 300 - 18 = 282. The
    // combo box then fills from left up to 276.
    int x = rightEdge - 4 * M.ButtonWidth - 3 * M.SmallGap;
    PlaceDropDown(DisplayComboBox, left, top, x - M.SmallGap - left, DisplayListRows);
    for (PushButton *button : displayButtons) {
        button->SetBounds(x, top, M.ButtonWidth, M.ButtonHeight);
        CenterCaption(*button, TextWidth(button->GetText()));
        x += M.ButtonWidth + M.SmallGap;
    }
    // Matches the caption the button was created with. SetDeleteCaption compares against this
    // plain text, because after CenterCaption the button's own text no longer equals it.
    DeleteCaption = "Delete";

    // The list groups stacked on the right.
    int groupTop = top + M.EditHeight + M.Unit;
    // Each ListGroup::Layout returns its bottom edge, and the next group starts GroupCaptionGap
    // below it.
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
    // Puts the buttons at whichever is lower: just under the check boxes, or where they make the
    // established group end level with the extension group. Example: y 300, bottom 400,
    // GroupBottom 10 and ButtonHeight 25 give max(300, 365) = 365, so the group ends at 400. With
    // y 420 the group ends at 455, below the right-hand stack.
    int buttonTop = std::max(y, bottom - M.GroupBottom - M.ButtonHeight);
    // From here `bottom` is the established group's bottom edge, which is never above the right
    // column's bottom, so the button row below clears both columns.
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
    // Selects the first line, which matches the Current that FormCreate chose; -1 refreshes every
    // group with no row selected.
    DisplayComboBox.SetItemIndex(0);
    Refresh(nullptr, -1);
}

void TDisplayForm::FillDisplayComboBox() {
    // All lines at once: a line's number among equal captions depends on the other records.
    DisplayComboBox.SetLines(Displays.GetTexts());
}

void TDisplayForm::Refresh(GroupBox *group, int row) {
    // Set for the whole rebuild, so the check-box and combo-box handlers that test it ignore
    // events raised while controls are set here.
    Updating = true;
    RefreshDisplayButtons();
    if (!group || group == &EstablishedGroupBox) RefreshEstablished();
    // The detailed and standard lists share the base block's descriptor slots: a change to
    // either changes both captions and what both lists can still add.
    bool detailed = !group || group == &DetailedGroupBox;
    bool standard = !group || group == &StandardGroupBox;
    if (detailed || standard) {
        RefreshCaption(Detailed);
        // The row belongs only to the group named. Example: Refresh(&StandardGroupBox, 3) refills
        // the detailed list keeping its present selection, then refills the standard list
        // selecting row 3.
        FillDetailedList(detailed ? row : DetailedListBox.GetItemIndex());
        Detailed.RefreshButtons();
        RefreshCaption(Standard);
        // When only the detailed group changed, the standard list keeps its rows; only its caption
        // and buttons are updated.
        if (standard) FillStandardList(row);
        Standard.RefreshButtons();
    }
    if (!group || group == &ExtensionGroupBox) {
        RefreshCaption(Extension);
        FillExtensionList(row);
        Extension.RefreshButtons();
    }
    // Only the full refreshes called after a combo change, paste, delete/keep or import can change
    // IsKept, so the two buttons are updated only then.
    if (!group) {
        DisplayImportButton.SetEnabled(Current->IsKept());
        DisplayExportButton.SetEnabled(Current->IsKept());
    }
    Updating = false;
}

void TDisplayForm::SetDeleteCaption(const std::string &caption) {
    // Skips resetting and re-centering the text when the caption is unchanged.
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
    // Always enabled, because the same button both marks a kept display for deletion and keeps a
    // marked one.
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
        // A display to be deleted shows every box unchecked, whatever its stored bits are.
        EstablishedBoxes[i]->SetChecked(kept && bits.GetBit(EstablishedModes[i].Tag));
    }
    EstablishedAllButton.SetEnabled(kept && bits.CanSelectAll());
    EstablishedNoneButton.SetEnabled(kept && bits.CanSelectNone());
    EstablishedResetButton.SetEnabled(kept && bits.CanReset());
}

void TDisplayForm::RefreshCaption(ListGroup &group) {
    if (!Current->IsKept())
        group.Group.SetText(group.Caption);
    else
        group.Group.SetText(ListRows::SlotsCaption(GetList(group), group.Caption));
}

// A display to be deleted shows empty lists, greyed; a detailed list without slots (all taken by
// the properties) is greyed too.
void TDisplayForm::FillDetailedList(int row) {
    bool kept = Current->IsKept();
    // Zero capacity disables the list and also drops the requested selection to -1.
    bool usable = kept && Current->GetDetailedResolutions().GetCapacity() > 0;
    Detailed.SetListEnabled(usable);
    Detailed.Fill(kept ? ListRows::Detailed(*Current, GetDash()) : ListRows::Rows(),
                  usable ? row : -1);
}

void TDisplayForm::FillStandardList(int row) {
    bool kept = Current->IsKept();
    Standard.SetListEnabled(kept);
    Standard.Fill(kept ? ListRows::Standard(Current->GetStandardResolutions()) : ListRows::Rows(),
                  row);
}

void TDisplayForm::FillExtensionList(int row) {
    bool kept = Current->IsKept();
    Extension.SetListEnabled(kept);
    Extension.Fill(
        kept ? ListRows::ExtensionBlocks(Current->GetExtensionBlocks()) : ListRows::Rows(), row);
}

void TDisplayForm::AttachList(ListGroup &group, GroupBox &refreshed) {
    group.Attach(
        [this, &group]() -> ListClass * {
            // The group gets no list while nothing is current or the display is to be deleted.
            return Current && Current->IsKept() ? &GetList(group) : nullptr;
        },
        [this, &refreshed](int row) { Refresh(&refreshed, row); });
}

ListClass &TDisplayForm::GetList(ListGroup &group) {
    if (&group == &Detailed) return Current->GetDetailedResolutions();
    if (&group == &Standard) return Current->GetStandardResolutions();
    // Any group other than Detailed and Standard is treated as the extension group.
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
    // A row whose Get fails is drawn grey, just like a row that is not a table mode.
    bool normal =
        Current->GetStandardResolutions().Get(row.Index, resolution) && resolution.IsTableMode();
    DrawItem(StandardListBox, row, StandardListBox.GetRow(row.Index).c_str(), normal, false);
}

void TDisplayForm::ExtensionListBoxDrawItem(ListRow &row) {
    ExtensionBlockClass block;
    bool normal = Current->GetExtensionBlocks().Get(row.Index, block) && block.HasEditableContent();
    DrawItem(ExtensionListBox, row, ExtensionListBox.GetRow(row.Index).c_str(), normal, false);
}

// ---- List actions ----

void TDisplayForm::DetailedAddButtonClick() {
    // The new resolution starts from what the current display supplies, and
    // TDetailedResolutionForm opens on it through AddIn.
    DetailedResolutionClass resolution(0);
    Current->GetNewDetailedResolution(resolution);
    Detailed.AddIn<TDetailedResolutionForm>(this, resolution);
}

void TDisplayForm::DetailedEditButtonClick() {
    Detailed.EditIn<TDetailedResolutionForm>(this, DetailedResolutionClass(0));
}

void TDisplayForm::StandardAddButtonClick() {
    Standard.AddIn<TStandardResolutionForm>(this, StandardResolutionClass());
}

void TDisplayForm::StandardEditButtonClick() {
    Standard.EditIn<TStandardResolutionForm>(this, StandardResolutionClass());
}

// The window edits a scratch block; the record changes only when it closes with OK.
bool TDisplayForm::EditExtensionBlock(ExtensionBlockClass &block) {
    // The window gets copies of a new detailed resolution and of the display's properties, so only
    // `block` can come back changed.
    DetailedResolutionClass reference(0);
    PropertiesClass properties;
    Current->GetNewDetailedResolution(reference);
    Current->CopyPropertiesTo(properties);
    return EditInWindow<TExtensionBlockForm>(this, block, reference, properties);
}

void TDisplayForm::ExtensionAddButtonClick() {
    ExtensionBlockClass block;
    // The callback edits the same `block` that AddElement receives.
    Extension.AddElement(block, [&] { return EditExtensionBlock(block); });
}

void TDisplayForm::ExtensionEditButtonClick() {
    ExtensionBlockClass block;
    Extension.EditElement(block, [&] { return EditExtensionBlock(block); });
}

// ---- Established resolutions ----

void TDisplayForm::EstablishedCheckBoxClick(CheckBox &box) {
    // Ignores clicks raised while Refresh sets the boxes, so only a user's click writes a bit.
    if (Updating) return;
    Current->GetEstablishedResolutions().SetBit(GetTag(box), box.IsChecked());
    // Re-reads every box and the All/None/Reset states from the bits rather than trusting the
    // click.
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
    // If Get returns null, Current and the shown record stay as they were.
    if (!chosen) return;
    Current = chosen;
    Refresh(nullptr, -1);
}

void TDisplayForm::DisplayEditButtonClick() {
    PropertiesClass properties;
    // The window edits a copy; Cancel returns before AssignProperties, leaving the display
    // untouched.
    Current->CopyPropertiesTo(properties);
    TPropertiesForm form(this);
    form.SetElement(&properties);
    if (form.ShowModal() != ModalResult::OK) return;
    Current->AssignProperties(properties);
    // Refilled because the combo lines come from the records.
    FillDisplayComboBox();
    // A partial refresh by hand: the properties can take detailed slots, so only the display
    // buttons and the detailed list are rebuilt, under the same Updating guard that Refresh uses.
    Updating = true;
    RefreshDisplayButtons();
    FillDetailedList(-1);
    Detailed.RefreshButtons();
    Updating = false;
}

void TDisplayForm::DisplayCopyButtonClick() {
    Current->Copy();
    // Refreshes the buttons so that Paste can become enabled after a copy.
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
    // The combo lines come from the records, so a delete/keep change refills them before the full
    // refresh.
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
    // The combo box and the whole window are refreshed whether or not the import succeeded.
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
// decides whether to save at all. What the program's own rules change beyond the user's edits
// is shown before anything is written, and the user may go back.
void TDisplayForm::FormOKButtonClick() {
    std::vector<DisplayListClass::SaveReview> reviews;
    // With EndAfterLoad no review is built, so the review window is skipped.
    if (!Variant.EndAfterLoad) reviews = Displays.GetSaveReviews();
    BackupFolderClass &folder = BackupFolderClass::GetSystem();
    // A negative result counts as a failed backup. If the user declines to save without one, the
    // window stays open and nothing is written.
    if (Displays.Backup(folder) < 0 &&
        !MessageDialog::AskWarning(
            this, ProgramText::BackupFailed + folder.GetPath() + ProgramText::SaveWithoutBackup,
            BackupTitle))
        return;
    if (!reviews.empty()) {
        TSaveReviewForm review(this, reviews, Displays.GetLastBackup());
        if (review.ShowModal() != ModalResult::OK) {
            // Going back from the review drops the backup just made, so it does not remain as the
            // last backup; the window stays open.
            Displays.DiscardLastBackup();
            return;
        }
    }
    if (!Displays.Save()) {
        MessageDialog::ShowError(this, ProgramText::SaveFailed, ErrorTitle);
        // Ends with exit code 1. The return that follows is needed because Terminate only queues
        // the end, as FormCreate's note says.
        Application::Terminate(1);
        return;
    }
    Application::Terminate();
}

void TDisplayForm::FormCancelButtonClick() {
    Application::Terminate();
}
