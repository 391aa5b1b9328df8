#include "OpenElementWindow.h"
#include "Scenes.h"
#include "model/ColorimetryClass.h"
#include "model/FreeSyncRangeClass.h"
#include "model/HDMI2SupportClass.h"
#include "model/HDRStaticMetadataClass.h"
#include "model/VideoCapabilityClass.h"
#include "ui/forms/TColorimetryForm.h"
#include "ui/forms/TFreeSyncRangeForm.h"
#include "ui/forms/THDMI2SupportForm.h"
#include "ui/forms/THDRStaticMetadataForm.h"
#include "ui/forms/TVideoCapabilityForm.h"
#include "ui/window/Application.h"

#include <memory>

// A new block: 600 Mcsc, no flags.
void OpenHDMI2New() {
    OpenElementWindow<THDMI2SupportForm>(HDMI2SupportClass());
}

// Every flag set and a rate that is no multiple of 5: the rate red, OK disabled.
void OpenHDMI2Invalid() {
    const unsigned char block[] = {0x67, 0xD8, 0x5D, 0xC4, 0x01, 0x78, 0xCF, 0x07};
    HDMI2SupportClass e = Decoded(HDMI2SupportClass(), block, sizeof block);
    e.SetMaxTMDSCharacterRate(1272);
    OpenElementWindow<THDMI2SupportForm>(e);
}

// A new block: both rates empty and OK disabled.
void OpenFreeSyncNew() {
    OpenElementWindow<TFreeSyncRangeForm>(FreeSyncRangeClass());
}

void OpenFreeSyncFilled() {
    const unsigned char block[] = {0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 48, 144, 0x00};
    OpenElementWindow<TFreeSyncRangeForm>(Decoded(FreeSyncRangeClass(), block, sizeof block));
}

// A minimum above the maximum: both red.
void OpenFreeSyncInvalid() {
    FreeSyncRangeClass e;
    e.SetMinRefreshRate(100);
    e.SetMaxRefreshRate(75);
    OpenElementWindow<TFreeSyncRangeForm>(e);
}

void OpenColorimetry() {
    const unsigned char block[] = {0xE3, 0x05, 0xE3, 0x81};
    OpenElementWindow<TColorimetryForm>(Decoded(ColorimetryClass(), block, sizeof block));
}

// CE overscanned, IT not overscanned, PT from the TV/PC information, both ranges selectable.
void OpenVideoCapability() {
    const unsigned char block[] = {0xE2, 0x00, 0xC9};
    OpenElementWindow<TVideoCapabilityForm>(Decoded(VideoCapabilityClass(), block, sizeof block));
}

// All three luminance codes.
void OpenHDRFull() {
    const unsigned char block[] = {0xE6, 0x06, 0x0F, 0x01, 0x60, 0x50, 0x20};
    OpenElementWindow<THDRStaticMetadataForm>(Decoded(HDRStaticMetadataClass(31), block, sizeof block));
}

// Room for one luminance byte, and an out-of-range code in it.
void OpenHDROneByte() {
    HDRStaticMetadataClass e(4);
    e.SetEOTF(0, true);
    e.SetLuminance(0, 256);
    OpenElementWindow<THDRStaticMetadataForm>(e);
}

// No room for any luminance byte: every row disabled.
void OpenHDRNoRoom() {
    HDRStaticMetadataClass e(3);
    e.SetEOTF(2, true);
    e.SetMetadataType(0, true);
    OpenElementWindow<THDRStaticMetadataForm>(e);
}
