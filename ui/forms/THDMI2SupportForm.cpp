/*
 * Dialog that edits an HDMI2SupportClass element in place: one edit for the maximum TMDS character
 * rate, and two groups of check boxes. Each box is tagged with the Bit of its entry in a caption
 * table. CreateControls builds the TaggedBox vectors, and Layout, Refresh and the click handlers
 * all walk them, so a control and its tag stay paired. Each handler writes to the element, then
 * refreshes only its own group and the OK button. Refresh sets Updating while it writes to the
 * controls, and every handler returns early while it is set.
 */
#include "ui/forms/THDMI2SupportForm.h"

#include "model/ElementCaptions.h"

#include <algorithm>

namespace {

// The rate in Mcsc, up to 1275.
const int RateLength = 4;

} // namespace

using namespace HDMI2SupportCaptions;

THDMI2SupportForm::THDMI2SupportForm(Form *owner) : TCommonForm(owner, "HDMI 2.0 Support") {
    CreateControls();
    Layout();
    CenterOnOwner();
    OnShow = [this] { Refresh(nullptr); };
}

void THDMI2SupportForm::CreateControls() {
    // Creation order is the tab order.
    TMDSRateGroupBox.Create(*this, RateGroup);
    TMDSRate.Create(*this, RateLength);
    TMDSRateLabel.Create(*this, RateUnit);

    FeaturesGroupBox.Create(*this, FeaturesGroup);
    // Box i is paired with entry i of the caption table, so FeaturesCheckBox7 takes entry 0. The
    // member names do not give the tag; the table does.
    CheckBox *const features[FeatureCount] = {&FeaturesCheckBox7, &FeaturesCheckBox6,
                                              &FeaturesCheckBox3, &FeaturesCheckBox2,
                                              &FeaturesCheckBox1, &FeaturesCheckBox0};
    for (int i = 0; i < FeatureCount; i++) {
        CheckBox &box = *features[i];
        Features.push_back({&box, HDMI2SupportCaptions::Features[i].Bit});
        box.Create(*this, HDMI2SupportCaptions::Features[i].Caption);
        // The lambda captures a reference to the member box, not to the loop variable, so each
        // handler passes its own box.
        box.OnClick = [this, &box] { FeaturesCheckBoxClick(box); };
    }

    ColorFormatsGroupBox.Create(*this, DeepColorGroup);
    CheckBox *const formats[DeepColorCount] = {&ColorFormatsCheckBox0, &ColorFormatsCheckBox1,
                                               &ColorFormatsCheckBox2};
    for (int i = 0; i < DeepColorCount; i++) {
        CheckBox &box = *formats[i];
        ColorFormats.push_back({&box, DeepColors[i].Bit});
        box.Create(*this, DeepColors[i].Caption);
        box.OnClick = [this, &box] { ColorFormatsCheckBoxClick(box); };
    }

    CreateFormButtons(FormOKButton, FormCancelButton);

    TMDSRate.OnChange = [this] { TMDSRateChange(); };
    TMDSRate.OnExit = [this] { TMDSRateExit(); };
}

// The three groups stacked at one width: the common dialog width unless a caption needs more.
void THDMI2SupportForm::Layout() {
    // The content width starts as the rate row: for example, an edit of 40, a gap of 4 and a label
    // of 30 give 74. It is then raised to the widest check box caption in either group.
    int content = EditWidth(TMDSRate) + M.LabelGap + TextWidth(TMDSRateLabel.GetText());
    for (const std::vector<TaggedBox> *boxes : {&Features, &ColorFormats})
        for (const TaggedBox &t : *boxes)
            content = std::max(content, CheckBoxWidth(t.Box->GetText()));
    // The width is raised again for any group caption wider than the content, and finally to at
    // least the common form width.
    int width = content + 2 * M.GroupInset;
    for (const GroupBox *group : {&TMDSRateGroupBox, &FeaturesGroupBox, &ColorFormatsGroupBox})
        width = std::max(width, TextWidth(group->GetText()) + 2 * M.GroupInset);
    width = std::max(width, M.FormWidth);

    int left = M.Unit + M.GroupInset;
    int top = M.Unit;
    int row = top + M.GroupTop;
    int rateWidth = EditWidth(TMDSRate);
    TMDSRate.SetBounds(left, row, rateWidth, M.EditHeight);
    PlaceLabel(TMDSRateLabel, left + rateWidth + M.LabelGap, row);
    int bottom = row + M.EditHeight + M.GroupBottom;
    TMDSRateGroupBox.SetBounds(M.Unit, top, width, bottom - top);

    // Each group starts GroupCaptionGap below the bottom of the one before. LayoutBoxes returns
    // its bottom so the next group can chain from it.
    top = LayoutBoxes(FeaturesGroupBox, Features, width, bottom + M.GroupCaptionGap);
    top = LayoutBoxes(ColorFormatsGroupBox, ColorFormats, width, top + M.GroupCaptionGap);

    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + width, top + M.Unit);
    SetClientSize(width + 2 * M.Unit, bottom + M.Unit);
}

