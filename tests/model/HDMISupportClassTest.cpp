/*
 * Checks that HDMISupportClass decodes a tagged block and writes it back by the same rules. The
 * block holds an identifier and a physical address, then a chain of optional parts: flags, TMDS
 * clock, a byte of presence bits and content types, latencies, and video flags with a list of
 * resolution codes and kept 3D bytes. The constructor's number is the payload space, which decides
 * which optional parts fit and how many codes the list can hold. Worked examples run as a
 * parameterised suite that reads, inspects, writes and re-reads each case; the other tests cover
 * refusals, defaults, space rules, address text and validity.
 */
#include "model/HDMISupportClass.h"
#include "model/HDMIResolutionClass.h"
#include "model/Unset.h"
#include "support/BlockBytes.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Reads from a heap copy of exactly the given bytes, so that a read past them shows under the
// address sanitizer.
bool ReadBlock(HDMISupportClass &element, const std::string &hex) {
    std::vector<unsigned char> bytes = HexBytes(hex);
    return element.Read(bytes.data(), static_cast<int>(bytes.size()));
}

// Collects the codes by calling Get with rising indexes until it refuses.
std::vector<int> Codes(HDMISupportClass &element) {
    std::vector<int> codes;
    HDMIResolutionListClass &list = element.GetVICList();
    HDMIResolutionClass resolution;
    for (int i = 0; list.Get(i, resolution); i++)
        codes.push_back(resolution.GetCode());
    return codes;
}

// Returns the address text as stored, whether or not it is valid.
std::string Address(HDMISupportClass &element) {
    char buffer[32];
    element.GetPhysicalAddress(buffer, sizeof buffer);
    return buffer;
}

struct DecodeCase {
    // The name only documents the case, since the suite names its cases by index.
    const char *name;
    const char *input;
    // What the element writes back into the same space; differences from the input follow from
    // the encoding rules named in the case.
    const char *output;
    std::function<void(HDMISupportClass &)> check;
};

