/*
 * Checks the base-block properties decoder on the first 128 input bytes. What it keeps must pass
 * its own validity tests, and writing into four cleared slots and reading back must preserve the
 * IDs, slot needs and text rows. The established resolution bits must round-trip through a mask.
 */
#include "FuzzCheck.h"
#include "model/EstablishedResolutionListClass.h"
#include "model/PropertiesClass.h"

#include <string>

namespace {

// A failed GetText gives an empty string, so two rows that both fail still compare equal.
std::string Text(const PropertiesClass &p, int row) {
    char buffer[80];
    return p.GetText(row, buffer, sizeof buffer) ? buffer : "";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    if (size < 128) return 0;
    // A byte past the block, when present, picks the override mode from its low bit; a bare
    // 128-byte input never reads as from override.
    const bool fromOverride = size > 128 && (data[128] & 1);

    PropertiesClass p;
    FUZZ_CHECK(p.Read(data, fromOverride));
    // Whatever the block held, the range limits kept are valid or absent.
    FUZZ_CHECK(p.IsRangeLimitsValid());
    FUZZ_CHECK(p.IsProductIDValid() && p.IsSerialIDValid());
    FUZZ_CHECK(p.IsNameValid() && p.IsSerialNumberValid());

    // Written into four free slots with the include flags of what was read, the properties read
    // back the same.
    p.ResetIncludes();
    std::vector<unsigned char> block(data, data + 128);
    // The four 18-byte slots at 54, 72, 90 and 108 are cleared and marked like the dummy
    // descriptors the other targets use.
    for (int slot = 54; slot < 126; slot += 18) {
        std::memset(&block[slot], 0, 18);
        block[slot + 3] = 0x10;
    }
    FUZZ_CHECK(p.Write(block.data()));
    PropertiesClass back;
    FUZZ_CHECK(back.Read(block.data(), true));
    char id[8], backID[8];
    p.GetProductID(id, sizeof id);
    back.GetProductID(backID, sizeof backID);
    FUZZ_CHECK(std::strcmp(id, backID) == 0);
    FUZZ_CHECK(back.GetSerialID() == p.GetSerialID());
    FUZZ_CHECK(back.GetSlotsNeeded() == p.GetSlotsNeeded());
    for (int row = 0; row < 3; row++)
        FUZZ_CHECK(Text(back, row) == Text(p, row));

    EstablishedResolutionListClass established;
    FUZZ_CHECK(established.Read(data + 35, 3));
    unsigned char bits[3];
    FUZZ_CHECK(established.Write(bits, 3));
    // Only the bits the mask keeps survive the round trip, so the third byte always writes as
    // zero.
    const unsigned char mask[3] = {0x2F, 0xCF, 0x00};
    for (int i = 0; i < 3; i++)
        FUZZ_CHECK(bits[i] == (data[35 + i] & mask[i]));
    return 0;
}
