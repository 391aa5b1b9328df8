#pragma once

#include "ui/forms/ListGroup.h"
#include "ui/forms/ProgramVariant.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/BitmapButton.h"
#include "ui/window/CheckBox.h"
#include "ui/window/ComboBox.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/ListBox.h"
#include "ui/window/PushButton.h"

#include <string>

class DisplayClass;
class DisplayListClass;
class ExtensionBlockClass;
class ListClass;

// The program's main window. It owns the display list for the whole run, shows one display
// record at a time with its established resolutions and its detailed, standard and extension
// lists, opens the element windows, copies, pastes, deletes and keeps displays, imports and
// exports files, and saves every display on OK.
class TDisplayForm : public TCommonForm {
  public:
    TDisplayForm(DisplayListClass &displays, const ProgramVariant &variant);

    // Loads the displays and lays the window out. False after the start-up message when the
    // displays cannot be loaded or there are none: the program then ends with exit code 1.
    bool FormCreate();
    void FormShow();

    DisplayClass *GetCurrent() const { return Current; }

    // Handlers, each hooked to its control's event.
    void DisplayComboBoxChange();
    void DisplayEditButtonClick();
    void DisplayCopyButtonClick();
    void DisplayPasteButtonClick();
    void DisplayDeleteButtonClick();
    void EstablishedCheckBoxClick(CheckBox &box);
    void EstablishedAllButtonClick();
    void EstablishedNoneButtonClick();
    void EstablishedResetButtonClick();
    void DetailedListBoxDrawItem(ListRow &row);
    void DetailedAddButtonClick();
    void DetailedEditButtonClick();
    void StandardListBoxDrawItem(ListRow &row);
    void StandardAddButtonClick();
    void StandardEditButtonClick();
    void ExtensionListBoxDrawItem(ListRow &row);
    void ExtensionAddButtonClick();
    void ExtensionEditButtonClick();
    void DisplayImportButtonClick();
    void DisplayExportButtonClick();
    void FormOKButtonClick();
    void FormCancelButtonClick();

    ComboBox DisplayComboBox;
    PushButton DisplayEditButton, DisplayCopyButton, DisplayPasteButton, DisplayDeleteButton;

    GroupBox EstablishedGroupBox;
    Label EstablishedLabel1, EstablishedLabel2, EstablishedLabel3, EstablishedLabel4;
    CheckBox EstablishedCheckBox2, EstablishedCheckBox4, EstablishedCheckBox5, EstablishedCheckBox6,
        EstablishedCheckBox7, EstablishedCheckBox8, EstablishedCheckBox9, EstablishedCheckBox12,
        EstablishedCheckBox13, EstablishedCheckBox14, EstablishedCheckBox15;
    PushButton EstablishedAllButton, EstablishedNoneButton, EstablishedResetButton;

    GroupBox DetailedGroupBox;
    ListBox DetailedListBox;
    PushButton DetailedAddButton, DetailedEditButton, DetailedDeleteButton, DetailedDeleteAllButton,
        DetailedResetButton;
    BitmapButton DetailedUpButton, DetailedDownButton;

    GroupBox StandardGroupBox;
    ListBox StandardListBox;
    PushButton StandardAddButton, StandardEditButton, StandardDeleteButton, StandardDeleteAllButton,
        StandardResetButton;
    BitmapButton StandardUpButton, StandardDownButton;

    GroupBox ExtensionGroupBox;
    ListBox ExtensionListBox;
    PushButton ExtensionAddButton, ExtensionEditButton, ExtensionDeleteButton,
        ExtensionDeleteAllButton, ExtensionResetButton;
    BitmapButton ExtensionUpButton, ExtensionDownButton;

    PushButton DisplayImportButton, DisplayExportButton;
    PushButton FormOKButton, FormCancelButton;

    // Which established bit a check box stands for (its Tag); -1 for another control.
    int GetTag(const CheckBox &box) const;

  private:
    void CreateControls();
    void Layout();

    void FillDisplayComboBox();
    // Refreshes everything (null) or one group, selecting `row` in its list.
    void Refresh(GroupBox *group, int row);
    void RefreshDisplayButtons();
    void RefreshEstablished();
    void RefreshCaption(ListGroup &group);
    void FillDetailedList(int row);
    void FillStandardList(int row);
    void FillExtensionList(int row);
    ListClass &GetList(ListGroup &group);
    // Hooks a list group to the current display's list; its buttons are off while the display
    // is to be deleted.
    void AttachList(ListGroup &group, GroupBox &refreshed);

    void SetDeleteCaption(const std::string &caption);
    // Opens the extension block window on `block`; true when it closed with OK.
    bool EditExtensionBlock(ExtensionBlockClass &block);

    DisplayListClass &Displays;
    ProgramVariant Variant;
    DisplayClass *Current = nullptr;
    bool Updating = false;
    // The delete button's caption before CenterCaption padded it.
    std::string DeleteCaption;
    ListGroup Detailed, Standard, Extension;
    CheckBox *EstablishedBoxes[11];
    Label *EstablishedLabels[4];
};
