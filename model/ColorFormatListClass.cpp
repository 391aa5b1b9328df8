/*
 * Holds the YCbCr 4:2:2 and 4:4:4 flags from one flags byte, a saved copy for Reset, and an undo
 * copy of the state before the last Reset. Read and Write touch only the bits masked by 0x10 and
 * 0x20. Every other bit of the byte passes through Write unchanged.
 */
#include "model/ColorFormatListClass.h"

namespace {
const unsigned char Bit422 = 0x10;
const unsigned char Bit444 = 0x20;
} // namespace

bool ColorFormatListClass::Read(const unsigned char *flags) {
    if (flags == nullptr) return false;
    YCbCr422 = (*flags & Bit422) != 0;
    YCbCr444 = (*flags & Bit444) != 0;
    return true;
}

bool ColorFormatListClass::Write(unsigned char *flags) const {
    if (flags == nullptr) return false;
    *flags &= (unsigned char)~(Bit422 | Bit444);
    if (YCbCr422) *flags |= Bit422;
    if (YCbCr444) *flags |= Bit444;
    return true;
}

bool ColorFormatListClass::Assign(const ColorFormatListClass &other) {
    YCbCr422 = other.YCbCr422;
    YCbCr444 = other.YCbCr444;
    return true;
}

bool ColorFormatListClass::CopyTo(ColorFormatListClass &other) const {
    // Same as Assign, called from the source side.
    return other.Assign(*this);
}

bool ColorFormatListClass::SetYCbCr422(bool value) {
    YCbCr422 = value;
    return true;
}

bool ColorFormatListClass::SetYCbCr444(bool value) {
    YCbCr444 = value;
    return true;
}

bool ColorFormatListClass::SetResetPoint() {
    // A new reset point also becomes the undo state.
    SavedYCbCr422 = UndoYCbCr422 = YCbCr422;
    SavedYCbCr444 = UndoYCbCr444 = YCbCr444;
    return true;
}

bool ColorFormatListClass::CanReset() const {
    return YCbCr422 != SavedYCbCr422 || YCbCr444 != SavedYCbCr444;
}

bool ColorFormatListClass::Reset() {
    // The values being replaced become the undo state before the saved ones return.
    UndoYCbCr422 = YCbCr422;
    UndoYCbCr444 = YCbCr444;
    YCbCr422 = SavedYCbCr422;
    YCbCr444 = SavedYCbCr444;
    return true;
}
