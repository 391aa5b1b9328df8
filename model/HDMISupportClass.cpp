/*
 * Reads and writes the HDMI vendor-specific data block. Read decodes each optional part only as
 * far as the header's length reaches, finds the video flags byte after whichever latency pairs it
 * took, and keeps every byte after the video codes as extra bytes. Write rebuilds the block in a
 * staging buffer, letting each present part raise the payload end k, so absent trailing parts are
 * left off and gaps before a present part are zero. PayloadSpace, set at construction and by Read,
 * is the budget that the HasSpaceFor tests and GetVICList measure against.
 */
#include "HDMISupportClass.h"

#include "model/DataBlockKinds.h"
#include "model/Unset.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const int NotSupportedCode = 255;
const int MaxLatency = 500;

// Latency code c stands for 2c - 2 ms; 0 is "no value" and 255 "not supported".
void DecodeLatency(int code, bool &supported, int &latency) {
    // Code 11 gives 20 ms; code 0 gives -2, supported with no value; codes 252 and up pass 500 ms
    // and read as not supported, so 252 to 254 are written back as 255.
    int ms = 2 * code - 2;
    supported = ms <= MaxLatency;
    latency = ms >= 0 && ms <= MaxLatency ? ms : Unset;
}

unsigned char EncodeLatency(bool supported, int latency) {
    if (!supported) return NotSupportedCode;
    if (latency == Unset) return 0;
    // 20 ms becomes 11, the inverse of the decoding.
    return static_cast<unsigned char>(latency / 2 + 1);
}

bool IsLatencyValid(bool inUse, int latency) {
    if (!inUse || latency == Unset) return true;
    // Only even values from 0 to 500 encode exactly into one code.
    return latency >= 0 && latency <= MaxLatency && latency % 2 == 0;
}

} // namespace

// OverrideTMDSClock starts on only when the payload can reach byte 7.
HDMISupportClass::HDMISupportClass(int payloadSpace)
    : PayloadSpace(payloadSpace), OverrideTMDSClock(payloadSpace > 6), VideoLatency(Unset),
      AudioLatency(Unset), InterlacedVideoLatency(Unset), InterlacedAudioLatency(Unset),
      VICs(MaxVICs) {
    std::snprintf(PhysicalAddress, sizeof PhysicalAddress, "0.0.0.0");
}