// Block bytes are counted from the header at 0: 1 to 3 are the identifier, 4 and 5 the address as
// four nibbles, 6 the flags, and 7 the TMDS clock in 5 MHz steps. Byte 8 holds presence bits for
// latency (bit 7), interlaced latency (bit 6) and video data (bit 5), with content types in bits 3
// to 0; the latency bytes and the video part follow.
const DecodeCase DecodeCases[] = {
    {"minimal block, address only", "65 03 0C 00 10 00", "65 03 0C 00 10 00",
     [](HDMISupportClass &e) {
         EXPECT_EQ(Address(e), "1.0.0.0");
         EXPECT_FALSE(e.GetDeepColor30() || e.GetDeepColorY444() || e.GetSupportsAI() ||
                      e.GetDualLinkDVI());
         EXPECT_FALSE(e.GetOverrideTMDSClock());
         EXPECT_EQ(e.GetMaxTMDSClock(), 340);
         EXPECT_EQ(e.GetPayloadSpace(), 5);
     }},
    {"TMDS clock byte 0x44 is 340 MHz with the override on", "67 03 0C 00 21 43 00 44",
     "67 03 0C 00 21 43 00 44",
     [](HDMISupportClass &e) {
         EXPECT_EQ(Address(e), "2.1.4.3");
         EXPECT_TRUE(e.GetOverrideTMDSClock());
         EXPECT_EQ(e.GetMaxTMDSClock(), 340);
     }},
    {"TMDS clock byte 0 is no override; the empty trailing bytes are not written",
     "67 03 0C 00 10 00 00 00", "65 03 0C 00 10 00",
     [](HDMISupportClass &e) {
         // A clock byte of 0 turns the override off; flags, clock and presence bytes that are all
         // zero are then dropped, shrinking the header to 0x65.
         EXPECT_FALSE(e.GetOverrideTMDSClock());
         EXPECT_EQ(e.GetMaxTMDSClock(), 340);
     }},
    {"deep colour and feature flags; reserved bits 2-1 are written 0", "66 03 0C 00 10 00 FF",
     "66 03 0C 00 10 00 F9",
     [](HDMISupportClass &e) {
         // 0xFF keeps every flag except bits 2 and 1, so 0xF9 is written.
         EXPECT_TRUE(e.GetSupportsAI() && e.GetDeepColor48() && e.GetDeepColor36() &&
                     e.GetDeepColor30() && e.GetDeepColorY444() && e.GetDualLinkDVI());
     }},
    {"latency codes 0x15, 0xFF: 40 ms and not supported", "6A 03 0C 00 10 00 00 00 80 15 FF",
     "6A 03 0C 00 10 00 00 00 80 15 FF",
     [](HDMISupportClass &e) {
         // A latency code c other than 0 and 0xFF means (c - 1) * 2 ms: 0x15 is 21, so 40.
         EXPECT_TRUE(e.GetLatencyPresent());
         EXPECT_TRUE(e.GetVideoLatencySupported());
         EXPECT_EQ(e.GetVideoLatency(), 40);
         EXPECT_FALSE(e.GetAudioLatencySupported());
         EXPECT_EQ(e.GetAudioLatency(), Unset);
     }},
    {"latency code 0 is supported without a value", "6A 03 0C 00 10 00 00 00 83 00 15",
     "6A 03 0C 00 10 00 00 00 83 00 15",
     [](HDMISupportClass &e) {
         EXPECT_TRUE(e.GetVideoLatencySupported());
         EXPECT_EQ(e.GetVideoLatency(), Unset);
         EXPECT_EQ(e.GetAudioLatency(), 40);
         EXPECT_TRUE(e.GetContentType(0) && e.GetContentType(1));
         EXPECT_FALSE(e.GetContentType(2) || e.GetContentType(3));
     }},
    {"latency codes 252 to 254 lie beyond 500 ms and are written as not supported",
     "6A 03 0C 00 10 00 00 00 80 FC 01", "6A 03 0C 00 10 00 00 00 80 FF 01",
     [](HDMISupportClass &e) {
         // 0xFC gives (252 - 1) * 2 = 502 ms, past 500, so it reads as unsupported and is written
         // as 0xFF; code 1 gives 0 ms.
         EXPECT_FALSE(e.GetVideoLatencySupported());
         EXPECT_EQ(e.GetAudioLatency(), 0);
     }},
    {"latency flag without its bytes reads as absent", "68 03 0C 00 10 00 00 00 80",
     "65 03 0C 00 10 00",
     [](HDMISupportClass &e) {
         // The latency bit needs two bytes after byte 8; with none, latency is absent and the
         // all-zero tail is dropped as in the clock-byte-0 case.
         EXPECT_FALSE(e.GetLatencyPresent());
         EXPECT_FALSE(e.GetVideoLatencySupported());
     }},
    {"progressive and interlaced latencies", "6C 03 0C 00 10 00 00 00 C0 15 16 0B 0C",
     "6C 03 0C 00 10 00 00 00 C0 15 16 0B 0C",
     [](HDMISupportClass &e) {
         // 0xC0 sets both latency bits; 16, 0B and 0C give 42, 20 and 22 ms.
         EXPECT_TRUE(e.GetInterlacedLatencyPresent());
         EXPECT_EQ(e.GetAudioLatency(), 42);
         EXPECT_EQ(e.GetInterlacedVideoLatency(), 20);
         EXPECT_EQ(e.GetInterlacedAudioLatency(), 22);
     }},
    {"two HDMI video codes after empty flags, clock and video flags",
     "6C 03 0C 00 10 00 00 00 20 00 40 01 03", "6C 03 0C 00 10 00 00 00 20 00 40 01 03",
     [](HDMISupportClass &e) {
         // After the video flags, the length byte 0x40 holds the code count in its top three bits
         // (2) and the 3D length in its low five (0).
         EXPECT_EQ(Codes(e), (std::vector<int>{1, 3}));
         EXPECT_EQ(e.GetVideoFlags(), 0);
         EXPECT_EQ(e.GetLength3D(), 0);
         EXPECT_EQ(e.GetExtraCount(), 0);
     }},
    {"video flags alone, without a length byte", "69 03 0C 00 10 00 00 00 20 80",
     "69 03 0C 00 10 00 00 00 20 80",
     [](HDMISupportClass &e) {
         // With only one byte after byte 8, the video flags are read, and the length byte is left
         // out on writing as well.
         EXPECT_EQ(e.GetVideoFlags(), 0x80);
         EXPECT_TRUE(Codes(e).empty());
     }},
    {"3D data is kept after the codes", "6D 03 0C 00 10 00 00 44 20 80 22 01 00 01",
     "6D 03 0C 00 10 00 00 44 20 80 22 01 00 01",
     [](HDMISupportClass &e) {
         // 0x22 means one code and a 3D length of 2; the 3D bytes 00 01 are also what the extra
         // count counts.
         EXPECT_EQ(Codes(e), std::vector<int>{1});
         EXPECT_EQ(e.GetLength3D(), 2);
         EXPECT_EQ(e.GetExtraCount(), 2);
     }},
    {"a 3D length beyond the block is cut to the bytes there are",
     "6D 03 0C 00 10 00 00 44 20 80 2A 01 00 01", "6D 03 0C 00 10 00 00 44 20 80 22 01 00 01",
     [](HDMISupportClass &e) { EXPECT_EQ(e.GetLength3D(), 2); }},
    {"a code count beyond the block is cut to the bytes there are",
     "6C 03 0C 00 10 00 00 44 20 00 E0 04 02", "6C 03 0C 00 10 00 00 44 20 00 40 04 02",
     [](HDMISupportClass &e) {
         // 0xE0 claims seven codes, but only two bytes follow, so the count is written as two,
         // giving 0x40.
         EXPECT_EQ(Codes(e), (std::vector<int>{4, 2}));
     }},
    // Kept bytes behind zero video flags and a zero length byte stay behind them: written
    // straight after the latency bytes they would be read back as video flags and length.
    // Byte 8 bit 5 announces video data, and there is none here.
    {"kept bytes after zero video flags and length", "6E 03 0C 00 10 00 00 00 A0 15 15 00 00 AA BB",
     "6E 03 0C 00 10 00 00 00 80 15 15 00 00 AA BB",
     [](HDMISupportClass &e) {
         // Byte 8 goes from 0xA0 to 0x80: the latency stays and only the video bit goes.
         EXPECT_EQ(e.GetVideoFlags(), 0);
         EXPECT_TRUE(Codes(e).empty());
         EXPECT_EQ(e.GetExtraCount(), 2);
     }},
    {"zero padding after byte 8 is kept in place", "6C 03 0C 00 10 00 78 1E 00 00 00 00 00",
     "6C 03 0C 00 10 00 78 1E 00 00 00 00 00",
     [](HDMISupportClass &e) {
         // 0x1E is 30, so 150 MHz; the trailing zeros are written back in place, and GetExtraCount
         // reports 2.
         EXPECT_EQ(e.GetMaxTMDSClock(), 150);
         EXPECT_EQ(e.GetExtraCount(), 2);
     }},
    // An interlaced flag without the progressive one takes no bytes: the video data is read
    // where it is written, right after byte 8, and only the stray flag is dropped.
    {"interlaced flag without latency data", "6B 03 0C 00 10 00 00 00 60 81 20 01",
     "6B 03 0C 00 10 00 00 00 20 81 20 01",
     [](HDMISupportClass &e) {
         EXPECT_FALSE(e.GetInterlacedLatencyPresent());
         EXPECT_EQ(e.GetVideoFlags(), 0x81);
         EXPECT_EQ(Codes(e), std::vector<int>{1});
     }},
    {"interlaced flag without room for its bytes", "6B 03 0C 00 10 00 00 00 E0 15 15 80",
     "6B 03 0C 00 10 00 00 00 A0 15 15 80",
     [](HDMISupportClass &e) {
         // 0xE0 claims both latencies, but only three bytes follow byte 8: the two progressive
         // latencies and the 0x80 video flags, so the interlaced bit is dropped and 0xA0 is
         // written.
         EXPECT_TRUE(e.GetLatencyPresent());
         EXPECT_FALSE(e.GetInterlacedLatencyPresent());
         EXPECT_EQ(e.GetVideoFlags(), 0x80);
     }},
};

class HDMISupportDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(HDMISupportDecode, DecodesAndWritesBack) {
    const DecodeCase &c = GetParam();
    HDMISupportClass element(31);
    // Read replaces the 31 with the block's payload length, as the first case's GetPayloadSpace of
    // 5 shows.
    ASSERT_TRUE(ReadBlock(element, c.input));
    c.check(element);

    int size = static_cast<int>(HexBytes(c.input).size());
    EXPECT_TRUE(WritesBlock(element, size, c.output));

    // What was written reads back to the same bytes.
    std::vector<unsigned char> written = HexBytes(c.output);
    // Padding with zeros to the input's length gives the re-read the same space the first write
    // was given.
    written.resize(size, 0);
    HDMISupportClass again(31);
    ASSERT_TRUE(again.Read(written.data(), size));
    // The second write must match the first, so each rewrite is stable.
    EXPECT_TRUE(WritesBlock(again, size, c.output));
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, HDMISupportDecode, testing::ValuesIn(DecodeCases),
                         [](const testing::TestParamInfo<DecodeCase> &info) {
                             // Cases are named by index because their descriptions contain
                             // characters that gtest does not allow in test names.
                             return "Case" + std::to_string(info.index);
                         });

TEST(HDMISupportClass, RefusedReadsKeepTheElement) {
    struct Case {
        const char *name;
        const char *bytes;
        // payloadSpaceChanges marks the refusals that come after the payload space has already
        // taken the block's payload length, size - 1; the other refusals leave the constructor's
        // 20.
        bool payloadSpaceChanges;
    } cases[] = {
        {"too short", "65 03 0C 00 10", false},
        {"wrong tag", "45 03 0C 00 10 00", false},
        {"payload below 5", "64 03 0C 00 10 00", true},
        {"wrong identifier", "65 D8 5D C4 10 00", true},
        {"header claims more bytes than given", "6A 03 0C 00 10 00 00 00 80 15", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HDMISupportClass element(20);
        // The preset address and latency bit show that a refused read keeps the decoded fields.
        element.SetPhysicalAddress("1.2.3.4");
        element.SetLatencyPresent(true);
        EXPECT_FALSE(ReadBlock(element, c.bytes));
        EXPECT_EQ(Address(element), "1.2.3.4");
        EXPECT_TRUE(element.GetLatencyPresent());
        int size = static_cast<int>(HexBytes(c.bytes).size());
        EXPECT_EQ(element.GetPayloadSpace(), c.payloadSpaceChanges ? size - 1 : 20);
    }
    HDMISupportClass element(20);
    EXPECT_FALSE(element.Read(nullptr, 10));
}

TEST(HDMISupportClass, NewBlockWritesItsDefaults) {
    HDMISupportClass roomy(31);
    // With 31 bytes of room, a new element turns the override on and writes 0x44, 340 MHz; the
    // all-zero presence byte is not written.
    EXPECT_TRUE(roomy.GetOverrideTMDSClock());
    EXPECT_TRUE(WritesBlock(roomy, 32, "67 03 0C 00 00 00 00 44"));

    HDMISupportClass tight(6);
    // Six payload bytes fit the flags byte but not the clock byte, so the override starts off and
    // the zero flags byte is dropped.
    EXPECT_FALSE(tight.GetOverrideTMDSClock());
    EXPECT_TRUE(WritesBlock(tight, 6, "65 03 0C 00 00 00"));
}

TEST(HDMISupportClass, LaterPartsForceEarlierBytesToExist) {
    HDMISupportClass element(31);
    element.SetOverrideTMDSClock(false);
    // A content type lives in byte 8, so the zero flags and clock bytes must be written before it;
    // type 3 is bit 3, 0x08.
    element.SetContentType(3, true);
    EXPECT_TRUE(WritesBlock(element, 32, "68 03 0C 00 00 00 00 00 08"));

    element.SetContentType(3, false);
    // Video flags need bit 5 of byte 8 and then a byte of their own, giving 20 80.
    element.SetVideoFlags(0x80);
    EXPECT_TRUE(WritesBlock(element, 32, "69 03 0C 00 00 00 00 00 20 80"));
}

TEST(HDMISupportClass, WriteRefusesWhatDoesNotFitAndTouchesNothing) {
    // Seven codes and fourteen kept bytes fill the 31 payload bytes exactly.
    std::string full = "7F 03 0C 00 10 00 00 00 20 00 EE 01 02 03 04 01 02 03 "
                       "11 22 33 44 55 66 77 88 99 AA BB CC DD EE";
    // 0xEE splits into seven codes (top three bits) and a 3D length of 14, so 8 + 2 + 7 + 14 = 31.
    HDMISupportClass element(31);
    ASSERT_TRUE(ReadBlock(element, full));
    EXPECT_EQ(element.GetExtraCount(), 14);

    EXPECT_TRUE(WritesBlock(element, 32, full));

    GuardedSpace shortSpace(31);
    // With its header the block is 32 bytes, one more than this space.
    EXPECT_FALSE(element.Write(shortSpace.Data(), shortSpace.Space()));
    EXPECT_TRUE(shortSpace.Untouched());

    // Latency bytes would make the block 33 bytes long, beyond its 5-bit length field.
    element.SetLatencyPresent(true);
    EXPECT_FALSE(element.HasSpaceForLatency());
    GuardedSpace large(48);
    // Even 48 bytes of room do not help, because the refusal comes from the length field, not from
    // the space.
    EXPECT_FALSE(element.Write(large.Data(), large.Space()));
    EXPECT_TRUE(large.Untouched());

    HDMISupportClass bad(31);
    // 16 does not fit in a nibble, so the address is invalid and Write refuses.
    bad.SetPhysicalAddress("1.2.3.16");
    GuardedSpace refused(32);
    EXPECT_FALSE(bad.Write(refused.Data(), refused.Space()));
    EXPECT_TRUE(refused.Untouched());
    EXPECT_FALSE(bad.Write(nullptr, 32));
    // A new block here is 8 bytes, so five bytes are refused.
    EXPECT_FALSE(HDMISupportClass(31).Write(refused.Data(), 5));
    EXPECT_TRUE(refused.Untouched());
}

TEST(HDMISupportClass, InterlacedLatencyIsLeftOutWithoutRoom) {
    // A payload of 12 is exactly byte 8 plus four latency bytes.
    HDMISupportClass element(12);
    element.SetOverrideTMDSClock(false);
    element.SetLatencyPresent(true);
    element.SetInterlacedLatencyPresent(true);
    element.SetVideoLatencySupported(true);
    element.SetVideoLatency(40);
    EXPECT_TRUE(element.HasSpaceForInterlacedLatency());
    // Latencies not marked supported are written as 0xFF, so only the video latency 0x15 carries a
    // value.
    EXPECT_TRUE(WritesBlock(element, 13, "6C 03 0C 00 00 00 00 00 C0 15 FF FF FF"));

    element.SetVideoFlags(0x80);
    // The video flags byte takes the room the interlaced pair needed, so the interlaced bit and
    // bytes are left out: A0, 15 FF, 80, payload 11.
    EXPECT_FALSE(element.HasSpaceForInterlacedLatency());
    EXPECT_TRUE(element.HasSpaceForLatency());
    EXPECT_TRUE(WritesBlock(element, 13, "6B 03 0C 00 00 00 00 00 A0 15 FF 80"));
}

TEST(HDMISupportClass, SpaceRulesAndCodeBudget) {
    // The code budget is the space left after byte 8, the latency bytes in use, and the video
    // flags and length bytes, at most seven: 16 - 8 - 4 - 2 = 2, 11 - 8 - 2 = 1, and 31 gives 7
    // either way. HasSpaceForLatency also counts a video flags byte when flags are set, so 10 fits
    // 8 + 2 but not 8 + 2 + 1.
    struct Case {
        int payloadSpace;
        bool latency, interlaced;
        int videoFlags;
        bool flags, clock, types, hasLatency, hasInterlaced;
        int capacity;
    } cases[] = {
        {5, false, false, 0, false, false, false, false, false, 0},
        {8, false, false, 0, true, true, true, false, false, 0},
        {10, false, false, 0, true, true, true, true, false, 0},
        {10, false, false, 0x80, true, true, true, false, false, 0},
        {11, false, false, 0x80, true, true, true, true, false, 1},
        {12, true, true, 0, true, true, true, true, true, 0},
        {14, true, true, 0x80, true, true, true, true, true, 0},
        {16, true, true, 0, true, true, true, true, true, 2},
        {31, false, false, 0, true, true, true, true, true, 7},
        {31, true, true, 0, true, true, true, true, true, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "space " << c.payloadSpace << " latency " << c.latency
                                        << " flags " << c.videoFlags);
        HDMISupportClass element(c.payloadSpace);
        element.SetLatencyPresent(c.latency);
        element.SetInterlacedLatencyPresent(c.interlaced);
        element.SetVideoFlags(c.videoFlags);
        EXPECT_EQ(element.HasSpaceForFlags(), c.flags);
        EXPECT_EQ(element.HasSpaceForTMDSClock(), c.clock);
        EXPECT_EQ(element.HasSpaceForContentTypes(), c.types);
        EXPECT_EQ(element.HasSpaceForLatency(), c.hasLatency);
        EXPECT_EQ(element.HasSpaceForInterlacedLatency(), c.hasInterlaced);
        EXPECT_EQ(element.GetVICList().GetCapacity(), c.capacity);
    }
}

TEST(HDMISupportClass, CodesFillTheRoomTheLatencyLeaves) {
    HDMISupportClass element(14);
    element.SetOverrideTMDSClock(false);
    HDMIResolutionClass code;
    // Adding stops when the list refuses at its capacity: 14 - 8 - 2 = 4 codes.
    while (element.GetVICList().Add(code)) {
    }
    EXPECT_EQ(element.GetVICList().GetCount(), 4);
    // Four codes fill the payload, so two latency bytes no longer fit.
    EXPECT_FALSE(element.HasSpaceForLatency());

    element.GetVICList().DeleteAll();
    element.SetLatencyPresent(true);
    while (element.GetVICList().Add(code)) {
    }
    // With latency on, the budget drops to 14 - 8 - 2 - 2 = 2, and the interlaced pair's four
    // bytes would not fit.
    EXPECT_EQ(element.GetVICList().GetCount(), 2);
    EXPECT_TRUE(element.HasSpaceForLatency());
    EXPECT_FALSE(element.HasSpaceForInterlacedLatency());
    // Unsupported latencies are written as FF FF; 0x40 then carries two codes, each the new
    // resolution's code 3.
    EXPECT_TRUE(WritesBlock(element, 15, "6E 03 0C 00 00 00 00 00 A0 FF FF 00 40 03 03"));
}

TEST(HDMISupportClass, PhysicalAddressText) {
    struct Case {
        const char *text;
        const char *stored;
        bool valid;
    } cases[] = {
        {"1.2.3.4", "1.2.3.4", true},
        {"01.2.3.4", "1.2.3.4", true},
        {"15.15.15.15", "15.15.15.15", true},
        {"1.2.3.16", "1.2.3.16", false},
        {"1.2.3", "1.2.3", false},
        {"1.2.3.4x", "1.2.3.4x", false},
        {"1.2.3.4.5", "1.2.3.4.5", false},
        {"-1.2.3.4", "-1.2.3.4", false},
        {"", "", false},
        {"1.2.3.4      9", "1.2.3.4    ", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        HDMISupportClass element(31);
        // SetPhysicalAddress accepts every text here and stores it. Valid text is stored as four
        // plain numbers, so 01 becomes 1, while invalid text is stored as given, cut to eleven
        // characters as the last case shows.
        EXPECT_TRUE(element.SetPhysicalAddress(c.text));
        EXPECT_EQ(Address(element), c.stored);
        // There must be exactly four numbers, each from 0 to 15.
        EXPECT_EQ(element.IsPhysicalAddressValid(), c.valid);
        EXPECT_EQ(element.IsValid(), c.valid);
    }
}

TEST(HDMISupportClass, ClockAndLatencyValidity) {
    struct ClockCase {
        bool override;
        int mhz;
        bool valid;
    } clocks[] = {{true, 5, true},    {true, 1275, true},   {true, 0, false},  {true, 1280, false},
                  {true, 342, false}, {true, Unset, false}, {false, 342, true}};
    // With the override on, the clock must be a multiple of 5 from 5 to 1275; with it off, 342
    // passes because the clock is not judged.
    for (const ClockCase &c : clocks) {
        HDMISupportClass element(31);
        element.SetOverrideTMDSClock(c.override);
        element.SetMaxTMDSClock(c.mhz);
        EXPECT_EQ(element.IsTMDSClockValid(), c.valid) << c.mhz;
        EXPECT_EQ(element.IsValid(), c.valid) << c.mhz;
    }

    struct LatencyCase {
        int ms;
        bool valid;
    } latencies[] = {{0, true},    {2, true},    {500, true}, {Unset, true},
                     {501, false}, {502, false}, {3, false},  {-2, false}};
    // A latency must be Unset or even and from 0 to 500; 501, 3 and -2 fail.
    for (const LatencyCase &c : latencies) {
        SCOPED_TRACE(c.ms);
        HDMISupportClass element(31);
        element.SetVideoLatency(c.ms);
        element.SetInterlacedAudioLatency(c.ms);
        element.SetVideoLatencySupported(true);
        element.SetInterlacedAudioLatencySupported(true);
        // Values that are not in use are never blamed.
        EXPECT_TRUE(element.IsVideoLatencyValid());
        // A latency is judged only when it is present and marked supported; the interlaced ones
        // also need the interlaced bit.
        element.SetLatencyPresent(true);
        EXPECT_EQ(element.IsVideoLatencyValid(), c.valid);
        EXPECT_TRUE(element.IsInterlacedAudioLatencyValid());
        element.SetInterlacedLatencyPresent(true);
        EXPECT_EQ(element.IsInterlacedAudioLatencyValid(), c.valid);
        EXPECT_EQ(element.IsValid(), c.valid);
        element.SetVideoLatencySupported(false);
        EXPECT_TRUE(element.IsVideoLatencyValid());
    }
}

TEST(HDMISupportClass, LatencyOffTurnsInterlacedOff) {
    HDMISupportClass element(31);
    element.SetLatencyPresent(true);
    element.SetInterlacedLatencyPresent(true);
    // Turning latency off clears the interlaced bit too, matching reads where a lone interlaced
    // bit is dropped.
    element.SetLatencyPresent(false);
    EXPECT_FALSE(element.GetInterlacedLatencyPresent());
    // Content type indexes run from 0 to 3.
    EXPECT_FALSE(element.SetContentType(4, true));
    EXPECT_FALSE(element.GetContentType(-1));
}

TEST(HDMISupportClass, ReadSetsTheCodeListResetPoint) {
    HDMISupportClass element(31);
    ASSERT_TRUE(ReadBlock(element, "6C 03 0C 00 10 00 00 00 20 00 40 01 03"));
    HDMIResolutionListClass &list = element.GetVICList();
    // Read makes the decoded codes the reset point, so nothing differs yet; after a Delete, Reset
    // brings back 1 and 3.
    EXPECT_FALSE(list.CanReset());
    ASSERT_TRUE(list.Delete(0));
    EXPECT_TRUE(list.CanReset());
    ASSERT_TRUE(list.Reset());
    EXPECT_EQ(Codes(element), (std::vector<int>{1, 3}));
}

} // namespace
