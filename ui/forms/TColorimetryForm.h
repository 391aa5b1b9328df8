#pragma once

#include "model/ColorimetryClass.h"
#include "ui/forms/TCommonForm.h"
#include "ui/window/CheckBox.h"
#include "ui/window/GroupBox.h"
#include "ui/window/PushButton.h"

#include <vector>

// "Colorimetry": edits the colorimetry and metadata profile flags of a colorimetry data block in
// place. Every combination is valid; the caller discards the element on Cancel.
class TColorimetryForm : public TCommonForm {
  public:
    explicit TColorimetryForm(Form *owner);

    void SetElement(ColorimetryClass *element) { Element = element; }
    // Shows the element in one group's controls, or in all of them for null.
    void Refresh(const Control *group);

    void ColorimetryCheckBoxClick(CheckBox &box);
    void MetadataCheckBoxClick(CheckBox &box);

    GroupBox ColorimetryGroupBox;
    CheckBox ColorimetryCheckBox0, ColorimetryCheckBox1, ColorimetryCheckBox2, ColorimetryCheckBox3,
        ColorimetryCheckBox4, ColorimetryCheckBox5, ColorimetryCheckBox6, ColorimetryCheckBox7,
        ColorimetryCheckBox8;

    GroupBox MetadataGroupBox;
    CheckBox MetadataCheckBox0, MetadataCheckBox1, MetadataCheckBox2, MetadataCheckBox3;

    PushButton FormOKButton;
    PushButton FormCancelButton;

  private:
    void CreateControls();
    void Layout();
    int LayoutBoxes(GroupBox &group, const std::vector<CheckBox *> &boxes, int width, int top);

    std::vector<CheckBox *> ColorimetryBoxes, MetadataBoxes;
    ColorimetryClass *Element = nullptr;
    bool Updating = false;
};
