/*
 * Holds a speaker allocation data block's three payload bytes in the bit buffers it inherits,
 * starting all three copies (current, saved and undo) at the stereo preset. Read checks the
 * header's tag and length, takes the masked payload and makes it the reset point; Write clears the
 * caller's buffer and writes a fresh header and the bits. A position n lives in byte n / 8 at bit
 * n % 8. The presets replace all three bytes at once.
 */
#include "model/SpeakerSetupClass.h"

#include "model/DataBlockKinds.h"

#include <cstring>

namespace {

constexpr int BitsLength = 3;
// Positions 0 to 19; the top four bits of the third byte are not supported.
const unsigned char SpeakerMask[BitsLength] = {0xFF, 0xFF, 0x0F};

const unsigned char StereoPreset[BitsLength] = {0x01, 0x00, 0x00};
const unsigned char Surround51Preset[BitsLength] = {0x0F, 0x00, 0x00};
const unsigned char Surround71Preset[BitsLength] = {0x4F, 0x00, 0x00};

} // namespace

SpeakerSetupClass::SpeakerSetupClass() : BitListClass(BitsLength, SpeakerMask) {
    std::memcpy(Bits.data(), StereoPreset, BitsLength);
    std::memcpy(SavedBits.data(), StereoPreset, BitsLength);
    std::memcpy(UndoBits.data(), StereoPreset, BitsLength);
}

// Payload bytes after the third are ignored; the object keeps its bits when the block is refused.
bool SpeakerSetupClass::Read(const unsigned char *data, int size) {
    // The buffer must hold the header byte and all three payload bytes, so 4 is the smallest size
    // accepted.
    if (data == nullptr || size < BitsLength + 1) return false;
    // A header length above 3 is accepted; only the first three payload bytes are used.
    if (CEAHeader::TagOf(data[0]) != CEATag::SpeakerAllocation ||
        CEAHeader::LengthOf(data[0]) < BitsLength)
        return false;
    ReadMasked(data + 1, size - 1);
    // The bits just read become the reset point, in place of the stereo preset the constructor
    // set.
    SetResetPoint();
    return true;
}

bool SpeakerSetupClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < BitsLength + 1) return false;
    // Zeroing the whole buffer first leaves every byte past the payload at zero.
    std::memset(data, 0, size);
    data[0] = CEAHeader::Make(CEATag::SpeakerAllocation, BitsLength);
    WriteBits(data + 1, size - 1);
    return true;
}

bool SpeakerSetupClass::GetBit(int n) {
    // For example n = 10 tests byte 1 with the mask 1 << 2, that is 0x04.
    return IsValidBit(n) && (Bits[n / 8] & (1 << (n % 8))) != 0;
}

bool SpeakerSetupClass::SetBit(int n, bool on) {
    if (!IsValidBit(n)) return false;
    if (on)
        Bits[n / 8] |= static_cast<unsigned char>(1 << (n % 8));
    else
        Bits[n / 8] &= static_cast<unsigned char>(~(1 << (n % 8)));
    return true;
}

bool SpeakerSetupClass::CanSelect(const unsigned char *preset) {
    // True only when the current bits differ from the preset, so a preset already in place is not
    // offered again.
    return std::memcmp(Bits.data(), preset, BitsLength) != 0;
}

bool SpeakerSetupClass::Select(const unsigned char *preset) {
    std::memcpy(Bits.data(), preset, BitsLength);
    return true;
}

bool SpeakerSetupClass::CanSelectStereo() {
    return CanSelect(StereoPreset);
}
bool SpeakerSetupClass::SelectStereo() {
    return Select(StereoPreset);
}
bool SpeakerSetupClass::CanSelect51() {
    return CanSelect(Surround51Preset);
}
bool SpeakerSetupClass::Select51() {
    return Select(Surround51Preset);
}
bool SpeakerSetupClass::CanSelect71() {
    return CanSelect(Surround71Preset);
}
bool SpeakerSetupClass::Select71() {
    return Select(Surround71Preset);
}