bool HDMISupportClass::Read(const unsigned char *data, int size) {
    if (data == nullptr || size < 6 || CEAHeader::TagOf(data[0]) != CEATag::VendorSpecific)
        return false;
    int p = CEAHeader::LengthOf(data[0]);
    // A header that claims more bytes than there are is refused before anything changes.
    if (p > size - 1) return false;
    // PayloadSpace follows the room the caller gives the block, not the header's length.
    PayloadSpace = size - 1;
    if (p < 5 || std::memcmp(data + 1, CEAVendor::HDMI, CEAVendor::IdentifierSize) != 0)
        return false;

    std::snprintf(PhysicalAddress, sizeof PhysicalAddress, "%d.%d.%d.%d", data[4] >> 4,
                  data[4] & 0x0F, data[5] >> 4, data[5] & 0x0F);

    int flags = p >= 6 ? data[6] : 0;
    SupportsAI = (flags & 0x80) != 0;
    DeepColor48 = (flags & 0x40) != 0;
    DeepColor36 = (flags & 0x20) != 0;
    DeepColor30 = (flags & 0x10) != 0;
    DeepColorY444 = (flags & 0x08) != 0;
    DualLinkDVI = (flags & 0x01) != 0;

    OverrideTMDSClock = p >= 7 && data[7] != 0;
    // A 0 or missing byte 7 means no override and the clock shows 340; otherwise it is the byte
    // times 5, so 60 gives 300.
    MaxTMDSClock = OverrideTMDSClock ? data[7] * 5 : 340;

    int features = p >= 8 ? data[8] : 0;
    for (int n = 0; n < 4; n++)
        ContentTypes[n] = (features & (1 << n)) != 0;
    // A latency flag whose bytes lie past the payload end is treated as clear.
    LatencyPresent = (features & 0x80) != 0 && p >= 10;
    InterlacedLatencyPresent = (features & 0x40) != 0 && LatencyPresent && p >= 12;

    if (LatencyPresent) {
        DecodeLatency(data[9], VideoLatencySupported, VideoLatency);
        DecodeLatency(data[10], AudioLatencySupported, AudioLatency);
    } else {
        VideoLatencySupported = AudioLatencySupported = false;
        VideoLatency = AudioLatency = Unset;
    }
    if (InterlacedLatencyPresent) {
        DecodeLatency(data[11], InterlacedVideoLatencySupported, InterlacedVideoLatency);
        DecodeLatency(data[12], InterlacedAudioLatencySupported, InterlacedAudioLatency);
    } else {
        InterlacedVideoLatencySupported = InterlacedAudioLatencySupported = false;
        InterlacedVideoLatency = InterlacedAudioLatency = Unset;
    }

    // The video data follows the latency bytes that were actually taken, so that a latency
    // flag without its bytes does not move it; the writer puts it at the same place.
    int b = 9 + (LatencyPresent ? 2 : 0) + (InterlacedLatencyPresent ? 2 : 0);
    // With no latency b is 9, with both pairs 13; a payload ending before b gives video flags 0.
    VideoFlags = b <= p ? data[b] : 0;

    int n = 0;
    Length3D = 0;
    // The length byte's top three bits give the code count and the low five the 3D length, both
    // cut to what is left of the payload. With b = 9, p = 15 and byte 10 = 0x43: room 5, two codes
    // at bytes 11 and 12, 3D length 3.
    if (b + 1 <= p && data[b + 1] != 0) {
        int room = p - (b + 1);
        n = std::min(data[b + 1] >> 5, room);
        Length3D = std::min(data[b + 1] & 0x1F, room - n);
    }
    // With no codes the list still gets a non-null pointer, so it empties instead of refusing.
    VICs.Read(n > 0 ? data + b + 2 : data, n);

    // Everything after the codes is kept, the 3D bytes included; in the example above ExtraCount
    // is 15 - 12 = 3. A payload ending before the length byte gives a negative count, taken as 0.
    ExtraCount = p - (b + 1 + n);
    if (ExtraCount < 0 || ExtraCount > ExtraCapacity) ExtraCount = 0;
    std::memset(ExtraBytes, 0, sizeof ExtraBytes);
    if (ExtraCount > 0) std::memcpy(ExtraBytes, data + b + 2 + n, ExtraCount);
    return true;
}

