/*
 * Dialog that edits an HDMISupportClass element and a separate Formats record in place, across
 * seven groups: physical address, colour formats, features, TMDS clock, content types, latency and
 * a list of HDMI video codes. Two tables built in CreateControls drive most of it. Flags ties each
 * plain check box to a getter, a setter and its group. Latencies ties each latency edit to its
 * supported box, unit label and accessors. Every handler writes to the element and refreshes only
 * its group, while Refresh greys out and recaptions whatever the element reports has no space.
 * Resolutions manages the code list and its buttons, opening a THDMIResolutionForm to add or edit.
 */
#include "ui/forms/THDMISupportForm.h"

#include "model/ElementCaptions.h"
#include "model/HDMIResolutionClass.h"
#include "model/ListRows.h"
#include "ui/forms/THDMIResolutionForm.h"

#include <algorithm>

namespace {

// The longest address, "15.15.15.15".
const int AddressLength = 11;
// The clock in MHz, up to 1275.
const int ClockLength = 4;
// Latencies in ms, up to 500.
const int LatencyLength = 3;
// The code list shows four rows in each of its two columns.
const int ResolutionRows = 4;
const int ResolutionColumns = 2;

// These captions for a full group are also measured in Layout, so the form is wide enough for the
// longest form of each caption.
const char ColorFormatsFullCaption[] = " Color formats (no space left for deep color) ";
const char NoSpaceSuffix[] = "(no space left) ";
const char LatencyNoInterlacedCaption[] =
    " Latency information (no space left for interlaced data) ";
const char LatencyFullCaption[] = " Latency information (no space left) ";
const char ResolutionsCaption[] = " HDMI resolutions ";

} // namespace

using namespace HDMISupportCaptions;

// Resolutions receives the code group's controls by reference here. The controls themselves are
// created later, in CreateControls, through Resolutions.Create.
THDMISupportForm::THDMISupportForm(Form *owner)
    : TCommonForm(owner, "HDMI Support"),
      Resolutions(HDMIResolutionsGroupBox, HDMIResolutionsListBox, HDMIResolutionsAddButton,
                  HDMIResolutionsEditButton, HDMIResolutionsDeleteButton,
                  HDMIResolutionsDeleteAllButton, HDMIResolutionsResetButton,
                  HDMIResolutionsUpButton, HDMIResolutionsDownButton, ResolutionsCaption,
                  ResolutionColumns) {
    CreateControls();
    Layout();
    CenterOnOwner();
    // Index -1 is the same value RefreshResolutions passes for a list it cannot use; here it is
    // given when the form is shown.
    OnShow = [this] { Refresh(nullptr, -1); };
}

