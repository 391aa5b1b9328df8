/*
 * Edits one short audio descriptor that the caller owns, through format and channel lists,
 * sample-rate and bit-depth boxes and two number edits. Every handler writes its control's value
 * to the descriptor and then calls Refresh with itself, or its group, as sender, so everything
 * else is redrawn from the descriptor while the sender keeps the user's input; Updating drops the
 * events that Refresh's own updates raise. The format decides which one of the bit-depth, bit-rate
 * and flags groups is visible, and OK and Cancel move to just below it. Layout runs once at
 * construction, and the lists are refilled on every show.
 */
#include "ui/forms/TAudioFormatForm.h"

#include "model/AudioCodeTable.h"

#include <algorithm>

namespace {

// Captions in the order of SampleRateBoxes; a caption's index is its box's place in that vector.
const char *const SampleRateCaptions[] = {"32.0 kHz", "44.1 kHz",  "48.0 kHz", "88.2 kHz",
                                          "96.0 kHz", "176.4 kHz", "192.0 kHz"};
const char *const BitDepthCaptions[] = {"16-bit", "20-bit", "24-bit"};

// The format list leaves out code 0, which only a descriptor read from an EDID can carry.
const int FirstOfferedFormat = 1;
// The only format code whose third byte holds bit depths; codes 2 to 8 hold a bit rate and every
// other code holds flags.
const int LPCMFormat = 1;
const int FirstBitRateFormat = 2, LastBitRateFormat = 8;
// Up to 2040 kbit/s; the flags byte up to 255.
const int BitRateLength = 4;
const int FlagsLength = 3;

} // namespace

TAudioFormatForm::TAudioFormatForm(Form *owner) : TCommonForm(owner, "Audio Format") {
    // Layout measures the captions, so it must come after creation, and centring needs the client
    // size that Layout sets.
    CreateControls();
    Layout();
    CenterOnOwner();
    // Refills the lists and redraws everything on each show, so a reused window shows the
    // descriptor set since it was last open.
    OnShow = [this] {
        FillComboBoxes();
        Refresh(nullptr);
    };
}

void TAudioFormatForm::CreateControls() {
    // Creation order is the tab order.
    FormatGroupBox.Create(*this, " Format ");
    FormatComboBox.Create(*this);
    ChannelsLabel.Create(*this, "Channels:");
    ChannelsComboBox.Create(*this);

    SampleRatesGroupBox.Create(*this, " Sample rates ");
    // TagOf maps a box through this vector for the descriptor, so this order must match the
    // caption order.
    SampleRateBoxes = {&SampleRateCheckBox0, &SampleRateCheckBox1, &SampleRateCheckBox2,
                       &SampleRateCheckBox3, &SampleRateCheckBox4, &SampleRateCheckBox5,
                       &SampleRateCheckBox6};
    for (size_t i = 0; i < SampleRateBoxes.size(); i++) {
        CheckBox &box = *SampleRateBoxes[i];
        box.Create(*this, SampleRateCaptions[i]);
        // The box is captured by reference; it is a member, so it lives as long as its handler.
        box.OnClick = [this, &box] { SampleRateCheckBoxClick(box); };
    }

    BitDepthsGroupBox.Create(*this, " Bit depths ");
    BitDepthBoxes = {&BitDepthCheckBox0, &BitDepthCheckBox1, &BitDepthCheckBox2};
    for (size_t i = 0; i < BitDepthBoxes.size(); i++) {
        CheckBox &box = *BitDepthBoxes[i];
        box.Create(*this, BitDepthCaptions[i]);
        box.OnClick = [this, &box] { BitDepthCheckBoxClick(box); };
    }

    BitRateGroupBox.Create(*this, " Maximum bit rate ");
    BitRate.Create(*this, BitRateLength);
    BitRateLabel.Create(*this, "kbit/s");

    FlagsGroupBox.Create(*this, " Flags ");
    Flags.Create(*this, FlagsLength);
    FlagsRangeLabel.Create(*this, "(0-255)");

    CreateFormButtons(FormOKButton, FormCancelButton);

    FormatComboBox.OnChange = [this] { FormatComboBoxChange(); };
    ChannelsComboBox.OnChange = [this] { ChannelsComboBoxChange(); };
    BitRate.OnChange = [this] { BitRateChange(); };
    // Leaving the edit refreshes with no sender, so the edit is no longer treated as the sender
    // and is rewritten unless KeepsTypedText keeps its text.
    BitRate.OnExit = [this] { BitRateExit(); };
    Flags.OnChange = [this] { FlagsChange(); };
    Flags.OnExit = [this] { FlagsExit(); };
}

