#pragma once

// What the test driver libraries report under Wine: the same EDID on several displays, a
// display that is not connected, an adapter listed twice, single-block and multi-block EDIDs.

#include "drivers/FakeADL.h"
#include "drivers/FakeNVAPI.h"
#include "drivers/TestEDID.h"

namespace Canned {

inline std::vector<unsigned char> TwoBlocks() {
    return MakeTestEDID(11, 2);
}
inline std::vector<unsigned char> OneBlock() {
    return MakeTestEDID(12, 1);
}
inline std::vector<unsigned char> Disconnected() {
    return MakeTestEDID(13, 1);
}
inline std::vector<unsigned char> ThreeBlocks() {
    return MakeTestEDID(14, 3);
}
inline std::vector<unsigned char> NeverQueried() {
    return MakeTestEDID(15, 1);
}

// Adapter 0: TwoBlocks (connected), Disconnected. Adapter 1: TwoBlocks again, OneBlock.
// Adapter 2: the same driver path as adapter 1.
inline FakeADL::Scenario ADL() {
    FakeADL::Scenario scenario;
    scenario.adapters = {
        {0, "\\Driver\\Video\\0000", {{0, 0x1, TwoBlocks()}, {1, 0x0, Disconnected()}}},
        {1, "\\Driver\\Video\\0001", {{0, 0x3, TwoBlocks()}, {2, 0x1, OneBlock()}}},
        {2, "\\Driver\\Video\\0001", {{0, 0x1, NeverQueried()}}},
    };
    return scenario;
}

// One GPU: ThreeBlocks on output 0, TwoBlocks on output 2.
inline FakeNVAPI::Scenario NVAPI() {
    FakeNVAPI::Scenario scenario;
    scenario.gpus = {{{{0, ThreeBlocks()}, {2, TwoBlocks()}}}};
    return scenario;
}

} // namespace Canned