void THDMISupportForm::CreateControls() {
    // Creation order is the tab order.
    PhysicalAddressGroupBox.Create(*this, PhysicalAddressGroup);
    PhysicalAddress.Create(*this, AddressLength);
    PhysicalAddressLabel.Create(*this, "(A.B.C.D)");

    ColorFormatsGroupBox.Create(*this, ColorFormatsGroup);
    YCbCr422.Create(*this, HDMISupportCaptions::YCbCr422);
    YCbCr444.Create(*this, HDMISupportCaptions::YCbCr444);
    DeepColorYCbCr444.Create(*this, DeepColorY444);
    DeepColor30bit.Create(*this, DeepColor30);
    DeepColor36bit.Create(*this, DeepColor36);
    DeepColor48bit.Create(*this, DeepColor48);

    FeaturesGroupBox.Create(*this, FeaturesGroup);
    SupportsAI.Create(*this, HDMISupportCaptions::SupportsAI);
    DualLinkDVI.Create(*this, HDMISupportCaptions::DualLinkDVI);

    TMDSClockGroupBox.Create(*this, TMDSClockGroup);
    OverrideTMDSClock.Create(*this, HDMISupportCaptions::OverrideTMDSClock);
    TMDSClock.Create(*this, ClockLength);
    TMDSClockLabel.Create(*this, TMDSClockUnit);

    ContentTypesGroupBox.Create(*this, ContentTypesGroup);
    // The tag is captured by value, so each box reports its own index. This array's order must
    // match the arrays in Refresh and ContentTypeClick.
    CheckBox *contentTypes[] = {&ContentType0, &ContentType1, &ContentType2, &ContentType3};
    for (int tag = 0; tag < ContentTypeCount; tag++) {
        contentTypes[tag]->Create(*this, ContentTypes[tag]);
        contentTypes[tag]->OnClick = [this, tag] { ContentTypeClick(tag); };
    }

    LatencyGroupBox.Create(*this, LatencyGroup);
    IncludeLatency.Create(*this, HDMISupportCaptions::IncludeLatency);
    VideoSupported.Create(*this, Video);
    VideoLatency.Create(*this, LatencyLength);
    VideoLatencyLabel.Create(*this, LatencyUnit);
    AudioSupported.Create(*this, Audio);
    AudioLatency.Create(*this, LatencyLength);
    AudioLatencyLabel.Create(*this, LatencyUnit);
    IncludeInterlacedLatency.Create(*this, HDMISupportCaptions::IncludeInterlacedLatency);
    InterlacedVideoSupported.Create(*this, Video);
    InterlacedVideoLatency.Create(*this, LatencyLength);
    InterlacedVideoLatencyLabel.Create(*this, LatencyUnit);
    InterlacedAudioSupported.Create(*this, Audio);
    InterlacedAudioLatency.Create(*this, LatencyLength);
    InterlacedAudioLatencyLabel.Create(*this, LatencyUnit);

    // Resolutions.Create is called at this point so that the list group's controls take their
    // place in the tab order between latency and the form buttons.
    Resolutions.Create(*this);

    CreateFormButtons(FormOKButton, FormCancelButton);

    using S = HDMISupportClass;
    // Flags holds each box whose state maps to one getter and one setter on the element, together
    // with the group whose refresh covers it. FlagClick and Refresh both walk this table.
    // YCbCr422, YCbCr444 and the content types are handled separately, because they write to
    // Formats or take a tag.
    Flags = {
        {&DeepColorYCbCr444, &S::GetDeepColorY444, &S::SetDeepColorY444, &ColorFormatsGroupBox},
        {&DeepColor30bit, &S::GetDeepColor30, &S::SetDeepColor30, &ColorFormatsGroupBox},
        {&DeepColor36bit, &S::GetDeepColor36, &S::SetDeepColor36, &ColorFormatsGroupBox},
        {&DeepColor48bit, &S::GetDeepColor48, &S::SetDeepColor48, &ColorFormatsGroupBox},
        {&SupportsAI, &S::GetSupportsAI, &S::SetSupportsAI, &FeaturesGroupBox},
        {&DualLinkDVI, &S::GetDualLinkDVI, &S::SetDualLinkDVI, &FeaturesGroupBox},
        {&OverrideTMDSClock, &S::GetOverrideTMDSClock, &S::SetOverrideTMDSClock,
         &TMDSClockGroupBox},
        {&IncludeLatency, &S::GetLatencyPresent, &S::SetLatencyPresent, &LatencyGroupBox},
        {&VideoSupported, &S::GetVideoLatencySupported, &S::SetVideoLatencySupported,
         &LatencyGroupBox},
        {&AudioSupported, &S::GetAudioLatencySupported, &S::SetAudioLatencySupported,
         &LatencyGroupBox},
        {&IncludeInterlacedLatency, &S::GetInterlacedLatencyPresent,
         &S::SetInterlacedLatencyPresent, &LatencyGroupBox},
        {&InterlacedVideoSupported, &S::GetInterlacedVideoLatencySupported,
         &S::SetInterlacedVideoLatencySupported, &LatencyGroupBox},
        {&InterlacedAudioSupported, &S::GetInterlacedAudioLatencySupported,
         &S::SetInterlacedAudioLatencySupported, &LatencyGroupBox},
    };
    for (const FlagBox &flag : Flags) {
        CheckBox &box = *flag.Box;
        box.OnClick = [this, &box] { FlagClick(box); };
    }
    // The row order is progressive video, progressive audio, interlaced video, interlaced audio.
    // LayoutLatency places rows by i % 2 and by the Interlaced flag, so changing this order moves
    // the rows on screen.
    Latencies = {
        {&VideoSupported, &VideoLatency, &VideoLatencyLabel, &S::GetVideoLatencySupported,
         &S::GetVideoLatency, &S::SetVideoLatency, &S::IsVideoLatencyValid, false},
        {&AudioSupported, &AudioLatency, &AudioLatencyLabel, &S::GetAudioLatencySupported,
         &S::GetAudioLatency, &S::SetAudioLatency, &S::IsAudioLatencyValid, false},
        {&InterlacedVideoSupported, &InterlacedVideoLatency, &InterlacedVideoLatencyLabel,
         &S::GetInterlacedVideoLatencySupported, &S::GetInterlacedVideoLatency,
         &S::SetInterlacedVideoLatency, &S::IsInterlacedVideoLatencyValid, true},
        {&InterlacedAudioSupported, &InterlacedAudioLatency, &InterlacedAudioLatencyLabel,
         &S::GetInterlacedAudioLatencySupported, &S::GetInterlacedAudioLatency,
         &S::SetInterlacedAudioLatency, &S::IsInterlacedAudioLatencyValid, true},
    };
    for (const LatencyRow &row : Latencies) {
        Edit &edit = *row.Latency;
        edit.OnChange = [this, &edit] { LatencyChange(edit); };
        // Every latency edit shares one exit handler, because an exit only refreshes the whole
        // latency group.
        edit.OnExit = [this] { LatencyExit(); };
    }

    PhysicalAddress.OnChange = [this] { PhysicalAddressChange(); };
    PhysicalAddress.OnExit = [this] { PhysicalAddressExit(); };
    YCbCr422.OnClick = [this] { YCbCrClick(YCbCr422); };
    YCbCr444.OnClick = [this] { YCbCrClick(YCbCr444); };
    TMDSClock.OnChange = [this] { TMDSClockChange(); };
    TMDSClock.OnExit = [this] { TMDSClockExit(); };

    // Rows are drawn by hand, so a code the element cannot load, or that is not known, gets the
    // other look.
    HDMIResolutionsListBox.OnDrawRow = [this](ListRow &row) {
        HDMIResolutionsListBoxDrawItem(row);
    };
    HDMIResolutionsAddButton.OnClick = [this] { HDMIResolutionsAddButtonClick(); };
    HDMIResolutionsEditButton.OnClick = [this] { HDMIResolutionsEditButtonClick(); };
    // Attach gives the list group a way to reach the element's code list, returning null without
    // an element. It also gives a callback that refreshes the code group with a chosen row
    // selected.
    Resolutions.Attach(
        [this]() -> ListClass * { return Element ? &Element->GetVICList() : nullptr; },
        [this](int index) { Refresh(&HDMIResolutionsGroupBox, index); });
}

