#include "OpenElementWindow.h"
#include "Scenes.h"
#include "model/AdaptiveSyncClass.h"
#include "model/DynamicRangeLimitsClass.h"
#include "model/TiledDisplayTopologyClass.h"
#include "ui/forms/TAdaptiveSyncForm.h"
#include "ui/forms/TDynamicRangeLimitsForm.h"
#include "ui/forms/TTiledDisplayTopologyForm.h"

// A new block: one descriptor without rates, OK disabled.
void OpenAdaptiveSyncNew() {
    OpenElementWindow<TAdaptiveSyncForm>(AdaptiveSyncClass());
}

// A real 240 Hz laptop panel's block: 100-240 Hz and 48-60 Hz, the drop-down enabled.
void OpenAdaptiveSyncTwo() {
    const unsigned char block[] = {0x2B, 0x00, 0x0C, 0x27, 0x00, 0x64, 0xEF, 0x00,
                                   0x00, 0x27, 0x00, 0x30, 0x3B, 0x00, 0x00};
    OpenElementWindow<TAdaptiveSyncForm>(Decoded(AdaptiveSyncClass(), block, sizeof block));
}

// Crossed rates, a duration that is no whole quarter and a reserved V-total behaviour.
void OpenAdaptiveSyncInvalid() {
    const unsigned char block[] = {0x2B, 0x00, 0x06, 0x0B, 0xFF, 0xF0, 0x2F, 0x00, 0x00};
    AdaptiveSyncClass e = Decoded(AdaptiveSyncClass(), block, sizeof block);
    e.SetDurationDecrease(0, 10);
    OpenElementWindow<TAdaptiveSyncForm>(e);
}

// A new block: every value empty, OK disabled.
void OpenRangeLimitsNew() {
    OpenElementWindow<TDynamicRangeLimitsForm>(DynamicRangeLimitsClass());
}

// A real 165 Hz panel's block.
void OpenRangeLimitsFilled() {
    const unsigned char block[] = {0x25, 0x01, 0x09, 0x71, 0xDC, 0x0B,
                                   0x71, 0xDC, 0x0B, 0x30, 0xA5, 0x80};
    OpenElementWindow<TDynamicRangeLimitsForm>(
        Decoded(DynamicRangeLimitsClass(), block, sizeof block));
}

// The widest clocks, crossed, and a maximum rate beyond ten bits.
void OpenRangeLimitsInvalid() {
    DynamicRangeLimitsClass e;
    e.SetMinPixelClock(16777216);
    e.SetMaxPixelClock(10000000);
    e.SetMinVRate(48);
    e.SetMaxVRate(1024);
    OpenElementWindow<TDynamicRangeLimitsForm>(e);
}

// A DisplayID 2.x topology: the right half of a 5K panel, its ID in the OUI form.
void OpenTiledVersion2() {
    const unsigned char block[] = {0x28, 0x00, 0x16, 0x89, 0x10, 0x10, 0x00, 0xFF, 0x09,
                                   0x3F, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10,
                                   0xFA, 0x12, 0xAE, 0x87, 0xD6, 0x12, 0x00};
    TiledDisplayTopologyClass topology = Decoded(
        TiledDisplayTopologyClass(TiledDisplayTopologyClass::Version2), block, sizeof block);
    topology.SetDefaultProductID("00-10-FA AE12");
    OpenElementWindow<TTiledDisplayTopologyForm>(topology);
}
