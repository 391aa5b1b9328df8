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

namespace {

template <class Window, class Element> void Open(const Element &block) {
    static std::unique_ptr<Element> element;
    static std::unique_ptr<Window> form;
    element = std::make_unique<Element>(block);
    form = std::make_unique<Window>(nullptr);
    form->SetElement(element.get());
    form->OnClose = [] { Application::Terminate(); };
    form->Show();
}

template <class Element> Element Decoded(Element element, const unsigned char *block, int size) {
    element.Read(block, size);
    return element;
}

} // namespace

// A new block: 600 Mcsc, no flags.
void OpenHDMI2New() {
    Open<THDMI2SupportForm>(HDMI2SupportClass());
}

// Every flag set and a rate that is no multiple of 5: the rate red, OK disabled.
void OpenHDMI2Invalid() {
    const unsigned char block[] = {0x67, 0xD8, 0x5D, 0xC4, 0x01, 0x78, 0xCF, 0x07};
    HDMI2SupportClass e = Decoded(HDMI2SupportClass(), block, sizeof block);
    e.SetMaxTMDSCharacterRate(1272);
    Open<THDMI2SupportForm>(e);
}

// A new block: both rates empty and OK disabled.
void OpenFreeSyncNew() {
    Open<TFreeSyncRangeForm>(FreeSyncRangeClass());
}

void OpenFreeSyncFilled() {
    const unsigned char block[] = {0x68, 0x1A, 0x00, 0x00, 0x01, 0x01, 48, 144, 0x00};
    Open<TFreeSyncRangeForm>(Decoded(FreeSyncRangeClass(), block, sizeof block));
}

// A minimum above the maximum: both red.
void OpenFreeSyncInvalid() {
    FreeSyncRangeClass e;
    e.SetMinRefreshRate(100);
    e.SetMaxRefreshRate(75);
    Open<TFreeSyncRangeForm>(e);
}

void OpenColorimetry() {
    const unsigned char block[] = {0xE3, 0x05, 0xE3, 0x81};
    Open<TColorimetryForm>(Decoded(ColorimetryClass(), block, sizeof block));
}

// CE overscanned, IT not overscanned, PT from the TV/PC information, both ranges selectable.
void OpenVideoCapability() {
    const unsigned char block[] = {0xE2, 0x00, 0xC9};
    Open<TVideoCapabilityForm>(Decoded(VideoCapabilityClass(), block, sizeof block));
}

// All three luminance codes.
void OpenHDRFull() {
    const unsigned char block[] = {0xE6, 0x06, 0x0F, 0x01, 0x60, 0x50, 0x20};
    Open<THDRStaticMetadataForm>(Decoded(HDRStaticMetadataClass(31), block, sizeof block));
}

// Room for one luminance byte, and an out-of-range code in it.
void OpenHDROneByte() {
    HDRStaticMetadataClass e(4);
    e.SetEOTF(0, true);
    e.SetLuminance(0, 256);
    Open<THDRStaticMetadataForm>(e);
}

// No room for any luminance byte: every row disabled.
void OpenHDRNoRoom() {
    HDRStaticMetadataClass e(3);
    e.SetEOTF(2, true);
    e.SetMetadataType(0, true);
    Open<THDRStaticMetadataForm>(e);
}