// ---- Layout: seven groups stacked at one width, each in a left and a right half; on a screen
// too low for one column, in two ----

void THDMISupportForm::Layout() {
    // The code list and its row of buttons set the width, unless a half or a caption needs more.
    int inner = ListGroup::GetListWidth(*this);
    // half is the widest content of one half of a group: every two-column check box, with
    // BoxWidth's extra unit.
    int half = 0;
    for (CheckBox *box : {&YCbCr422, &YCbCr444, &DeepColorYCbCr444, &DeepColor30bit,
                          &DeepColor36bit, &DeepColor48bit, &SupportsAI, &DualLinkDVI,
                          &ContentType0, &ContentType1, &ContentType2, &ContentType3})
        half = std::max(half, BoxWidth(*box));
    // A latency row in one half: the indent under the include box, the wider of the two supported
    // boxes, the edit, a gap and the unit.
    int latencyRow = M.CheckBoxExtra +
                     std::max(BoxWidth(VideoSupported), BoxWidth(AudioSupported)) +
                     EditWidth(VideoLatency) + M.LabelGap + TextWidth(VideoLatencyLabel.GetText());
    half =
        std::max({half, latencyRow, BoxWidth(IncludeLatency), BoxWidth(IncludeInterlacedLatency)});
    // Two halves with a unit between them. For example, a half of 120 and a unit of 8 need an
    // inner width of 248.
    inner = std::max(inner, 2 * half + M.Unit);
    int clockRow = BoxWidth(OverrideTMDSClock) + EditWidth(TMDSClock) + M.LabelGap +
                   TextWidth(TMDSClockLabel.GetText());
    inner = std::max(inner, clockRow);
    // The widest variant of each caption is measured: the forms for a full group, and the code
    // caption with a sample slot count.
    std::string captions[] = {ColorFormatsFullCaption,
                              std::string(FeaturesGroup) + NoSpaceSuffix,
                              std::string(TMDSClockGroup) + NoSpaceSuffix,
                              std::string(ContentTypesGroup) + NoSpaceSuffix,
                              LatencyNoInterlacedCaption,
                              std::string(ResolutionsCaption) + "(7 slots left) "};
    for (const std::string &caption : captions)
        inner = std::max(inner, TextWidth(caption));
    // Even, so that both halves are the same; a unit apart.
    inner += inner % 2;
    // The inner width is made even so both halves match: 249 becomes 250, and with a unit of 8
    // each column is 125 - 4 = 121 wide.
    ColumnWidth = inner / 2 - M.Unit / 2;
    int width = inner + 2 * M.GroupInset;

    int right = 0;
    // StackGroups places the GroupCount groups through LayoutColumn. The right value it gives back
    // sets the buttons' right edge and the client width.
    int bottom = StackGroups(
        GroupCount, width,
        [this, width](int first, int last, int left) {
            return LayoutColumn(first, last, left, width);
        },
        right);
    bottom = PlaceFormButtons(FormOKButton, FormCancelButton, right, bottom + M.Unit);
    SetClientSize(right + M.Unit, bottom + M.Unit);
}

