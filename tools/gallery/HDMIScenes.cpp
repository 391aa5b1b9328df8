#include "OpenElementWindow.h"
#include "Scenes.h"
#include "model/ColorFormatListClass.h"
#include "model/HDMIResolutionClass.h"
#include "model/HDMISupportClass.h"
#include "ui/forms/THDMIResolutionForm.h"
#include "ui/forms/THDMISupportForm.h"
#include "ui/window/Application.h"

#include <memory>
#include <vector>

namespace {

// Room for a block that has a CEA extension almost to itself.
const int FullRoom = 32;

void OpenSupport(const HDMISupportClass &block, unsigned char colorFlags) {
    static std::unique_ptr<HDMISupportClass> element;
    static std::unique_ptr<ColorFormatListClass> formats;
    static std::unique_ptr<THDMISupportForm> form;
    element = std::make_unique<HDMISupportClass>(block);
    formats = std::make_unique<ColorFormatListClass>();
    formats->Read(&colorFlags);
    form = std::make_unique<THDMISupportForm>(nullptr);
    form->SetElement(element.get(), formats.get());
    form->OnClose = [] { Application::Terminate(); };
    form->Show();
}

HDMISupportClass Decoded(const std::vector<unsigned char> &block) {
    std::vector<unsigned char> room(FullRoom);
    std::copy(block.begin(), block.end(), room.begin());
    HDMISupportClass element(FullRoom - 1);
    element.Read(room.data(), FullRoom);
    return element;
}

void OpenResolution(const HDMIResolutionClass &code) {
    OpenElementWindow<THDMIResolutionForm>(code);
}

} // namespace

// Every part present: all flags, 600 MHz, all content types, four latencies and five codes, the
// last one unknown.
void OpenHDMISupportFull() {
    OpenSupport(Decoded({0x73, 0x03, 0x0C, 0x00, 0x12, 0x34, 0xF9, 0x78, 0xEF, 0x15,
                         0x0B, 0x33, 0x1A, 0x00, 0xA0, 0x01, 0x02, 0x03, 0x04, 0x05}),
                0x30);
}

// A new block with room for its address only.
void OpenHDMISupportTightest() {
    OpenSupport(HDMISupportClass(5), 0x00);
}

// A new block with plenty of room: the defaults and no codes.
void OpenHDMISupportEmpty() {
    OpenSupport(HDMISupportClass(FullRoom - 1), 0x00);
}

// An address digit above 15, a clock that is no multiple of 5 and an odd latency: all red,
// OK disabled.
void OpenHDMISupportInvalid() {
    HDMISupportClass e = Decoded(
        {0x6D, 0x03, 0x0C, 0x00, 0x10, 0x00, 0x00, 0x44, 0x80, 0x15, 0xFF, 0x00, 0x20, 0x01});
    e.SetPhysicalAddress("1.2.3.16");
    e.SetMaxTMDSClock(1272);
    e.SetVideoLatency(41);
    OpenSupport(e, 0x10);
}

// A code of the first mode.
void OpenHDMIResolution() {
    OpenResolution(HDMIResolutionClass());
}

// "Other resolution" with a code out of range.
void OpenHDMIResolutionOther() {
    HDMIResolutionClass code;
    code.SetMode(2);
    code.SetCode(256);
    OpenResolution(code);
}