// The groups are stacked at the common dialog width unless a caption, a name in the lists or
// an edit row needs more; the three groups of the third byte share one place.
void TAudioFormatForm::Layout() {
    // A drop-down list shows its line between an inner margin and the arrow button, which is
    // about as wide as the box is high; a unit's room on each side keeps the line clear of both.
    int arrow = M.EditHeight + 2 * M.Unit;
    // Each list is made wide enough for its longest name plus the arrow allowance; names are read
    // until the name function returns false.
    int formatWidth = 0, channelsWidth = 0;
    char name[32];
    for (int code = FirstOfferedFormat; AudioFormatClass::GetFormatName(code, name, sizeof name);
         code++)
        formatWidth = std::max(formatWidth, TextWidth(name) + arrow);
    for (int count = 1; AudioFormatClass::GetChannelsName(count, name, sizeof name); count++)
        channelsWidth = std::max(channelsWidth, TextWidth(name) + arrow);
    int labelWidth = TextWidth(ChannelsLabel.GetText());

    // The widest row inside a group: the format list, the channels row, or either edit with its
    // unit label.
    int inner = std::max({formatWidth, labelWidth + M.LabelGap + channelsWidth,
                          EditWidth(BitRate) + M.LabelGap + TextWidth(BitRateLabel.GetText()),
                          EditWidth(Flags) + M.LabelGap + TextWidth(FlagsRangeLabel.GetText())});
    for (const std::vector<CheckBox *> *boxes : {&SampleRateBoxes, &BitDepthBoxes})
        for (const CheckBox *box : *boxes)
            inner = std::max(inner, CheckBoxWidth(box->GetText()));
    for (const GroupBox *group : {&FormatGroupBox, &SampleRatesGroupBox, &BitDepthsGroupBox,
                                  &BitRateGroupBox, &FlagsGroupBox})
        inner = std::max(inner, TextWidth(group->GetText()));
    // The group is never narrower than the common form width; inner is then taken back from the
    // final width so the lists stretch to fill it.
    GroupWidth = std::max(M.FormWidth, inner + 2 * M.GroupInset);
    inner = GroupWidth - 2 * M.GroupInset;

    // Format: the format list fills the first row, "Channels:" and its list share the second.
    int left = M.Unit + M.GroupInset;
    int top = M.Unit;
    int y = top + M.GroupTop;
    // The list leaves out code 0, hence one entry fewer than AudioFormatCodeCount.
    PlaceDropDown(FormatComboBox, left, y, inner, AudioFormatCodeCount - 1);
    y += M.EditHeight + M.RowGap;
    int x = PlaceLabel(ChannelsLabel, left, y, labelWidth);
    // The channels list takes the rest of the row after the label, up to the group's right inner
    // edge.
    PlaceDropDown(ChannelsComboBox, x, y, left + inner - x, AudioChannelCountMax);
    int bottom = y + M.EditHeight + M.GroupBottom;
    FormatGroupBox.SetBounds(M.Unit, top, GroupWidth, bottom - top);

    bottom = LayoutBoxes(SampleRatesGroupBox, SampleRateBoxes, bottom + M.GroupCaptionGap);

    // All three third-byte groups start at the same top and overlap, since only one is ever
    // visible.
    int alternativeTop = bottom + M.GroupCaptionGap;
    BitDepthsBottom = LayoutBoxes(BitDepthsGroupBox, BitDepthBoxes, alternativeTop);
    BitRateBottom = LayoutEditRow(BitRateGroupBox, BitRate, BitRateLabel, alternativeTop);
    FlagsBottom = LayoutEditRow(FlagsGroupBox, Flags, FlagsRangeLabel, alternativeTop);

    // Placed once under the bit-depths group to fix their left edges and captions;
    // ShowThirdByteGroup only moves them up or down.
    PlaceFormButtons(FormOKButton, FormCancelButton, M.Unit + GroupWidth, BitDepthsBottom + M.Unit);
    // Sizes the window before the first show, with the LPCM layout while no descriptor is set.
    ShowThirdByteGroup();
}