// Groups first to last - 1 one under another from the top; returns the bottom of the last.
int THDMISupportForm::LayoutColumn(int first, int last, int left, int width) {
    using GroupLayout = int (THDMISupportForm::*)(int, int, int);
    // This table's order is the stacking order, and each index is the group number that
    // StackGroups passes as first and last.
    static const GroupLayout layouts[GroupCount] = {
        &THDMISupportForm::LayoutPhysicalAddress, &THDMISupportForm::LayoutColorFormats,
        &THDMISupportForm::LayoutFeatures,        &THDMISupportForm::LayoutTMDSClock,
        &THDMISupportForm::LayoutContentTypes,    &THDMISupportForm::LayoutLatency,
        &THDMISupportForm::LayoutResolutions,
    };
    int top = M.Unit, bottom = top;
    for (int group = first; group < last; group++) {
        // Only groups after the first in a column get the caption gap, so every column starts at
        // M.Unit.
        if (group > first) top = bottom + M.GroupCaptionGap;
        bottom = (this->*layouts[group])(left, width, top);
    }
    return bottom;
}

// At large fonts a caption can come out a few pixels wider than measured, and wider still when
// the box is disabled and its caption embossed: the box reaches a unit beyond it.
int THDMISupportForm::BoxWidth(const CheckBox &box) const {
    return CheckBoxWidth(box.GetText()) + M.Unit;
}

// Where the right half of a group at `left` of that width begins.
int THDMISupportForm::RightHalf(int left, int width) const {
    // For example, left 8, width 260 and inset 10 give 8 + 10 + (260 - 20) / 2 = 138.
    return left + M.GroupInset + (width - 2 * M.GroupInset) / 2;
}

