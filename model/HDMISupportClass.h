/*
 * Declares the HDMI vendor-specific block model. Plain setters store values without checks, the
 * IsValid tests judge them, and the HasSpaceFor tests judge which optional parts fit the payload
 * space. Latencies are in milliseconds with Unset meaning no value, and the interlaced pair only
 * counts while LatencyPresent is on. GetVICList resets the code list's cap to the space left each
 * time it is called, and Write fails without touching its output when the rebuilt block would not
 * fit.
 */
#pragma once

#include "model/HDMIResolutionListClass.h"
#include "model/ItemClass.h"

// The HDMI vendor-specific data block (tag 3, identifier 00-0C-03), header included. Every
// optional part is present by length; the block may take at most PayloadSpace bytes after its
// header, and the availability tests tell which optional parts still fit.
class HDMISupportClass : public ItemClass {
  public:
    // payloadSpace is the room after the header; it also decides whether the TMDS override starts
    // on.
    explicit HDMISupportClass(int payloadSpace);

    bool Read(const unsigned char *data, int size) override;
    bool Write(unsigned char *data, int size) override;

    int GetPayloadSpace() { return PayloadSpace; }
    // Changing the space trims nothing already set; Write and the HasSpaceFor tests measure
    // against it.
    bool SetPayloadSpace(int bytes) {
        PayloadSpace = bytes;
        return true;
    }
    bool GetPhysicalAddress(char *buffer, int size);
    // Up to 11 characters are stored; ParsePhysicalAddress decides whether they are valid.
    bool SetPhysicalAddress(const char *text);
    bool GetDeepColorY444() { return DeepColorY444; }
    bool SetDeepColorY444(bool on) {
        DeepColorY444 = on;
        return true;
    }
    bool GetDeepColor30() { return DeepColor30; }
    bool SetDeepColor30(bool on) {
        DeepColor30 = on;
        return true;
    }
    bool GetDeepColor36() { return DeepColor36; }
    bool SetDeepColor36(bool on) {
        DeepColor36 = on;
        return true;
    }
    bool GetDeepColor48() { return DeepColor48; }
    bool SetDeepColor48(bool on) {
        DeepColor48 = on;
        return true;
    }
    bool GetSupportsAI() { return SupportsAI; }
    bool SetSupportsAI(bool on) {
        SupportsAI = on;
        return true;
    }
    bool GetDualLinkDVI() { return DualLinkDVI; }
    bool SetDualLinkDVI(bool on) {
        DualLinkDVI = on;
        return true;
    }
    bool GetOverrideTMDSClock() { return OverrideTMDSClock; }
    bool SetOverrideTMDSClock(bool on) {
        OverrideTMDSClock = on;
        return true;
    }
    int GetMaxTMDSClock() { return MaxTMDSClock; }
    // Stored as given; only IsTMDSClockValid checks for a multiple of 5 from 5 to 1275.
    bool SetMaxTMDSClock(int mhz) {
        MaxTMDSClock = mhz;
        return true;
    }
    bool GetContentType(int n);
    bool SetContentType(int n, bool on);
    bool GetLatencyPresent() { return LatencyPresent; }
    bool SetLatencyPresent(bool on);
    bool GetVideoLatencySupported() { return VideoLatencySupported; }
    bool SetVideoLatencySupported(bool on) {
        VideoLatencySupported = on;
        return true;
    }
    int GetVideoLatency() { return VideoLatency; }
    bool SetVideoLatency(int ms) {
        VideoLatency = ms;
        return true;
    }
    bool GetAudioLatencySupported() { return AudioLatencySupported; }
    bool SetAudioLatencySupported(bool on) {
        AudioLatencySupported = on;
        return true;
    }
    int GetAudioLatency() { return AudioLatency; }
    bool SetAudioLatency(int ms) {
        AudioLatency = ms;
        return true;
    }
    bool GetInterlacedLatencyPresent() { return InterlacedLatencyPresent; }
    // Leaves LatencyPresent alone; while that is off the interlaced pair is neither written nor
    // checked.
    bool SetInterlacedLatencyPresent(bool on) {
        InterlacedLatencyPresent = on;
        return true;
    }
    bool GetInterlacedVideoLatencySupported() { return InterlacedVideoLatencySupported; }
    bool SetInterlacedVideoLatencySupported(bool on) {
        InterlacedVideoLatencySupported = on;
        return true;
    }
    int GetInterlacedVideoLatency() { return InterlacedVideoLatency; }
    bool SetInterlacedVideoLatency(int ms) {
        InterlacedVideoLatency = ms;
        return true;
    }
    bool GetInterlacedAudioLatencySupported() { return InterlacedAudioLatencySupported; }
    bool SetInterlacedAudioLatencySupported(bool on) {
        InterlacedAudioLatencySupported = on;
        return true;
    }
    int GetInterlacedAudioLatency() { return InterlacedAudioLatency; }
    bool SetInterlacedAudioLatency(int ms) {
        InterlacedAudioLatency = ms;
        return true;
    }
    int GetVideoFlags() { return VideoFlags; }
    bool SetVideoFlags(int flags) {
        VideoFlags = flags;
        return true;
    }
    int GetLength3D() { return Length3D; }
    bool SetLength3D(int length) {
        // Only the low five bits reach the length byte; the 3D bytes themselves stay among the
        // extra bytes.
        Length3D = length;
        return true;
    }
    int GetExtraCount() { return ExtraCount; }
    const unsigned char *GetExtraBytes() { return ExtraBytes; }