// Stacks the boxes one per row and returns the group's bottom; GroupWidth must already be set.
int TAudioFormatForm::LayoutBoxes(GroupBox &group, const std::vector<CheckBox *> &boxes, int top) {
    int left = M.Unit + M.GroupInset;
    int row = top + M.GroupTop;
    for (CheckBox *box : boxes) {
        box->SetBounds(left, row, CheckBoxWidth(box->GetText()), M.CheckBoxHeight);
        row += M.CheckBoxHeight;
    }
    int bottom = row + M.GroupBottom;
    group.SetBounds(M.Unit, top, GroupWidth, bottom - top);
    return bottom;
}

// Puts the edit with its unit label to its right and returns the group's bottom.
int TAudioFormatForm::LayoutEditRow(GroupBox &group, Edit &edit, Label &label, int top) {
    int left = M.Unit + M.GroupInset;
    int y = top + M.GroupTop;
    int width = EditWidth(edit);
    edit.SetBounds(left, y, width, M.EditHeight);
    PlaceLabel(label, left + width + M.LabelGap, y);
    int bottom = y + M.EditHeight + M.GroupBottom;
    group.SetBounds(M.Unit, top, GroupWidth, bottom - top);
    return bottom;
}

void TAudioFormatForm::ShowThirdByteGroup() {
    int format = Element ? Element->GetFormat() : LPCMFormat;
    bool depths = format == LPCMFormat;
    // For example, format 1 shows bit depths, format 5 the bit rate, and format 0 or 9 flags.
    bool rate = format >= FirstBitRateFormat && format <= LastBitRateFormat;
    bool flags = !depths && !rate;
    BitDepthsGroupBox.SetVisible(depths);
    for (CheckBox *box : BitDepthBoxes)
        box->SetVisible(depths);
    BitRateGroupBox.SetVisible(rate);
    BitRate.SetVisible(rate);
    BitRateLabel.SetVisible(rate);
    FlagsGroupBox.SetVisible(flags);
    Flags.SetVisible(flags);
    FlagsRangeLabel.SetVisible(flags);

    // OK sits one unit under the visible group and the client height follows it, so the window
    // grows or shrinks with the format.
    int top = (depths ? BitDepthsBottom : rate ? BitRateBottom : FlagsBottom) + M.Unit;
    // Moved only: the captions were centred once when the buttons were placed.
    FormOKButton.SetPosition(FormOKButton.GetLeft(), top);
    FormCancelButton.SetPosition(FormCancelButton.GetLeft(), top);
    SetClientSize(GroupWidth + 2 * M.Unit, top + M.FormButtonHeight + M.Unit);
}

void TAudioFormatForm::FillComboBoxes() {
    // The format list starts at code 1, so list index i stands for code i + 1; channel list index
    // i stands for count i + 1.
    FormatComboBox.SetNumberedLines(AudioFormatClass::GetFormatName, FirstOfferedFormat);
    ChannelsComboBox.SetNumberedLines(AudioFormatClass::GetChannelsName, 1);
}

