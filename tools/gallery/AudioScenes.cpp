#include "OpenElementWindow.h"
#include "Scenes.h"
#include "model/AudioFormatClass.h"
#include "model/AudioFormatListClass.h"
#include "ui/forms/TAudioFormatForm.h"
#include "ui/forms/TAudioFormatListForm.h"
#include "ui/window/Application.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The room the extension block window gives an audio block: ten descriptors.
const int MaxCount = 10;
const int FullRoom = 31;

// Opens the list window on a block read with `room` bytes, with `row` selected.
void OpenList(std::vector<unsigned char> block, int room, int row) {
    static std::unique_ptr<AudioFormatListClass> list;
    static std::unique_ptr<TAudioFormatListForm> form;
    block.resize(std::max<size_t>(block.size(), room));
    list = std::make_unique<AudioFormatListClass>(MaxCount);
    list->Read(block.data(), room);
    form = std::make_unique<TAudioFormatListForm>(nullptr);
    form->SetElement(list.get());
    form->OnClose = [] { Application::Terminate(); };
    form->Show();
    form->Refresh(&form->AudioGroupBox, row);
}

void OpenFormat(const AudioFormatClass &descriptor) {
    OpenElementWindow<TAudioFormatForm>(descriptor);
}

AudioFormatClass Decoded(unsigned char byte0, unsigned char byte1, unsigned char byte2) {
    const unsigned char bytes[] = {byte0, byte1, byte2};
    AudioFormatClass format;
    format.Read(bytes, sizeof bytes);
    return format;
}

} // namespace

// Ten descriptors, no slot left: the widest names and details, one channel, format code 0
// greyed, and a row selected.
void OpenAudioListFull() {
    OpenList({0x3E, 0x09, 0x7F, 0x07, 0x15, 0x07, 0x50, 0x3D, 0x1E, 0xFF, 0x57,
              0x06, 0x00, 0x5F, 0x7E, 0x03, 0x67, 0x7F, 0x00, 0x78, 0x07, 0xFF,
              0x70, 0x06, 0x01, 0x01, 0x06, 0x05, 0x0F, 0x7F, 0x07},
             FullRoom, 2);
}

// A new block: the placeholder row, only Add... enabled.
void OpenAudioListEmpty() {
    OpenList({0x20}, FullRoom, -1);
}

// A block without room for a descriptor: the list greyed and disabled.
void OpenAudioListNoRoom() {
    OpenList({0x20}, 1, -1);
}

// A new descriptor: LPCM with its bit depths.
void OpenAudioFormatLPCM() {
    OpenFormat(AudioFormatClass());
}

// AC-3, 5.1, up to 48 kHz at 640 kbit/s: the bit rate group.
void OpenAudioFormatAC3() {
    OpenFormat(Decoded(0x15, 0x07, 0x50));
}

// DTS-HD, 7.1, with flags: the flags group.
void OpenAudioFormatDTSHD() {
    OpenFormat(Decoded(0x5F, 0x7E, 0x03));
}

// Format code 0: no line of the format list selected.
void OpenAudioFormatOther() {
    OpenFormat(Decoded(0x01, 0x06, 0x05));
}

// A bit rate that is no multiple of 8: the edit red and OK disabled.
void OpenAudioFormatInvalid() {
    AudioFormatClass format = Decoded(0x3D, 0x1E, 0xC0);
    format.SetMaxBitRate(1537);
    OpenFormat(format);
}
