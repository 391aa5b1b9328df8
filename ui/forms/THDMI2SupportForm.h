#pragma once

#include "model/HDMI2SupportClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"
#include "ui/window/Edit.h"
#include "ui/window/GroupBox.h"
#include "ui/window/Label.h"
#include "ui/window/PushButton.h"

#include <vector>

// "HDMI 2.0 Support": edits an HDMI Forum data block in place, the maximum TMDS character rate
// and the feature and 4:2:0 deep colour flags. The caller discards the element on Cancel.
class THDMI2SupportForm : public TCommonForm {
  public:
    explicit THDMI2SupportForm(Form *owner);

    void SetElement(HDMI2SupportClass *element) { Element = element; }
    // Shows the element in one group's controls, or in all of them for null.
    void Refresh(const Control *group);

    void TMDSRateChange();
    void TMDSRateExit();
    void FeaturesCheckBoxClick(CheckBox &box);
    void ColorFormatsCheckBoxClick(CheckBox &box);

    GroupBox TMDSRateGroupBox;
    Edit TMDSRate;
    Label TMDSRateLabel;

    GroupBox FeaturesGroupBox;
    CheckBox FeaturesCheckBox7, FeaturesCheckBox6, FeaturesCheckBox3, FeaturesCheckBox2,
        FeaturesCheckBox1, FeaturesCheckBox0;

    GroupBox ColorFormatsGroupBox;
    CheckBox ColorFormatsCheckBox0, ColorFormatsCheckBox1, ColorFormatsCheckBox2;

    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    // A check box with the bit or index it stands for.
    struct TaggedBox {
        CheckBox *Box;
        int Tag;
    };

    void CreateControls();
    void Layout();
    int LayoutBoxes(GroupBox &group, const std::vector<TaggedBox> &boxes, int width, int top);

    std::vector<TaggedBox> Features, ColorFormats;
    HDMI2SupportClass *Element = nullptr;
    bool Updating = false;
};
