#pragma once

#include "model/TiledDisplayTopologyClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"
#include "ui/window/RadioButton.h"

// "Tiled Display Topology": edits a tiled display topology in place. Every keystroke is stored
// at once; invalid values show red and OK waits until the whole topology is valid. The caller
// stores the topology only on OK.
class TTiledDisplayTopologyForm : public TCommonForm {
  public:
    // The numeric edits, in window order.
    enum NumberField {
        HTilesField,
        VTilesField,
        HLocationField,
        VLocationField,
        HSizeField,
        VSizeField,
        PixelMultiplierField,
        TopBezelSizeField,
        BottomBezelSizeField,
        RightBezelSizeField,
        LeftBezelSizeField,
        NumberFieldCount
    };

    explicit TTiledDisplayTopologyForm(Form *owner);

    // A 2.x topology shows its ID in the OUI form, in an edit made for it.
    void SetElement(TiledDisplayTopologyClass *topology);
    // Shows the topology in one group's controls, or in all of them for null.
    void Refresh(const Control *group);

    void PhysicalEnclosuresRadioButtonClick(int tag);
    void SingleTileBehaviorRadioButtonClick(int tag);
    void MultipleTileBehaviorRadioButtonClick(int tag);
    void NumberChange(int field);
    void NumberExit(int field);
    void ProductIDKeyPress(char &key);
    void ProductIDChange();
    void ProductIDExit();
    void ProductIDResetButtonClick();
    void SerialIDChange();
    void SerialIDExit();

    // Letters typed into the product ID: upper case, lower case while Shift is held.
    static char FilterProductIDKey(char key, bool shift);

    GroupBox PhysicalEnclosuresGroupBox;
    RadioButton PhysicalEnclosuresRadioButton1, PhysicalEnclosuresRadioButton0;
    GroupBox SingleTileBehaviorGroupBox;
    RadioButton SingleTileBehaviorRadioButton1, SingleTileBehaviorRadioButton2,
        SingleTileBehaviorRadioButton3, SingleTileBehaviorRadioButton0;
    GroupBox MultipleTileBehaviorGroupBox;
    RadioButton MultipleTileBehaviorRadioButton1, MultipleTileBehaviorRadioButton0;

    GroupBox TilesGroupBox;
    Edit HTiles;
    Label TilesLabel;
    Edit VTiles;
    GroupBox LocationGroupBox;
    Edit HLocation;
    Label LocationLabel;
    Edit VLocation;
    GroupBox SizeGroupBox;
    Edit HSize;
    Label SizeLabel;
    Edit VSize;

    GroupBox BezelGroupBox;
    Label PixelMultiplierLabel, TopBezelSizeLabel, BottomBezelSizeLabel, RightBezelSizeLabel,
        LeftBezelSizeLabel;
    Edit PixelMultiplier, TopBezelSize, BottomBezelSize, RightBezelSize, LeftBezelSize;

    GroupBox TopologyIDGroupBox;
    Label ProductIDLabel;
    Edit ProductID;
    PushButton ProductIDResetButton;
    Label SerialIDLabel;
    Edit SerialID;

    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    static const int MaxRadioButtons = 4;
    // The group boxes in window order: three radio groups, three pairs, bezels, topology ID.
    static const int GroupCount = 8;

    // A group of radio buttons that chooses one field's value; each button stands for its tag.
    struct RadioGroup {
        GroupBox *Group;
        int Count;
        RadioButton *Buttons[MaxRadioButtons];
        int Tags[MaxRadioButtons];
        int (TiledDisplayTopologyClass::*Get)() const;
        bool (TiledDisplayTopologyClass::*Set)(int);
    };
    // A numeric edit, the group it belongs to and its field.
    struct NumberEdit {
        Edit *Input;
        GroupBox *Group;
        int Length;
        int (TiledDisplayTopologyClass::*Get)() const;
        bool (TiledDisplayTopologyClass::*Set)(int);
        bool (TiledDisplayTopologyClass::*IsValid)() const;
    };
    // Two edits side by side with a separator between them.
    struct EditPair {
        GroupBox *Group;
        Edit *First;
        Label *Separator;
        Edit *Second;
        int Length;
    };

    void CreateControls();
    void Layout();
    int GetGroupWidth() const;
    int GetLabelColumn() const;
    int LayoutColumn(int first, int last, int left, int width);
    int LayoutRadioGroup(const RadioGroup &radio, int left, int width, int top);
    int LayoutPair(const EditPair &pair, int left, int width, int top);
    int LayoutBezelGroup(int left, int width, int top);
    int LayoutTopologyIDGroup(int left, int width, int top);
    void ChooseRadio(const RadioGroup &radio, int tag);
    void ShowRadio(const RadioGroup &radio);
    // Shows a value unless the user is typing in its edit; the colour always follows it.
    void ShowValue(Edit &edit, const std::string &text, bool valid);

    const RadioGroup Enclosures, SingleTile, MultipleTile;
    const NumberEdit Numbers[NumberFieldCount];
    const EditPair Tiles, Location, Size;
    Label *const BezelLabels[5] = {&PixelMultiplierLabel, &TopBezelSizeLabel, &BottomBezelSizeLabel,
                                   &RightBezelSizeLabel, &LeftBezelSizeLabel};
    TiledDisplayTopologyClass *Topology = nullptr;
    bool Updating = false;
};
