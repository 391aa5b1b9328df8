#include "Scenes.h"
#include "model/AddCEADataClass.h"
#include "model/AddDID2DataClass.h"
#include "model/AddDIDDataClass.h"
#include "model/DIDDetailedResolutionListClass.h"
#include "model/DetailedResolutionClass.h"
#include "ui/forms/TAddCEADataForm.h"
#include "ui/forms/TAddDID2DataForm.h"
#include "ui/forms/TAddDIDDataForm.h"
#include "ui/forms/TDIDDetailedResolutionListForm.h"
#include "ui/window/Application.h"

#include <memory>
#include <vector>

namespace {

// The payload room of a DisplayID section, and the header of a data block in it.
const int SectionSize = 121;
const int HeaderSize = 3;

template <class Window, class Record> void OpenAdd(int bytesLeft, int choice) {
    static std::unique_ptr<Record> record;
    static std::unique_ptr<Window> form;
    record = std::make_unique<Record>();
    record->SetBytesLeft(bytesLeft);
    record->SetChoice(choice);
    form = std::make_unique<Window>(nullptr);
    form->SetElement(record.get());
    form->OnClose = [] { Application::Terminate(); };
    form->Show();
}

// 1920x1080 at 148.50 MHz as the extension block window's reference resolution.
const unsigned char Descriptor1080[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                          0x2C, 0x45, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1E};

// Type I timings: 1920x1080 at 148.50 MHz (native), 3840x2160 at 594.00 MHz, 2560x1440 at
// 241.50 MHz (reduced blanking), 1280x720 at 74.25 MHz and 1920x1080 at 74.25 MHz (30 Hz).
const unsigned char Timings[][20] = {
    {0x01, 0x3A, 0x00, 0x80, 0x7F, 0x07, 0x17, 0x01, 0x57, 0x80,
     0x2B, 0x00, 0x37, 0x04, 0x2C, 0x00, 0x03, 0x80, 0x04, 0x00},
    {0x07, 0xE8, 0x00, 0x00, 0xFF, 0x0E, 0x2F, 0x02, 0xAF, 0x80,
     0x57, 0x00, 0x6F, 0x08, 0x59, 0x00, 0x07, 0x80, 0x09, 0x00},
    {0x55, 0x5E, 0x00, 0x00, 0xFF, 0x09, 0x9F, 0x00, 0x2F, 0x80,
     0x1F, 0x00, 0x9F, 0x05, 0x28, 0x00, 0x02, 0x00, 0x04, 0x00},
    {0x00, 0x1D, 0x00, 0x00, 0xFF, 0x04, 0x71, 0x01, 0x6D, 0x80,
     0x27, 0x00, 0xCF, 0x02, 0x1D, 0x00, 0x04, 0x80, 0x04, 0x00},
    {0x00, 0x1D, 0x00, 0x00, 0x7F, 0x07, 0x17, 0x01, 0x57, 0x80,
     0x2B, 0x00, 0x37, 0x04, 0x2C, 0x00, 0x03, 0x80, 0x04, 0x00},
};

// Type VII timings of a 165 Hz laptop panel and a 120 Hz 4K monitor: 2560x1600 at 777.33 MHz
// (native), 3840x2160 at 1114.00 MHz.
const unsigned char TypeVIITimings[][20] = {
    {0x71, 0xDC, 0x0B, 0x85, 0xFF, 0x09, 0x9F, 0x00, 0x2F, 0x80,
     0x1F, 0x00, 0x3F, 0x06, 0x83, 0x00, 0x3E, 0x00, 0x09, 0x00},
    {0x8F, 0xFF, 0x10, 0x04, 0xFF, 0x0E, 0x9F, 0x00, 0x2F, 0x80,
     0x1F, 0x00, 0x6F, 0x08, 0x9F, 0x00, 0x02, 0x00, 0x04, 0x00},
};

// The list window on a block with `count` timings, or on a new block with `bytesLeft` left in
// the extension block; `selection` is the row selected. Type I timings, or type VII.
void OpenList(int count, int bytesLeft, int selection,
              DIDDetailedResolutionListClass::Form form = DIDDetailedResolutionListClass::TypeI) {
    static std::unique_ptr<DIDDetailedResolutionListClass> list;
    static std::unique_ptr<DetailedResolutionClass> reference;
    static std::unique_ptr<TDIDDetailedResolutionListForm> window;
    bool typeVII = form == DIDDetailedResolutionListClass::TypeVII;
    list = std::make_unique<DIDDetailedResolutionListClass>(
        DIDDetailedResolutionListClass::BlockCapacity, form);
    if (count > 0) {
        std::vector<unsigned char> block(SectionSize);
        block[0] = typeVII ? 0x22 : 0x03;
        block[2] = static_cast<unsigned char>(20 * count);
        for (int i = 0; i < count; i++) {
            const unsigned char *timing = typeVII ? TypeVIITimings[i] : Timings[i];
            std::copy(timing, timing + 20, block.begin() + HeaderSize + 20 * i);
        }
        list->Read(block.data(), SectionSize);
    } else {
        list->SetMaxSize(bytesLeft - HeaderSize);
    }
    reference = std::make_unique<DetailedResolutionClass>(0);
    reference->Read(Descriptor1080, sizeof Descriptor1080);
    window = std::make_unique<TDIDDetailedResolutionListForm>(nullptr);
    window->SetElement(list.get(), *reference);
    window->OnClose = [] { Application::Terminate(); };
    window->Show();
    if (selection >= 0) window->Refresh(&window->DetailedGroupBox, selection);
}

} // namespace

// A new CEA-861 block: every kind fits.
void OpenAddCEARoom() {
    OpenAdd<TAddCEADataForm, AddCEADataClass>(123, AddCEADataClass::TVResolutions);
}

// 5 bytes left: no HDMI, HDMI 2.0 or FreeSync block fits; the speaker setup chosen.
void OpenAddCEAFiveBytes() {
    OpenAdd<TAddCEADataForm, AddCEADataClass>(5, AddCEADataClass::SpeakerSetup);
}

// 24 bytes left: one byte short of a tiled display topology.
void OpenAddDIDTwentyFourBytes() {
    OpenAdd<TAddDIDDataForm, AddDIDDataClass>(24, AddDIDDataClass::DetailedResolutions);
}

void OpenDIDDetailedFull() {
    OpenList(5, SectionSize, 2);
}

void OpenDIDDetailedEmpty() {
    OpenList(0, SectionSize, -1);
}

// Fewer bytes left than one timing needs.
void OpenDIDDetailedNoRoom() {
    OpenList(0, 10, -1);
}

// A DisplayID 2.x section with room: type VII timings offered.
void OpenAddDID2() {
    OpenAdd<TAddDID2DataForm, AddDID2DataClass>(SectionSize, AddDID2DataClass::DetailedResolutions);
}

// The type VII timings of a 2.x section, the second selected.
void OpenDID2Detailed() {
    OpenList(2, SectionSize, 1, DIDDetailedResolutionListClass::TypeVII);
}