bool HDMISupportClass::Write(unsigned char *data, int size) {
    if (data == nullptr || size < 6) return false;
    int digits[4];
    // An address that does not parse stops the write before anything is built.
    if (!ParsePhysicalAddress(digits)) return false;

    // Built aside first: nothing is written unless the whole block fits `size` and the 5-bit
    // length field.
    unsigned char block[64] = {};
    std::memcpy(block + 1, CEAVendor::HDMI, CEAVendor::IdentifierSize);
    block[4] = static_cast<unsigned char>(digits[0] * 16 + digits[1]);
    block[5] = static_cast<unsigned char>(digits[2] * 16 + digits[3]);
    // k tracks the last payload byte used and becomes the header's length; bytes 4 and 5 are
    // always present.
    int k = 5;

    int flags = (SupportsAI ? 0x80 : 0) | (DeepColor48 ? 0x40 : 0) | (DeepColor36 ? 0x20 : 0) |
                (DeepColor30 ? 0x10 : 0) | (DeepColorY444 ? 0x08 : 0) | (DualLinkDVI ? 0x01 : 0);
    if (flags != 0) {
        block[6] = static_cast<unsigned char>(flags);
        k = 6;
    }
    // Bytes skipped below a present part stay 0 from the buffer's initialiser.
    if (OverrideTMDSClock) {
        block[7] = static_cast<unsigned char>(MaxTMDSClock / 5);
        k = 7;
    }
    int types = 0;
    for (int n = 0; n < 4; n++)
        if (ContentTypes[n]) types |= 1 << n;
    if (types != 0) {
        block[8] = static_cast<unsigned char>(types);
        k = 8;
    }
    // Latency needs byte 8 for its flag, so byte 8 is written even when no content type is set.
    if (LatencyPresent) {
        block[8] |= 0x80;
        block[9] = EncodeLatency(VideoLatencySupported, VideoLatency);
        block[10] = EncodeLatency(AudioLatencySupported, AudioLatency);
        k = 10;
        // The interlaced pair is left off when HasSpaceForInterlacedLatency finds no room for it
        // along with what follows.
        if (HasSpaceForInterlacedLatency() && InterlacedLatencyPresent) {
            block[8] |= 0x40;
            block[11] = EncodeLatency(InterlacedVideoLatencySupported, InterlacedVideoLatency);
            block[12] = EncodeLatency(InterlacedAudioLatencySupported, InterlacedAudioLatency);
            k = 12;
        }
    }
    // Kept bytes need the video flags and length bytes before them, even when both are 0;
    // otherwise they would be read back in their place. Byte 8 announces video data only when
    // there is some.
    if (HasVideoFlagsByte()) {
        // k is at least 8 here, so the video flags byte lands at 9, 11 or 13, where Read looks for
        // it.
        k = std::max(k, 8);
        if (VideoFlags != 0 || VICs.GetCount() > 0 || Length3D > 0) block[8] |= 0x20;
        block[++k] = static_cast<unsigned char>(VideoFlags);
    }
    if (HasLengthByte()) {
        int count = VICs.GetCount();
        // The count goes into the top three bits, so the list's cap of seven keeps it in range;
        // the 3D length is cut to five bits.
        block[++k] = static_cast<unsigned char>(count * 32 | (Length3D & 0x1F));
        VICs.Write(block + k + 1, count);
        k += count;
        // The kept bytes hold the 3D data, so they follow the codes in the order Read found them.
        std::memcpy(block + k + 1, ExtraBytes, ExtraCount);
        k += ExtraCount;
    }
    // With seven codes and 23 kept bytes the last index is 13 + 1 + 7 + 23 = 44, inside the
    // 64-byte buffer; a payload over the header's maximum or the caller's size fails with data
    // untouched.
    if (k > CEAHeader::MaxLength || k + 1 > size) return false;

    block[0] = CEAHeader::Make(CEATag::VendorSpecific, k);
    std::memset(data, 0, size);
    std::memcpy(data, block, k + 1);
    return true;
}

bool HDMISupportClass::GetPhysicalAddress(char *buffer, int size) {
    std::snprintf(buffer, size, "%s", PhysicalAddress);
    return true;
}

bool HDMISupportClass::SetPhysicalAddress(const char *text) {
    std::snprintf(PhysicalAddress, sizeof PhysicalAddress, "%s", text != nullptr ? text : "");
    int digits[4];
    if (ParsePhysicalAddress(digits))
        std::snprintf(PhysicalAddress, sizeof PhysicalAddress, "%d.%d.%d.%d", digits[0], digits[1],
                      digits[2], digits[3]);
    return true;
}

bool HDMISupportClass::GetContentType(int n) {
    return n >= 0 && n < 4 && ContentTypes[n];
}

bool HDMISupportClass::SetContentType(int n, bool on) {
    if (n < 0 || n >= 4) return false;
    ContentTypes[n] = on;
    return true;
}

bool HDMISupportClass::SetLatencyPresent(bool on) {
    LatencyPresent = on;
    // The interlaced pair is only read and written after the progressive one, so it cannot stay on
    // alone.
    if (!on) InterlacedLatencyPresent = false;
    return true;
}

bool HDMISupportClass::IsPhysicalAddressValid() {
    int digits[4];
    return ParsePhysicalAddress(digits);
}

bool HDMISupportClass::IsTMDSClockValid() {
    if (!OverrideTMDSClock) return true;
    // Byte 7 holds the clock divided by 5, which allows 5 to 1275 in steps of 5.
    return MaxTMDSClock >= 5 && MaxTMDSClock <= 1275 && MaxTMDSClock % 5 == 0;
}

