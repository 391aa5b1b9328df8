#include "model/TimingGeometry.h"

namespace {

const int kDescriptorSize = 18;
const int kDisplayIDSize = 20;
// A type VII clock counts kilohertz, the model's ten of them.
const int kKHzPerUnit = 10;
// Bits 3-0 of the options byte of a type VII timing: the aspect ratio code.
const int kAspectBits = 0x0F;
// The aspect ratio codes of type VII, by ratio; any other ratio is "undefined".
struct AspectCode {
    int h, v, code;
};
const AspectCode kAspectCodes[] = {{1, 1, 0},  {5, 4, 1},   {4, 3, 2},   {15, 9, 3},
                                   {16, 9, 4}, {16, 10, 5}, {64, 27, 6}, {256, 135, 7}};
const int kUndefinedAspect = 8;

// Exact ratios are matched by cross-multiplying in 64 bits, so any scale of a ratio matches. For
// example, 1920x1080 gives 1920*9 = 1080*16 = 17280, which is code 4, and 1280x768 matches 15:9 as
// code 3.
int AspectOf(int hActive, int vActive) {
    for (const AspectCode &a : kAspectCodes)
        if (static_cast<long long>(hActive) * a.v == static_cast<long long>(vActive) * a.h)
            return a.code;
    return kUndefinedAspect;
}

bool ReadDescriptor(TimingGeometry &g, const unsigned char *data, int size) {
    if (size < kDescriptorSize) return false;
    // The 16-bit little-endian clock is taken as the model's value unchanged.
    int clock = data[0] | data[1] << 8;
    if (clock == 0) return false; // a display descriptor, not a timing
    g.PClock = clock;
    // A 12-bit value is the low byte plus a shared nibble shifted to bits 8-11. For example, 1920
    // = 0x780 is stored as 0x80 with a high nibble of 7.
    g.HActive = data[2] | (data[4] & 0xF0) << 4;
    g.HBlank = data[3] | (data[4] & 0x0F) << 8;
    g.VActive = data[5] | (data[7] & 0xF0) << 4;
    g.VBlank = data[6] | (data[7] & 0x0F) << 8;
    // Horizontal front porch and sync are 10 bits wide and vertical ones 6 bits. Their top two
    // bits are all packed into byte 11.
    g.HFront = data[8] | (data[11] >> 6 & 3) << 8;
    g.HSync = data[9] | (data[11] >> 4 & 3) << 8;
    g.VFront = (data[10] >> 4) | (data[11] >> 2 & 3) << 4;
    g.VSync = (data[10] & 0x0F) | (data[11] & 3) << 4;
    g.Interlaced = (data[17] & 0x80) != 0;
    // The mask keeps bits 6, 5 and 0 of the flags byte.
    g.Stereo = data[17] & 0x61;
    if (g.Stereo == 0x01) g.Stereo = 0; // bit 0 alone is not a stereo mode
    g.VPolarity = (data[17] & 0x04) != 0;
    g.HPolarity = (data[17] & 0x02) != 0;
    // The descriptor has no native flag, so a read clears it.
    g.Native = false;
    g.Image.Width = data[12] | (data[14] & 0xF0) << 4;
    g.Image.Height = data[13] | (data[14] & 0x0F) << 8;
    // Recording the active size the image size came with lets KeepsImageSize tell later whether it
    // still applies.
    g.Image.HActive = g.HActive;
    g.Image.VActive = g.VActive;
    return true;
}

bool WriteDescriptor(const TimingGeometry &g, unsigned char *data, int size) {
    if (size < kDescriptorSize) return false;
    // Every byte the fields below leave alone, such as 15 and 16, is written as zero.
    for (int i = 0; i < kDescriptorSize; i++)
        data[i] = 0;
    data[0] = g.PClock & 0xFF;
    data[1] = g.PClock >> 8 & 0xFF;
    data[2] = g.HActive & 0xFF;
    data[3] = g.HBlank & 0xFF;
    // Only the bits each field can hold are stored. Larger values lose their high bits here rather
    // than being refused.
    data[4] = (g.HActive >> 8 & 0x0F) << 4 | (g.HBlank >> 8 & 0x0F);
    data[5] = g.VActive & 0xFF;
    data[6] = g.VBlank & 0xFF;
    data[7] = (g.VActive >> 8 & 0x0F) << 4 | (g.VBlank >> 8 & 0x0F);
    data[8] = g.HFront & 0xFF;
    data[9] = g.HSync & 0xFF;
    data[10] = (g.VFront & 0x0F) << 4 | (g.VSync & 0x0F);
    data[11] = (g.HFront >> 8 & 3) << 6 | (g.HSync >> 8 & 3) << 4 | (g.VFront >> 4 & 3) << 2 |
               (g.VSync >> 4 & 3);
    // The image size as read, while the active size is still the one it was read with; else the
    // display's, else a figure at 4 pixels per millimetre.
    int width = g.HActive / 4, height = g.VActive / 4;
    if (g.KeepsImageSize())
        width = g.Image.Width, height = g.Image.Height;
    else if (g.DisplayImage.IsSet())
        width = g.DisplayImage.Width, height = g.DisplayImage.Height;
    data[12] = width & 0xFF;
    data[13] = height & 0xFF;
    data[14] = (width >> 8 & 0x0F) << 4 | (height >> 8 & 0x0F);
    // Bits 4 and 3 are set on every write whatever the value holds.
    data[17] = (g.Interlaced ? 0x80 : 0) | (g.Stereo & 0x61) | 0x18 | (g.VPolarity ? 0x04 : 0) |
               (g.HPolarity ? 0x02 : 0);
    return true;
}

// Every number of the 20-byte forms is stored minus one.
bool ReadDisplayID(TimingGeometry &g, const unsigned char *data, int size, bool typeVII) {
    if (size < kDisplayIDSize) return false;
    auto word = [data](int at) { return data[at] | data[at + 1] << 8; };
    // The 24-bit clock is stored minus one, like every other number of this form.
    long long clock = (data[0] | data[1] << 8 | data[2] << 16) + 1LL;
    g.PClock = clock;
    if (typeVII) {
        // A clock below 10 kHz has no model value: not a timing the model can hold.
        if (clock < kKHzPerUnit) return false;
        // Dividing the kilohertz clock into 10 kHz units truncates, so the exact figure is kept in
        // Options. For example, a stored 148499 reads as 148500 kHz and a PClock of 14850.
        g.PClock = clock / kKHzPerUnit;
        g.Options.KHzClock = clock;
        g.Options.Aspect = data[3] & kAspectBits;
    }
    g.Native = (data[3] & 0x80) != 0;
    g.Stereo = data[3] & 0x60;
    g.Interlaced = (data[3] & 0x10) != 0;
    g.HActive = word(4) + 1;
    g.HBlank = word(6) + 1;
    // The top bit of the front porch word is the polarity, which leaves 15 bits for the porch.
    g.HFront = (word(8) & 0x7FFF) + 1;
    g.HPolarity = (data[9] & 0x80) != 0;
    g.HSync = word(10) + 1;
    g.VActive = word(12) + 1;
    g.VBlank = word(14) + 1;
    g.VFront = (word(16) & 0x7FFF) + 1;
    g.VPolarity = (data[17] & 0x80) != 0;
    g.VSync = word(18) + 1;
    if (typeVII) {
        // The active size is recorded so that a write can tell whether the aspect code still
        // belongs to the timing.
        g.Options.HActive = g.HActive;
        g.Options.VActive = g.VActive;
    }
    return true;
}

bool WriteDisplayID(const TimingGeometry &g, unsigned char *data, int size, bool typeVII) {
    if (size < kDisplayIDSize) return false;
    auto word = [data](int at, long long value) {
        data[at] = value & 0xFF;
        data[at + 1] = value >> 8 & 0xFF;
    };
    const TimingGeometry::TypeVIIOptions &o = g.Options;
    long long clock = g.PClock - 1;
    int aspect = 0; // type I writes no aspect ratio
    if (typeVII) {
        // The read clock is reused only while it still truncates to the model's clock. For
        // example, KHzClock 148501 with PClock 14850 writes 148500, but after PClock changes to
        // 14900 the writer stores 149000 - 1.
        bool sameClock = o.KHzClock != Unset64 && o.KHzClock / kKHzPerUnit == g.PClock;
        clock = (sameClock ? o.KHzClock : g.PClock * kKHzPerUnit) - 1;
        // A code that was never read, or whose active size has changed, is derived again from the
        // current active size.
        bool sameSize = o.Aspect != Unset && o.HActive == g.HActive && o.VActive == g.VActive;
        aspect = sameSize ? o.Aspect : AspectOf(g.HActive, g.VActive);
    }
    data[0] = clock & 0xFF;
    data[1] = clock >> 8 & 0xFF;
    data[2] = clock >> 16 & 0xFF;
    data[3] = (g.Native ? 0x80 : 0) | (g.Stereo & 0x60) | (g.Interlaced ? 0x10 : 0) |
              (aspect & kAspectBits);
    word(4, g.HActive - 1);
    word(6, g.HBlank - 1);
    // The polarity goes into bit 15 of the front porch word, mirroring the read.
    word(8, (g.HFront - 1) | (g.HPolarity ? 0x8000 : 0));
    word(10, g.HSync - 1);
    word(12, g.VActive - 1);
    word(14, g.VBlank - 1);
    word(16, (g.VFront - 1) | (g.VPolarity ? 0x8000 : 0));
    word(18, g.VSync - 1);
    return true;
}

} // namespace