// Boxes in a column span its width, so that nothing cuts their captions short.
int THDMISupportForm::StackBoxes(std::initializer_list<CheckBox *> boxes, int left, int top) {
    for (CheckBox *box : boxes) {
        // Every box takes ColumnWidth, which Layout sets before StackGroups runs the group
        // layouts.
        box->SetBounds(left, top, ColumnWidth, M.CheckBoxHeight);
        top += M.CheckBoxHeight;
    }
    return top;
}

// An edit row: an optional check box, the edit after it and its unit label, the box and the
// label centred on the edit.
void THDMISupportForm::PlaceEditRow(CheckBox *box, int boxWidth, Edit &edit, int editWidth,
                                    Label &unit, int left, int top) {
    // The box is centred vertically on the edit row. With no box and boxWidth 0, the edit starts
    // right at left.
    if (box) box->SetBounds(left, CenteredTop(top, M.CheckBoxHeight), boxWidth, M.CheckBoxHeight);
    int x = left + boxWidth;
    edit.SetBounds(x, top, editWidth, M.EditHeight);
    x += editWidth + M.LabelGap;
    PlaceLabel(unit, x, top);
}

int THDMISupportForm::LayoutPhysicalAddress(int groupLeft, int width, int top) {
    int left = groupLeft + M.GroupInset;
    int row = top + M.GroupTop;
    // The address row has no check box, so the edit starts at the group's inset.
    PlaceEditRow(nullptr, 0, PhysicalAddress, EditWidth(PhysicalAddress), PhysicalAddressLabel,
                 left, row);
    int bottom = row + M.EditHeight + M.GroupBottom;
    PhysicalAddressGroupBox.SetBounds(groupLeft, top, width, bottom - top);
    return bottom;
}

int THDMISupportForm::LayoutColorFormats(int groupLeft, int width, int top) {
    int left = groupLeft + M.GroupInset, right = RightHalf(groupLeft, width);
    int row = top + M.GroupTop;
    // The left half sets the group height. The right half holds the same number of boxes, so its
    // bottom is not needed.
    int end = StackBoxes({&YCbCr422, &YCbCr444, &DeepColorYCbCr444}, left, row);
    StackBoxes({&DeepColor30bit, &DeepColor36bit, &DeepColor48bit}, right, row);
    int bottom = end + M.GroupBottom;
    ColorFormatsGroupBox.SetBounds(groupLeft, top, width, bottom - top);
    return bottom;
}

int THDMISupportForm::LayoutFeatures(int groupLeft, int width, int top) {
    int left = groupLeft + M.GroupInset, right = RightHalf(groupLeft, width);
    int row = top + M.GroupTop;
    int end = StackBoxes({&SupportsAI}, left, row);
    StackBoxes({&DualLinkDVI}, right, row);
    int bottom = end + M.GroupBottom;
    FeaturesGroupBox.SetBounds(groupLeft, top, width, bottom - top);
    return bottom;
}

int THDMISupportForm::LayoutTMDSClock(int groupLeft, int width, int top) {
    int left = groupLeft + M.GroupInset;
    int row = top + M.GroupTop;
    PlaceEditRow(&OverrideTMDSClock, BoxWidth(OverrideTMDSClock), TMDSClock, EditWidth(TMDSClock),
                 TMDSClockLabel, left, row);
    int bottom = row + M.EditHeight + M.GroupBottom;
    TMDSClockGroupBox.SetBounds(groupLeft, top, width, bottom - top);
    return bottom;
}

int THDMISupportForm::LayoutContentTypes(int groupLeft, int width, int top) {
    int left = groupLeft + M.GroupInset, right = RightHalf(groupLeft, width);
    int row = top + M.GroupTop;
    int end = StackBoxes({&ContentType0, &ContentType1}, left, row);
    StackBoxes({&ContentType2, &ContentType3}, right, row);
    int bottom = end + M.GroupBottom;
    ContentTypesGroupBox.SetBounds(groupLeft, top, width, bottom - top);
    return bottom;
}