// Stacks the boxes one per row from the group's top margin, sizes the group to hold them, and
// returns the group's bottom edge. With an empty vector the group holds only its top and bottom
// margins.
int THDMI2SupportForm::LayoutBoxes(GroupBox &group, const std::vector<TaggedBox> &boxes, int width,
                                   int top) {
    int left = M.Unit + M.GroupInset;
    int row = top + M.GroupTop;
    for (const TaggedBox &t : boxes) {
        // Each box is as wide as its own caption needs, not as wide as the group.
        t.Box->SetBounds(left, row, CheckBoxWidth(t.Box->GetText()), M.CheckBoxHeight);
        row += M.CheckBoxHeight;
    }
    int bottom = row + M.GroupBottom;
    group.SetBounds(M.Unit, top, width, bottom - top);
    return bottom;
}

void THDMI2SupportForm::Refresh(const Control *group) {
    if (!Element) return;
    Updating = true;
    if (!group || group == &TMDSRateGroupBox) {
        // The edit being typed in keeps exactly what the user typed until it loses the focus.
        std::string rate = FormatInt(Element->GetMaxTMDSCharacterRate());
        if (!KeepsTypedText(TMDSRate, rate)) TMDSRate.SetText(rate);
        // The rate's colour follows the validity of the whole element, since no separate rate
        // check is made here.
        TMDSRate.SetTextColor(GetValidColor(TMDSRate, Element->IsValid()));
    }
    // Each Features box is checked from the element's flag for its tag.
    if (!group || group == &FeaturesGroupBox)
        for (const TaggedBox &t : Features)
            t.Box->SetChecked(Element->GetFeature(t.Tag));
    if (!group || group == &ColorFormatsGroupBox)
        for (const TaggedBox &t : ColorFormats)
            t.Box->SetChecked(Element->GetDeepColor420(t.Tag));
    // Passing the OK button as the group leaves its state alone. Otherwise it needs a valid
    // element and AreNumbersValid.
    if (group != &FormOKButton) FormOKButton.SetEnabled(Element->IsValid() && AreNumbersValid());
    Updating = false;
}

void THDMI2SupportForm::TMDSRateChange() {
    if (Updating) return;
    // The rate is written on every keystroke. The edit keeps its typed text until it loses the
    // focus, when TMDSRateExit rewrites it.
    Element->SetMaxTMDSCharacterRate(ReadInt(TMDSRate));
    Refresh(&TMDSRateGroupBox);
}

void THDMI2SupportForm::TMDSRateExit() {
    if (Updating) return;
    Refresh(&TMDSRateGroupBox);
}

void THDMI2SupportForm::FeaturesCheckBoxClick(CheckBox &box) {
    if (Updating) return;
    // The clicked box is found by address to get its tag. A box missing from Features changes
    // nothing, but the group is still refreshed.
    for (const TaggedBox &t : Features)
        if (t.Box == &box) Element->SetFeature(t.Tag, box.IsChecked());
    Refresh(&FeaturesGroupBox);
}

void THDMI2SupportForm::ColorFormatsCheckBoxClick(CheckBox &box) {
    if (Updating) return;
    for (const TaggedBox &t : ColorFormats)
        if (t.Box == &box) Element->SetDeepColor420(t.Tag, box.IsChecked());
    Refresh(&ColorFormatsGroupBox);
}