    bool IsPhysicalAddressValid();
    bool IsTMDSClockValid();
    bool IsVideoLatencyValid();
    bool IsAudioLatencyValid();
    bool IsInterlacedVideoLatencyValid();
    bool IsInterlacedAudioLatencyValid();
    bool IsValid();

    bool HasSpaceForFlags();
    bool HasSpaceForTMDSClock();
    bool HasSpaceForContentTypes();
    bool HasSpaceForLatency();
    bool HasSpaceForInterlacedLatency();

    // Resets the list's maximum size from the space left before returning it.
    HDMIResolutionListClass &GetVICList();

  private:
    // Seven is the largest count the three count bits of the length byte hold.
    static const int MaxVICs = 7;
    // Largest tail kept after the video codes.
    static const int ExtraSize = 23;

    bool ParsePhysicalAddress(int digits[4]);
    bool HasVideoFlagsByte();
    bool HasLengthByte();
    bool HasSpaceAfterLatency(int latencyEnd);

    int PayloadSpace;
    char PhysicalAddress[12];
    bool DeepColorY444 = false;
    bool DeepColor30 = false;
    bool DeepColor36 = false;
    bool DeepColor48 = false;
    bool SupportsAI = false;
    bool DualLinkDVI = false;
    // When off, byte 7 is left out or 0 and MaxTMDSClock is not written.
    bool OverrideTMDSClock;
    int MaxTMDSClock = 340;
    bool ContentTypes[4] = {false, false, false, false};
    bool LatencyPresent = false;
    bool VideoLatencySupported = false;
    // Milliseconds, or Unset for no value; the same holds for the other three latencies.
    int VideoLatency;
    bool AudioLatencySupported = false;
    int AudioLatency;
    bool InterlacedLatencyPresent = false;
    bool InterlacedVideoLatencySupported = false;
    int InterlacedVideoLatency;
    bool InterlacedAudioLatencySupported = false;
    int InterlacedAudioLatency;
    // The byte after the latency pairs.
    int VideoFlags = 0;
    HDMIResolutionListClass VICs;
    int Length3D = 0;
    // Number of payload bytes after the video codes, 3D data included, held in ExtraBytes.
    int ExtraCount = 0;
    int ExtraCapacity = ExtraSize;
    unsigned char ExtraBytes[ExtraSize] = {};
};