void TAudioFormatForm::ShowNumber(Edit &edit, int value, bool valid, const Control *sender) {
    // The edit being typed in keeps exactly what the user typed until it loses the focus.
    if (sender != &edit && !KeepsTypedText(edit, FormatInt(value))) edit.SetText(FormatInt(value));
    // The colour is set even when the text is kept, so a value out of range is flagged as it is
    // typed.
    edit.SetTextColor(GetValidColor(edit, valid));
}

void TAudioFormatForm::Refresh(const Control *sender) {
    if (!Element) return;
    Updating = true;
    // Runs on every refresh, so a format change swaps the visible group at once.
    ShowThirdByteGroup();
    // Codes outside the lists (format 0) show no selection.
    if (sender != &FormatComboBox)
        FormatComboBox.SetItemIndex(std::max(-1, Element->GetFormat() - FirstOfferedFormat));
    if (sender != &ChannelsComboBox)
        ChannelsComboBox.SetItemIndex(std::max(-1, Element->GetChannels() - 1));
    // A click sends its whole group, so every box in that group stays as the user left it.
    if (sender != &SampleRatesGroupBox)
        for (CheckBox *box : SampleRateBoxes)
            box->SetChecked(Element->GetSampleRate(TagOf(SampleRateBoxes, *box)));
    if (sender != &BitDepthsGroupBox)
        for (CheckBox *box : BitDepthBoxes)
            box->SetChecked(Element->GetBitDepth(TagOf(BitDepthBoxes, *box)));
    // Both edits are redrawn on each refresh; ShowNumber skips only the one that is the sender.
    ShowNumber(BitRate, Element->GetMaxBitRate(), Element->IsMaxBitRateValid(), sender);
    ShowNumber(Flags, Element->GetFlags(), Element->IsFlagsValid(), sender);
    // OK needs both a valid descriptor and valid edit texts.
    if (sender != &FormOKButton) FormOKButton.SetEnabled(Element->IsValid() && AreNumbersValid());
    Updating = false;
}

void TAudioFormatForm::FormatComboBoxChange() {
    if (Updating) return;
    // Turns the list index back into a code: index 0 is code 1.
    Element->SetFormat(FormatComboBox.GetItemIndex() + FirstOfferedFormat);
    Refresh(&FormatComboBox);
}

void TAudioFormatForm::ChannelsComboBoxChange() {
    if (Updating) return;
    Element->SetChannels(ChannelsComboBox.GetItemIndex() + 1);
    Refresh(&ChannelsComboBox);
}

void TAudioFormatForm::SampleRateCheckBoxClick(CheckBox &box) {
    if (Updating) return;
    // The box's place in SampleRateBoxes picks the rate that is set.
    Element->SetSampleRate(TagOf(SampleRateBoxes, box), box.IsChecked());
    Refresh(&SampleRatesGroupBox);
}

void TAudioFormatForm::BitDepthCheckBoxClick(CheckBox &box) {
    if (Updating) return;
    Element->SetBitDepth(TagOf(BitDepthBoxes, box), box.IsChecked());
    Refresh(&BitDepthsGroupBox);
}

void TAudioFormatForm::BitRateChange() {
    if (Updating) return;
    // Each keystroke is stored, so the descriptor, the colour and OK follow the text while it is
    // typed.
    Element->SetMaxBitRate(ReadInt(BitRate));
    Refresh(&BitRate);
}

void TAudioFormatForm::BitRateExit() {
    if (Updating) return;
    Refresh(nullptr);
}

void TAudioFormatForm::FlagsChange() {
    if (Updating) return;
    // Follows the same path as the bit rate: each keystroke is stored and the typed text is kept.
    Element->SetFlags(ReadInt(Flags));
    Refresh(&Flags);
}

void TAudioFormatForm::FlagsExit() {
    if (Updating) return;
    Refresh(nullptr);
}