bool TimingGeometry::SameTiming(const TimingGeometry &o) const {
    return HActive == o.HActive && HFront == o.HFront && HSync == o.HSync && HBlank == o.HBlank &&
           HPolarity == o.HPolarity && VActive == o.VActive && VFront == o.VFront &&
           VSync == o.VSync && VBlank == o.VBlank && VPolarity == o.VPolarity && PClock == o.PClock;
}

bool TimingGeometry::ImageSize::operator==(const ImageSize &o) const {
    return Width == o.Width && Height == o.Height && HActive == o.HActive && VActive == o.VActive;
}

bool TimingGeometry::operator==(const TimingGeometry &o) const {
    return SameTiming(o) && Stereo == o.Stereo && Interlaced == o.Interlaced &&
           Native == o.Native && Image == o.Image;
}

bool TimingGeometry::KeepsImageSize() const {
    return Image.IsSet() && Image.HActive == HActive && Image.VActive == VActive;
}

bool TimingGeometry::Read(int type, const unsigned char *data, int size) {
    if (data == nullptr) return false;
    TimingGeometry read;
    // DisplayImage does not belong to the bytes, so it survives a read.
    read.DisplayImage = DisplayImage;
    bool ok = type == Descriptor         ? ReadDescriptor(read, data, size)
              : type == DisplayID        ? ReadDisplayID(read, data, size, false)
              : type == DisplayIDTypeVII ? ReadDisplayID(read, data, size, true)
                                         : false;
    // On any failure, *this keeps every field it had before the call.
    if (ok) *this = read;
    return ok;
}

bool TimingGeometry::Write(int type, unsigned char *data, int size) const {
    if (data == nullptr) return false;
    // Unknown types are refused without touching the buffer.
    if (type == Descriptor) return WriteDescriptor(*this, data, size);
    if (type == DisplayID) return WriteDisplayID(*this, data, size, false);
    if (type == DisplayIDTypeVII) return WriteDisplayID(*this, data, size, true);
    return false;
}