// Progressive data on the left, interlaced on the right: the include box, and under it,
// indented to its caption, a box, an edit and "ms" for video and for audio.
int THDMISupportForm::LayoutLatency(int groupLeft, int width, int top) {
    int left = groupLeft + M.GroupInset, right = RightHalf(groupLeft, width);
    int boxWidth = std::max(BoxWidth(VideoSupported), BoxWidth(AudioSupported));
    int editWidth = EditWidth(VideoLatency);
    int row = top + M.GroupTop;
    StackBoxes({&IncludeLatency}, left, row);
    StackBoxes({&IncludeInterlacedLatency}, right, row);
    // The edit rows start one row gap below the include boxes.
    row += M.CheckBoxHeight + M.RowGap;
    // Video then audio in each half.
    for (size_t i = 0; i < Latencies.size(); i++) {
        const LatencyRow &latency = Latencies[i];
        // The indent of CheckBoxExtra puts the rows under the include box's caption.
        int x = (latency.Interlaced ? right : left) + M.CheckBoxExtra;
        // Even rows (video) go on the first line and odd rows (audio) on the second. For example,
        // i = 3, interlaced audio, goes in the right half, one edit height plus a row gap lower.
        int y = row + static_cast<int>(i % 2) * (M.EditHeight + M.RowGap);
        PlaceEditRow(latency.Supported, boxWidth, *latency.Latency, editWidth, *latency.Unit, x, y);
    }
    // The group holds the include row, the gap, two edit rows with a gap between them, and the
    // bottom margin.
    int bottom = row + 2 * M.EditHeight + M.RowGap + M.GroupBottom;
    LatencyGroupBox.SetBounds(groupLeft, top, width, bottom - top);
    return bottom;
}

int THDMISupportForm::LayoutResolutions(int groupLeft, int width, int top) {
    // Resolutions places the list, four rows high, with its buttons, and returns the group's
    // bottom edge.
    return Resolutions.Layout(*this, groupLeft, top, width, ListHeight(ResolutionRows));
}

// ---- Refresh ----

void THDMISupportForm::SetGroupCaption(GroupBox &group, const char *title, bool room) {
    // With no room, the title gets "(no space left) " appended.
    group.SetText(room ? std::string(title) : std::string(title) + NoSpaceSuffix);
}

