#pragma once

#include "model/ElementCaptions.h"
#include "model/HDRStaticMetadataClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"

// "HDR Static Metadata": edits an HDR static metadata data block in place: the transfer
// functions, the metadata type and as many of the three luminance codes as the block has room
// for. The caller discards the element on Cancel.
class THDRStaticMetadataForm : public TCommonForm {
  public:
    static const int LuminanceCount = HDRStaticMetadataCaptions::LuminanceCount;

    explicit THDRStaticMetadataForm(Form *owner);

    void SetElement(HDRStaticMetadataClass *element) { Element = element; }
    // Shows the element in one group's controls, or in all of them for null.
    void Refresh(const Control *group);

    void EOTFCheckBoxClick(int tag);
    void TypeCheckBoxClick();
    void LuminanceChange(int tag);
    void LuminanceExit(int tag);

    GroupBox EOTFGroupBox;
    CheckBox EOTFCheckBox0, EOTFCheckBox1, EOTFCheckBox2, EOTFCheckBox3;
    GroupBox TypeGroupBox;
    CheckBox TypeCheckBox0;
    GroupBox LuminanceGroupBox;
    Label LuminanceLabel0, LuminanceLabel1, LuminanceLabel2;
    Edit Luminance0, Luminance1, Luminance2;

    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    static const int EOTFCount = HDRStaticMetadataCaptions::EOTFCount;

    void CreateControls();
    void Layout();
    int LayoutBoxes(GroupBox &group, CheckBox *const *boxes, int count, int width, int top);
    int LayoutLuminanceGroup(int width, int top);
    const char *GetLuminanceCaption();
    void ShowLuminance(int tag);

    CheckBox *const EOTFBoxes[EOTFCount] = {&EOTFCheckBox0, &EOTFCheckBox1, &EOTFCheckBox2,
                                            &EOTFCheckBox3};
    Label *const LuminanceLabels[LuminanceCount] = {&LuminanceLabel0, &LuminanceLabel1,
                                                    &LuminanceLabel2};
    Edit *const LuminanceEdits[LuminanceCount] = {&Luminance0, &Luminance1, &Luminance2};
    HDRStaticMetadataClass *Element = nullptr;
    bool Updating = false;
};
