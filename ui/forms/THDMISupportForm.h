#pragma once

#include "model/ColorFormatListClass.h"
#include "model/HDMISupportClass.h"
#include "ui/forms/ListGroup.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"
#include "ui/window/Edit.h"
#include "ui/window/Label.h"

#include <vector>

// "HDMI Support": edits an HDMI vendor-specific data block in place, together with the CEA
// extension's YCbCr 4:2:2 and 4:4:4 flags. Every optional part of the block is shown; only the
// parts the block still has room for are enabled, and the group captions say which have none.
// The caller discards both objects on Cancel.
class THDMISupportForm : public TCommonForm {
  public:
    explicit THDMISupportForm(Form *owner);

    void SetElement(HDMISupportClass *element, ColorFormatListClass *formats) {
        Element = element;
        Formats = formats;
    }
    // Shows the element in one group's controls, or in all of them for null; `index` is the
    // code list selection to restore. The latency and code groups share the block's room and
    // are always refreshed together.
    void Refresh(const Control *group, int index);

    void PhysicalAddressChange();
    void PhysicalAddressExit();
    void YCbCrClick(CheckBox &box);
    // The check boxes that stand for one flag of the block.
    void FlagClick(CheckBox &box);
    void TMDSClockChange();
    void TMDSClockExit();
    void ContentTypeClick(int tag);
    void LatencyChange(Edit &edit);
    void LatencyExit();
    void HDMIResolutionsListBoxDrawItem(ListRow &row);
    void HDMIResolutionsAddButtonClick();
    void HDMIResolutionsEditButtonClick();

    GroupBox PhysicalAddressGroupBox;
    Edit PhysicalAddress;
    Label PhysicalAddressLabel;

    GroupBox ColorFormatsGroupBox;
    CheckBox YCbCr422, YCbCr444, DeepColorYCbCr444;
    CheckBox DeepColor30bit, DeepColor36bit, DeepColor48bit;

    GroupBox FeaturesGroupBox;
    CheckBox SupportsAI, DualLinkDVI;

    GroupBox TMDSClockGroupBox;
    CheckBox OverrideTMDSClock;
    Edit TMDSClock;
    Label TMDSClockLabel;

    GroupBox ContentTypesGroupBox;
    CheckBox ContentType0, ContentType1, ContentType2, ContentType3;

    GroupBox LatencyGroupBox;
    CheckBox IncludeLatency;
    CheckBox VideoSupported;
    Edit VideoLatency;
    Label VideoLatencyLabel;
    CheckBox AudioSupported;
    Edit AudioLatency;
    Label AudioLatencyLabel;
    CheckBox IncludeInterlacedLatency;
    CheckBox InterlacedVideoSupported;
    Edit InterlacedVideoLatency;
    Label InterlacedVideoLatencyLabel;
    CheckBox InterlacedAudioSupported;
    Edit InterlacedAudioLatency;
    Label InterlacedAudioLatencyLabel;

    GroupBox HDMIResolutionsGroupBox;
    ListBox HDMIResolutionsListBox;
    PushButton HDMIResolutionsAddButton, HDMIResolutionsEditButton, HDMIResolutionsDeleteButton,
        HDMIResolutionsDeleteAllButton, HDMIResolutionsResetButton;
    BitmapButton HDMIResolutionsUpButton, HDMIResolutionsDownButton;

    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    using Getter = bool (HDMISupportClass::*)();
    using Setter = bool (HDMISupportClass::*)(bool);
    // A check box that shows one flag of the block, and the group it belongs to.
    struct FlagBox {
        CheckBox *Box;
        Getter Get;
        Setter Set;
        GroupBox *Group;
    };
    // One latency figure: its box, edit and unit label, and the block's accessors.
    struct LatencyRow {
        CheckBox *Supported;
        Edit *Latency;
        Label *Unit;
        Getter GetSupported;
        int (HDMISupportClass::*Get)();
        bool (HDMISupportClass::*Set)(int);
        bool (HDMISupportClass::*IsValid)();
        bool Interlaced;
    };

    void CreateControls();
    static constexpr int GroupCount = 7;
    void Layout();
    int LayoutColumn(int first, int last, int left, int width);
    int LayoutPhysicalAddress(int groupLeft, int width, int top);
    int LayoutColorFormats(int groupLeft, int width, int top);
    int LayoutFeatures(int groupLeft, int width, int top);
    int LayoutTMDSClock(int groupLeft, int width, int top);
    int LayoutContentTypes(int groupLeft, int width, int top);
    int LayoutLatency(int groupLeft, int width, int top);
    int LayoutResolutions(int groupLeft, int width, int top);
    int BoxWidth(const CheckBox &box) const;
    int RightHalf(int left, int width) const;
    // Check boxes in a column from `top`; returns the bottom of the last.
    int StackBoxes(std::initializer_list<CheckBox *> boxes, int left, int top);
    void PlaceEditRow(CheckBox *box, int boxWidth, Edit &edit, int editWidth, Label &unit, int left,
                      int top);
    // The plain title, or the title saying that the block has no room for the group.
    void SetGroupCaption(GroupBox &group, const char *title, bool room);

    void ShowEdit(Edit &edit, Label *unit, bool enabled, bool valid, int value);
    void RefreshLatency();
    void RefreshResolutions(int index);

    std::vector<FlagBox> Flags;
    std::vector<LatencyRow> Latencies;
    HDMISupportClass *Element = nullptr;
    ColorFormatListClass *Formats = nullptr;
    bool Updating = false;
    ListGroup Resolutions;
    // The width of each half of a group.
    int ColumnWidth = 0;
};
