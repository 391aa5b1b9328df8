#include "Scenes.h"
#include "model/DetailedResolutionClass.h"
#include "model/Unset.h"
#include "ui/forms/TDetailedResolutionForm.h"
#include "ui/window/Application.h"

#include <memory>

namespace {

// 1920x1080 at 148.50 MHz with porches 88/44/148 and 4/5/36, as an 18-byte descriptor and as a
// native DisplayID type I timing.
const unsigned char Descriptor1080[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                          0x2C, 0x45, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1E};
const unsigned char DisplayID1080[20] = {0x01, 0x3A, 0x00, 0x80, 0x7F, 0x07, 0x17,
                                         0x01, 0x57, 0x80, 0x2B, 0x00, 0x37, 0x04,
                                         0x2C, 0x00, 0x03, 0x80, 0x04, 0x00};

std::unique_ptr<DetailedResolutionClass> Resolution;
std::unique_ptr<TDetailedResolutionForm> Window;

// Reads the timing, lets the scene change it as the user would have, and opens the window.
void Open(int type, void (*change)(DetailedResolutionClass &)) {
    Resolution = std::make_unique<DetailedResolutionClass>(type);
    if (type == 0)
        Resolution->Read(Descriptor1080, sizeof Descriptor1080);
    else
        Resolution->Read(DisplayID1080, sizeof DisplayID1080);
    if (change) change(*Resolution);
    Window = std::make_unique<TDetailedResolutionForm>(nullptr);
    Window->SetElement(Resolution.get());
    Window->OnClose = [] { Application::Terminate(); };
    Window->Show();
}

} // namespace

void OpenDetailedManual() {
    Open(0, nullptr);
}

void OpenDetailedAutomatic() {
    Open(0, [](DetailedResolutionClass &r) {
        r.SetTiming(DetailedResolutionClass::CRTStandard);
        r.SetVRate(75000);
    });
}

void OpenDetailedInterlaced() {
    Open(0, [](DetailedResolutionClass &r) { r.SetInterlaced(true); });
}

void OpenDetailedDisplayID() {
    Open(1, [](DetailedResolutionClass &r) { r.SetLastRate(DetailedResolutionClass::LastPClock); });
}

// A type VII timing whose clock, 17 GHz, is beyond the 24 bits of kilohertz its encoding holds.
void OpenDetailedTypeVIITooFast() {
    Open(2, [](DetailedResolutionClass &r) {
        r.SetLastRate(DetailedResolutionClass::LastPClock);
        r.SetPClock(1700000);
    });
}

void OpenDetailedInvalid() {
    Open(0, [](DetailedResolutionClass &r) {
        r.SetVActive(Unset);
        r.SetHTotal(2000);
    });
}
