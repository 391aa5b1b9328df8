#include "OpenElementWindow.h"
#include "Scenes.h"
#include "model/SpeakerSetupClass.h"
#include "model/TiledDisplayTopologyClass.h"
#include "model/Unset.h"
#include "ui/forms/TSpeakerSetupForm.h"
#include "ui/forms/TTiledDisplayTopologyForm.h"
#include "ui/window/Application.h"

#include <memory>

namespace {

// The defaults the extension block window gives a new topology: the reference resolution's size
// and the display's product ID and serial number.
TiledDisplayTopologyClass NewTopology() {
    TiledDisplayTopologyClass topology;
    topology.SetHSize(3840);
    topology.SetVSize(2160);
    topology.SetProductID("DEL40F5");
    topology.SetDefaultProductID("DEL40F5");
    topology.SetSerialID(808464432);
    return topology;
}

} // namespace

void OpenTiledNew() {
    OpenElementWindow<TTiledDisplayTopologyForm>(NewTopology());
}

// The right half of a 5K panel in two enclosures, scaled when driven alone, with bezels and a
// topology ID of its own: Reset enabled.
void OpenTiledFilled() {
    const unsigned char block[] = {0x12, 0x00, 0x16, 0x4A, 0x10, 0x10, 0x00, 0xFF, 0x09,
                                   0x3F, 0x0B, 0x03, 0x0C, 0x0C, 0x08, 0x08, 'G',  'S',
                                   'M',  0x08, 0x5B, 0xFF, 0xFF, 0xFF, 0xFF};
    TiledDisplayTopologyClass topology = Decoded(TiledDisplayTopologyClass(), block, sizeof block);
    topology.SetDefaultProductID("GSM5B07");
    OpenElementWindow<TTiledDisplayTopologyForm>(topology);
}

// Too many tiles, no tile width, a short ID and a serial number past 32 bits: all red, OK off.
void OpenTiledInvalid() {
    TiledDisplayTopologyClass topology = NewTopology();
    topology.SetHTiles(65);
    topology.SetHSize(Unset);
    topology.SetLeftBezelSize(256);
    topology.SetProductID("DEL40F");
    topology.SetSerialID(4294967296LL);
    OpenElementWindow<TTiledDisplayTopologyForm>(topology);
}

// 7.1 as read: its button and Reset disabled.
void OpenSpeakerPreset() {
    const unsigned char block[] = {0x83, 0x4F, 0x00, 0x00};
    OpenElementWindow<TSpeakerSetupForm>(Decoded(SpeakerSetupClass(), block, sizeof block));
}

void OpenSpeakerAll() {
    const unsigned char block[] = {0x83, 0xFF, 0xFF, 0x0F};
    OpenElementWindow<TSpeakerSetupForm>(Decoded(SpeakerSetupClass(), block, sizeof block));
}

void OpenSpeakerNone() {
    const unsigned char block[] = {0x83, 0x00, 0x00, 0x00};
    OpenElementWindow<TSpeakerSetupForm>(Decoded(SpeakerSetupClass(), block, sizeof block));
}