bool HDMISupportClass::IsVideoLatencyValid() {
    return IsLatencyValid(LatencyPresent && VideoLatencySupported, VideoLatency);
}

bool HDMISupportClass::IsAudioLatencyValid() {
    return IsLatencyValid(LatencyPresent && AudioLatencySupported, AudioLatency);
}

bool HDMISupportClass::IsInterlacedVideoLatencyValid() {
    return IsLatencyValid(LatencyPresent && InterlacedLatencyPresent &&
                              InterlacedVideoLatencySupported,
                          InterlacedVideoLatency);
}

bool HDMISupportClass::IsInterlacedAudioLatencyValid() {
    return IsLatencyValid(LatencyPresent && InterlacedLatencyPresent &&
                              InterlacedAudioLatencySupported,
                          InterlacedAudioLatency);
}

bool HDMISupportClass::IsValid() {
    return IsPhysicalAddressValid() && IsTMDSClockValid() && IsVideoLatencyValid() &&
           IsAudioLatencyValid() && IsInterlacedVideoLatencyValid() &&
           IsInterlacedAudioLatencyValid();
}

bool HDMISupportClass::HasSpaceForFlags() {
    // Each test asks whether the payload reaches the byte of its part: flags in 6, clock in 7,
    // content types in 8.
    return PayloadSpace > 5;
}
bool HDMISupportClass::HasSpaceForTMDSClock() {
    return PayloadSpace > 6;
}
bool HDMISupportClass::HasSpaceForContentTypes() {
    return PayloadSpace > 7;
}
bool HDMISupportClass::HasSpaceForLatency() {
    return HasSpaceAfterLatency(10);
}
bool HDMISupportClass::HasSpaceForInterlacedLatency() {
    return HasSpaceAfterLatency(12);
}

HDMIResolutionListClass &HDMISupportClass::GetVICList() {
    // Ten bytes are set aside for bytes 1 to 8 and the video flags and length bytes, then the
    // latency pairs Write would emit; PayloadSpace 30 with three extra bytes and progressive
    // latency leaves a maximum size of 15.
    int budget = PayloadSpace - ExtraCount - 10;
    if (LatencyPresent) {
        budget -= 2;
        if (HasSpaceForInterlacedLatency() && InterlacedLatencyPresent) budget -= 2;
    }
    VICs.SetMaxSize(std::max(budget, 0));
    return VICs;
}

// Exactly four numbers 0 to 15 separated by dots, with nothing after them.
bool HDMISupportClass::ParsePhysicalAddress(int digits[4]) {
    char trailing;
    // The %c catches anything after the fourth number, which makes sscanf return 5 and the parse
    // fail.
    if (std::sscanf(PhysicalAddress, "%d.%d.%d.%d%c", &digits[0], &digits[1], &digits[2],
                    &digits[3], &trailing) != 4)
        return false;
    for (int i = 0; i < 4; i++)
        if (digits[i] < 0 || digits[i] > 15) return false;
    return true;
}

// The video flags byte is written when it carries something or when anything follows it; the
// length byte when there are codes, 3D data or kept bytes.
bool HDMISupportClass::HasVideoFlagsByte() {
    return VideoFlags != 0 || HasLengthByte();
}

bool HDMISupportClass::HasLengthByte() {
    return VICs.GetCount() > 0 || Length3D > 0 || ExtraCount > 0;
}

// Whether the latency bytes up to `latencyEnd` and everything written after them fit.
bool HDMISupportClass::HasSpaceAfterLatency(int latencyEnd) {
    int videoBytes = (HasVideoFlagsByte() ? 1 : 0) + (HasLengthByte() ? 1 : 0);
    // With PayloadSpace 12 and nothing after the latency, the interlaced pair ends at 12 and still
    // fits.
    return latencyEnd + videoBytes + VICs.GetSize() + ExtraCount <= PayloadSpace;
}
