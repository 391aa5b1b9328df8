#include "Scenes.h"
#include "model/TVResolutionClass.h"
#include "model/TVResolutionListClass.h"
#include "ui/forms/TTVResolutionForm.h"
#include "ui/forms/TTVResolutionListForm.h"
#include "ui/window/Application.h"

#include <memory>
#include <vector>

namespace {

const int CollectionSlots = TVResolutionListClass::BlockCapacity;

// Opens the list window on a block read with `room` bytes for its descriptors, a row selected.
void OpenList(std::vector<unsigned char> block, int room, int selected) {
    static std::unique_ptr<TVResolutionListClass> element;
    static std::unique_ptr<TTVResolutionListForm> form;
    int header = block[0] >= 0xE0 ? 2 : 1;
    block.resize(header + room);
    element = std::make_unique<TVResolutionListClass>();
    element->Read(block.data(), static_cast<int>(block.size()));
    form = std::make_unique<TTVResolutionListForm>(nullptr);
    form->SetElement(element.get());
    form->OnClose = [] { Application::Terminate(); };
    form->Show();
    if (selected >= 0) form->Refresh(&form->TVGroupBox, selected);
}

TTVResolutionForm &OpenDescriptor(unsigned char byte) {
    static TVResolutionClass element;
    static std::unique_ptr<TTVResolutionForm> form;
    element = TVResolutionClass();
    element.Read(&byte, 1);
    form = std::make_unique<TTVResolutionForm>(nullptr);
    form->SetElement(&element);
    form->OnClose = [] { Application::Terminate(); };
    form->Show();
    return *form;
}

} // namespace

// All 31 slots taken: native codes bold, codes not meant for display grey, the widest texts of
// the table, a row selected; no room for the 4:2:0 tag.
void OpenTVListFull() {
    OpenList({0x5F, 0x90, 0x04, 0x1F, 0x13, 0x03, 0x12, 0x02, 0x11, 0x05, 0x14,
              0x01, 0x20, 0x21, 0x22, 0x5D, 0x5E, 0x5F, 0x60, 0x61, 0x62, 0x66,
              0x3F, 0x40, 0x27, 0xC1, 0xD1, 0xD9, 0x41, 0xF0, 0x96, 0x75},
             CollectionSlots, 3);
}

// A new block: no codes yet.
void OpenTVListEmpty() {
    OpenList({0x40}, CollectionSlots, -1);
}

// The tightest room: a 4:2:0 block whose tag takes the only byte left.
void OpenTVListNoRoom() {
    OpenList({0xE1, 0x0E}, 0, -1);
}

// A resolution of the table with its rate: 3840x2160 at 60 Hz, which cannot be native.
void OpenTVResolutionTableMode() {
    OpenDescriptor(0x61);
}

// "Other resolution" with a code the table does not know.
void OpenTVResolutionOther() {
    OpenDescriptor(0xF0);
}

// "Other resolution" with code 0 typed: red, OK disabled.
void OpenTVResolutionInvalid() {
    TTVResolutionForm &form = OpenDescriptor(0xF0);
    form.Code.SetText("0");
}