// The enabled look: the valid or invalid colour and the unit in the normal text colour; the
// disabled look: the button face, text and unit grey.
void THDMISupportForm::ShowEdit(Edit &edit, Label *unit, bool enabled, bool valid, int value) {
    edit.SetEnabled(enabled);
    // The edit being typed in keeps exactly what the user typed until it loses the focus.
    if (!KeepsTypedText(edit, FormatInt(value))) edit.SetText(FormatInt(value));
    // A disabled edit is greyed whatever its validity. An enabled one shows the valid or invalid
    // colour.
    edit.SetTextColor(enabled ? GetValidColor(edit, valid) : GetSysColor(COLOR_GRAYTEXT));
    if (unit) unit->SetTextColor(GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
}

void THDMISupportForm::Refresh(const Control *group, int index) {
    // Both the element and the Formats record are needed; without either, nothing is shown.
    if (!Element || !Formats) return;
    Updating = true;
    if (!group || group == &PhysicalAddressGroupBox) {
        // The longest address is 11 characters, so it and its terminator fit in 16 bytes.
        char text[16];
        Element->GetPhysicalAddress(text, sizeof text);
        // The address is left alone whenever it has the focus. Its colour still follows the
        // element's validity.
        if (!PhysicalAddress.HasFocus()) PhysicalAddress.SetText(text);
        PhysicalAddress.SetTextColor(GetValidColor(Element->IsPhysicalAddressValid()));
    }
    // A single space check covers both the colour format flags and the feature flags.
    bool flags = Element->HasSpaceForFlags();
    if (!group || group == &ColorFormatsGroupBox) {
        // The caption depends on room here. The deep colour boxes are enabled in the Flags loop
        // below.
        ColorFormatsGroupBox.SetText(flags ? ColorFormatsGroup : ColorFormatsFullCaption);
        YCbCr422.SetChecked(Formats->GetYCbCr422());
        YCbCr444.SetChecked(Formats->GetYCbCr444());
    }
    if (!group || group == &FeaturesGroupBox)
        SetGroupCaption(FeaturesGroupBox, FeaturesGroup, flags);
    if (!group || group == &TMDSClockGroupBox) {
        // Without room the override box is disabled and its caption marked full. The edit also
        // needs the override to be checked.
        bool room = Element->HasSpaceForTMDSClock();
        SetGroupCaption(TMDSClockGroupBox, TMDSClockGroup, room);
        OverrideTMDSClock.SetEnabled(room);
        ShowEdit(TMDSClock, &TMDSClockLabel, room && Element->GetOverrideTMDSClock(),
                 Element->IsTMDSClockValid(), Element->GetMaxTMDSClock());
    }
    if (!group || group == &ContentTypesGroupBox) {
        // Without room, every content type box is disabled but still shows its stored state.
        bool room = Element->HasSpaceForContentTypes();
        SetGroupCaption(ContentTypesGroupBox, ContentTypesGroup, room);
        CheckBox *boxes[] = {&ContentType0, &ContentType1, &ContentType2, &ContentType3};
        for (int tag = 0; tag < ContentTypeCount; tag++) {
            boxes[tag]->SetEnabled(room);
            boxes[tag]->SetChecked(Element->GetContentType(tag));
        }
    }
    // A Flags box is refreshed only with its own group or with all groups. Only colour format and
    // feature boxes take their enabled state from the flags space; the others get it from their
    // group's own code.
    for (const FlagBox &flag : Flags) {
        if (group && group != flag.Group) continue;
        flag.Box->SetChecked((Element->*flag.Get)());
        if (flag.Group == &ColorFormatsGroupBox || flag.Group == &FeaturesGroupBox)
            flag.Box->SetEnabled(flags);
    }
    // A refresh of either the latency group or the code group redoes both, and index is the code
    // row to select.
    if (!group || group == &LatencyGroupBox || group == &HDMIResolutionsGroupBox) {
        RefreshLatency();
        RefreshResolutions(index);
    }
    if (group != &FormOKButton) FormOKButton.SetEnabled(Element->IsValid() && AreNumbersValid());
    Updating = false;
}

void THDMISupportForm::RefreshLatency() {
    bool room = Element->HasSpaceForLatency();
    bool interlacedRoom = Element->HasSpaceForInterlacedLatency();
    LatencyGroupBox.SetText(room ? (interlacedRoom ? LatencyGroup : LatencyNoInterlacedCaption)
                                 : LatencyFullCaption);
    // l means progressive latency is in use. i means interlaced latency is also in use, which
    // needs l as well as interlaced room.
    bool l = room && Element->GetLatencyPresent();
    bool i = l && interlacedRoom && Element->GetInterlacedLatencyPresent();
    IncludeLatency.SetEnabled(room);
    // The checked state shows the stored flag even when the box is disabled for lack of room.
    IncludeLatency.SetChecked(Element->GetLatencyPresent());
    IncludeInterlacedLatency.SetEnabled(l && interlacedRoom);
    IncludeInterlacedLatency.SetChecked(Element->GetInterlacedLatencyPresent());
    for (const LatencyRow &row : Latencies) {
        bool present = row.Interlaced ? i : l;
        bool supported = (Element->*row.GetSupported)();
        row.Supported->SetEnabled(present);
        row.Supported->SetChecked(supported);
        // An edit is enabled only when its half is in use and its supported box is checked.
        ShowEdit(*row.Latency, row.Unit, present && supported, (Element->*row.IsValid)(),
                 (Element->*row.Get)());
    }
}

void THDMISupportForm::RefreshResolutions(int index) {
    HDMIResolutionListClass &list = Element->GetVICList();
    HDMIResolutionsGroupBox.SetText(ListRows::SlotsCaption(list, ResolutionsCaption));
    // A list with a capacity of 0 is disabled and shown with no selection.
    bool usable = list.GetCapacity() > 0;
    Resolutions.SetListEnabled(usable);
    Resolutions.Fill(ListRows::HDMIResolutions(list), usable ? index : -1);
    Resolutions.RefreshButtons(list);
}

// ---- Events ----

void THDMISupportForm::PhysicalAddressChange() {
    if (Updating) return;
    // The raw text goes to the element on every keystroke, and the refresh recolours the edit
    // without rewriting it while it has the focus.
    Element->SetPhysicalAddress(PhysicalAddress.GetText().c_str());
    Refresh(&PhysicalAddressGroupBox, -1);
}

void THDMISupportForm::PhysicalAddressExit() {
    if (Updating) return;
    Refresh(&PhysicalAddressGroupBox, -1);
}

void THDMISupportForm::YCbCrClick(CheckBox &box) {
    if (Updating) return;
    if (&box == &YCbCr422)
        Formats->SetYCbCr422(box.IsChecked());
    else
        Formats->SetYCbCr444(box.IsChecked());
    Refresh(&ColorFormatsGroupBox, -1);
}

void THDMISupportForm::FlagClick(CheckBox &box) {
    if (Updating) return;
    for (const FlagBox &flag : Flags) {
        if (flag.Box != &box) continue;
        (Element->*flag.Set)(box.IsChecked());
        // The latency data and the codes share the room: keep the code selection.
        int index = flag.Group == &LatencyGroupBox ? HDMIResolutionsListBox.GetItemIndex() : -1;
        // The table holds each box once, so the loop stops at the first match.
        Refresh(flag.Group, index);
        return;
    }
}

void THDMISupportForm::TMDSClockChange() {
    if (Updating) return;
    Element->SetMaxTMDSClock(ReadInt(TMDSClock));
    Refresh(&TMDSClockGroupBox, -1);
}

void THDMISupportForm::TMDSClockExit() {
    if (Updating) return;
    Refresh(&TMDSClockGroupBox, -1);
}

void THDMISupportForm::ContentTypeClick(int tag) {
    if (Updating) return;
    CheckBox *boxes[] = {&ContentType0, &ContentType1, &ContentType2, &ContentType3};
    // The box order matches CreateControls, so the tag picks the clicked box.
    Element->SetContentType(tag, boxes[tag]->IsChecked());
    Refresh(&ContentTypesGroupBox, -1);
}

void THDMISupportForm::LatencyChange(Edit &edit) {
    if (Updating) return;
    for (const LatencyRow &row : Latencies)
        if (row.Latency == &edit) (Element->*row.Set)(ReadInt(edit));
    // The current code row is passed on, because this refresh also refills the code list.
    Refresh(&LatencyGroupBox, HDMIResolutionsListBox.GetItemIndex());
}

void THDMISupportForm::LatencyExit() {
    if (Updating) return;
    Refresh(&LatencyGroupBox, HDMIResolutionsListBox.GetItemIndex());
}

// ---- The code list ----

void THDMISupportForm::HDMIResolutionsListBoxDrawItem(ListRow &row) {
    // The row is drawn in the normal look only if the element exists, the code at row.Index loads
    // and it is known.
    HDMIResolutionClass resolution;
    bool normal =
        Element && Element->GetVICList().Get(row.Index, resolution) && resolution.IsKnown();
    DrawItem(HDMIResolutionsListBox, row, HDMIResolutionsListBox.GetRow(row.Index).c_str(), normal,
             false);
}

void THDMISupportForm::HDMIResolutionsAddButtonClick() {
    // AddIn opens a THDMIResolutionForm for a new code, starting from a default-constructed
    // HDMIResolutionClass.
    Resolutions.AddIn<THDMIResolutionForm>(this, HDMIResolutionClass());
}

void THDMISupportForm::HDMIResolutionsEditButtonClick() {
    // EditIn opens the same form for the selected code, with a default-constructed record as the
    // working copy.
    Resolutions.EditIn<THDMIResolutionForm>(this, HDMIResolutionClass());
}
