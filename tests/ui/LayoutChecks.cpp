/*
 * Finds layout faults from control bounds alone. GroupHolds and ApartInside each build a
 * rectangle, drop hidden controls and hand both to ApartAndWithin, which reports the first control
 * outside the rectangle or the first overlapping pair, named by Describe. Shows and
 * ShowsWidestNumber compare a measured text width with the room an edit leaves between its
 * margins.
 */
#include "LayoutChecks.h"

#include <sstream>
#include <string>
#include <vector>

namespace LayoutChecks {

namespace {

std::string Describe(const Control &control) {
    RECT r = control.GetBounds();
    std::ostringstream out;
    out << "'" << control.GetText() << "' (" << r.left << "," << r.top << ")-(" << r.right << ","
        << r.bottom << ")";
    return out.str();
}

// Edges count as inside: a control flush with the area's border passes.
bool Contains(const RECT &outer, const RECT &inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const RECT &a, const RECT &b) {
    // Strict comparisons: two controls that only share an edge, such as a.right == b.left, do not
    // overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::vector<const Control *> Visible(std::initializer_list<const Control *> controls) {
    std::vector<const Control *> visible;
    for (const Control *control : controls)
        if (control->IsVisible()) visible.push_back(control);
    return visible;
}

testing::AssertionResult ApartAndWithin(const RECT &area, const std::string &areaName,
                                        const std::vector<const Control *> &controls) {
    // Each pair is checked once, with j running from i + 1; the first fault found is the one
    // reported.
    for (size_t i = 0; i < controls.size(); i++) {
        RECT r = controls[i]->GetBounds();
        if (!Contains(area, r))
            return testing::AssertionFailure() << Describe(*controls[i]) << " leaves " << areaName;
        for (size_t j = i + 1; j < controls.size(); j++)
            if (Overlap(r, controls[j]->GetBounds()))
                return testing::AssertionFailure()
                       << Describe(*controls[i]) << " overlaps " << Describe(*controls[j]);
    }
    return testing::AssertionSuccess();
}

} // namespace

testing::AssertionResult GroupHolds(const Control &group, int captionHeight,
                                    std::initializer_list<const Control *> members) {
    RECT frame = group.GetBounds();
    // Inside the frame lines, under the caption.
    RECT inside = {frame.left + 2, frame.top + captionHeight, frame.right - 2, frame.bottom - 2};
    return ApartAndWithin(inside, Describe(group), Visible(members));
}

testing::AssertionResult ApartInside(const Form &form,
                                     std::initializer_list<const Control *> controls) {
    RECT client = {0, 0, form.GetClientWidth(), form.GetClientHeight()};
    return ApartAndWithin(client, "the window", Visible(controls));
}

testing::AssertionResult Shows(const Edit &edit, const std::string &text) {
    RECT client = {};
    GetClientRect(edit.GetHandle(), &client);
    // EM_GETMARGINS packs the left margin in the low word and the right one in the high word; a
    // client width of 60 with margins of 1 and 1 leaves a room of 57.
    LRESULT margins = SendMessageA(edit.GetHandle(), EM_GETMARGINS, 0, 0);
    // One pixel more for the caret after the last character.
    int room = client.right - LOWORD(margins) - HIWORD(margins) - 1;
    int width = edit.MeasureText(text);
    if (width <= room) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "'" << text << "' takes " << width << " pixels, "
                                       << Describe(edit) << " has room for " << room;
}

testing::AssertionResult ShowsWidestNumber(const Edit &edit) {
    char widest = '9';
    for (char c : std::string("0123456789-."))
        if (edit.MeasureText(std::string(1, c)) > edit.MeasureText(std::string(1, widest)))
            widest = c;
    return Shows(edit, std::string(edit.GetMaxLength(), widest));
}

} // namespace LayoutChecks
