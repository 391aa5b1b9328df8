#pragma once

#include "model/DetailedResolutionClass.h"
#include "model/PropertiesClass.h"
#include "ui/forms/ListGroup.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/ComboBox.h"
#include "ui/window/Label.h"
#include "ui/window/Shape.h"

#include <string>

class ExtensionBlockClass;
class ItemClass;

// "Extension Block": edits one extension block in place — its type and, by type, its detailed
// resolutions with its CEA-861 data blocks (CEA-861), its detailed and standard resolutions
// (VTB-EXT) or its DisplayID data blocks — and copies, pastes and resets the whole block. It
// opens the element windows for what the block holds. The caller stores the block on OK and
// discards it on Cancel.
class TExtensionBlockForm : public TCommonForm {
  public:
    explicit TExtensionBlockForm(Form *owner);

    // `reference` gives the starting values of new detailed resolutions, the display's image size
    // for new and resized ones and the tile size of new tiled display topologies; `properties`
    // the display's product and serial IDs.
    void SetElement(ExtensionBlockClass *block, const DetailedResolutionClass &reference,
                    const PropertiesClass &properties);
    // Refreshes everything (null) or one group, selecting `index` in its list.
    void Refresh(const GroupBox *group, int index);

    void FormShow();
    void ExtensionTypeComboBoxChange();
    void ExtensionCopyButtonClick();
    void ExtensionPasteButtonClick();
    void ExtensionResetButtonClick();

    void DetailedListBoxDrawItem(ListRow &row);
    void DetailedAddButtonClick();
    void DetailedEditButtonClick();
    void StandardListBoxDrawItem(ListRow &row);
    void StandardAddButtonClick();
    void StandardEditButtonClick();
    void CEADataListBoxDrawItem(ListRow &row);
    void CEADataAddButtonClick();
    void CEADataEditButtonClick();
    void DIDDataListBoxDrawItem(ListRow &row);
    void DIDDataAddButtonClick();
    void DIDDataEditButtonClick();

    Label ExtensionTypeLabel;
    ComboBox ExtensionTypeComboBox;
    PushButton ExtensionCopyButton, ExtensionPasteButton, ExtensionResetButton;

    GroupBox DetailedGroupBox;
    ListBox DetailedListBox;
    PushButton DetailedAddButton, DetailedEditButton, DetailedDeleteButton, DetailedDeleteAllButton,
        DetailedResetButton;
    BitmapButton DetailedUpButton, DetailedDownButton;

    GroupBox CEADataGroupBox;
    ListBox CEADataListBox;
    PushButton CEADataAddButton, CEADataEditButton, CEADataDeleteButton, CEADataDeleteAllButton,
        CEADataResetButton;
    BitmapButton CEADataUpButton, CEADataDownButton;

    GroupBox StandardGroupBox;
    ListBox StandardListBox;
    PushButton StandardAddButton, StandardEditButton, StandardDeleteButton, StandardDeleteAllButton,
        StandardResetButton;
    BitmapButton StandardUpButton, StandardDownButton;

    GroupBox DIDDataGroupBox;
    ListBox DIDDataListBox;
    PushButton DIDDataAddButton, DIDDataEditButton, DIDDataDeleteButton, DIDDataDeleteAllButton,
        DIDDataResetButton;
    BitmapButton DIDDataUpButton, DIDDataDownButton;

    Shape DefaultOutline;
    Label DefaultLabel;

    PushButton FormOKButton, FormCancelButton;

  private:
    void CreateControls();
    // Hooks a list group to the block's list; the data block group with the colour formats.
    void AttachList(ListGroup &group);
    void Layout();
    // Shows the groups of the block's type; an unrecognised type leaves them as they are.
    void ShowType(int type);

    ListClass &GetList(ListGroup &group);
    void RefreshTopButtons();
    void RefreshCaption(ListGroup &group);
    void FillDetailedList(int index);
    void FillStandardList(int index);
    void FillDataList(ListGroup &group, int index);
    void DrawDataRow(ListGroup &group, ListRow &row, const int *twelfths);

    // The colour formats after a change of the data block list.
    void ColorFormatsFollow(ListGroup::Change change);

    // The element windows of the data blocks: `row` is the block edited, or -1 for a new one of
    // kind `choice` (the add window's numbering).
    void EditCEAData(int choice, int row);
    void EditDIDData(int choice, int row);
    void EditDID2Data(int choice, int row);
    void EditDIDTimings(const std::string &kind, int row);
    void EditTiledTopology(const std::string &kind, int row);
    bool StoreData(ListGroup &group, ItemClass &element, int row);
    void ShowStored(ListGroup &group, int row);

    ExtensionBlockClass *Block = nullptr;
    DetailedResolutionClass ReferenceResolution;
    PropertiesClass DisplayProperties;
    bool Updating = false;
    ListGroup Detailed, CEAData, Standard, DIDData;
};
